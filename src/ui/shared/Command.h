// The tabs and the commands of the main window.
#pragma once

namespace tarn {

enum class Tab { Timer, Alarms, RecordedTimes, Clients, Employees, Invoices, Payments, Reports };
inline constexpr int kTabCount = 8;

// Each is one action, shared by its menu item, its shortcut and its toolbar button.
enum class Command {
    // File
    Archive,
    Restore,
    Import,
    Export,
    PrinterSetup,
    Preview,
    Print,
    Exit,
    // Edit
    Cut,
    Copy,
    Paste,
    EditTime,
    SelectAll,
    TaskList,
    // View
    EmployeeIDs,
    // Tools
    Backup,
    Repair,
    Security,
    RunInTray,
    Options,
    // Records
    First,
    Previous,
    Next,
    Last,
    New,
    Delete,
    Save,
    Find,
    Filter,
    SortAscending,
    SortDescending,
    AutoInvoice,
    // Help
    Help,
    About,
    // Popup menus
    ToggleAlarm,
    TotalHours,
    InvoiceSelected,
    ImportProjects,
    StartStopTimer,
    LeaveTray,
};

enum class Popup { Alarm, Total, Import, Tray };

} // namespace tarn
