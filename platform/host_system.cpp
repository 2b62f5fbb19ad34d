// Host stand-in for which Windows the program runs on, and for the 64-bit
// helper that does the driver work on 64-bit Windows: told by
// CORVEXA_HOST_SYSTEM which system to be (described in platform.h), so that
// every system's branch of the driver page and of the command line runs on
// the host too.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

void platform_system_describe(platform_system *out)
{
    static const struct {
        const char *name;
        unsigned major, minor, build;
    } systems[] = {
        {"xp", 5, 1, 2600},  {"vista", 6, 0, 6002}, {"7", 6, 1, 7601},    {"8", 6, 2, 9200},
        {"8.1", 6, 3, 9600}, {"10", 10, 0, 19045},  {"11", 10, 0, 22631},
    };
    out->major = 5;
    out->minor = 1;
    out->build = 2600;
    out->wow64 = 0;
    out->bits = 32;
    const char *value = getenv("CORVEXA_HOST_SYSTEM");
    if (!value)
        return;
    char name[16]; // the longest name, "vista", and "-64", with room
    size_t n = strlen(value);
    int wide = n > 3 && strcmp(value + n - 3, "-64") == 0;
    if (wide)
        n -= 3;
    if (n >= sizeof name)
        return;
    memcpy(name, value, n);
    name[n] = '\0';
    for (const auto &s : systems) {
        if (strcmp(s.name, name) != 0)
            continue;
        out->major = s.major;
        out->minor = s.minor;
        out->build = s.build;
        out->wow64 = wide;
        out->bits = wide ? 64 : 32;
        return;
    }
}

int host_system_is_64bit(void)
{
    platform_system system;
    platform_system_describe(&system);
    return system.wow64;
}

int host_system_wants_signed_drivers(void)
{
    platform_system system;
    platform_system_describe(&system);
    return system.bits == 64 && (system.major > 6 || (system.major == 6 && system.minor >= 2));
}

// The helper's reply, as the real one words it: "ok", or "failed" and the
// code in eight hexadecimal digits.
static char helper_reply[32];
static int helper_replied;

void host_helper_answer(int ok)
{
    if (!host_system_is_64bit()) {
        helper_replied = 0;
        return;
    }
    if (ok)
        snprintf(helper_reply, sizeof helper_reply, "ok");
    else
        snprintf(helper_reply, sizeof helper_reply, "failed %08lX", platform_last_error() & 0xFFFFFFFFul);
    helper_replied = 1;
}

const char *platform_helper_reply(void)
{
    return helper_replied ? helper_reply : nullptr;
}
