#!/usr/bin/env bash
# Configures and builds everything (ccache keeps rebuilds fast), or only the
# targets named:  bash scripts/build.sh [TARGET...]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZUV_BUILD_DIR:-$ROOT/build}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Qt's meta-object step keeps a timestamp that does not notice a window
# file added or removed since the last build. The list of source files is
# kept as a stamp: only when it changed are the timestamps dropped, so that
# the step looks again (it regenerates only what changed). A build with
# nothing new is then the build tool's own check alone.
LISTA="$BUILD/.zuv_fontes"
ATUAL="$(cd "$ROOT" && find src tests tools bench -name '*.h' -o -name '*.cpp' 2>/dev/null | LC_ALL=C sort | cksum)"
if [[ ! -f "$LISTA" || "$(cat "$LISTA")" != "$ATUAL" ]]; then
  find "$BUILD" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  STAMP_NOVO=1
fi
ALVOS=()
for alvo in "$@"; do ALVOS+=(--target "$alvo"); done
cmake --build "$BUILD" "${ALVOS[@]}" -- -j"$(nproc)"
# Written after a build that went through, so that a failed one looks again.
if [[ -n "${STAMP_NOVO:-}" ]]; then printf '%s\n' "$ATUAL" > "$LISTA"; fi
