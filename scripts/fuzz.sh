#!/usr/bin/env bash
# Fuzzes every reader of outside files with libFuzzer (fuzz/harnesses/).
#   scripts/fuzz.sh [--smoke] [--seconds N] [--game-dir DIR]
# Builds the harnesses with clang in build-fuzz/, makes the seed corpora from
# the game folder's own files, runs each harness for N seconds (default 60;
# --smoke: 3, on a copy of the seeds so the corpus is not grown) and writes
# build-fuzz/report.md: executions, edges covered, and any crash with its
# input kept beside the report. Exits 1 when a harness found a fault.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD:-$root/build-fuzz}"
game="$root/build/game"
seconds=60
smoke=0
jobs="${JOBS:-$(nproc)}"
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1; seconds=3 ;;
    --seconds) seconds="$2"; shift ;;
    --game-dir) game="$2"; shift ;;
    *) echo "fuzz: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

if ! command -v clang++ >/dev/null 2>&1; then
  bash "$root/scripts/install-deps.sh"
fi
if [ ! -d "$game/map" ]; then
  echo "fuzz: no game folder at $game (run make first)" >&2
  exit 2
fi

test -f "$build/build.ninja" || CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
if ! cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1; then
  grep -E "error|Error" -A3 "$build/build.log" >&2
  echo "fuzz: the harnesses do not build (all of it in $build/build.log)" >&2
  exit 1
fi

# Seeds: the game folder's files by kind, and what the game writes itself.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
copy() {  # copy HARNESS FILE...
  local dir="$seeds/$1"; shift
  mkdir -p "$dir"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$dir/"; done
  return 0
}
copy fuzz_map_file "$game"/map/data/map*.
copy fuzz_event_file "$game"/map/data/event*.
copy fuzz_start_file "$game"/map/data/st_pos*.
copy fuzz_attr_file "$game"/map/attr.
copy fuzz_font_table "$game"/font/word_t.
copy fuzz_midi_length "$game"/midi/*.mid
for t in scenario quiz staffroll names; do copy "fuzz_text_$t" "$game/text/$t.txt"; done
copy fuzz_runner_script "$root"/tests/*/scripts/*.lvs
LV_GAME_DIR="$game" "$build/make_seeds" "$seeds" >/dev/null

report="$build/report.md"
{
  echo "# Fuzzing report"
  echo
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $seconds s per harness, seeds from $game"
  echo
  echo "| harness | executions | per second | edges covered | of edges | corpus | result |"
  echo "|---|---|---|---|---|---|---|"
} >"$report"

failed=0
for exe in "$build"/fuzz_*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  corpus="$build/corpus/$name"
  if [ "$smoke" = 1 ]; then
    corpus="$(mktemp -d)"
  fi
  mkdir -p "$corpus"
  log="$build/$name.log"
  artifacts="$build/crashes/$name/"
  mkdir -p "$artifacts"
  set +e
  LV_GAME_DIR="$game" ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
    "$exe" "$corpus" "$seeds/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" >"$log" 2>&1
  rc=$?
  set -e
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')"
  total="$(sed -n 's/.*Loaded [0-9]* modules *(\([0-9]*\) inline 8-bit counters).*/\1/p' "$log" | head -1)"
  files="$(find "$corpus" -type f | wc -l)"
  result=ok
  if [ "$rc" != 0 ]; then
    result="FAULT (see $log)"
    failed=1
  fi
  share=""
  if [ -n "$cov" ] && [ -n "$total" ] && [ "$total" -gt 0 ]; then share="$(awk -v c="$cov" -v t="$total" 'BEGIN { printf "%.1f%%", 100 * c / t }')"; fi
  persec=""
  if [ -n "$runs" ]; then persec=$(( runs / (seconds > 0 ? seconds : 1) )); fi
  echo "| $name | ${runs:-?} | ${persec:-?} | ${cov:-?} | ${share:-?} of ${total:-?} | $files | $result |" >>"$report"
  printf 'fuzz: %-24s %10s runs  cov %6s  %s\n' "$name" "${runs:-?}" "${cov:-?}" "$result"
  if [ "$smoke" = 1 ]; then rm -rf "$corpus"; fi
done
echo "fuzz: report in $report"
exit "$failed"
