#!/usr/bin/env bash
# A database on the Firebird server on loopback, named "servidor:/caminho"
# as a depot names its shared one: run.sh's steps (scripts/estacao.sh)
# create it there, with no folder named after the server made here, leave
# it as it is when it exists, and write a Connect.ini that opens it;
# scripts/demo.sh loads the demo rows into it once, then says they are
# there. A server database that does not exist is told in Portuguese.
# Skipped without the server the test script starts.
#   server_database.sh <source dir> <zuv_dbcreate>
set -euo pipefail
ROOT=$1 DBCREATE=$2
[[ -n "${ZUV_FB_SERVER:-}" && -n "${ZUV_FB_DBDIR:-}" ]] || { echo "no Firebird server started: skipped"; exit 77; }
command -v isql-fb >/dev/null || { echo "isql-fb missing: skipped"; exit 77; }
[[ "${ZUV_FB_PASSWORD:-masterkey}" == masterkey ]] || { echo "the server's SYSDBA password is not masterkey: skipped"; exit 77; }
WORK=$(mktemp -d /tmp/zuv_srvdb.XXXXXX)
NOME="t_demo_$$_$RANDOM.fdb"
export ZUV_DATABASE="$ZUV_FB_SERVER:$ZUV_FB_DBDIR/$NOME"
cleanup() {
  isql-fb -user SYSDBA -password masterkey -q "$ZUV_DATABASE" <<<"drop database;" >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FALHOU: $*"; exit 1; }
export ZUV_BUILD_DIR="$(dirname "$(dirname "$DBCREATE")")"
source "$ROOT/scripts/estacao.sh"
count() {
  isql-fb -user SYSDBA -password masterkey -q "$ZUV_DATABASE" <<<"select 'N=' || count(*) from $1;" |
    sed -n 's/^ *N=\([0-9]*\).*/\1/p'
}

# From a folder of its own, as a user starts run.sh from wherever they are.
cd "$WORK"
banco_no_servidor "$ZUV_DATABASE" || fail "$ZUV_DATABASE taken for a file"
! banco_existe "$ZUV_DATABASE" || fail "a database not created yet was found"
prepara_banco "$ZUV_DATABASE" "$DBCREATE" "$ROOT/schema" "$WORK/local/tmp_m.sqlite" >/dev/null || fail "creation on the server"
[[ "$NOVO" == 1 ]] || fail "creation not told"
[[ -z "$(find "$WORK" -maxdepth 1 -name "$ZUV_FB_SERVER*")" ]] || fail "a folder named after the server: $(ls "$WORK")"
[[ -f "$WORK/local/tmp_m.sqlite" ]] || fail "no local work tables"
[[ $(count EMPRESA) == 1 ]] || fail "the first rows are missing"

# The program's second connection reaches it through Connect.ini, written
# afresh or left by an earlier start on the local file with another
# password: the server checks the password, as the embedded engine did not.
abre_pelo_connect_ini() {
  local banco senha
  banco=$(sed -n 's/^Database=\(.*\)\r$/\1/p' "$1/Connect.ini")
  senha=$(sed -n 's/^Password=\(.*\)\r$/\1/p' "$1/Connect.ini")
  [[ "$banco" == "$ZUV_DATABASE" ]] || fail "Connect.ini names $banco"
  isql-fb -user sysdba -password "$senha" -q "$banco" </dev/null || fail "Connect.ini does not open $banco"
}
mkdir -p "$WORK/novo" "$WORK/antigo"
escreve_connect_ini "$WORK/novo" "$ZUV_DATABASE"
abre_pelo_connect_ini "$WORK/novo"
printf '[MARMORE]\r\nDatabase=%s\r\nPassword=qorvintal\r\nUser_Name=sysdba\r\n' "$WORK/data/zuv_deposito.fdb" > "$WORK/antigo/Connect.ini"
escreve_connect_ini "$WORK/antigo" "$ZUV_DATABASE"
abre_pelo_connect_ini "$WORK/antigo"

# Loaded once, then told to be there already.
out=$(bash "$ROOT/scripts/demo.sh" 2>&1) || fail "demo loading: $out"
[[ "$out" == *"Dados de demonstração carregados em $ZUV_DATABASE"* ]] || fail "demo loading said: $out"
users=$(count USUARIOS) slabs=$(count CHAPA)
[[ $users -gt 0 && $slabs -gt 0 ]] || fail "demo rows: $users users, $slabs slabs"
rc=0; out=$(bash "$ROOT/scripts/demo.sh" 2>&1) || rc=$?
[[ $rc == 0 && "$out" == *"já estão carregados"* ]] || fail "second loading ended with $rc: $out"

# Prepared again, as the next start of run.sh: found, left as it is.
prepara_banco "$ZUV_DATABASE" "$DBCREATE" "$ROOT/schema" "$WORK/local/tmp_m.sqlite" || fail "second preparation"
[[ -z "$NOVO" && $(count USUARIOS) == "$users" && $(count CHAPA) == "$slabs" ]] || fail "the existing database was changed"

# A server database that is not there: the demo says so in Portuguese.
rc=0; out=$(ZUV_DATABASE="$ZUV_FB_SERVER:$ZUV_FB_DBDIR/nao_existe_$NOME" bash "$ROOT/scripts/demo.sh" 2>&1) || rc=$?
[[ $rc != 0 && "$out" == *"Não foi possível abrir o banco"*"scripts/run.sh"* ]] || fail "missing server database said ($rc): $out"
echo "server database: created by run.sh's steps, loaded by demo.sh"
