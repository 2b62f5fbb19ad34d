// What the files of cli/ share among themselves.
#ifndef CORVEXA_CLI_INTERNAL_H
#define CORVEXA_CLI_INTERNAL_H

#include <stddef.h>

// Checks a /LIBRARIES value ("all", "none" or names separated by commas,
// compared ignoring case with the library list): 0, or -1 with error_text
// naming the unknown name and listing the known ones.
int cli_check_libraries(const char *value);

// The library list's names, separated by ", ", into `out`.
void cli_library_names(char *out, size_t size);

// The libraries chosen, by their number in the library list.
enum { cli_library_max = 512 };
struct cli_library_choice {
    unsigned char chosen[cli_library_max];
};

// Makes `choice` the library choice of a checked /LIBRARIES value (an empty
// value: none), and writes the chosen names in list order, separated by ", "
// ("none" when there are none) into `shown`.
void cli_choose_libraries(const char *value, struct cli_library_choice *choice, char *shown, size_t size);
// 1 when `choice` holds the library so named.
int cli_library_chosen(const struct cli_library_choice *choice, const char *name);

#endif
