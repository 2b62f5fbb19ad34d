// The command-line modes: an unattended install, a restore and the usage
// text, for classrooms, scripts and deployment tools. No widgets and no
// display: everything here runs without a window system.
//
// Options are Windows style and case-insensitive (/SILENT, /DIR=<folder>);
// the same with two dashes or one works too (--silent, -dir=<folder>). Without any
// of them the program is the wizard, and the command line goes to the
// toolkit whole.
#ifndef CORVEXA_CLI_H
#define CORVEXA_CLI_H

#include "base/base.h"

#include <stdio.h>

// The program's exit status in the command-line modes.
enum cli_exit_code {
    cli_exit_done = 0,
    cli_exit_bad_command_line = 1,
    cli_exit_not_an_ide = 2,
    cli_exit_install_failed = 3,
    cli_exit_driver_failed = 4,
    cli_exit_driver_needs_admin = 5,
    cli_exit_restore_kept_files = 6
};

enum cli_driver_choice { cli_driver_default, cli_driver_install, cli_driver_skip };

// The longest /LIBRARIES value: every library name of the payload and its
// comma, with room to spare.
enum { cli_libraries_size = 4096 };

struct cli_options {
    int help;
    int silent;
    int restore;
    char dir[path_size];     // ends in '/', separators as the program writes them
    int dir_given;
    char libraries[cli_libraries_size];  // as given: names, "all" or "none"
    int libraries_given;
    int driver;              // a cli_driver_choice
    char log[path_size];
    int log_given;
    int quiet;               // the console shows the outcome only
};

// Splits a Windows command line as the system's C runtime does: blanks
// separate arguments; "..." groups blanks into one; 2n backslashes before a
// quote are n backslashes and the quote groups, 2n+1 are n backslashes and a
// literal quote; other backslashes are letters; "" inside quotes is a quote.
// The first argument, the program's name, ends at the first blank outside
// quotes and keeps its backslashes. Each argument is written into `storage`
// (terminated) and pointed at from `argv`; the count, or -1 when more than
// `max` arguments or more than `size` bytes would be needed.
int cli_split_command_line(const char *line, char **argv, int max, char *storage, size_t size);

// 1 when an argument has the form of one of our options ("/NAME", "/NAME=...",
// "/?", "--name", "--name=...", or one of our names after one dash as some
// scripts write them: "-silent", "-dir=..."), so the command line is ours and not the
// toolkit's; a value that follows one of the toolkit's own options taking a
// value ("-title /x") is left to it.
int cli_wanted(int argc, char **argv);

// 1 when an argument is /SILENT in any of its forms (/SILENT, --silent,
// -silent, any letter case, with or without a value), so that nothing may
// wait for a person: a bad command line is then reported on the console or
// in the log, never in a message box.
int cli_asks_for_silence(int argc, char **argv);

// Parses the command line (argv[0] is the program) into `options`. 0 when it
// is sound, -1 with error_text saying what is wrong with it.
int cli_parse(int argc, char **argv, cli_options *options);

// The usage text for /? and /HELP.
const char *cli_usage_text(void);

// The program's entry: the command-line modes when the command line is ours
// (the system's own command line on Windows, else argv), with their exit
// status in `*status` and 1; otherwise 0 and the wizard runs.
int cli_dispatch(int argc, char **argv, int *status);

// ---- The log ---------------------------------------------------------------
//
// Plain text lines, written as they happen and flushed at once, so that what
// was done survives a crash: to the file of /LOG when there is one, and to
// the console when there is one (only the outcome there with /QUIET).

// Opens `path` for the log, truncating it; never through a link. 0, or -1
// with error_text.
int cli_log_open(const char *path);
// Takes `file`, open for writing, as the log (the wizard opens its own
// through the folder it holds); the log closes it.
void cli_log_use(FILE *file);
// Whether lines also go to stdout (the console).
void cli_log_to_console(int on);
// With /QUIET the console shows only the outcome (what failed and why, the
// last line); the log file still gets every line.
void cli_log_quiet(int on);
// One line, printf style; the line end is added.
void cli_log(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// A line of what was done on the way (a step, an entry), which /QUIET keeps
// off the console.
void cli_log_detail(const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// A text of several lines, each indented by `indent` blanks.
void cli_log_block(const char *text, int indent);
// The lines logged so far (as many as 4 KB hold).
const char *cli_log_text(void);
void cli_log_close(void);
// Forgets the lines kept for cli_log_text (a new run's log starts empty).
void cli_log_forget(void);

// The lines an install run's log has, shared by the command line and the
// wizard so both logs read the same.
struct install_run;
// "Entry <n>/<count> "<name>": <what was done>" for the entry the run's
// last step did (its `done`).
void cli_log_entry(const struct install_run *run);

// ---- The entry in the user's list of installed programs ---------------------

// The entry's key for `folder`: "Corvexa-" and 16 hex digits of its path.
void cli_uninstall_key(const char *folder, char *out, size_t size);
// The command that restores `folder` (ending in '/') with `program`:
// "<program>" /RESTORE "/DIR=<folder>", which cli_split_command_line splits
// back into exactly those three arguments. -1 with error_text for a path
// that a quoted part cannot hold as it is (a quote, '%', a control
// character), or when it does not fit.
int cli_restore_command(const char *program, const char *folder, char *out, size_t size);
// Writes the entry of `folder`, which runs this program's restore of it. 0,
// or -1 with error_text.
int cli_uninstall_entry_add(const char *folder);
// Removes the entry of `folder` (none there is no failure). 0, or -1.
int cli_uninstall_entry_remove(const char *folder);
// After a restore: when `folder` holds no record any more, what went with
// the record goes too, the wizard's log beside it (.corvexa/install.log)
// and the folder's entry. 0 (also while a record is left), or -1.
int cli_forget_installation(const char *folder);

#endif
