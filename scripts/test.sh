#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite as built
# (build/), the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), and each fuzz target for a short
# time on its corpus (build-fuzz/, scripts/fuzz.sh). Any failure, sanitizer
# report or fuzz finding fails the run; every stage runs and the failed ones
# are named at the end.
#   LUMEIRA_TEST_STAGES="plain asan fuzz"   the stages to run (default: these three)
#   LUMEIRA_TEST_STAGES="... package"       also the Debian packages (scripts/package.sh,
#                                           without their own tests), lintian,
#                                           hardening-check and the package test
#   LUMEIRA_FUZZ_SECONDS=10                 the time of each fuzz target
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
stages=${LUMEIRA_TEST_STAGES:-plain asan fuzz}
# Where ccache is installed, the three builds share its cache.
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
failed=()
stage() { echo "=== $1 ($(date -u +%H:%M:%S))"; }

if [[ " $stages " == *" plain "* ]]; then
  stage "build and test"
  scripts/build.sh
  ctest --test-dir build --output-on-failure -j"$jobs" || failed+=(tests)
fi

if [[ " $stages " == *" asan "* ]]; then
  stage "build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
  # -O1 keeps the build and the run short; no benchmarks here.
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DLUMEIRA_SANITIZE=ON \
    -DLUMEIRA_WITH_BENCHMARKS=OFF >/dev/null
  cmake --build build-asan -j"$jobs"
  # Any report fails its test: UBSan stops at the first, LeakSanitizer runs at
  # every exit and passes over only the library frames tests/lsan.supp names.
  # The Qt test process gets options of its own (tests/ui/CMakeLists.txt): the
  # slow unwinder, which the patterns need inside Qt (built without frame
  # pointers) and which would make every other process many times slower.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 600 || failed+=(sanitizers)
fi

if [[ " $stages " == *" fuzz "* ]]; then
  stage "fuzz targets, ${LUMEIRA_FUZZ_SECONDS:-10}s each"
  scripts/fuzz.sh "${LUMEIRA_FUZZ_SECONDS:-10}" || failed+=(fuzzing)
fi

if [[ " $stages " == *" package "* ]]; then
  # Not a default stage: the packages are a fourth build of the program, with
  # Debian's flags (about ten minutes more on two cores without a compiler
  # cache); the plain stage's package test skips, saying so, without them.
  stage "Debian packages, lintian and hardening-check"
  if DEB_BUILD_OPTIONS=nocheck scripts/package.sh; then
    ctest --test-dir build --output-on-failure -R '^lumeira_package$' || failed+=(package)
  else
    failed+=(package)
  fi
fi

stage "done"
if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "all tests passed"
