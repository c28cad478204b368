// How each command is named, worded and pictured.
#pragma once

#include "ui/shared/Command.h"

#include <array>

namespace tarn {

// Window commands are enabled as soon as Handle gives them a handler. Page commands wait for
// FollowPage, which sets them anew for each list it is given.
enum class Scope { Window, Page };

// The rows are written by position, so the order of these members is part of the table's format. A
// row may stop early but cannot skip a member: First has no shortcut, yet writes its scope and an
// empty string to reach its button's members. The strings are literals, so nothing has to free
// them.
struct CommandEntry {
    // One row for each command. With a second one, MakeActions would put the later action into
    // mActions, while Handle would go on taking the scope from the earlier row.
    Command command;
    const char* name;
    // The ampersand marks the access key. For ToggleAlarm and StartStopTimer this is just a first
    // wording, since their popups set the text again each time they open.
    const char* caption;
    Scope scope = Scope::Window; // Page: enabled by the current page alone
    // No two rows may share a key, since Qt takes a shortcut of two enabled actions as ambiguous
    // and triggers neither.
    const char* shortcut = "";
    // Of a command with a toolbar button:
    const char* key = nullptr;
    // Used only when key is set. MakeActions tests key alone, so a row with a key has to fill in
    // the icon and the tool tip as well.
    const char* icon = nullptr;
    // Serves the button a second time as its accessible name, so it should read well without the
    // picture.
    const char* toolTip = nullptr;
};

// clang-format off
inline constexpr auto kCommands = std::to_array<CommandEntry>({
    {Command::Archive, "mnuFileArchive", "&Archive..."},
    {Command::Restore, "mnuFileRestore", "&Restore..."},
    {Command::Import, "mnuFileImport", "&Import...", Scope::Window, "Ctrl+I"},
    {Command::Export, "mnuFileExport", "&Export...", Scope::Window, "Ctrl+E"},
    {Command::PrinterSetup, "mnuFilePrintSetup", "Printer &Setup..."},
    {Command::Preview, "mnuFilePrint(0)", "Print P&review", Scope::Page, "Ctrl+R", "Preview", "preview", "Preview"},
    {Command::Print, "mnuFilePrint(1)", "&Print", Scope::Page, "Ctrl+P", "Print", "print", "Print"},
    {Command::Exit, "mnuFileExit", "E&xit", Scope::Window, "Ctrl+F4", "Exit", "exit", "Exit"},

    {Command::Cut, "mnuEditItem(0)", "Cu&t", Scope::Page, "Ctrl+X", "Cut", "cut", "Cut"},
    {Command::Copy, "mnuEditItem(1)", "&Copy", Scope::Page, "Ctrl+C", "Copy", "copy", "Copy"},
    {Command::Paste, "mnuEditItem(2)", "&Paste", Scope::Page, "Ctrl+V", "Paste", "paste", "Paste"},
    {Command::EditTime, "mnuEditTime", "&Recorded Time...", Scope::Page},
    {Command::SelectAll, "mnuEditSelectAll", "&Select All", Scope::Page},
    {Command::TaskList, "mnuEditTask", "Tas&k List...", Scope::Window, "Ctrl+K"},

    {Command::EmployeeIDs, "mnuViewEmpIDs", "Employee IDs..."},

    {Command::Backup, "mnuToolsBackup", "&Backup Database..."},
    {Command::Repair, "mnuToolsRepair", "&Repair Database"},
    {Command::Security, "mnuToolsSecurity", "&Security..."},
    {Command::RunInTray, "mnuToolsInTray", "Run in &Tray", Scope::Window, "Ctrl+T"},
    {Command::Options, "mnuToolsOptions", "&Options...", Scope::Window, "Ctrl+O"},

    {Command::First, "mnuRecordMove(0)", "&First", Scope::Page, "", "First", "first", "First Record"},
    {Command::Previous, "mnuRecordMove(1)", "&Previous", Scope::Page, "", "Previous", "previous", "Previous Record"},
    {Command::Next, "mnuRecordMove(2)", "&Next", Scope::Page, "", "Next", "next", "Next Record"},
    {Command::Last, "mnuRecordMove(3)", "&Last", Scope::Page, "", "Last", "last", "Last Record"},
    {Command::New, "mnuRecordUpdate(0)", "&New", Scope::Page, "Ctrl+A", "New", "new", "New Record"},
    {Command::Delete, "mnuRecordUpdate(1)", "&Delete", Scope::Page, "Ctrl+D", "Delete", "delete", "Delete Record"},
    {Command::Save, "mnuRecordUpdate(2)", "&Save", Scope::Page, "Ctrl+S", "Save", "save", "Save"},
    {Command::Find, "mnuRecordFind", "&Search...", Scope::Page, "Ctrl+F", "Find", "find", "Search..."},
    {Command::Filter, "mnuRecordFilter", "Fi&lter on...", Scope::Page, "", "Filter", "filter", "Filter"},
    {Command::SortAscending, "mnuRecordSortSub(0)", "&Ascending", Scope::Page, "", "SortA", "sort-ascending", "Sort Ascending"},
    {Command::SortDescending, "mnuRecordSortSub(1)", "&Descending", Scope::Page, "", "SortD", "sort-descending", "Sort Descending"},
    {Command::AutoInvoice, "mnuRecordAutoInvoice", "Auto-&Generate Invoices", Scope::Page, "Ctrl+G"},

    {Command::Help, "mnuHelpItem(0)", "&Help", Scope::Window, "F1"},
    {Command::About, "mnuHelpItem(1)", "&About Tarnwick..."},

    {Command::ToggleAlarm, "AlarmPopup", "On"},
    {Command::TotalHours, "TotalPopup", "Total"},
    {Command::InvoiceSelected, "mnuGeneratePopup", "&Invoice Selected Task(s)"},
    {Command::ImportProjects, "ImportPopup", "&Import"},
    {Command::StartStopTimer, "mnuTrayPopupItem(0)", "&Stop Timer"},
    {Command::LeaveTray, "mnuTrayPopupItem(2)", "&Restore"},
});
// clang-format on

// As the View menu words them; the tabs show them without the access key.
inline constexpr std::array<const char*, kTabCount> kTabCaptions = {
    "&Timer", "&Alarms", "Recor&ded Times", "&Clients", "&Employees", "&Invoices", "&Payments", "&Reports"};

} // namespace tarn
