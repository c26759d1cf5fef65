#!/usr/bin/env bash
# Set-up for a fresh Debian machine: installs what is missing, builds, then plays or tests.
#   ./setup.sh play [game flags...]   install + build + start the game
#   ./setup.sh test                   install + build + run every test (also under ASan/UBSan)
#   ./setup.sh build                  install + build only
#   ./setup.sh bench                  install + build + run the benchmarks
#   ./setup.sh fuzz [SECONDS]         install + build + run each fuzz target SECONDS (default 60)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libharfbuzz-dev libglew-dev libgl1-mesa-dri
  libbullet-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-noto-core fonts-noto-cjk
  clang libclang-rt-dev
)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: all packages present"
    return
  fi
  echo "setup: installing ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: need root or sudo to install packages" >&2; exit 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

JOBS=$(nproc 2>/dev/null || echo 2)

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

# The fuzz targets (clang + libFuzzer), each over its seed corpus and then fuzzing for SECONDS.
# New inputs go to a scratch folder, never into the tree; a crash is saved to build-fuzz/crashes/
# (add it to fuzz/corpus/<target>/ once fixed, so CI keeps checking it).
fuzz() {  # fuzz SECONDS
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTT_FUZZ=ON -DTT_BUILD_TESTS=OFF -DTT_BUILD_BENCH=OFF -DTT_BUILD_DESKTOP=OFF >/dev/null
  cmake --build build-fuzz -j "$JOBS" --target fuzz_targets
  mkdir -p build-fuzz/crashes
  local corpus name scratch
  for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    scratch=$(mktemp -d)
    echo "fuzz: $name for $1 s"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
      "build-fuzz/fuzz/fuzz_$name" "$scratch" "$corpus" -dict=fuzz/json.dict -max_total_time="$1" -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="build-fuzz/crashes/$name-" -print_final_stats=1 2>"build-fuzz/$name.log" \
      || { tail -40 "build-fuzz/$name.log" >&2; rm -rf "$scratch"; echo "fuzz: $name failed" >&2; exit 1; }
    grep -E '^Done|stat::number_of_executed_units' "build-fuzz/$name.log" || true
    rm -rf "$scratch"
  done
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
install_packages
case "$cmd" in
  build)
    build build ;;
  play)
    build build
    exec ./build/app/tt-stadium "$@" ;;
  test)
    build build -DTT_WERROR=ON
    ctest --test-dir build --output-on-failure -j "$JOBS"
    # Same tests with AddressSanitizer and UndefinedBehaviorSanitizer; benchmarks skipped.
    build build-asan -DTT_WERROR=ON -DTT_SANITIZE=ON -DTT_BUILD_BENCH=OFF
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 ctest --test-dir build-asan --output-on-failure -j "$JOBS" -E 'Render'
    # The render tests drive the system's GL driver and X client libraries, which keep
    # allocations to exit; every other check stays on for them.
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ctest --test-dir build-asan --output-on-failure -j "$JOBS" -R 'Render'
    # Every reader of outside data over its seed corpus and a few seconds of fuzzing.
    fuzz 3 ;;
  fuzz)
    fuzz "${1:-60}" ;;
  bench)
    build build -DTT_BUILD_BENCH=ON
    bash bench/run.sh build ;;
  *)
    echo "usage: ./setup.sh play|test|build|bench|fuzz [SECONDS]" >&2; exit 2 ;;
esac
