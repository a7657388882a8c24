#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz and runs each in turn for SECONDS
# (default 60) on its seed corpus and what earlier runs found
# (build-fuzz/corpus/NAME). A crash, leak, sanitizer report, timeout or memory
# blow-up stops that target, leaves the input in build-fuzz/findings/ and makes
# the script fail after the others have run.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 600 rtf_reader_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)}
jobs=$(nproc)
((jobs > 2)) && jobs=2
CXX=clang++ cmake -S . -B build-fuzz -DLUMEIRA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMEIRA_WITH_UI=OFF -DLUMEIRA_WITH_IMPORTED_DATA=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target lumeira_fuzz_targets

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    [ -x "build-fuzz/fuzz/$name" ] && targets+=("$name")
  done
fi

mkdir -p build-fuzz/findings
failed=()
for name in "${targets[@]}"; do
  seeds=tests/fuzz/corpus/${name%_fuzz}
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  echo "== $name: ${seconds}s"
  # Leaks are checked at every input; a reader that takes 10 s or 2 GB for one
  # input of at most 64 KB is a finding too.
  if ! "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" \
      "$corpus" "$seeds" >"build-fuzz/$name.log" 2>&1; then
    failed+=("$name")
    tail -n 40 "build-fuzz/$name.log"
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "build-fuzz/$name.log" | tail -n 1 || true
done

if ((${#failed[@]})); then
  echo "fuzzing found problems in: ${failed[*]} (inputs in build-fuzz/findings/)" >&2
  exit 1
fi
echo "fuzzing: ${#targets[@]} targets, ${seconds}s each, nothing found"
