// Helpers of the detect tests only; scratch folders, files and commands come
// from tests/support.
#ifndef CORVEXA_TESTS_DETECT_SCRATCH_H
#define CORVEXA_TESTS_DETECT_SCRATCH_H

#include "tests/support/test_support.h"

#include <stddef.h>

#include <string>

namespace scratch {

// Text with its line ends and tabs shown, for failure messages.
inline std::string printable(const std::string &s)
{
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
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
    std::string out = test_support::shell_output("cksum < " + test_support::shell_quote(path));
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

} // namespace scratch

#endif
