// Reading and checking the payload manifest.
#include "payload/manifest.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

// Why a name is not a valid entry name, or null when it is.
const char *name_problem(const std::string &name)
{
    // Must come first: front() and back() are undefined on an empty string.
    if (name.empty()) return "empty name";
    if (name.front() == '/') return "leading '/'";
    if (name.back() == '/') return "trailing '/'";
    for (unsigned char c : name) {
        if (c == '\\') return "'\\' in name";
        // Space passes, but tabs and UTF-8 bytes do not.
        if (c < 0x20 || c > 0x7e) return "non-printable character";
    }
    if (name.find("//") != std::string::npos) return "'//' in name";
    size_t start = 0;
    // Walks the components between slashes: "a/../b" yields "a", then ".." and is refused, while
    // "a..b" is one component and passes.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (name.compare(start, slash - start, "..") == 0 && slash - start == 2)
            return "'..' component";
        start = slash + 1;
    }
    return nullptr;
}

// 64-bit FNV-1a of a file's bytes.
unsigned long long fnv1a(const std::string &bytes)
{
    unsigned long long h = 1469598103934665603ull;
    // Unsigned, so a byte such as 0x80 is not sign-extended into the upper bits of the hash.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

// Each line stops at its first failed check, so it adds at most one message and one error.
int read_manifest(std::istream &in, const std::string &manifest, const std::string &dir,
                  manifest_entries *out, std::ostream &messages)
{
    std::set<std::string> seen;
    std::string line;
    int line_no = 0, errors = 0;
    while (std::getline(in, line)) {
        ++line_no;
        // getline removes only the newline, so a CRLF line still ends in CR here.
        if (!line.empty() && line.back() == '\r') {
            messages << manifest << ":" << line_no << ": CR in manifest line\n";
            ++errors;
            continue;
        }
        if (const char *problem = name_problem(line)) {
            messages << manifest << ":" << line_no << ": " << problem << ": \"" << line << "\"\n";
            ++errors;
            continue;
        }
        // Names are recorded before the file checks, so a repeated missing file is reported first
        // as missing, then as duplicate.
        if (!seen.insert(line).second) {
            messages << manifest << ":" << line_no << ": duplicate name \"" << line << "\"\n";
            ++errors;
            continue;
        }
        std::error_code status_error;
        // The error_code overload does not throw on a failed lookup, and status() follows symbolic
        // links.
        std::filesystem::file_status status = std::filesystem::status(dir + line, status_error);
        if (status_error || !std::filesystem::exists(status)) {
            messages << manifest << ":" << line_no << ": missing file " << dir << line << "\n";
            ++errors;
            continue;
        }
        if (!std::filesystem::is_regular_file(status)) {
            messages << manifest << ":" << line_no << ": not a regular file: " << dir << line << "\n";
            ++errors;
            continue;
        }
        std::error_code size_error;
        uintmax_t file_size = std::filesystem::file_size(dir + line, size_error);
        // Checked before reading, so an oversized file is never loaded; 4294967295 bytes still
        // passes.
        if (size_error || file_size > 0xffffffffull) {
            messages << manifest << ":" << line_no << ": file too large for a 32-bit size: " << dir << line << "\n";
            ++errors;
            continue;
        }
        std::ifstream file(dir + line, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        // A failed open leaves good() and eof() both false. An empty file passes, since its
        // failbit is set on bytes, not file.
        if (!file.good() && !file.eof()) {
            messages << manifest << ":" << line_no << ": cannot read " << dir << line << "\n";
            ++errors;
            continue;
        }
        // The three vectors grow together, so one index names the same entry in each.
        out->names.push_back(line);
        out->sizes.push_back((unsigned long)bytes.str().size());
        out->fingerprints.push_back(fnv1a(bytes.str()));
    }
    return errors;
}
