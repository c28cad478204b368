#!/usr/bin/env bash
# A new user's road from an empty folder to a paid invoice, with a crash on the way.
source "$(dirname "$0")/steps.sh"

readonly TIMER=$XDG_CONFIG_HOME/Tarnwick/Timer.ini BACKUP="$ROOT/safe place/tarn.trd"
readonly BILLER="SELECT BillerName, BillerStreet, BillerCity, BillerState FROM tblBiller"
readonly TIMES="SELECT time(StartTime), ClientName, ProjectDescription, TaskDescription, Billable
    FROM tblTime JOIN tblClient USING (ClientID) JOIN tblProject USING (ClientID, ProjectID) JOIN tblTask USING (TaskID)"
readonly INVOICES="SELECT InvoiceID, ClientName, ItemDesc, printf('%.2f', ItemQty * ItemRate)
    FROM tblInvoice JOIN tblInvoiceItems USING (InvoiceID)"
readonly PAYMENTS="SELECT InvoiceID, printf('%.2f', PaymentAmt) FROM tblPayment"

holds_everything() {
    stored "PRAGMA integrity_check" ok
    stored "$BILLER" "Fell Surveys|1 Ridge Road|Keswick|VT"
    stored "$TIMES" "09:30:00|Acme Ltd|Bridge|Soundings|-1"
    stored "$INVOICES" "1|Acme Ltd|Bridge|$amount"
    stored "$PAYMENTS" "1|$amount"
}

start_for_the_first_time

echo "The biller's details"
press ctrl+o
in_dialog "Tarnwick Options"
press ctrl+Tab Tab
fill "Fell Surveys" "1 Ridge Road" "" Keswick VT
close_with alt+o
stored "$BILLER" "Fell Surveys|1 Ridge Road|Keswick|VT"

echo "A client with a project"
in_main
click_tab Clients
press Tab
fill "Acme Ltd"
click_save
stored "SELECT ClientName FROM tblClient" "Acme Ltd"
press alt+a
in_dialog "Projects - Acme Ltd"
fill Bridge 90 PO-7
close_with space
stored "SELECT HourlyRate + 0.0 FROM tblProject WHERE ProjectDescription = 'Bridge'" 90.0

echo "Timing a task"
in_main
click_tab Timer
press shift+Tab shift+Tab shift+Tab
fill D A B Soundings
press space Tab Tab Tab space
await "the timing to be noted" grep -qx Timing=True "$TIMER"

echo "A crash, and hours later the timing goes on"
crash
sed -i 's/^StartTime=.*/StartTime=9:30 AM/' "$TIMER"
start
answer Return
in_main
press Tab Tab Tab Tab space
stored "$TIMES" "09:30:00|Acme Ltd|Bridge|Soundings|-1"
await "the stop to be noted" grep -qx Timing=False "$TIMER"
amount=$(rows "SELECT printf('%.2f', 90 * round((unixepoch(EndTime) - unixepoch(StartTime)) / 60 / 60.0, 2)) FROM tblTime")

echo "The invoice and its preview"
click_tab Times
press alt+e s
click 300 400 3
press i
stored "$INVOICES" "1|Acme Ltd|Bridge|$amount"
press ctrl+r
await "the preview" is_active NORMAL "Tarnwick Report"
close_with Escape

echo "The payment"
in_main
click_tab Payments
click_new
press shift+Tab
fill 1 "$(date +%m%d%Y)" "$amount"
click_save
stored "$PAYMENTS" "1|$amount"

echo "A backup"
mkdir "${BACKUP%/*}"
press alt+t b
in_dialog "Backup to..."
write "$BACKUP"
close_with Return
answer Return
database=$BACKUP holds_everything

echo "A repair, which loads the main window anew"
in_main
old=$window
press alt+t r
answer alt+y
window=$old await "the main window to close" is_closed
await "the repair to end" has_one_window
in_main
holds_everything

echo "Moving to the backup restarts the program"
press ctrl+o
in_dialog "Tarnwick Options"
press Tab
write "$BACKUP"
close_with alt+o
answer Return
ends_with 0
await "the restart" follow_restart
in_main
click_tab Clients
press Tab
fill "Acme Inc"
click_save
database=$BACKUP stored "SELECT ClientName FROM tblInvoice" "Acme Inc"
press ctrl+F4
await "the program to end" none_is_running

holds_everything
nothing_was_logged
