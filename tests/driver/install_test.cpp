// Installing INF files into the stand-in driver store and refreshing the
// devices that carry their hardware IDs.
#include "driver/driver.h"
#include "install/install.h"
#include "platform/platform.h"

#include "tests/driver/driver_test_support.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

using namespace driver_test;

namespace {

// Runs the INF installation path against a scratch store and checks what it leaves in files,
// device values and messages. A typical test plants devices or files, fills inf_list through
// extract_infs or add_entry, calls install_infs or a refresh function, then compares the store
// with what was expected. inf_list, error_text and refresh_refused live outside the fixture and
// carry over from one call to the next, so tests start from an emptied list. The later suites
// check the words shown for failures and the kind of system detected, both steered by the
// CORVEXA_HOST_SYSTEM variable. cdc_id is the hardware ID by which the planted boards match the
// fixture INF.
const char cdc_id[] = "USB\\Class_02&SubClass_02&Prot_01";

// GoogleTest builds a new fixture object for each test, so the store is new each time, while
// inf_list is global and has to be emptied by hand.
class Install : public testing::Test {
protected:
    // A list left filled by an earlier test would make extract_infs return the old count without
    // writing its file again.
    void SetUp() override { reset_inf_list(); }
    void TearDown() override { reset_inf_list(); }

    // Puts a file into inf_list as extract_infs would.
    void add_entry(const std::string &path)
    {
        // The entry needs a heap copy of its own, because path belongs to the caller and may be
        // gone while the list still points at it.
        inf_list.entries[inf_list.count].path = strdup(path.c_str());
        // Zero makes install_infs try this entry; one that is already marked 1 is passed over.
        inf_list.entries[inf_list.count].installed = 0;
        inf_list.count++;
    }
    // The namespace has to be written out: inside the class the plain name finds this member
    // first, which takes no argument.
    int store_files() { return driver_test::store_files(store); }

    scratch_store store;
};

}  // namespace

TEST_F(Install, WithNoDeviceInstallSucceedsAndRefreshCountsZero)
{
    ASSERT_EQ(extract_infs(), 1);
    ASSERT_EQ(count_missing_infs(), 1);
    // Installing needs no device to be present: the INF is stored for later, and the refresh below
    // finds nobody to update and so counts 0.
    EXPECT_EQ(install_infs(), 0);
    EXPECT_EQ(inf_list.entries[0].installed, 1);
    EXPECT_EQ(read_file(store.inf_dir() + "/oem0.inf"), fixture_inf());
    EXPECT_EQ(refresh_installed_infs(), 0);
    EXPECT_EQ(count_missing_infs(), 0);   // the store now holds it
}

TEST_F(Install, SameInfTwiceKeepsOneCopyAndANewOneTakesTheLowestFreeNumber)
{
    // With oem0 and oem2 taken by other INFs, the first gap is number 1, so a search that started
    // after the highest number would give oem3 and fail here.
    write_file_making_dirs(store.inf_dir() + "/oem0.inf", "[Version]\nSignature=\"$Windows NT$\"\nClass=Net\n");
    write_file_making_dirs(store.inf_dir() + "/oem2.inf", "[Version]\nSignature=\"$Windows NT$\"\nClass=Image\n");
    ASSERT_EQ(extract_infs(), 1);
    ASSERT_EQ(install_infs(), 0);
    EXPECT_EQ(read_file(store.inf_dir() + "/oem1.inf"), fixture_inf());
    // Clearing the flag makes install_infs go through the store again; otherwise the entry would
    // be skipped and the file count would show nothing. The store recognises the same contents, so
    // the total stays at three: oem0, oem1 and oem2.
    inf_list.entries[0].installed = 0;
    ASSERT_EQ(install_infs(), 0);
    EXPECT_EQ(store_files(), 3);
}

// Names already taken by a directory or by a link (even one pointing
// nowhere) are passed over; the copy never goes through a link.
TEST_F(Install, OemNamesTakenByADirectoryOrALinkArePassedOver)
{
    std::filesystem::create_directories(store.inf_dir() + "/oem0.inf");
    // The target does not exist, so a copy written through the link would create it, and its
    // absence afterwards shows that the link was not followed.
    std::string target = store.root + "/outside.inf";
    ASSERT_EQ(symlink(target.c_str(), (store.inf_dir() + "/oem1.inf").c_str()), 0);
    ASSERT_EQ(extract_infs(), 1);
    ASSERT_EQ(install_infs(), 0);
    EXPECT_FALSE(path_exists(target)) << "the copy was written through a link";
    EXPECT_EQ(read_file(store.inf_dir() + "/oem2.inf"), fixture_inf());
}

TEST_F(Install, ConnectedMatchingDeviceCountsOneAndGetsTheDriver)
{
    // The board carries cdc_id only in its second list, the compatible IDs, so this also shows
    // that a match there is enough. The mouse is connected too but shares no ID, and must stay
    // without a driver.
    store.add_device("board", "USB\\VID_2341&PID_0043&REV_0001;USB\\VID_2341&PID_0043",
                     std::string(cdc_id) + ";USB\\Class_02&SubClass_02;USB\\Class_02", 1, "0x00000000");
    store.add_device("mouse", "HID\\VID_046D&PID_C077", "HID\\Class_03", 1, "0x00000000");
    ASSERT_EQ(extract_infs(), 1);
    ASSERT_EQ(install_infs(), 0);
    // The board has the driver already after install_infs, before any refresh; the refresh still
    // counts its accepted update as one.
    EXPECT_EQ(store.device_value("board", "driver"), "oem0.inf");
    EXPECT_EQ(store.device_value("mouse", "driver"), "");
    EXPECT_EQ(refresh_installed_infs(), 1);
    EXPECT_EQ(store.device_value("board", "config_flags"), "0x00000000");   // connected: not flagged
}

// An accepted update counts one, however many connected boards took the
// driver (each of them did, even one whose both ID lists carry the ID).
TEST_F(Install, TwoConnectedBoardsCountOneAcceptedUpdate)
{
    store.add_device("board1", cdc_id, std::string("USB\\Class_02;") + cdc_id, 1, "0x00000000");
    store.add_device("board2", "USB\\VID_2341&PID_0010", cdc_id, 1, "0x00000000");
    store.add_device("mouse", "HID\\VID_046D&PID_C077", "HID\\Class_03", 1, "0x00000000");
    ASSERT_EQ(extract_infs(), 1);
    // Marked by hand rather than through install_infs, which would itself give the boards the
    // driver; this way the driver seen below can only come from the refresh.
    inf_list.entries[0].installed = 1;
    EXPECT_EQ(refresh_installed_infs(), 1);
    EXPECT_EQ(refresh_refused.connected_not_updated, 0);
    EXPECT_EQ(store.device_value("board1", "driver"), "oem0.inf");
    EXPECT_EQ(store.device_value("board2", "driver"), "oem0.inf");
}

// An update the system refuses counts nothing and leaves the connected
// boards it was for noted, with the system's reason; the next refresh
// starts afresh.
TEST_F(Install, RefusedUpdateOfConnectedBoardsIsNoted)
{
    store.add_device("board1", cdc_id, "", 1, "0x00000000");
    store.add_device("board2", cdc_id, "", 1, "0x00000000");
    // The absent board shows that a refused update does not stop the flagging of remembered
    // devices, which needs nothing from the store.
    store.add_device("away", cdc_id, "", 0, "0x00000000");
    ASSERT_EQ(extract_infs(), 1);
    inf_list.entries[0].installed = 1;
    // The store refuses every INF: its inf/ folder is a link.
    ASSERT_TRUE(test_support::make_dirs(store.root + "/elsewhere"));
    ASSERT_EQ(symlink((store.root + "/elsewhere").c_str(), store.inf_dir().c_str()), 0);
    EXPECT_EQ(refresh_installed_infs(), 1) << "only the absent board flagged";
    EXPECT_EQ(refresh_refused.connected_not_updated, 2);
    EXPECT_NE(refresh_refused.code, 0u);
    EXPECT_EQ(store.device_value("board1", "driver"), "");
    // unlink removes the link itself and not the folder behind it, so the name is free again and
    // the next update can be accepted.
    ASSERT_EQ(unlink(store.inf_dir().c_str()), 0);
    // One accepted update for the two connected boards plus one flagged absent board makes 2. The
    // board flagged in the first refresh counts again, although its flag was already set.
    EXPECT_EQ(refresh_installed_infs(), 2) << "the update, and the absent board flagged again";
    // The note of two refused boards is cleared by the new refresh rather than added to.
    EXPECT_EQ(refresh_refused.connected_not_updated, 0);
    EXPECT_EQ(store.device_value("board1", "driver"), "oem0.inf");
}

TEST_F(Install, RememberedAbsentDeviceCountsOneWithReinstallFlagSet)
{
    store.add_device("board", "USB\\VID_2341&PID_0043", cdc_id, 0, "0x00000400");
    ASSERT_EQ(extract_infs(), 1);
    inf_list.entries[0].installed = 1;
    EXPECT_EQ(refresh_installed_infs(), 1);
    // The reinstall bit 0x20 is added to the flags the device had: 0x400 | 0x20 = 0x420. Writing
    // 0x20 alone would lose what the system had stored there.
    EXPECT_EQ(store.device_value("board", "config_flags"), "0x00000420");
    // An absent device is only flagged; it gets no driver now, and its ID list is left as it was.
    EXPECT_EQ(store.device_value("board", "driver"), "");
    EXPECT_EQ(store.device_value("board", "hardware_ids"), "USB\\VID_2341&PID_0043");
}

TEST_F(Install, AbsentDeviceWithTheIdInBothListsCountsTwo)
{
    store.add_device("both", cdc_id, std::string("USB\\Class_02;") + cdc_id, 0, "0x00000000");
    ASSERT_EQ(extract_infs(), 1);
    // An absent device counts once for each of its two lists that carries the ID, unlike a
    // connected one, whose update counts one in total. The flag is the same bit both times, so its
    // value is still 0x20.
    EXPECT_EQ(refresh_inf_devices(inf_list.entries[0].path), 2);
    EXPECT_EQ(store.device_value("both", "config_flags"), "0x00000020");
}

TEST_F(Install, IdComparisonIgnoresCase)
{
    // One device has its IDs in small letters and the other in capitals, while the INF mixes both,
    // so an exact comparison would miss the two of them.
    store.add_device("lower", "usb\\vid_2341&pid_0043", "usb\\class_02&subclass_02&prot_01", 1, "0x0");
    store.add_device("upper", "USB\\VID_1", "USB\\CLASS_02&SUBCLASS_02&PROT_01", 0, "0x0");
    ASSERT_EQ(extract_infs(), 1);
    EXPECT_EQ(refresh_inf_devices(inf_list.entries[0].path), 2);   // one update, one flagged
    EXPECT_EQ(store.device_value("lower", "driver"), "oem0.inf");
    EXPECT_EQ(store.device_value("upper", "config_flags"), "0x00000020");
}

TEST_F(Install, AbsentDeviceWithoutConfigFlagsCountsZero)
{
    store.add_device("noflags", cdc_id, "", 0, "");
    ASSERT_EQ(extract_infs(), 1);
    // The device does carry the ID, so the zero comes from its missing flags value: there is
    // nothing to add the reinstall bit to, and no value is made up for it.
    EXPECT_EQ(refresh_inf_devices(inf_list.entries[0].path), 0);
}

// The lines are placed between a fixed [Version] and a fixed [Strings] section. As the one board
// is connected, expected is the number of accepted updates.
struct device_list_case {
    const char *name;
    const char *lines;   // the [DeviceList] section's lines
    int expected;
};

// GoogleTest prints a parameter through this operator; without it a failing case would show as the
// raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const device_list_case &c)
{
    return os << c.name;
}

// Install is a plain fixture, so the parameter comes in through WithParamInterface; deriving from
// TestWithParam as well would bring in testing::Test twice.
class DeviceListLines : public Install, public testing::WithParamInterface<device_list_case> {};

// One connected board carries the ID; only a line of the exact form reaches it.
TEST_P(DeviceListLines, OnlyDriverInstallLinesWithOneIdCount)
{
    const device_list_case &c = GetParam();
    store.add_device("board", "USB\\VID_2341&PID_0043", cdc_id, 1, "0x0");
    // refresh_inf_devices works from a path alone, so this INF is neither in inf_list nor
    // installed beforehand.
    std::string inf = store.root + "/list.inf";
    write_file_making_dirs(inf, std::string("[Version]\r\nSignature=\"$Windows NT$\"\r\nClass=Ports\r\n") + c.lines +
                        "[Strings]\r\nDEVNAME=\"Serial\"\r\n");
    EXPECT_EQ(refresh_inf_devices(inf.c_str()), c.expected) << "case " << c.name << ", INF lines:\n" << c.lines;
}

// The word DriverInstall must match in letter case, while the ID after it need not, as the second
// line of the last row shows. What follows the first comma is one ID, so a second ID after another
// comma makes a string no device carries. Two good lines count 2 even for the same board. The
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceListLines,
    testing::Values(
        device_list_case{"one_id", "[DeviceList]\r\n%DEVNAME%=DriverInstall,USB\\Class_02&SubClass_02&Prot_01\r\n", 1},
        device_list_case{"nothing_after_the_comma", "[DeviceList]\r\n%DEVNAME%=DriverInstall,\r\n", 0},
        device_list_case{"other_letter_case",
                         "[DeviceList]\r\n%DEVNAME%=driverinstall,USB\\Class_02&SubClass_02&Prot_01\r\n", 0},
        device_list_case{"two_ids_are_one_string",
                         "[DeviceList]\r\n%DEVNAME%=DriverInstall,USB\\Class_02&SubClass_02&Prot_01,USB\\Class_02\r\n", 0},
        device_list_case{"decorated_section_not_read",
                         "[DeviceList.NTamd64]\r\n%DEVNAME%=DriverInstall,USB\\Class_02&SubClass_02&Prot_01\r\n", 0},
        device_list_case{"no_section", "", 0},
        device_list_case{"two_lines_count_each",
                         "[DeviceList]\r\n%DEVNAME%=DriverInstall,USB\\Class_02&SubClass_02&Prot_01\r\n"
                         "Other=DriverInstall,usb\\class_02&subclass_02&prot_01\r\n", 2}),
    [](const testing::TestParamInfo<device_list_case> &info) { return std::string(info.param.name); });

// The second INF is refused by the store (it has no Windows-4 signature): the
// first stays installed, and a retry tries only the second.
TEST_F(Install, SecondOfTwoFailsAndRetryTriesOnlyTheSecond)
{
    std::string first = store.root + "/first.inf";
    std::string second = store.root + "/second.inf";
    write_file_making_dirs(first, fixture_inf());
    // Only the signature differs from the first file, so the refusal can have no other cause.
    write_file_making_dirs(second, replace_once(fixture_inf(), "$Windows NT$", "$Windows 3.1$"));
    add_entry(first);
    add_entry(second);

    const std::string message = "Driver Installation Failed.\nAn error occurred while installing an INF file:\n" +
                                second + "\nWindows error: E0000100 = \"The style of the INF is invalid for "
                                         "this operation.\"";
    // The return value is -1 as soon as one INF fails, yet the flag of the first stays 1; callers
    // have to read the flags to learn which ones went in.
    EXPECT_EQ(install_infs(), -1);
    EXPECT_EQ(std::string(error_text), message);
    EXPECT_EQ(inf_list.entries[0].installed, 1);
    EXPECT_EQ(inf_list.entries[1].installed, 0);
    EXPECT_EQ(read_file(store.inf_dir() + "/oem0.inf"), fixture_inf());

    // Were the first tried again, its copy would come back.
    std::filesystem::remove(store.inf_dir() + "/oem0.inf");
    EXPECT_EQ(install_infs(), -1);
    EXPECT_EQ(std::string(error_text), message);
    // Zero files means that the first was skipped because of its flag and the second was refused
    // again.
    EXPECT_EQ(store_files(), 0);

    // The changed name makes the text differ from the first INF, so finding it as oem0.inf below
    // shows that the second file was stored and not the first one anew.
    std::string fixed = replace_once(fixture_inf(), "Fixture Boards Ltd", "Second Boards");
    // Written over the same path, since the list entry still points there; the retry reads the
    // file afresh.
    write_file_making_dirs(second, fixed);
    EXPECT_EQ(install_infs(), 0);
    EXPECT_EQ(inf_list.entries[1].installed, 1);
    EXPECT_EQ(store_files(), 1);
    EXPECT_EQ(read_file(store.inf_dir() + "/oem0.inf"), fixed);
}

// The path (here with printf directives in it) reaches the message as it is.
TEST_F(Install, MissingFileFailsWithTheSystemText)
{
    // If the path were used as a format string, %s and %n would read arguments that do not exist;
    // the exact comparison below also catches a percent sign that was dropped or doubled.
    std::string gone = store.root + "/gone %s %n 100%.inf";
    add_entry(gone);
    EXPECT_EQ(install_infs(), -1);
    EXPECT_EQ(std::string(error_text),
              "Driver Installation Failed.\nAn error occurred while installing an INF file:\n" + gone +
                  "\nWindows error: 00000002 = \"The system cannot find the file specified.\"");
}

TEST_F(Install, LongMessageIsCutTo511Characters)
{
    // Long enough to overflow whatever the store's root is: the text before the path takes 28 + 48
    // = 76 characters, the path after the root 1 + 200 + 1 + 200 + 6 = 408, and the line break,
    // "Windows error: ", the code and the opening quote 28 more, which makes 512 without the root
    // or the reason.
    std::string deep = store.root + "/" + std::string(200, 'd') + "/" + std::string(200, 'e') + "/x.inf";
    add_entry(deep);
    EXPECT_EQ(install_infs(), -1);
    EXPECT_EQ(strlen(error_text), 511u);
    // The cut falls at the end: the first 27 characters, the heading without its line break, must
    // be whole.
    EXPECT_EQ(std::string(error_text).substr(0, 27), "Driver Installation Failed.");
}

// The list is a std::string because it holds zero bytes, at which a plain C string would end.
struct multi_sz_case {
    const char *name;
    std::string list;   // with its zero bytes
    const char *id;
    int expected;
};

std::ostream &operator<<(std::ostream &os, const multi_sz_case &c)
{
    return os << c.name;
}

class MultiSz : public testing::TestWithParam<multi_sz_case> {};

TEST_P(MultiSz, Contains)
{
    const multi_sz_case &c = GetParam();
    std::string list = c.list;
    // The first zero ends the last string and the second ends the list. For the empty list the
    // very first byte is already the end.
    list.push_back('\0');
    list.push_back('\0');
    EXPECT_EQ(multi_sz_contains(list.data(), c.id), c.expected) << "case " << c.name << ", id " << c.id;
}

// Lengths are given because the constructor without one stops at the first zero: "ABC\0DEF" needs
// 7 to keep DEF. In the last row the bytes are A, zero, zero, B; the second zero ends the list, so
// the B behind it must not be found.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiSz,
    testing::Values(multi_sz_case{"empty_list", std::string(), "A", 0},
                    multi_sz_case{"first", std::string("ABC\0DEF", 7), "ABC", 1},
                    multi_sz_case{"later", std::string("ABC\0DEF", 7), "DEF", 1},
                    multi_sz_case{"case_ignored", std::string("usb\\class_02", 12), "USB\\Class_02", 1},
                    multi_sz_case{"prefix_is_no_match", std::string("USB\\Class_02&SubClass_02", 24),
                                  "USB\\Class_02", 0},
                    multi_sz_case{"longer_id_is_no_match", std::string("USB\\Class_02", 12),
                                  "USB\\Class_02&SubClass_02", 0},
                    multi_sz_case{"after_the_end_not_read", std::string("A\0\0B", 4), "B", 0}),
    [](const testing::TestParamInfo<multi_sz_case> &info) { return std::string(info.param.name); });

// ---- Links planted in the store and in the temporary directory ------------------
//
// Each row plants a link that points outside (to O: O/victim and O/dir/),
// runs the driver page's check and, where it gets that far, the
// installation; then says what the user is told and proves O unchanged.

namespace {

struct planted_case {
    const char *what;
    // Returns void because the ASSERT macros used inside need a function without a result.
    std::function<void(const scratch_store &store, const std::string &O)> plant;
    int want_check;             // check_driver_infs
    const char *want_message;   // after the check, or after install_infs when the check passes; {T} the temporary directory, {S} the store
    int want_install;           // install_infs, when the check passed
};

// GoogleTest finds this by its name and shows the sentence in what; the default would be the bytes
// of the struct.
void PrintTo(const planted_case &c, std::ostream *os) { *os << "\"" << c.what << "\""; }

// The table is built before any store exists, so its messages hold marks that are replaced here by
// the paths of the running test. The search starts from the front after each replacement, so a
// path must not contain a mark itself, or the loop would not end.
std::string expand(std::string text, const scratch_store &store)
{
    for (size_t at; (at = text.find("{T}")) != std::string::npos;) text.replace(at, 3, store.temp_dir);
    for (size_t at; (at = text.find("{S}")) != std::string::npos;) text.replace(at, 3, store.system_dir);
    return text;
}

class PlantedInDriverDirs : public Install, public testing::WithParamInterface<planted_case> {};

TEST_P(PlantedInDriverDirs, NothingOutsideChanges)
{
    const planted_case &c = GetParam();
    std::string O = store.root + "/outside";
    write_file_making_dirs(O + "/victim", "precious outside bytes\n");
    write_file_making_dirs(O + "/dir/theirs.inf", "precious outside bytes\n");
    c.plant(store, O);
    // Taken after the planting, so that what the plant function does outside is not counted as a
    // change made by the driver code.
    auto before = test_support::tree_files(O);

    // A known text shows whether a successful run leaves error_text alone, which rows with this
    // word as their message expect.
    set_error_text("untouched");
    // The two results start at -1, which is neither a count nor a yes or no, so a value that was
    // not written shows up.
    int missing = -1;
    int list_unread = -1;
    int checked = check_driver_infs(&missing, &list_unread);
    EXPECT_EQ(checked, c.want_check) << c.what << ": " << error_text;
    if (checked == 0) {
        EXPECT_EQ(list_unread, 0) << c.what;
        EXPECT_EQ(missing, 1);
        EXPECT_EQ(install_infs(), c.want_install) << c.what << ": " << error_text;
    }
    EXPECT_EQ(std::string(error_text), expand(c.want_message, store)) << c.what;
    EXPECT_EQ(test_support::tree_files(O), before) << c.what << ": something outside changed";
}

// The first number is the result of the check and the last that of install_infs, which is not
// looked at when the check gives -1. A link at a file name is harmless to the run, as it is passed
// over in the store and replaced in the temporary directory; a link in place of a whole directory
// is refused, as is anything at the copy's name that is neither file, folder nor link.
const planted_case planted_cases[] = {
    {"a link at the store's INF directory",
     [](const scratch_store &s, const std::string &O) {
         // Only the parent is made, because symlink needs the name of the INF directory to be
         // free.
         std::filesystem::create_directories(s.system_dir);
         ASSERT_EQ(symlink((O + "/dir").c_str(), s.inf_dir().c_str()), 0);
     },
     0,
     "Driver Installation Failed.\nAn error occurred while installing an INF file:\n{T}/cdc_acm_class.inf\n"
     "Windows error: 00000781 = \"The name of the file cannot be resolved by the system.\"",
     -1},
    {"a link at a store name the copy would take",
     [](const scratch_store &s, const std::string &O) {
         std::filesystem::create_directories(s.inf_dir());
         ASSERT_EQ(symlink((O + "/victim").c_str(), (s.inf_dir() + "/oem0.inf").c_str()), 0);
     },
     0, "untouched", 0},
    {"a link in place of the temporary directory",
     [](const scratch_store &s, const std::string &O) {
         // The folder behind the link gets the owner-only mode a private directory must have, so
         // the refusal is due to the link and not to the permissions.
         chmod((O + "/dir").c_str(), 0700);
         ASSERT_EQ(symlink((O + "/dir").c_str(), s.temp_dir.c_str()), 0);
     },
     -1, "There is no private temporary directory to extract the driver's INF file into. Access is denied.", 0},
    {"a link at the copy's name in the temporary directory",
     [](const scratch_store &s, const std::string &O) {
         ASSERT_EQ(mkdir(s.temp_dir.c_str(), 0700), 0);
         ASSERT_EQ(symlink((O + "/victim").c_str(), s.temp_copy().c_str()), 0);
     },
     0, "untouched", 0},
    {"a dangling link at the copy's name",
     [](const scratch_store &s, const std::string &O) {
         ASSERT_EQ(mkdir(s.temp_dir.c_str(), 0700), 0);
         // Following this link would create O/absent, which the comparison of the two file trees
         // would show.
         ASSERT_EQ(symlink((O + "/absent").c_str(), s.temp_copy().c_str()), 0);
     },
     0, "untouched", 0},
    {"a FIFO at the copy's name",
     [](const scratch_store &s, const std::string &) {
         ASSERT_EQ(mkdir(s.temp_dir.c_str(), 0700), 0);
         // Opening a FIFO for writing waits until somebody reads from it, so code that simply
         // opened the name would hang here instead of failing.
         ASSERT_EQ(mkfifo(s.temp_copy().c_str(), 0600), 0);
     },
     -1,
     "The driver's INF file could not be extracted into \"{T}/\". \"cdc_acm_class.inf\" is not a regular "
     "file or folder; it was left alone.",
     0},
};

// No name function is given, so the rows are numbered from 0 in the test names, and moving a row
// changes its number.
INSTANTIATE_TEST_SUITE_P(Table, PlantedInDriverDirs, testing::ValuesIn(planted_cases));

}  // namespace

// The page must not call a driver installed that it could not check, nor
// keep an administrator from installing it: the INF counts as missing, and
// the reason is there to be shown beside it.
TEST_F(Install, UnreadableInfListCountsTheInfMissingAndSaysWhy)
{
    // A plain file takes the directory's name, so listing it fails; that is a different case from
    // a directory that can be read and is empty.
    write_file_making_dirs(store.inf_dir(), "a file where the INF directory belongs\n");
    int missing = -1, list_unread = -1;
    EXPECT_EQ(check_driver_infs(&missing, &list_unread), 0);
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(list_unread, 1);
    ASSERT_EQ(inf_list.count, 1);
    EXPECT_EQ(inf_list.entries[0].installed, 0);
    // The check returned 0, yet error_text is set: callers must look at list_unread as well as the
    // result to know that there is something to show.
    EXPECT_STREQ(error_text, "The list of the system's INF files cannot be read. "
                             "The system cannot find the path specified.");

    // Read again once it can be: a real scan.
    std::filesystem::remove(store.inf_dir());
    write_file_making_dirs(store.inf_dir() + "/oem3.inf", fixture_inf());
    EXPECT_EQ(check_driver_infs(&missing, &list_unread), 0);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(list_unread, 0);
    EXPECT_EQ(inf_list.entries[0].installed, 1);
}

TEST_F(Install, FullTemporaryDirectoryIsReported)
{
    // A file size limit of 0 in a child: every write fails as on a full disk.
    int fds[2];
    // The child has its own copy of the memory, so its results can reach the parent only through
    // the pipe.
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        // Going over the size limit raises SIGXFSZ, which ends the process by default; when it is
        // ignored the write fails with an error the code can report.
        signal(SIGXFSZ, SIG_IGN);
        // Set in the child only, because the limit would break file writing in the tests that
        // follow. It applies to regular files, so the pipe still takes the answer.
        struct rlimit none = {0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
        int missing = -1, list_unread = -1;
        int result = check_driver_infs(&missing, &list_unread);
        dprintf(fds[1], "%d|%d|%s", result, inf_list.count, error_text);
        // _exit leaves at once, without running the fixture's cleanup or GoogleTest's own ending a
        // second time in the child.
        _exit(0);
    }
    // The parent has to close its writing end, or reading to the end would wait for ever on a pipe
    // that still has a writer.
    close(fds[1]);
    std::string out = test_support::read_to_end(fds[0]);
    waitpid(pid, nullptr, 0);
    // The 0 in the middle is inf_list.count: a copy that could not be written leaves no entry
    // behind.
    EXPECT_EQ(out, "-1|0|The driver's INF file could not be extracted into \"" + store.temp_dir +
                       "/\". Error after writing to file \"cdc_acm_class.inf\".");
}

// ---- Failures in plain words, per system ----------------------------------------

struct error_case {
    const char *name;
    unsigned long code;
    const char *text;       // the table's words, or null: not one of the codes users meet
    const char *system;     // CORVEXA_HOST_SYSTEM for the advice
    const char *advice;     // the advice begins so, or null: none
};

std::ostream &operator<<(std::ostream &os, const error_case &c)
{
    return os << c.name;
}

class ErrorWords : public testing::TestWithParam<error_case> {
protected:
    // Done here and not at the end of the test, because a failed ASSERT leaves the test body early
    // and the variable would reach later tests.
    void TearDown() override { unsetenv("CORVEXA_HOST_SYSTEM"); }
};

TEST_P(ErrorWords, TextAndAdviceForThisSystem)
{
    const error_case &c = GetParam();
    setenv("CORVEXA_HOST_SYSTEM", c.system, 1);
    const char *text = driver_error_text(c.code);
    const char *advice = driver_error_advice(c.code);
    if (c.text)
        EXPECT_STREQ(text, c.text);
    else
        EXPECT_EQ(text, nullptr);
    if (c.advice) {
        // Must stop the test on null, since the next line builds a std::string from the pointer.
        ASSERT_NE(advice, nullptr);
        // rfind with position 0 can match only at the very start, so this asks whether the advice
        // begins with the expected words.
        EXPECT_EQ(std::string(advice).rfind(c.advice, 0), 0u) << advice;
    } else {
        EXPECT_EQ(advice, nullptr) << advice;
    }
}

// The words depend on the code alone and the advice on the system too: 0xE000022F has the same
// text on 8.1 and 10 but different advice. The last two codes have neither, so a caller must be
// ready for null from both functions.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorWords,
    testing::Values(
        error_case{"in_wow64", 0xE0000235ul, "A 32-bit program may not install drivers for devices on 64-bit Windows.",
                   "7-64", "On 64-bit Windows this program hands the driver work to a 64-bit helper"},
        error_case{"no_catalog_on_8_1", 0xE000022Ful,
                   "The driver package is not signed (its INF names no catalog file).", "8.1-64",
                   "64-bit Windows 8 and 8.1 install signed drivers only and offer no choice"},
        error_case{"no_catalog_on_10", 0xE000022Ful,
                   "The driver package is not signed (its INF names no catalog file).", "10-64",
                   "Windows 10 and later install signed drivers only, and this one is not needed there"},
        error_case{"trust_not_established_on_11", 0xE0000242ul,
                   "The driver package's signature could not be verified: its publisher is not trusted on this "
                   "computer.",
                   "11-64", "Windows 10 and later install signed drivers only"},
        error_case{"no_signature_on_7", 0x800B0100ul, "The driver package is not signed.", "7",
                   "Windows on this computer refuses unsigned drivers"},
        error_case{"access_denied", 5, "Access is denied.", "10-64", "Installing a driver needs administrator rights"},
        error_case{"no_such_devinst", 0xE000020Bul, "No device that is plugged in now carries the driver's hardware ID.",
                   "xp", "Plug the board in and try again"},
        error_case{"file_not_found", 2, "The system cannot find the file specified.", "8", "The driver's INF copy"},
        error_case{"cancelled", 1223, "The operation was canceled by the user.", "vista",
                   "Windows' own question about the driver was answered no"},
        error_case{"unknown_code", 0xE0000999ul, nullptr, "10-64", nullptr},
        error_case{"disk_full", 112, nullptr, "xp", nullptr}),
    [](const testing::TestParamInfo<error_case> &info) { return std::string(info.param.name); });

// Which kind of Windows the driver step takes each system for.
TEST(DriverSystem, KindPerSystem)
{
    // Names that are not known exactly count as XP, even a near miss such as 11-6. Word size
    // matters for 8, where the 32-bit system falls in with Vista and 7 while the 64-bit one takes
    // signed drivers only; for 10 and 11 it makes no difference to the kind.
    const struct {
        const char *system;
        int kind;
        const char *words;
    } cases[] = {
        {"xp", driver_system_xp, "Windows XP (32-bit, version 5.1.2600)"},
        {"", driver_system_xp, "Windows XP (32-bit, version 5.1.2600)"},
        {"windows-95", driver_system_xp, "Windows XP (32-bit, version 5.1.2600)"},
        {"vista", driver_system_vista_to_8, "Windows Vista (32-bit, version 6.0.6002)"},
        {"7-64", driver_system_vista_to_8, "Windows 7 (64-bit, this 32-bit program under WOW64, version 6.1.7601)"},
        {"8", driver_system_vista_to_8, "Windows 8 (32-bit, version 6.2.9200)"},
        {"8-64", driver_system_signed_only, "Windows 8 (64-bit, this 32-bit program under WOW64, version 6.2.9200)"},
        {"8.1-64", driver_system_signed_only, "Windows 8.1 (64-bit, this 32-bit program under WOW64, version 6.3.9600)"},
        {"10", driver_system_own_driver, "Windows 10 (32-bit, version 10.0.19045)"},
        {"11-64", driver_system_own_driver, "Windows 11 (64-bit, this 32-bit program under WOW64, version 10.0.22631)"},
        {"11-6", driver_system_xp, "Windows XP (32-bit, version 5.1.2600)"},
    };
    for (const auto &c : cases) {
        // Set anew for each row within one process, so the functions have to read the variable at
        // each call; an answer kept from the first row would fail the later ones.
        setenv("CORVEXA_HOST_SYSTEM", c.system, 1);
        char words[128];
        driver_system_words(words, sizeof words);
        EXPECT_EQ(driver_system(), c.kind) << c.system;
        EXPECT_STREQ(words, c.words) << c.system;
        EXPECT_EQ(driver_not_needed(), c.kind == driver_system_own_driver) << c.system;
    }
    unsetenv("CORVEXA_HOST_SYSTEM");
}

// Where the system has its own words for a code, XP, Vista and 7 show them
// alone, as always; a later system adds what to do.
TEST_F(Install, MissingFileOnTenAddsWhatToDo)
{
    setenv("CORVEXA_HOST_SYSTEM", "10-64", 1);
    std::string gone = store.root + "/gone.inf";
    add_entry(gone);
    EXPECT_EQ(install_infs(), -1);
    // The advice follows the usual message after an empty line, so the part before it is the same
    // as on the older systems.
    EXPECT_EQ(std::string(error_text),
              "Driver Installation Failed.\nAn error occurred while installing an INF file:\n" + gone +
                  "\nWindows error: 00000002 = \"The system cannot find the file specified.\"\n\nThe driver's INF "
                  "copy in the temporary folder is gone. Start the program again.");
    // The reply for the helper carries the code as the same eight hexadecimal digits as the
    // message.
    EXPECT_STREQ(driver_store_reply(), "failed 00000002");
    unsetenv("CORVEXA_HOST_SYSTEM");
}

// An INF that names its catalog is a signed package to 64-bit Windows 8.1:
// it is staged (the stand-in checks no signature itself), by the helper.
TEST_F(Install, PackageNamingACatalogIsStagedOnEightOne)
{
    setenv("CORVEXA_HOST_SYSTEM", "8.1-64", 1);
    // Only a line whose key is CatalogFile, plain or with a suffix after a dot, names a catalog. A
    // leading semicolon makes it a comment, and CatalogFiles is another key. In the first row from
    // and to are equal, which leaves the fixture as it is.
    const struct {
        const char *name;
        const char *from;
        const char *to;
        int stored;
    } cases[] = {
        {"commented", ";CatalogFile=cdc_acm_class.cat", ";CatalogFile=cdc_acm_class.cat", 0},
        {"plain", ";CatalogFile=cdc_acm_class.cat", "CatalogFile=cdc_acm_class.cat", 1},
        {"decorated", ";CatalogFile=cdc_acm_class.cat", "CatalogFile.NTamd64 = cdc_acm_class.cat", 1},
        {"other_key", ";CatalogFile=cdc_acm_class.cat", "CatalogFiles=cdc_acm_class.cat", 0},
    };
    for (const auto &c : cases) {
        reset_inf_list();
        // Emptied for each row, so that store_files counts this row's copy alone and 0 or 1 is the
        // whole answer.
        std::filesystem::remove_all(store.inf_dir());
        std::string inf = store.root + "/" + c.name + ".inf";
        // Makes sure that the fixture still has the line to be replaced; without it the rows would
        // not differ in the way their names say.
        ASSERT_NE(fixture_inf().find(c.from), std::string::npos);
        write_file_making_dirs(inf, replace_once(fixture_inf(), c.from, c.to));
        add_entry(inf);
        EXPECT_EQ(install_infs(), c.stored ? 0 : -1) << c.name << ": " << error_text;
        EXPECT_EQ(store_files(), c.stored) << c.name;
        EXPECT_STREQ(driver_store_reply(), c.stored ? "ok" : "failed E000022F") << c.name;
    }
    unsetenv("CORVEXA_HOST_SYSTEM");
}
