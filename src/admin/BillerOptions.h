// The "Biller Info" page of the Options dialog: the firm's own details, as printed on invoices.
#pragma once

#include <QWidget>

namespace tarn {

class DataControl;
class FieldGrid;

// When the details cannot be read it says so and takes no entry.
class BillerOptions : public QWidget {
    Q_OBJECT

public:
    BillerOptions();

    // False when the edits were refused; the user has then been told.
    bool Store();
    void ShowOptionsMasks();

signals:
    void Changed();

private:
    enum class Need { Optional, Required };

    void AddBoxes(FieldGrid& grid);
    void AddText(FieldGrid& grid, int index, const QString& field, int limit, const QString& label,
                 int columns, Need need = Need::Optional);
    void AddTwin(FieldGrid& grid, int index, const QString& mask, const QString& label, int columns,
                 Need need = Need::Optional);
    // What went wrong, or "".
    QString Load();

    DataControl& dtaBillerOptions;
};

} // namespace tarn
