/*
 * Lays out a bar whose left part shows either a hint or a progress bar and whose right part holds
 * panels, each behind a sunken line. ShowProgress and HideProgress swap the two left widgets, and
 * a ticker renews the date.
 */
#include "app/StatusBar.h"

#include "platform/desktop/Region.h"
#include "ui/shared/Widgets.h"

#include <QProgressBar>

namespace tarn {

using namespace std::chrono_literals;

StatusBar::StatusBar()
    : pnlPrompt(Make<QLabel>("pnlPrompt")),
      pnlProgress(Make<QProgressBar>("pnlProgress")),
      pnlAlarmState(Make<QLabel>("pnlAlarmState", "Alarm Off")),
      pnlRecordCount(Make<QLabel>("RecordCount")),
      pnlDate(Make<QLabel>("pnlDate")),
      mDateTicker(20s, [this] { ShowDate(); })
{
    setObjectName("StatusBar");
    setSizeGripEnabled(false);
    pnlPrompt->setIndent(fontMetrics().averageCharWidth());
    // With its width ignored, a long hint is cut off instead of widening the window.
    pnlPrompt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(pnlPrompt, 1);
    pnlProgress->setMaximumHeight(fontMetrics().height());
    addWidget(pnlProgress, 1);
    pnlProgress->hide();

    AddPanel(pnlAlarmState, "Alarm Off");
    AddPanel(pnlRecordCount, "Record: 000000 of 000000");
    AddPanel(pnlDate, "00/00/0000");
    ShowDate();
    mDateTicker.Start();
}

void StatusBar::ShowProgress(int percent)
{
    pnlPrompt->hide();
    pnlProgress->setValue(percent);
    pnlProgress->show();
    // The caller may be inside a transaction, where no timer must get its turn.
    layout()->activate();
    // Paints at once instead of waiting for the event loop; the layout has just given the bar its
    // place.
    repaint();
}

void StatusBar::HideProgress()
{
    pnlProgress->hide();
    pnlPrompt->show();
}

void StatusBar::AddPanel(QLabel* panel, const QString& longestText)
{
    auto* line = new QFrame;
    line->setFrameStyle(static_cast<int>(QFrame::VLine) | QFrame::Sunken);
    addPermanentWidget(line);
    panel->setAlignment(Qt::AlignCenter);
    // Measured with two spare letters, as in "Alarm OffMM", so a panel keeps its width when a
    // shorter text comes in.
    panel->setMinimumWidth(fontMetrics().horizontalAdvance(longestText + "MM"));
    addPermanentWidget(panel);
}

void StatusBar::ShowDate()
{
    pnlDate->setText(FormatDate(Today()));
}

} // namespace tarn
