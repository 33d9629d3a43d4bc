#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers in build-fuzz/ and runs each for the
# given number of seconds (default 60).
#   fuzz/run.sh [seconds] [target...]     e.g. fuzz/run.sh 600 fuzz_rtf fuzz_ini
# FUZZ_PARALLEL=n runs n targets at a time (default 1). Findings land in build-fuzz/findings/<target>/;
# the committed seeds in fuzz/corpus/<target>/ are copied into build-fuzz/corpus/<target>/, which grows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build="$root/build-fuzz"
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_ini fuzz_rtf fuzz_jet fuzz_csv fuzz_numberlist fuzz_numberfile_xml fuzz_zip fuzz_csv_import fuzz_parametry)
parallel=${FUZZ_PARALLEL:-1}

# clang and its fuzzer runtime (Debian 12: clang-14 with libclang-rt-14-dev or libclang-common-14-dev).
pkgs=(clang)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  if apt-cache show libclang-rt-14-dev >/dev/null 2>&1; then missing+=(libclang-rt-14-dev); fi
fi
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DVELSANO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "${FUZZ_BUILD_JOBS:-4}" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
run_one() {
  local t=$1
  local corpus="$build/corpus/$t" findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  [ -d "$here/corpus/$t" ] && cp -n "$here/corpus/$t"/* "$corpus"/ 2>/dev/null || true
  local dict=()
  [ -f "$here/dict/$t.dict" ] && dict=(-dict="$here/dict/$t.dict")
  # The sheet drawers' font caches grow with every new text, which would send each such input to a
  # full leak scan: that target is not re-run for leaks input by input (the other checks stay).
  local extra=()
  [ "$t" = fuzz_parametry ] && extra=(-detect_leaks=0)
  echo "== $t: ${seconds}s"
  if "$build/bin/$t" "$corpus" "${dict[@]}" "${extra[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=8192 -artifact_prefix="$findings/" -print_final_stats=1 >"$build/$t.log" 2>&1; then
    echo "== $t: nothing found ($(grep -c . "$build/$t.log") log lines, corpus $(ls "$corpus" | wc -l) inputs)"
  else
    echo "== $t: FOUND a fault, see $build/$t.log and $findings/"
    grep -m3 -E "ERROR|FUZZ FAILURE|runtime error" "$build/$t.log" || true
    return 1
  fi
}

status=0
pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
