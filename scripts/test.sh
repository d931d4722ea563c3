#!/usr/bin/env bash
# Builds everything and runs every test: a plain build (with the Qt
# front-end, on the offscreen platform) and a sanitizer build of the
# headless tests.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$jobs"
ctest --test-dir "$here/build" -j"$jobs" --output-on-failure

cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DCORVEX_SANITIZE=ON -DCORVEX_WITH_QT=OFF >/dev/null
cmake --build "$here/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$here/build-sanitize" -j"$jobs" --output-on-failure

# The benchmark once, small and without timing anything: the generated data
# opens and every bench script's checks hold.
bash "$here/scripts/bench.sh" 200 1
