// The library names of /LIBRARIES, checked against the library list the
// library page shows and turned into the choice the install run is given.
#include "cli/cli_internal.h"

#include "base/base.h"
#include "install/install.h"

#include <ctype.h>
#include <string.h>

// Turns a comma-separated list of library names into marks on the payload's library list. One
// helper cuts the next name out of the text without copying it, another finds that name's number
// in the list, ignoring case. A value has to pass the check first, because the conversion into a
// choice skips unknown names silently. Later lookups by name go through the same numbering, so
// marks and names agree.
static int same_name_ignoring_case(const char *a, size_t length, const char *name)
{
    size_t i = 0;
    for (; i < length && name[i]; ++i)
        if (tolower((unsigned char)a[i]) != tolower((unsigned char)name[i]))
            return 0;
    return i == length && name[i] == '\0';
}

// The value's next comma-separated name, without blanks around it.
static const char *next_name(const char *p, const char **start, size_t *length)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    const char *end = strchr(p, ',');
    if (!end)
        end = p + strlen(p);
    const char *last = end;
    while (last > p && (last[-1] == ' ' || last[-1] == '\t'))
        --last;
    *start = p;
    *length = (size_t)(last - p);
    // The pointer stops on the terminator after the last name, which ends the callers' loops. From
    // "a, b" the first call gives "a" and leaves " b"; the second skips the blank and gives "b".
    return *end ? end + 1 : end;
}

// The list number of the library so named, or -1.
static int library_number(const char *name, size_t length)
{
    struct payload_library library;
    for (int n = 0; payload_library(n, &library); ++n)
        if (same_name_ignoring_case(name, length, library.name))
            return n;
    return -1;
}

// The word counts only when it is the whole value: "all" matches, but in "all,x" text is left
// after the comma, so "all" is then looked up as a library name.
static int is_word(const char *value, const char *word)
{
    const char *start;
    size_t length;
    const char *rest = next_name(value, &start, &length);
    return *rest == '\0' && same_name_ignoring_case(start, length, word);
}

void cli_library_names(char *out, size_t size)
{
    struct payload_library library;
    out[0] = '\0';
    for (int n = 0; payload_library(n, &library); ++n) {
        if (n)
            bounded_append(out, size, ", ");
        bounded_append(out, size, library.name);
    }
}

int cli_check_libraries(const char *value)
{
    if (is_word(value, "all") || is_word(value, "none"))
        return 0;
    const char *p = value;
    while (*p) {
        const char *name;
        size_t length;
        p = next_name(p, &name, &length);
        if (length == 0) {
            set_error_text("/LIBRARIES=%s names an empty library; separate the names by single commas", value);
            return -1;
        }
        if (library_number(name, length) < 0) {
            char names[2048];
            cli_library_names(names, sizeof names);
            set_error_text("Unknown library \"%.*s\". The libraries are: %s", (int)length, name, names);
            return -1;
        }
    }
    return 0;
}

void cli_choose_libraries(const char *value, struct cli_library_choice *choice, char *shown, size_t size)
{
    unsigned char *chosen = choice->chosen;
    memset(choice, 0, sizeof *choice);
    int all = is_word(value, "all");
    if (!all && !is_word(value, "none")) {
        const char *p = value;
        while (*p) {
            const char *name;
            size_t length;
            p = next_name(p, &name, &length);
            int n = library_number(name, length);
            // A repeated name just sets the same mark again. The upper bound keeps a library
            // number beyond the array from being written.
            if (n >= 0 && n < cli_library_max)
                chosen[n] = 1;
        }
    }
    struct payload_library library;
    shown[0] = '\0';
    // Walking the list instead of the value puts the shown names in list order: "b,a" is shown as
    // "a, b" when a comes first there.
    for (int n = 0; n < cli_library_max && payload_library(n, &library); ++n) {
        if (all)
            chosen[n] = 1;
        if (!chosen[n])
            continue;
        if (shown[0])
            bounded_append(shown, size, ", ");
        bounded_append(shown, size, library.name);
    }
    if (!shown[0])
        bounded_copy(shown, size, "none");
}

int cli_library_chosen(const struct cli_library_choice *choice, const char *name)
{
    int n = library_number(name, strlen(name));
    // A name that is not in the list has the number -1 and counts as not chosen.
    return n >= 0 && n < cli_library_max && choice->chosen[n];
}
