// The one interface to the operating system's own services.
//
// Each function is one step that a subsystem needs. The platform/win32_*.cpp
// files, one per subject (listed in win32_internal.h), make the Windows
// calls; the platform/host_*.cpp files, one per subject (listed in
// host_internal.h), are the stand-in used on Linux; platform/shared.cpp
// holds the rules both keep alike. No other file of the program tests which
// system it is built for.
//
// One naming scheme: platform_<what>_<verb>, the thing acted on or asked
// about first (platform_dir_open, platform_inf_store, platform_path_is_link,
// platform_console_attach); a query that gives a value is named by the value
// (platform_temp_path, platform_file_size, platform_last_error). The family
// prefixes: platform_path_* ask about a path, platform_file_* and
// platform_directory_* act on one by its path, platform_dir_* on a folder
// held open, platform_inf_* on INF files, platform_device_* on devices.
//
// Return convention: this layer alone keeps that of the Windows calls it
// stands for, where the rest of the program returns 0 or -1 with error_text
// (base/base.h). A function here that can fail returns 1 (or a handle, a
// stream) on success and 0 (or null) on failure, writes no error_text, and
// every failure leaves its system error code for platform_last_error(): no
// failing path leaves the code of an earlier one. Documented exceptions,
// each for a reason of its own:
//   - predicates (platform_path_is_*, platform_path_opens_as_*,
//     platform_path_may_add,
//     platform_user_is_admin, platform_window_icon_wanted,
//     platform_last_error_is, platform_error_is), platform_dir_entry and
//     platform_dir_is_entry answer a question: 0 is an answer, not a
//     failure, and the error code is left undefined;
//   - platform_error_words is a lookup: null is no entry, sets nothing;
//   - platform_temp_path and platform_error_text return a length, 0 on
//     failure, as GetTempPathA and FormatMessageA do (platform_error_text
//     describes a code and sets none);
//   - the fixed answers (platform_fallback_folder, platform_temp_fallback,
//     platform_command_line, platform_text_line_end, platform_milliseconds,
//     platform_helper_reply, platform_processor_count,
//     platform_run_together, platform_dir_is_entry_cheap)
//     and the functions that return nothing cannot fail.
#ifndef CORVEXA_PLATFORM_H
#define CORVEXA_PLATFORM_H

#include <stddef.h>
#include <stdio.h>

// ---- Start-up --------------------------------------------------------------

// Settles, once, what the process needs from the system before anything else
// runs; main calls it first. On the host it fixes the time zone, so that the
// C library does not look at /etc/localtime again for every time conversion
// (libzip converts each archive entry's DOS time). On Windows it turns off
// the system's own "no disk" dialogs: a drive without its medium (an empty
// card reader in "[All Drives]") then simply fails to list.
void platform_init(void);

// ---- Folders ---------------------------------------------------------------

// The user's documents folder, with the system's separators, into `buffer`
// (260 bytes). 1 on success, 0 when it cannot be determined or is no
// existing folder. On Windows a component whose letters the code page lacks
// is given by its short (8.3) name; when it has none, 0 with
// PLATFORM_FAILURE_NAME_NOT_IN_CODE_PAGE.
int platform_documents_folder(char *buffer, size_t size);

// The folder the page starts at when the documents folder is unknown
// ("C:/" on Windows, "/" on the host).
const char *platform_fallback_folder(void);

// The drives, as the folder page lists them for "[All Drives]": each written
// with '/' separators and a final '/' ("C:/" on Windows; on the host the
// root, always, and the mount points of real file systems, "/home/" ...),
// each once, in a stable order, none longer than 259 characters. Into
// `buffer` as names each terminated, the list ended by an empty name; with
// `buffer` null and `size` 0 it only reports the size needed in `*needed`.
// 1 on success, else 0.
int platform_drive_list(char *buffer, unsigned size, unsigned *needed);

// The user's temporary directory, ending in the system's separator. Returns
// the length written, or 0 on failure (as GetTempPathA does).
unsigned platform_temp_path(char *buffer, unsigned size);

// The directory to use when platform_temp_path fails ("C:\\" on Windows), or
// null when there is none that is safe to write into (the host).
const char *platform_temp_fallback(void);

// Removes `path` when it is a symbolic link, so that a file written there
// next is created in place instead of through the link. 1 when no link is
// left (none was there, or it was removed), 0 when one could not be removed.
int platform_link_remove(const char *path);

// ---- Files and directories -------------------------------------------------
//
// Paths are narrow, in the system's code page. The runtime's own fopen and
// friends read them that way on both systems and stay in use for file
// contents; these are the queries and changes by path that differ between
// the systems (what the install run writes goes through the folders held
// open, below).
//
// Why "is a directory" and "opens as a file" are two questions: on the host
// a directory opens for reading like a file, on Windows it does not. The
// wizard's rules come from Windows, so a directory is never a file here.

// 1 when `path` (with or without a final separator) names an existing
// directory, following links; an empty path is none.
int platform_path_is_directory(const char *path);

// 1 when `path` (with or without a final separator) opens as a directory
// whose entries can be listed, following links: a directory its user may
// not open is none.
int platform_path_opens_as_directory(const char *path);

// 1 when `path` opens for reading and is a regular file (never waits on a
// FIFO).
int platform_path_opens_as_file(const char *path);

// The size of the regular file at `path` into `*size`. 1 on success, 0 when
// there is no such file, it is no regular file, or its size cannot be had.
int platform_file_size(const char *path, unsigned long long *size);

// 1 when `path` itself, not what it points at, is a symbolic link (on
// Windows a reparse point, such as a junction). A final separator is
// ignored, so "dir/" asks about "dir".
int platform_path_is_link(const char *path);

// 1 when `path` exists and is neither a regular file nor a directory (a
// FIFO, a socket or a device): opening one can wait for ever.
int platform_path_is_special(const char *path);

// Opens `path` for writing in byte mode, creating it or truncating it. Each
// folder on its way is opened relative to the one above without following a
// link (from the root, a drive, a share, or the current folder for a
// relative path), and the file by its name in the last of them. Null when a
// level or `path` itself is a link (ERROR_CANT_RESOLVE_FILENAME, 1921; never
// written through, not even one planted just now), when it is no regular
// file, or when it is read-only (no write permission bit at all on the host,
// as Windows' read-only attribute stops even an administrator).
FILE *platform_file_open_for_writing(const char *path);

// 1 when the existing regular file `path` may be written and so replaced: it
// is no link, not read-only, and this process is let open it for writing.
// Nothing is changed.
int platform_file_may_replace(const char *path);

// 1 when this process may make files and folders in the existing directory
// `path` (the empty path: the current one): write and search access for its
// own user (the host: its effective ids; Windows: the folder opened for
// adding files and subfolders). Nothing is changed. A predicate.
int platform_path_may_add(const char *path);

// Removes the empty directory `path`. 1 on success, else 0 (not empty, no
// directory, or a link: a link is never followed to remove what it names).
int platform_directory_remove(const char *path);

// The bytes free to this user on the volume that holds `path` (an existing
// file or directory) into `*bytes`. 1 on success, else 0.
int platform_free_space(const char *path, unsigned long long *bytes);

// ---- Folders held open -----------------------------------------------------
//
// What the install run writes, it writes below folders it holds open: the
// chosen folder is opened once, and every level below it is opened relative
// to the level above without following a link (on Windows each level is a
// handle that refuses symbolic links and junctions and is held so that it
// cannot be renamed while open). A file is then created, read, replaced or
// removed by its one name in such a held level, so a name swapped for a link
// during the run leads nowhere outside. A refused link fails with
// PLATFORM_FAILURE_LINK.

typedef struct platform_dir platform_dir;

// Opens the folder `path` (with or without a final separator; links on the
// way to it are followed: it is the folder the user chose; the empty path is
// the current folder). Null on failure.
platform_dir *platform_dir_open(const char *path);

// Opens the level `name` (one name, no separator) of `parent`, never through
// a link; when `create` and there is nothing of that name, creates it first.
// Null on failure.
platform_dir *platform_dir_open_below(platform_dir *parent, const char *name, int create);

// How many folders the process may keep open at once and still have room
// for everything else it opens (Linux: half of its descriptor limit, at most
// 16384; Windows: 16384, as handles have no small limit). At least 0.
int platform_dir_keep_max(void);

void platform_dir_close(platform_dir *dir);

// What `name` in `dir` is, the name itself and not what a link points at.
enum {
    PLATFORM_ENTRY_NONE = 0,
    PLATFORM_ENTRY_FILE = 1,
    PLATFORM_ENTRY_DIRECTORY = 2,
    PLATFORM_ENTRY_LINK = 3,
    PLATFORM_ENTRY_SPECIAL = 4  // a FIFO, socket or device
};
int platform_dir_entry(platform_dir *dir, const char *name);

// Opens `name` in `dir` for writing in byte mode, creating it or truncating
// it; as platform_file_open_for_writing, but only a file that was there before can
// be refused as read-only (a file just created is ours, whatever the umask).
// A file or folder root creates in a folder of someone else's goes to that
// folder's owner and group (here and in platform_dir_open_below).
FILE *platform_dir_open_for_writing(platform_dir *dir, const char *name);

// Opens the regular file `name` in `dir` for reading in byte mode; null when
// it is a link or no regular file (never waits on a FIFO).
FILE *platform_dir_open_for_reading(platform_dir *dir, const char *name);

// As platform_file_may_replace, for `name` in `dir`.
int platform_dir_may_replace(platform_dir *dir, const char *name);

// The temporary names of the folders held open: a file's name, then this
// mark, then a part nobody can predict (six letters or digits on the host,
// eight lower-case hexadecimal digits on Windows).
#define PLATFORM_TEMP_MARK ".corvexa-"
// The longest such suffix: the room a name must leave for its temporary.
#define PLATFORM_TEMP_SUFFIX_SHAPE PLATFORM_TEMP_MARK "XXXXXXXX"

// Creates a new, empty file in `dir` named `name` + PLATFORM_TEMP_MARK + a
// suffix nobody can predict (the shape above), exclusively, never through a
// link, readable and writable by this process alone; its name into `out`
// (of `size` bytes).
// Null on failure.
FILE *platform_dir_create_temp(platform_dir *dir, const char *name, char *out, size_t size);

// Gives the open file `file`, named `temp` in `dir` (made by
// platform_dir_create_temp), the owner
// and group (where this process may give them) and the permission bits of
// the regular file `like` in `dir`, without setuid, setgid or sticky bits;
// on Windows its read-only attribute. With `like` null, those of a new file
// of the folder `dir`: its owner and group (as root), the umask's mode.
// Flushes `file` first. 1 on success.
int platform_dir_take_access(platform_dir *dir, const char *like, const char *temp, FILE *file);

// Renames `from` to `to`, both in `dir`, replacing a file already there.
int platform_dir_replace(platform_dir *dir, const char *from, const char *to);

// What tells one file from every other: the volume (device) and the file's
// number on it (inode; Windows: volume serial number and file index).
struct platform_file_id {
    unsigned long long volume;
    unsigned long long index;
    int pin;  // the host: a descriptor that keeps the file's number taken
};
// The identity of the open file `file` into `*id` (on Windows of a stream
// this layer made, such as platform_dir_create_temp's). 1 on success; the
// identity then stays the file's alone until platform_file_id_release, even
// after the stream is closed and the file's name is gone (on the host a
// file's number is given to the next new file once nothing holds it; on
// Windows a file index is never given again). Release each one taken.
int platform_file_id_of(FILE *file, struct platform_file_id *id);
void platform_file_id_release(struct platform_file_id *id);
// The identity of `name` in `dir` itself (a link's own, never what it points
// at) into `*id`. 1 on success, 0 when there is nothing of that name.
int platform_dir_entry_id(platform_dir *dir, const char *name, struct platform_file_id *id);

// Deletes the file `name` in `dir` (never a folder).
int platform_dir_remove(platform_dir *dir, const char *name);

// Removes the files of `dir` left by a run that was ended before it could
// remove them: exactly the names platform_dir_create_temp makes, `name` +
// ".corvexa-" + its random part, matched whole. Nothing else is touched.
// With `name` null: every file of `dir` named <anything> + ".corvexa-" +
// such a part (for a folder that is the program's own). 1 on success (also
// when there was nothing to remove).
int platform_dir_remove_leftovers(platform_dir *dir, const char *name);

// Takes, without waiting, the exclusive lock of the file `name` in `dir`
// (created when missing, never through a link). The lock lasts until
// platform_dir_unlock or the end of the process. Null with
// PLATFORM_FAILURE_LOCK_HELD when another process holds it; null on failure.
typedef struct platform_lock platform_lock;
platform_lock *platform_dir_lock(platform_dir *dir, const char *name);
// Takes, without waiting, the exclusive lock of the held folder `dir`
// itself, writing nothing into it (the host: flock on a descriptor of the
// folder; Windows: a lock file in the user's own temporary directory named
// by the folder's volume serial number and file index). Lasts as
// platform_dir_lock's. Null with PLATFORM_FAILURE_LOCK_HELD when another
// process holds it; null on failure (on Windows PLATFORM_FAILURE_WRONG_KIND
// when a folder, PLATFORM_FAILURE_LINK when a link, stands at the lock
// file's name).
platform_lock *platform_dir_lock_folder(platform_dir *dir);
// Lets go of the lock and removes its file (a run leaves no lock file).
void platform_dir_unlock(platform_lock *lock);

// Marks the folder `name` of `dir` (one of the program's own) hidden from
// the user's listings: the hidden attribute on Windows; on the host a name
// that starts with a dot is hidden already. 1 on success.
int platform_dir_hide(platform_dir *dir, const char *name);

// Removes the folder `name` of `dir` when it is empty, relative to the held
// `dir` (never a link, nor a link's target). 1 when it was removed, else 0
// (ERROR_DIR_NOT_EMPTY, 145, when it holds anything; 1921 for a link).
int platform_dir_remove_empty_folder(platform_dir *dir, const char *name);

// What one open of a name found there, decided by that open's own handle.
struct platform_entry_info {
    int kind;                  // PLATFORM_ENTRY_*
    unsigned long long size;   // a file's bytes
    unsigned long links;       // a file's names (hard links), 1 for most
    int owner_is_folders;      // 1 when the file belongs to the owner of its folder
    unsigned long long volume, index;  // which file it is (device and inode, or volume and file index)
};

// Opens `name` in `dir` once, never through a link and never waiting on a
// FIFO, and tells what it is from that open alone: a regular file comes back
// in `*file`, open for reading in byte mode; nothing there, a folder, a link
// or a FIFO, socket or device only sets `info->kind` (`*file` null). 1 with
// the answer; 0 when something there cannot be opened (it is then not
// known to be absent).
int platform_dir_open_entry(platform_dir *dir, const char *name, FILE **file, struct platform_entry_info *info);

// Which file the open `file` is, and its size and names, from its handle. 1 on success.
int platform_file_identity(FILE *file, struct platform_entry_info *info);

// Gives the open file `file`, named `temp` in `dir` (made by
// platform_dir_create_temp), the owner and group (where this process may
// give them) and the permission bits of the open file `from`, without
// setuid, setgid or sticky bits (on Windows its security and read-only
// attribute); where the owner cannot be given, it is readable by no more
// than `from` was. Flushes `file` first. 1 on success.
int platform_dir_take_access_of(platform_dir *dir, const char *temp, FILE *file, FILE *from);

// Opens the regular file `name` in `dir` for appending in byte mode, or
// creates it (never through a link, never a FIFO). Null on failure.
FILE *platform_dir_open_for_appending(platform_dir *dir, const char *name);

// 1 when the entry `name` of the held `parent` is the held folder `dir`
// itself (not a link to it, nor another folder put at its name), asked of
// the held handles alone: one look at the name below `parent`, compared
// with the identity of `dir`. 0 otherwise (moved away, replaced, gone).
// A level and every level above it each found so is still at the path it
// was opened by, without that path being looked up again.
int platform_dir_is_entry(platform_dir *parent, const char *name, platform_dir *dir);
// 1 when platform_dir_is_entry costs less than a look at the level's path
// (platform_path_is_link), so that a caller may ask it instead: the host,
// where it is one fstatat below a held descriptor. 0 on Windows, where it
// opens the name (under Wine, calls to another process: some 200
// microseconds, against 8 by the path), and where a held level cannot be
// moved while it is held anyway (no FILE_SHARE_DELETE; under Wine, only by
// a program that Wine does not run): a caller keeps looking by the path.
int platform_dir_is_entry_cheap(void);

// Opens the regular file `path` for reading in byte mode, following links
// (recognition only reads); null when it is no regular file. Never waits on
// a FIFO, and what is read is the file that was checked.
FILE *platform_file_open_following(const char *path);

// ---- Files in use and file facts ---------------------------------------------
//
// (platform/host_in_use.cpp, platform/win32_in_use.cpp)

// 1 when another program holds the existing regular file `path` open so
// that replacing it (renaming a new file over it) would fail: on Windows an
// open of it for the access a replace needs (DELETE) fails with a sharing
// violation, as it does while the Arduino IDE holds its lib/pde.jar. The
// host has no share modes; its stand-in counts a file as held while another
// open file description holds a flock() lock on it (shared or exclusive),
// which is what the tests' holder program takes. 0 otherwise, also when the
// file is missing (a predicate: the error code is left undefined).
int platform_file_in_use(const char *path);

// 1 when the existing file `path` is read-only to everyone: Windows' read-only
// attribute; on the host no write permission bit at all. A predicate.
int platform_path_is_read_only(const char *path);

// The time the regular file `path` (not what a link at it points to) was
// last written, in seconds since 1970-01-01 UTC, into `*seconds`. 1 on
// success, else 0. A fact to tell the user, not one to act on.
int platform_file_modified(const char *path, long long *seconds);

// The full path of the running program into `buffer`. 1 on success, 0 when
// it cannot be had or does not fit.
int platform_program_path(char *buffer, size_t size);

// ---- The per-user list of installed programs ------------------------------------
//
// (platform/host_uninstall.cpp, platform/win32_uninstall.cpp)
//
// Windows' Apps & features (Programs and Features) lists each key below
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall;
// no administrator is needed for the current user's own. The host stand-in
// keeps each entry as a text file uninstall/<key> in its system store
// directory (that of the INF store), one "Name=value" a line.

// Writes (or rewrites) the entry `key` (letters, digits, '-', '_' and '.')
// with its DisplayName, DisplayVersion, Publisher, InstallLocation and
// UninstallString values, and marks it as having no Modify and no Repair.
// 1 on success, else 0.
int platform_uninstall_entry_write(const char *key, const char *display_name, const char *version,
                                   const char *publisher, const char *location, const char *command);

// Removes the entry `key`. 1 when it is gone (also when there was none).
int platform_uninstall_entry_remove(const char *key);

// The value `name` of the entry `key` into `buffer`. 1 on success, 0 when
// the entry or the value is missing or it does not fit.
int platform_uninstall_entry_read(const char *key, const char *name, char *buffer, size_t size);

// ---- The window ------------------------------------------------------------

// 1 when the window shows an icon of its own (the host's window managers
// take it from the window); 0 on Windows, where the shell shows the
// executable's icon group resource.
int platform_window_icon_wanted(void);

// Gives the shown native window `window` the executable's icon group
// CORVEXA, big and small, for its title bar and the task bar (Windows,
// where a window otherwise shows the generic application icon). 1 when
// done; 0 on the host, where the toolkit gives the window its picture.
int platform_window_give_icon(void *window);

// 1 when the native window `window` exists (Windows: IsWindow; the host:
// the toolkit's window id is not 0). A window the system refused to make
// has none, and the toolkit does not notice that itself.
int platform_window_exists(void *window);

// Puts what the program has drawn so far on the screen now, before work
// that blocks the event loop (Windows hands the drawing on when the program
// next waits; the host's toolkit has sent it already).
void platform_drawing_show(void);

// ---- The command line and the console ---------------------------------------

// The program's own command line as the system holds it (GetCommandLineA on
// Windows, in the ANSI code page), or null where the system hands the
// program its arguments already split (the host: argv is the truth).
const char *platform_command_line(void);

// Makes stdout and stderr reach the console the program was started from,
// when there is one: on Windows a GUI program has none of its own, so it
// keeps handles the parent redirected, else attaches to the parent's console
// (AttachConsole of the parent process). 1 when output reaches a console or
// a file the parent chose, 0 when it would go nowhere.
int platform_console_attach(void);

// Shows `text` in the system's own message box with `title` (Windows), for a
// program started without a console; on the host it is written to stderr.
void platform_message_show(const char *title, const char *text);

// A folder typed by a user in the program's form: on Windows each backslash
// becomes '/', as the rest of the program writes paths; on the host, where a
// backslash is an ordinary letter of a name, nothing changes.
void platform_user_path_separators(char *path);

// How a line of a text file for the user ends: CR LF on Windows (which its
// Notepad needs), LF on the host.
const char *platform_text_line_end(void);

// Milliseconds from a fixed point in the past, for measuring how long work
// took (never set back by a change of the clock).
unsigned long long platform_milliseconds(void);

// ---- Rights ----------------------------------------------------------------

// 1 when the process has administrator rights.
int platform_user_is_admin(void);

// ---- The system --------------------------------------------------------------
//
// Which Windows the program runs on, looked up at run time so that a program
// built for XP still starts there: the real version (RtlGetVersion, which no
// compatibility setting of the program bends; GetVersionExA where there is
// none) and whether this 32-bit process runs on 64-bit Windows (WOW64,
// IsWow64Process where there is one). The host stand-in is told which
// system to be by CORVEXA_HOST_SYSTEM: "xp", "vista", "7", "8", "8.1",
// "10" or "11", with "-64" after it for the 32-bit program on that
// system's 64-bit edition ("10-64"); anything else, or nothing, is 32-bit
// XP, the system the wizard was first written for.

struct platform_system {
    unsigned major, minor, build;  // 5.1.2600 is XP, 6.1.7601 is 7 SP1, 10.0.22000 and later is 11
    int wow64;                     // 1: a 32-bit process on 64-bit Windows
    int bits;                      // the system's own width, 32 or 64
};

// Cannot fail: what cannot be asked is taken as the oldest answer (a 32-bit
// system, no WOW64).
void platform_system_describe(platform_system *out);

// ---- INF files -------------------------------------------------------------

// An open INF file; null is the invalid handle.
typedef struct platform_inf platform_inf;

// A position on one line of an open INF file. Opaque: room for the
// system's own context record.
struct platform_inf_line {
    void *opaque[6];
};

// Opens an INF file in Windows-4 style (a [Version] section with a valid
// Signature). A bare file name is looked up in the system INF directory.
// Null when it cannot be opened.
platform_inf *platform_inf_open(const char *path);

// The first line of `section` (names compare ignoring case). 1 when the
// section has a line, else 0.
int platform_inf_first_line(platform_inf *inf, const char *section, platform_inf_line *line);

// Moves `line` to the next line of the same section. 1 on success, else 0.
int platform_inf_next_line(platform_inf_line *line);

// The text of the line (its values with quotes removed and string
// references replaced, joined by commas) into `buffer` of `size` bytes.
// 0 when it does not fit, with nothing usable written.
int platform_inf_line_text(const platform_inf_line *line, char *buffer, unsigned size);

void platform_inf_close(platform_inf *inf);

// The names of the INF files (*.inf, any letter case) of the system INF
// directory, each terminated, the list ended by an empty name. Files of a
// style other than Windows-4 are listed too: platform_inf_open refuses
// them. With `buffer` null and `size` 0 it only reports the size needed in
// `*needed`; a `size` too small fails and reports it too. 1 on success,
// else 0.
int platform_inf_file_list(char *buffer, unsigned size, unsigned *needed);

// The processors this process may run on (its affinity), at least 1.
// Cannot fail.
int platform_processor_count(void);

// Runs `work(context)` on `count` threads at once (at most 64), the calling
// thread one of them, and returns when every one has returned: the INF
// scan shares the system's files out this way. A thread that cannot be
// started is one fewer at work (the calling thread always runs), so `work`
// takes its share from what is left rather than from a fixed part. The
// number of threads that ran, at least 1; cannot fail.
int platform_run_together(int count, void (*work)(void *context), void *context);

// Puts an INF file into the driver store (the system INF directory, under a
// name of the system's choosing). 1 on success, else 0. On 64-bit Windows 8
// and later a package without a signature (an INF naming no CatalogFile)
// is refused with ERROR_NO_CATALOG_FOR_OEM_INF; the host stand-in, told to
// be such a system, refuses it the same way.
int platform_inf_store(const char *path);

// ---- Devices ---------------------------------------------------------------

// The set of every device the system knows, of every class, connected or not.
typedef struct platform_device_set platform_device_set;

// One device of a set. Opaque: room for the system's own device record.
struct platform_device {
    unsigned long long opaque[5];
};

// Device properties, with the system's own numbers.
enum {
    PLATFORM_PROPERTY_HARDWARE_IDS = 1,    // SPDRP_HARDWAREID
    PLATFORM_PROPERTY_COMPATIBLE_IDS = 2,  // SPDRP_COMPATIBLEIDS
    PLATFORM_PROPERTY_CONFIG_FLAGS = 10    // SPDRP_CONFIGFLAGS
};

// Value types of properties, with the system's own numbers.
enum {
    PLATFORM_TYPE_DWORD = 4,     // REG_DWORD
    PLATFORM_TYPE_MULTI_SZ = 7   // REG_MULTI_SZ
};

// What platform_device_status gives, with the system's own numbers.
enum {
    PLATFORM_DEVICE_PRESENT = 0,   // CR_SUCCESS
    PLATFORM_DEVICE_ABSENT = 13    // CR_NO_SUCH_DEVNODE
};

// The flag that makes the system install a device's driver again when the
// device next appears.
#define PLATFORM_CONFIGFLAG_REINSTALL 0x20u

// Null when the set cannot be obtained.
platform_device_set *platform_device_set_open(void);

// The device at `index` (0, 1, 2 ...) into `*device`. 0 past the last one.
int platform_device_at(platform_device_set *set, unsigned index, platform_device *device);

// Reads a property into `buffer` of `size` bytes; its type into `*type` and
// its length into `*length`. 0 when it cannot be read or does not fit.
int platform_device_property_read(platform_device_set *set, platform_device *device, int property,
                             void *buffer, unsigned size, unsigned *type, unsigned *length);

// Writes a property of `size` bytes. 1 on success, else 0.
int platform_device_property_write(platform_device_set *set, platform_device *device, int property,
                                 const void *data, unsigned size);

// Into `*status`: PLATFORM_DEVICE_PRESENT when the device is connected,
// PLATFORM_DEVICE_ABSENT when it is only remembered. 1 on success, 0 when
// the system cannot tell.
int platform_device_status(platform_device_set *set, platform_device *device, unsigned *status);

void platform_device_set_close(platform_device_set *set);

// Asks the system to install the driver of `inf_path` for every connected
// device that carries `id`, with `window` (a native window handle or null)
// as the parent of the system's own dialogs. 1 on success, else 0.
int platform_driver_update(void *window, const char *id, const char *inf_path);

// On 64-bit Windows a 32-bit process may not install drivers for devices
// (the setup services refuse with ERROR_IN_WOW64): there platform_inf_store
// and platform_driver_update hand their work to a 64-bit helper program of
// ours, carried inside the executable, put into the user's temporary
// directory, started and waited for; its exit code and one line of reply
// ("ok", or "failed" and the system's error code in hexadecimal) come back
// as the call's result and platform_last_error(). The reply of the last such
// call, or null when the last driver call was made by this process itself
// (on 32-bit Windows, and before any). The host stand-in, told to be a 64-bit
// system, answers as the helper would, in the same words.
const char *platform_helper_reply(void);

// ---- Paths -----------------------------------------------------------------
//
// The program's paths are narrow, in the system's code page (ANSI on
// Windows), as the A-calls take them. libzip and the toolkit take names in
// UTF-8. On the host both are UTF-8 and the conversions copy.

// The room a path needs in UTF-8: each narrow character may take up to
// three bytes.
enum { platform_utf8_path_size = 3 * 260 };

// `path` in UTF-8 into `buffer` of `size` bytes. 1 on success, 0 when it
// cannot be converted or does not fit (the buffer then holds "").
int platform_utf8_path(const char *path, char *buffer, size_t size);

// The name by which the entry `utf8_name` of the directory `dir` (narrow,
// ending in '/') can be opened, as the toolkit lists it (UTF-8, perhaps
// ending in '/'): the name itself in the system's code page, or on Windows,
// when the code page lacks one of its letters, its short (8.3) name, which
// is plain ASCII; a final '/' is kept. 1 on success; 0 when it has neither
// (PLATFORM_FAILURE_NAME_NOT_IN_CODE_PAGE) or it does not fit.
int platform_entry_name(const char *dir, const char *utf8_name, char *buffer, size_t size);

// ---- Errors ----------------------------------------------------------------

// The failures the program acts on, by name: the layers above test these
// with platform_last_error_is (or platform_error_is for a code kept),
// never the system's numbers behind them.
enum {
    PLATFORM_FAILURE_LINK = 1,               // a link or junction met where none is followed
    PLATFORM_FAILURE_LOCK_HELD,              // another process holds the lock
    PLATFORM_FAILURE_MISSING,                // no such file or folder, or none on the way to it
    PLATFORM_FAILURE_NO_ROOM,                // the disk (or the user's quota) is full
    PLATFORM_FAILURE_ACCESS_DENIED,          // refused: rights, read-only, a write-protected medium
    PLATFORM_FAILURE_WRONG_KIND,             // a folder where a file is wanted, or a file for a folder
    PLATFORM_FAILURE_NAME_TOO_LONG,          // a path or name longer than the system takes
    PLATFORM_FAILURE_NAME_NOT_IN_CODE_PAGE,  // a name the code page cannot hold, with no short name
    // Of the driver work:
    PLATFORM_FAILURE_CANCELLED,              // the user answered no to the system's own question
    PLATFORM_FAILURE_HELPER,                 // the 64-bit helper is missing, or the work needs it
    PLATFORM_FAILURE_NO_DEVICE,              // no connected device carries the hardware ID
    PLATFORM_FAILURE_BLOCKED,                // a policy of the computer blocks the installation
    PLATFORM_FAILURE_SIGNING                 // a signature is missing or not trusted
};

// 1 when the last failure of this thread was `failure` (one of the above),
// else 0.
int platform_last_error_is(int failure);

// 1 when the error code `code` (from platform_last_error) is `failure`.
int platform_error_is(unsigned long code, int failure);

// Plain words for `code` where the system may have no text of its own (its
// setup and signing codes), or null for a code that is not one users meet
// in the driver work.
const char *platform_error_words(unsigned long code);

// The code of the last failure of this thread, the system's own number: for
// the system's text (platform_error_text) and for messages that show it.
unsigned long platform_last_error(void);

// The system's text for `code` into `buffer`, without the line end Windows
// puts after it (the toolkit would draw the CR); the length written, 0 when
// the system has no text for it (the buffer then holds "").
unsigned platform_error_text(unsigned long code, char *buffer, unsigned size);

#endif
