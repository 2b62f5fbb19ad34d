// Host stand-in for the setup services' INF reader.
//
// An INF file is read whole at open and split into sections of lines; the
// functions here then answer the same questions the Windows reader does:
// the first line of a section, the next line, and a line's text.
//
// The syntax followed:
//   - a section starts at a line "[name]"; names compare ignoring ASCII case,
//     and sections of the same name are joined in file order;
//   - ';' outside double quotes starts a comment that runs to the line end;
//   - a line whose last character (after the comment is cut off and blanks
//     are trimmed) is '\' continues on the next line;
//   - "key = v1, v2, ..." has a key; a line without '=' (before its first
//     comma, outside quotes) is all values;
//   - each value is trimmed of blanks outside quotes, its quotes are removed,
//     and "" inside quotes is one '"';
//   - a line's text is its values joined by ',', with each %name% replaced
//     by the value of that key in [Strings] (ignoring case) and %% by %;
//     an unknown %name% stays as it is;
//   - a file opens only in Windows-4 style: [Version] must carry a Signature
//     of "$Windows NT$", "$Chicago$" or "$Windows 95$" (any letter case);
//   - files are ANSI, or UTF-16 with a byte-order mark (read as the narrow
//     code page: characters above 0xFF become '?'); LF, CR LF and lone CR
//     line ends are all accepted; a UTF-8 byte-order mark is passed over.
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

struct inf_section {
    std::vector<inf_line> lines;
};

}  // namespace

struct platform_inf {
    std::vector<inf_section> sections;
    std::unordered_map<std::string, int> section_index;   // lower-case name -> section
    std::unordered_map<std::string, std::string> strings; // lower-case key -> value
};

namespace {

std::string lower(const std::string &s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return out;
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r' || c == 0x1a;
}

// The file's bytes as narrow text. UTF-16 (either byte order, with its mark)
// becomes one byte per character.
std::string decode(const std::string &raw)
{
    const unsigned char *p = (const unsigned char *)raw.data();
    size_t n = raw.size();
    if (n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF))) {
        bool little = p[0] == 0xFF;
        std::string out;
        out.reserve(n / 2);
        for (size_t i = 2; i + 1 < n; i += 2) {
            unsigned unit = little ? (unsigned)(p[i] | (p[i + 1] << 8))
                                   : (unsigned)((p[i] << 8) | p[i + 1]);
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                continue;   // second half of a pair: its first half gave the '?'
            out.push_back(unit < 0x100 ? (char)unit : '?');
        }
        return out;
    }
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return raw.substr(3);
    return raw;
}

// One physical line without its comment, trimmed; `continued` tells whether
// it ended in the continuation mark (which is removed).
std::string strip_line(const std::string &line, bool *continued)
{
    bool quoted = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted) {
            end = i;
            break;
        }
    }
    size_t start = 0;
    while (start < end && is_blank(line[start]))
        start++;
    while (end > start && is_blank(line[end - 1]))
        end--;
    *continued = false;
    if (end > start && line[end - 1] == '\\' && !quoted) {
        *continued = true;
        end--;
    }
    return line.substr(start, end - start);
}

// Splits a logical line into its key (when it has one) and values.
void split_fields(const std::string &text, bool *has_key, std::string *key,
                  std::vector<std::string> *values)
{
    std::vector<std::string> fields;
    std::string field;
    size_t significant = 0;   // length of `field` up to its last non-blank or quoted char
    bool started = false;
    bool quoted = false;
    *has_key = false;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    i++;
                } else {
                    quoted = false;
                }
            } else {
                field.push_back(c);
            }
            significant = field.size();
            continue;
        }
        if (c == '"') {
            quoted = true;
            started = true;
            significant = field.size();
        } else if (c == ',' || (c == '=' && !*has_key && fields.empty())) {
            field.resize(significant);
            if (c == '=') {
                *has_key = true;
                *key = field;
            } else {
                fields.push_back(field);
            }
            field.clear();
            significant = 0;
            started = false;
        } else if (is_blank(c)) {
            if (started)
                field.push_back(c);
        } else {
            field.push_back(c);
            started = true;
            significant = field.size();
        }
    }
    field.resize(significant);
    fields.push_back(field);
    *values = fields;
}

void parse(platform_inf *inf, const std::string &text)
{
    int current = -1;
    size_t pos = 0;
    std::string logical;
    bool pending = false;   // `logical` holds a line that continues
    while (pos < text.size() || pending) {
        size_t eol = pos;
        while (eol < text.size() && text[eol] != '\n' && text[eol] != '\r')
            eol++;
        std::string physical = text.substr(pos, eol - pos);
        if (eol < text.size() && text[eol] == '\r' && eol + 1 < text.size() && text[eol + 1] == '\n')
            eol++;
        pos = eol < text.size() ? eol + 1 : text.size();
        for (char &c : physical)
            if (c == '\0')
                c = ' ';

        bool continued = false;
        std::string part = strip_line(physical, &continued);
        logical += part;
        if (continued && pos < text.size()) {
            pending = true;
            continue;
        }
        pending = false;
        std::string line;
        line.swap(logical);
        if (line.empty())
            continue;

        if (line[0] == '[') {
            size_t close = line.find(']');
            std::string name = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            size_t a = 0, b = name.size();
            while (a < b && is_blank(name[a]))
                a++;
            while (b > a && is_blank(name[b - 1]))
                b--;
            std::string key = lower(name.substr(a, b - a));
            auto found = inf->section_index.find(key);
            if (found == inf->section_index.end()) {
                current = (int)inf->sections.size();
                inf->sections.emplace_back();
                inf->section_index[key] = current;
            } else {
                current = found->second;
            }
            continue;
        }
        if (current < 0)
            continue;   // lines before the first section belong to none

        inf_line entry;
        split_fields(line, &entry.has_key, &entry.key, &entry.values);
        static const std::string strings_name("strings");
        auto strings = inf->section_index.find(strings_name);
        if (entry.has_key && strings != inf->section_index.end() && strings->second == current) {
            std::string value;
            for (size_t i = 0; i < entry.values.size(); i++) {
                if (i)
                    value.push_back(',');
                value += entry.values[i];
            }
            inf->strings.emplace(lower(entry.key), value);   // the first definition holds
        }
        inf->sections[current].lines.push_back(std::move(entry));
    }
}

// Whether [Version] carries a Windows-4 signature, read before string
// substitution as the system does.
bool has_win4_signature(const platform_inf *inf)
{
    auto version = inf->section_index.find("version");
    if (version == inf->section_index.end())
        return false;
    for (const inf_line &line : inf->sections[version->second].lines) {
        if (!line.has_key || strcasecmp(line.key.c_str(), "signature") != 0 || line.values.empty())
            continue;
        const char *v = line.values[0].c_str();
        if (strcasecmp(v, "$Windows NT$") == 0 || strcasecmp(v, "$Chicago$") == 0 ||
            strcasecmp(v, "$Windows 95$") == 0)
            return true;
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

platform_inf *platform_inf_open(const char *path)
{
    // A bare name is a file of the system INF directory.
    char full[4096];   // a store path plus a file name; longer ones are refused below
    if (!path || !*path) {
        host_set_error(HOST_ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    if (!strchr(path, '/')) {
        if (!host_store_path("inf", path, full, sizeof full))
            return nullptr;
        path = full;
    }
    std::string raw;
    if (!host_read_file(path, &raw))
        return nullptr;
    platform_inf *inf = new platform_inf;
    parse(inf, decode(raw));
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

int host_inf_is_win4(const char *path)
{
    platform_inf *inf = platform_inf_open(path);
    if (!inf)
        return 0;
    platform_inf_close(inf);
    return 1;
}
