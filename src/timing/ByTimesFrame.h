// The Manual Times frame: a start and an end typed by hand, checked against each other as they are entered.
#pragma once

#include "core/Globals.h"
#include "platform/db/DateTime.h"
#include "ui/shared/Form.h"

#include <QGroupBox>

#include <array>

class QAbstractButton;
class QLineEdit;
class QPushButton;

namespace tarn {

class DateBox;
class FieldGrid;
class OptionGroup;
class TimeBox;

class ByTimesFrame : public QGroupBox, public Form {
    Q_OBJECT

public:
    ByTimesFrame();

    QPushButton* const cmdTimerTimes;

    bool HasHours() const;
    // Empties the end time and gives it the half of the day that the options ask for.
    void ResetEnd();

    // Shows the hours of a consistent pair. The control is the counterpart of the one that was changed: it
    // gives way when the end lies before the start.
    void CheckDate(QWidget* control);
    void CalcuateManualHours();

signals:
    void Changed();
    void SaveRequested(DateTime start, DateTime end);

private:
    struct Side {
        DateBox* date = nullptr;
        TimeBox* time = nullptr;
        OptionGroup* daytime = nullptr;

        Daytime Half() const;
        // Without a check of the pair, which the caller makes itself.
        void SelectQuietly(QAbstractButton* option) const;
        void SwitchToPM() const;
        std::optional<DateTime> Moment() const;
    };

    void AddSide(FieldGrid& fields, int index, const QString& name);
    void mskTimerDate_LostFocus(int index);
    void mskTimerTime_LostFocus(int index);
    void cmdTimerTimes_Click();

    bool EndsAtNoon() const;
    void GiveWay(QWidget* control);

    std::array<Side, 2> mSides;
    const Side& mStart = mSides[0];
    const Side& mEnd = mSides[1];
    QLineEdit* txtTimerTimesHours;
};

} // namespace tarn
