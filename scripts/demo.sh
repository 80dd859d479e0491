#!/usr/bin/env bash
# Loads the demo rows (a master user, trestles, suppliers, products, slabs,
# clients) into the local database that scripts/run.sh created.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DB="${ZUV_DATABASE:-$ROOT/data/zuv_deposito.fdb}"
[[ -f "$DB" ]] || { echo "Banco $DB não existe: rode antes scripts/run.sh" >&2; exit 1; }
"${ZUV_BUILD_DIR:-$ROOT/build}/tools/zuv_dbcreate" "$DB" --script "$ROOT/schema/demo/demo.sql"
