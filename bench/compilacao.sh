#!/usr/bin/env bash
# What a clean build costs, as CI meets it: a new build folder, the compiler
# cache off, two jobs (the fewest cores CI may have).
#   bash bench/compilacao.sh            processor-seconds and wall time
#   bash bench/compilacao.sh --cache    a second checkout in another folder,
#                                       after a first one filled an empty
#                                       cache: how much of it the cache served
#   bash bench/compilacao.sh --testes   the README's test command on a new
#                                       copy (setup, clean build, every test)
#                                       held to two processors: its wall time
# ZUV_BENCH_JOBS changes the number of jobs and processors (default 2).
#
# Processor-seconds count every compiler and linker the build started (user
# plus system time of the build's children). On a machine other builds load
# they grow too (each compiler waits for memory and caches), so the load
# average is printed beside them: compare figures taken on a quiet machine.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${ZUV_BENCH_JOBS:-2}"
MODO="${1:-limpa}"

TMP="$(mktemp -d --tmpdir zuv_compilacao.XXXXXX)"
trap 'rm -rf "$TMP"' EXIT

carga() { cut -d' ' -f1-3 /proc/loadavg; }

# A copy of the checkout as it is now (committed or not) in a folder of its
# own, so the measure never touches the developer's build folder.
copia() {
  mkdir -p "$1"
  (cd "$ROOT" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar cf - 2>/dev/null) | (cd "$1" && tar xf -)
}

# On a machine with more cores the build is held to as many processors as it
# has jobs (the last ones), as on a machine that has only those.
NUCLEOS=()
if command -v taskset >/dev/null && (( $(nproc) > JOBS )); then
  NUCLEOS=(taskset -c "$(( $(nproc) - JOBS ))-$(( $(nproc) - 1 ))")
fi

compila() {  # compila PASTA -> "parede user sys" in $TMP/tempo
  cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  "${NUCLEOS[@]}" /usr/bin/time -f '%e %U %S' -o "$TMP/tempo" cmake --build "$1/build" -- -j"$JOBS" >"$TMP/saida" 2>&1 \
    || { tail -30 "$TMP/saida"; echo "A compilação falhou." >&2; exit 1; }
}

if [[ $MODO == --cache ]]; then
  command -v ccache >/dev/null || { echo "ccache não está instalado." >&2; exit 1; }
  export CCACHE_DIR="$TMP/ccache"
  unset CCACHE_DISABLE
  # Two checkouts in folders of different names and depths, as a developer's
  # and CI's clone are.
  copia "$TMP/um/zuv"
  copia "$TMP/dois/outra/zuv_deposito"
  compila "$TMP/um/zuv"
  ccache -z >/dev/null
  compila "$TMP/dois/outra/zuv_deposito"
  read -r PAREDE2 USR2 SYS2 < "$TMP/tempo"
  ccache --print-stats > "$TMP/stats"
  valor() { awk -v k="$1" '$1 == k {print $2}' "$TMP/stats"; }
  ACERTOS=$(( $(valor direct_cache_hit) + $(valor preprocessed_cache_hit) ))
  FALTAS="$(valor cache_miss)"
  TOTAL=$(( ACERTOS + FALTAS ))
  echo "Segunda cópia do projeto (outra pasta), depois de uma primeira com o cache vazio:"
  awk -v a="$ACERTOS" -v t="$TOTAL" -v p="$PAREDE2" -v u="$USR2" -v s="$SYS2" 'BEGIN {
    printf "  do cache: %d de %d compilações (%.0f%%)   meta: pelo menos 80%%\n", a, t, t ? 100 * a / t : 0
    printf "  processador: %.0f s, relógio: %.0f s\n", u + s, p }'
elif [[ $MODO == --testes ]]; then
  copia "$TMP/testes/zuv"
  echo "Comando de testes do README numa cópia nova, cache do compilador desligado${NUCLEOS:+, em $JOBS processadores}:"
  echo "  carga da máquina antes: $(carga)"
  INICIO=$(date +%s)
  CCACHE_DISABLE=1 "${NUCLEOS[@]}" env -u ZUV_BUILD_DIR -u ZUV_TEMPLATE_DB bash "$TMP/testes/zuv/scripts/test.sh" > "$TMP/saida" 2>&1 \
    || { tail -30 "$TMP/saida"; echo "O comando de testes falhou." >&2; exit 1; }
  FIM=$(date +%s)
  grep -E "tests passed|Total Test time" "$TMP/saida" | sed 's/^/  /'
  echo "  relógio do comando inteiro: $((FIM - INICIO)) s ($(( (FIM - INICIO) / 60 )) min $(( (FIM - INICIO) % 60 )) s)   meta: menos de 20 min"
  echo "  carga da máquina depois: $(carga)"
else
  copia "$TMP/limpa/zuv"
  cmake -S "$TMP/limpa/zuv" -B "$TMP/limpa/zuv/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  PASSOS="$(ninja -C "$TMP/limpa/zuv/build" -t commands all | wc -l)"
  UNIDADES="$(ninja -C "$TMP/limpa/zuv/build" -t commands all | grep -c ' -c ' || true)"
  echo "Compilação limpa, cache do compilador desligado, -j$JOBS${NUCLEOS:+ em $JOBS processadores}: $PASSOS passos, $UNIDADES compilações"
  echo "  carga da máquina antes: $(carga)"
  CCACHE_DISABLE=1 compila "$TMP/limpa/zuv"
  read -r PAREDE USR SYS < "$TMP/tempo"
  awk -v p="$PAREDE" -v u="$USR" -v s="$SYS" 'BEGIN {
    printf "  processador: %.0f s (usuário %.0f + sistema %.0f)   meta: até 1000 s\n", u + s, u, s
    printf "  relógio:     %.0f s (%.1f min)\n", p, p / 60 }'
  echo "  carga da máquina depois: $(carga)"
  rm -rf "$TMP/limpa"
fi
