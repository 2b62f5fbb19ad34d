// Scratch folders and files for the detect tests: everything is made for real
// below a fresh temporary directory and removed afterwards.
#ifndef CORVEXA_TESTS_DETECT_SCRATCH_H
#define CORVEXA_TESTS_DETECT_SCRATCH_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace scratch {

inline std::string shell_quote(const std::string &s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Runs a shell command; its exit status.
inline int run(const std::string &command)
{
    int status = system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a shell command; its standard output.
inline std::string output_of(const std::string &command)
{
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, p)) > 0)
        out.append(chunk, n);
    pclose(p);
    return out;
}

inline std::string make_temp_dir(const char *tag)
{
    const char *tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/corvexa-" + tag + "-XXXXXX";
    char *p = mkdtemp(&pattern[0]);
    if (!p)
        return std::string();
    chmod(p, 0755);
    return pattern;
}

inline void remove_tree(const std::string &dir)
{
    if (!dir.empty() && dir != "/")
        run("rm -rf " + shell_quote(dir));
}

inline bool make_dirs(const std::string &dir)
{
    return run("mkdir -p " + shell_quote(dir)) == 0;
}

inline bool write_file(const std::string &path, const std::string &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

inline std::string read_file(const std::string &path)
{
    std::string out;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return out;
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
        out.append(chunk, n);
    fclose(f);
    return out;
}

inline bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Bytes that do not compress away, the same for the same seed.
inline std::string pseudo_random_bytes(size_t count, unsigned seed)
{
    std::string out(count, '\0');
    unsigned x = seed * 2654435761u + 1;
    for (size_t i = 0; i < count; i++) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = (char)(x >> 24);
    }
    return out;
}

// `cksum` of a file as coreutils computes it: "<crc> <size>".
inline std::string coreutils_cksum(const std::string &path)
{
    std::string out = output_of("cksum < " + shell_quote(path));
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

} // namespace scratch

#endif
