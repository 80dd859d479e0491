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
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null && command -v xdpyinfo >/dev/null ||
  { echo "Xvfb, xwininfo and xdpyinfo are needed"; exit 1; }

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
# Xvfb chooses a free display and names it once it listens; the turn goes
# on only when a client has reached that display and found this server's
# screen there. Other X servers on the machine may share or take over the
# display's sockets, so the name alone is no proof; a server that never
# answers is ended and another one started.
xvfb() {
  local d info
  for _ in 1 2 3 4 5; do
    rm -f "$WORK/display"
    exec 3> "$WORK/display"
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XPID=$!
    exec 3>&-
    for _ in $(seq 1 400); do
      [[ -s "$WORK/display" ]] && break
      kill -0 "$XPID" 2>/dev/null || break
      sleep 0.05
    done
    d="$(head -n1 "$WORK/display" 2>/dev/null || true)"
    if [[ -n "$d" ]]; then
      export DISPLAY=":$d"
      for _ in $(seq 1 200); do
        kill -0 "$XPID" 2>/dev/null || break
        info="$(timeout 5 xdpyinfo 2>/dev/null || true)"
        grep -qE '^ +dimensions: +1366x768 ' <<<"$info" && return 0
        sleep 0.05
      done
    fi
    kill "$XPID" 2>/dev/null || true
    wait "$XPID" 2>/dev/null || true
    XPID=""
  done
  echo "no virtual X server that a client could reach:"
  cat "$WORK/xvfb.log"
  exit 1
}
unset QT_QPA_PLATFORM
TITULO='SISTEMA ZUV_DEPOSITO - [Versão 1.8.005 - 28/04/2023]'

agora() { date +%s%N; }
ms() { echo $((($2 - $1) / 1000000)); }
mediana() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }

passos=() inteiros=()
# A turn whose display went away under it (its X server ended, or the
# program could not reach it) measured nothing: it is run again, with a new
# server, a few times at most.
perdidas=0
i=0
while ((i <= N)); do
  tp=$(agora)
  bash "$ROOT/scripts/setup.sh" >/dev/null
  bash "$ROOT/scripts/build.sh" >/dev/null
  t1=$(agora)
  # Started and reached just before the start it serves.
  xvfb
  # The whole start: run.sh runs the same two steps again, then the program.
  t0=$(agora)
  bash "$ROOT/scripts/run.sh" >"$WORK/run.log" 2>&1 &
  APID=$!
  limite=$((SECONDS + 60))
  perdida=""
  until xwininfo -root -tree 2>/dev/null | grep -qF "\"$TITULO\""; do
    if ! kill -0 "$XPID" 2>/dev/null; then
      perdida="the virtual X server ended before the window showed"
      break
    fi
    if ! kill -0 "$APID" 2>/dev/null; then
      if grep -q 'could not connect to display' "$WORK/run.log"; then
        perdida="the program could not reach display $DISPLAY"
        break
      fi
      echo "the program ended before its window showed"
      cat "$WORK/run.log"
      exit 1
    fi
    ((SECONDS < limite)) || { echo "no main window within a minute (a message box first?)"; exit 1; }
  done
  t2=$(agora)
  kill "$XPID" 2>/dev/null || true
  wait "$APID" 2>/dev/null || true
  wait "$XPID" 2>/dev/null || true
  APID="" XPID=""
  if [[ -n "$perdida" ]]; then
    perdidas=$((perdidas + 1))
    ((perdidas <= 3)) || { echo "$perdida, again; giving up"; cat "$WORK/run.log" "$WORK/xvfb.log"; exit 1; }
    echo "$perdida; the turn starts again" >&2
    continue
  fi
  # The first turn only warms the caches.
  if ((i > 0)); then
    passos+=("$(ms "$tp" "$t1")")
    inteiros+=("$(ms "$t0" "$t2")")
  fi
  i=$((i + 1))
done
printf '%-58s %6s ms\n' "setup + build with nothing to build (median of $N)" "$(mediana "${passos[@]}")"
printf '%-58s %6s ms\n' "scripts/run.sh to the login panel on screen (median of $N)" "$(mediana "${inteiros[@]}")"
