#!/usr/bin/env bash
# Runs the built kw62-cli (under Wine when a runner is given) with Japanese
# arguments and standard input, and checks its output byte for byte.
# Usage: program_test.sh KW62_CLI [RUNNER]
set -uo pipefail
cli=$1
runner=${2:-}
failures=0
passes=0

run() {
  if [ -n "$runner" ]; then "$runner" "$cli" "$@"; else "$cli" "$@"; fi
}

# expect NAME EXPECTED_STATUS EXPECTED_STDOUT -- ARGS... (stdin from the caller)
expect() {
  local name=$1 status=$2 expected=$3
  shift 4
  local actual code
  actual=$(run "$@" 2>/tmp/kw62-cli-test.$$.err; echo "status $?")
  code=${actual##*status }
  actual=${actual%status *}
  if [ "$code" != "$status" ] || [ "$actual" != "$expected" ]; then
    echo "FAIL $name: status $code (want $status)"
    echo "  got:  $(printf '%s' "$actual" | od -An -c | tr -s ' ' | head -c 600)"
    echo "  want: $(printf '%s' "$expected" | od -An -c | tr -s ' ' | head -c 600)"
    cat /tmp/kw62-cli-test.$$.err
    failures=$((failures + 1))
  else
    passes=$((passes + 1))
  fi
}

expect "Japanese arguments" 0 $'1.23m\n-1.2m\n１．５２ｍ\n' -- \
  value --style m --decimals 2 --round half-up '1,234.5mm' 'ー1200' '５尺' </dev/null

expect "style by Japanese list text, lines from stdin" 0 \
  $'3尺 3寸\n3尺 2寸\n\nabc\n(桁数オーバー)\n' -- \
  value --style 尺寸 --decimals 1 < <(printf '1000\r\n3尺2寸\n\nabc\n0')

expect "byte-order mark on stdin, primes in the style" 0 $'5′-6 1/2″\n' -- \
  value --style ′-″1/16 < <(printf '\xEF\xBB\xBF5'"'"'-6 1/2"\n')

expect "a TEXT that begins with -, after --" 0 $'-1200mm\n' -- value -- -1200 </dev/null
expect "-- after a TEXT" 0 $'1820mm\n(桁数不足)\n' -- value 1820 -- -.5 </dev/null
expect "-- after an option and a TEXT" 0 $'6尺\n-3尺 9寸 6分\n' -- \
  value --style 46 1820 -- -1200 </dev/null

expect "a bad style is a usage error" 2 "" -- value --style 尺尺 1000 </dev/null
if [ "$(wc -l </tmp/kw62-cli-test.$$.err)" != 1 ] || ! grep -q "^kw62-cli: --style '尺尺'.*里町間尺寸分厘毛" /tmp/kw62-cli-test.$$.err; then
  echo "FAIL the usage error is not one line naming the styles:"; cat /tmp/kw62-cli-test.$$.err
  failures=$((failures + 1))
fi

# convert: a selection in a folder with a Japanese name, written in place and
# compared with its golden command list.
data=$(cd "$(dirname "${BASH_SOURCE[0]}")/../data" && pwd)
work=$(mktemp -d)
mkdir -p "$work/図面"
cp "$data/selection_cp932.txt" "$work/図面/JWC_TEMP.TXT"
pushd "$work/図面" >/dev/null
expect "convert in place" 0 "" -- convert --style m --decimals 2 --round half-up </dev/null
popd >/dev/null
if ! cmp -s "$work/図面/JWC_TEMP.TXT" "$data/golden/selection_cp932.txt.metres.txt"; then
  echo "FAIL convert: the command list differs from its golden file"
  failures=$((failures + 1))
fi
expect "convert of a missing file fails" 1 "" -- convert "$work/none.txt" </dev/null
rm -rf "$work"

rm -f /tmp/kw62-cli-test.$$.err
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
