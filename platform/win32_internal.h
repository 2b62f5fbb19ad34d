// The one header the Windows implementation's files share; not part of the
// platform interface. Each file makes the Windows calls of one subject, with
// the arguments its callers rely on (the security check of the
// administrator test lives whole in win32_process.cpp):
//   win32_errors.cpp   the last error and the system's texts for the codes
//   win32_process.cpp  start-up, the window, rights, the clock, line ends
//   win32_console.cpp  the command line, the console, the message box
//   win32_temp.cpp     the temporary directory
//   win32_folders.cpp  the documents folder, the drives, names outside the
//                      code page, paths in UTF-8
//   win32_files.cpp    what a path is, and the changes by path
//   win32_held.cpp     folders held open (platform_dir_*)     (uses files)
//   win32_store.cpp    INF files, the INF list, the driver store
//   win32_devices.cpp  the devices
//   win32_driver.cpp   which Windows this is, the driver store and the
//                      driver update, through the 64-bit helper on 64-bit
//                      Windows (win32_driver.h; win32_helper.cpp is that
//                      helper's program, built from the two alone with the
//                      x86-64 toolchain: what they declare from here they
//                      do not call)
// What they share with the host stand-in is in shared.cpp. Compiled only for
// Windows (see platform/CMakeLists.txt).
#ifndef CORVEXA_PLATFORM_WIN32_INTERNAL_H
#define CORVEXA_PLATFORM_WIN32_INTERNAL_H

#ifdef _WIN32

#ifndef WINVER
#define WINVER 0x0501
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0501
#endif

#include <windows.h>

#include <stdio.h>

#include "platform/platform.h"
#include "platform/shared.h"

// ---- win32_folders.cpp

// `wide` (`length` characters) in the code page into `out` of `room` bytes,
// without a terminator; the bytes written, or -1 when a letter has no place
// there (no best-fit stand-ins: they would name another file) or it does
// not fit.
int win32_code_page_text(const wchar_t *wide, int length, char *out, int room);

// The last component of the short name of `path` (a wide path whose last
// component is the one wanted), into `out`; its length, or 0 when there is
// none (the system keeps no short names, or cannot look one up).
int win32_short_component(const wchar_t *path, wchar_t *out, int room);

// ---- win32_files.cpp

// 1 for the reparse tags that make a name lead somewhere else: symbolic
// links and mount points (junctions).
int win32_redirecting_tag(DWORD tag);

// A stream of `mode` over a handle from CreateFileA; the handle is closed
// on failure. The file's identity is kept for platform_file_id_of.
FILE *win32_stream_of(HANDLE handle, int flags, const char *mode);

// What GetFileInformationByHandle tells of an open file, with `volume` as
// its volume's serial number instead of asking the volume: a file held
// within a folder is on the folder's volume (no level below is a mount
// point: those are refused as links), and that query costs more than all
// the rest together (under Wine, a call to another process). 1, or 0 with
// the error set.
int win32_file_information(HANDLE handle, DWORD volume, BY_HANDLE_FILE_INFORMATION *info);

// The file index of the open `handle` (its number on its volume) and, when
// `attributes` is not null, its attributes: one query or two, where
// win32_file_information makes three. 1, or 0 with the error set.
int win32_file_index(HANDLE handle, unsigned long long *index, DWORD *attributes);

// 1 when the Win32 calls take `name` as it stands, so that the system's
// own calls below may be given it instead: plain printable ASCII, no
// trailing dot or space (which the Win32 calls drop), no device's name
// (CON, NUL, COM1, ..., which they open as the device). 0 also when those
// calls are missing.
int win32_name_as_is(const char *name);

// `name` opened relative to the folder handle `dir` (NtCreateFile's
// disposition and options; FILE_SYNCHRONOUS_IO_NONALERT wants SYNCHRONIZE
// in `access`). INVALID_HANDLE_VALUE with the error set.
HANDLE win32_open_in(HANDLE dir, const char *name, DWORD access, DWORD share, ULONG disposition, ULONG options);

// `name` opened relative to the folder handle `dir` as CreateFileA opens a
// path: the same access, sharing, disposition and flags, the same errors.
HANDLE win32_create_in(HANDLE dir, const char *name, DWORD access, DWORD share, DWORD creation, DWORD flags);

// The open `file` (DELETE access) renamed to `name` in the folder handle
// `dir`, never over a name that is there (then ERROR_ALREADY_EXISTS). 1, or
// 0 with the error set.
int win32_rename_in(HANDLE file, HANDLE dir, const char *name);

// As win32_rename_in, over a file that is at `name` (ReplaceIfExists); the
// system refuses that while anyone has that file open, and a folder.
int win32_replace_in(HANDLE file, HANDLE dir, const char *name);

// The FILE_* flags of the file system that `handle` is on (FILE_NAMED_STREAMS,
// FILE_SUPPORTS_OBJECT_IDS, ...) into `*flags`. 1, or 0 with the error set.
int win32_volume_flags(HANDLE handle, DWORD *flags);

// 1 when the open `file` has no stream but its unnamed data, 0 when it has
// another (the mark of a download, say), -1 when that is not known.
int win32_data_stream_only(HANDLE file);

// The creation time of the open `file` (FILE_WRITE_ATTRIBUTES) set to
// `creation`, nothing else changed. 1, or 0 with the error set.
int win32_set_creation_time(HANDLE file, FILETIME creation);

// The open `file` (DELETE access) marked for deletion, which happens when
// its last handle closes. 1, or 0 with the error set.
int win32_delete_by_handle(HANDLE file);

// win32_stream_of for a file of a folder on the volume `volume`.
FILE *win32_stream_in(HANDLE handle, int flags, const char *mode, DWORD volume);

// The volume serial number of a stream made by win32_stream_of or
// win32_stream_in, into `volume`; 0 for another stream.
int win32_stream_volume(FILE *file, DWORD *volume);

// A file's identity from what its handle tells.
void win32_id_of_information(const BY_HANDLE_FILE_INFORMATION *info, struct platform_file_id *id);

#endif

#endif
