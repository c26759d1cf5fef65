#!/usr/bin/env bash
# Rendered frames and start-up under a private Xvfb with llvmpipe:
#  - the standard match mid-rally, uncapped, swap to swap (median and p95), at 800x600 and
#    1280x720, with LP_NUM_THREADS unset, 2 and 1;
#  - CPU seconds per second at the 60 fps cap, 1280x720, default threads;
#  - start-up to the first drawn frame (fresh processes), of the default scene and of the match.
#   bench/render/run.sh [build-folder ...] (default: build)
# With several build folders (say this branch and a base built with the same bench) every
# configuration runs each build in turn, ROUNDS times (default 3), so a busy machine's load
# falls on all of them alike; compare the medians. STARTUP_ONLY=1 runs only the start-up.
set -euo pipefail
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build)
rounds=${ROUNDS:-3}
for b in "${builds[@]}"; do
  [ -x "$b/bench/render/render_frames" ] || { echo "no $b/bench/render/render_frames: build the project first" >&2; exit 1; }
done
run() {  # run <build> <threads or "unset"> <args...>
  local b=$1 t=$2; shift 2
  local out
  if [ "$t" = unset ]; then out=$(env -u LP_NUM_THREADS "$b/bench/render/render_frames" "$@" 2>/dev/null)
  else out=$(LP_NUM_THREADS=$t "$b/bench/render/render_frames" "$@" 2>/dev/null); fi
  echo "$b: $(grep '^render_frames' <<<"$out")"
}
for size in 800x600 1280x720; do
  [ -n "${STARTUP_ONLY:-}" ] && break
  for threads in unset 2 1; do
    for ((r = 0; r < rounds; ++r)); do
      for b in "${builds[@]}"; do run "$b" "$threads" --match --size "$size" --frames 600; done
    done
  done
done
for ((r = 0; r < rounds; ++r)); do
  [ -n "${STARTUP_ONLY:-}" ] && break
  for b in "${builds[@]}"; do run "$b" unset --match --size 1280x720 --frames 600 --max-fps 60; done
done
for ((r = 0; r < rounds; ++r)); do
  for b in "${builds[@]}"; do
    [ -x "$b/bench/render/startup_frame" ] || continue
    # The default scene (the home menu) and the match; a build without the menu says so and goes on.
    echo "$b default: $("$b/bench/render/startup_frame" --runs 11 2>&1 || true)"
    echo "$b match: $("$b/bench/render/startup_frame" --runs 11 --scene "Stadium_V C7 B" 2>&1 || true)"
  done
done
