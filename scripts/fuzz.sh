#!/usr/bin/env bash
# Installs what is missing, runs the fuzz targets (tests/fuzz/) for as long as asked
# and keeps what they find.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS (default 60) is the time for each target, run one after the other; with no
# TARGET all of them run. Builds the fuzz preset first. What a run finds stays in
# fuzz-findings/TARGET/: corpus/ the new inputs that reached new code (merge the
# useful ones into tests/fuzz/corpus/TARGET/), crashes/ any input that crashed, hung
# or leaked, and log.txt the run's output. Exit status 1 if any target found a fault.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(font_image text_drawing settings dictionary text_file key_script command_line word_list font_source dictionary_source console_font)
fi

scripts/install-deps.sh run fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_targets -j "${FUZZ_BUILD_JOBS:-2}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for target in "${targets[@]}"; do
  # Absolute paths: the targets work in a temporary directory of their own.
  out=$here/fuzz-findings/$target
  mkdir -p "$out/corpus" "$out/crashes"
  echo "== $target: $seconds s"
  if ! "$here/build/fuzz/tests/fuzz/${target}_fuzz" "$out/corpus" "$here/tests/fuzz/corpus/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$out/crashes/" >"$out/log.txt" 2>&1; then
    failed+=("$target")
    echo "   found a fault: see $out/log.txt and $out/crashes/"
    grep -E -A12 '^==[0-9]+==ERROR|runtime error|ALARM|out-of-memory' "$out/log.txt" | head -30 || true
  fi
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|INFO: seed corpus)' "$out/log.txt" | tail -3 || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "faults found by: ${failed[*]}" >&2
  exit 1
fi
