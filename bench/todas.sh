#!/usr/bin/env bash
# Every benchmark of build/bench, one after another, each line of its output
# kept, with the machine's load (uptime) before each, so that figures taken on
# a busy machine say so. A benchmark that fails (a refusal, a message, a step
# that changed other rows than it must) is reported and the others still run;
# the exit status says whether any failed.
#   bash bench/todas.sh [FATOR] [NOME...]      (FATOR: times a depot's size, 1 by default)
#   bash bench/todas.sh 10 caixa pagar         (only those, at ten times the size)
# The server benchmarks (reservas, estacoes, recebimento) take their server
# from ZUV_FB_SERVER and ZUV_FB_DBDIR as each one says; without it they run
# what they can on the embedded engine.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZUV_BUILD_DIR:-$ROOT/build}"
FATOR="${1:-1}"
shift || true
export ZUV_BENCH_FATOR="$FATOR"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

if (($#)); then
  NOMES=("$@")
else
  mapfile -t NOMES < <(cd "$BUILD/bench" && find . -maxdepth 1 -type l -name 'zuv_bench_*' | sed 's|^\./zuv_bench_||' | sort)
fi

falhas=()
for nome in "${NOMES[@]}"; do
  echo "=== $nome, ${FATOR}x, $(LC_ALL=C uptime | sed 's/.*\(load average\)/\1/')"
  inicio=$SECONDS
  if ! "$BUILD/bench/zuv_bench_$nome"; then falhas+=("$nome"); fi
  echo "=== $nome: $((SECONDS - inicio)) s, then $(LC_ALL=C uptime | sed 's/.*\(load average\)/\1/')"
done
if ((${#falhas[@]})); then
  echo "FAILED: ${falhas[*]}"
  exit 1
fi
echo "all ${#NOMES[@]} benchmarks ran"
