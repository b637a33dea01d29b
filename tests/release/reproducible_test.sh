#!/usr/bin/env bash
# scripts/reproducible claims success only once the build record exists: when
# the record cannot be written it fails, says nothing of success, and keeps
# no ZIP without its record. The two Windows builds are stood in for by a
# cmake and a cpack that write the same small files, so that only the steps
# after the builds run for real (the comparison, the kept ZIP, buildinfo).
#
#   reproducible_test.sh SCRIPTS_DIR
set -euo pipefail
scripts=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/kw62-reproducible-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
export TMPDIR=$work

# A checkout with a commit, holding the two scripts under test.
root=$work/root
mkdir -p "$root/scripts"
cp "$scripts/reproducible" "$scripts/buildinfo" "$root/scripts/"
git -C "$root" init -q
git -C "$root" add scripts
git -C "$root" -c user.name=test -c user.email=test@example.invalid commit -qm test

# The stand-ins: the build gives the same bytes in both folders, and the
# second build's locale is there whatever the machine has.
bin=$work/bin
mkdir -p "$bin"
# With DIFFER set, the executable takes in the folder it was built in, as a
# path that reached the binary would.
cat >"$bin/cmake" <<'EOF'
#!/bin/sh
[ "$1" = --build ] || exit 0
mkdir -p build/windows/app build/windows/cli
if [ -n "${DIFFER:-}" ]; then echo "exe $PWD" >build/windows/app/kw62.exe; else echo exe >build/windows/app/kw62.exe; fi
echo cli >build/windows/cli/kw62-cli.exe
EOF
cat >"$bin/cpack" <<'EOF'
#!/bin/sh
mkdir -p package && echo zip >package/kw62-1.0.0-win64.zip
EOF
printf '#!/bin/sh\necho C\necho ja_JP.utf8\n' >"$bin/locale"
chmod +x "$bin/cmake" "$bin/cpack" "$bin/locale"
success='reproducible: two builds of'

# run NAME DPKG_QUERY: the script with that package query; its status. Each
# success line is checked for the record as it comes, not after the run.
run() {
  out=$work/out-$1
  printf '#!/bin/sh\n%s\n' "$2" >"$bin/dpkg-query"
  chmod +x "$bin/dpkg-query"
  local status=0
  PATH="$bin:$PATH" "$root/scripts/reproducible" "$out" 2>"$work/err" |
    while IFS= read -r line; do
      if [[ "$line" == "$success"* ]]; then
        echo "$line"
        compgen -G "$out/*.buildinfo" >/dev/null || echo "BEFORE THE RECORD"
      fi
    done >"$work/said" || status=$?
  return "$status"
}

if ! run answering 'echo "installed 1.0"'; then
  fail "refused: $(tail -3 "$work/err")"
elif ! grep -q "^$success" "$work/said"; then
  fail "no success line"
elif grep -q "BEFORE THE RECORD" "$work/said"; then
  fail "success was claimed before the record was written"
elif ! compgen -G "$out/kw62-*-win64.zip" >/dev/null; then
  fail "no ZIP kept beside the record"
fi

status=0
run refused 'exit 1' || status=$?
if [ "$status" -eq 0 ]; then
  fail "status 0 without a record"
elif [ -s "$work/said" ]; then
  fail "success was claimed without a record: $(cat "$work/said")"
elif [ -n "$(ls -A "$out" 2>/dev/null)" ]; then
  fail "left without a record: $(ls -A "$out" | tr '\n' ' ')"
fi

# Two builds that differ: refused, the differing file named, nothing kept.
status=0
DIFFER=1 run differing 'echo "installed 1.0"' || status=$?
if [ "$status" -ne 1 ]; then
  fail "two builds that differ: status $status"
elif [ -s "$work/said" ]; then
  fail "success was claimed for two builds that differ: $(cat "$work/said")"
elif ! grep -q 'two builds of .* differ' "$work/err"; then
  fail "two builds that differ: no reason given: $(cat "$work/err")"
elif [ -n "$(ls -A "$out" 2>/dev/null)" ]; then
  fail "two builds that differ left: $(ls -A "$out" | tr '\n' ' ')"
fi

[ "$failures" -eq 0 ] || exit 1
echo "scripts/reproducible claims success only once the build record is written, and never"
echo "for two builds that differ"
