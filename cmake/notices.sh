#!/usr/bin/env bash
# Writes the package's third-party notices from what the linker actually put
# into each executable and from the copyright files of the Debian packages
# that installed that code; never from a copy kept in this repository.
#
#   notices.sh OUT BUILD_DIR CLI11_HEADER EXE=LINK_MAP...
#
# Each link map names the archives and start-up objects the linker pulled in;
# a table below says which component each belongs to. CLI11 is header-only: it
# shows in a map as sections of its own namespace. Code from outside BUILD_DIR
# that the table does not know stops the build, as does a map in which nothing
# is known (empty, or written by another linker), a copyright file or a
# licence text that cannot be found.
set -euo pipefail
# dpkg translates its messages, and the lines read from it must not change
# with the caller's language.
export LC_ALL=C
out=$1 build=$2 cli11_header=$3
shift 3

fail() { echo "notices: $*" >&2; exit 1; }

# The components in the order the notices list them, and the file name of
# each piece of linked code that belongs to one. A component counts only when
# a map shows it.
components=("CLI11" "MinGW-w64 runtime" "winpthreads" "libstdc++" "Ryu" "libgcc")
component_of() {
  case "$1" in
    libwinpthread.a | libpthread.a) echo "winpthreads" ;;
    libstdc++.a) echo "libstdc++" ;;
    libgcc.a | libgcc_eh.a | crtbegin.o | crtend.o) echo "libgcc" ;;
    crt2*.o | dllcrt2.o | libmingw32.a | libmingwex.a | libmsvcrt.a | libmoldname.a) echo "MinGW-w64 runtime" ;;
    # The import libraries of the system DLLs come with the runtime.
    libkernel32.a | libuser32.a | libgdi32.a | libcomctl32.a | libcomdlg32.a | libshell32.a | \
      libadvapi32.a | libole32.a | liboleaut32.a | libuuid.a | libwinspool.a | libversion.a)
      echo "MinGW-w64 runtime" ;;
    *) return 1 ;;
  esac
}
# Every program starts from one of the runtime's start-up objects, so a map
# that shows none is not one this script can read.
is_startup_object() {
  case "$1" in crt2*.o | dllcrt2.o) return 0 ;; *) return 1 ;; esac
}
# Code of another project compiled into one member of a toolchain archive,
# under a licence of its own: the archive and member, and that component.
declare -A embedded_in=(
  # std::to_chars for floating point is built on Ryu.
  ["libstdc++.a(floating_to_chars.o)"]="Ryu"
)

# Which paragraphs of a component's copyright file are its licence: a regular
# expression on the paths of a paragraph's Files field, and one that excludes
# paths (tests, and the profiling start-up that only -pg links). An empty
# pattern means that the component needs no notice, for the reason that
# no_notice_because gives.
files_of() {
  case "$1" in
    "CLI11") echo '^\*$' ;;
    "MinGW-w64 runtime") echo '^\*$|^mingw-w64-crt/' ;;
    "winpthreads") echo '^mingw-w64-libraries/winpthreads/' ;;
    *) echo '' ;;
  esac
}
excluded_files_of() {
  case "$1" in
    "MinGW-w64 runtime") echo '^mingw-w64-crt/(testcases|profile)/' ;;
    "winpthreads") echo '/tests_pthread/' ;;
    *) echo '^$' ;;
  esac
}
no_notice_because() {
  case "$1" in
    libstdc++ | libgcc) echo "GCC Runtime Library Exception: no notice required" ;;
    # Debian's copyright file of the compiler does not list Ryu's licence;
    # of its two, the Boost licence asks nothing of object code.
    Ryu) echo "in libstdc++'s std::to_chars; Apache-2.0 OR BSL-1.0, used under BSL-1.0," \
      "which asks no notice of machine-executable object code" ;;
    *) return 1 ;;
  esac
}

# What each executable contains: lines of executable, component and file.
found=()
for pair in "$@"; do
  exe=${pair%%=*} map=${pair#*=}
  [ -f "$map" ] || fail "no link map $map for $exe"
  # Archive members the linker included, and the objects it loaded.
  members=$(sed -nE 's/^([^ (]+\.a\([^)]+\)).*/\1/p' "$map" | sort -u)
  linked=$({
    sed -n 's/(.*//p' <<<"$members"
    sed -nE 's/^LOAD ([^ ]+\.o)$/\1/p' "$map"
  } | sort -u)
  startup=""
  while IFS= read -r path; do
    [ -n "$path" ] || continue
    case "$path" in /*) ;; *) continue ;; esac # this project's own code
    path=$(realpath "$path")
    case "$path" in "$(realpath "$build")"/*) continue ;; esac
    name=$(basename "$path")
    component=$(component_of "$name") ||
      fail "$exe links $path, which no component in cmake/notices.sh names"
    found+=("$exe|$component|$path")
    ! is_startup_object "$name" || startup=$name
  done <<<"$linked"
  # The start-up object is the runtime's, so without it no component is known.
  [ -n "$startup" ] ||
    fail "the map $map of $exe shows no start-up object (crt2.o), so no component: empty, or not a GNU ld map"
  while IFS= read -r member; do
    component=${embedded_in[${member##*/}]:-}
    [ -z "$component" ] || found+=("$exe|$component|$(realpath "${member%%(*}")")
  done <<<"$members"
  if grep -q '_ZN3CLI' "$map"; then
    found+=("$exe|CLI11|$(realpath "$cli11_header")")
  fi
done

# The Debian package that installed each of those files, in one query.
command -v dpkg-query >/dev/null || fail "dpkg-query is needed to find the packages of the linked code"
declare -A package=()
mapfile -t paths < <(printf '%s\n' "${found[@]}" | cut -d'|' -f3 | sort -u)
while IFS= read -r line; do
  case "$line" in diversion*) continue ;; esac
  pkg=${line%%: /*}
  package[/${line#*: /}]=${pkg%%:*}
done < <(dpkg-query -S "${paths[@]}" 2>/dev/null || true)

declare -A where=() owner=()
for entry in "${found[@]}"; do
  IFS='|' read -r exe component path <<<"$entry"
  pkg=${package[$path]:-}
  [ -n "$pkg" ] || fail "no installed package holds $path"
  if [ -n "${owner[$component]:-}" ] && [ "${owner[$component]}" != "$pkg" ]; then
    fail "$component comes from two packages (${owner[$component]}, $pkg): tell them apart in cmake/notices.sh"
  fi
  owner[$component]=$pkg
  case ", ${where[$component]:-}, " in
    *", $exe, "*) ;;
    *) where[$component]=${where[$component]:+${where[$component]}, }$exe ;;
  esac
done

# The paragraphs of a machine-readable Debian copyright file whose Files match,
# each with its copyright lines and its licence text as written (the file
# indents every line of a text by one space and writes a blank line as ".");
# then the stand-alone licence texts those paragraphs name.
licence_texts() {  # licence_texts COPYRIGHT_FILE FILES_RE EXCLUDED_RE
  awk -v want="$2" -v skip="$3" -v file="$1" '
    function text(body,    n, i, lines, s, line) {
      n = split(body, lines, "\n"); s = ""
      for (i = 1; i <= n; i++) {
        line = lines[i]; sub(/^[ \t]/, "", line)
        if (line == ".") line = ""
        s = s line "\n"
      }
      return s
    }
    BEGIN { RS = ""; FS = "\n" }
    {
      delete field; body = ""; key = ""
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^[^ \t][^:]*:/) {
          key = substr($i, 1, index($i, ":") - 1)
          field[key] = substr($i, index($i, ":") + 1); sub(/^[ \t]+/, "", field[key])
        } else if (key == "License") {
          body = body $i "\n"
        } else {
          line = $i; sub(/^[ \t]+/, "", line); field[key] = field[key] "\n" line
        }
      }
      if (("License" in field) && !("Files" in field) && !("Format" in field)) {
        standalone[field["License"]] = body; next
      }
      if (!("Files" in field)) next
      n = split(field["Files"], paths, /[ \t\n]+/); take = 0
      for (i = 1; i <= n; i++) if (paths[i] ~ want && paths[i] !~ skip) take = 1
      if (!take) next
      gsub(/\n/, "\n           ", field["Files"]); gsub(/\n/, "\n           ", field["Copyright"])
      printf "Files:     %s\nCopyright: %s\nLicense:   %s\n", field["Files"], field["Copyright"], field["License"]
      if (body != "") printf "\n%s", text(body)
      else {
        m = split(field["License"], names, / (and|or) /)
        for (i = 1; i <= m; i++) if (!(names[i] in named)) { named[names[i]] = 1; order[++count] = names[i] }
      }
      printf "\n"
    }
    END {
      for (i = 1; i <= count; i++) {
        if (!(order[i] in standalone)) {
          printf "notices: the text of the licence %s is not in %s\n", order[i], file > "/dev/stderr"
          exit 1
        }
        printf "License: %s\n\n%s\n", order[i], text(standalone[order[i]])
      }
    }' "$1"
}

# Written beside OUT and renamed into place: a build stopped half way leaves
# the notices it had, or none.
tmp=$(mktemp "$out.XXXXXX")
trap 'rm -f "$tmp" "$tmp.texts"' EXIT
{
  echo "Third-party code in kw62.exe and kw62-cli.exe"
  echo "============================================="
  echo
  echo "Each line names a component, the Debian package it was built from, and the"
  echo "executables that contain it. The licence texts of the components that ask for"
  echo "their notice follow, taken from the copyright files of those packages."
  echo
  for c in "${components[@]}"; do
    [ -n "${where[$c]:-}" ] || continue
    pkg=${owner[$c]}
    line="$c ($pkg $(dpkg-query -W -f='${Version}' "$pkg")): ${where[$c]}"
    if [ -z "$(files_of "$c")" ]; then
      reason=$(no_notice_because "$c") || fail "cmake/notices.sh says neither where $c's licence is nor why none is owed"
      line="$line ($reason)"
    fi
    echo "$line"
  done
  for c in "${components[@]}"; do
    [ -n "${where[$c]:-}" ] && [ -n "$(files_of "$c")" ] || continue
    copyright=/usr/share/doc/${owner[$c]}/copyright
    [ -f "$copyright" ] || fail "the copyright file of $c is missing: $copyright"
    echo
    echo
    echo "$c"
    echo "$c" | tr -c '\n' '-'
    echo
    echo "From $copyright:"
    echo
    licence_texts "$copyright" "$(files_of "$c")" "$(excluded_files_of "$c")" >"$tmp.texts" ||
      fail "cannot take the licence of $c from $copyright"
    [ -s "$tmp.texts" ] || fail "no paragraph of $copyright covers $c"
    cat "$tmp.texts"
    rm -f "$tmp.texts"
  done
} >"$tmp"
# mktemp made it readable by its owner alone.
chmod "$(printf '%o' $((0666 & ~$(umask))))" "$tmp"
mv -f "$tmp" "$out"
trap - EXIT
