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

// Makes the library choice of a checked /LIBRARIES value (an empty value:
// none) the one that cli_library_chosen answers, and writes the chosen names
// in list order, separated by ", " ("none" when there are none) into `shown`.
void cli_choose_libraries(const char *value, char *shown, size_t size);
int cli_library_chosen(const char *name);

#endif
