#!/usr/bin/env bash
# What a user's system sees of corvexa-setup.exe: a 32-bit GUI program for
# Intel 80386, marked terminal-server aware, importing only Windows' own
# DLLs, whose resources hold the icon group CORVEXA, the application
# manifest (id 1) and the version resource with the project's version.
# With --release also: no debug sections, no time stamp in the header.
#   check_executable.sh [--release] <corvexa-setup.exe> <objdump> <VERSION file>
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
release=""
[ "${1:-}" = --release ] && { release=1; shift; }
exe=$1 objdump=$2 version_file=$3
version=$(head -n 1 "$version_file")
status=0
kind=$(file -b "$exe")
echo "file: $kind"
case $kind in
  "PE32 executable (GUI) Intel 80386"*) ;;
  *) echo "not a 32-bit GUI executable for Intel 80386"; status=1 ;;
esac

# Windows' own DLLs; the compiler's runtime (libstdc++, libgcc,
# libwinpthread) and the libraries' DLLs must not be among the imports.
system_dlls="advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll newdev.dll ole32.dll
  oleaut32.dll setupapi.dll shell32.dll user32.dll uuid.dll winspool.drv ws2_32.dll cfgmgr32.dll"
imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "no imported DLLs found"; status=1; }
for dll in $imports; do
  lower=$(echo "$dll" | tr '[:upper:]' '[:lower:]')
  if [[ " $(echo $system_dlls) " == *" $lower "* ]]; then
    echo "imports $dll"
  else
    echo "imports $dll, which is not a Windows system DLL"
    status=1
  fi
done

# The resource directory: type 14 (RT_GROUP_ICON) with the name CORVEXA,
# and type 3 (RT_ICON) holding its pictures.
resources=$("$objdump" -x "$exe" | sed -n '/The .rsrc Resource Directory section/,/^$/p')
group=$(echo "$resources" | awk '/^[0-9a-f]+   Entry: ID: 0x00000e,/ { in_group = 1; next }
  /^[0-9a-f]+   Entry: ID:/ { in_group = 0 }
  in_group && /Entry: name: .*: CORVEXA,/ { print "CORVEXA" }')
if [ "$group" = CORVEXA ]; then
  echo "icon group: CORVEXA"
else
  echo "no icon group named CORVEXA among the resources"
  status=1
fi
icons=$(echo "$resources" | awk '/^[0-9a-f]+   Entry: ID: 0x000003,/ { in_icons = 1; next }
  /^[0-9a-f]+   Entry: ID:/ { in_icons = 0 }
  in_icons && /^[0-9a-f]+     Entry: ID:/ { n++ } END { print n + 0 }')
echo "icon pictures: $icons"
[ "$icons" -ge 4 ] || { echo "the icon group should hold 16, 32, 48 and 256 pixel pictures"; status=1; }

# The header: terminal-server aware (a Remote Desktop session's Windows
# directory is then the system's).
header=$("$objdump" -p "$exe")
if echo "$header" | grep -q 'TERMINAL_SERVICE_AWARE'; then
  echo "terminal-server aware"
else
  echo "not marked terminal-server aware (--tsaware)"; status=1
fi

# Hardening: address space randomisation and no execution of data (the
# header's bits), stack canaries with the runtime that checks them, and the
# checked copies of _FORTIFY_SOURCE (their runtime's messages are in it).
for bit in DYNAMIC_BASE NX_COMPAT; do
  if echo "$header" | grep -qw "$bit"; then echo "header: $bit"
  else echo "header lacks $bit"; status=1; fi
done
for pair in "stack smashing detected=stack canaries (-fstack-protector-strong)" \
            "buffer overflow detected=checked copies (_FORTIFY_SOURCE)"; do
  if grep -q -a "${pair%%=*}" "$exe"; then echo "hardening: ${pair#*=}"
  else echo "hardening: no ${pair#*=}"; status=1; fi
done

# The 64-bit driver helper, carried as the resource CORVEXA_DRIVER64: an
# x86-64 program with the 64-bit loader's high-entropy address space too.
command -v wrestool >/dev/null || { echo "wrestool (icoutils) is needed to read the resources"; exit 1; }
helper=$(mktemp)
wrestool -x --raw --type=10 --name=CORVEXA_DRIVER64 "$exe" >"$helper" 2>/dev/null
helper_header=$("${objdump/i686-/x86_64-}" -p "$helper" 2>/dev/null)
if ! echo "$helper_header" | grep -q 'file format pei-x86-64'; then
  echo "no 64-bit driver helper (resource CORVEXA_DRIVER64)"; status=1
else
  echo "64-bit driver helper: $(stat -c %s "$helper") bytes"
  for bit in DYNAMIC_BASE NX_COMPAT HIGH_ENTROPY_VA; do
    if echo "$helper_header" | grep -qw "$bit"; then echo "helper header: $bit"
    else echo "helper header lacks $bit"; status=1; fi
  done
  grep -q -a "stack smashing detected" "$helper" || { echo "helper: no stack canaries"; status=1; }
fi
rm -f "$helper"

# The manifest, resource type 24 id 1, as Windows reads it at start.
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe" 2>/dev/null | tr -d '\r')
if [ -z "$manifest" ]; then
  echo "no application manifest (resource type 24, id 1)"; status=1
else
  # Comments say why; only the elements count.
  elements=$(echo "$manifest" | sed -e ':a' -e 'N' -e '$!ba' -e 's/<!--[^>]*-->//g')
  expect() {
    if echo "$elements" | grep -q -- "$1"; then echo "manifest: $2"
    else echo "manifest lacks $2 ($1)"; status=1; fi
  }
  expect 'requestedExecutionLevel level="highestAvailable" uiAccess="false"' "execution level highestAvailable"
  for id in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a \
            4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
            8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
    expect "supportedOS Id=\"{$id}\"" "supported OS $id"
  done
  expect 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "Common Controls 6"
  if echo "$elements" | grep -q -i 'dpiAware'; then
    echo "manifest claims DPI awareness, which the fixed FLTK 1.3 layout cannot keep"; status=1
  fi
  if command -v xmllint >/dev/null; then
    echo "$manifest" | xmllint --noout - || { echo "the manifest is not well-formed XML"; status=1; }
  fi
fi

# The version resource (type 16): its strings, as the file's properties
# show them.
# Each string is a header of three 16-bit words, the key, padding, then the
# value, all in UTF-16: a key's line ends with its name, and the value is
# the next line that is not empty.
strings16=$(wrestool -x --raw --type=16 "$exe" 2>/dev/null | iconv -c -f UTF-16LE -t UTF-8 2>/dev/null | tr '\0' '\n')
value() {
  echo "$strings16" | awk -v key="$1" '
    found && $0 != "" { print; exit }
    length($0) >= length(key) && substr($0, length($0) - length(key) + 1) == key { found = 1 }'
}
for pair in "ProductName=Corvexa" "FileVersion=$version" "ProductVersion=$version" \
            "OriginalFilename=corvexa-setup.exe"; do
  key=${pair%%=*} want=${pair#*=}
  got=$(value "$key")
  if [ "$got" = "$want" ]; then echo "version resource: $key $got"
  else echo "version resource: $key is \"$got\", not \"$want\""; status=1; fi
done
for key in FileDescription LegalCopyright; do
  got=$(value "$key")
  if [ -n "$got" ]; then echo "version resource: $key $got"
  else echo "version resource: no $key"; status=1; fi
done
case $(value LegalCopyright) in
  *"MIT License"*) ;;
  *) echo "version resource: the copyright does not name the licence"; status=1 ;;
esac

if [ -n "$release" ]; then
  sections=$("$objdump" -h "$exe" | awk '$1 ~ /^[0-9]+$/ { print $2 }')
  if echo "$sections" | grep -q '^\.debug'; then
    echo "release: debug sections left in: $(echo $(echo "$sections" | grep '^\.debug'))"; status=1
  else
    echo "release: no debug sections ($(echo $sections))"
  fi
  stamp=$(echo "$header" | sed -n 's/^Time\/Date[[:space:]]*//p')
  case $stamp in
    *" 1970") echo "release: no time stamp in the header" ;;
    *) echo "release: the header holds the time stamp $stamp"; status=1 ;;
  esac
  echo "release: $(stat -c %s "$exe") bytes"
fi
exit $status
