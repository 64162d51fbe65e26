#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; ends on ctest's summary line.
# With --sanitize: a Debug build in build-sanitize/ under AddressSanitizer and
# UndefinedBehaviorSanitizer, its tests run with leak detection on.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" --tests
if [ "${1:-}" = "--sanitize" ]; then
  flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
  export BUILD_DIR="$here/build-sanitize" BUILD_TYPE=Debug
  # Leaks inside system libraries only; the build's test listing runs under them too.
  export ASAN_OPTIONS="detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  "$here/scripts/build.sh" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DKORVANE_BUILD_BENCH=OFF
else
  "$here/scripts/build.sh"
fi
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-$here/build}"
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 300
