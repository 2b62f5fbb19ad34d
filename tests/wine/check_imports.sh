#!/usr/bin/env bash
# Every function corvexa-setup.exe imports, listed as "DLL function", and a
# check that none of them is missing from Windows XP's own DLLs: the
# functions that came with Vista or later and that toolchains and their
# runtimes pull in (a thread model's winpthread, a C++ library's locks,
# secure C runtime variants). The loader refuses to start a program that
# imports one, with no window at all.
#   check_imports.sh <program.exe> <objdump>
set -u
case "${1:-}" in -h|--help) sed -n '2,/^set -u/s/^#   \([a-z_]*\.sh\)/usage: \1/p' "$0"; exit 0 ;; esac
exe=$1 objdump=$2

# Shell patterns of names that XP's KERNEL32, USER32, GDI32, ADVAPI32,
# SHELL32, SETUPAPI, NEWDEV, COMCTL32, OLE32 and msvcrt lack.
post_xp='GetTickCount64
InitializeSRWLock AcquireSRWLock* ReleaseSRWLock* TryAcquireSRWLock*
*ConditionVariable*
InitOnce*
GetFinalPathNameByHandle*
CreateSymbolicLink*
Fls*
InitializeCriticalSectionEx
CreateEventEx* CreateMutexEx* CreateSemaphoreEx* CreateWaitableTimerEx*
GetSystemTimePreciseAsFileTime
GetFileInformationByHandleEx SetFileInformationByHandle
GetErrorMode SetThreadErrorMode
QueryFullProcessImageName*
CancelIoEx GetQueuedCompletionStatusEx
GetLocaleInfoEx LCMapStringEx CompareStringEx GetUserDefaultLocaleName ResolveLocaleName
AddDllDirectory RemoveDllDirectory SetDefaultDllDirectories
GetCurrentProcessorNumber*
RaiseFailFastException
K32*
SHGetKnownFolderPath SHGetKnownFolderIDList SHCreateItemFromParsingName
TaskDialog*
ChangeWindowMessageFilter* SetProcessDPIAware* SetProcessDpiAwareness* GetDpiFor*
DwmFlush DwmIsCompositionEnabled
RegGetValue* RegDeleteTree* RegSetKeyValue* RegCopyTree*
_fseeki64 _ftelli64 _fstat64 _stat64 _wstat64 _get_* _set_abort_behavior
*_s'
# Names those patterns take that XP's msvcrt.dll does export.
xp_has='_get_osfhandle'

listing=$("$objdump" -p "$exe" | awk '
  /^[[:space:]]*DLL Name:/ { dll = $3; next }
  dll != "" && /^[[:space:]]*$/ { dll = ""; next }
  dll != "" && /^[[:space:]]*[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]+[^[:space:]]+$/ { print dll, $3 }')
if [ -z "$listing" ]; then
  echo "no imported functions found in $exe"
  exit 1
fi

status=0
count=0
while read -r dll name; do
  count=$((count + 1))
  mark=""
  set -f
  for pattern in $post_xp; do
    [[ " $xp_has " == *" $name "* ]] && break
    # shellcheck disable=SC2053
    if [[ $name == $pattern ]]; then
      mark="  <- not in Windows XP's $dll"
      status=1
      break
    fi
  done
  set +f
  echo "$dll $name$mark"
done <<<"$listing"
if [ $status = 0 ]; then
  echo "$count imported functions, all of them in Windows XP's DLLs"
else
  echo "$count imported functions; those marked are not in Windows XP's DLLs, so the program cannot start there"
fi
exit $status
