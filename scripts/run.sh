#!/usr/bin/env bash
# Sets up and starts the program on a local database (embedded engine).
#   bash scripts/run.sh
# The first run installs the packages, builds, creates data/zuv_deposito.fdb
# from schema/ (tables and the first rows) and writes CONFIG.INI and
# Connect.ini beside the executable. ZUV_DATABASE=<path> chooses another file.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZUV_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh"

DB="${ZUV_DATABASE:-$ROOT/data/zuv_deposito.fdb}"
mkdir -p "$(dirname "$DB")"
if [[ ! -f "$DB" ]]; then
  "$BUILD/tools/zuv_dbcreate" "$DB" "$ROOT/schema" --local "$ROOT/data/local/tmp_m.sqlite"
fi

EXE_DIR="$BUILD/src"
# A CONFIG.INI already there (perhaps pointing at a shared server) is kept,
# unless ZUV_DATABASE asks for another database.
if [[ ! -f "$EXE_DIR/CONFIG.INI" || -n "${ZUV_DATABASE:-}" ]]; then
  printf '%s\r\n%s\r\n' "$DB" "masterkey" > "$EXE_DIR/CONFIG.INI"
fi
if [[ ! -f "$EXE_DIR/Connect.ini" ]]; then
  printf '[MARMORE]\r\nDriverName=Interbase\r\nBlobSize=-1\r\nCommitRetain=False\r\nDatabase=%s\r\nErrorResourceFile=\r\nLocaleCode=0000\r\nPassword=qorvintal\r\nRoleName=RoleName\r\nServerCharSet=\r\nSQLDialect=3\r\nInterbase TransIsolation=ReadCommited\r\nUser_Name=sysdba\r\nWaitOnLocks=True\r\n' "$DB" > "$EXE_DIR/Connect.ini"
fi

cd "$ROOT"
exec "$EXE_DIR/zuv_deposito" "$@"
