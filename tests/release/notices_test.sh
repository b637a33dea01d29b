#!/usr/bin/env bash
# scripts/notices on inputs it must not accept: each stops the build with its
# reason and leaves the notices of the last good run as they were, with no
# temporary file beside them. Most are refused before the script starts to
# write; a copyright file that cannot be found stops it half way through.
#
#   notices_test.sh NOTICES_SCRIPT
set -euo pipefail
notices=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kw62-notices-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# refused NAME MESSAGE MAP_LINES...: the map of those lines is refused with MESSAGE.
refused() {
  local name=$1 message=$2 case="$work/case"
  shift 2
  rm -rf "$case" && mkdir "$case"
  printf '%s\n' "$@" >"$case/kw62.exe.map"
  echo "notices of the last good run" >"$case/NOTICES.txt"
  local status=0
  bash "$notices" "$case/NOTICES.txt" "$case/build" /dev/null "kw62.exe=$case/kw62.exe.map" \
    2>"$work/err" || status=$?
  local problem=""
  if [ "$status" -eq 0 ]; then
    problem="accepted"
  elif ! grep -qF -- "$message" "$work/err"; then
    problem="refused without \"$message\": $(cat "$work/err")"
  elif [ "$(cat "$case/NOTICES.txt")" != "notices of the last good run" ]; then
    problem="the earlier notices changed"
  elif [ "$(ls -A "$case" | tr '\n' ' ')" != "NOTICES.txt kw62.exe.map " ]; then
    problem="left behind: $(ls -A "$case" | tr '\n' ' ')"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem"
    failures=$((failures + 1))
  fi
}

runtime=/usr/x86_64-w64-mingw32/lib
refused "an empty map" "no start-up object"
# A map of the same program as another linker (lld) writes it: a table of
# sections, no LOAD lines, no archive members at the start of a line.
refused "another linker's map" "no start-up object" \
  "             VMA              LMA     Size Align Out     In      Symbol" \
  "       140001000        140001000     a2f0  4096 .text" \
  "       140001000        140001000       50    16         $runtime/crt2.o:(.text)" \
  "       140001050        140001050      1c0    16         $runtime/libmingwex.a(mingw_helpers.o):(.text)"
refused "a map of this project's code alone" "no start-up object" \
  "LOAD app/CMakeFiles/kw62.dir/main.cpp.obj" "LOAD app/libapp.a" \
  "app/libapp.a(Unit1.cpp.obj)   app/CMakeFiles/kw62.dir/main.cpp.obj (TForm1::~TForm1())"
refused "code that no component names" "which no component in scripts/notices names" \
  "LOAD $runtime/crt2.o" "/usr/lib/x86_64-linux-gnu/libsomething.a(part.o)"

# A package database in which the runtime's package has no copyright file: the
# map is read and its package found, and the script stops while it writes.
mkdir "$work/bin" "$work/lib"
: >"$work/lib/crt2.o"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
case "$1" in
  -S) shift; for path; do echo "kw62-notices-test-runtime: $path"; done ;;
  -W) echo 1.0 ;;
  *) exit 2 ;;
esac
EOF
chmod +x "$work/bin/dpkg-query"
PATH="$work/bin:$PATH" refused "a component whose copyright file is missing" \
  "the copyright file of MinGW-w64 runtime is missing" \
  "LOAD $work/lib/crt2.o" "$work/lib/libmingwex.a(mingw_helpers.o)  $work/lib/crt2.o (atexit)"

[ "$failures" -eq 0 ] || exit 1
echo "scripts/notices refuses what it cannot account for, and keeps the last good notices"
