#!/usr/bin/env bash
# scripts/demo.sh as a user runs it: it loads once; run again it says the
# demo rows are there; run while the program holds the database it asks to
# close the program first. Never a raw database error, nothing half-loaded.
#   demo_refusals.sh <source dir> <zuv_dbcreate>
set -euo pipefail
ROOT=$1 DBCREATE=$2
command -v isql-fb >/dev/null || { echo "isql-fb missing: skipped"; exit 77; }
WORK=$(mktemp -d /tmp/zuv_demo.XXXXXX)
HOLDER=""
cleanup() {
  exec 7>&- 8<&- 2>/dev/null || true
  [[ -n "$HOLDER" ]] && kill "$HOLDER" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FALHOU: $*"; exit 1; }

export ZUV_DATABASE="$WORK/zuv_deposito.fdb"
export ZUV_BUILD_DIR="$(dirname "$(dirname "$DBCREATE")")"
if [[ -n "${ZUV_TEMPLATE_DB:-}" && -f "$ZUV_TEMPLATE_DB" ]]; then
  cp "$ZUV_TEMPLATE_DB" "$ZUV_DATABASE"
else
  "$DBCREATE" "$ZUV_DATABASE" "$ROOT/schema" >/dev/null
fi
count() {
  isql-fb -user SYSDBA -password masterkey -q "$ZUV_DATABASE" <<<"select 'N=' || count(*) from $1;" |
    sed -n 's/^ *N=\([0-9]*\).*/\1/p'
}

out=$(bash "$ROOT/scripts/demo.sh" 2>&1) || fail "first loading: $out"
[[ "$out" == *"Dados de demonstração carregados"* ]] || fail "first loading said: $out"
[[ $(count EMPRESA) == 1 ]] || fail "company rows"
company=$(isql-fb -user SYSDBA -password masterkey -q "$ZUV_DATABASE" <<<"select NOME, CNPJ, TELEFONE from EMPRESA;")
[[ "$company" == *"LTDA"* && "$company" == *"/0001-"* && "$company" == *"(27)"* ]] || fail "demo company: $company"
users=$(count USUARIOS) slabs=$(count CHAPA)

# Again: said in words, nothing changed.
rc=0; out=$(bash "$ROOT/scripts/demo.sh" 2>&1) || rc=$?
[[ $rc == 0 ]] || fail "second loading ended with $rc: $out"
[[ "$out" == *"já estão carregados"* ]] || fail "second loading said: $out"
[[ "$out" != *"violation"* && "$out" != *"PRIMARY"* ]] || fail "raw error shown: $out"
[[ $(count USUARIOS) == "$users" && $(count CHAPA) == "$slabs" ]] || fail "rows changed by the second loading"

# With the database held open by another process, as by the program.
mkfifo "$WORK/in" "$WORK/out"
stdbuf -oL isql-fb -user SYSDBA -password masterkey -q "$ZUV_DATABASE" <"$WORK/in" >"$WORK/out" 2>&1 &
HOLDER=$!
exec 7>"$WORK/in"
echo "select 'aberto' from rdb\$database;" >&7
# Its answer says it holds the database; its output stays open meanwhile.
exec 8<"$WORK/out"
opened=0
while read -r -t 30 line <&8; do [[ "$line" == *aberto* ]] && { opened=1; break; }; done
((opened)) || fail "the holder did not open the database"
rc=0; out=$(bash "$ROOT/scripts/demo.sh" 2>&1) || rc=$?
[[ $rc != 0 ]] || fail "loading while the program is open succeeded: $out"
[[ "$out" == *"Feche o programa"* ]] || fail "loading while open said: $out"
[[ "$out" != *"I/O error"* && "$out" != *"lock"* ]] || fail "raw error shown: $out"
echo "demo script: loads once, then refuses in Portuguese"
