// Build-time tool: turns a payload manifest and a directory of payload files
// into the payload table.
//
//   embed_payload <manifest> <files-dir> <out.cpp> <out.S> [<out.d> <target>]
//
// out.cpp holds payload_names, payload_sizes, payload_data and payload_count;
// out.S pulls each file's bytes in unchanged with .incbin, so embedding 5 MB
// costs the assembler a copy, not a compiler parse of a byte list. Outputs
// are rewritten only when their text changes, so an unchanged payload does not
// recompile anything. The optional out.d names every file read, as a make-style
// dependency list for <target>.
//
// The tool refuses a manifest that names a missing file, names a file twice,
// or holds a name that breaks the naming rules.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Why a name is not a valid entry name, or null when it is.
const char *name_problem(const std::string &name)
{
    if (name.empty()) return "empty name";
    if (name.front() == '/') return "leading '/'";
    if (name.back() == '/') return "trailing '/'";
    for (unsigned char c : name) {
        if (c == '\\') return "'\\' in name";
        if (c < 0x20 || c > 0x7e) return "non-printable character";
    }
    if (name.find("//") != std::string::npos) return "'//' in name";
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (name.compare(start, slash - start, "..") == 0 && slash - start == 2)
            return "'..' component";
        start = slash + 1;
    }
    return nullptr;
}

// Escapes a name for a C string literal. '?' is escaped too, so no "??x"
// in a name can ever read as a trigraph.
std::string c_quoted(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\' || c == '?') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// Escapes a path for an assembler string; '?' as an octal escape, since the
// preprocessor that reads the .S file would warn about "??x".
std::string as_quoted(const std::string &text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '?') {
            out += "\\077";
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// 64-bit FNV-1a of a file's bytes.
unsigned long long fnv1a(const std::string &bytes)
{
    unsigned long long h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A path in a make-style dependency file as CMake reads it: blanks, "#" and
// "\\" escaped, "$" left alone (CMake doubles it for make itself).
std::string depfile_escaped(const std::string &path)
{
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

int write_if_changed(const std::string &path, const std::string &text)
{
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::stringstream have;
        have << old.rdbuf();
        if (have.str() == text) return 0;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
        std::cerr << "embed_payload: cannot write " << path << "\n";
        return -1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5 && argc != 7) {
        std::cerr << "usage: embed_payload <manifest> <files-dir> <out.cpp> <out.S> [<out.d> <target>]\n";
        return 2;
    }
    const std::string manifest = argv[1];
    std::string dir = argv[2];
    if (!dir.empty() && dir.back() != '/') dir += '/';

    std::ifstream in(manifest, std::ios::binary);
    if (!in) {
        std::cerr << "embed_payload: cannot read manifest " << manifest << "\n";
        return 1;
    }
    std::vector<std::string> names;
    std::vector<unsigned long> sizes;
    std::vector<unsigned long long> fingerprints;
    std::set<std::string> seen;
    std::string line;
    int line_no = 0, errors = 0;
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') {
            std::cerr << manifest << ":" << line_no << ": CR in manifest line\n";
            ++errors;
            continue;
        }
        if (const char *problem = name_problem(line)) {
            std::cerr << manifest << ":" << line_no << ": " << problem << ": \"" << line << "\"\n";
            ++errors;
            continue;
        }
        if (!seen.insert(line).second) {
            std::cerr << manifest << ":" << line_no << ": duplicate name \"" << line << "\"\n";
            ++errors;
            continue;
        }
        std::error_code status_error;
        std::filesystem::file_status status = std::filesystem::status(dir + line, status_error);
        if (status_error || !std::filesystem::exists(status)) {
            std::cerr << manifest << ":" << line_no << ": missing file " << dir << line << "\n";
            ++errors;
            continue;
        }
        if (!std::filesystem::is_regular_file(status)) {
            std::cerr << manifest << ":" << line_no << ": not a regular file: " << dir << line << "\n";
            ++errors;
            continue;
        }
        std::error_code size_error;
        uintmax_t file_size = std::filesystem::file_size(dir + line, size_error);
        if (size_error || file_size > 0xffffffffull) {
            std::cerr << manifest << ":" << line_no << ": file too large for a 32-bit size: " << dir << line << "\n";
            ++errors;
            continue;
        }
        std::ifstream file(dir + line, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        if (!file.good() && !file.eof()) {
            std::cerr << manifest << ":" << line_no << ": cannot read " << dir << line << "\n";
            ++errors;
            continue;
        }
        names.push_back(line);
        sizes.push_back((unsigned long)bytes.str().size());
        fingerprints.push_back(fnv1a(bytes.str()));
    }
    if (errors) return 1;
    if (names.empty()) {
        std::cerr << manifest << ": no entries\n";
        return 1;
    }

    std::ostringstream cpp;
    cpp << "// Generated by embed_payload from " << manifest << ". Do not edit.\n"
        << "#include \"payload/payload.h\"\n\n";
    for (size_t i = 0; i < names.size(); ++i)
        cpp << "extern \"C\" const unsigned char corvexa_payload_blob_" << i
            << "[] __asm__(\"corvexa_payload_blob_" << i << "\");\n";
    cpp << "\nconst char *const payload_names[] = {\n";
    for (const std::string &n : names) cpp << "    " << c_quoted(n) << ",\n";
    cpp << "};\n\nconst uint32_t payload_sizes[] = {\n";
    for (unsigned long s : sizes) cpp << "    " << s << "u,\n";
    cpp << "};\n\nconst unsigned char *const payload_data[] = {\n";
    for (size_t i = 0; i < names.size(); ++i) cpp << "    corvexa_payload_blob_" << i << ",\n";
    cpp << "};\n\nconst int payload_count = " << names.size() << ";\n";

    std::ostringstream as;
    as << "// Generated by embed_payload from " << manifest << ". Do not edit.\n"
       << "#if defined(_WIN32)\n    .section .rdata,\"dr\"\n#else\n    .section .rodata\n#endif\n";
    for (size_t i = 0; i < names.size(); ++i)
        // The size and fingerprint make this text change whenever a file's
        // bytes do, so the assembler runs again exactly then.
        as << "// " << sizes[i] << " bytes, fingerprint " << std::hex << fingerprints[i] << std::dec << "\n"
           << "    .globl corvexa_payload_blob_" << i << "\n"
           << "corvexa_payload_blob_" << i << ":\n"
           << "    .incbin " << as_quoted(dir + names[i]) << "\n";
    as << "#if defined(__ELF__)\n    .section .note.GNU-stack,\"\",%progbits\n#endif\n";

    if (write_if_changed(argv[3], cpp.str()) || write_if_changed(argv[4], as.str())) return 1;
    if (argc == 7) {
        // Every file read, for the build system to rerun this step when one changes.
        std::string dep = depfile_escaped(argv[6]) + ":";
        dep += " \\\n  " + depfile_escaped(manifest);
        for (const std::string &n : names) dep += " \\\n  " + depfile_escaped(dir + n);
        dep += "\n";
        if (write_if_changed(argv[5], dep)) return 1;
    }
    return 0;
}
