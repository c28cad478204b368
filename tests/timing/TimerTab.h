// The running program with a small firm, for the tests of the Timer tab.
#pragma once

#include "core/libRegistry.h"
#include "support/window/RunningProgram.h"
#include "timing/TimerState.h"

namespace tarn {

class TimerTab : public RunningProgram {
protected:
    static constexpr auto kResumeQuestion =
        "Timing was in progress when Tarnwick last ended.  Do you wish to continue the timing of the task?";
    static constexpr auto kDuplicate =
        "A record already exists for the selected employee at the defined start time.\rTask not recorded.";
    static constexpr auto kYesterday = "12/15/2026|9:00 AM|10:30 AM|1.50";

    // With one recorded time, so that all four lists start with a choice.
    TimerTab()
    {
        AddSmallFirm();
        AddTime("2026-12-15 09:00", "2026-12-15 10:30");
    }

    struct BlankFile {};
    // With the blank database alone.
    explicit TimerTab(BlankFile) {}

    static QString Texts(const QStringList& controls)
    {
        QStringList texts;
        for (const QString& control : controls)
            texts += Text(control);
        return texts.join(u'|');
    }

    static QString Choices()
    {
        return Texts({"cboTimerEmployees", "cboTimerClients", "cboTimerProjects", "cboTimerTasks"});
    }

    static QString Display()
    {
        return Texts({"txtTimerDate", "txtTimerStart", "txtTimerEnd", "txtTimerHours"});
    }

    static QString Kept(const QStringList& names)
    {
        QStringList values;
        for (const QString& name : names)
            values += GetRegValue(kTimerKey, name);
        return values.join(u'|');
    }

    // The rows added since the first.
    QString Recorded(const QString& fields = "StartTime, EndTime")
    {
        return Rows("SELECT " + fields + " FROM tblTime WHERE TimeID > 1 ORDER BY TimeID").join("; ");
    }

    void PressTimerAt(const char* moment)
    {
        clock.Set(At(moment));
        Click("sscmdTimer");
    }

    void StartTiming()
    {
        ASSERT_TRUE(Start());
        PressTimerAt("2026-12-16 10:05:30");
    }

    void Comment(const QString& keys)
    {
        user.WorksIn("frmNotes", [keys] {
            Fill("txtInvoiceNotes", keys);
            Press(Qt::Key_Escape);
        });
        Click("sscmdTimerComments");
    }

    // Told plainly where that is given, else with the bug report.
    void ExpectFailedSave(const QString& told = {})
    {
        if (told.isEmpty())
            user.ReadsErrorNotice();
        else
            user.Reads(told);
        user.Reads("Record not saved");
    }
};

} // namespace tarn
