// The Reports tab: the choice of a report and its options, which printing reads.
#pragma once

#include "billing/reports/ReportLayouts.h"
#include "billing/reports/ReportTables.h"
#include "ui/shared/Page.h"

class QCheckBox;

namespace tarn {

class ListBox;
class OptionGroup;

class ReportsPage : public Page {
    Q_OBJECT

public:
    explicit ReportsPage(Shell& shell);

    void Load() override;
    void Unload() override;
    std::vector<Command> Commands() const override;
    void Enter() override;
    QWidget* FirstField() override;

    void ShowFiltered(bool filtered);
    // Follows the Recorded Times tab, and so raises no RangeChosen.
    void ShowRange(DateRange range);

    std::optional<ListedReport> ChosenReport();
    // Without the dates of "Between...", which are asked when printing.
    TimeReportOptions ChosenOptions() const;

signals:
    void RangeChosen(DateRange range);

private:
    QWidget* MakeDatesFrame();
    QWidget* MakeReportsFrame();
    void optReportDates_Click(int index);
    bool chkReportFiltered_MouseUp(QEvent& event);
    bool dblstReports_DblClick(QEvent& event);

    DataControl& dtaReports;
    OptionGroup* optReportDates;
    QCheckBox* chkReportFiltered;
    QCheckBox* chkReportBilledOnly;
    ListBox* dblstReports;
    bool mSyncingDateRange = false;
};

} // namespace tarn
