#!/usr/bin/env bash
# The movie header's parser and the journal's decoder under libFuzzer, with AddressSanitizer and
# UndefinedBehaviorSanitizer, each for a bounded time (NUMERANT_FUZZ_SECONDS in tests/fuzz); a
# crash fails. Built by clang (clang-14 and its runtime, libclang-rt-14-dev) in a build of the
# engine and the Qt-free core alone; a "skipped: ..." line where clang cannot build a fuzzer.
#
# usage: scripts/test-fuzz.sh [fuzz build folder]
set -euo pipefail
build=${1:-build-fuzz}
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${NUMERANT_JOBS:-$(nproc)}

clang=$(command -v clang++-14 || command -v clang++ || true)
if [[ -z $clang ]]; then
    echo "skipped: fuzzing: no clang++ on this machine (clang-14)"
    exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if ! "$clang" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    echo "skipped: fuzzing: $clang links no libFuzzer (libclang-rt-14-dev)"
    exit 0
fi

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DNUMERANT_WERROR=ON -DNUMERANT_GUI=OFF -DNUMERANT_BENCHMARKS=OFF -DNUMERANT_SANITIZE=ON \
    -DNUMERANT_FUZZ=ON >/dev/null
cmake --build "$build" -j "$jobs" --target movie_header_fuzz journal_decoder_fuzz
ctest --test-dir "$build" --output-on-failure -j "$jobs" -L fuzz
# What each run did: its inputs executed, and the time it took.
log=$build/Testing/Temporary/LastTest.log
awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 }
     /stat::number_of_executed_units:/ { runs = $2 }
     /^Test time = / { if (name != "") printf "%s: %s inputs in %s s\n", name, runs, $4; name = "" }' "$log"
