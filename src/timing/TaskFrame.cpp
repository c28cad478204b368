/*
 * Fills the four lists of a time and lets each choice suggest the next one. A click on an employee
 * looks up the newest time recorded for it and selects that time's client, whose own click does
 * the same for the project, and so on to the task, which sets Billable and announces the span
 * found. KeysToFollow breaks this chain while a timing runs or is being restored. Refill and
 * Restore serve the cases where existing choices have to survive.
 */
#include "timing/TaskFrame.h"

#include "core/Globals.h"
#include "platform/controls/KeyedList.h"
#include "timing/Centred.h"
#include "timing/Choices.h"
#include "timing/TimeEntry.h"
#include "ui/shared/Lists.h"
#include "ui/shared/Shell.h"
#include "ui/shared/Widgets.h"
#include "ui/shared/frmNotes.h"

#include <QCheckBox>

namespace tarn {
namespace {

constexpr int kPictureSize = 32;

} // namespace

TaskFrame::TaskFrame(Shell& shell)
    : QGroupBox("Task"),
      Form("frmMain"),
      cboTimerEmployees(Make<ComboBox>("cboTimerEmployees")),
      cboTimerClients(Make<ComboBox>("cboTimerClients")),
      cboTimerProjects(Make<ComboBox>("cboTimerProjects")),
      cboTimerTasks(Make<ComboBox>("cboTimerTasks")),
      chkBillable(Make<QCheckBox>("chkBillable", "Billable")),
      sscmdTimerComments(MakePictureButton("sscmdTimerComments", "comments", "Comments", kPictureSize)),
      mShell(shell)
{
    cboTimerTasks->AllowTyping();

    auto* lists = new FieldGrid;
    auto* extras = new QHBoxLayout;
    setLayout(Centred({lists, extras}));
    for (const Choice choice : kChoices)
        lists->Add(NameOf(choice), &ListOf(choice), FieldGrid::kColumns / 2);
    extras->addWidget(chkBillable);
    extras->addStretch();
    extras->addWidget(sscmdTimerComments);

    connect(cboTimerEmployees, &ComboBox::Click, this, Handler(&TaskFrame::cboTimerEmployees_Click));
    connect(cboTimerClients, &ComboBox::Click, this, Handler(&TaskFrame::cboTimerClients_Click));
    connect(cboTimerProjects, &ComboBox::Click, this, Handler(&TaskFrame::cboTimerProjects_Click));
    connect(cboTimerTasks, &ComboBox::Click, this, Handler(&TaskFrame::cboTimerTasks_Click));
    connect(sscmdTimerComments, &QPushButton::clicked, this,
            Handler([this] { mShell.mTimerComments = frmNotes::Edit("Comments", mShell.mTimerComments); }));
}

ComboBox& TaskFrame::ListOf(Choice choice) const
{
    // In the order of Choice, whose value picks the list.
    const std::array lists{cboTimerEmployees, cboTimerClients, cboTimerProjects, cboTimerTasks};
    return *lists.at(static_cast<size_t>(choice));
}

bool TaskFrame::Fill(Choice choice)
{
    switch (choice) {
    case Choice::Employee:
        return RefillList(*cboTimerEmployees, kEmployeeChoices);
    case Choice::Client:
        return RefillList(*cboTimerClients, kClientChoices);
    case Choice::Task:
        return RefillList(*cboTimerTasks, kTaskChoices);
    case Choice::Project:
        break;
    }
    if (const auto client = cboTimerClients->SelectedKey())
        return RefillList(*cboTimerProjects, ProjectChoices(*client));
    // Without a client there are no projects to offer. That is a result and not a failed reading,
    // hence true.
    cboTimerProjects->Clear();
    return true;
}

void TaskFrame::FillTimerLists()
{
    // Read before the lists are refilled, which can lose the selection. Projects are not filled
    // here, as they depend on the client and follow from its click.
    const auto employee = cboTimerEmployees->SelectedKey();
    for (const Choice choice : {Choice::Employee, Choice::Client, Choice::Task})
        Fill(choice);
    if (employee)
        cboTimerEmployees->SelectKey(*employee);
}

void TaskFrame::Refill(Choice choice)
{
    ComboBox& list = ListOf(choice);
    // The choice has to be noted before Fill replaces the entries that it refers to.
    const Chosen chosen = ChosenIn(choice);
    if (!Fill(choice))
        return;

    // A Click from SelectKey would start the preselection and overwrite the choices in the lists
    // that follow.
    QSignalBlocker quiet(list);
    const bool kept = chosen.key && list.SelectKey(*chosen.key);
    quiet.unblock();

    if (!kept && choice == Choice::Task)
        list.SetText(chosen.text);
    // A client that is gone takes its projects along: with no client selected, the inner call
    // empties the project list. It goes no deeper, since a project refills nothing else.
    if (!kept && choice == Choice::Client)
        Refill(Choice::Project);
    // Passed on as restoring, because the user has not picked anyone new.
    if (choice == Choice::Employee)
        AnnounceEmployee(true);
    emit ChoiceChanged(choice);
}

void TaskFrame::Remove(Choice choice, qint64 key)
{
    ComboBox& list = ListOf(choice);
    if (list.SelectedKey() == key) {
        // The choice is given up before the entry goes, together with the Billable mark and the
        // span that came from it.
        list.SetListIndex(-1);
        ForgetEntry();
    }
    if (const int index = list.IndexOfKey(key); index >= 0)
        list.RemoveItem(index);
}

Chosen TaskFrame::ChosenIn(Choice choice) const
{
    return {ListOf(choice).Text(), ListOf(choice).SelectedKey()};
}

bool TaskFrame::Restore(Choice choice, const Chosen& chosen)
{
    ComboBox& list = ListOf(choice);
    const int byKey = chosen.key ? list.IndexOfKey(*chosen.key) : -1;
    int index = byKey;
    // An entry that still bears the stored text wins over the key. With key 7 stored as "Paint",
    // and the list now holding 7 as "Painting" and 9 as "Paint", entry 9 is taken; without a
    // "Paint", entry 7 is.
    if (index < 0 || list.ItemText(index) != chosen.text)
        index = chosen.text.isEmpty() ? -1 : list.IndexOfText(chosen.text);
    // Renamed since, perhaps at another workstation: its key still finds it.
    if (index < 0)
        index = byKey;
    list.SetListIndex(index);
    // Cut to the length at which AddTask would store it.
    if (index < 0 && choice == Choice::Task)
        list.SetText(chosen.text.left(kTaskDescriptionSize));
    // An empty text counts as restored, since there was no choice to bring back.
    return index >= 0 || (choice == Choice::Task && !chosen.text.isEmpty()) || chosen.text.isEmpty();
}

bool TaskFrame::IsComplete() const
{
    // Tests the texts and not the keys, so that a typed task without a key counts.
    return std::ranges::none_of(kChoices, [this](Choice choice) { return ListOf(choice).Text().isEmpty(); });
}

void TaskFrame::cboTimerEmployees_Click()
{
    Preselect(Choice::Client);
    AnnounceEmployee(gRestoringTimer);
    emit ChoiceChanged(Choice::Employee);
}

void TaskFrame::cboTimerClients_Click()
{
    cboTimerProjects->Clear(); // the last client's must not outlast a failed reading
    Fill(Choice::Project);
    // The project is announced as well, since its list has just been emptied and refilled for the
    // new client.
    emit ChoiceChanged(Choice::Project);
    emit ChoiceChanged(Choice::Client);
    // Comes last because it can raise the project's Click, which runs the rest of the chain before
    // this call returns.
    Preselect(Choice::Project);
}

void TaskFrame::cboTimerProjects_Click()
{
    emit ChoiceChanged(Choice::Project);
    Preselect(Choice::Task);
}

void TaskFrame::cboTimerTasks_Click()
{
    emit ChoiceChanged(Choice::Task);
    // All four keys are needed. A typed task that is no entry has none, so Billable and the times
    // stay as they are.
    const auto keys = KeysToFollow(kChoices.size());
    if (!keys)
        return;
    const Values newest = NewestEntry("StartTime, EndTime, Billable", *keys);
    if (newest.empty()) {
        ForgetEntry();
        return;
    }
    chkBillable->setChecked(newest[2].ToBool());
    // A time stored without a start or an end still supplies its Billable mark, but has no span to
    // announce.
    if (newest[0].IsNull() || newest[1].IsNull())
        emit NoEntryFound();
    else
        emit NewestEntryFound(newest[0].ToDateTime(), newest[1].ToDateTime());
}

void TaskFrame::AnnounceEmployee(bool restoring)
{
    if (const auto id = cboTimerEmployees->SelectedKey())
        emit EmployeeChosen(*id, cboTimerEmployees->Text(), restoring);
}

std::optional<Values> TaskFrame::KeysToFollow(size_t lists) const
{
    // Either state means that the lists describe a timing whose choices must not be replaced by
    // older ones.
    if (gTiming || gRestoringTimer)
        return {};
    Values keys;
    for (size_t i = 0; i < lists; ++i) {
        const auto key = ListOf(kChoices.at(i)).SelectedKey();
        if (!key)
            return {};
        keys.emplace_back(*key);
    }
    return keys;
}

void TaskFrame::Preselect(Choice choice)
{
    // The value of a choice is also the number of lists before it: for the project it is 2, so the
    // employee and the client have to be selected.
    const auto level = static_cast<size_t>(choice);
    const auto keys = KeysToFollow(level);
    if (!keys)
        return;

    ComboBox& list = ListOf(choice);
    // The name doubles as the stem of the column, as in "ClientID".
    const Values newest = NewestEntry(NameOf(choice) + "ID", *keys);
    if (newest.empty()) {
        // Nothing is recorded for this combination, so this list and those after it lose choices
        // that belonged to another one.
        for (size_t i = level; i < kChoices.size(); ++i)
            ListOf(kChoices.at(i)).SetListIndex(-1);
        ForgetEntry();
        // Before the first recorded time the first client and project are as good as any; the task is typed.
        if (choice != Choice::Task && list.Count() > 0 && NewestEntry("TimeID").empty())
            list.SetListIndex(0);
        return;
    }

    // Another program may have stored a number that is no key, such as a word; it names no entry of the list.
    const int index = newest[0].Is<qint64>() ? list.IndexOfKey(newest[0].ToInt()) : -1;
    // The newest time names something that the list does not offer; the present choice is kept and
    // the chain ends here.
    if (index < 0)
        return;
    // The chain has reached the task, the last choice, so the focus goes there, except while the
    // shell is loading.
    if (choice == Choice::Task && !mShell.IsLoading())
        list.setFocus();
    // Selecting the entry that is already selected would raise no Click, so it is raised by hand
    // to keep the chain going.
    if (index == list.ListIndex())
        emit list.Click();
    else
        list.SetListIndex(index);
}

void TaskFrame::ForgetEntry()
{
    // Billable belongs to the running timing and must not be reset by a lookup or a removed entry.
    if (gTiming)
        return;
    chkBillable->setChecked(false);
    emit NoEntryFound();
}

} // namespace tarn
