// The dialog that searches one field of the current page's records and moves the page to what it finds.
#pragma once

#include "records/FindCriterion.h"
#include "ui/shared/Dialog.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace tarn {

class ComboBox;
class DataControl;
class DataGrid;
class Shell;

// The grid is that of the Recorded Times page, whichever page is shown.
void mnuRecordFind_Click(Shell& shell, DataGrid& grid);

class frmFind : public Dialog {
    Q_OBJECT

public:
    frmFind(DataControl& data, const QString& field, DataGrid& grid);

    // The search text is then chosen among the invoices' values of the field, in place of being typed.
    void OfferInvoiceValues(const QString& current);

    void done(int result) override;

private:
    enum class Direction { Up, Down, All };

    void LayOut();
    bool txtFind_KeyDown(const QKeyEvent& key);
    void EnableFindNext();
    void FindFirst();
    void FindNext();

    bool IsNumberField() const;
    Direction ChosenDirection() const;
    std::optional<FindCriterion> BeginSearch();
    std::optional<int> Search(FindFrom from, const FindCriterion& criterion);
    void GoTo(std::optional<int> position);

    DataControl& mFindData;
    const Column mFindField;
    DataGrid& mGrid;
    QLineEdit* txtFind;
    ComboBox* cboFind;
    ComboBox* cboSearch;
    ComboBox* cboMatch;
    std::array<QPushButton*, 3> cmdFind;
};

} // namespace tarn
