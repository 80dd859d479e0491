#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again:
# packages already present are skipped, and the package lists are refreshed once.
set -euo pipefail

PKGS=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils firebird3.0-server
  libsqlite3-dev libjpeg62-turbo-dev libzint-dev
  libgtest-dev googletest
  xvfb xauth x11-utils fonts-liberation openbox
  qt6-translations-l10n poppler-utils
)

# One query for every package (a start with everything installed stays fast).
declare -A installed=()
while read -r name status; do
  [[ "$status" == "install ok installed" ]] && installed["${name%%:*}"]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PKGS[@]}" 2>/dev/null || true)
missing=()
for p in "${PKGS[@]}"; do
  [[ -n "${installed[$p]:-}" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # The server package asks for a SYSDBA password and wants to start a service;
  # we run our own server for the tests, so let it install quietly.
  echo "firebird3.0-server shared/firebird/enabled boolean false" | $SUDO debconf-set-selections || true
  echo "firebird3.0-server shared/firebird/sysdba_password/first_install password masterkey" | $SUDO debconf-set-selections || true
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
