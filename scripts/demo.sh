#!/usr/bin/env bash
# Loads the demo rows (the demo company, a master user, trestles, suppliers,
# products, services and labour, slabs, clients, a measurer, an installer,
# the cash box and a bank account, the revenue and expense charts) into the
# database that scripts/run.sh created: the local file, or the one
# ZUV_DATABASE names (a file, or servidor:/caminho/banco.fdb on a Firebird
# server). CONFIG.INI is not touched. The loading is one transaction: it
# goes in whole or not at all. Says in words when the program still holds a
# local database (close it first) and when the demo rows are there already.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/estacao.sh"
DB="${ZUV_DATABASE:-$ROOT/data/zuv_deposito.fdb}"
ERR="$(mktemp)"
trap 'rm -f "$ERR"' EXIT
if ! banco_existe "$DB" "$ERR"; then
  if banco_no_servidor "$DB"; then
    echo "Não foi possível abrir o banco $DB no servidor: confira se o servidor Firebird está no ar" >&2
    echo "e se o banco existe (scripts/run.sh, com o mesmo ZUV_DATABASE, o cria). O servidor disse:" >&2
    cat "$ERR" >&2
  else
    echo "Banco $DB não existe: rode antes scripts/run.sh" >&2
  fi
  exit 1
fi
if "${ZUV_BUILD_DIR:-$ROOT/build}/tools/zuv_dbcreate" "$DB" --script "$ROOT/schema/demo/demo.sql" 2>"$ERR" >/dev/null; then
  echo "Dados de demonstração carregados em $DB."
  echo "Entre com o usuário 00001 (ADMINISTRADOR), senha ADMIN."
  exit 0
fi
if grep -qiE 'PRIMARY or UNIQUE KEY' "$ERR"; then
  echo "Os dados de demonstração já estão carregados em $DB: nada foi alterado."
  exit 0
fi
# A server shares its database with the program; only a local file is held.
if ! banco_no_servidor "$DB" && grep -qiE 'lock|in use|already opened|being used|shutdown' "$ERR"; then
  echo "O banco $DB está aberto pelo programa ZUV_DEPOSITO." >&2
  echo "Feche o programa e rode scripts/demo.sh de novo: nada foi alterado." >&2
  exit 1
fi
echo "Não foi possível carregar os dados de demonstração em $DB; nada foi alterado." >&2
cat "$ERR" >&2
exit 1
