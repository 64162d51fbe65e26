#!/usr/bin/env bash
# Installs what is missing, builds the program and the back-up utility (the tests and the
# benchmarks are built by scripts/test.sh), and starts the program on its default database.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
TARGETS="korvane-dellory korvane-backup" "$here/scripts/build.sh"
exec "${BUILD_DIR:-$here/build}/korvane-dellory" "$@"
