#!/usr/bin/env bash
# Runs every benchmark binary of a build folder (default: build) and prints the figures.
set -euo pipefail
dir=${1:-build}
shopt -s nullglob
for b in "$dir"/bench/bench_* "$dir"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
