// Putting the payload's INF files into the driver store, and making devices
// that carry the INF's hardware IDs use it.
#include "driver/driver.h"
#include "platform/platform.h"

#include <stdio.h>
#include <string.h>

// A line text as the setup services return it: at most 8191 characters.
#define LINE_TEXT_SIZE 8192
// A device's ID lists are read into this much room; longer ones match nothing.
#define PROPERTY_SIZE 32768

void *driver_parent_window;

int multi_sz_contains(const char *list, const char *id)
{
    if (!list || !id)
        return 0;
    for (const char *s = list; *s; s += strlen(s) + 1) {
        const char *a = s;
        const char *b = id;
        while (*a && *b) {
            char ca = (*a >= 'A' && *a <= 'Z') ? (char)(*a - 'A' + 'a') : *a;
            char cb = (*b >= 'A' && *b <= 'Z') ? (char)(*b - 'A' + 'a') : *b;
            if (ca != cb)
                break;
            a++;
            b++;
        }
        if (*a == '\0' && *b == '\0')
            return 1;
    }
    return 0;
}

// The 64-bit helper's reply to the last store (null: this process stored).
static char store_reply[64];
static int store_replied;

static void keep_store_reply(void)
{
    const char *reply = platform_helper_reply();
    store_replied = reply != nullptr;
    if (reply)
        bounded_copy(store_reply, sizeof store_reply, reply);
}

const char *driver_store_reply(void)
{
    return store_replied ? store_reply : nullptr;
}

// XP, Vista and 7: the systems whose messages the wizard's texts were
// written for.
static int system_known_since_xp(void)
{
    platform_system system;
    platform_system_describe(&system);
    return system.major < 6 || (system.major == 6 && system.minor < 2);
}

int install_infs(void)
{
    for (int i = 0; i < inf_list.count; i++) {
        inf_list_entry *entry = &inf_list.entries[i];
        if (entry->installed)
            continue;
        int stored = platform_inf_store(entry->path);
        unsigned long code = platform_last_error();
        keep_store_reply();
        if (!stored) {
            char system_text[800];   // the room FormatMessageA is given
            platform_error_text(code, system_text, sizeof system_text);
            // The system has no words for setup and signing codes; ours
            // stand in, with what to do. On the systems the wizard was
            // first written for, a text of the system's own stands alone.
            const char *advice = nullptr;
            if (system_text[0] == '\0' || !system_known_since_xp()) {
                advice = driver_error_advice(code);
                if (system_text[0] == '\0' && driver_error_text(code))
                    bounded_copy(system_text, sizeof system_text, driver_error_text(code));
            }
            char message[2048];      // path (up to 1024 + name), system text and advice
            snprintf(message, sizeof message,
                     "Driver Installation Failed.\nAn error occurred while installing an INF file:\n"
                     "%s\nWindows error: %08lX = \"%s\"%s%s",
                     entry->path, code & 0xFFFFFFFFul, system_text, advice ? "\n\n" : "", advice ? advice : "");
            set_error_text("%s", message);
            return -1;
        }
        entry->installed = 1;
        refresh_inf_devices(entry->path);
    }
    return 0;
}

// Flags a device that the system remembers but that is not connected, so
// that its driver is installed again when it next appears.
static int mark_for_reinstall(platform_device_set *set, platform_device *device)
{
    unsigned status = 0;
    if (!platform_device_status(set, device, &status) || status != PLATFORM_DEVICE_ABSENT)
        return 0;   // connected devices were offered the update itself
    unsigned flags = 0;
    unsigned type = 0;
    unsigned length = 0;
    if (!platform_device_property_read(set, device, PLATFORM_PROPERTY_CONFIG_FLAGS, &flags, sizeof flags,
                                  &type, &length))
        return 0;
    flags |= PLATFORM_CONFIGFLAG_REINSTALL;
    return platform_device_property_write(set, device, PLATFORM_PROPERTY_CONFIG_FLAGS, &flags, sizeof flags)
               ? 1 : 0;
}

struct refresh_refusal refresh_refused;

// An accepted update counts one, however many connected devices it touched,
// and only when a connected device carries the ID: an acceptance is no
// proof that a device took the driver (Wine accepts with no device at
// all). When the devices cannot be listed, the system's answer is all there
// is. Connected devices whose update was refused are noted, so that the
// page can say so.
static int refresh_devices_for_id(const char *inf_path, const char *id)
{
    int accepted = platform_driver_update(driver_parent_window, id, inf_path);
    unsigned long refusal = accepted ? 0 : platform_last_error();

    platform_device_set *set = platform_device_set_open();
    if (!set)
        return accepted ? 1 : 0;
    int connected = 0;
    int flagged = 0;
    // Two zero bytes past the room, so that any list read ends as a list.
    static char ids[PROPERTY_SIZE + 2];
    static const int lists[2] = {PLATFORM_PROPERTY_HARDWARE_IDS, PLATFORM_PROPERTY_COMPATIBLE_IDS};
    platform_device device;
    for (unsigned index = 0; platform_device_at(set, index, &device); index++) {
        int carries = 0;
        for (int l = 0; l < 2; l++) {
            unsigned type = 0;
            unsigned length = 0;
            memset(ids, 0, sizeof ids);
            if (platform_device_property_read(set, &device, lists[l], ids, PROPERTY_SIZE, &type, &length) &&
                type == PLATFORM_TYPE_MULTI_SZ && multi_sz_contains(ids, id)) {
                carries = 1;
                flagged += mark_for_reinstall(set, &device);
            }
        }
        unsigned status = 0;
        if (carries && platform_device_status(set, &device, &status) && status == PLATFORM_DEVICE_PRESENT)
            connected++;
    }
    platform_device_set_close(set);
    if (!accepted && connected) {
        if (!refresh_refused.connected_not_updated) refresh_refused.code = refusal;
        refresh_refused.connected_not_updated += connected;
    }
    return (accepted && connected ? 1 : 0) + flagged;
}

int refresh_inf_devices(const char *inf_path)
{
    platform_inf *inf = platform_inf_open(inf_path);
    if (!inf)
        return 0;
    int count = 0;
    platform_inf_line line;
    if (platform_inf_first_line(inf, "DeviceList", &line)) {
        static char text[LINE_TEXT_SIZE];
        do {
            if (!platform_inf_line_text(&line, text, sizeof text))
                continue;
            const char *id = has_prefix(text, "DriverInstall,");
            if (id && *id)
                count += refresh_devices_for_id(inf_path, id);
        } while (platform_inf_next_line(&line));
    }
    platform_inf_close(inf);
    return count;
}

int refresh_installed_infs(void)
{
    memset(&refresh_refused, 0, sizeof refresh_refused);
    int count = 0;
    for (int i = 0; i < inf_list.count; i++)
        if (inf_list.entries[i].installed)
            count += refresh_inf_devices(inf_list.entries[i].path);
    return count;
}
