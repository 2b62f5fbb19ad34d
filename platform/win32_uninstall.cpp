// The current user's entries of Apps & features (Programs and Features):
// keys below HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall, which
// an ordinary user may write.
#include <windows.h>

#include <string.h>

#include "platform/platform.h"

static const char uninstall_root[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The key's path below HKCU; a key is one plain name, nothing a path reads.
static int key_path(const char *key, char *out, size_t size)
{
    size_t n = key ? strlen(key) : 0;
    if (n == 0 || n > 200 || strcmp(key, ".") == 0 || strcmp(key, "..") == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    for (const char *c = key; *c; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '-' ||
              *c == '_' || *c == '.')) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
    if (sizeof uninstall_root + n > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    memcpy(out, uninstall_root, sizeof uninstall_root - 1);
    memcpy(out + sizeof uninstall_root - 1, key, n + 1);
    return 1;
}

static int set_text(HKEY key, const char *name, const char *value)
{
    LONG result = RegSetValueExA(key, name, 0, REG_SZ, (const BYTE *)value, (DWORD)strlen(value) + 1);
    if (result != ERROR_SUCCESS)
        SetLastError((DWORD)result);
    return result == ERROR_SUCCESS;
}

static int set_number(HKEY key, const char *name, DWORD value)
{
    LONG result = RegSetValueExA(key, name, 0, REG_DWORD, (const BYTE *)&value, sizeof value);
    if (result != ERROR_SUCCESS)
        SetLastError((DWORD)result);
    return result == ERROR_SUCCESS;
}

int platform_uninstall_entry_write(const char *key, const char *display_name, const char *version,
                                   const char *publisher, const char *location, const char *command)
{
    char path[512];
    if (!key_path(key, path, sizeof path))
        return 0;
    HKEY entry;
    LONG result =
        RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, NULL, &entry, NULL);
    if (result != ERROR_SUCCESS) {
        SetLastError((DWORD)result);
        return 0;
    }
    // REG_SZ, never REG_EXPAND_SZ: nothing in the folder's name is expanded.
    int ok = set_text(entry, "DisplayName", display_name) && set_text(entry, "DisplayVersion", version) &&
             set_text(entry, "Publisher", publisher) && set_text(entry, "InstallLocation", location) &&
             set_text(entry, "UninstallString", command) && set_number(entry, "NoModify", 1) &&
             set_number(entry, "NoRepair", 1);
    DWORD error = GetLastError();
    RegCloseKey(entry);
    if (!ok)
        SetLastError(error);
    return ok;
}

int platform_uninstall_entry_remove(const char *key)
{
    char path[512];
    if (!key_path(key, path, sizeof path))
        return 0;
    LONG result = RegDeleteKeyA(HKEY_CURRENT_USER, path);
    if (result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND)
        return 1;
    SetLastError((DWORD)result);
    return 0;
}

int platform_uninstall_entry_read(const char *key, const char *name, char *buffer, size_t size)
{
    char path[512];
    if (!key_path(key, path, sizeof path))
        return 0;
    if (size == 0 || size > 0x7fffffff) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    HKEY entry;
    LONG result = RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_QUERY_VALUE, &entry);
    if (result != ERROR_SUCCESS) {
        SetLastError((DWORD)result);
        return 0;
    }
    DWORD type = 0, length = (DWORD)size - 1;
    result = RegQueryValueExA(entry, name, NULL, &type, (BYTE *)buffer, &length);
    RegCloseKey(entry);
    if (result != ERROR_SUCCESS || type != REG_SZ) {
        buffer[0] = '\0';
        SetLastError(result != ERROR_SUCCESS ? (DWORD)result : ERROR_INVALID_DATA);
        return 0;
    }
    buffer[length < size ? length : size - 1] = '\0';
    return 1;
}
