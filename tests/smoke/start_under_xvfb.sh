#!/usr/bin/env bash
# The program starts for real: under a virtual X server its main window
# opens, on a new local database, with the system's title.
#   start_under_xvfb.sh <zuv_deposito> <zuv_dbcreate> <schema dir>
set -euo pipefail
EXE=$1 DBCREATE=$2 SCHEMA=$3
WORK=$(mktemp -d /tmp/zuv_smoke.XXXXXX)
XPID=""
APID=""
cleanup() {
  # The program has nothing to save here, and the embedded engine may keep
  # it alive after a plain termination signal: it is killed outright.
  [[ -n "$APID" ]] && kill -9 "$APID" 2>/dev/null || true
  [[ -n "$XPID" ]] && kill "$XPID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
cp "$EXE" "$WORK/zuv_deposito"
# Its embedded engine keeps its lock files apart from the other tests' own,
# so that a program stopped half-way never holds theirs.
export FIREBIRD_LOCK="$WORK/fblock"
mkdir -p "$FIREBIRD_LOCK"
if [[ -n "${ZUV_TEMPLATE_DB:-}" && -f "$ZUV_TEMPLATE_DB" ]]; then
  cp "$ZUV_TEMPLATE_DB" "$WORK/banco.fdb"
else
  "$DBCREATE" "$WORK/banco.fdb" "$SCHEMA" >/dev/null
fi
printf '%s\r\nmasterkey\r\n' "$WORK/banco.fdb" > "$WORK/CONFIG.INI"
printf '[MARMORE]\r\nDriverName=Interbase\r\nDatabase=%s\r\nUser_Name=sysdba\r\nPassword=masterkey\r\nSQLDialect=3\r\n' "$WORK/banco.fdb" > "$WORK/Connect.ini"

# A virtual X server on the first free display; it writes the display
# number it took to the given descriptor once it accepts clients.
abre_servidor() {
  : > "$WORK/display"
  exec 3> "$WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XPID=$!
  exec 3>&-
  for _ in $(seq 1 100); do
    [[ -s "$WORK/display" ]] && break
    kill -0 "$XPID" 2>/dev/null || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$WORK/display")"
}
unset QT_QPA_PLATFORM

expected='SISTEMA ZUV_DEPOSITO - [Versão 1.8.005 - 28/04/2023]'
cd "$WORK"
# Another X server of the machine going away at the moment this one takes
# its display number can take the new server's socket with it; the program
# then finds no display at all. That is the machine's race, not the
# program's: it is tried once more on a new server.
for tentativa in 1 2; do
  abre_servidor
  ./zuv_deposito >"$WORK/out.log" 2>&1 &
  APID=$!
  # Poll for the window, at most about 30 seconds.
  for _ in $(seq 1 300); do
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"$expected\""; then
      echo "main window opened with its title"
      exit 0
    fi
    kill -0 "$APID" 2>/dev/null || break
    sleep 0.1
  done
  if [[ $tentativa == 1 ]] && ! kill -0 "$APID" 2>/dev/null && grep -q "could not connect to display" "$WORK/out.log"; then
    wait "$APID" 2>/dev/null || true
    APID=""
    kill "$XPID" 2>/dev/null || true
    wait "$XPID" 2>/dev/null || true
    XPID=""
    continue
  fi
  break
done
echo "main window with the title \"$expected\" did not open"
cat "$WORK/out.log"
xwininfo -root -tree 2>/dev/null | grep '"' | head -20
exit 1
