#!/usr/bin/env bash
# Sets up and starts the program, on a local database (embedded engine)
# unless told otherwise.
#   bash scripts/run.sh
# The first run installs the packages, builds the program (not the tests),
# creates data/zuv_deposito.fdb from schema/ (tables and the first rows) and
# writes CONFIG.INI and Connect.ini beside the executable. A CONFIG.INI
# written here shows every menu (line 3 "MENUS=COMPLETO"); an empty line 3
# gives the usual menus. ZUV_DATABASE=<path> chooses another file, and
# ZUV_DATABASE=servidor:/caminho/banco.fdb a database of a Firebird server,
# created there when missing; both files then name it. A database an
# earlier build made is brought up to date by the program when it opens it.
# The steps on the database and the files are in estacao.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZUV_BUILD_DIR:-$ROOT/build}"
source "$ROOT/scripts/estacao.sh"
bash "$ROOT/scripts/setup.sh"
bash "$ROOT/scripts/build.sh" zuv_deposito zuv_dbcreate

DB="${ZUV_DATABASE:-$ROOT/data/zuv_deposito.fdb}"
prepara_banco "$DB" "$BUILD/tools/zuv_dbcreate" "$ROOT/schema" "$ROOT/data/local/tmp_m.sqlite"

EXE_DIR="$BUILD/src"
escreve_config "$EXE_DIR" "$DB" "$NOVO"
escreve_connect_ini "$EXE_DIR" "$DB"

cd "$ROOT"
exec "$EXE_DIR/zuv_deposito" "$@"
