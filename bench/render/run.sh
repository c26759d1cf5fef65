#!/usr/bin/env bash
# Rendered frame time of a stadium mid-rally, uncapped, under a private Xvfb with llvmpipe:
# 800x600 and 1280x720, with LP_NUM_THREADS unset and set to 2.
#   bench/render/run.sh [build-folder]    (default: build)
set -euo pipefail
dir=${1:-build}
bin="$dir/bench/render/render_frames"
[ -x "$bin" ] || { echo "no $bin: build the project first" >&2; exit 1; }
for size in 800x600 1280x720; do
  env -u LP_NUM_THREADS "$bin" --size "$size" --frames 600
  LP_NUM_THREADS=2 "$bin" --size "$size" --frames 600
done
