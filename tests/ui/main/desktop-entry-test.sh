#!/usr/bin/env bash
# The menu entry written by `cmake --install`: it starts the installed program in the
# program's own folder (HELP finds Help.txt or Help-en.txt in the prefix's share/tesvo, where
# tesvo.ini sits too; their heading names the program as the window does here, plain Tesvo),
# for a prefix given only at install time, one with a blank in it, and a staged install whose
# entry must not name the staging folder; it takes the file it is started for and declares
# the HEX type the install gives *.hex.
# Usage: desktop-entry-test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The value of KEY in the entry, with the file's escapes undone (\\ is one backslash).
value() { sed -n "s/^$1=//p" "$2" | sed 's/\\\\/\\/g'; }

check() {  # check ENTRY PREFIX ROOT: ROOT is where PREFIX really is on disk
  local entry=$1 prefix=$2 root=$3
  if [[ ! -f $entry ]]; then
    echo "FAIL: no entry at $entry"; failures=$((failures + 1)); return
  fi
  local path exec
  path=$(value Path "$entry")
  exec=$(value Exec "$entry")
  # The desktop hands the program the file it is started for.
  if [[ $exec == *" %f" ]]; then
    exec=${exec% %f}
  else
    echo "FAIL: Exec=$exec takes no file (%f)"; failures=$((failures + 1))
  fi
  local mime
  mime=$(value MimeType "$entry")
  [[ $mime == "text/x-hex;" ]] || { echo "FAIL: MimeType=$mime, wanted text/x-hex;"; failures=$((failures + 1)); }
  [[ $path == "$prefix/bin" ]] || { echo "FAIL: Path=$path, wanted $prefix/bin"; failures=$((failures + 1)); }
  local data=$root$prefix/share/tesvo
  local guide
  for guide in Help.txt Help-en.txt; do
    if [[ ! -f $data/$guide ]]; then
      echo "FAIL: no $guide in $data"; failures=$((failures + 1))
    elif [[ $(sed -n 2p "$data/$guide") != " Tesvo  "[!\ ]* ]]; then
      echo "FAIL: $guide is headed \"$(sed -n 2p "$data/$guide")\""; failures=$((failures + 1))
    fi
  done
  [[ -f $data/tesvo.ini ]] || { echo "FAIL: no tesvo.ini in $data"; failures=$((failures + 1)); }
  # A quoted Exec argument keeps its blanks; inside the quotes \" and \\ stand for " and \.
  if [[ $exec == \"*\" ]]; then
    exec=${exec:1:-1}
    exec=$(printf '%s' "$exec" | sed 's/\\\(["`$\\]\)/\1/g')
  fi
  [[ $exec == "$prefix/bin/tesvo" ]] || { echo "FAIL: Exec=$exec, wanted $prefix/bin/tesvo"; failures=$((failures + 1)); }
  [[ -x $root$exec ]] || { echo "FAIL: $root$exec is no program"; failures=$((failures + 1)); }
}

prefix="$work/my programs/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
check "$prefix/share/applications/tesvo.desktop" "$prefix" ""

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/tesvo >/dev/null
check "$work/stage/opt/tesvo/share/applications/tesvo.desktop" /opt/tesvo "$work/stage"

# The type the entry declares is one the MIME database gives *.hex files once it has the
# installed package.
if command -v update-mime-database >/dev/null; then
  mime="$work/mime"
  mkdir -p "$mime/packages"
  cp "$prefix/share/mime/packages/tesvo.xml" "$mime/packages/"
  update-mime-database "$mime"
  grep -q '^[0-9]*:text/x-hex:\*\.hex$' "$mime/globs2" || { echo "FAIL: *.hex is not text/x-hex"; failures=$((failures + 1)); }
else
  [[ -f $prefix/share/mime/packages/tesvo.xml ]] || { echo "FAIL: no HEX type installed"; failures=$((failures + 1)); }
fi

if ((failures)); then exit 1; fi
echo "desktop entry: Path and Exec name the installed program's folder, it takes a HEX file"
