#!/usr/bin/env bash
# cpack in a Windows build gives the ZIP or nothing: another generator is
# refused before it writes, and a rewrite that fails takes every archive of
# that name with it, an earlier good one included. The good ZIP's build record
# names its source, the packages that made it and its bytes.
#
#   package_test.sh BUILD_DIR BUILDINFO_SCRIPT
set -euo pipefail
build=$(realpath "$1") buildinfo=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kw62-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
archives() { find "$1" -name '*.zip' -o -name '*.tar*' -o -name '*.7z'; }
# cpack_into DIR ARGS...: cpack of the build with its packages in DIR; the
# status, with the output in $work/log.
cpack_into() {
  local dir=$1
  shift
  (cd "$build" && cpack -B "$dir" "$@") >"$work/log" 2>&1
}

# Another generator: refused with the command to use, nothing written.
if cpack_into "$work/tgz" -G TGZ; then
  fail "cpack -G TGZ succeeded: $(archives "$work/tgz" | tr '\n' ' ')"
elif ! grep -q 'run cpack -G ZIP' "$work/log"; then
  fail "cpack -G TGZ refused without naming the ZIP: $(tail -3 "$work/log")"
elif [ -e "$work/tgz" ] && [ -n "$(archives "$work/tgz")" ]; then
  fail "cpack -G TGZ left $(archives "$work/tgz")"
fi

# The ZIP.
cpack_into "$work/zip" -G ZIP || { cat "$work/log"; fail "cpack -G ZIP failed"; exit 1; }
zip=$(compgen -G "$work/zip/kw62-*-win64.zip") || { fail "no ZIP in $work/zip"; exit 1; }
[ "$(head -c 4 "$zip" | od -An -tx1 | tr -d ' \n')" = 504b0304 ] || fail "$zip is not a ZIP"

# Its build record: the commit and time it is given, each package line the
# installed version, the checksums of the files themselves, and nothing of the
# folder it was built in.
commit=0123456789abcdef0123456789abcdef01234567
"$buildinfo" "$commit" 1700000000 "$build" "$zip" >/dev/null
record=${zip%.zip}.buildinfo
field() { sed -n "s/^$1: //p" "$record"; }
[ "$(field Commit)" = "$commit" ] || fail "the record's commit: $(field Commit)"
[ "$(field Commit-Time)" = "1700000000 (2023-11-14T22:13:20Z)" ] ||
  fail "the record's commit time: $(field Commit-Time)"
section() { awk -v name="$1:" '/^[^ ]/ { on = ($0 == name); next } on { sub(/^ /, ""); print }' "$record"; }
for p in g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
  mingw-w64-common cmake zip; do
  grep -qxF "$p=$(dpkg-query -W -f='${Version}' "$p")" <(section Packages) ||
    fail "the record's Packages do not give $p as installed"
done
(cd "$work/zip" && cp "$build/app/kw62.exe" "$build/cli/kw62-cli.exe" . &&
  section Checksums-Sha256 | sha256sum --check --quiet --strict) ||
  fail "the record's checksums are not those of the ZIP and both executables"
[ "$(section Checksums-Sha256 | wc -l)" -eq 3 ] || fail "the record's checksums are not three"
! grep -qF -e "$build" -e "$work" "$record" || fail "the record names a build folder"

# A rewrite that fails (here zip itself) leaves no archive, not even the good
# one of the run before.
mkdir "$work/bin"
printf '#!/bin/sh\necho "zip: no room" >&2\nexit 15\n' >"$work/bin/zip"
chmod +x "$work/bin/zip"
if PATH="$work/bin:$PATH" cpack_into "$work/zip" -G ZIP; then
  fail "cpack succeeded with a failing zip"
elif ! grep -q 'zip: no room' "$work/log"; then
  fail "the failing zip's message is not shown: $(tail -3 "$work/log")"
fi
[ -z "$(archives "$work/zip")" ] || fail "a failed rewrite left $(archives "$work/zip" | tr '\n' ' ')"

[ "$failures" -eq 0 ] || exit 1
echo "cpack gives the ZIP and its record, or no archive"
