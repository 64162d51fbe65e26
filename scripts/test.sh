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
  # A library loaded at run time with thread-local data of its own (libjpeg, under the JPEG
  # plugin) gets that data in a block from malloc. When the runtime sees such a block first
  # through __tls_get_addr, it guesses the block's bounds from the bytes before it, and for one
  # address in 128 it reads the allocator's own header as those bounds: the leak check at exit then
  # scans gigabytes from near address 0 and crashes, depending only on how many small allocations
  # came first. Left unwatched, the block is a plain heap block reached from the thread's vector of
  # blocks, so what it holds is still scanned and a leak from it still reported.
  export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0"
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
