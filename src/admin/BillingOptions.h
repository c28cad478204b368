// The "Billing" frame of the Options dialog: the billing cycle and the starting invoice number.
#pragma once

#include <QGroupBox>

#include <optional>

class QGridLayout;

namespace tarn {

class ComboBox;
class MaskedBox;
class OptionGroup;

class BillingOptions : public QGroupBox {
    Q_OBJECT

public:
    BillingOptions();

    void TakeCycle();
    void StoreInvStart();

signals:
    void Changed();

private:
    void AddCycles(QGridLayout& grid);
    void AddInvStart(QGridLayout& grid);
    void optOptionsBilling_Click(int index);
    bool InvStartDiffers() const;
    qint64 TypedInvStart() const;

    OptionGroup* optOptionsBilling;
    QList<ComboBox*> cboOptionsCycle;
    MaskedBox* mskOptionsInvStart;
    std::optional<qint64> mInvStart; // as stored; nothing when the database cannot be read
};

} // namespace tarn
