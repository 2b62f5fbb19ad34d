// Sample Arduino IDE folders: what an unpacked IDE release looks like on
// disk, as far as the installer cares.
//
// The folder holds every file and directory a release's recognition data
// names, the stock board list, keyword list, core, tool, reference, example
// and library files, and a real lib/pde.jar. The jar carries the release's
// own processing/app/Base.class and Editor.class (committed beside this file
// and assembled into the library, so the maker needs no source tree at run
// time) and several hundred further members with class-like filler that
// compresses about as well as real class files, so the jar weighs what the
// real one does (about 1 MB). Most of the classes the installer replaces are
// present; the installer's own extra classes are not, so an installation
// both replaces and adds members.
//
// Everything is a function of the release name alone: fixed pseudo-random
// seeds, fixed member times, fixed order.
#include "tools/sample_ide.h"

#include <errno.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <zip.h>
#ifdef _WIN32
#include <direct.h>
#endif

#include <string>
#include <vector>

// The reference classes, assembled in from tools/sample_ide/reference/. The
// assembler names are given explicitly, so targets that prefix C names with
// '_' find them too.
#define REFERENCE(sym)                                                   \
    extern "C" const unsigned char sym[] __asm__(#sym);                  \
    extern "C" const uint32_t sym##_size __asm__(#sym "_size");
// Builds the whole folder from one release name: find_release picks a Release row, and that row
// steers the writers that follow. Folder puts the root before each relative path and creates
// parent directories, so the text and binary writers need only path and content. The jar writers
// collect Member lists, with_directories adds the package records, and write_zip stores them with
// the release's fixed time. write_zip creates no directories, so the text files, which bring lib/
// into being, must be written before the jars. A failing step leaves its message in error_message
// and returns -1, which ends the run and leaves what was already written on disk.
REFERENCE(corvexa_sample_ref_0018_base)
REFERENCE(corvexa_sample_ref_0018_editor)
REFERENCE(corvexa_sample_ref_0021_base)
REFERENCE(corvexa_sample_ref_0021_editor)
REFERENCE(corvexa_sample_ref_0022_base)
REFERENCE(corvexa_sample_ref_0022_editor)
#undef REFERENCE

namespace {

// Room for a path of a few hundred characters and the system's error text.
char error_message[1024];

// Formats the message into error_message, cutting it to fit, and returns the constant -1 so that a
// caller can write "return fail(...)". A later call replaces the earlier message. No argument may
// point into error_message itself, because vsnprintf must not read the buffer it is writing.
int fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(error_message, sizeof error_message, format, args);
    va_end(args);
    return -1;
}

// One row per supported release. The flags choose which optional jars and files are written;
// differences the flags do not cover are decided by comparing the name, so a new release needs a
// look at those comparisons as well.
struct Release {
    const char *name;
    bool antlr_jar;  // lib/antlr.jar ships with 0018 only
    bool oro_jar;    // lib/oro.jar with 0018 and 0021
    bool new_layout; // 0022: numbered example groups, SD library
    uint16_t dos_date, dos_time; // member times inside the jars
    // Class bytes linked into the program: not owned here, never freed, and not text. They can
    // contain zero bytes, so their length must come from the two sizes below.
    const unsigned char *base, *editor;
    uint32_t base_size, editor_size;
};

// Packs a date as ZIP headers store it: years since 1980 from bit 9 up, the month in bits 5 to 8,
// the day in bits 0 to 4. For 0018 the fields are 30, 1 and 29, which gives 15360 + 32 + 29 =
// 0x3C3D. The year must lie between 1980 and 2107, or the seven-bit field does not hold it.
constexpr uint16_t dos_date(int y, int m, int d) { return (uint16_t)(((y - 1980) << 9) | (m << 5) | d); }
// Hours from bit 11 up, minutes in bits 5 to 10. The low five bits, which count two-second steps,
// stay 0. For 14:18 that is 28672 + 576 = 0x7240.
constexpr uint16_t dos_time(int h, int m) { return (uint16_t)((h << 11) | (m << 5)); }

// Looks the name up by exact match, so "22" does not find "0022". A null or unknown name gives
// nullptr; otherwise the pointer refers to the static table and stays valid for the rest of the
// program.
const Release *find_release(const char *name)
{
    // The size symbols are variables of another object, not compile-time constants, so the rows
    // are filled in when the function is first called.
    static const Release releases[] = {
        {"0018", true, true, false, dos_date(2010, 1, 29), dos_time(14, 18),
         corvexa_sample_ref_0018_base, corvexa_sample_ref_0018_editor,
         corvexa_sample_ref_0018_base_size, corvexa_sample_ref_0018_editor_size},
        {"0021", false, true, false, dos_date(2010, 10, 2), dos_time(10, 21),
         corvexa_sample_ref_0021_base, corvexa_sample_ref_0021_editor,
         corvexa_sample_ref_0021_base_size, corvexa_sample_ref_0021_editor_size},
        {"0022", false, false, true, dos_date(2010, 12, 24), dos_time(9, 22),
         corvexa_sample_ref_0022_base, corvexa_sample_ref_0022_editor,
         corvexa_sample_ref_0022_base_size, corvexa_sample_ref_0022_editor_size},
    };
    // strcmp must not be given a null pointer, so this test has to come before the loop.
    if (!name) return nullptr;
    for (const Release &r : releases)
        if (strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

// ---- deterministic bytes -------------------------------------------------

uint64_t hash_text(const std::string &text)
{
    // Each byte is XORed in before the multiplication, and the 64-bit product wraps, which is well
    // defined for unsigned types. Sizes and filler seeds are both derived from this value, so any
    // change here alters the size and content of the generated members.
    uint64_t h = 1469598103934665603ull; // FNV-1a
    // Reading the text as unsigned char keeps bytes above 0x7F from being sign-extended, which
    // would make the hash depend on whether plain char is signed on the target.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A small generator whose whole state is one 64-bit number. Equal seeds give equal sequences on
// every platform, which the standard library's distributions do not promise.
struct Rng {
    uint64_t state;
    uint64_t next()
    {
        // The state itself only moves forward by a fixed odd step; the mixing below works on a
        // copy. A seed of 0 is therefore as usable as any other.
        uint64_t z = (state += 0x9e3779b97f4a7c15ull); // splitmix64
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Gives a value from 0 to n - 1. n must not be 0, since the remainder would then divide by
    // zero.
    unsigned below(unsigned n) { return (unsigned)(next() % n); }
};

// Words a class file's constant pool is made of; repeated often enough that
// deflate finds them, mixed with opcode-like noise that it cannot squeeze.
const char *const pool_words[] = {
    "java/lang/Object", "java/lang/String", "java/lang/StringBuffer", "java/io/File",
    "Ljava/io/File;", "Ljava/lang/String;", "java/util/Vector", "java/util/Hashtable",
    "javax/swing/JFrame", "javax/swing/JMenu", "javax/swing/JMenuItem", "java/awt/event/ActionListener",
    "actionPerformed", "(Ljava/awt/event/ActionEvent;)V", "<init>", "()V", "Code", "LineNumberTable",
    "LocalVariableTable", "SourceFile", "InnerClasses", "Exceptions", "this", "append", "toString",
    "equals", "length", "charAt", "processing/app/Preferences", "processing/app/Base",
    "processing/app/Editor", "processing/app/Sketch", "processing/app/debug/RunnerException",
    "getBoolean", "getInteger", "(Ljava/lang/String;)Z", "(I)V", "(Ljava/lang/String;)V",
    "java/io/IOException", "java/lang/Exception", "printStackTrace", "StackMapTable",
    "antlr/Token", "antlr/CharScanner", "antlr/collections/AST", "getText", "setText", "match",
};

// Returns exactly `size` bytes that depend only on the three arguments. Each round appends one
// pool word and 1 to 7 random bytes, and the final resize cuts off the overshoot. The order of the
// draws is part of the result: adding a draw, or a word to pool_words, changes the filler of the
// members.
std::string class_filler(const std::string &member, size_t size, uint64_t seed)
{
    // Mixing in the member name gives each class its own sequence although one jar shares a single
    // seed; otherwise its members would repeat the same filler.
    Rng rng{seed ^ hash_text(member)};
    std::string out;
    // The last round can pass `size` by one word and 7 noise bytes. The longest pool word has 36
    // characters, so 64 spare bytes cover the overshoot and the string does not have to grow.
    out.reserve(size + 64);
    static const unsigned char magic[] = {0xCA, 0xFE, 0xBA, 0xBE, 0x00, 0x00, 0x00, 0x31};
    // The length is passed explicitly because the array contains zero bytes; appending it as a C
    // string would stop at the first of them.
    out.append((const char *)magic, sizeof magic);
    out += "Stand-in for " + member + " in a sample Arduino IDE jar; not a real compiled class.\n";
    const unsigned nwords = sizeof pool_words / sizeof pool_words[0];
    while (out.size() < size) {
        out += pool_words[rng.below(nwords)];
        unsigned noise = 1 + rng.below(7);
        for (unsigned i = 0; i < noise; ++i) out += (char)(rng.next() & 0xff);
    }
    // This would also cut into the opening line if `size` were smaller than that line. The callers
    // ask for at least 400 bytes, well above what their names need.
    out.resize(size);
    return out;
}

// A placeholder Windows executable or library: a DOS header mark, a line
// saying what it stands for, then filler.
std::string binary_stub(const std::string &what, size_t size)
{
    std::string out = "MZ";
    out += "\nStand-in for " + what + " of a sample Arduino IDE folder; not a real program.\n";
    // Seeded from the file name alone, so a given executable has the same bytes in every release's
    // folder, unlike the jar members.
    Rng rng{hash_text(what)};
    while (out.size() < size) out += (char)(rng.next() & 0xff);
    out.resize(size);
    return out;
}

// ---- files and directories -----------------------------------------------

int make_dirs(const std::string &path)
{
    // Holds the path from its beginning up to the current slash, not just one component. For
    // "a/b/c" the rounds try "a", "a/b" and "a/b/c", so each parent exists before its child is
    // made.
    std::string partial;
    size_t pos = 0;
    // The comparison includes path.size() so that the last component, which has no slash after it,
    // gets its round. Setting pos to slash + 1 then ends the loop.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        partial = path.substr(0, slash);
        pos = slash + 1;
        // A leading slash gives an empty prefix, and a doubled or final slash gives one that ends
        // in '/'. Neither names a new directory: for "a/b/" the third round yields "a/b/" itself
        // and is skipped.
        if (partial.empty() || partial.back() == '/') continue;
        struct stat st;
        if (stat(partial.c_str(), &st) == 0) {
            // An existing directory is accepted as it is, and stat follows symbolic links, so a
            // link to a directory counts too. Anything else in the way stops here with a clear
            // message instead of a later failure to create something below it.
            if (!S_ISDIR(st.st_mode)) return fail("%s exists and is not a directory", partial.c_str());
            continue;
        }
#ifdef _WIN32
        // Tests built for Windows make their sample folders in-process too.
        int made = _mkdir(partial.c_str());
#else
        int made = mkdir(partial.c_str(), 0755);
#endif
        // EEXIST is tolerated because another process can create the same directory between the
        // stat above and this call.
        if (made != 0 && errno != EEXIST)
            return fail("cannot create directory %s: %s", partial.c_str(), strerror(errno));
    }
    return 0;
}

// Ties relative paths to the sample folder. Paths are joined by plain concatenation, so root must
// already end in '/' and the relative part must not start with one; make_sample_ide sees to the
// first.
struct Folder {
    std::string root; // ends in '/'

    int dir(const std::string &rel) { return make_dirs(root + rel); }

    // Creates or overwrites the file, making missing parent directories first. After a failed
    // write the partial file stays where it is.
    int file(const std::string &rel, const std::string &bytes)
    {
        std::string path = root + rel;
        size_t slash = path.rfind('/');
        if (slash != std::string::npos && make_dirs(path.substr(0, slash)) != 0) return -1;
        // Binary mode keeps Windows from turning each "\n" into "\r\n", so the files come out byte
        // for byte the same on every platform.
        FILE *f = fopen(path.c_str(), "wb");
        if (!f) return fail("cannot create %s: %s", path.c_str(), strerror(errno));
        size_t written = fwrite(bytes.data(), 1, bytes.size(), f);
        // fwrite may only fill the stdio buffer, so a full disk can first show up at the flush or
        // the close. All three results are collected before they are tested, which also means the
        // file is closed when the write failed.
        int flushed = fflush(f);
        int closed = fclose(f);
        if (written != bytes.size() || flushed != 0 || closed != 0)
            return fail("cannot write %s: %s", path.c_str(), strerror(errno));
        return 0;
    }
};

// bytes is ignored for directory records. For files it must stay alive and unchanged until
// write_zip returns, because libzip is handed a pointer into it.
struct Member {
    std::string name; // a name ending in '/' is a directory record
    std::string bytes;
};

// Writes `members` as a fresh ZIP archive at `path`, in the given order.
int write_zip(const std::string &path, const std::vector<Member> &members, const Release &rel)
{
    // Removes members left by an earlier run together with the old file. The result is not checked
    // because a missing file is the normal case.
    remove(path.c_str());
    int error = 0;
    zip_t *za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za) return fail("cannot create archive %s (libzip error %d)", path.c_str(), error);
    // The loop variable has to be a reference. libzip reads the bytes only in zip_close, long
    // after this round, so a by-value copy would leave it with a pointer to a destroyed string.
    for (const Member &m : members) {
        zip_int64_t index;
        if (!m.name.empty() && m.name.back() == '/') {
            index = zip_dir_add(za, m.name.c_str(), ZIP_FL_ENC_GUESS);
        } else {
            // The bytes outlive the archive handle, so libzip need not copy them.
            zip_source_t *src = zip_source_buffer(za, m.bytes.data(), m.bytes.size(), 0);
            // Without ZIP_FL_OVERWRITE libzip refuses a name the archive already has, so a class
            // listed twice makes the whole jar fail.
            index = src ? zip_file_add(za, m.name.c_str(), src, ZIP_FL_ENC_GUESS) : -1;
            // A successful zip_file_add takes over the source; after a failed one it still belongs
            // to the caller and must be freed here.
            if (src && index < 0) zip_source_free(src);
        }
        // The order of the tests matters: a negative index must not reach zip_file_set_dostime.
        // That function takes the time before the date, the reverse of their order in Release.
        // Without a fixed time, libzip would stamp members with the current one and two runs would
        // differ.
        if (index < 0 || zip_file_set_dostime(za, (zip_uint64_t)index, rel.dos_time, rel.dos_date, 0) != 0) {
            // The message has to be formatted before zip_discard, because the text from
            // zip_strerror belongs to the archive handle.
            fail("cannot add %s to %s: %s", m.name.c_str(), path.c_str(), zip_strerror(za));
            zip_discard(za);
            return -1;
        }
    }
    // This is where the archive is really written. When zip_close fails, the handle remains open,
    // so the error can still be read from it and it then has to be discarded.
    if (zip_close(za) != 0) {
        fail("cannot write archive %s: %s", path.c_str(), zip_strerror(za));
        zip_discard(za);
        return -1;
    }
    // libzip writes through a private temporary file (mode 0600); give the
    // jar the mode every other file of the folder gets.
    mode_t mask = umask(0);
    // The mask can only be read by setting it, so it was cleared to learn its value and is put
    // back here. It belongs to the whole process: a file that another thread creates between the
    // two calls gets no mask.
    umask(mask);
    // With the common mask 022 this gives 0644, the mode fopen's files end up with.
    chmod(path.c_str(), 0666 & ~mask);
    return 0;
}

// Adds the directory records of every package in `members` before its first
// class, as the jar tool writes them.
std::vector<Member> with_directories(const std::vector<Member> &members)
{
    // The input must hold files only. A member that already ended in '/' would come out twice,
    // once from the inner loop and once as itself.
    std::vector<Member> out;
    std::vector<std::string> seen;
    for (const Member &m : members) {
        // Visits every slash of the name from left to right, so outer packages precede inner ones.
        // "processing/app/debug/Sizer.class" asks for "processing/", "processing/app/" and
        // "processing/app/debug/", and only those not seen before are added.
        for (size_t slash = m.name.find('/'); slash != std::string::npos; slash = m.name.find('/', slash + 1)) {
            std::string d = m.name.substr(0, slash + 1);
            bool have = false;
            for (const std::string &s : seen) have = have || s == d;
            if (!have) {
                seen.push_back(d);
                out.push_back({d, ""});
            }
        }
        out.push_back(m);
    }
    return out;
}

// Appends prefix + N + suffix for N from `from` to `to`.
void numbered(std::vector<std::string> &out, const std::string &prefix, int from, int to,
              const std::string &suffix = ".class")
{
    // Both ends are included: from 1 to 11 gives eleven names, and a `from` above `to` gives none.
    for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n) + suffix);
}

void names(std::vector<std::string> &out, const std::string &dir, std::initializer_list<const char *> list)
{
    // dir is put directly before the name, so it has to bring its own final '/'.
    for (const char *n : list) out.push_back(dir + n + ".class");
}

// The processing/app classes the release ships, except Base and Editor, whose
// reference bytes are added separately.
std::vector<std::string> stock_app_classes(const Release &rel)
{
    // The lists must not name a class twice, here or through an overlap with numbered, because
    // write_zip fails on a repeated member. Base and Editor must stay out for the same reason:
    // write_pde_jar adds them itself.
    const std::string app = "processing/app/";
    std::vector<std::string> out;
    bool r18 = strcmp(rel.name, "0018") == 0, r22 = strcmp(rel.name, "0022") == 0;
    // The || binds tighter than the ?:, so 0018 and 0022 both get Base$1 to Base$11, and 0021
    // stops at Base$10.
    numbered(out, app + "Base$", 1, r18 || r22 ? 11 : 10);
    numbered(out, app + "Editor$", 1, r18 ? 47 : 45);
    names(out, app, {"Editor$SerialMenuListener", "Editor$UndoAction", "Editor$RedoAction", "Editor$TextAreaPopup"});
    numbered(out, app + "Editor$TextAreaPopup$", 1, 10);
    if (!r18)
        names(out, app, {"Editor$DefaultExportAppHandler", "Editor$DefaultExportHandler",
                         "Editor$DefaultPresentHandler", "Editor$DefaultRunHandler",
                         "Editor$DefaultStopHandler", "Editor$FileDropHandler"});
    numbered(out, app + "SerialMonitor$", 1, r18 ? 6 : 7);
    names(out, app, {"SerialMonitor", "Sketch", "Sketch$1", "Serial", "SketchCode", "Preferences",
                     "Preferences$1", "Preferences$2", "Preferences$3", "Preferences$4", "Preferences$5",
                     "EditorConsole", "EditorConsole$1", "EditorConsoleStream", "EditorHeader",
                     "EditorHeader$1", "EditorHeader$2", "EditorHeader$3", "EditorLineStatus",
                     "EditorListener", "EditorStatus", "EditorStatus$1", "EditorStatus$2", "EditorToolbar",
                     "FindReplace", "FindReplace$1", "FindReplace$2", "FindReplace$3", "FindReplace$4",
                     "Platform", "PresentMode", "PresentMode$1", "SerialException",
                     "SerialNotFoundException", "Theme", "UpdateCheck", "UpdateCheck$1", "Animator",
                     "MessageConsumer", "MessageSiphon", "MessageStream"});
    names(out, app + "debug/", {"AvrdudeUploader", "Compiler", "Compiler$1", "Target", "Uploader",
                                "Uploader$1", "Sizer", "MessageConsumer", "MessageSiphon",
                                "RunnerException", "RunnerListener"});
    names(out, app + "tools/", {"DiscourseFormat", "AutoFormat", "Archiver", "FixEncoding", "Tool",
                                "MapWithSubkeys"});
    names(out, app + "syntax/", {"JEditTextArea", "JEditTextArea$AdjustHandler", "JEditTextArea$CaretBlinker",
                                 "JEditTextArea$CaretUndo", "JEditTextArea$ComponentHandler",
                                 "JEditTextArea$DocumentHandler", "JEditTextArea$DragHandler",
                                 "JEditTextArea$FocusHandler", "JEditTextArea$MouseHandler",
                                 "JEditTextArea$MutableCaretEvent", "JEditTextArea$ScrollLayout",
                                 "InputHandler", "InputHandler$backspace", "InputHandler$delete",
                                 "InputHandler$end", "InputHandler$home", "InputHandler$insert_break",
                                 "DefaultInputHandler", "KeywordMap", "KeywordMap$Keyword", "PdeKeywords",
                                 "PdeTextAreaDefaults", "SyntaxDocument", "SyntaxStyle", "SyntaxUtilities",
                                 "TextAreaDefaults", "TextAreaPainter", "TextAreaPainter$Highlight",
                                 "TextUtilities", "Token", "TokenMarker", "TokenMarker$LineInfo",
                                 "CTokenMarker", "PdeTextAreaPainter"});
    names(out, app + "preproc/", {"PdePreprocessor", "PdeLexer", "PdeRecognizer", "PdeTokenTypes",
                                  "PdeEmitter", "PdePartialTreeParser", "TokenUtil", "WLexer",
                                  "WParser", "WTokenTypes", "WTreeParser", "ExtendedCommonASTWithHiddenTokens",
                                  "STDCTokenTypes", "StdCLexer", "StdCParser", "StdCTreeParser",
                                  "CToken", "LineObject", "PreprocessorInfoChannel", "TNode",
                                  "TNodeFactory", "CSymbolTable"});
    names(out, app + "windows/", {"Platform", "Registry", "Registry$REGISTRY_ROOT_KEY"});
    names(out, app + "linux/", {"Platform"});
    names(out, app + "macosx/", {"Platform", "ThinkDifferent", "ThinkDifferent$1"});
    return out;
}

// The installer brings these classes of its own; a stock jar lacks them.
bool installer_own_class(const std::string &member)
{
    static const char *const own[] = {
        "processing/app/FakeSerial.class", "processing/app/FakeSerial$1.class",
        "processing/app/RestartCommand.class", "processing/app/inputListener.class",
        "processing/app/radioButtonMenuListener.class",
    };
    // member is a std::string, so == compares text, not pointers. The whole name has to match,
    // with package path and ".class".
    for (const char *o : own)
        if (member == o) return true;
    return false;
}

std::vector<std::string> antlr_classes()
{
    // Every release's pde.jar carries these. The separate antlr.jar of 0018 holds other classes of
    // the same package, so the two jars share no class name.
    std::vector<std::string> out;
    names(out, "antlr/", {"ANTLRException", "ANTLRError", "ANTLRHashString", "ANTLRStringBuffer",
                          "ASTFactory", "ASTNULLType", "ASTPair", "ASTVisitor", "BaseAST", "ByteBuffer",
                          "CharBuffer", "CharFormatter", "CharQueue", "CharScanner", "CharStreamException",
                          "CharStreamIOException", "CommonAST", "CommonASTWithHiddenTokens",
                          "CommonHiddenStreamToken", "CommonToken", "DefaultFileLineFormatter",
                          "DefaultToolErrorHandler", "FileLineFormatter", "InputBuffer", "LexerSharedInputState",
                          "LLkParser", "MismatchedCharException", "MismatchedTokenException",
                          "NoViableAltException", "NoViableAltForCharException", "Parser",
                          "ParserSharedInputState", "RecognitionException", "SemanticException", "String",
                          "Token", "TokenBuffer", "TokenQueue", "TokenStream", "TokenStreamBasicFilter",
                          "TokenStreamException", "TokenStreamHiddenTokenFilter", "TokenStreamIOException",
                          "TokenStreamRecognitionException", "TokenStreamRetryException", "TreeParser",
                          "TreeParserSharedInputState", "Utils", "Version"});
    names(out, "antlr/collections/", {"AST", "ASTEnumeration", "Enumerator", "List", "Stack"});
    names(out, "antlr/collections/impl/", {"ASTArray", "ASTEnumerator", "BitSet", "IndexedVector",
                                           "IntRange", "LLCell", "LLEnumeration", "LList", "Vector",
                                           "VectorEnumeration", "VectorEnumerator"});
    names(out, "antlr/debug/", {"DebuggingCharScanner", "DebuggingParser", "Event", "GuessingEvent",
                                "InputBufferEvent", "MessageEvent", "NewLineEvent", "ParserEventSupport",
                                "ParserListener", "ParserMatchEvent", "ParserTokenEvent",
                                "SemanticPredicateEvent", "SyntacticPredicateEvent", "TraceEvent"});
    return out;
}

// Filler size of a member: class files of a few hundred bytes to some tens
// of kilobytes, drawn from the name so every run agrees.
size_t member_size(const std::string &member, const Release &rel)
{
    // The release name is part of the hashed text, so the same class usually has a different size
    // in another release.
    uint64_t h = hash_text(std::string(rel.name) + member);
    size_t size = 700 + (size_t)(h % 11000);
    // Only top-level classes, those without '$', can get the larger size, and about one in five
    // does. Ordinary members take 700 to 11699 bytes. An enlarged one gains 7000 to 28999 more;
    // since 5 also divides 11000, its first part is at most 11695, so the total stays within 7700
    // to 40694.
    if (member.find('$') == std::string::npos && h % 5 == 0) size += 7000 + (size_t)((h >> 20) % 22000);
    return size;
}

// Builds the main jar in a fixed order: manifest, antlr classes, the two reference classes, then
// the other application classes. lib/ must already exist.
int write_pde_jar(Folder &folder, const Release &rel)
{
    // The manifest goes in first because Java's JarInputStream looks for it only at the start of a
    // jar, where just the META-INF/ record may precede it.
    std::vector<Member> members;
    members.push_back({"META-INF/MANIFEST.MF",
                       "Manifest-Version: 1.0\r\nMain-Class: processing.app.Base\r\n"
                       "Created-By: sample IDE maker (stand-in jar)\r\n\r\n"});
    uint64_t seed = hash_text(rel.name);
    for (const std::string &name : antlr_classes())
        members.push_back({name, class_filler(name, member_size(name, rel), seed)});
    // The length is given so that the copy runs past zero bytes in the class file. This and the
    // next entry are the only members of the jar with real class content.
    members.push_back({"processing/app/Base.class", std::string((const char *)rel.base, rel.base_size)});
    members.push_back({"processing/app/Editor.class", std::string((const char *)rel.editor, rel.editor_size)});
    for (const std::string &name : stock_app_classes(rel))
        if (!installer_own_class(name))
            members.push_back({name, class_filler(name, member_size(name, rel), seed)});
    std::vector<Member> all = with_directories(members);
    return write_zip(folder.root + "lib/pde.jar", all, rel);
}

int write_small_jar(Folder &folder, const Release &rel, const std::string &jar,
                    std::initializer_list<const char *> classes)
{
    // Names in `classes` come without ".class". Sizes run from 400 to 3399 bytes and depend on the
    // class name alone, while the seed also mixes in release and jar, so the content differs
    // between releases although the sizes agree.
    std::vector<Member> members;
    members.push_back({"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\r\n\r\n"});
    uint64_t seed = hash_text(std::string(rel.name) + jar);
    for (const char *c : classes) {
        std::string name = std::string(c) + ".class";
        members.push_back({name, class_filler(name, 400 + (size_t)(hash_text(name) % 3000), seed)});
    }
    // The temporary vector lives until write_zip has returned, and so past zip_close, where its
    // bytes are read.
    return write_zip(folder.root + "lib/" + jar, with_directories(members), rel);
}

// ---- text files -----------------------------------------------------------

std::string stock_boards_txt()
{
    // The list is the same for every release. Properties not in the table are derived from key and
    // mcu in the loop below, so a board with a new mcu also needs a look at those conditions: an
    // unlisted one falls through to the last value, such as 30720 for the maximum size.
    static const char *const boards[][4] = {
        // key, name, mcu, upload speed
        {"uno", "Arduino Uno", "atmega328p", "115200"},
        {"atmega328", "Arduino Duemilanove or Nano w/ ATmega328", "atmega328p", "57600"},
        {"diecimila", "Arduino Diecimila, Duemilanove, or Nano w/ ATmega168", "atmega168", "19200"},
        {"mega2560", "Arduino Mega 2560", "atmega2560", "115200"},
        {"mega", "Arduino Mega (ATmega1280)", "atmega1280", "57600"},
        {"mini", "Arduino Mini", "atmega168", "19200"},
        {"fio", "Arduino Fio", "atmega328p", "57600"},
        {"bt328", "Arduino BT w/ ATmega328", "atmega328p", "19200"},
        {"lilypad328", "LilyPad Arduino w/ ATmega328", "atmega328p", "57600"},
        {"pro5v328", "Arduino Pro or Pro Mini (5V, 16 MHz) w/ ATmega328", "atmega328p", "57600"},
        {"atmega8", "Arduino NG or older w/ ATmega8", "atmega8", "19200"},
    };
    std::string out;
    for (const auto &b : boards) {
        // Copied into std::string so that the comparisons below compare text; on the table's char
        // pointers, == would compare addresses.
        std::string k = b[0], mcu = b[2];
        bool big = mcu == "atmega2560" || mcu == "atmega1280";
        out += "##############################################################\n\n";
        out += k + ".name=" + b[1] + "\n";
        // Only mega2560 gets stk500v2 here. The board "mega" also counts as big, yet its protocol
        // is stk500, while its bootloader path further down is stk500v2.
        out += k + ".upload.protocol=" + std::string(k == "uno" ? "stk500" : (mcu == "atmega2560" ? "stk500v2" : "stk500")) + "\n";
        out += k + ".upload.maximum_size=" + std::string(big ? "126976" : (mcu == "atmega8" ? "7168" : (mcu == "atmega168" ? "14336" : "30720"))) + "\n";
        out += k + ".upload.speed=" + b[3] + "\n";
        out += k + ".bootloader.low_fuses=0xff\n";
        out += k + ".bootloader.high_fuses=" + std::string(big ? "0xd8" : "0xda") + "\n";
        out += k + ".bootloader.extended_fuses=" + std::string(big ? "0xfd" : "0x05") + "\n";
        out += k + ".bootloader.path=" + std::string(k == "uno" ? "optiboot" : (big ? "stk500v2" : "atmega")) + "\n";
        // For mega2560 this gives "ATmegaBOOT_168_atmega2560.hex"; uno is the one board with a
        // file name of its own.
        out += k + ".bootloader.file=" + std::string(k == "uno" ? "optiboot_atmega328.hex" : "ATmegaBOOT_168_" + mcu + ".hex") + "\n";
        out += k + ".bootloader.unlock_bits=0x3F\n";
        out += k + ".bootloader.lock_bits=0x0F\n";
        out += k + ".build.mcu=" + mcu + "\n";
        out += k + ".build.f_cpu=" + std::string(k == "fio" ? "8000000L" : "16000000L") + "\n";
        out += k + ".build.core=arduino\n\n";
    }
    return out;
}

std::string stock_keywords_txt()
{
    // Keyword and kind are separated by a real tab, which an editor set to expand tabs must not
    // replace with spaces.
    static const char *const lines[] = {
        "# Syntax colouring of the sample IDE's editor: keyword, tab, kind.",
        "HIGH\tLITERAL1", "LOW\tLITERAL1", "INPUT\tLITERAL1", "OUTPUT\tLITERAL1", "true\tLITERAL1",
        "false\tLITERAL1", "boolean\tKEYWORD1", "byte\tKEYWORD1", "int\tKEYWORD1", "long\tKEYWORD1",
        "void\tKEYWORD1", "if\tKEYWORD1", "else\tKEYWORD1", "for\tKEYWORD1", "while\tKEYWORD1",
        "return\tKEYWORD1", "analogRead\tKEYWORD2", "analogWrite\tKEYWORD2", "delay\tKEYWORD2",
        "digitalRead\tKEYWORD2", "digitalWrite\tKEYWORD2", "millis\tKEYWORD2", "pinMode\tKEYWORD2",
        "Serial\tKEYWORD3", "begin\tKEYWORD2", "print\tKEYWORD2", "println\tKEYWORD2",
        "setup\tKEYWORD3", "loop\tKEYWORD3",
    };
    std::string out;
    for (const char *l : lines) out += std::string(l) + "\n";
    return out;
}

std::string source_stub(const std::string &what)
{
    return "/*\n  " + what + "\n  Stand-in source of a sample Arduino IDE folder.\n*/\n\n";
}

std::string sketch(const std::string &name)
{
    return "/*\n  " + name + "\n  Stock example sketch of a sample Arduino IDE folder.\n*/\n\n"
           "void setup() {\n  pinMode(13, OUTPUT);\n}\n\nvoid loop() {\n  digitalWrite(13, HIGH);\n"
           "  delay(1000);\n  digitalWrite(13, LOW);\n  delay(1000);\n}\n";
}

std::string html_page(const std::string &title)
{
    // The title is inserted as written, in two places, so characters with a meaning in HTML have
    // to arrive already escaped.
    return "<html>\n<head><title>Arduino - " + title + "</title></head>\n<body>\n<h2>" + title +
           "</h2>\n<p>Stand-in reference page of a sample Arduino IDE folder.</p>\n</body>\n</html>\n";
}

int write_text_files(Folder &f, const Release &rel)
{
    const std::string r = rel.name;
    const std::string cores = "hardware/arduino/cores/arduino/";
    struct Text { std::string path, bytes; };
    // Collects path and content first and writes nothing until the list is complete. Entries
    // common to all releases stand here, some with a release-dependent name: the Ethernet utility
    // sources end in ".c" for 0018 and in ".cpp" for the later two.
    std::vector<Text> files = {
        {"readme.txt", "Arduino " + r + " (sample IDE folder for tests, not the real IDE).\n"},
        {"revisions.txt", "ARDUINO " + r + "\n\n* Stand-in revision notes of a sample IDE folder.\n"},
        {"lib/keywords.txt", stock_keywords_txt()},
        {"lib/preferences.txt", "# Default preferences of the sample IDE\neditor.tabs.size=2\nserial.debug_rate=9600\nboard=" +
                                    std::string(r == "0018" ? "atmega328" : "uno") + "\n"},
        {"lib/theme/theme.txt", "# Colours of the sample IDE\nstatus.notice.bgcolor=#54919e\n"},
        {"hardware/arduino/boards.txt", stock_boards_txt()},
        {"hardware/arduino/programmers.txt", "avrisp.name=AVR ISP\navrisp.communication=serial\navrisp.protocol=stk500v1\n\n"
                                             "usbtinyisp.name=USBtinyISP\nusbtinyisp.protocol=usbtiny\n"},
        {"hardware/arduino/bootloaders/atmega/ATmegaBOOT_168.c", source_stub("ATmegaBOOT_168.c: serial bootloader")},
        {"hardware/tools/avr/etc/avrdude.conf", "# avrdude configuration of the sample IDE (stand-in)\n"},
        {"reference/index.html", html_page("Reference")},
        {"reference/Guide_Environment.html", html_page("Guide to the Arduino Environment")},
        {"reference/Serial.html", html_page("Serial")},
        {"reference/Libraries.html", html_page("Libraries")},
        {"reference/DigitalWrite.html", html_page("digitalWrite()")},
        {"libraries/EEPROM/EEPROM.h", source_stub("EEPROM.h: reading and writing the AVR's EEPROM")},
        {"libraries/EEPROM/EEPROM.cpp", source_stub("EEPROM.cpp")},
        {"libraries/EEPROM/keywords.txt", "EEPROM\tKEYWORD1\nread\tKEYWORD2\nwrite\tKEYWORD2\n"},
        {"libraries/EEPROM/examples/eeprom_read/eeprom_read.pde", sketch("eeprom_read")},
        {"libraries/Ethernet/Ethernet.h", source_stub("Ethernet.h: the Wiznet W5100 shield")},
        {"libraries/Ethernet/Ethernet.cpp", source_stub("Ethernet.cpp")},
        {"libraries/Ethernet/Client.h", source_stub("Client.h")},
        {"libraries/Ethernet/Client.cpp", source_stub("Client.cpp")},
        {"libraries/Ethernet/Server.h", source_stub("Server.h")},
        {"libraries/Ethernet/Server.cpp", source_stub("Server.cpp")},
        {"libraries/Ethernet/keywords.txt", "Ethernet\tKEYWORD1\nClient\tKEYWORD1\nServer\tKEYWORD1\n"},
        {"libraries/Ethernet/utility/socket.h", source_stub("utility/socket.h")},
        {"libraries/Ethernet/utility/socket.c" + std::string(r == "0018" ? "" : "pp"), source_stub("utility/socket")},
        {"libraries/Ethernet/utility/w5100.h", source_stub("utility/w5100.h: W5100 registers")},
        {"libraries/Ethernet/utility/w5100.c" + std::string(r == "0018" ? "" : "pp"), source_stub("utility/w5100")},
        {"libraries/Ethernet/examples/WebServer/WebServer.pde", sketch("WebServer")},
        {"libraries/Servo/Servo.h", source_stub("Servo.h")},
        {"libraries/Servo/Servo.cpp", source_stub("Servo.cpp")},
        {"libraries/Servo/examples/Sweep/Sweep.pde", sketch("Sweep")},
        {"libraries/Wire/Wire.h", source_stub("Wire.h: two-wire interface")},
        {"libraries/Wire/Wire.cpp", source_stub("Wire.cpp")},
        {"libraries/Wire/utility/twi.h", source_stub("utility/twi.h")},
        {"libraries/Wire/utility/twi.c", source_stub("utility/twi.c")},
        {"libraries/SoftwareSerial/SoftwareSerial.h", source_stub("SoftwareSerial.h")},
        {"libraries/SoftwareSerial/SoftwareSerial.cpp", source_stub("SoftwareSerial.cpp")},
    };
    // These two headers exist in 0018 only, next to its ".c" versions of the Ethernet utilities.
    if (r == "0018") {
        files.push_back({"libraries/Ethernet/utility/spi.h", source_stub("utility/spi.h: SPI registers")});
        files.push_back({"libraries/Ethernet/utility/types.h", source_stub("utility/types.h")});
    }
    if (rel.new_layout) {
        files.push_back({"libraries/SD/SD.h", source_stub("SD.h: SD card access")});
        files.push_back({"libraries/SD/SD.cpp", source_stub("SD.cpp")});
        files.push_back({"libraries/SD/File.cpp", source_stub("File.cpp")});
        files.push_back({"libraries/SD/utility/Sd2Card.h", source_stub("utility/Sd2Card.h")});
        files.push_back({"libraries/SD/utility/Sd2Card.cpp", source_stub("utility/Sd2Card.cpp")});
        files.push_back({"libraries/SD/utility/SdFat.h", source_stub("utility/SdFat.h")});
        files.push_back({"libraries/SD/examples/CardInfo/CardInfo.pde", sketch("CardInfo")});
    }
    static const char *const core_files[] = {
        "WProgram.h", "WConstants.h", "wiring.h", "wiring.c", "wiring_private.h", "wiring_digital.c",
        "wiring_analog.c", "wiring_pulse.c", "wiring_shift.c", "WInterrupts.c", "WMath.cpp", "main.cpp",
        "HardwareSerial.h", "HardwareSerial.cpp", "Print.h", "Print.cpp", "pins_arduino.h",
        "pins_arduino.c", "binary.h", "Tone.cpp", "Makefile",
    };
    for (const char *c : core_files) files.push_back({cores + c, source_stub(std::string(c) + ": Arduino core")});
    // The string class of the core is left out of 0018 and written for 0021 and 0022; Stream.h
    // below comes with 0022 alone.
    if (r != "0018") {
        files.push_back({cores + "WString.h", source_stub("WString.h: Arduino core")});
        files.push_back({cores + "WString.cpp", source_stub("WString.cpp: Arduino core")});
    }
    if (r == "0022") files.push_back({cores + "Stream.h", source_stub("Stream.h: Arduino core")});

    std::vector<std::string> examples;
    if (rel.new_layout)
        examples = {"1.Basics/AnalogReadSerial", "1.Basics/BareMinimum", "1.Basics/Blink",
                    "1.Basics/DigitalReadSerial", "1.Basics/Fade", "2.Digital/BlinkWithoutDelay",
                    "2.Digital/Button", "3.Analog/AnalogInput", "4.Communication/ASCIITable"};
    else
        examples = {"Digital/Blink", "Digital/BlinkWithoutDelay", "Digital/Button", "Analog/AnalogInput",
                    "Analog/Fading", "Communication/ASCIITable"};
    for (const std::string &e : examples) {
        // Takes what follows the last slash, since the Arduino IDE expects a sketch in a folder of
        // its own name: "1.Basics/Blink" becomes "examples/1.Basics/Blink/Blink.pde".
        std::string name = e.substr(e.rfind('/') + 1);
        files.push_back({"examples/" + e + "/" + name + ".pde", sketch(name)});
    }
    // Stops at the first failure, so the message in error_message belongs to the file that failed
    // and is not replaced by a later one.
    for (const Text &t : files)
        if (f.file(t.path, t.bytes) != 0) return -1;
    return 0;
}

int write_binaries(Folder &f)
{
    struct Bin { const char *path; size_t size; };
    static const Bin bins[] = {
        {"arduino.exe", 6144},
        {"rxtxSerial.dll", 8192},
        {"cygwin1.dll", 12288},
        {"hardware/tools/avr/bin/avr-gcc.exe", 4096},
        {"hardware/tools/avr/bin/avr-g++.exe", 4096},
        {"hardware/tools/avr/bin/avr-objcopy.exe", 3072},
        {"hardware/tools/avr/bin/avr-size.exe", 2048},
        {"hardware/tools/avr/bin/avrdude.exe", 4096},
        {"hardware/tools/avr/bin/make.exe", 3072},
    };
    for (const Bin &b : bins) {
        // strrchr gives null for a path without a slash, such as "arduino.exe", and then the whole
        // path is the name. Otherwise base + 1 skips the slash, leaving "avr-gcc.exe" for the
        // compiler.
        const char *base = strrchr(b.path, '/');
        if (f.file(b.path, binary_stub(base ? base + 1 : b.path, b.size)) != 0) return -1;
    }
    return 0;
}

} // namespace

// Returns the one shared buffer, not a copy: the next make_sample_ide call overwrites it, and
// calls from several threads would mix their messages. The text is empty before the first call and
// after a successful one.
const char *sample_ide_error(void)
{
    return error_message;
}

// Returns 0 when the folder is complete and -1 otherwise. Both arguments are checked before
// anything is created, so a bad call leaves the disk untouched. An existing folder is written over
// in place: files with the same name are replaced, others remain.
int make_sample_ide(const char *dir, const char *release)
{
    // Cleared on entry so that a message from an earlier failed run cannot be taken for one from
    // this run.
    error_message[0] = '\0';
    const Release *rel = find_release(release);
    if (!rel) return fail("unknown release \"%s\" (use 0018, 0021 or 0022)", release ? release : "");
    if (!dir || !*dir) return fail("no folder given");
    Folder f{dir};
    // back() is only defined for a non-empty string, which the check on dir has ensured. The added
    // slash is what Folder relies on when it joins paths.
    if (f.root.back() != '/') f.root += '/';
    if (make_dirs(f.root) != 0) return -1;
    // This has to precede the jars: lib/keywords.txt and its neighbours create lib/, and libzip
    // would fail to write an archive into a missing directory.
    if (write_binaries(f) != 0 || write_text_files(f, *rel) != 0) return -1;
    // Required directories that may hold nothing of their own.
    if (f.dir("hardware/arduino/cores") != 0 || f.dir("libraries") != 0 || f.dir("hardware/tools/avr/bin") != 0 ||
        f.dir("reference") != 0 || f.dir("examples") != 0)
        return -1;
    if (write_small_jar(f, *rel, "core.jar", {"processing/core/PApplet", "processing/core/PConstants",
                                              "processing/core/PGraphics", "processing/core/PImage"}) != 0 ||
        write_small_jar(f, *rel, "RXTXcomm.jar", {"gnu/io/CommPort", "gnu/io/CommPortIdentifier",
                                                  "gnu/io/RXTXPort", "gnu/io/SerialPort",
                                                  "gnu/io/SerialPortEvent"}) != 0)
        return -1;
    // && evaluates its right side only when the flag is set, so for the other releases the jar is
    // not written and the step counts as done. A copy left in the folder by an earlier run for
    // 0018 is not removed.
    if (rel->antlr_jar && write_small_jar(f, *rel, "antlr.jar", {"antlr/Tool", "antlr/Grammar", "antlr/Lookahead",
                                                                 "antlr/preprocessor/Preprocessor"}) != 0)
        return -1;
    if (rel->oro_jar && write_small_jar(f, *rel, "oro.jar", {"org/apache/oro/text/regex/Perl5Compiler",
                                                             "org/apache/oro/text/regex/Perl5Matcher",
                                                             "org/apache/oro/text/regex/Pattern"}) != 0)
        return -1;
    return write_pde_jar(f, *rel);
}
