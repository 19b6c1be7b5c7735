#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite; then builds the
# tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the suite once
# more, so a read of freed memory or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${CHAINBURST_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHAINBURST_TESTS=ON -DCHAINBURST_BENCH=ON >/dev/null
cmake --build "$build"
# Tests that open windows or sound devices use SDL's dummy drivers: no display needed.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The sanitizer pass has its own build folder and builds only the tests and what they run
# (no benchmarks). CHAINBURST_SANITIZE_PASS=0 leaves it out of a quick local run.
if [[ "${CHAINBURST_SANITIZE_PASS:-1}" != 0 ]]; then
  asan=${CHAINBURST_SANITIZE_BUILD_DIR:-build-asan}
  # Debug, which the sanitizer option compiles at -O1 (CMakeLists.txt). Measured on 2 cores,
  # unity batches of 32, no ccache: at -O0 the build takes 303 s and the suite 824 s (1127 s);
  # at -O1 the build takes 720 s and the suite 289 s (1009 s), so -O1 is the faster pass.
  cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCHAINBURST_SANITIZE=ON \
    -DCHAINBURST_TESTS=ON -DCHAINBURST_BENCH=OFF >/dev/null
  cmake --build "$asan"
  # Every finding ends its test with a failure: the first error stops the process.
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  ctest --test-dir "$asan" --output-on-failure -j "$(nproc)"
fi
