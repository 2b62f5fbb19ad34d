// The installed folder's entry in the user's list of installed programs
// (Apps & features on Windows): it names the folder and runs this program's
// restore of it. One entry per folder, under a key made from the folder's
// path; it goes when the folder's undo record goes.
#include "cli/cli.h"

#include "install/install.h"
#include "install/run.h"
#include "platform/platform.h"

#include <stdio.h>
#include <string.h>

void cli_uninstall_key(const char *folder, char *out, size_t size)
{
    // FNV-1a over the path's bytes: the same folder, the same key.
    unsigned long long hash = 14695981039346656037ull;
    for (const unsigned char *c = (const unsigned char *)folder; *c; ++c) {
        hash ^= *c;
        hash *= 1099511628211ull;
    }
    snprintf(out, size, "Corvexa-%016llx", hash);
}

int cli_restore_command(const char *program, const char *folder, char *out, size_t size)
{
    // The command is run by the system's shell from the list, and split as
    // the runtime splits a command line: each part in quotes, so a blank or
    // any of & | ^ < > ( ) stays a letter of its name. What quotes cannot
    // hold is refused: a quote would end the part early, a control
    // character does not belong in a name, and '%' could name a variable of
    // a shell that expands the command. A backslash is a letter unless a
    // quote follows it, and none does: the folder ends in '/'.
    size_t length = strlen(folder);
    if (length == 0 || folder[length - 1] != '/') {
        set_error_text("Folder \"%s\" does not end in '/'.", folder);
        return -1;
    }
    const char *parts[] = {program, folder};
    for (const char *part : parts)
        for (const unsigned char *c = (const unsigned char *)part; *c; ++c)
            if (*c == '"' || *c == '%' || *c < 0x20 || *c == 0x7f) {
                set_error_text("The path \"%s\" has a character (%s) that the restore command of the list of "
                               "installed programs cannot hold safely.",
                               part,
                               *c == '"'   ? "a quote"
                               : *c == '%' ? "'%'"
                                           : "a control character");
                return -1;
            }
    size_t program_length = strlen(program);
    if (program_length == 0 || (program_length > 0 && program[program_length - 1] == '\\')) {
        set_error_text("The program's path \"%s\" cannot be used in a command.", program);
        return -1;
    }
    int n = snprintf(out, size, "\"%s\" /RESTORE \"/DIR=%s\"", program, folder);
    if (n < 0 || (size_t)n >= size) {
        set_error_text("The restore command for \"%s\" is too long.", folder);
        return -1;
    }
    return 0;
}

int cli_uninstall_entry_add(const char *folder)
{
    char program[path_size * 2];
    if (!platform_program_path(program, sizeof program)) {
        set_error_text("The program's own path cannot be had.");
        return -1;
    }
    char command[path_size * 3 + 64];
    if (cli_restore_command(program, folder, command, sizeof command) != 0)
        return -1;
    char key[64];
    cli_uninstall_key(folder, key, sizeof key);
    char name[path_size + 64];
    snprintf(name, sizeof name, "Corvexa for Arduino (%s)", folder);
    if (!platform_uninstall_entry_write(key, name, "0.96-prerelease", "Corvexa", folder, command)) {
        set_error_text("The entry of \"%s\" in the list of installed programs cannot be written.", folder);
        return -1;
    }
    return 0;
}

int cli_uninstall_entry_remove(const char *folder)
{
    char key[64];
    cli_uninstall_key(folder, key, sizeof key);
    if (!platform_uninstall_entry_remove(key)) {
        set_error_text("The entry of \"%s\" in the list of installed programs cannot be removed.", folder);
        return -1;
    }
    return 0;
}

int cli_forget_installation(const char *folder)
{
    // Only once the record is gone: a restore that kept a changed file
    // keeps its record, and the log and entry that go with it.
    struct install_record_summary record;
    int recorded = install_record_summary(folder, &record);
    if (recorded != 0)
        return recorded < 0 ? -1 : 0;
    // The wizard's log beside the record is ours, and goes with it.
    install_log_forget(folder);
    return cli_uninstall_entry_remove(folder);
}
