// The "General" page of the Options dialog: the user's own settings.
#pragma once

#include "core/Globals.h"
#include "ui/shared/Form.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace tarn {

class BillingOptions;
class DataLocation;
class OptionGroup;
class TimeBox;

class GeneralOptions : public QWidget, public Form {
    Q_OBJECT

public:
    GeneralOptions();

    DataLocation& Location() { return *mLocation; }
    BillingOptions& Billing() { return *mBilling; }

    // False when an entry cannot be applied; the user has then been told.
    bool Check();
    // From the controls into the process-wide values.
    void TakeSettings();

signals:
    void Changed();
    // The control's entry was refused, perhaps while the other page is shown.
    void Refused(QWidget* control);

private:
    // Both make a control that shows a setting, raises Changed when it differs, and is read by TakeSettings.
    template <class Choice>
    OptionGroup* MakeChoice(const QString& name, const QStringList& captions, Choice& setting);
    QCheckBox* MakeSwitch(const QString& name, const QString& caption, bool& setting);

    QWidget* MakeRounding();
    QWidget* MakeTimesEnd();
    QWidget* MakeHoursStart();
    QLayout* MakeLastRow();

    void ShowStartTime();
    bool CheckStartTime();
    void mskOptionsManHrsStart_LostFocus();
    void txtOptionsVAT_Change();
    void NoteVAT();
    Currency TypedVAT() const;

    DataLocation* mLocation;
    BillingOptions* mBilling;
    TimeBox* mskOptionsManHrsStart;
    OptionGroup* optOptionsManHrsStart = nullptr;
    QLineEdit* txtOptionsVAT;
    std::vector<std::function<void()>> mTakers;
};

} // namespace tarn
