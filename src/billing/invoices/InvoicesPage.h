// The Invoices tab: one invoice at a time, with its header, its lines and its total.
#pragma once

#include "ui/shared/RecordPage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tarn {

class BoundCombo;
class BoundDateBox;
class DataGrid;
class ItemGrid;
class MoneyBox;

class InvoicesPage : public RecordPage {
    Q_OBJECT

public:
    explicit InvoicesPage(Shell& shell);

    void Load() override;
    void ApplySettings() override;
    bool FinishEdits() override;
    bool ViewNeedsPassword() const override;
    bool EditNeedsPassword() const override;
    std::vector<Command> Commands() const override;
    void Enter() override;
    void Leave() override { StoreUnasked(); }
    QWidget* FirstField() override;
    QString FieldOf(const QWidget* control) override;
    void NewRecord() override;
    void DeleteRecord() override;

    // The frames and the grid can be used exactly when there are invoices.
    void EnableInvoices();
    qint64 GetNewInvoiceItemNumber();
    // With the VAT, which it also shows in its box.
    std::optional<Currency> GetInvoiceItemsTotal();
    void SecurityChanged();

    // The lists of clients and terms.
    void RefreshLists();
    // These two also read the invoices again, and keep the one shown.
    void RefreshClients();
    void RefreshProjects();

    void InvoiceSelectedTasks(DataGrid& tgrdTimes, DataControl& dtaTimes);
    void mnuRecordAutoInvoice_Click();
    // The highest invoice number before the latest automatic run.
    qint64 LastInvoiceID() const { return mLastInvoiceID; }
    // Stores what was typed. Nothing without an invoice, or when that could not be stored.
    std::optional<qint64> InvoiceToPrint();

signals:
    // An automatic run has written its invoices; mAutoGenerate is set meanwhile.
    void RunFinished();

private:
    QGroupBox* MakeInvoiceFrame();
    QGroupBox* MakeClientFrame();
    QLayout* MakeItemGrid();
    QGroupBox* MakeTotalFrame();

    bool Validate(DataControl::Action action) override;
    void ShowRecord() override;
    std::optional<qint64> CurrentInvoiceID();
    void ClearTotal();
    void ShowTotal();
    bool FindClient();
    void dcboInvoiceClients_Click();
    bool HasNoTerms();
    void txtInvoiceNotes_Change();
    void sscmdInvoiceNotes_Click();

    bool StoreEdits();
    void ShowNewInvoice(qint64 invoiceID);

    DataControl& dtaInvoiceClients;
    DataControl& dtaInvoiceTerms;
    std::vector<QGroupBox*> frameInvoice;
    QLineEdit* txtInvoiceID = nullptr;
    BoundDateBox* mskInvoice = nullptr;
    QLineEdit* txtInvoiceRange = nullptr;
    BoundCombo* dcboInvoiceClients = nullptr;
    BoundCombo* dcboInvoiceTerms = nullptr;
    QLineEdit* txtInvoicePO = nullptr;
    QLabel* lblInvoiceItems = nullptr;
    ItemGrid* tgrdInvoiceItems = nullptr;
    QCheckBox* chkInvoiceNotes = nullptr;
    QLineEdit* txtInvoiceNotes = nullptr;
    QLabel* lblInvoiceVAT = nullptr;
    MoneyBox* mskInvoiceVAT = nullptr;
    MoneyBox* mskInvoiceTotal = nullptr;

    bool mLinesChanged = false;  // since the invoice was shown
    bool mTermsProposed = false; // they came with a client whose choice is not stored yet
    qint64 mLastInvoiceID = 0;
};

} // namespace tarn
