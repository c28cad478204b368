/*
 * Watches the alarms in dtaAlarms and rings those that are due, one after another. tmrCheckAlarm
 * collects them into mWaiting; once one rings, tmrPlayAlarm takes over, repeating the sound and
 * going on with the collecting. EndRing hands back to tmrCheckAlarm, has a Just Today alarm
 * deleted and lets the next one ring. The page learns of changes through the signals, and may
 * unload the monitor while it handles one.
 */
#include "alarms/frmAlarm.h"

#include "core/Globals.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Icons.h"
#include "platform/desktop/Region.h"
#include "ui/shared/Widgets.h"

#include <QCloseEvent>
#include <QScreen>

namespace tarn {

using namespace std::chrono_literals;

frmAlarm::frmAlarm(DataControl& alarms)
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      Form("frmAlarm"),
      dtaAlarms(alarms),
      pnlAlarm(Make<QLabel>("pnlAlarm")),
      tmrCheckAlarm(30s, Handler(&frmAlarm::tmrCheckAlarm_Timer)),
      tmrPlayAlarm(10s, Handler(&frmAlarm::tmrPlayAlarm_Timer))
{
    setObjectName(FormName());
    setWindowTitle("Tarnwick Alarm");
    setWindowIcon(Icon("alarm"));

    pnlAlarm->setTextFormat(Qt::PlainText);
    pnlAlarm->setAlignment(Qt::AlignCenter);
    pnlAlarm->setFrameStyle(static_cast<int>(QFrame::StyledPanel) | QFrame::Sunken);
    pnlAlarm->setMargin(fontMetrics().height());
    pnlAlarm->setMinimumSize(QSize(16, 6) * fontMetrics().height());
    SetBold(pnlAlarm);

    auto* cmdAlarm = Make<QPushButton>("cmdAlarm", "&OK");
    connect(cmdAlarm, &QPushButton::clicked, this, Handler(&frmAlarm::cmdAlarm_Click));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(pnlAlarm);
    layout->addWidget(cmdAlarm, 0, Qt::AlignHCenter);
    cmdAlarm->setDefault(true);
}

void frmAlarm::Form_Load()
{
    gAlarmLoaded = true;
    tmrCheckAlarm.Start();
    emit Switched();
}

// Forgets a ringing alarm without EndRing, so a Just Today alarm keeps its row.
void frmAlarm::Form_Unload()
{
    gAlarmLoaded = false;
    tmrCheckAlarm.Stop();
    tmrPlayAlarm.Stop();
    mRung.reset();
    mWaiting.clear();
    mLastDue.clear();
    hide();
    emit Switched();
}

// The window has no close box, but a desktop may close it all the same.
void frmAlarm::closeEvent(QCloseEvent* event)
{
    Trap(FormName(), [this] { cmdAlarm_Click(); });
    // Answering may have let the next alarm ring in this same window, and accepting the close
    // would hide it.
    event->setAccepted(!isVisible());
}

void frmAlarm::tmrCheckAlarm_Timer()
{
    CollectDue();
    RingNext();
}

void frmAlarm::tmrPlayAlarm_Timer()
{
    CollectDue();
    // The ticker runs from Ring until EndRing or Form_Unload, so mRung is set here. An alarm rung
    // at 8:00:20 sounds again at about 8:00:30, :40 and :50, and ends with the first tick in 8:01.
    const auto rung = Reread(mRung.value());
    if (rung && MinutesBetween(mRungAt, Now()) == 0)
        PlayAlarmSound(rung->soundFile);
    else
        EndRing();
}

void frmAlarm::cmdAlarm_Click()
{
    // Hidden first, because EndRing may show the window again for the next alarm.
    hide();
    EndRing();
}

void frmAlarm::CollectDue()
{
    const DateTime now = Now();
    for (const Alarm& alarm : ReadAlarms()) {
        // With checks at 8:00:10 and 8:00:40, the first queues a due alarm; the second finds the
        // earlier one in the same minute and does not.
        if (alarm.IsDue(now) && MinutesBetween(std::exchange(mLastDue[alarm.id], now), now) != 0)
            mWaiting.push_back(alarm);
    }
}

void frmAlarm::RingNext()
{
    // Alarms that were deleted or set to another time while they waited are dropped.
    while (!mRung && !mWaiting.empty()) {
        const auto next = Reread(mWaiting.front());
        mWaiting.pop_front();
        if (next)
            Ring(*next);
    }
}

// An alarm that had to wait rings to the end of the minute in which its turn came.
void frmAlarm::Ring(const Alarm& alarm)
{
    mRung = alarm;
    mRungAt = Now();
    pnlAlarm->setText(FormatLongTime(alarm.time.value()) + u'\n' + alarm.description);
    // Sized first: a resize after the move would push the title bar off the screen.
    layout()->activate();
    move(screen()->availableGeometry().topLeft());
    show();
    raise();
    PlayAlarmSound(alarm.soundFile);
    tmrPlayAlarm.Start();
    tmrCheckAlarm.Stop();
}

void frmAlarm::EndRing()
{
    tmrPlayAlarm.Stop();
    // Started before ClearJustToday, whose signal may lead to Form_Unload. That stops the ticker
    // again, and the test of gAlarmLoaded below then keeps anything more from ringing.
    tmrCheckAlarm.Start();
    if (const auto rung = std::exchange(mRung, std::nullopt))
        Trap(FormName(), [&] { ClearJustToday(*rung); });
    if (gAlarmLoaded)
        tmrCheckAlarm_Timer();
}

void frmAlarm::ClearJustToday(const Alarm& rung)
{
    // The alarm may have been edited while it rang; with another time or recurrence it keeps its
    // row.
    const auto stored = Reread(rung);
    if (!stored || stored->schedule.recurrence != Recurrence::JustToday)
        return;
    DeleteAlarm(rung.id);
    emit AlarmDeleted();
}

std::optional<Alarm> frmAlarm::Reread(const Alarm& alarm)
{
    for (const Alarm& stored : ReadAlarms()) {
        if (stored.id == alarm.id && stored.time == alarm.time)
            return stored;
    }
    return std::nullopt;
}

std::vector<Alarm> frmAlarm::ReadAlarms()
{
    std::vector<Alarm> alarms;
    // The clone has a position of its own, so reading it does not move the page's current row or
    // disturb its editor.
    Recordset row = dtaAlarms.Rows().Clone();
    for (row.MoveFirst(); !row.Eof(); row.MoveNext()) {
        if (!row.RowIsGone())
            alarms.push_back(Alarm::Of(row));
    }
    return alarms;
}

} // namespace tarn
