// Which Windows the driver step meets, and the errors of the setup services
// and of driver signing in plain words: Windows' own FormatMessage has no
// text for the setup codes (0xE0000000 and up), so without this table a
// failure would read "Windows error: E000022F = """.
#include "driver/driver.h"
#include "platform/platform.h"

#include <stdio.h>

// Turns the version and bitness from platform_system_describe into one of the four kinds. The
// tests for 5 and below, 10 and above, and 64-bit 6.2 and 6.3 come first; whatever is left is
// driver_system_vista_to_8. So 6.1 gives that kind in either bitness, while 6.3 gives it only on
// 32-bit Windows.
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

// Rests on driver_system, so the boundary at major version 10 is kept in one place.
int driver_not_needed(void)
{
    return driver_system() == driver_system_own_driver;
}

void driver_system_words(char *buffer, size_t size)
{
    platform_system s;
    platform_system_describe(&s);
    const char *name = "";
    // Versions up to 5.0 are taken here, so the next branch sees only 5.1 and higher 5.x, and 5.2
    // is also called XP.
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

// The codes users meet when a driver is installed, with Windows' numbers.
enum : unsigned long {
    // Plain Win32 codes are written in decimal here, but install_infs prints every code as eight
    // hex digits: 1223 appears in its message as 000004C7.
    code_file_not_found = 2,
    code_access_denied = 5,
    code_cancelled = 1223,
    code_resource_not_found = 1814,
    code_wrong_inf_style = 0xE0000100ul,
    code_no_such_devinst = 0xE000020Bul,
    code_no_catalog_for_oem_inf = 0xE000022Ful,
    code_in_wow64 = 0xE0000235ul,
    code_no_authenticode_catalog = 0xE000023Ful,
    code_authenticode_disallowed = 0xE0000240ul,
    code_authenticode_trust_not_established = 0xE0000242ul,
    code_authenticode_publisher_not_trusted = 0xE0000243ul,
    code_signature_osattribute_mismatch = 0xE0000244ul,
    code_driver_store_add_failed = 0xE0000247ul,
    code_driver_install_blocked = 0xE0000248ul,
    // Codes from 0x800B0000 up come from Windows' trust and certificate checks, not from the setup
    // services, yet they can end a driver installation too.
    code_trust_subject_not_trusted = 0x800B0004ul,
    code_trust_no_signature = 0x800B0100ul,
    code_cert_untrusted_root = 0x800B0109ul
};

static const struct {
    unsigned long code;
    int signing; // a signature was missing or not trusted
    const char *text;
} errors[] = {
    {code_file_not_found, 0, "The system cannot find the file specified."},
    {code_access_denied, 0, "Access is denied."},
    {code_cancelled, 0, "The operation was canceled by the user."},
    {code_resource_not_found, 0, "The program's 64-bit helper is missing from it."},
    {code_wrong_inf_style, 0, "The INF file is not of the kind Windows installs."},
    {code_no_such_devinst, 0, "No device that is plugged in now carries the driver's hardware ID."},
    {code_no_catalog_for_oem_inf, 1, "The driver package is not signed (its INF names no catalog file)."},
    {code_in_wow64, 0, "A 32-bit program may not install drivers for devices on 64-bit Windows."},
    {code_no_authenticode_catalog, 1, "The driver package has no signed catalog."},
    {code_authenticode_disallowed, 1, "The driver package's signature is not allowed on this computer."},
    {code_authenticode_trust_not_established, 1,
     "The driver package's signature could not be verified: its publisher is not trusted on this computer."},
    {code_authenticode_publisher_not_trusted, 1,
     "The publisher of the driver package is not trusted on this computer."},
    {code_signature_osattribute_mismatch, 1,
     "The driver package's signature is not valid for this version of Windows."},
    {code_driver_store_add_failed, 0, "Windows could not add the driver package to its driver store."},
    {code_driver_install_blocked, 0, "A policy of this computer blocks the installation of this driver."},
    {code_trust_subject_not_trusted, 1, "The driver package's signature is not trusted."},
    {code_trust_no_signature, 1, "The driver package is not signed."},
    {code_cert_untrusted_root, 1, "The driver package's signature ends in a certificate this computer does not trust."},
};

// The result points to a string literal: the caller must not free it, and it stays valid
// throughout the run.
const char *driver_error_text(unsigned long code)
{
    for (const auto &e : errors)
        if (e.code == code)
            return e.text;
    return nullptr;
}

static int is_signing_error(unsigned long code)
{
    for (const auto &e : errors)
        if (e.code == code)
            return e.signing;
    return 0;
}

// Signing errors are settled first, because their advice depends on the kind of system; the other
// codes get the same advice everywhere. For example, 0xE000022F on 64-bit 8.1 is flagged as
// signing and meets driver_system_signed_only, so the user is told to skip the driver.
const char *driver_error_advice(unsigned long code)
{
    int kind = driver_system();
    if (is_signing_error(code)) {
        if (kind == driver_system_own_driver)
            return "Windows 10 and later install signed drivers only, and this one is not needed there: Windows' "
                   "own USB serial driver takes the board. Skip the driver.";
        if (kind == driver_system_signed_only)
            return "64-bit Windows 8 and 8.1 install signed drivers only and offer no choice: skip the driver. "
                   "Windows 10 and later need none.";
        // Left for XP and older, and for driver_system_vista_to_8, where an administrator may
        // still be able to allow the driver.
        return "Windows on this computer refuses unsigned drivers: skip the driver, or ask its administrator.";
    }
    switch (code) {
    case code_access_denied:
        return "Installing a driver needs administrator rights: start the program with \"Run as "
               "administrator\", or skip the driver and go on.";
    case code_cancelled:
        return "Windows' own question about the driver was answered no. Click \"Next\" to try again and let "
               "Windows install it, or skip the driver and go on.";
    case code_in_wow64:
    case code_resource_not_found:
        return "On 64-bit Windows this program hands the driver work to a 64-bit helper of its own, which could "
               "not do it. Skip the driver and go on, or run the program again.";
    case code_no_such_devinst:
        return "Plug the board in and try again; the driver is installed for it when it is first plugged in.";
    case code_file_not_found: return "The driver's INF copy in the temporary folder is gone. Start the program again.";
    case code_driver_install_blocked:
        return "Ask the administrator of this computer about its device installation policy, or skip the "
               "driver and go on.";
    // Codes with a text but no advice, such as code_wrong_inf_style, end here as unknown ones do;
    // install_infs then adds no paragraph to its message.
    default: return nullptr;
    }
}
