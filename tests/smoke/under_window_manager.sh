#!/usr/bin/env bash
# Runs a program on a virtual 1366x768 X screen with a window manager, as a
# user's desktop has one (title bars, maximising):
#   under_window_manager.sh <program> [arguments]
# Exits 77 (skipped) where Xvfb or the window manager is not installed.
set -euo pipefail
command -v Xvfb >/dev/null && command -v openbox >/dev/null || { echo "Xvfb or openbox missing: skipped"; exit 77; }
WORK=$(mktemp -d /tmp/zuv_screen.XXXXXX)
XPID="" WMPID=""
cleanup() {
  [[ -n "$WMPID" ]] && kill "$WMPID" 2>/dev/null || true
  [[ -n "$XPID" ]] && kill "$XPID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# The server writes its display number to the pipe once it accepts
# clients; reading it waits for that.
mkfifo "$WORK/display" "$WORK/wm"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XPID=$!
read -r -t 30 number <"$WORK/display" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
export DISPLAY=":$number"

# The window manager runs its start-up command once it manages the screen.
HOME="$WORK" openbox --startup "sh -c 'echo up > $WORK/wm'" >"$WORK/wm.log" 2>&1 &
WMPID=$!
read -r -t 30 _ <"$WORK/wm" || { echo "the window manager did not start"; cat "$WORK/wm.log"; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
