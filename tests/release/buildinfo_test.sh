#!/usr/bin/env bash
# scripts/buildinfo when a value of the record cannot be had: a checksum tool
# or a package query that fails, or answers with nothing usable, stops it with
# status 1 and leaves no record, not even a partial one. The same stand-in
# build with tools that answer gives a record, so each refusal is the tool's.
#
#   buildinfo_test.sh BUILDINFO_SCRIPT
set -euo pipefail
buildinfo=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/kw62-buildinfo-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# A stand-in windows build: the two executables and the ZIP, as bytes.
build=$work/build
mkdir -p "$build/app" "$build/cli" "$build/package"
echo exe >"$build/app/kw62.exe"
echo cli >"$build/cli/kw62-cli.exe"
zip=$build/package/kw62-1.0.0-win64.zip
echo zip >"$zip"
record=${zip%.zip}.buildinfo
commit=0123456789abcdef0123456789abcdef01234567

# The tools a case puts first on PATH, by name: a shell body each. Each
# package is given a version of its own, so that the record shows whose it is.
installed='for p; do :; done; echo "installed 1.0~$p"'
checksum="exec $(command -v sha256sum) \"\$@\""
# run NAME DPKG_QUERY SHA256SUM: buildinfo with those two tools; its status.
run() {
  local bin=$work/bin/$1
  mkdir -p "$bin"
  printf '#!/bin/sh\n%s\n' "$2" >"$bin/dpkg-query"
  printf '#!/bin/sh\n%s\n' "$3" >"$bin/sha256sum"
  chmod +x "$bin/dpkg-query" "$bin/sha256sum"
  rm -f "$record" "$record.tmp"
  local status=0
  PATH="$bin:$PATH" "$buildinfo" "$commit" 1700000000 "$build" "$zip" >"$work/out" 2>"$work/err" ||
    status=$?
  return "$status"
}

# Tools that answer: a record of three checksums and of every package the
# script lists, each with its own version.
mapfile -t listed < <(sed -n '/^packages=(/,/^)/p' "$buildinfo" | sed '1d;$d' | tr -s ' ' '\n' |
  sed '/^$/d')
if ! run answering "$installed" "$checksum"; then
  fail "refused with tools that answer: $(cat "$work/err")"
elif [ "$(grep -c '^ [0-9a-f]\{64\}  ' "$record")" -ne 3 ]; then
  fail "the record's checksums: $(cat "$record")"
elif [ ${#listed[@]} -lt 8 ]; then
  fail "the script's package list was not found: ${listed[*]}"
else
  for p in "${listed[@]}"; do
    grep -qxF " $p=1.0~$p" "$record" || fail "the record does not name $p: $(cat "$record")"
  done
  [ "$(grep -c '^ [^ ]*=' "$record")" -eq ${#listed[@]} ] ||
    fail "the record names other packages than the script lists: $(cat "$record")"
fi

# name | dpkg-query | sha256sum
refusals=(
  "a checksum tool that fails|$installed|exit 1"
  "a checksum tool that says nothing|$installed|exit 0"
  "a checksum tool that answers with no checksum|$installed|echo \"-  \$1\""
  "a package query that fails|exit 1|$checksum"
  "a package query that names no installed version|echo 'not-installed '|$checksum"
)
for refusal in "${refusals[@]}"; do
  IFS='|' read -r name query sum <<<"$refusal"
  status=0
  run "${name// /-}" "$query" "$sum" || status=$?
  if [ "$status" -ne 1 ]; then
    fail "$name: status $status"
  elif [ -e "$record" ] || [ -e "$record.tmp" ]; then
    fail "$name: a record was left"
  elif [ ! -s "$work/err" ]; then
    fail "$name: refused without a reason"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "scripts/buildinfo stops with status 1 and no record when a value cannot be had"
