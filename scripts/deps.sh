#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# With --tests it also installs extra typefaces, so that the print tests show
# the prints read the same whatever fonts the machine has besides ours.
set -euo pipefail
pkgs=(build-essential cmake ninja-build ccache pkg-config
      qt6-base-dev libqt6sql6-sqlite libgl-dev
      libxlsxwriter-dev zlib1g-dev libsodium-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
      poppler-utils unzip fonts-liberation2)
[ "${1:-}" = "--tests" ] && pkgs+=(fonts-urw-base35)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
