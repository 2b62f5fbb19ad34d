// The INF reader over a file holding the input: opened, then every section
// named in it (and those a driver INF is read for) walked line by line, each
// line's text asked for into buffers from 1 byte up.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/platform.h"

namespace {

const char *const usual_sections[] = {"Version", "Strings", "Manufacturer", "DestinationDirs",
                                      "SourceDisksNames", "SourceDisksFiles", "DefaultInstall"};
const unsigned buffer_sizes[] = {1, 2, 16, 260, 4096};

void walk(platform_inf *inf, const std::string &section)
{
    platform_inf_line line;
    if (!platform_inf_first_line(inf, section.c_str(), &line)) return;
    for (int n = 0; n < 4096; ++n) {
        for (unsigned size : buffer_sizes) {
            // Exactly `size` bytes on the heap, so a write past them is caught.
            std::vector<char> buffer(size);
            if (platform_inf_line_text(&line, buffer.data(), size) && !memchr(buffer.data(), 0, size))
                fuzz_fail("line text of [%s] not terminated within %u bytes", section.c_str(), size);
        }
        if (!platform_inf_next_line(&line)) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string path = fuzz_scratch_dir() + "input.inf";
    fuzz_write_file(path, data, size);
    platform_inf *inf = platform_inf_open(path.c_str());
    if (!inf) return 0;
    std::vector<std::string> sections(std::begin(usual_sections), std::end(usual_sections));
    // Every "[name]" of the input, as bytes; a UTF-16 file's names come out
    // with zeros between their letters, which only the usual names cover.
    for (size_t i = 0; i < size && sections.size() < 200; ++i) {
        if (data[i] != '[') continue;
        size_t end = i + 1;
        while (end < size && data[end] != ']' && data[end] != '\n' && data[end] != 0) ++end;
        if (end < size && data[end] == ']') sections.emplace_back((const char *)data + i + 1, end - i - 1);
    }
    sections.emplace_back("");
    for (const std::string &s : sections) walk(inf, s);
    platform_inf_close(inf);
    return 0;
}
