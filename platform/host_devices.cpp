// Host stand-in for the devices the system knows: one text file per device
// in the store's devices/ (the store is described in host_store.cpp), and
// the driver update that gives the connected ones an INF of the store.
//
// A device file holds key=value lines (other lines are kept as they are):
//   hardware_ids=USB\VID_2341&PID_0043&REV_0001;USB\VID_2341&PID_0043
//   compatible_ids=USB\Class_02&SubClass_02&Prot_01;USB\Class_02
//   connected=1            1 plugged in now, 0 only remembered
//   config_flags=0x00000000
//   driver=oem0.inf        written when a driver update reaches the device
// IDs are separated by ';'. A missing or empty hardware_ids, compatible_ids
// or config_flags line makes that property unreadable, as on Windows.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// One remembered device. The lines stay in file order and are not parsed up front: lookups scan
// them, and a write puts them all back, which is how lines the code does not understand survive a
// change.
struct device_record {
    std::string file;                  // name in devices/
    std::vector<std::string> lines;    // the file, line by line
};

}  // namespace

// A snapshot of devices/, filled once by platform_device_set_open. The vector does not grow after
// that, so a platform_device can name its record by index, and pointers into the vector stay good
// until the set is closed.
struct platform_device_set {
    std::string dir;
    std::vector<device_record> devices;
};

// Filter for host_list_names that turns no name away.
static bool any_name(const char *)
{
    return true;
}

// Appends the lines of `text` without their line ends. Both LF and CRLF are taken, and a last line
// without a newline still counts: "a\r\nb" gives "a" and "b". A final newline adds no empty line
// after it.
static void split_lines(const std::string &text, std::vector<std::string> *lines)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos)
            eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines->push_back(line);
        pos = eol + 1;
    }
}

// The value of `key` in a record; false when the line is missing.
static bool record_value(const device_record &r, const char *key, std::string *value)
{
    size_t n = strlen(key);
    for (const std::string &line : r.lines) {
        // The size test comes first so that line[n] exists. Requiring '=' right after the key
        // keeps a longer key with the same start from matching. The first matching line wins, and
        // record_write replaces that same one.
        if (line.size() > n && line.compare(0, n, key) == 0 && line[n] == '=') {
            *value = line.substr(n + 1);
            return true;
        }
    }
    return false;
}

// Sets `key` in a record and writes the file back whole: a new file beside
// it, then renamed over it, so a reader never sees half a record.
static int record_write(platform_device_set *set, device_record *r, const char *key, const std::string &value)
{
    size_t n = strlen(key);
    bool found = false;
    for (std::string &line : r->lines) {
        if (line.size() > n && line.compare(0, n, key) == 0 && line[n] == '=') {
            line = std::string(key) + "=" + value;
            found = true;
            break;
        }
    }
    // A key the file never had, such as driver before the first update, goes in as a new last
    // line.
    if (!found)
        r->lines.push_back(std::string(key) + "=" + value);
    std::string text;
    for (const std::string &line : r->lines)
        text += line + "\n";
    std::string target = set->dir + "/" + r->file;
    // The temporary file sits in the same directory as its target because rename cannot move a
    // file across file systems. The process ID keeps two processes from sharing one name.
    std::string temp = set->dir + "/." + r->file + "." + std::to_string((long)getpid()) + ".new";
    // Process IDs get reused, so a file left by an interrupted run may already have this name.
    unlink(temp.c_str());
    if (!host_create_new_file(temp.c_str(), text, 0644)) {
        host_set_errno_error(errno);
        return 0;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        // The error is recorded before the cleanup, since unlink may change errno.
        host_set_errno_error(errno);
        unlink(temp.c_str());
        return 0;
    }
    return 1;
}

// Device IDs are compared without regard to case, but whole: a shorter, more general ID matches
// only if it is itself in the list.
static bool multi_sz_has(const std::vector<std::string> &ids, const char *id)
{
    for (const std::string &s : ids)
        if (strcasecmp(s.c_str(), id) == 0)
            return true;
    return false;
}

// Appends to `ids` without clearing it, so platform_driver_update can gather two properties in one
// list. Empty pieces are dropped: "A;;B;" gives "A" and "B", and an empty value gives nothing.
static void split_ids(const std::string &value, std::vector<std::string> *ids)
{
    size_t pos = 0;
    while (pos <= value.size()) {
        size_t end = value.find(';', pos);
        if (end == std::string::npos)
            end = value.size();
        if (end > pos)
            ids->push_back(value.substr(pos, end - pos));
        pos = end + 1;
    }
}

// Returns null only when the store directory cannot be had. A file that cannot be read is skipped,
// so indexes run without gaps over the devices that were loaded. The caller gives the set back
// with platform_device_set_close.
platform_device_set *platform_device_set_open(void)
{
    std::string dir;
    if (!host_store_dir(&dir))
        return nullptr;
    platform_device_set *set = new platform_device_set;
    set->dir = dir + "/devices";
    std::vector<std::string> names;
    // A store without devices/ is a system that remembers no device.
    if (host_list_names(set->dir, any_name, &names)) {
        for (const std::string &name : names) {
            std::string text;
            if (!host_read_file((set->dir + "/" + name).c_str(), &text))
                continue;
            device_record r;
            r.file = name;
            split_lines(text, &r.lines);
            set->devices.push_back(r);
        }
    }
    return set;
}

// Turns a handle filled by platform_device_at into its record, or sets the error and returns null.
// The handle holds just an index, so it has meaning only with the set it came from.
static device_record *device_of(platform_device_set *set, platform_device *device)
{
    if (!set || !device) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    unsigned long long index = device->opaque[0];
    if (index >= set->devices.size()) {
        host_set_error(HOST_ERROR_NO_SUCH_DEVINST);
        return nullptr;
    }
    return &set->devices[(size_t)index];
}

// Callers enumerate by counting `index` up from 0 until this fails with error 259, which marks the
// normal end of the list.
int platform_device_at(platform_device_set *set, unsigned index, platform_device *device)
{
    if (!set || !device) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (index >= set->devices.size()) {
        host_set_error(259);   // ERROR_NO_MORE_ITEMS
        return 0;
    }
    memset(device, 0, sizeof *device);
    device->opaque[0] = index;
    return 1;
}

// Builds the value in `bytes` first and copies it out only if it fits whole. Type and length are
// reported before the size check, so a caller can ask with a null buffer, allocate `length` bytes
// and call again.
int platform_device_property_read(platform_device_set *set, platform_device *device, int property,
                             void *buffer, unsigned size, unsigned *type, unsigned *length)
{
    device_record *r = device_of(set, device);
    if (!r)
        return 0;
    std::string value;
    std::string bytes;
    unsigned kind = 0;
    if (property == PLATFORM_PROPERTY_HARDWARE_IDS || property == PLATFORM_PROPERTY_COMPATIBLE_IDS) {
        const char *key = property == PLATFORM_PROPERTY_HARDWARE_IDS ? "hardware_ids" : "compatible_ids";
        std::vector<std::string> ids;
        if (record_value(*r, key, &value))
            split_ids(value, &ids);
        // A missing line, an empty value and a value of nothing but separators all end up here.
        if (ids.empty()) {
            host_set_error(HOST_ERROR_INVALID_DATA);
            return 0;
        }
        for (const std::string &id : ids) {
            bytes += id;
            bytes.push_back('\0');
        }
        // The extra terminator closes the list: the IDs "AB" and "C" become AB\0C\0\0, so the
        // reported length is 6 bytes.
        bytes.push_back('\0');
        kind = PLATFORM_TYPE_MULTI_SZ;
    } else if (property == PLATFORM_PROPERTY_CONFIG_FLAGS) {
        if (!record_value(*r, "config_flags", &value) || value.empty()) {
            host_set_error(HOST_ERROR_INVALID_DATA);
            return 0;
        }
        char *end = nullptr;
        // Base 0 accepts the 0x form that platform_device_property_write stores as well as plain
        // decimal. Text left over after the number, or no number at all, leaves `end` short of the
        // terminator and is refused below.
        unsigned long flags = strtoul(value.c_str(), &end, 0);
        if (*end != '\0' || flags > 0xFFFFFFFFul) {
            host_set_error(HOST_ERROR_INVALID_DATA);
            return 0;
        }
        uint32_t v = (uint32_t)flags;
        bytes.assign((const char *)&v, sizeof v);
        kind = PLATFORM_TYPE_DWORD;
    } else {
        host_set_error(HOST_ERROR_INVALID_DATA);
        return 0;
    }
    if (type)
        *type = kind;
    if (length)
        *length = (unsigned)bytes.size();
    if (!buffer || bytes.size() > size) {
        host_set_error(HOST_ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    memcpy(buffer, bytes.data(), bytes.size());
    return 1;
}

// Only the config flags can be written, as exactly four bytes in host byte order. The value 0x40
// is stored as config_flags=0x00000040, which the read side parses back to the same number.
int platform_device_property_write(platform_device_set *set, platform_device *device, int property,
                                 const void *data, unsigned size)
{
    device_record *r = device_of(set, device);
    if (!r)
        return 0;
    if (property != PLATFORM_PROPERTY_CONFIG_FLAGS || !data || size != 4) {
        host_set_error(HOST_ERROR_INVALID_DATA);
        return 0;
    }
    uint32_t v;
    // Copied rather than read through a cast pointer, because `data` need not be aligned for a
    // 32-bit integer.
    memcpy(&v, data, sizeof v);
    char text[11];   // "0x" + 8 hex digits + terminator
    snprintf(text, sizeof text, "0x%08X", (unsigned)v);
    return record_write(set, r, "config_flags", text);
}

// Anything but exactly "1", a missing connected line included, counts as absent. That is still a
// successful call.
int platform_device_status(platform_device_set *set, platform_device *device, unsigned *status)
{
    device_record *r = device_of(set, device);
    if (!r)
        return 0;
    if (!status) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string value;
    *status = record_value(*r, "connected", &value) && value == "1" ? PLATFORM_DEVICE_PRESENT : PLATFORM_DEVICE_ABSENT;
    return 1;
}

void platform_device_set_close(platform_device_set *set)
{
    delete set;
}

int platform_driver_update(void *window, const char *id, const char *inf_path)
{
    (void)window;   // the host shows no dialogs of its own
    if (!id || !*id || !inf_path) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        host_helper_answer(0);
        return 0;
    }
    platform_device_set *set = platform_device_set_open();
    if (!set) {
        host_helper_answer(0);
        return 0;
    }
    std::vector<size_t> matches;
    for (size_t i = 0; i < set->devices.size(); i++) {
        const device_record &r = set->devices[i];
        std::string value;
        if (!record_value(r, "connected", &value) || value != "1")
            continue;
        std::vector<std::string> ids;
        if (record_value(r, "hardware_ids", &value))
            split_ids(value, &ids);
        if (record_value(r, "compatible_ids", &value))
            split_ids(value, &ids);
        if (multi_sz_has(ids, id))
            matches.push_back(i);
    }
    int ok = 0;
    std::string stored;
    if (matches.empty()) {
        host_set_error(HOST_ERROR_NO_SUCH_DEVINST);
    } else if (host_store_inf_copy(inf_path, &stored)) {
        ok = 1;
        for (size_t i : matches)
            if (!record_write(set, &set->devices[i], "driver", stored))
                ok = 0;
    }
    platform_device_set_close(set);
    host_helper_answer(ok);
    return ok;
}

