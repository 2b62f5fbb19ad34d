// location_value_in over any text: every key of a release's locations.txt,
// and a key taken from the input itself (its first byte gives the key's
// length, the key follows, the text is the rest).
#include <stdint.h>
#include <string.h>

#include <vector>

#include "detect/detect.h"
#include "fuzz/fuzz_support.h"

namespace {

const char *const keys[] = {"TOOL_SUBDIR", "LIBRARY_SUBDIR", "CORES_SUBDIR", "KEYWORDS_SUBDIR",
                            "EXAMPLES_SUBDIR", "BOARDS_SUBDIR", "ARDUINO_JAR_FILE", "#", "\"", " "};

void look_up(const std::vector<unsigned char> &text, const char *key)
{
    // Exactly the text's bytes on the heap, so a read past them is caught.
    const char *value = location_value_in(text.empty() ? nullptr : text.data(), (uint32_t)text.size(), key);
    if (value && strlen(value) > 255) fuzz_fail("a value of %zu characters for \"%s\"", strlen(value), key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<unsigned char> whole(data, data + size);
    for (const char *key : keys) look_up(whole, key);
    if (size > 1) {
        size_t key_length = data[0] % 32;
        if (key_length > size - 1) key_length = size - 1;
        std::string key((const char *)data + 1, key_length);
        key.resize(strlen(key.c_str()));
        std::vector<unsigned char> rest(data + 1 + key_length, data + size);
        look_up(rest, key.c_str());
    }
    return 0;
}
