// What both implementations of the platform interface share (see shared.h).
#include "platform/shared.h"

#include <string.h>

// Windows' numbers for the failures named here; the host gives the same.
enum : unsigned long {
    code_file_not_found = 2,            // ERROR_FILE_NOT_FOUND
    code_path_not_found = 3,            // ERROR_PATH_NOT_FOUND
    code_access_denied = 5,             // ERROR_ACCESS_DENIED
    code_write_protect = 19,            // ERROR_WRITE_PROTECT
    code_lock_violation = 33,           // ERROR_LOCK_VIOLATION
    code_handle_disk_full = 39,         // ERROR_HANDLE_DISK_FULL
    code_invalid_parameter = 87,        // ERROR_INVALID_PARAMETER
    code_disk_full = 112,               // ERROR_DISK_FULL
    code_filename_exced_range = 206,    // ERROR_FILENAME_EXCED_RANGE
    code_directory = 267,               // ERROR_DIRECTORY
    code_no_unicode_translation = 1113, // ERROR_NO_UNICODE_TRANSLATION
    code_cancelled = 1223,              // ERROR_CANCELLED
    code_resource_not_found = 1814,     // ERROR_RESOURCE_NOT_FOUND
    code_cant_resolve_filename = 1921,  // ERROR_CANT_RESOLVE_FILENAME
    // The setup services' and driver signing's own codes.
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
    code_trust_subject_not_trusted = 0x800B0004ul,
    code_trust_no_signature = 0x800B0100ul,
    code_cert_untrusted_root = 0x800B0109ul
};

// Pairs, not a one-to-one map: a failure may have several rows, so code 2 and code 3 both count as
// PLATFORM_FAILURE_MISSING. code_invalid_parameter, code_wrong_inf_style and
// code_driver_store_add_failed have no row, so platform_error_is answers 0 for them whatever
// failure is asked about.
static const struct {
    int failure;
    unsigned long code;
} failures[] = {
    {PLATFORM_FAILURE_LINK, code_cant_resolve_filename},
    {PLATFORM_FAILURE_LOCK_HELD, code_lock_violation},
    {PLATFORM_FAILURE_MISSING, code_file_not_found},
    {PLATFORM_FAILURE_MISSING, code_path_not_found},
    {PLATFORM_FAILURE_NO_ROOM, code_disk_full},
    {PLATFORM_FAILURE_NO_ROOM, code_handle_disk_full},
    {PLATFORM_FAILURE_ACCESS_DENIED, code_access_denied},
    {PLATFORM_FAILURE_ACCESS_DENIED, code_write_protect},
    {PLATFORM_FAILURE_WRONG_KIND, code_directory},
    {PLATFORM_FAILURE_NAME_TOO_LONG, code_filename_exced_range},
    {PLATFORM_FAILURE_NAME_NOT_IN_CODE_PAGE, code_no_unicode_translation},
    {PLATFORM_FAILURE_CANCELLED, code_cancelled},
    {PLATFORM_FAILURE_HELPER, code_in_wow64},
    {PLATFORM_FAILURE_HELPER, code_resource_not_found},
    {PLATFORM_FAILURE_NO_DEVICE, code_no_such_devinst},
    {PLATFORM_FAILURE_BLOCKED, code_driver_install_blocked},
    {PLATFORM_FAILURE_SIGNING, code_no_catalog_for_oem_inf},
    {PLATFORM_FAILURE_SIGNING, code_no_authenticode_catalog},
    {PLATFORM_FAILURE_SIGNING, code_authenticode_disallowed},
    {PLATFORM_FAILURE_SIGNING, code_authenticode_trust_not_established},
    {PLATFORM_FAILURE_SIGNING, code_authenticode_publisher_not_trusted},
    {PLATFORM_FAILURE_SIGNING, code_signature_osattribute_mismatch},
    {PLATFORM_FAILURE_SIGNING, code_trust_subject_not_trusted},
    {PLATFORM_FAILURE_SIGNING, code_trust_no_signature},
    {PLATFORM_FAILURE_SIGNING, code_cert_untrusted_root},
};

// Both halves of a row must match, so a failure with several codes is found at whichever row holds
// the code. Code 3 asked as PLATFORM_FAILURE_MISSING passes over the row with 2 and matches the
// next one. An unknown code or failure gives 0.
int platform_error_is(unsigned long code, int failure)
{
    for (const auto &f : failures)
        if (f.failure == failure && f.code == code)
            return 1;
    return 0;
}

// Ask right after the call that failed: the last error is read only now, and a call made in
// between may have replaced it.
int platform_last_error_is(int failure)
{
    return platform_error_is(platform_last_error(), failure);
}

// Windows' FormatMessage has no text for the setup codes (0xE0000000 and
// up), so without these a failure would read "Windows error: E000022F = """.
static const struct {
    // Searched by value, so the order of the rows does not matter as long as no code appears
    // twice.
    unsigned long code;
    const char *text;
} words[] = {
    {code_file_not_found, "The system cannot find the file specified."},
    {code_access_denied, "Access is denied."},
    {code_cancelled, "The operation was canceled by the user."},
    {code_resource_not_found, "The program's 64-bit helper is missing from it."},
    {code_wrong_inf_style, "The INF file is not of the kind Windows installs."},
    {code_no_such_devinst, "No device that is plugged in now carries the driver's hardware ID."},
    {code_no_catalog_for_oem_inf, "The driver package is not signed (its INF names no catalog file)."},
    {code_in_wow64, "A 32-bit program may not install drivers for devices on 64-bit Windows."},
    {code_no_authenticode_catalog, "The driver package has no signed catalog."},
    {code_authenticode_disallowed, "The driver package's signature is not allowed on this computer."},
    {code_authenticode_trust_not_established,
     "The driver package's signature could not be verified: its publisher is not trusted on this computer."},
    {code_authenticode_publisher_not_trusted, "The publisher of the driver package is not trusted on this computer."},
    {code_signature_osattribute_mismatch, "The driver package's signature is not valid for this version of Windows."},
    {code_driver_store_add_failed, "Windows could not add the driver package to its driver store."},
    {code_driver_install_blocked, "A policy of this computer blocks the installation of this driver."},
    {code_trust_subject_not_trusted, "The driver package's signature is not trusted."},
    {code_trust_no_signature, "The driver package is not signed."},
    {code_cert_untrusted_root, "The driver package's signature ends in a certificate this computer does not trust."},
};

// The text is a string literal: it lasts for the whole run and must not be freed. Null means the
// table has no words for the code, as for 3 or 112, and the caller needs another source for the
// text.
const char *platform_error_words(unsigned long code)
{
    for (const auto &w : words)
        if (w.code == code)
            return w.text;
    return nullptr;
}

int shared_plain_name(const char *name)
{
    // The null test has to come first, since strpbrk and strcmp read the string. The dots are
    // compared as whole names, so these two tests leave "..a" or ".inf" alone.
    if (!name || name[0] == '\0' || strpbrk(name, shared_refused_in_name) || strcmp(name, ".") == 0 ||
        strcmp(name, "..") == 0) {
        shared_set_error(code_invalid_parameter);
        return 0;
    }
    return 1;
}

// Checks the arguments only; whether the name exists in the level is not looked at.
int shared_level_and_name(const platform_dir *dir, const char *name)
{
    if (!dir) {
        shared_set_error(code_invalid_parameter);
        return 0;
    }
    return shared_plain_name(name);
}

// Needs a non-null `name`, and at least shared_temp_random_length bytes in `random`. On failure
// `out` is left as it was.
int shared_temp_name(char *out, size_t size, const char *name, const unsigned char *random)
{
    // sizeof counts the literal's terminator, which must not end up in the middle of the name.
    static const size_t mark = sizeof PLATFORM_TEMP_MARK - 1;
    size_t letters = strlen(shared_temp_letters);
    size_t count = shared_temp_random_length;
    size_t length = strlen(name);
    // The 1 is for the terminator. With a mark of 9 characters and 8 random letters, "a.inf" needs
    // 5 + 9 + 8 + 1 = 23 bytes: a size of 23 is enough, 22 is refused.
    if (length + mark + count + 1 > size) {
        shared_set_error(code_filename_exced_range);
        return 0;
    }
    memcpy(out, name, length);
    memcpy(out + length, PLATFORM_TEMP_MARK, mark);
    // The remainder turns whatever value a byte has into a valid index: with 16 letters, byte 47
    // picks letter 15. The letters must not be empty, or this divides by zero.
    for (size_t i = 0; i < count; ++i)
        out[length + mark + i] = shared_temp_letters[random[i] % letters];
    out[length + mark + count] = '\0';
    return 1;
}

// 1 when `rest` is a random part as shared_temp_name makes it, and nothing
// more.
static int random_part(const char *rest)
{
    // strspn stops at the first character that is not one of the letters, or at the terminator.
    // Requiring both the end and the exact count refuses a part that is too short, too long or
    // followed by a suffix such as ".bak".
    size_t n = strspn(rest, shared_temp_letters);
    return rest[n] == '\0' && n == shared_temp_random_length;
}

// Letter case counts in both forms. Given "a.txt", a temporary made for "a.txt.old" is not taken,
// because the mark must follow the name at once; with a null name it is.
int shared_is_leftover(const char *entry, const char *name)
{
    static const size_t mark = sizeof PLATFORM_TEMP_MARK - 1;
    if (!name) {
        // The last mark: a name may hold the text before its own suffix.
        const char *last = nullptr;
        for (const char *at = strstr(entry, PLATFORM_TEMP_MARK); at; at = strstr(at + 1, PLATFORM_TEMP_MARK))
            last = at;
        // A mark at the very start has no file name before it, so such an entry is not taken for a
        // leftover.
        return last && last != entry && random_part(last + mark);
    }
    size_t length = strlen(name);
    // The order keeps the reads inside `entry`: only when the whole name matched is entry + length
    // known to lie within it, and only when the mark matched too may the random part be looked at.
    return strncmp(entry, name, length) == 0 && strncmp(entry + length, PLATFORM_TEMP_MARK, mark) == 0 &&
           random_part(entry + length + mark);
}

int shared_is_inf_name(const char *name)
{
    static const char suffix[] = ".inf";
    size_t n = strlen(name);
    // Refuses a bare ".inf", and keeps n - 4 below from wrapping round, as size_t has no negative
    // values.
    if (n <= 4)
        return 0;
    for (size_t i = 0; i < 4; ++i) {
        char c = name[n - 4 + i];
        // Folded by hand for ASCII only, so the answer does not change with the locale as
        // tolower's could.
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
        if (c != suffix[i])
            return 0;
    }
    return 1;
}

// Works within the text's own buffer: "Denied. \r\n" becomes "Denied." and gives 7. Null gives 0,
// and a text of nothing but blanks and line ends becomes empty.
size_t tidy_system_text(char *text)
{
    if (!text)
        return 0;
    size_t n = 0;
    // `n` never gets ahead of `c`, so no character is overwritten before it has been read.
    for (const char *c = text; *c; c++)
        if (*c != '\r')
            text[n++] = *c;
    // Runs after the CRs are gone, so a final CR LF is only an LF here. The test of n comes first
    // to keep text[n - 1] from reaching before the start.
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == ' ' || text[n - 1] == '\t'))
        n--;
    text[n] = '\0';
    return n;
}
