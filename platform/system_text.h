// Text handling shared by both implementations of the platform interface;
// not part of the interface itself (the program above sees the tidied texts
// through platform_error_text).
#ifndef CORVEXA_PLATFORM_SYSTEM_TEXT_H
#define CORVEXA_PLATFORM_SYSTEM_TEXT_H

#include <stddef.h>

// Makes a system message fit to show in place: every CR removed (a CR LF
// becomes LF) and the line ends and blanks at its end cut. The new length.
size_t tidy_system_text(char *text);

#endif
