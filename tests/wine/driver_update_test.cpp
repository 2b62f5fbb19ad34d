// Update Driver as Wine answers it. Wine's UpdateDriverForPlugAndPlayDevicesA
// returns TRUE for the payload INF's hardware ID although no device of the
// prefix carries it; the count of updated devices must stay 0 all the same.
#include "driver/driver.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

const char cdc_id[] = "USB\\Class_02&SubClass_02&Prot_01";

// The devices of the system that carry `id` in either list.
int devices_carrying(const char *id)
{
    platform_device_set *set = platform_device_set_open();
    if (!set)
        return -1;
    static char ids[32768 + 2];
    int carrying = 0;
    platform_device device;
    for (unsigned index = 0; platform_device_at(set, index, &device); index++)
        for (int property : {PLATFORM_PROPERTY_HARDWARE_IDS, PLATFORM_PROPERTY_COMPATIBLE_IDS}) {
            unsigned type = 0, length = 0;
            memset(ids, 0, sizeof ids);
            if (platform_device_property_read(set, &device, property, ids, 32768, &type, &length) &&
                type == PLATFORM_TYPE_MULTI_SZ && multi_sz_contains(ids, id)) {
                carrying++;
                break;
            }
        }
    platform_device_set_close(set);
    return carrying;
}

}  // namespace

TEST(WineDriverUpdate, AcceptedWithoutADeviceCountsZero)
{
    reset_inf_list();
    int missing = 0, list_unread = 0;
    ASSERT_EQ(0, check_driver_infs(&missing, &list_unread)) << error_text;
    ASSERT_EQ(0, list_unread) << error_text;
    ASSERT_EQ(1, inf_list.count);
    if (missing > 0) {
        ASSERT_EQ(0, install_infs()) << error_text;
    }
    ASSERT_EQ(1, inf_list.entries[0].installed);
    ASSERT_EQ(0, devices_carrying(cdc_id)) << "a device of the Wine prefix carries " << cdc_id;

    // What Wine reports: the update accepted, with nothing to update.
    EXPECT_EQ(1, platform_driver_update(nullptr, cdc_id, inf_list.entries[0].path))
        << "Wine's UpdateDriverForPlugAndPlayDevicesA refused the update; README's Windows build section says it accepts";
    // What the page shows: "0 devices updated".
    EXPECT_EQ(0, refresh_installed_infs());
    reset_inf_list();
}
