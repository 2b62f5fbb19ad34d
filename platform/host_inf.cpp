// Host stand-in for the setup services' INF reader (an INF named without a
// folder is found in the store by host_store.cpp, which opens it through
// host_inf_read).
//
// An INF file is read whole at open and split into sections of lines; the
// functions here then answer the same questions the Windows reader does:
// the first line of a section, the next line, and a line's text.
//
// The syntax followed, as the setup services read it:
//   - a section starts at a line "[name]": the name is everything between
//     the brackets, blanks included ("[ S ]" is section " S "), and the rest
//     of that line is ignored; names compare ignoring ASCII case, and
//     sections of the same name are joined in file order;
//   - text other than blanks, comments and section names before the first
//     section makes the file unreadable (error E0000000), unless the file
//     has a [Strings] section (then it is ignored);
//   - ';' outside double quotes starts a comment that runs to the line end;
//   - '\' followed by nothing but blanks (or a comment) up to the line end
//     continues the field on the next line; the blanks before it and at the
//     start of the next line are dropped ("ab \" + "cd" is "abcd"); a '\'
//     with more text after it on its line is an ordinary character;
//   - "key = v1, v2, ..." has a key; a line without '=' (before its first
//     comma, outside quotes) is all values, and when it is one value only,
//     that value is its key too;
//   - each value is trimmed of blanks outside quotes, its quotes are removed,
//     and "" inside quotes is one '"'; a field (key or value) keeps at most
//     its first 511 characters, the rest is dropped;
//   - a line's text is its values joined by ',', with each %name% replaced
//     by the first value of that key's line in [Strings] (ignoring case;
//     "A=x, y" gives "x") and %% by %; an unknown %name% stays as it is;
//   - a file opens only in Windows-4 style: the first Signature line of
//     [Version] must carry "$Windows NT$", "$Chicago$" or "$Windows 95$"
//     (any letter case); later Signature lines do not count;
//   - files are ANSI (cp1252), or UTF-16LE, with or without a byte-order
//     mark, converted to cp1252 (see looks_like_utf16le); UTF-16BE is not
//     recognised, so its bytes are read as ANSI and the file is refused;
//     LF, CR LF and lone CR line ends are all accepted; a UTF-8 byte-order
//     mark is passed over; a zero byte is a blank.
#include "platform/platform.h"
#include "platform/host_internal.h"

#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct inf_line {
    bool has_key = false;
    std::string key;
    std::vector<std::string> values;   // right of '=' (or the whole line), unquoted
};

// A section's lines are split into fields only when the section is first
// asked for: a presence scan reads [Version] and [Strings] of every file
// and nothing else. Until then the section is where its text stands.
struct inf_section {
    std::vector<inf_line> lines;
    std::vector<std::pair<size_t, size_t>> chunks;   // [start, end) of its text, in file order
    bool split = true;
};

}  // namespace

struct platform_inf {
    std::string text;   // the file as narrow text, for the sections not yet split
    std::vector<inf_section> sections;
    std::unordered_map<std::string, int> section_index;   // lower-case name -> section
    std::unordered_map<std::string, std::string> strings; // lower-case key -> value
};

namespace {

// The longest field the setup services keep; longer ones are cut, silently.
const size_t max_field_length = 511;

std::string lower(const std::string &s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return out;
}

// A CR before an LF is a blank like any other (it is kept inside quotes);
// the LF ends the line.
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r' || c == 0x1a;
}

// ---- Reading the file's bytes as narrow text ---------------------------------

// The characters of cp1252's bytes 0x80 to 0x9F. The five bytes the code page
// leaves undefined stand for the control characters of the same number, as
// Windows maps them both ways.
const uint16_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One UTF-16 unit as the ANSI code page's byte; '?' when it has none (each
// half of a surrogate pair gives its own '?', as the setup services' own
// conversion does).
char to_cp1252(unsigned unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return (char)unit;
    for (unsigned i = 0; i < 32; i++)
        if (cp1252_high[i] == unit)
            return (char)(0x80 + i);
    return '?';
}

unsigned unit_at(const unsigned char *p, size_t i)
{
    return (unsigned)(p[2 * i] | (p[2 * i + 1] << 8));
}

// Whether the bytes are UTF-16LE text. The setup services do not rely on a
// byte-order mark: they ask the system's is-this-Unicode test, and this is
// that test's documented rule, over the first 256 units (the last one is not
// looked at when the file's final byte is zero, since a terminating zero
// says nothing):
//   - never UTF-16 when the length is odd, when the first unit is a
//     byte-swapped mark (0xFFFE), when a unit is one that text does not hold
//     (0x0000, 0xFFFE, 0xFFFF, or CR LF packed into one unit, 0x0A0D), when a
//     unit is a byte-swapped CR, LF, tab or blank (0x0D00, 0x0A00, 0x0900,
//     0x2000), or when every unit's low byte is zero and some high byte is
//     not (byte-swapped ASCII);
//   - otherwise UTF-16 when the first unit is the mark 0xFEFF or when some
//     unit has a zero high or low byte, which ASCII stored as UTF-16LE always
//     has and ANSI text never does.
// The system test's last resort, a statistical guess over byte values whose
// thresholds are not documented, is left out: INF files start with ASCII
// section names and keys, which the zero bytes already show.
// So a UTF-16BE file, with a mark or without, is not taken for UTF-16, and
// neither is a UTF-16LE one with an odd trailing byte or a zero unit near
// its start.
bool looks_like_utf16le(const std::string &raw)
{
    const unsigned char *p = (const unsigned char *)raw.data();
    size_t n = raw.size();
    if (n < 2 || n % 2)
        return false;
    size_t units = (p[n - 1] == 0 ? n - 1 : n) / 2;
    if (units > 256)
        units = 256;
    unsigned first = unit_at(p, 0);
    if (first == 0xFFFE)
        return false;
    bool zero_byte = false;
    bool low_bytes_all_zero = true;
    bool high_byte_seen = false;
    for (size_t i = 0; i < units; i++) {
        unsigned u = unit_at(p, i);
        switch (u) {
        case 0x0000: case 0xFFFE: case 0xFFFF: case 0x0A0D:
        case 0x0D00: case 0x0A00: case 0x0900: case 0x2000:
            return false;
        default:
            break;
        }
        if ((u & 0xFF) == 0 || (u >> 8) == 0)
            zero_byte = true;
        if (u & 0xFF)
            low_bytes_all_zero = false;
        if (u >> 8)
            high_byte_seen = true;
    }
    if (units > 0 && low_bytes_all_zero && high_byte_seen)
        return false;
    return first == 0xFEFF || zero_byte;
}

// The file's bytes as narrow text: UTF-16LE becomes one cp1252 byte per unit.
std::string decode(const std::string &raw)
{
    const unsigned char *p = (const unsigned char *)raw.data();
    size_t n = raw.size();
    if (looks_like_utf16le(raw)) {
        size_t units = n / 2;
        size_t i = unit_at(p, 0) == 0xFEFF ? 1 : 0;
        std::string out;
        out.reserve(units);
        for (; i < units; i++)
            out.push_back(to_cp1252(unit_at(p, i)));
        return out;
    }
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return raw.substr(3);
    return raw;
}

// ---- Splitting the text into sections and lines ------------------------------

struct reader {
    const std::string &text;
    size_t pos;

    bool at_end(void) const { return pos >= text.size(); }
    // An LF, or a CR that no LF follows.
    bool is_line_end(size_t p) const
    {
        return text[p] == '\n' || (text[p] == '\r' && (p + 1 >= text.size() || text[p + 1] != '\n'));
    }
    bool at_line_end(void) const
    {
        return at_end() || is_line_end(pos);
    }
    // Passes over the line end at `pos`, if any.
    void next_line(void)
    {
        if (!at_end())
            pos++;
    }
    void skip_blanks(void)
    {
        while (!at_line_end() && is_blank(text[pos]))
            pos++;
    }
    void skip_to_line_end(void)
    {
        while (!at_line_end())
            pos++;
    }
};

// The field being read: its text so far, and how much of it stays when the
// field ends here (blanks after the last other character do not).
// When not `keep`, the field is only passed over: nothing is stored.
struct field_text {
    std::string text;
    size_t kept = 0;
    bool keep = true;

    void add(char c, bool blank)
    {
        if (keep && text.size() < max_field_length)
            text.push_back(c);
        if (!blank)
            kept = text.size();
    }
    std::string finish(void)
    {
        text.resize(kept);
        std::string out;
        out.swap(text);
        kept = 0;
        return out;
    }
};

// At a '\': when only blanks, more '\' or a comment follow it on its line,
// the field goes on at the next line's first character other than a blank.
// Otherwise the '\' and the blanks and '\' after it are ordinary text.
void read_backslash(reader *r, field_text *field)
{
    size_t p = r->pos + 1;
    const std::string &t = r->text;
    while (p < t.size() && !r->is_line_end(p) && (is_blank(t[p]) || t[p] == '\\'))
        p++;
    if (p < t.size() && t[p] == ';') {
        while (p < t.size() && !r->is_line_end(p))
            p++;
    }
    if (p < t.size() && !r->is_line_end(p)) {
        for (; r->pos < p; r->pos++)
            field->add(t[r->pos], false);
        return;
    }
    field->text.resize(field->kept);
    r->pos = p;
    r->next_line();
    r->skip_blanks();
}

// Reads one line of fields, from its first character to past its line end
// (or further, when it continues). With `line` null the line is passed over
// the same way and nothing is kept.
void read_fields(reader *r, inf_line *line)
{
    inf_line unused;
    field_text field;
    field.keep = line != nullptr;
    if (!line)
        line = &unused;
    bool has_key = false;
    bool key_possible = true;   // no unquoted ',' yet
    while (!r->at_line_end()) {
        char c = r->text[r->pos];
        if (c == '"') {
            r->pos++;
            while (!r->at_line_end()) {
                char q = r->text[r->pos];
                if (q == '"') {
                    if (r->pos + 1 < r->text.size() && r->text[r->pos + 1] == '"') {
                        field.add('"', false);
                        r->pos += 2;
                        continue;
                    }
                    r->pos++;
                    break;
                }
                field.add(q, false);
                r->pos++;
            }
            field.kept = field.text.size();   // a quoted blank stays
        } else if (c == ';') {
            r->skip_to_line_end();
        } else if (c == ',') {
            if (field.keep)
                line->values.push_back(field.finish());
            key_possible = false;
            r->pos++;
            r->skip_blanks();
        } else if (c == '=' && key_possible && !has_key) {
            has_key = line->has_key = true;
            line->key = field.finish();
            r->pos++;
            r->skip_blanks();
        } else if (c == '\\') {
            read_backslash(r, &field);
        } else {
            field.add(c, is_blank(c));
            r->pos++;
        }
    }
    r->next_line();
    if (!field.keep)
        return;
    line->values.push_back(field.finish());
    // A lone field without '=' is its line's key as well: such a line
    // defines a string, or is a (bad) Signature line.
    if (!line->has_key && line->values.size() == 1) {
        line->has_key = true;
        line->key = line->values[0];
    }
}

// The lines of one stretch of a section's text, from `start` to `end`
// (where the next section name stands), into `section`; `keep` false only
// passes over them. The stretch holds no section name: the pass that found
// `end` read the same lines.
void read_lines(platform_inf *inf, reader *r, size_t end, int current, bool keep)
{
    static const std::string strings_name("strings");
    while (r->pos < end && !r->at_end()) {
        r->skip_blanks();
        if (r->at_line_end()) {
            r->next_line();
            continue;
        }
        char c = r->text[r->pos];
        if (c == ';') {
            r->skip_to_line_end();
            r->next_line();
            continue;
        }
        if (c == '[')
            return;   // the next section (only on the first pass)
        if (!keep) {
            read_fields(r, nullptr);
            continue;
        }
        inf_line entry;
        read_fields(r, &entry);
        auto strings = inf->section_index.find(strings_name);
        if (entry.has_key && strings != inf->section_index.end() && strings->second == current)
            inf->strings.emplace(lower(entry.key), entry.values[0]);   // the first definition holds
        inf->sections[current].lines.push_back(std::move(entry));
    }
}

// Whether a section's lines are needed at open: [Version] for the file's
// style, [Strings] for every line's text.
bool split_at_open(const std::string &lower_name)
{
    return lower_name == "version" || lower_name == "strings";
}

// Splits the text into sections, and the lines of [Version] and [Strings]
// into fields. 0, or the error that makes the file unreadable.
unsigned long parse(platform_inf *inf)
{
    static const std::string strings_name("strings");
    const std::string &text = inf->text;
    reader r{text, 0};
    int current = -1;
    bool stray_text = false;
    while (!r.at_end()) {
        r.skip_blanks();
        if (r.at_line_end()) {
            r.next_line();
            continue;
        }
        char c = text[r.pos];
        if (c == ';') {
            r.skip_to_line_end();
            r.next_line();
            continue;
        }
        if (c == '[') {
            size_t start = ++r.pos;
            while (!r.at_line_end() && text[r.pos] != ']')
                r.pos++;
            std::string key = lower(text.substr(start, r.pos - start));
            r.skip_to_line_end();
            r.next_line();
            auto found = inf->section_index.find(key);
            if (found == inf->section_index.end()) {
                current = (int)inf->sections.size();
                inf->sections.emplace_back();
                inf->sections[current].split = split_at_open(key);
                inf->section_index[key] = current;
            } else {
                current = found->second;
            }
            inf_section &section = inf->sections[current];
            size_t body = r.pos;
            read_lines(inf, &r, text.size(), current, section.split);
            if (!section.split)
                section.chunks.emplace_back(body, r.pos);
            continue;
        }
        // Text before the first section is passed over a character at a
        // time, as the start of a line is read (so a '[' later on the line
        // still opens a section); it is remembered against the file.
        stray_text = true;
        r.pos++;
    }
    // The setup services forgive such text in a file that has a [Strings]
    // section, even an empty one, and refuse any other.
    if (stray_text && inf->section_index.find(strings_name) == inf->section_index.end())
        return HOST_ERROR_EXPECTED_SECTION_NAME;
    return 0;
}

// Splits a section's lines into fields, the first time it is asked for.
void split_section(platform_inf *inf, int index)
{
    inf_section &section = inf->sections[(size_t)index];
    if (section.split)
        return;
    section.split = true;
    for (const auto &chunk : section.chunks) {
        reader r{inf->text, chunk.first};
        read_lines(inf, &r, chunk.second, index, true);
    }
    section.chunks.clear();
}

// Whether [Version] carries a Windows-4 signature, read before string
// substitution as the system does. Only the first Signature line counts.
bool has_win4_signature(const platform_inf *inf)
{
    auto version = inf->section_index.find("version");
    if (version == inf->section_index.end())
        return false;
    for (const inf_line &line : inf->sections[version->second].lines) {
        if (!line.has_key || strcasecmp(line.key.c_str(), "signature") != 0)
            continue;
        const char *v = line.values[0].c_str();
        return strcasecmp(v, "$Windows NT$") == 0 || strcasecmp(v, "$Chicago$") == 0 ||
               strcasecmp(v, "$Windows 95$") == 0;
    }
    return false;
}

void substitute(const platform_inf *inf, const std::string &value, std::string *out)
{
    size_t i = 0;
    while (i < value.size()) {
        char c = value[i];
        if (c != '%') {
            out->push_back(c);
            i++;
            continue;
        }
        size_t close = value.find('%', i + 1);
        if (close == std::string::npos) {
            out->append(value, i, std::string::npos);
            return;
        }
        if (close == i + 1) {
            out->push_back('%');
        } else {
            auto found = inf->strings.find(lower(value.substr(i + 1, close - i - 1)));
            if (found != inf->strings.end())
                *out += found->second;
            else
                out->append(value, i, close - i + 1);
        }
        i = close + 1;
    }
}

const inf_line *line_at(const platform_inf_line *line)
{
    const platform_inf *inf = (const platform_inf *)line->opaque[0];
    size_t section = (size_t)(uintptr_t)line->opaque[1];
    size_t index = (size_t)(uintptr_t)line->opaque[2];
    if (!inf || section >= inf->sections.size() || index >= inf->sections[section].lines.size())
        return nullptr;
    return &inf->sections[section].lines[index];
}

}  // namespace

platform_inf *host_inf_read(const char *path)
{
    std::string raw;
    if (!host_read_file(path, &raw))
        return nullptr;
    platform_inf *inf = new platform_inf;
    inf->text = decode(raw);
    for (char &c : inf->text)
        if (c == '\0')
            c = ' ';
    unsigned long error = parse(inf);
    if (error) {
        delete inf;
        host_set_error(error);
        return nullptr;
    }
    if (!has_win4_signature(inf)) {
        delete inf;
        host_set_error(HOST_ERROR_WRONG_INF_STYLE);
        return nullptr;
    }
    return inf;
}

int platform_inf_first_line(platform_inf *inf, const char *section, platform_inf_line *line)
{
    if (!inf || !section || !line) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto found = inf->section_index.find(lower(section));
    if (found == inf->section_index.end()) {
        host_set_error(HOST_ERROR_SECTION_NOT_FOUND);
        return 0;
    }
    split_section(inf, found->second);
    if (inf->sections[found->second].lines.empty()) {
        host_set_error(HOST_ERROR_LINE_NOT_FOUND);
        return 0;
    }
    memset(line, 0, sizeof *line);
    line->opaque[0] = inf;
    line->opaque[1] = (void *)(uintptr_t)found->second;
    line->opaque[2] = (void *)(uintptr_t)0;
    return 1;
}

int platform_inf_next_line(platform_inf_line *line)
{
    if (!line || !line_at(line)) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    const platform_inf *inf = (const platform_inf *)line->opaque[0];
    size_t section = (size_t)(uintptr_t)line->opaque[1];
    size_t next = (size_t)(uintptr_t)line->opaque[2] + 1;
    if (next >= inf->sections[section].lines.size()) {
        host_set_error(HOST_ERROR_LINE_NOT_FOUND);
        return 0;
    }
    line->opaque[2] = (void *)(uintptr_t)next;
    return 1;
}

int platform_inf_line_text(const platform_inf_line *line, char *buffer, unsigned size)
{
    const inf_line *entry = line ? line_at(line) : nullptr;
    if (!entry || !buffer) {
        host_set_error(HOST_ERROR_INVALID_PARAMETER);
        return 0;
    }
    const platform_inf *inf = (const platform_inf *)line->opaque[0];
    std::string text;
    for (size_t i = 0; i < entry->values.size(); i++) {
        if (i)
            text.push_back(',');
        substitute(inf, entry->values[i], &text);
    }
    if (text.size() + 1 > size) {
        host_set_error(HOST_ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    memcpy(buffer, text.c_str(), text.size() + 1);
    return 1;
}

void platform_inf_close(platform_inf *inf)
{
    delete inf;
}
