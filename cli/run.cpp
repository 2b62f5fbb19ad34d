// The command-line modes: which one the command line asks for, the
// unattended install (the same run as the wizard's, without its pace), the
// restore, and the usage text.
#include "cli/cli.h"

#include "cli/cli_internal.h"
#include "detect/detect.h"
#include "driver/driver.h"
#include "install/install.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <string.h>

// The version is the VERSION file's, as the window's title has it.
static const char program_title[] = "Corvexa " CORVEXA_VERSION;

// The system's command line split as its runtime splits it: the longest
// command line Windows passes (32767 characters) and its terminators.
enum { command_line_size = 32768 + 1024, command_line_arguments = 256 };
static char command_line_storage[command_line_size];
static char *command_line_argv[command_line_arguments];

static double seconds_since(unsigned long long start)
{
    return (double)(platform_milliseconds() - start) / 1000.0;
}

// What a step did, in words, for its log line.
static void entry_outcome(const struct install_step_done *done, char *out, size_t size)
{
    if (done->kind == entry_skip)
        snprintf(out, size, "skipped (not for this release or these libraries)");
    else if (done->kind == entry_write)
        snprintf(out, size, "written to %s", done->target);
    else if (done->kind == entry_merge)
        snprintf(out, size, "merged into %s", done->target);
    else if (done->kind == entry_patch)
        snprintf(out, size, "member %s written into %s", done->member, done->target);
    else if (done->kind == entry_retire)
        snprintf(out, size, "removed %s", done->target);
    else
        snprintf(out, size, "done");
}

void cli_log_entry(const install_run *run)
{
    char outcome[2 * path_size + 64];
    entry_outcome(&run->done, outcome, sizeof outcome);
    cli_log_detail("Entry %d/%d \"%s\": %s", run->done.entry + 1, payload_count, payload_names[run->done.entry],
                   outcome);
}

// The driver as the driver page would leave it: installed when asked for,
// or by default when this is an administrator and the driver is missing.
static int driver_work(int choice, int admin)
{
    char system[128];
    driver_system_words(system, sizeof system);
    cli_log_detail("System: %s", system);
    if (choice == cli_driver_skip) {
        cli_log_detail("USB serial driver: left alone (/DRIVER=skip)");
        return cli_exit_done;
    }
    // Windows 10 and later bind their own driver to the board; asked for,
    // ours is still tried and its outcome told as it is.
    if (choice == cli_driver_default && driver_not_needed()) {
        cli_log_detail("USB serial driver: not needed, left alone (Windows installs its own USB serial driver, "
                       "usbser.sys, for the board when it is plugged in; /DRIVER=install installs this one all "
                       "the same)");
        return cli_exit_done;
    }
    if (choice == cli_driver_default && !admin) {
        cli_log_detail("USB serial driver: left alone (not run as an administrator; an administrator installs it "
                       "with /DRIVER=install)");
        return cli_exit_done;
    }
    int missing = 0, list_unread = 0;
    if (check_driver_infs(&missing, &list_unread) != 0) {
        cli_log("USB serial driver: could not be checked:");
        cli_log_block(error_text, 2);
        return cli_exit_driver_failed;
    }
    // As on the driver page: an unreadable list counts the driver missing.
    if (list_unread) {
        cli_log("USB serial driver: the system's list of INF files could not be read, so it is taken as missing:");
        cli_log_block(error_text, 2);
    }
    if (missing == 0) {
        cli_log_detail("USB serial driver: already installed");
        return cli_exit_done;
    }
    if (install_infs() != 0) {
        cli_log("USB serial driver: could not be installed:");
        cli_log_block(error_text, 2);
        if (driver_store_reply())
            cli_log("  (the work was done by the 64-bit helper, which replied \"%s\")", driver_store_reply());
        return cli_exit_driver_failed;
    }
    if (driver_store_reply())
        cli_log_detail("USB serial driver: installed by the 64-bit helper, which replied \"%s\"", driver_store_reply());
    else
        cli_log_detail("USB serial driver: installed");
    return cli_exit_done;
}

static int library_predicate_of_command_line(const char *name, void *context)
{
    return cli_library_chosen((const struct cli_library_choice *)context, name);
}

static int install_mode(const cli_options *o, unsigned long long start)
{
    char libraries[cli_libraries_size];
    cli_log_detail("%s: unattended install into \"%s\"", program_title, o->dir);
    struct cli_library_choice choice;
    cli_choose_libraries(o->libraries_given ? o->libraries : "none", &choice, libraries, sizeof libraries);

    // A choice the rights cannot honour fails before anything is touched.
    int admin = is_admin();
    if (o->driver == cli_driver_install && !admin) {
        cli_log("The USB serial driver needs an administrator: /DRIVER=install was given, but this program "
                "does not run with administrator rights. Run it as an administrator, or give /DRIVER=skip.");
        cli_log("Nothing was changed. Exit code %d after %.2f s", cli_exit_driver_needs_admin,
                seconds_since(start));
        return cli_exit_driver_needs_admin;
    }

    // Before anything else: a folder too deep for the payload is named as such.
    if (install_folder_fits(o->dir, nullptr, nullptr, nullptr) != 0) {
        cli_log("%s", error_text);
        cli_log("Move the folder to a place with a shorter path (or give it a shorter name), then run the "
                "installer again.");
        cli_log("Nothing was changed. Exit code %d after %.2f s", cli_exit_install_failed, seconds_since(start));
        return cli_exit_install_failed;
    }
    install_run run;
    if (install_run_begin(&run, o->dir, library_predicate_of_command_line, &choice) != 0) {
        int code = run.release[0] ? cli_exit_install_failed : cli_exit_not_an_ide;
        if (code == cli_exit_not_an_ide) {
            cli_log("%s", error_text);
        } else {
            cli_log_detail("Release: %s", run.release);
            cli_log_detail("Libraries: %s", libraries);
            // A problem of the folder itself (its lock, its record) is no entry's.
            if (run.failed_entry >= 0 && run.failed_entry < payload_count)
                cli_log("Install failed before the first change, at entry %d/%d \"%s\":", run.failed_entry + 1,
                        payload_count, payload_names[run.failed_entry]);
            else
                cli_log("Install failed before the first change:");
            cli_log_block(install_run_advice(&run), 2);
            cli_log("The folder was left as it was.");
        }
        install_run_end(&run);
        cli_log("Exit code %d after %.2f s", code, seconds_since(start));
        return code;
    }
    cli_log_detail("Release: %s", run.release);
    cli_log_detail("Libraries: %s", libraries);
    if (run.no_record)
        cli_log("No undo record can be kept in this folder: this user may not make \"%s.corvexa/\" in it, so "
                "/RESTORE will have nothing to put back.", run.folder);
    cli_log_detail("%s", preflight_summary(&run));

    int code = driver_work(o->driver, admin);
    if (code != cli_exit_done) {
        install_run_end(&run);
        cli_log("The folder was left as it was. Exit code %d after %.2f s", code, seconds_since(start));
        return code;
    }

    int result;
    do {
        result = install_run_step(&run);
        if (result < 0)
            break;
        cli_log_entry(&run);
    } while (result == 1);
    if (result < 0) {
        cli_log("Install failed at entry %d/%d \"%s\":", run.failed_entry + 1, payload_count,
                payload_names[run.failed_entry]);
        cli_log_block(install_run_advice(&run), 2);
        // Only a record that was written can be restored from.
        if (run.record_started)
            cli_log("The entries before it are installed; /RESTORE puts the folder back as it was.");
        else
            cli_log("The entries before it are installed; no undo record of them could be kept.");
        install_run_end(&run);
        cli_log("Exit code %d after %.2f s", cli_exit_install_failed, seconds_since(start));
        return cli_exit_install_failed;
    }
    install_run_end(&run);
    cli_log("All %d entries done in %.2f s. Exit code 0", payload_count, seconds_since(start));
    return cli_exit_done;
}

static int restore_mode(const cli_options *o, unsigned long long start)
{
    cli_log_detail("%s: restore of \"%s\"", program_title, o->dir);
    if (!platform_path_is_directory(o->dir)) {
        cli_log("Folder \"%s\" does not exist.", o->dir);
        cli_log("Exit code %d after %.2f s", cli_exit_not_an_ide, seconds_since(start));
        return cli_exit_not_an_ide;
    }
    install_restore_report report;
    memset(&report, 0, sizeof report);
    if (install_restore(o->dir, &report) != 0) {
        cli_log("Restore failed:");
        cli_log_block(error_text, 2);
        // A restore that changed something goes on where it stopped when
        // run again; one that changed nothing (no record, or a damaged one)
        // says so, and its message how to go on.
        if (report.restored + report.removed + report.folders_removed > 0)
            cli_log("Running the restore again goes on where it stopped.");
        else if (!strstr(error_text, "Nothing was changed."))
            cli_log("Nothing was changed.");
        cli_log("Exit code %d after %.2f s", cli_exit_install_failed, seconds_since(start));
        return cli_exit_install_failed;
    }
    // The report names every file kept.
    cli_log_block(report.text, 0);
    // The wizard's log and the list's entry go with the record; they stay
    // while the record does.
    if (cli_forget_installation(o->dir) != 0) cli_log("%s", error_text);
    if (report.kept > 0 || report.folders_kept > 0) {
        cli_log("Exit code %d after %.2f s", cli_exit_restore_kept_files, seconds_since(start));
        return cli_exit_restore_kept_files;
    }
    cli_log("Exit code 0 after %.2f s", seconds_since(start));
    return cli_exit_done;
}

// Runs the command-line mode that the arguments ask for and returns the
// program's exit status (a cli_exit_code).
static int cli_main(int argc, char **argv)
{
    unsigned long long start = platform_milliseconds();
    int console = platform_console_attach();
    cli_options o;
    if (cli_parse(argc, argv, &o) != 0) {
        char text[1024];
        snprintf(text, sizeof text, "%s\nRun \"corvexa-setup /?\" for the options.", error_text);
        if (console || cli_asks_for_silence(argc, argv)) {
            fprintf(stderr, "corvexa-setup: %s\n", text);
            fflush(stderr);
        } else {
            platform_message_show(program_title, text);
        }
        return cli_exit_bad_command_line;
    }
    if (o.help) {
        if (console) {
            fputs(cli_usage_text(), stdout);
            fflush(stdout);
        } else {
            platform_message_show(program_title, cli_usage_text());
        }
        return cli_exit_done;
    }
    cli_log_to_console(console);
    cli_log_quiet(o.quiet);
    if (o.log_given && cli_log_open(o.log) != 0) {
        if (console || cli_asks_for_silence(argc, argv)) {
            fprintf(stderr, "corvexa-setup: %s\n", error_text);
            fflush(stderr);
        } else {
            platform_message_show(program_title, error_text);
        }
        return cli_exit_bad_command_line;
    }
    int code = o.restore ? restore_mode(&o, start) : install_mode(&o, start);
    cli_log_close();
    // A restore started without a console or a log, from a shortcut say:
    // its report in the system's message box. /SILENT never waits for one.
    if (!console && !o.log_given && !o.silent)
        platform_message_show(program_title, cli_log_text());
    return code;
}

int cli_dispatch(int argc, char **argv, int *status)
{
    const char *line = platform_command_line();
    if (line) {
        int count = cli_split_command_line(line, command_line_argv, command_line_arguments - 1,
                                           command_line_storage, sizeof command_line_storage);
        if (count >= 0) {
            command_line_argv[count] = nullptr;
            argc = count;
            argv = command_line_argv;
        }
    }
    if (!cli_wanted(argc, argv))
        return 0;
    *status = cli_main(argc, argv);
    return 1;
}
