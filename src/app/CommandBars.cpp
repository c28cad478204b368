/*
 * Builds one QAction for each row of kCommands and puts those same actions into the menus, the
 * toolbar and the popups, so that enabling or rewording an action shows wherever it appears. A
 * triggered action goes through Run, which calls the command's handler inside Trap. Handlers come
 * later, through Handle. The actions must be made before a bar is filled, because ActionOf uses
 * at(), which throws for a command not yet in the map.
 */
#include "app/CommandBars.h"

#include "app/CommandTable.h"
#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "platform/controls/Events.h"
#include "platform/controls/Icons.h"
#include "ui/shared/Widgets.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace tarn {

using enum Command;

CommandBars::CommandBars(QMainWindow& window) : QObject(&window), mWindow(window)
{
    MakeActions();
    MakeMenus();
    MakeToolbar();
    MakePopups();

    // A text box would keep Ctrl+A, Ctrl+D, Ctrl+E and Ctrl+K for itself.
    PreviewKeys(&window, QEvent::ShortcutOverride, [this](const QKeyEvent& key) { return IsShortcut(key); });
}

void CommandBars::Handle(Command command, std::function<void()> handler)
{
    mHandlers[command] = std::move(handler);
    // A Window command is enabled at once, while a Page command such as Save is switched off until
    // FollowPage allows it. The handler has to be stored first, since Enable looks for it, and the
    // command needs a row in kCommands, as the result of find is dereferenced untested.
    Enable(command, std::ranges::find(kCommands, command, &CommandEntry::command)->scope == Scope::Window);
}

void CommandBars::Run(Command command)
{
    // Relies on the order of the enumerators: ToggleAlarm and those after it count as popup
    // commands, which decides the name Trap receives.
    const bool onPopup = command >= ToggleAlarm;
    if (const auto handler = mHandlers.find(command); handler != mHandlers.end())
        Trap(onPopup ? "frmMenu" : "frmMain", handler->second);
}

void CommandBars::Enable(Command command, bool enabled)
{
    ActionOf(command).setEnabled(enabled && mHandlers.contains(command));
}

void CommandBars::FollowPage(Tab tab, const std::vector<Command>& allowed)
{
    for (const CommandEntry& entry : kCommands) {
        if (entry.scope == Scope::Page)
            Enable(entry.command, std::ranges::count(allowed, entry.command) > 0);
    }
    mnuRecord->setEnabled(tab != Tab::Timer && tab != Tab::Reports);
    mnuRecordSort->setEnabled(ActionOf(SortAscending).isEnabled());
}

void CommandBars::DisableTools()
{
    mnuTools->setEnabled(false);
    // A disabled action also ignores its shortcut, so Ctrl+T and Ctrl+O stop working along with
    // the menu.
    for (QAction* action : mnuTools->actions())
        action->setEnabled(false);
}

void CommandBars::DisableTabs()
{
    for (QAction* action : mnuViewTab)
        action->setEnabled(false);
}

void CommandBars::MakeActions()
{
    for (const CommandEntry& entry : kCommands) {
        auto* action = Make<QAction>(entry.name, entry.caption, &mWindow);
        action->setShortcut(QKeySequence(entry.shortcut));
        // Holding down Ctrl+A would otherwise trigger New over and over.
        action->setAutoRepeat(false);
        action->setEnabled(false);
        if (entry.key) {
            action->setIcon(Icon(entry.icon));
            action->setToolTip(entry.toolTip);
        }
        // Capturing entry by reference holds because kCommands is static and outlives the actions.
        connect(action, &QAction::triggered, this, [this, &entry] { Run(entry.command); });
        mActions[entry.command] = action;
    }
    // Qt flips the check mark before it emits triggered, so the mark has already changed when the
    // handler runs.
    ActionOf(Filter).setCheckable(true);
}

void CommandBars::MakeMenus()
{
    Fill(AddMenu("mnuFile", "&File"),
         {{Archive, Restore}, {Import, Export}, {PrinterSetup, Preview, Print}, {Exit}});
    Fill(AddMenu("mnuEdit", "&Edit"), {{Cut, Copy, Paste}, {EditTime, SelectAll}, {TaskList}});

    QMenu* view = AddMenu("mnuView", "&View");
    for (int i = 0; i < kTabCount; ++i) {
        // The index doubles as the Tab value: i = 2 adds "Recor&ded Times" and emits
        // static_cast<Tab>(2), so kTabCaptions must keep the order of Tab.
        mnuViewTab += view->addAction(kTabCaptions.at(static_cast<size_t>(i)), this,
                                      [this, i] { emit TabChosen(static_cast<Tab>(i)); });
        mnuViewTab.back()->setObjectName(Indexed("mnuViewTab", i));
    }
    Fill(view, {{EmployeeIDs}});

    mnuTools = AddMenu("mnuTools", "&Tools");
    Fill(mnuTools, {{Backup, Repair}, {Security}, {RunInTray}, {Options}});

    mnuRecord = AddMenu("mnuRecord", "&Records");
    Fill(mnuRecord, {{First, Previous, Next, Last}, {New, Delete, Save}, {Find}, {Filter}});
    mnuRecordSort = mnuRecord->addMenu("&Sort");
    mnuRecordSort->setObjectName("mnuRecordSort");
    Fill(mnuRecordSort, {{SortAscending, SortDescending}});
    Fill(mnuRecord, {{AutoInvoice}});

    Fill(AddMenu("mnuHelp", "&Help"), {{Help, About}});
}

void CommandBars::MakeToolbar()
{
    auto* tlbTools = Make<QToolBar>("tlbTools", "Toolbar");
    tlbTools->setMovable(false);
    tlbTools->setIconSize({24, 24});
    mWindow.addToolBar(tlbTools);
    // Turns off QMainWindow's own context menu, with which the user could hide the toolbar.
    mWindow.setContextMenuPolicy(Qt::NoContextMenu);
    Fill(tlbTools, {{New, Delete, Save},
                    {Cut, Copy, Paste},
                    {First, Previous, Next, Last},
                    {Find},
                    {Filter},
                    {SortAscending, SortDescending},
                    {Preview, Print},
                    {Exit}});

    for (const CommandEntry& entry : kCommands) {
        // widgetForAction gives null for a command without a button, so the loop can run over the
        // whole table.
        if (auto* button = qobject_cast<QToolButton*>(tlbTools->widgetForAction(&ActionOf(entry.command)))) {
            button->setObjectName(entry.key);
            button->setAccessibleName(entry.toolTip);
            // QToolButton triggers its action before it emits clicked, so the handler has finished
            // by now. The same command from a menu or a shortcut emits no ButtonPressed.
            connect(button, &QToolButton::clicked, this,
                    [this, &entry] { emit ButtonPressed(entry.command); });
        }
    }
}

void CommandBars::MakePopups()
{
    for (const Popup popup : {Popup::Alarm, Popup::Total, Popup::Import, Popup::Tray})
        mPopups[popup] = Make<QMenu>(Indexed("MenuPopup", static_cast<int>(popup)), &mWindow);
    Fill(&MenuPopup(Popup::Alarm), {{ToggleAlarm}});
    Fill(&MenuPopup(Popup::Total), {{TotalHours}, {InvoiceSelected}});
    Fill(&MenuPopup(Popup::Import), {{ImportProjects}});
    Fill(&MenuPopup(Popup::Tray), {{StartStopTimer}, {LeaveTray}});

    connect(&MenuPopup(Popup::Alarm), &QMenu::aboutToShow, this,
            [this] { ActionOf(ToggleAlarm).setText(gAlarmLoaded ? "Off" : "On"); });
    connect(&MenuPopup(Popup::Tray), &QMenu::aboutToShow, this,
            [this] { ActionOf(StartStopTimer).setText(gTiming ? "&Stop Timer" : "&Start Timer"); });
}

QMenu* CommandBars::AddMenu(const QString& name, const QString& caption)
{
    QMenu* menu = mWindow.menuBar()->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

void CommandBars::Fill(QWidget* bar, std::initializer_list<std::initializer_list<Command>> groups)
{
    for (const auto& group : groups) {
        // A separator goes before a group, and the first group of an empty bar gets none: the File
        // menu's 2, 2, 3 and 1 commands make 8 actions and 3 separators.
        if (!bar->actions().isEmpty()) {
            auto* separator = new QAction(bar);
            separator->setSeparator(true);
            bar->addAction(separator);
        }
        for (const Command command : group)
            bar->addAction(&ActionOf(command));
    }
}

// Cut, Copy and Paste are left to the boxes, which also know of a selection made with the mouse.
bool CommandBars::IsShortcut(const QKeyEvent& key) const
{
    // A disabled action claims nothing, so with New disabled Ctrl+A stays with the text box.
    return std::ranges::any_of(mActions, [&key](const auto& entry) {
        const auto& [command, action] = entry;
        return command != Cut && command != Copy && command != Paste && action->isEnabled() &&
               action->shortcut() == QKeySequence(key.keyCombination());
    });
}

} // namespace tarn
