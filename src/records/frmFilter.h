// The dialog that asks for a filter on the recorded times.
#pragma once

#include "records/TimesFilter.h"
#include "ui/shared/Dialog.h"

namespace tarn {

class ComboBox;
class DataControl;
class OptionGroup;

class frmFilter : public Dialog {
    Q_OBJECT

public:
    // The current row of the shown times proposes the value; null while they are not on screen.
    frmFilter(DataControl* shownTimes, const QString& preselectedField);

    // Empty unless the dialog was accepted.
    const TimesFilter& Filter() const { return mFilter; }

private:
    void LayOut();
    void cboFilterField_Click();
    void cmdFilter_Click();

    DataControl* mShownTimes;
    ComboBox* cboFilterField;
    OptionGroup* optFilter;
    ComboBox* cboFilterValue;
    TimesFilter mFilter;
};

} // namespace tarn
