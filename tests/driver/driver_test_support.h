// Scratch stores, files and device records shared by the driver tests.
#ifndef CORVEXA_TESTS_DRIVER_SUPPORT_H
#define CORVEXA_TESTS_DRIVER_SUPPORT_H

#include "driver/driver.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace driver_test {

using test_support::path_exists;
using test_support::read_file;
using test_support::write_file_making_dirs;

#ifdef _WIN32
// The Windows form: the system's own INF directory and the user's temporary
// directory (under Wine, those of the tests' prefix). What a test puts into
// the INF directory, and the INF copies, are removed again afterwards; the
// system's own files stay.
class scratch_store {
public:
    scratch_store()
    {
        root = test_support::make_scratch_dir("driver-test");
        char windows[MAX_PATH + 1], temp[MAX_PATH + 1];
        UINT n = GetSystemWindowsDirectoryA(windows, sizeof windows);
        DWORD t = GetTempPathA(sizeof temp, temp);
        if (root.empty() || n == 0 || n >= sizeof windows || t == 0 || t >= sizeof temp)
            abort();
        system_dir = windows;
        temp_dir = temp;
        if (!temp_dir.empty() && temp_dir.back() == '\\')
            temp_dir.pop_back();
        std::error_code error;
        for (auto &e : std::filesystem::directory_iterator(inf_dir(), error))
            system_files.push_back(e.path().filename().string());
        std::filesystem::remove(temp_copy(), error);
    }
    ~scratch_store()
    {
        std::error_code error;
        for (auto &e : std::filesystem::directory_iterator(inf_dir(), error)) {
            std::string name = e.path().filename().string();
            bool ours = true;
            for (const std::string &s : system_files)
                ours = ours && s != name;
            if (ours)
                std::filesystem::remove_all(e.path(), error);
        }
        std::filesystem::remove(temp_copy(), error);
        test_support::remove_tree(root);
    }
    std::string inf_dir() const { return system_dir + "\\inf"; }
    std::string temp_copy(const char *name = "cdc_acm_class.inf") const { return temp_dir + "\\" + name; }

    std::string root, system_dir, temp_dir;
    std::vector<std::string> system_files;
};
#else
// A fresh scratch directory holding the stand-in system store (system/, not
// created) and the private temporary directory (temp/, not created: the
// program makes it), named through the environment.
class scratch_store {
public:
    scratch_store()
    {
        root = test_support::make_scratch_dir("driver-test");   // an unprivileged run can enter it
        if (root.empty())
            abort();
        system_dir = root + "/system";
        temp_dir = root + "/temp";
        setenv("CORVEXA_SYSTEM_DIR", system_dir.c_str(), 1);
        setenv("CORVEXA_TEMP_DIR", temp_dir.c_str(), 1);
    }
    ~scratch_store() { test_support::remove_tree(root); }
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
        write_file_making_dirs(devices_dir() + "/" + name, text);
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
#endif

// Regular files in the store's INF directory (0 when it is not there).
inline int store_files(const scratch_store &store)
{
    if (!path_exists(store.inf_dir()))
        return 0;
    int n = 0;
    for (auto &e : std::filesystem::directory_iterator(store.inf_dir()))
        n += e.is_regular_file() ? 1 : 0;
    return n;
}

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
