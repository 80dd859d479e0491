#!/usr/bin/env bash
# A second start of scripts/run.sh when nothing changed: the time from the
# command to the main window with its login panel on the screen, under a
# virtual X server. Prints the script's steps before the program (setup and
# the build with nothing to build) and the whole start, medians of N runs.
#   bash bench/partida.sh [N]        (after a first scripts/run.sh)
# The program opens the local database of scripts/run.sh (the first turn,
# not counted, creates it and the .ini files when they are missing).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZUV_BUILD_DIR:-$ROOT/build}"
N="${1:-5}"
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || { echo "Xvfb and xwininfo are needed"; exit 1; }

WORK="$(mktemp -d --tmpdir zuv_partida.XXXXXX)"
XPID="" APID=""
cleanup() {
  [[ -n "$APID" ]] && kill "$APID" 2>/dev/null || true
  [[ -n "$XPID" ]] && kill "$XPID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
unset ZUV_DATABASE

# A virtual X server for each turn: the program ignores SIGTERM (the
# database engine keeps it), and ends cleanly when its display goes.
xvfb() {
  rm -f "$WORK/display"
  exec 3> "$WORK/display"
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XPID=$!
  exec 3>&-
  for _ in $(seq 1 100); do
    [[ -s "$WORK/display" ]] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$WORK/display")"
}
unset QT_QPA_PLATFORM
TITULO='SISTEMA ZUV_DEPOSITO - [Versão 1.8.005 - 28/04/2023]'

agora() { date +%s%N; }
ms() { echo $((($2 - $1) / 1000000)); }
mediana() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }

passos=() inteiros=()
for i in $(seq 0 "$N"); do
  xvfb
  tp=$(agora)
  bash "$ROOT/scripts/setup.sh" >/dev/null
  bash "$ROOT/scripts/build.sh" >/dev/null
  t1=$(agora)
  # The whole start: run.sh runs the same two steps again, then the program.
  t0=$(agora)
  bash "$ROOT/scripts/run.sh" >"$WORK/run.log" 2>&1 &
  APID=$!
  limite=$((SECONDS + 60))
  until xwininfo -root -tree 2>/dev/null | grep -qF "\"$TITULO\""; do
    kill -0 "$APID" 2>/dev/null || { echo "the program ended before its window showed"; cat "$WORK/run.log"; exit 1; }
    ((SECONDS < limite)) || { echo "no main window within a minute (a message box first?)"; exit 1; }
  done
  t2=$(agora)
  kill "$XPID" 2>/dev/null || true
  wait "$APID" 2>/dev/null || true
  wait "$XPID" 2>/dev/null || true
  APID="" XPID=""
  # The first turn only warms the caches.
  if ((i > 0)); then
    passos+=("$(ms "$tp" "$t1")")
    inteiros+=("$(ms "$t0" "$t2")")
  fi
done
printf '%-58s %6s ms\n' "setup + build with nothing to build (median of $N)" "$(mediana "${passos[@]}")"
printf '%-58s %6s ms\n' "scripts/run.sh to the login panel on screen (median of $N)" "$(mediana "${inteiros[@]}")"
