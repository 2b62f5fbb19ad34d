// The host INF reader: real INF files written by others, and small fixtures
// for each syntax rule.
#include "driver/driver.h"
#include "platform/platform.h"

#include "tests/driver/driver_test_support.h"

#include <gtest/gtest.h>

#include <ctype.h>
#include <stdlib.h>

#include <string.h>
#include <strings.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace driver_test;

namespace {

// Exercises the INF reader behind platform_inf_open, and read_version_text on top of it, first on
// a corpus of real files and then on small files spelled out as byte strings in tables. Corpus
// cases go through version_text and need the directory named by CORVEXA_INF_CORPUS. Table cases
// write their bytes to fixture.inf in a scratch_store and compare one section, flattened to a
// single string by lines_of. The plain tests at the end cover bare file names, buffers that are
// too small, sections without lines and files that cannot be opened. Error codes come from
// platform_last_error, which belongs to no handle, so they are read straight after the failing
// call.
std::string corpus_dir(void)
{
    return CORVEXA_INF_CORPUS;
}

// The manifest stands for the whole corpus: a directory without it counts as absent, while a
// listed INF that is missing makes its case fail instead of skip.
bool have_corpus(void)
{
    return path_exists(corpus_dir() + "/MANIFEST.tsv");
}

// Builds the result from the returned length, so a file that cannot be opened, for which
// read_version_text returns 0, gives an empty string and not an error.
std::string version_text(const std::string &path)
{
    // Static, so the next call overwrites it; callers are unaffected because they receive a copy.
    static char buffer[8192];
    int n = read_version_text(path.c_str(), buffer, sizeof buffer);
    return std::string(buffer, (size_t)n);
}

// Changes ASCII letters only and ignores the locale: 'Q' (81) becomes 81 - 65 + 97 = 113, 'q',
// while bytes of 0x80 and above stay as they are.
std::string lowered(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return s;
}

}  // namespace

// Without the corpus a case skips, saying where it looked; under CI (CI set)
// the corpus must be there, and its absence fails the case.
#define NEED_CORPUS()                                                                           \
    do {                                                                                        \
        if (!have_corpus()) {                                                                   \
            if (getenv("CI"))                                                                   \
                FAIL() << "INF corpus not found at " << corpus_dir() << " (CI is set: it must be there)"; \
            GTEST_SKIP() << "INF corpus not found at " << corpus_dir()                          \
                         << " (it lives beside the clone, in ../shared/testdata/inf)";          \
        }                                                                                       \
    } while (0)

// Every file of the corpus is a Windows-4 INF with a valid signature, so every
// one opens; its version text carries its signature and the class the
// corpus manifest records (read independently of our reader).
TEST(InfCorpus, EveryFileOpensWithItsSignatureAndClass)
{
    // FAIL and GTEST_SKIP both return from the enclosing function, so this must stand in the test
    // body itself, ahead of anything that reads the corpus.
    NEED_CORPUS();
    std::ifstream manifest(corpus_dir() + "/MANIFEST.tsv");
    std::string row;
    std::getline(manifest, row);   // header
    int files = 0;
    while (std::getline(manifest, row)) {
        std::vector<std::string> cols;
        std::stringstream split(row);
        std::string col;
        // An empty column between two tabs is kept as "", so later columns keep their index. A tab
        // at the very end of the row adds no column.
        while (std::getline(split, col, '\t'))
            cols.push_back(col);
        // Index 10 is the highest one used below, hence at least 11 columns. A short row ends the
        // whole test here, before anything is indexed.
        ASSERT_GE(cols.size(), 11u) << "manifest row: " << row;
        const std::string path = corpus_dir() + "/" + cols[0];
        const std::string &klass = cols[10];
        files++;

        platform_inf *inf = platform_inf_open(path.c_str());
        // EXPECT rather than ASSERT, so one run reports all refused files. The streamed operands,
        // platform_last_error among them, are evaluated only when the check fails.
        EXPECT_NE(inf, nullptr) << "file " << cols[0] << " (" << cols[7] << ", " << cols[8]
                                << ", final newline " << cols[9] << ") was refused, error "
                                << std::hex << platform_last_error();
        if (inf)
            platform_inf_close(inf);

        // Lowered on both sides because files differ in letter case: one sample below is signed
        // $WINDOWS NT$. The class is searched for anywhere in the text, as the values carry no
        // keys.
        std::string text = lowered(version_text(path));
        bool signed_ok = text.find("$windows nt$") != std::string::npos ||
                         text.find("$chicago$") != std::string::npos;
        EXPECT_TRUE(signed_ok) << "file " << cols[0] << ": version text \"" << text << "\" has no signature";
        EXPECT_NE(text.find(lowered(klass)), std::string::npos)
            << "file " << cols[0] << ": version text \"" << text << "\" lacks class \"" << klass << "\"";
    }
    // Without this an empty or cut-off manifest would pass, since the loop would then have checked
    // little or nothing. The header row is not counted.
    EXPECT_GT(files, 100);
}

struct corpus_case {
    const char *file;
    const char *why;        // what the sample shows
    const char *expected;   // checked by hand against the file's [Version] and [Strings]
};

// gtest prints a parameter through this operator when there is one; otherwise it would dump the
// struct's raw bytes, which are pointers here.
std::ostream &operator<<(std::ostream &os, const corpus_case &c)
{
    return os << c.file;
}

class InfCorpusSample : public testing::TestWithParam<corpus_case> {};

TEST_P(InfCorpusSample, VersionTextAsReadByHand)
{
    NEED_CORPUS();
    const corpus_case &c = GetParam();
    std::string got = version_text(corpus_dir() + "/" + c.file);
    EXPECT_EQ(got, c.expected) << "file: " << c.file << "\nshows: " << c.why;
}

// Neighbouring literals are joined by the language, so a break in the source marks no boundary
// between INF lines. In the first sample "libusbK" and "Feather_DFU.cat" are the values of two
// lines and meet without a separator.
INSTANTIATE_TEST_SUITE_P(
    HandChecked, InfCorpusSample,
    testing::Values(
        corpus_case{"Adafruit_Windows_Drivers__Drivers__Adafruit_Feather_WICED_DFU__Feather_DFU.inf",
                    "CR LF, aligned '=', quoted values, blank after a comma trimmed",
                    "$Windows NT$libusbk devices{ECFB0CFD-74C4-4f52-BBF7-343461CD72AC}libusbK"
                    "Feather_DFU.cat12/01/2014,3.0.7.0"},
        corpus_case{"Arduino__0009__build__windows__dist__drivers__AVRISP mkII LibUSB Drivers__avrispmkii.inf",
                    "$Chicago$, a lower-case key, a string reference with a lower-case name, a blank line "
                    "inside [Version]",
                    "$Chicago$Atmel03/20/2007,0.1.12.1avrispmkii.catavrispmkii.catavrispmkii_x64.cat"
                    "LibUsbDevices{EB781AAF-9C70-4523-A5DF-642A87ECA567}"},
        corpus_case{"Arduino__1.6.4__build__windows__dist__drivers__arduino_gemma.inf",
                    "UTF-16LE with a byte-order mark",
                    "$Windows NT$libusb-win32 devices{EB781AAF-9C70-4523-A5DF-642A87ECA567}libusb-win32"
                    "arduino_gemma.cat04/21/2015,1.0.0.0"},
        corpus_case{"Windows-driver-samples__video__IndirectDisplay__IddSampleDriver__IddSampleDriver.inf",
                    "a key with an empty value followed by a comment; a string value with a comment",
                    "1$Windows NT${4D36E968-E325-11CE-BFC1-08002BE10318}Display2.0<Your manufacturer name>"
                    "IddSampleDriver.cat"},
        corpus_case{"Windows-driver-samples__bluetooth__serialhcibus__WDK__SerialBusWdk.inx",
                    "no final newline; %ProviderString% from [Strings]",
                    "$WINDOWS NT$System{4D36E97D-E325-11CE-BFC1-08002BE10318}TODO-Set-Provider"
                    "06/21/2006,6.2.7923.0SerialBusWdk.cat1"},
        corpus_case{"Windows-driver-samples__filesys__miniFilter__MetadataManager__fmm.inf",
                    "a comment after a quoted value; [Strings] after [Version]",
                    "$Windows NT$ActivityMonitor{b86dff51-a31e-4bac-b3cf-e8cfe75c9fc2}TODO-Set-Provider"
                    "06/16/2007,1.0.0.1fmm.cat1"}),
    [](const testing::TestParamInfo<corpus_case> &info) {
        // The file's name with every character a test name cannot hold made '_'.
        std::string name = info.param.file;
        // "AVRISP mkII" becomes "AVRISP_mkII", for instance. The cast matters because isalnum is
        // undefined for negative values. Names must stay unique after the change, so two samples
        // may not differ in punctuation alone.
        for (char &ch : name)
            if (!isalnum((unsigned char)ch))
                ch = '_';
        return name;
    });

// ---- Fixtures for each rule ----------------------------------------------------

struct rule_case {
    // Appears in messages only: this table passes no name generator, so gtest numbers the cases,
    // and a row added in the middle shifts the numbers after it.
    const char *name;
    // A std::string because the UTF-16 row contains zero bytes, at which a plain C string would
    // end.
    std::string bytes;       // the whole file
    const char *section;
    const char *expected;    // line texts joined by '|', or "REFUSED"
};

std::ostream &operator<<(std::ostream &os, const rule_case &c)
{
    return os << c.name;
}

class InfRule : public testing::TestWithParam<rule_case> {
protected:
    scratch_store store;
};

// Opens the file, joins its lines' texts with '|' and closes it again. A section that is missing,
// one without lines and one holding a single empty line all give "", so a case cannot tell these
// apart by its expected text.
static std::string lines_of(const std::string &path, const char *section)
{
    platform_inf *inf = platform_inf_open(path.c_str());
    if (!inf)
        return "REFUSED";
    std::string out;
    platform_inf_line line;
    char text[8192];
    // Testing out.empty() would not do: two empty lines must give "|", but `out` is still empty
    // when the second one arrives.
    bool first = true;
    if (platform_inf_first_line(inf, section, &line)) {
        // A successful first_line already stands on a line, so the text is taken before next_line
        // moves the same cursor on.
        do {
            if (!first)
                out += "|";
            first = false;
            // The marker keeps a failed call visible in the comparison and stops the previous
            // line's text from being added twice.
            out += platform_inf_line_text(&line, text, sizeof text) ? text : "<no text>";
        } while (platform_inf_next_line(&line));
    }
    platform_inf_close(inf);
    return out;
}

TEST_P(InfRule, LineTexts)
{
    const rule_case &c = GetParam();
    std::string path = store.root + "/fixture.inf";
    write_file_making_dirs(path, c.bytes);
    std::string got = lines_of(path, c.section);
    EXPECT_EQ(got, c.expected) << "case: " << c.name << "\nfile:\n" << c.bytes << "\nsection: " << c.section;
}

// The least a file needs in order to open. It ends with a line end, so a case can append its own
// section directly; rows about signatures or line ends spell out their own [Version].
static const std::string sig = "[Version]\nSignature=\"$Windows NT$\"\n";

// For ASCII input only: a byte becomes the low half of a unit and the high half is zero, so 'k'
// gives 6B 00. Always starts with the byte-order mark.
static std::string utf16le(const std::string &ascii)
{
    std::string out("\xFF\xFE", 2);
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, InfRule,
    testing::Values(
        rule_case{"quotes_removed_and_doubled_quote", sig + "[S]\nk = \"a, b\" , \"say \"\"hi\"\"\"\n", "S",
                  "a, b,say \"hi\""},
        rule_case{"empty_quotes_and_empty_value", sig + "[S]\nk=\"\"\nj=\n", "S", "|"},
        rule_case{"blanks_trimmed_outside_quotes_kept_inside", sig + "[S]\n  k  =   a b  ,  \" c \"  \n", "S",
                  "a b, c "},
        rule_case{"percent_percent_is_percent", sig + "[S]\nk=100%%\n", "S", "100%"},
        rule_case{"string_reference_replaced_ignoring_case",
                  sig + "[S]\nk=%Name%, x%NAME%y\n[Strings]\nname=\"Mirubo, Inc.\"\n", "S",
                  "Mirubo, Inc.,xMirubo, Inc.y"},
        rule_case{"unknown_reference_kept", sig + "[S]\nk=%nothere%\n", "S", "%nothere%"},
        rule_case{"continuation_joins_lines", sig + "[S]\nk = one, \\\n    two\nnext=3\n", "S", "one,two|3"},
        rule_case{"comment_inside_quotes_is_text", sig + "[S]\nk=\"a;b\" ; a real comment\n", "S", "a;b"},
        rule_case{"comment_only_and_blank_lines_are_no_lines", sig + "[S]\n; just a comment\n\n   \nk=v\n", "S",
                  "v"},
        rule_case{"line_without_equals_is_all_values",
                  sig + "[S]\nHKR,,EnumPropPages32,,\"msports.dll,SerialPortPropPageProvider\"\n", "S",
                  "HKR,,EnumPropPages32,,msports.dll,SerialPortPropPageProvider"},
        rule_case{"section_and_key_case_ignored", "[VERSION]\nsignature=\"$windows nt$\"\n[MySection]\nK=v\n",
                  "mysection", "v"},
        rule_case{"sections_of_one_name_are_joined", sig + "[S]\na=1\n[T]\nb=2\n[s]\nc=3\n", "S", "1|3"},
        rule_case{"crlf_line_ends", "[Version]\r\nSignature=\"$Windows NT$\"\r\n[S]\r\na=1\r\nb=2\r\n", "S", "1|2"},
        rule_case{"lone_cr_line_ends", "[Version]\rSignature=\"$Windows NT$\"\r[S]\ra=1\rb=2", "S", "1|2"},
        rule_case{"no_final_newline", sig + "[S]\na=1\nb=2", "S", "1|2"},
        rule_case{"utf16le_with_bom", utf16le("[Version]\r\nSignature=\"$Windows NT$\"\r\n[S]\r\nk=\"wide\"\r\n"),
                  "S", "wide"},
        rule_case{"utf8_bom_passed_over", "\xEF\xBB\xBF" + sig + "[S]\nk=v\n", "S", "v"},
        rule_case{"chicago_signature_opens", "[Version]\nSignature=$CHICAGO$\n", "Version", "$CHICAGO$"},
        rule_case{"windows_95_signature_opens", "[Version]\nSignature=\"$Windows 95$\"\n", "Version",
                  "$Windows 95$"},
        rule_case{"other_signature_refused", "[Version]\nSignature=\"$Windows 3.1$\"\n[S]\nk=v\n", "S", "REFUSED"},
        rule_case{"no_signature_refused", "[Version]\nClass=Ports\n[S]\nk=v\n", "S", "REFUSED"},
        rule_case{"no_version_section_refused", "[S]\nSignature=\"$Windows NT$\"\n", "S", "REFUSED"},
        rule_case{"commented_signature_refused", "[Version]\n;Signature=\"$Windows NT$\"\n", "Version", "REFUSED"},
        rule_case{"empty_file_refused", "", "Version", "REFUSED"},
        // Sections other than [Version] and [Strings] are read only when asked
        // for; where one ends is found the same way.
        rule_case{"continued_line_starting_with_bracket_is_no_section",
                  sig + "[S]\nk=a,\\\n[T]\nj=2\n[T]\nt=3\n", "S", "a,[T]|2"},
        rule_case{"quoted_comment_then_continuation_into_a_bracket",
                  sig + "[S]\nk=\"a;b\" \\\n[T]\n[T]\nt=3\n", "T", "3"},
        rule_case{"comment_hides_a_continuation_mark", sig + "[S]\nk=a ; \\\n[T]\nt=3\n", "T", "3"},
        rule_case{"strings_on_both_sides_of_a_section",
                  sig + "[Strings]\nA=1\n[S]\nk=%A%,%B%\n[strings]\nB=2\n", "S", "1,2"},
        rule_case{"version_after_other_sections", "[S]\nk=v\n[T]\nt=w\n" + sig, "S", "v"}));

// ---- Where the setup services read differently from a plain reading -----------
//
// Each expected result is what the Windows setup services give for the same
// bytes: the line texts of `section` joined by '|', or the error that refuses
// the file.

struct windows_case {
    // Becomes part of the gtest name through the generator under the table, so it must be unique
    // and made of letters, digits and underscores.
    const char *name;
    std::string bytes;         // the whole file
    const char *section;
    std::string expected;      // line texts joined by '|' (when `refusal` is 0)
    unsigned long refusal;     // the error of a refused file, else 0
};

std::ostream &operator<<(std::ostream &os, const windows_case &c)
{
    return os << c.name;
}

class InfAsWindowsReads : public testing::TestWithParam<windows_case> {
protected:
    scratch_store store;
};

TEST_P(InfAsWindowsReads, LineTextsOrRefusal)
{
    const windows_case &c = GetParam();
    std::string path = store.root + "/fixture.inf";
    write_file_making_dirs(path, c.bytes);
    platform_inf *inf = platform_inf_open(path.c_str());
    if (c.refusal) {
        // EXPECT rather than ASSERT, so that a file opened by mistake still has its error compared
        // and its handle closed below.
        EXPECT_EQ(inf, nullptr) << "case: " << c.name << " opened";
        EXPECT_EQ(platform_last_error(), c.refusal) << "case: " << c.name;
        if (inf)
            platform_inf_close(inf);
        return;
    }
    ASSERT_NE(inf, nullptr) << "case: " << c.name << " refused, error " << std::hex << platform_last_error();
    // This first open is there for the error code, which lines_of would hide behind "REFUSED". It
    // is closed because lines_of opens the path itself.
    platform_inf_close(inf);
    EXPECT_EQ(lines_of(path, c.section), c.expected) << "case: " << c.name << "\nsection: [" << c.section << "]";
}

static const unsigned long expected_section_name = 0xE0000000ul;   // ERROR_EXPECTED_SECTION_NAME
// The sections were read, but the first Signature line is not an accepted one. A later valid line
// does not help.
static const unsigned long wrong_inf_style = 0xE0000100ul;         // ERROR_WRONG_INF_STYLE

// UTF-16LE bytes of `text`, with or without the byte-order mark.
static std::string utf16le_of(const std::u16string &text, bool mark)
{
    std::string out = mark ? std::string("\xFF\xFE", 2) : std::string();
    // Goes by code unit, not by character: U+1F600 is already the pair D83D DE00 and comes out as
    // the four bytes 3D D8 00 DE.
    for (char16_t unit : text) {
        out.push_back((char)(unit & 0xFF));
        out.push_back((char)(unit >> 8));
    }
    return out;
}

// Mirrors utf16le_of with the high byte first and always with its mark, so the input is
// well-formed UTF-16 and the refusal comes from the byte order alone.
static std::string utf16be_of(const std::u16string &text)
{
    std::string out("\xFE\xFF", 2);
    for (char16_t unit : text) {
        out.push_back((char)(unit >> 8));
        out.push_back((char)(unit & 0xFF));
    }
    return out;
}

// The wide twin of `sig`, but with CR LF line ends; the row that tests bare LF therefore writes
// out its own header.
static const std::u16string wide_sig = u"[Version]\r\nSignature=\"$Windows NT$\"\r\n";

INSTANTIATE_TEST_SUITE_P(
    Differences, InfAsWindowsReads,
    testing::Values(
        // [Strings]: a substitution is the first field of the string's line.
        windows_case{"string_with_unquoted_comma_is_its_first_field",
                     sig + "[S]\nk=%A%\n[Strings]\nA=x, y\n", "S", "x", 0},
        windows_case{"string_with_quoted_comma_is_whole", sig + "[S]\nk=%A%\n[Strings]\nA=\"x, y\"\n", "S",
                     "x, y", 0},
        windows_case{"string_line_of_one_field_without_equals_defines_itself",
                     sig + "[S]\nk=%B%,%C%\n[Strings]\nB\nC,c2\n", "S", "B,%C%", 0},
        // Continuations.
        windows_case{"blank_before_continuation_dropped", sig + "[S]\nk=ab \\\ncd\n", "S", "abcd", 0},
        windows_case{"comment_after_continuation_mark", sig + "[S]\nk=ab \\ ; note\n  cd\n", "S", "abcd", 0},
        windows_case{"quoted_blank_before_continuation_kept", sig + "[S]\nk=\"ab \"\\\ncd\n", "S", "ab cd", 0},
        windows_case{"backslash_with_text_after_it_is_text", sig + "[S]\nk=ab \\ cd\n", "S", "ab \\ cd", 0},
        // Text before the first section.
        windows_case{"text_before_first_section_refused", "junk\n" + sig + "[S]\nk=v\n", "S", "",
                     expected_section_name},
        windows_case{"equals_sign_before_first_section_refused", "=\n" + sig + "[S]\nk=v\n", "S", "",
                     expected_section_name},
        windows_case{"text_before_first_section_refused_before_signature_test",
                     "abcd\n[Version]\nSignature=foo\n", "Version", "", expected_section_name},
        windows_case{"text_before_first_section_forgiven_with_strings_section",
                     "/*++\n" + sig + "[S]\nk=v\n[Strings]\n", "S", "v", 0},
        windows_case{"comments_and_blank_lines_before_first_section", "; note\n\n  \n" + sig + "[S]\nk=v\n", "S",
                     "v", 0},
        // Section names are not trimmed.
        windows_case{"section_name_keeps_its_blanks", sig + "[ S ]\nk=v\n", " S ", "v", 0},
        windows_case{"section_with_blanks_is_not_the_trimmed_name", sig + "[ S ]\nk=v\n", "S", "", 0},
        // Only the first Signature line counts.
        windows_case{"second_signature_line_does_not_count",
                     "[Version]\nSignature=foo\nSignature=\"$Windows NT$\"\n", "Version", "", wrong_inf_style},
        windows_case{"lines_after_a_valid_signature_do_not_matter",
                     "[Version]\nSignature=\"$Windows NT$\"\nSignature=foo\n", "Version", "$Windows NT$|foo", 0},
        windows_case{"bare_signature_line_is_the_first_signature",
                     "[Version]\nSignature\nSignature=$Chicago$\n", "Version", "", wrong_inf_style},
        // A field keeps at most 511 characters.
        windows_case{"field_of_511_characters_kept", sig + "[S]\nk=" + std::string(511, 'b') + "\n", "S",
                     std::string(511, 'b'), 0},
        windows_case{"field_over_511_characters_cut", sig + "[S]\nk=" + std::string(512, 'b') + ",c\n", "S",
                     std::string(511, 'b') + ",c", 0},
        windows_case{"cut_counts_unquoted_and_quoted_pieces",
                     sig + "[S]\nk=" + std::string(300, 'b') + "\"" + std::string(300, 'c') + "\"\n", "S",
                     std::string(300, 'b') + std::string(211, 'c'), 0},
        windows_case{"string_value_cut_to_511", sig + "[S]\nk=%A%\n[Strings]\nA=" + std::string(600, 'd') + "\n",
                     "S", std::string(511, 'd'), 0},
        // UTF-16 becomes the ANSI code page, cp1252.
        windows_case{"utf16_to_cp1252", utf16le_of(wide_sig + u"[S]\r\nk=\u20ac\u0152\u00e9\u201a\u2122\u0081\u00ff\r\n", true),
                     "S", "\x80\x8C\xE9\x82\x99\x81\xFF", 0},
        windows_case{"utf16_outside_cp1252_is_question_mark",
                     utf16le_of(wide_sig + u"[S]\r\nk=a\u4e00\u0080\U0001F600b\r\n", true), "S", "a????b", 0},
        // Which bytes are UTF-16.
        windows_case{"utf16le_without_mark_read", utf16le_of(wide_sig + u"[S]\r\nk=wide\r\n", false), "S", "wide", 0},
        windows_case{"utf16le_without_mark_lf_read",
                     utf16le_of(u"[Version]\nSignature=\"$Windows NT$\"\n[S]\nk=wide\n", false), "S", "wide", 0},
        windows_case{"utf16be_with_mark_refused", utf16be_of(wide_sig + u"[S]\r\nk=wide\r\n"), "S", "",
                     expected_section_name},
        windows_case{"utf16le_with_odd_trailing_byte_is_no_utf16",
                     utf16le_of(wide_sig + u"[S]\r\nk=wide\r\n", true) + "x", "S", "", expected_section_name},
        windows_case{"utf16le_with_zero_unit_near_start_is_no_utf16",
                     utf16le_of(wide_sig + u"[S]\r\nk=a" + std::u16string(1, u'\0') + u"b\r\n", true), "S", "",
                     expected_section_name}),
    [](const testing::TestParamInfo<windows_case> &info) { return std::string(info.param.name); });

TEST(InfReader, MissingFileIsRefusedWithFileNotFound)
{
    scratch_store store;
    EXPECT_EQ(platform_inf_open((store.root + "/absent.inf").c_str()), nullptr);
    // Windows error 2, file not found. The same number is then turned into the system's sentence,
    // so code and text are both checked.
    EXPECT_EQ(platform_last_error(), 2ul);
    char text[200];
    platform_error_text(platform_last_error(), text, sizeof text);
    EXPECT_STREQ(text, "The system cannot find the file specified.");
}

TEST(InfReader, BareNameIsLookedUpInTheSystemInfDirectory)
{
    scratch_store store;
    // `sig` ends inside [Version], so the Class line appended here still belongs to that section.
    write_file_making_dirs(store.inf_dir() + "/oem3.inf", sig + "Class=Ports\n");
    char buffer[8192];
    int n = read_version_text("oem3.inf", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, (size_t)n), "$Windows NT$Ports");
}

TEST(InfReader, LineTextThatDoesNotFitFails)
{
    scratch_store store;
    std::string path = store.root + "/fit.inf";
    write_file_making_dirs(path, sig + "[S]\nk=abcdef\n");
    platform_inf *inf = platform_inf_open(path.c_str());
    ASSERT_NE(inf, nullptr);
    platform_inf_line line;
    ASSERT_TRUE(platform_inf_first_line(inf, "S", &line));
    // Larger than both sizes passed below, so the stated size decides the outcome and not the
    // array.
    char text[8];
    EXPECT_FALSE(platform_inf_line_text(&line, text, 6));   // needs 7 with its terminator
    EXPECT_EQ(platform_last_error(), 122ul);
    // Error 122 means the buffer was too small. The failed call leaves the cursor usable, so the
    // same line can be asked for again with more room.
    EXPECT_TRUE(platform_inf_line_text(&line, text, 7));
    EXPECT_STREQ(text, "abcdef");
    platform_inf_close(inf);
}

TEST(InfReader, SectionAskedForTwiceGivesTheSameLines)
{
    scratch_store store;
    std::string path = store.root + "/twice.inf";
    write_file_making_dirs(path, sig + "[S]\na=1\n[T]\nb=2\n[S]\nc=3\n");
    platform_inf *inf = platform_inf_open(path.c_str());
    ASSERT_NE(inf, nullptr);
    for (int round = 0; round < 2; round++) {
        std::string got;
        platform_inf_line line;
        char text[64];
        ASSERT_EQ(platform_inf_first_line(inf, "s", &line), 1) << "round " << round;
        do {
            ASSERT_EQ(platform_inf_line_text(&line, text, sizeof text), 1);
            got += std::string(text) + ";";
        } while (platform_inf_next_line(&line));
        EXPECT_EQ(got, "1;3;") << "round " << round;
    }
    platform_inf_close(inf);
}

TEST(InfReader, MissingSectionAndEmptySectionHaveNoFirstLine)
{
    scratch_store store;
    std::string path = store.root + "/empty.inf";
    // The section exists but holds a comment, which is no line; first_line answers false for it
    // just as for a name that is not there.
    write_file_making_dirs(path, sig + "[Empty]\n; nothing\n");
    platform_inf *inf = platform_inf_open(path.c_str());
    ASSERT_NE(inf, nullptr);
    platform_inf_line line;
    EXPECT_FALSE(platform_inf_first_line(inf, "Empty", &line));
    EXPECT_FALSE(platform_inf_first_line(inf, "Absent", &line));
    platform_inf_close(inf);
}

// A [Version] line that no longer fits in the 8192-byte text is left out;
// the lines after it still count.
TEST(VersionText, LineThatDoesNotFitIsLeftOut)
{
    scratch_store store;
    std::string path = store.root + "/long.inf";
    // 17 fields of 500 characters: one field would be cut to 511.
    std::string long_value(500, 'x');
    // Starts at 1 because the first field is already in place. 17 fields of 500 and 16 commas make
    // 8516 characters, more than the 8192-byte buffer can take.
    for (int i = 1; i < 17; i++)
        long_value += "," + std::string(500, 'x');
    write_file_making_dirs(path, sig + "Class=Ports\nLong=" + long_value + "\nProvider=Me\n");
    char buffer[8192];
    int n = read_version_text(path.c_str(), buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, (size_t)n), "$Windows NT$PortsMe");
    // Equal lengths show that the text is terminated right after "Me", with no part of the skipped
    // line counted in.
    EXPECT_EQ((size_t)n, strlen(buffer));
}

TEST(VersionText, UnopenableFileGivesZeroAndEmptyText)
{
    scratch_store store;
    std::string path = store.root + "/bad.inf";
    // There is no Signature line, so the open is refused although the file itself is readable.
    write_file_making_dirs(path, "[Version]\nClass=Ports\n");
    char buffer[8192];
    // A planted byte: if the call left the buffer alone on failure, the empty-string check below
    // would see it.
    buffer[0] = 'x';
    EXPECT_EQ(read_version_text(path.c_str(), buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}
