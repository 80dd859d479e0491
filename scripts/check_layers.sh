#!/usr/bin/env bash
# Fails when a file under src/ includes a folder above its own. The order,
# lowest first: kit, data, forms, registries, stock, sales, printouts,
# orders, reports, operations, finance, app. Inside kit, loosely: text, db
# and image stand below ui and report, which may include them and each
# other. Only src/app and src/main.cpp may include "app/...".
#   bash scripts/check_layers.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

ORDER=(kit data forms registries stock sales printouts orders reports operations finance app)
declare -A RANK
for i in "${!ORDER[@]}"; do RANK[${ORDER[$i]}]=$i; done
declare -A KIT_RANK=([text]=0 [db]=0 [image]=0 [ui]=1 [report]=1)

# Includes that run upwards today and are being removed by the windows that
# hold them, as "file:included path". A line here that no longer occurs is
# reported so that the list only shrinks.
ALLOWED_FILE="$ROOT/scripts/layers_pending.txt"
declare -A ALLOWED
if [[ -f "$ALLOWED_FILE" ]]; then
  while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    ALLOWED[$line]=1
  done <"$ALLOWED_FILE"
fi
declare -A SEEN

faults=0
while IFS= read -r -d '' file; do
  rel="${file#src/}"
  folder="${rel%%/*}"
  [[ "$rel" == */* ]] || folder=main
  while IFS= read -r inc; do
    target="${inc%%/*}"
    [[ "$inc" == */* ]] || continue
    [[ -n "${RANK[$target]+x}" ]] || continue
    bad=""
    if [[ "$target" == app && "$folder" != app && "$folder" != main ]]; then
      bad="includes app/ outside src/app and src/main.cpp"
    elif [[ "$folder" != main && -n "${RANK[$folder]+x}" ]] && ((RANK[$target] > RANK[$folder])); then
      bad="$folder includes $target, a folder above it"
    elif [[ "$folder" == kit && "$target" == kit ]]; then
      sub="${rel#kit/}"; sub="${sub%%/*}"
      tsub="${inc#kit/}"; tsub="${tsub%%/*}"
      if [[ -n "${KIT_RANK[$sub]+x}" && -n "${KIT_RANK[$tsub]+x}" ]] && ((KIT_RANK[$tsub] > KIT_RANK[$sub])); then
        bad="kit/$sub includes kit/$tsub, which stands above it"
      fi
    fi
    [[ -n "$bad" ]] || continue
    key="$file:$inc"
    if [[ -n "${ALLOWED[$key]+x}" ]]; then
      SEEN[$key]=1
      continue
    fi
    echo "$file: #include \"$inc\": $bad" >&2
    faults=$((faults + 1))
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

for key in "${!ALLOWED[@]}"; do
  [[ -n "${SEEN[$key]+x}" ]] || echo "layers: no longer needed in scripts/layers_pending.txt: $key" >&2
done

if ((faults)); then
  echo "layers: $faults include(s) run upwards" >&2
  exit 1
fi
echo "layers: every include runs downwards"
