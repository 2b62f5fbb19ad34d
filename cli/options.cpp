// The command line of the unattended modes: splitting the system's command
// line, telling ours from the toolkit's, parsing the options and the usage
// text.
#include "cli/cli.h"

#include "cli/cli_internal.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

// ---- Splitting -------------------------------------------------------------

int cli_split_command_line(const char *line, char **argv, int max, char *storage, size_t size)
{
    size_t used = 0;
    int count = 0;
    // A null line is read as an empty one and gives a count of 0.
    const char *p = line ? line : "";
    while (*p == ' ' || *p == '\t')
        ++p;
    while (*p) {
        // Tested before the slot is written, so argv[max] is never touched and a caller can keep
        // one more slot for a closing null pointer.
        if (count >= max)
            return -1;
        argv[count] = storage + used;
        int quoted = 0;
        if (count == 0) {
            // The program's name: quotes group, backslashes are letters.
            while (*p && (quoted || (*p != ' ' && *p != '\t'))) {
                if (*p == '"') {
                    quoted = !quoted;
                } else {
                    // Asks for one byte more than the letter needs, which keeps room for the
                    // terminator written after the loop.
                    if (used + 1 >= size)
                        return -1;
                    storage[used++] = *p;
                }
                ++p;
            }
        } else {
            while (*p && (quoted || (*p != ' ' && *p != '\t'))) {
                if (*p == '\\') {
                    size_t slashes = 0;
                    while (p[slashes] == '\\')
                        ++slashes;
                    // Backslashes are halved only in front of a quote. Three and a quote give one
                    // backslash and a literal quote; four and a quote give two backslashes, and
                    // the quote is left for the next round to open or close a group; in C:\a\b
                    // nothing changes.
                    size_t letters = p[slashes] == '"' ? slashes / 2 : slashes;
                    if (used + letters >= size)
                        return -1;
                    memset(storage + used, '\\', letters);
                    used += letters;
                    p += slashes;
                    if (*p == '"' && slashes % 2 == 1) {
                        if (used + 1 >= size)
                            return -1;
                        storage[used++] = '"';
                        ++p;
                    }
                    // Back to the loop's condition, because the run of backslashes may have ended
                    // at a blank or at the end of the line.
                    continue;
                }
                if (*p == '"') {
                    // The doubled quote writes one quote and leaves the group open, so "a""b c" is
                    // the single argument a"b c. This must come before the plain quote case, which
                    // would close the group at the first of the two.
                    if (quoted && p[1] == '"') {
                        if (used + 1 >= size)
                            return -1;
                        storage[used++] = '"';
                        p += 2;
                        continue;
                    }
                    quoted = !quoted;
                    ++p;
                    continue;
                }
                if (used + 1 >= size)
                    return -1;
                storage[used++] = *p++;
            }
        }
        // Needed for an argument without letters, which passes none of the checks above. With 2
        // bytes of storage, "a" and its terminator fill both, and a following "" fails here.
        if (used + 1 > size)
            return -1;
        storage[used++] = '\0';
        ++count;
        while (*p == ' ' || *p == '\t')
            ++p;
    }
    return count;
}

// ---- Ours or the toolkit's -------------------------------------------------

static int equal_ignoring_case(const char *a, size_t length, const char *lower);

// Our options' names, lower case: a word with one dash is ours only when it
// is one of these (the toolkit's own are one-dash words too).
static const char *const our_names[] = {"silent", "dir", "libraries", "driver", "log", "restore", "help", "?", "quiet"};

// The option's name and value of an argument of our form: "/NAME[=value]",
// "/?", "--name[=value]", or "-name[=value]" with one of our names (with
// `any_dash_word`, any such word: the whole command line is ours then, and
// a word that is not our option is an unknown one). 0 when the argument has
// another form.
static int option_form(const char *arg, const char **name, size_t *length, const char **value,
                       int any_dash_word = 0)
{
    const char *p;
    int one_dash = 0;
    if (arg[0] == '/')
        p = arg + 1;
    else if (arg[0] == '-' && arg[1] == '-')
        p = arg + 2;
    else if (arg[0] == '-')
        p = arg + 1, one_dash = 1;
    else
        return 0;
    const char *start = p;
    if (*p == '?') {
        ++p;
    } else {
        while (isalpha((unsigned char)*p))
            ++p;
    }
    // The name must be followed by the end or by '='. This turns down a bare "/" or "--", which
    // has no name, and a path such as /usr/lib, where a second slash follows the letters.
    if (p == start || (*p != '\0' && *p != '='))
        return 0;
    // A one-dash word could equally be the toolkit's, so it has to match one of our names here.
    // Two dashes or a slash are enough by themselves, even with an unknown name, which cli_parse
    // then reports.
    if (one_dash && !any_dash_word) {
        int ours = 0;
        for (const char *known : our_names)
            ours |= equal_ignoring_case(start, (size_t)(p - start), known);
        if (!ours)
            return 0;
    }
    *name = start;
    *length = (size_t)(p - start);
    *value = *p == '=' ? p + 1 : nullptr;
    // The name and value point into the argument, and the name is not terminated, so it must be
    // used with its length. A null value means there was no '='; "/DIR=" gives an empty string
    // instead, and cli_parse words the two errors differently.
    return 1;
}

// FLTK's own test of an option word: `word` (after its dash) is a beginning,
// at least `least` letters long, of `option`, ignoring the word's case.
static int fltk_match(const char *word, const char *option, size_t least)
{
    size_t n = 0;
    while (word[n] && option[n] && tolower((unsigned char)word[n]) == option[n])
        ++n;
    // The whole word must be used up, so a word longer than the option fails. With "nokbd" and a
    // least length of 3, "nok" matches, but "no" is too short to tell it from "nodnd".
    return word[n] == '\0' && n >= least;
}

// The toolkit's options that take no value; all its others take the next
// argument.
static int fltk_switch(const char *arg)
{
    // Skips the single dash, which cli_wanted has already made sure of.
    const char *w = arg + 1;
    return fltk_match(w, "iconic", 1) || fltk_match(w, "kbd", 1) || fltk_match(w, "nokbd", 3) ||
           fltk_match(w, "dnd", 2) || fltk_match(w, "nodnd", 3) || fltk_match(w, "tooltips", 2) ||
           fltk_match(w, "notooltips", 3);
}

int cli_wanted(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const char *name, *value;
        size_t length;
        if (!arg)
            continue;
        // Our form is tested before the toolkit's, so one of our one-dash names is never taken for
        // a toolkit option that would swallow the next argument.
        if (option_form(arg, &name, &length, &value))
            return 1;
        // Only an option that takes a value skips its neighbour. In "-iconic /SILENT" the first
        // word is a switch, so /SILENT is still looked at and makes the command line ours.
        if (arg[0] == '-' && arg[1] != '-' && arg[1] != '\0' && !fltk_switch(arg))
            ++i;   // the toolkit option's value
    }
    return 0;
}

int cli_asks_for_silence(int argc, char **argv)
{
    // Reads the raw arguments and not a cli_options, since it is also asked after cli_parse has
    // failed and may have stopped before it reached /SILENT.
    for (int i = 1; i < argc; ++i) {
        const char *name, *value;
        size_t length;
        if (argv[i] && option_form(argv[i], &name, &length, &value, 1) &&
            equal_ignoring_case(name, length, "silent"))
            return 1;
    }
    return 0;
}

// ---- Parsing ---------------------------------------------------------------

enum option_id {
    // These values are indexes into known_options as well as into the seen and values arrays of
    // cli_parse, so a new option must take the same place here and in that table.
    opt_silent, opt_dir, opt_libraries, opt_driver, opt_log, opt_restore, opt_help, opt_question, opt_quiet
};

// One row per spelling: /? and /HELP have a row each, and cli_parse puts them together.
struct known_option {
    const char *name;       // lower case
    int takes_value;
    const char *shown;      // how messages name it
};

static const known_option known_options[] = {
    {"silent", 0, "/SILENT"},   {"dir", 1, "/DIR"}, {"libraries", 1, "/LIBRARIES"}, {"driver", 1, "/DRIVER"},
    {"log", 1, "/LOG"},         {"restore", 0, "/RESTORE"}, {"help", 0, "/HELP"}, {"?", 0, "/?"},
    {"quiet", 0, "/QUIET"},
};
enum { option_count = sizeof known_options / sizeof known_options[0] };

// Only the first text is lowered, so the second must be lower case already or its capitals never
// match. The length lets a name be compared in place: for "DIR=x" it is 3, and the "=x" is not
// looked at.
static int equal_ignoring_case(const char *a, size_t length, const char *lower)
{
    size_t i = 0;
    for (; i < length && lower[i]; ++i)
        if (tolower((unsigned char)a[i]) != lower[i])
            return 0;
    return i == length && lower[i] == '\0';
}

// A folder of /DIR in the program's form: separators as the program writes
// them and a final '/'. -1 with error_text when it cannot be one.
static int take_folder(const char *value, char out[path_size])
{
    if (strchr(value, '"')) {
        // The system's rules make \" a quote: "C:\arduino\" ends in one.
        set_error_text("/DIR=%s holds a quote, which no folder name can; "
                       "end a quoted folder without a backslash: /DIR=\"C:\\My Folder\"",
                       value);
        return -1;
    }
    char folder[path_size];
    size_t n = strlen(value);
    // The 2 is for a '/' that may be added and the terminator, so the longest value accepted has
    // path_size - 2 characters.
    if (n + 2 > sizeof folder) {
        set_error_text("/DIR: the folder's path is longer than %d characters", path_size - 2);
        return -1;
    }
    memcpy(folder, value, n + 1);
    platform_user_path_separators(folder);
    // The value must not be empty, or this would read before the buffer; cli_parse turns down an
    // empty /DIR= earlier. The test comes after the separators are rewritten, so that a folder
    // given with a closing separator does not get a second one.
    if (folder[n - 1] != '/') {
        folder[n] = '/';
        folder[n + 1] = '\0';
    }
    bounded_copy(out, path_size, folder);
    return 0;
}

// Works in two passes. The first collects the options and checks each by itself; the second checks
// them against each other, so their order on the command line does not matter. The first error
// found ends the parse, and the options may then be partly filled.
int cli_parse(int argc, char **argv, cli_options *o)
{
    // Zero is the meaning of an option not given: switches off, texts empty, and the driver choice
    // cli_driver_default.
    memset(o, 0, sizeof *o);
    int seen[option_count] = {0};
    const char *values[option_count] = {nullptr};
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const char *name, *value;
        size_t length;
        if (!arg)
            continue;
        if (!option_form(arg, &name, &length, &value, 1)) {
            set_error_text("Unexpected argument \"%s\": the command-line modes take only options "
                           "such as /DIR=<folder>",
                           arg);
            return -1;
        }
        int id = -1;
        for (int k = 0; k < option_count; ++k)
            if (equal_ignoring_case(name, length, known_options[k].name))
                id = k;
        if (id < 0) {
            // The first piece is the argument's own prefix, the second its name without the value,
            // so "--foo=1" is reported as --foo.
            set_error_text("Unknown option %.*s%.*s", (int)(name - arg), arg, (int)length, name);
            return -1;
        }
        const known_option &known = known_options[id];
        // /? and /HELP are one option.
        int slot = id == opt_question ? opt_help : id;
        // The shared slot makes "/? --help" a repeat too, reported under the name /HELP.
        if (seen[slot]) {
            set_error_text("%s is given twice", known_options[slot].shown);
            return -1;
        }
        seen[slot] = 1;
        if (known.takes_value && !value) {
            set_error_text("%s needs a value: %s=...", known.shown, known.shown);
            return -1;
        }
        if (known.takes_value && !*value) {
            set_error_text("%s= is empty", known.shown);
            return -1;
        }
        if (!known.takes_value && value) {
            set_error_text("%s takes no value", known.shown);
            return -1;
        }
        // Only the pointer is kept; it still points into argv until the text is copied into the
        // options below. For a switch it is null.
        values[slot] = value;
    }

    // Help wins over the other options and skips the checks between them, so "/? /DIR=x" is fine
    // without /SILENT. An unknown or malformed option has already failed in the first pass.
    if (seen[opt_help]) {
        o->help = 1;
        return 0;
    }
    o->silent = seen[opt_silent];
    o->restore = seen[opt_restore];
    if (!o->silent && !o->restore) {
        static const int install_options[] = {opt_dir, opt_libraries, opt_driver, opt_log, opt_quiet};
        for (int k : install_options)
            if (seen[k]) {
                set_error_text("%s needs /SILENT (an unattended install) or /RESTORE", known_options[k].shown);
                return -1;
            }
    }
    if (!seen[opt_dir]) {
        // With both modes given, /RESTORE is the one named, as it is also the mode that runs;
        // /SILENT then keeps the closing message box away.
        set_error_text("%s needs /DIR=<folder>, the Arduino folder", o->restore ? "/RESTORE" : "/SILENT");
        return -1;
    }
    if (take_folder(values[opt_dir], o->dir) < 0)
        return -1;
    o->dir_given = 1;
    if (o->restore) {
        static const int install_only[] = {opt_libraries, opt_driver};
        for (int k : install_only)
            if (seen[k]) {
                set_error_text("%s has no meaning with /RESTORE", known_options[k].shown);
                return -1;
            }
    }
    if (seen[opt_libraries]) {
        // Tested before the copy, because a list cut to fit could end in the middle of a name.
        if (strlen(values[opt_libraries]) >= sizeof o->libraries) {
            set_error_text("/LIBRARIES: the list is longer than %d characters", (int)sizeof o->libraries - 1);
            return -1;
        }
        bounded_copy(o->libraries, sizeof o->libraries, values[opt_libraries]);
        o->libraries_given = 1;
        // The stored copy is what is checked, so the value that later becomes the library choice
        // is the one that passed here.
        if (cli_check_libraries(o->libraries) < 0)
            return -1;
    }
    if (seen[opt_driver]) {
        // The whole value must match, in any letter case: "Install" is accepted, "inst" is not.
        const char *v = values[opt_driver];
        if (equal_ignoring_case(v, strlen(v), "install"))
            o->driver = cli_driver_install;
        else if (equal_ignoring_case(v, strlen(v), "skip"))
            o->driver = cli_driver_skip;
        else {
            set_error_text("/DRIVER=%s: the choices are /DRIVER=install and /DRIVER=skip", v);
            return -1;
        }
    }
    if (seen[opt_log]) {
        if (strlen(values[opt_log]) >= sizeof o->log) {
            set_error_text("/LOG: the file's path is longer than %d characters", path_size - 1);
            return -1;
        }
        bounded_copy(o->log, sizeof o->log, values[opt_log]);
        o->log_given = 1;
    }
    o->quiet = seen[opt_quiet];
    return 0;
}

// ---- Usage -----------------------------------------------------------------

const char *cli_usage_text(void)
{
    static char text[4096];
    // The text is built on the first call and kept in static storage, so the pointer stays valid
    // and the caller must not free it.
    if (text[0])
        return text;
    char names[2048], wrapped[2560];
    cli_library_names(names, sizeof names);
    // The names in lines of at most 78 characters, below the option's text.
    wrapped[0] = '\0';
    size_t column = 0;
    const char *indent = "                     ";
    for (const char *p = names; *p;) {
        const char *end = strchr(p, ' ');
        // A piece runs up to and including the next blank, so a name keeps its comma: "abc, de"
        // gives "abc, " with n = 5, then "de" with n = 2.
        size_t n = end ? (size_t)(end - p) + 1 : strlen(p);
        if (column == 0 || column + n > 96) {
            if (column) {
                size_t w = strlen(wrapped);
                // The blank that closed the last piece would otherwise be left at the end of the
                // line.
                if (w && wrapped[w - 1] == ' ')
                    wrapped[w - 1] = '\0';
                bounded_append(wrapped, sizeof wrapped, "\n");
            }
            bounded_append(wrapped, sizeof wrapped, indent);
            column = strlen(indent);
        }
        char word[300];
        // The size passed counts the terminator, so the 5 characters of "abc, " need 6. A piece
        // too long for the buffer is cut in the output, while p still moves past all of it.
        bounded_copy(word, n + 1 < sizeof word ? n + 1 : sizeof word, p);
        bounded_append(wrapped, sizeof wrapped, word);
        column += n;
        p += n;
    }
    // The supported versions fill the place in the /DIR line and the wrapped names the one under
    // /LIBRARIES. That second %s stands at the start of its line because the names bring their own
    // indentation.
    snprintf(text, sizeof text,
             "Usage: corvexa-setup [/SILENT /DIR=<folder> [/LIBRARIES=<names>|all|none] [/DRIVER=install|skip] "
             "[/LOG=<file>] [/QUIET]]\n"
             "       corvexa-setup /RESTORE /DIR=<folder> [/LOG=<file>] [/QUIET]\n"
             "       corvexa-setup /? | /HELP\n"
             "\n"
             "Without these options the installer opens its window (the toolkit's window options, such as\n"
             "-geometry and -scheme, still apply). With them it works without a window:\n"
             "\n"
             "  /SILENT            install into the Arduino folder /DIR without a window\n"
             "  /DIR=<folder>      the unpacked Arduino IDE folder (%s); quote it when it holds blanks\n"
             "  /LIBRARIES=<names> the add-on libraries to install, separated by commas, or all, or none\n"
             "                     (the default), of:\n"
             "%s\n"
             "  /DRIVER=install    install the USB serial driver when it is missing (needs an administrator)\n"
             "  /DRIVER=skip       leave the driver alone; without /DRIVER: install it when run as an\n"
             "                     administrator and it is missing, else leave it alone\n"
             "  /LOG=<file>        write what was done to <file> as it goes (also to the console, if any)\n"
             "  /QUIET             on the console only the outcome: what failed and why, and the last line\n"
             "  /RESTORE           put the files of /DIR back as they were before the first install\n"
             "  /?, /HELP          this text\n"
             "\n"
             "Options and library names are case-insensitive; --silent, --dir=<folder> ... work too.\n"
             "\n"
             "Exit codes: 0 done; 1 bad command line; 2 the folder is not a supported Arduino release;\n"
             "3 the install failed; 4 the driver could not be installed; 5 the driver needs an\n"
             "administrator; 6 the restore kept files that were changed after the install.\n",
             supported_versions_text(), wrapped);
    return text;
}
