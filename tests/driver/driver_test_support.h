// Scratch stores, files and device records shared by the driver tests.
#ifndef CORVEXA_TESTS_DRIVER_SUPPORT_H
#define CORVEXA_TESTS_DRIVER_SUPPORT_H

#include "driver/driver.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace driver_test {

inline std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::string &path, const std::string &bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline bool exists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Forgets the INF copies of an earlier test in this process.
inline void reset_inf_list(void)
{
    for (int i = 0; i < inf_list.count; i++) {
        free(inf_list.entries[i].path);
        inf_list.entries[i].path = nullptr;
        inf_list.entries[i].installed = 0;
    }
    inf_list.count = 0;
}

// A fresh scratch directory holding the stand-in system store (system/, not
// created) and the private temporary directory (temp/, not created: the
// program makes it), named through the environment.
class scratch_store {
public:
    scratch_store()
    {
        char pattern[] = "/tmp/corvexa-driver-test-XXXXXX";
        char *dir = mkdtemp(pattern);
        if (!dir)
            abort();
        root = dir;
        chmod(root.c_str(), 0755);   // an unprivileged run must be able to enter it
        system_dir = root + "/system";
        temp_dir = root + "/temp";
        setenv("CORVEXA_SYSTEM_DIR", system_dir.c_str(), 1);
        setenv("CORVEXA_TEMP_DIR", temp_dir.c_str(), 1);
    }
    ~scratch_store()
    {
        std::error_code ignored;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    std::string inf_dir() const { return system_dir + "/inf"; }
    std::string devices_dir() const { return system_dir + "/devices"; }
    std::string temp_copy(const char *name = "cdc_acm_class.inf") const { return temp_dir + "/" + name; }

    // A device record as the store keeps it.
    void add_device(const std::string &name, const std::string &hardware_ids,
                    const std::string &compatible_ids, int connected, const std::string &config_flags)
    {
        std::string text;
        if (!hardware_ids.empty())
            text += "hardware_ids=" + hardware_ids + "\n";
        if (!compatible_ids.empty())
            text += "compatible_ids=" + compatible_ids + "\n";
        text += "connected=" + std::to_string(connected) + "\n";
        if (!config_flags.empty())
            text += "config_flags=" + config_flags + "\n";
        write_file(devices_dir() + "/" + name, text);
    }
    std::string device_value(const std::string &name, const std::string &key) const
    {
        std::istringstream in(read_file(devices_dir() + "/" + name));
        std::string line;
        while (std::getline(in, line))
            if (line.compare(0, key.size() + 1, key + "=") == 0)
                return line.substr(key.size() + 1);
        return "";
    }

    std::string root, system_dir, temp_dir;
};

// The payload's INF as the fixture payload holds it (CR LF line ends).
inline std::string fixture_inf(void)
{
    return read_file(std::string(CORVEXA_DRIVER_FIXTURE_PAYLOAD) + "/files/cdc_acm_class.inf");
}

inline std::string replace_once(std::string s, const std::string &from, const std::string &to)
{
    size_t at = s.find(from);
    if (at != std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace driver_test

#endif
