#!/usr/bin/env bash
# What a user's system sees of corvexa-setup.exe: a 32-bit GUI program for
# Intel 80386, importing only Windows' own DLLs, whose resources hold the
# icon group CORVEXA.
#   check_executable.sh <corvexa-setup.exe> <objdump>
set -u
exe=$1 objdump=$2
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
exit $status
