// The Recorded Times tab: the list of recorded times, narrowed to a date range.
#pragma once

#include "ui/shared/DateRange.h"
#include "ui/shared/Page.h"

class QLineEdit;

namespace tarn {

class DataGrid;
class OptionGroup;

class TimesPage : public Page {
    Q_OBJECT

public:
    explicit TimesPage(Shell& shell);

    void Load() override;
    void ApplySettings() override;
    bool ViewNeedsPassword() const override;
    bool EditNeedsPassword() const override;
    std::vector<Command> Commands() const override;
    void Enter() override;
    void Leave() override;
    DataControl* Data() override { return dtaTimes; }
    QWidget* FirstField() override;
    void DeleteRecord() override;

    DataGrid& Grid() { return *tgrdTimes; }
    // Reads the rows anew and stands on the first. While the tab is hidden, the reading waits.
    void Requery();
    // Follows the Reports tab: it raises no RangeChosen, and "Between..." changes nothing.
    void ChooseRange(DateRange range);

    // Both give the rounded hours as "0.00". Without a selection, the current row is selected first.
    QString GetSelectedHours();
    QString GetTotalHours();

    void mnuEditTime_Click();
    void mnuEditSelectAll_Click();
    void mnuEditTask_Click();
    void TotalPopup_Click();

signals:
    void RangeChosen(DateRange range);
    // By the editor or in the task list.
    void TasksChanged();

private:
    void LayOut();
    void optBilledTimes_MouseDown(int index);
    void ApplyRange(DateRange range, const QString& condition);
    void RequeryAtPosition();
    void dtaTimes_Reposition();
    void ShowHours();
    void ReportBadTimes();
    void DeleteWithoutTheirParts(const std::vector<qint64>& timeIds);

    DataControl* dtaTimes;
    OptionGroup* optBilledTimes;
    DataGrid* tgrdTimes;
    QLineEdit* txtRecordedHours;
    DateRange mRange = DateRange::All;
    bool mBadTimesChecked = false;
};

} // namespace tarn
