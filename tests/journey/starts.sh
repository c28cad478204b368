#!/usr/bin/env bash
# Every way to start: for the first time, beside a running program, and after a crash.
source "$(dirname "$0")/steps.sh"

echo "The first start makes the database"
start_for_the_first_time
stored "SELECT ClientName FROM tblClient" "Default Client"
first=$pid

echo "A second start is refused, and brings the first forward"
xdotool windowminimize "$window"
await "the window to be minimised" is_minimised
start
answer Return
ends_with 1
pid=$first
in_main

echo "With Multi it runs beside the first"
start Multi
quit
pid=$first
in_main

echo "A crash does not block the next start"
crash
start
quit
nothing_was_logged
