// The start and the end of a recorded time, in four boxes that only their spin buttons change.
#pragma once

#include "platform/db/Value.h"
#include "ui/shared/Form.h"

#include <QObject>

#include <array>

class QLineEdit;

namespace tarn {

class FieldGrid;

class SteppedSpan : public QObject, public Form {
    Q_OBJECT

public:
    // Adds the boxes to the grid, as one row.
    SteppedSpan(const QString& formName, FieldGrid& grid);

    // The seconds are dropped.
    void Set(DateTime start, DateTime end);
    // Both throw while the boxes are empty.
    DateTime Start() const { return mSides[kStart].moment.ToDateTime(); }
    DateTime End() const { return mSides[kEnd].moment.ToDateTime(); }
    QStringList Texts() const;

signals:
    void Changed();

private:
    enum Which { kStart, kEnd };
    enum class Unit { Month, Day, Hour, Minute };
    struct Side {
        Value moment;
        QLineEdit* date = nullptr;
        QLineEdit* time = nullptr;
    };

    static DateTime Stepped(DateTime moment, Unit unit, int step);

    QLineEdit* AddBox(FieldGrid& grid, Which side, const QString& label, Unit left, Unit right);
    void Spin(Which side, Unit unit, int step);
    void Show(Which side, DateTime moment);

    std::array<Side, 2> mSides;
};

} // namespace tarn
