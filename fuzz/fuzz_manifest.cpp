// The payload manifest reader over any text, against a files directory that
// holds every name of the project's own manifest as a small file whose bytes
// are its name, and a few directories. Whatever it accepts must be a valid,
// unique name of a file of that directory, with that file's size.
#include <stdint.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "payload/manifest.h"

namespace {

std::string files_dir;

void make_parents(const std::string &path)
{
    for (size_t slash = path.find('/', files_dir.size()); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

bool valid_name(const std::string &name)
{
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos)
        return false;
    for (unsigned char c : name)
        if (c == '\\' || c < 0x20 || c > 0x7e) return false;
    std::string padded = "/" + name + "/";
    return padded.find("/../") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    files_dir = fuzz_scratch_dir() + "files/";
    mkdir(files_dir.c_str(), 0755);
    std::ifstream manifest(CORVEXA_PAYLOAD_MANIFEST);
    if (!manifest) fuzz_fail("cannot read %s", CORVEXA_PAYLOAD_MANIFEST);
    std::string name;
    while (std::getline(manifest, name)) {
        if (!valid_name(name)) continue;
        std::string path = files_dir + name;
        make_parents(path);
        std::ofstream(path, std::ios::binary) << name;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::istringstream in(std::string((const char *)data, size));
    manifest_entries entries;
    std::ostringstream messages;
    read_manifest(in, "manifest.txt", files_dir, &entries, messages);
    if (entries.names.size() != entries.sizes.size() || entries.names.size() != entries.fingerprints.size())
        fuzz_fail("%zu names, %zu sizes, %zu fingerprints", entries.names.size(), entries.sizes.size(),
                  entries.fingerprints.size());
    std::set<std::string> seen;
    for (size_t i = 0; i < entries.names.size(); ++i) {
        const std::string &n = entries.names[i];
        if (!valid_name(n)) fuzz_fail("accepted the name \"%s\"", n.c_str());
        if (!seen.insert(n).second) fuzz_fail("accepted \"%s\" twice", n.c_str());
        // Each file holds its own name (a name with "/./" or a trailing "/."
        // reaches the file of the name without them).
        struct stat st;
        if (stat((files_dir + n).c_str(), &st) != 0 || (unsigned long)st.st_size != entries.sizes[i])
            fuzz_fail("\"%s\" accepted with size %lu", n.c_str(), entries.sizes[i]);
    }
    return 0;
}
