// The product payload's driver INF through the same path the wizard takes:
// extraction, version text, installation, and the one hardware ID it names.
#include "driver/driver.h"
#include "payload/payload.h"

#include "tests/driver/driver_test_support.h"

#include <gtest/gtest.h>

using namespace driver_test;

TEST(ProductInf, ExtractsInstallsAndReachesUsbSerialPorts)
{
    scratch_store store;
    reset_inf_list();
    ASSERT_GE(find_payload_entry("cdc_acm_class.inf"), 0);
    ASSERT_EQ(extract_infs(), 1);

    char text[8192];
    std::string version(text, (size_t)read_version_text(inf_list.entries[0].path, text, sizeof text));
    EXPECT_EQ(version.rfind("$Windows NT$Ports{4D36E978-E325-11CE-BFC1-08002BE10318}", 0), 0u) << version;
    EXPECT_EQ(version.substr(version.size() - 18), "01/01/2008,1.0.0.0") << version;

    store.add_device("port", "USB\\VID_1234&PID_0001", "USB\\Class_02&SubClass_02&Prot_01", 1, "0x0");
    store.add_device("old", "USB\\VID_1234&PID_0002", "USB\\Class_02&SubClass_02&Prot_01", 0, "0x0");
    EXPECT_EQ(count_missing_infs(), 1);
    EXPECT_EQ(install_infs(), 0);
    EXPECT_EQ(count_missing_infs(), 0);
    EXPECT_EQ(store.device_value("port", "driver"), "oem0.inf");
    EXPECT_EQ(refresh_installed_infs(), 2);   // the update, and the remembered port flagged
    EXPECT_EQ(store.device_value("old", "config_flags"), "0x00000020");
    reset_inf_list();
}
