// Which Windows the driver step meets, and the errors of the setup services
// and of driver signing in plain words (the platform's, for the codes the
// system has no text for) with what to do about each on this system.
#include "driver/driver.h"
#include "platform/platform.h"

#include <stdio.h>

int driver_system(void)
{
    platform_system system;
    platform_system_describe(&system);
    if (system.major < 6)
        return driver_system_xp;
    if (system.major >= 10)
        return driver_system_own_driver;
    if (system.major == 6 && system.minor >= 2 && system.bits == 64)
        return driver_system_signed_only;
    return driver_system_vista_to_8;
}

int driver_not_needed(void)
{
    return driver_system() == driver_system_own_driver;
}

void driver_system_words(char *buffer, size_t size)
{
    platform_system s;
    platform_system_describe(&s);
    const char *name = "";
    if (s.major < 5 || (s.major == 5 && s.minor == 0))
        name = "2000";
    else if (s.major == 5)
        name = "XP";
    else if (s.major == 6)
        name = s.minor == 0 ? "Vista" : s.minor == 1 ? "7" : s.minor == 2 ? "8" : "8.1";
    else
        name = s.build >= 22000 ? "11" : "10";
    snprintf(buffer, size, "Windows %s (%d-bit%s, version %u.%u.%u)", name, s.bits,
             s.wow64 ? ", this 32-bit program under WOW64" : "", s.major, s.minor, s.build);
}

const char *driver_error_text(unsigned long code)
{
    return platform_error_words(code);
}

const char *driver_error_advice(unsigned long code)
{
    int kind = driver_system();
    if (platform_error_is(code, PLATFORM_FAILURE_SIGNING)) {
        if (kind == driver_system_own_driver)
            return "Windows 10 and later install signed drivers only, and this one is not needed there: Windows' "
                   "own USB serial driver takes the board. Skip the driver.";
        if (kind == driver_system_signed_only)
            return "64-bit Windows 8 and 8.1 install signed drivers only and offer no choice: skip the driver. "
                   "Windows 10 and later need none.";
        return "Windows on this computer refuses unsigned drivers: skip the driver, or ask its administrator.";
    }
    if (platform_error_is(code, PLATFORM_FAILURE_ACCESS_DENIED))
        return "Installing a driver needs administrator rights: start the program with \"Run as "
               "administrator\", or skip the driver and go on.";
    if (platform_error_is(code, PLATFORM_FAILURE_CANCELLED))
        return "Windows' own question about the driver was answered no. Click \"Next\" to try again and let "
               "Windows install it, or skip the driver and go on.";
    if (platform_error_is(code, PLATFORM_FAILURE_HELPER))
        return "On 64-bit Windows this program hands the driver work to a 64-bit helper of its own, which could "
               "not do it. Skip the driver and go on, or run the program again.";
    if (platform_error_is(code, PLATFORM_FAILURE_NO_DEVICE))
        return "Plug the board in and try again; the driver is installed for it when it is first plugged in.";
    if (platform_error_is(code, PLATFORM_FAILURE_MISSING))
        return "The driver's INF copy in the temporary folder is gone. Start the program again.";
    if (platform_error_is(code, PLATFORM_FAILURE_BLOCKED))
        return "Ask the administrator of this computer about its device installation policy, or skip the "
               "driver and go on.";
    return nullptr;
}
