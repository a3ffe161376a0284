#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a real X server of its own, without a window manager: nothing hands the keyboard
# on but the program. Skipped (77) where Xvfb is not installed.
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb not installed: skipped"; exit 77; }
fifo=$(mktemp -u) && mkfifo "$fifo" || exit 1
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
read -r number <"$fifo"
rm -f "$fifo"
[ -n "$number" ] || { kill "$server" 2>/dev/null; echo "Xvfb did not start"; exit 1; }
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
code=$?
kill "$server"
wait "$server" 2>/dev/null
exit $code
