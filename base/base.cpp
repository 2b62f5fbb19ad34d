// The shared failure message and the small string helpers used for names
// and paths by every layer.
#include "base/base.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

// 511 characters and a terminator: long enough for two full paths and a
// sentence, short enough to show on the install page.
char error_text[512];

void set_error_text(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    // vsnprintf cuts after sizeof - 1 characters and always terminates.
    vsnprintf(error_text, sizeof error_text, format, args);
    va_end(args);
}

const char *has_prefix(const char *s, const char *prefix)
{
    if (!s || !prefix) return nullptr;
    size_t n = strlen(prefix);
    if (strncmp(s, prefix, n) != 0) return nullptr;
    return s + n;
}

int has_suffix(const char *s, const char *suffix)
{
    if (!s || !suffix) return 0;
    size_t length = strlen(s), n = strlen(suffix);
    if (length < n) return 0;
    return memcmp(s + length - n, suffix, n) == 0 ? 1 : 0;
}

void bounded_append(char *dst, size_t size, const char *src)
{
    if (!dst || !src || size == 0) return;
    size_t length = strnlen(dst, size);
    if (length + 1 >= size) return;
    size_t room = size - length - 1;
    size_t n = strnlen(src, room);
    memcpy(dst + length, src, n);
    dst[length + n] = '\0';
}

char *bounded_copy(char *dst, size_t size, const char *src)
{
    if (!dst || size == 0) return dst;
    size_t n = 0;
    if (src)
        while (n + 1 < size && src[n] != '\0') {
            dst[n] = src[n];
            ++n;
        }
    dst[n] = '\0';
    return dst + n;
}
