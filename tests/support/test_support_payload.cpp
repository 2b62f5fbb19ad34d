// The payload helper: kept apart so programs linked without a payload table
// do not need one.
#include "tests/support/test_support.h"

#include "payload/payload.h"

namespace test_support {

std::string payload_entry_bytes(const std::string &name)
{
    int index = find_payload_entry(name.c_str());
    if (index < 0)
        return "";
    return std::string((const char *)payload_data[index], payload_sizes[index]);
}

} // namespace test_support
