// Text handling shared by both implementations of the platform interface:
// the system's messages made fit to show.
#include "platform/system_text.h"

#include <string.h>

size_t tidy_system_text(char *text)
{
    if (!text)
        return 0;
    size_t n = 0;
    for (const char *c = text; *c; c++)
        if (*c != '\r')
            text[n++] = *c;
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == ' ' || text[n - 1] == '\t'))
        n--;
    text[n] = '\0';
    return n;
}
