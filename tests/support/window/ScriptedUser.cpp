/*
 * Plays the user from a queue of expected steps. Test calls such as Reads, Answers and WorksIn
 * append to the queue; the program's prompts and its modal dialogs take from the front, through
 * Take, which fails the test on a mismatch. Prompts arrive through the Prompter interface, dialogs
 * through an event filter on the application. A dialog's own steps run on a queue of their own,
 * and the outer one is put back afterwards.
 */
#include "support/window/ScriptedUser.h"

#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "support/window/Hands.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarn {
namespace {

// Makes line breaks visible, because a bare \r in a failure report could overwrite the line on a
// terminal. The text is a copy, as replace changes it in place.
std::string Readable(QString text)
{
    return text.replace(u'\r', "\\r").replace(u'\n', "\\n").toStdString();
}

} // namespace

// The application object must exist by now, as the filter is installed on it.
ScriptedUser::ScriptedUser()
{
    SetPrompter(this);
    qApp->installEventFilter(this);
}

ScriptedUser::~ScriptedUser()
{
    SetPrompter(nullptr);
    ExpectNothingLeft();
}

void ScriptedUser::Reads(const QString& message)
{
    mSteps.push_back({Kind::Message, message});
}

void ScriptedUser::Answers(const QString& question, Answer answer, std::function<void()> meanwhile)
{
    // The answer travels as the text "Yes" or "No", which Ask compares.
    mSteps.push_back({Kind::Question, question, answer == Answer::Yes ? "Yes" : "No", std::move(meanwhile)});
}

void ScriptedUser::Enters(const QString& prompt, const QString& text)
{
    mSteps.push_back({Kind::Input, prompt, text});
}

void ScriptedUser::Picks(const QString& file)
{
    // A file dialog is matched by this fixed text, so it must stay the same as in ChooseFile.
    mSteps.push_back({Kind::File, "a file dialog", file});
}

QString ScriptedUser::ErrorNotice()
{
    return "An error has occurred.  A error log has been generated in the file '" + ErrorLogPath() +
           "'.\r\rYou may submit this error log to the author via email or the active link in the About "
           "Box.\r"
           "Once on our home page, find the Bug Report form via the Sitemap.\r"
           "Please include a description of events immediately prior to the error.";
}

QString ScriptedUser::OfferOfAnother(const QString& reason)
{
    return reason +
           "\r\rTarnwick has not changed it.  Do you wish to choose another data file, or a folder for a "
           "blank one?";
}

QString ScriptedUser::OfferOfRepair(const QString& reason)
{
    return reason + "\r\rDo you wish to repair it now?";
}

void ScriptedUser::LeavesDataFile(const QString& reason, bool damaged)
{
    // For a damaged file the repair is offered first, and refusing it leads to the second offer,
    // with the same reason.
    if (damaged)
        Answers(OfferOfRepair(reason), Answer::No);
    Answers(OfferOfAnother(reason), Answer::No);
}

QString ScriptedUser::DataFileLocked()
{
    return "The file '" + gDatabasePath +
           "' is in use: another workstation is writing to it.\r\rNothing has been changed.  Wait a moment, "
           "then "
           "try again.";
}

QString ScriptedUser::DataFileReadOnly()
{
    return "The file '" + gDatabasePath +
           "' is read-only.\r\rNothing has been changed.  Ask for write access to the file "
           "and "
           "its folder, or choose another data file in Tools > Options.";
}

QString ScriptedUser::DataFileDamaged()
{
    return "The file '" + gDatabasePath +
           "' is damaged.\r\rRepair it with Tools > Repair Database, or restore a backup.";
}

void ScriptedUser::ReadsErrorNotice()
{
    Reads(ErrorNotice());
    Answers("Do you wish to view the log now?", Answer::No);
    Answers("Do you wish to email a bug report now?", Answer::No);
}

void ScriptedUser::WorksIn(const QString& dialog, std::function<void()> steps)
{
    mSteps.push_back({Kind::Dialog, dialog, {}, std::move(steps)});
}

void ScriptedUser::Tell(const Message& message)
{
    last = message;
    Take(Kind::Message, message.text);
}

bool ScriptedUser::Ask(const Message& question, Answer preselected)
{
    last = question;
    lastPreselected = preselected;
    // The step has left the queue before its work runs, so a prompt during that work meets the
    // next step, not this one.
    const Step step = Take(Kind::Question, question.text);
    if (step.work)
        step.work();
    // After a mismatch the reply is empty, which counts as No.
    return step.reply == "Yes";
}

QString ScriptedUser::Input(const Message& prompt, const QString& proposal)
{
    last = prompt;
    lastProposal = proposal;
    return Take(Kind::Input, prompt.text).reply;
}

QString ScriptedUser::ChooseFile(const FileRequest& request)
{
    lastRequest = request;
    return Take(Kind::File, "a file dialog").reply;
}

bool ScriptedUser::eventFilter(QObject* receiver, QEvent* event)
{
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(receiver) : nullptr;
    // The steps wait for the event loop, since the dialog is still being shown here. With the
    // dialog as context, the call lapses if it is destroyed first. Spontaneous show events come
    // from the window system, not from the program opening a dialog, and are passed over.
    if (dialog && dialog->isModal() && !event->spontaneous())
        QTimer::singleShot(0, dialog, [this, dialog] { WorkIn(dialog); });
    return false;
}

ScriptedUser::Step ScriptedUser::Take(Kind kind, const QString& text)
{
    // A mismatch leaves the expected step in the queue, so it can still match later or be reported
    // as never having come up.
    if (mSteps.empty() || mSteps.front().kind != kind || mSteps.front().text != text) {
        ADD_FAILURE() << "Came up: " << Readable(text)
                      << "\nExpected: " << (mSteps.empty() ? "nothing" : Readable(mSteps.front().text));
        return {};
    }
    Step step = std::move(mSteps.front());
    mSteps.pop_front();
    return step;
}

void ScriptedUser::WorkIn(QWidget* dialog)
{
    const Step step = Take(Kind::Dialog, dialog->objectName());
    if (step.work) {
        // The outer steps are set aside, or those announced by the work would queue behind them.
        // With a message due after the dialog, a question inside it would otherwise be compared
        // with that message.
        std::deque<Step> later = std::exchange(mSteps, {});
        Activate(dialog);
        // An exception must not travel through Qt's event loop, so it is turned into a failure
        // here.
        try {
            step.work();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        // Checked before the outer steps return, as those are not due yet.
        ExpectNothingLeft();
        mSteps = std::move(later);
        EXPECT_FALSE(dialog->isVisible()) << Readable(step.text) << " was left open";
    }
    // Hiding a QDialog ends its exec loop, so an unexpected dialog, or one left open, cannot block
    // the test run.
    dialog->hide();
}

void ScriptedUser::ExpectNothingLeft()
{
    for (const Step& step : mSteps)
        ADD_FAILURE() << "Never came up: " << Readable(step.text);
}

} // namespace tarn
