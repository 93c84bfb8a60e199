#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and
# -Werror, the benchmarks included (built, not run, so the benchmark command
# never breaks unseen), then runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
build="$here/build/test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DVERBAGORA_SANITIZE=ON -DVERBAGORA_WERROR=ON -DVERBAGORA_TESTS=ON -DVERBAGORA_BENCH=ON
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

# The fuzz targets, a few seconds each over their seed corpus: a separate
# clang build, since libFuzzer needs it.
fuzz_build="$here/build/fuzz"
cmake -S "$here" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERBAGORA_TESTS=OFF -DVERBAGORA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
targets=()
for source in "$here"/fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$fuzz_build" --target "${targets[@]}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  corpus="$here/fuzz/corpus/${target%_fuzz}"
  mkdir -p "$work/$target"
  echo "== $target"
  # New inputs go to the scratch folder, never into the seed corpus. Each
  # corpus holds a long seed (a full table, a line of kilobytes), and the
  # length limit lets its mutations stay long.
  if ! (cd "$work" && TMPDIR="$work" "$fuzz_build/fuzz/$target" "$work/$target" "$corpus" \
    -max_total_time=3 -max_len=65536 >"$work/$target.log" 2>&1); then
    tail -n 40 "$work/$target.log" >&2
    echo "fuzz target $target failed" >&2
    exit 1
  fi
  grep -E "^#[0-9]+[[:space:]]+DONE" "$work/$target.log" || true
done
