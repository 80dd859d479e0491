#!/usr/bin/env bash
# Sets up and starts the program on a local database (embedded engine).
#   bash scripts/run.sh
# The first run installs the packages, builds the program (not the tests),
# creates data/zuv_deposito.fdb from schema/ (tables and the first rows) and
# writes CONFIG.INI and Connect.ini beside the executable. A CONFIG.INI
# written here shows every menu (line 3 "MENUS=COMPLETO"); an empty line 3
# gives the usual menus. ZUV_DATABASE=<path> chooses another file. A database
# an earlier build made is brought up to date by the program when it opens it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZUV_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh" zuv_deposito zuv_dbcreate

DB="${ZUV_DATABASE:-$ROOT/data/zuv_deposito.fdb}"
mkdir -p "$(dirname "$DB")"
NOVO=""
if [[ ! -f "$DB" ]]; then
  "$BUILD/tools/zuv_dbcreate" "$DB" "$ROOT/schema" --local "$ROOT/data/local/tmp_m.sqlite"
  NOVO=1
fi

EXE_DIR="$BUILD/src"
CONFIG="$EXE_DIR/CONFIG.INI"
# Line 3 of CONFIG.INI chooses the menus: "MENUS=COMPLETO" every menu, empty
# the usual ones. A workstation that wrote its own line 3 keeps it.
linhas() { awk 'END { print NR }' "$CONFIG"; }
LINHA3="MENUS=COMPLETO"
if [[ -f "$CONFIG" && $(linhas) -ge 3 ]]; then LINHA3="$(sed -n '3{s/\r$//;p}' "$CONFIG")"; fi
# A CONFIG.INI already there (perhaps pointing at a shared server) is kept,
# unless ZUV_DATABASE asks for another database.
if [[ ! -f "$CONFIG" || -n "${ZUV_DATABASE:-}" ]]; then
  printf '%s\r\n%s\r\n%s\r\n' "$DB" "masterkey" "$LINHA3" > "$CONFIG"
elif [[ -n "$NOVO" && $(linhas) -lt 3 && "$(sed -n '1{s/\r$//;p}' "$CONFIG")" == "$DB" ]]; then
  # A new database for a file written before line 3 existed.
  [[ -z "$(tail -c1 "$CONFIG")" ]] || printf '\r\n' >> "$CONFIG"
  printf '%s\r\n' "$LINHA3" >> "$CONFIG"
fi
if [[ ! -f "$EXE_DIR/Connect.ini" ]]; then
  printf '[MARMORE]\r\nDriverName=Interbase\r\nBlobSize=-1\r\nCommitRetain=False\r\nDatabase=%s\r\nErrorResourceFile=\r\nLocaleCode=0000\r\nPassword=qorvintal\r\nRoleName=RoleName\r\nServerCharSet=\r\nSQLDialect=3\r\nInterbase TransIsolation=ReadCommited\r\nUser_Name=sysdba\r\nWaitOnLocks=True\r\n' "$DB" > "$EXE_DIR/Connect.ini"
fi

cd "$ROOT"
exec "$EXE_DIR/zuv_deposito" "$@"
