// Routing: decides from an entry's name, the recognised release and the
// library choices where a payload entry goes, and hands it to the writer, the
// boards.txt merge or the jar patching, or skips it. The caller says which
// add-on libraries were chosen.
#include "install/install_internal.h"

#include "detect/detect.h"
#include "payload/payload.h"
#include "platform/platform.h"

#include <stdio.h>
#include <string.h>

int av_hint;

// A retired core file: the payload carries 28 bytes beginning with this text
// instead of the file, so an earlier installation's copy is removed.
static int is_retired_core(int index)
{
    static const char marker[] = "// this file no longer used";
    return payload_sizes[index] == 28 && memcmp(payload_data[index], marker, 27) == 0;
}

static int remove_retired_core(const char *arduino_folder, const struct entry_plan *plan)
{
    if (refuse_links(plan->target, strlen(arduino_folder)) != 0) return -1;
    const char *below = plan->target + strlen(arduino_folder);
    const char *name = strrchr(below, '/');
    name = name ? name + 1 : below;
    install_dir walk;
    if (install_dir_open(&walk, arduino_folder, below, 0) != 0) {
        if (walk.missing) return 0; // nothing installed there
        return -1;
    }
    platform_dir *level = install_dir_last(&walk);
    int result = 0;
    // Only a file we installed goes; a directory of that name is a folder of
    // the user's.
    int kind = platform_dir_entry(level, name);
    if (kind == PLATFORM_ENTRY_LINK) {
        set_error_text("\"%s\" is a link; it was left alone.", below);
        result = -1;
    } else if (kind == PLATFORM_ENTRY_FILE && !platform_dir_remove(level, name)) {
        set_error_text("Unable to delete \"%s%s\".", plan->subdir, plan->rel);
        result = -1;
    }
    install_dir_close(&walk);
    return result;
}

// A write of `rel` below `subdir`, its whole path formed (or refused) now.
static int plan_write(struct entry_plan *plan, const char *arduino_folder, const char *subdir, const char *rel)
{
    plan->kind = entry_write;
    bounded_copy(plan->subdir, sizeof plan->subdir, subdir);
    plan->rel = rel;
    return join_install_path(plan->target, arduino_folder, plan->subdir, rel);
}

static int plan_location_write(struct entry_plan *plan, const char *arduino_folder, const char *release,
                               const char *key, const char *rel)
{
    char subdir[path_size];
    if (install_location(release, key, subdir) != 0) return -1;
    return plan_write(plan, arduino_folder, subdir, rel);
}

static int plan_core_file(struct entry_plan *plan, const char *arduino_folder, const char *release,
                          const char *name, const char *rest, int index)
{
    char cores[path_size];
    if (install_location(release, "CORES_SUBDIR", cores) != 0) return -1;
    if (is_retired_core(index)) {
        plan->kind = entry_retire;
        bounded_copy(plan->subdir, sizeof plan->subdir, cores);
        plan->rel = rest;
        return join_install_path(plan->target, arduino_folder, cores, rest);
    }
    const char *slash = strrchr(rest, '/');
    if (!slash) {
        set_error_text("Core file \"%s\" lies in no core directory.", name);
        return -1;
    }
    size_t dir_length = (size_t)(slash - rest) + 1;
    size_t cores_length = strlen(cores);
    if (cores_length + dir_length >= path_size) {
        set_error_text("Path of file \"%s%s\" is too long (more than %d characters).", cores, rest,
                       path_size - 1);
        return -1;
    }
    char subdir[path_size];
    memcpy(subdir, cores, cores_length);
    memcpy(subdir + cores_length, rest, dir_length);
    subdir[cores_length + dir_length] = '\0';
    return plan_write(plan, arduino_folder, subdir, slash + 1);
}

static int is_tool_name(const char *name)
{
    static const char *const leading[] = {"mirubo_reboot", "mirubo_restart", "mirubo_post_compile",
                                          "mirubo_gateway", "volsmith"};
    for (const char *text : leading)
        if (has_prefix(name, text)) return 1;
    if (strcmp(name, "mirubo") == 0 || strcmp(name, "mirubo.exe") == 0) return 1;
    return has_prefix(name, "mirubo.app/") != nullptr;
}

// The rest of `name` after the release prefix and `suffix`, or null. The
// release-specific text is formed just before the test that uses it.
static const char *release_rest(const char *release, const char *name, const char *suffix)
{
    return has_prefix(name, version_path(release, suffix));
}

static int release_name_equals(const char *release, const char *name, const char *suffix)
{
    return strcmp(name, version_path(release, suffix)) == 0;
}

int plan_entry(const char *arduino_folder, const char *release, int index, library_predicate chosen,
               void *context, struct entry_plan *plan)
{
    plan->kind = entry_skip;
    plan->subdir[0] = '\0';
    plan->rel = "";
    plan->target[0] = '\0';
    plan->member = nullptr;
    plan->hint = 0;
    plan->planned = 0;
    if (index < 0 || index >= payload_count) return -1;
    if (!release) release = "";
    const char *name = payload_names[index];
    const char *rest;

    if (name[0] >= '0' && name[0] <= '9' && !release_matches(release, name)) return 0;
    if (has_suffix(name, ".inf")) return 0;
    if (release_name_equals(release, name, "/boards.txt")) {
        char boards[path_size];
        if (install_location(release, "BOARDS_SUBDIR", boards) != 0) return -1;
        plan->kind = entry_merge;
        bounded_copy(plan->subdir, sizeof plan->subdir, boards);
        plan->rel = "boards.txt";
        return join_install_path(plan->target, arduino_folder, boards, "boards.txt");
    }
    if (is_tool_name(name)) {
        plan->hint = 1;
        return plan_location_write(plan, arduino_folder, release, "TOOL_SUBDIR", name);
    }
    if ((rest = release_rest(release, name, "/")) && has_suffix(name, ".java"))
        return plan_write(plan, arduino_folder, "src/", rest);
    if (release_name_equals(release, name, "/keywords.txt"))
        return plan_location_write(plan, arduino_folder, release, "KEYWORDS_SUBDIR", "keywords.txt");
    if ((rest = release_rest(release, name, "/WINDOWS/"))) {
        if (!has_suffix(name, ".class")) return 0;
        plan->hint = 1;
        char jar[path_size];
        if (install_location(release, "ARDUINO_JAR_FILE", jar) != 0) return -1;
        plan->kind = entry_patch;
        bounded_copy(plan->subdir, sizeof plan->subdir, jar);
        plan->rel = "";
        plan->member = rest;
        return join_install_path(plan->target, arduino_folder, jar, "");
    }
    if ((rest = has_prefix(name, "cores/")))
        return plan_core_file(plan, arduino_folder, release, name, rest, index);
    if ((rest = release_rest(release, name, "/libraries/")))
        return plan_location_write(plan, arduino_folder, release, "LIBRARY_SUBDIR", rest);
    if ((rest = has_prefix(name, "examples/")) || (rest = release_rest(release, name, "/examples/")))
        return plan_location_write(plan, arduino_folder, release, "EXAMPLES_SUBDIR", rest);
    if ((rest = has_prefix(name, "libraries/"))) {
        const char *slash = strchr(rest, '/');
        if (!slash) return 0; // a library's picture or description
        size_t length = (size_t)(slash - rest);
        if (length > library_name_max) return 0;
        char library[library_name_max + 1];
        memcpy(library, rest, length);
        library[length] = '\0';
        if (!chosen || !chosen(library, context)) return 0;
        return plan_location_write(plan, arduino_folder, release, "LIBRARY_SUBDIR", rest);
    }
    return 0; // the wizard's own pictures
}

int carry_out_entry(const char *arduino_folder, int index, const struct entry_plan *plan,
                    struct entry_written *written)
{
    if (written) written->known = 0;
    switch (plan->kind) {
    case entry_write: return write_payload_file_written(arduino_folder, plan->subdir, plan->rel, index, written);
    case entry_merge: return merge_boards_into(arduino_folder, plan->subdir, index, written);
    case entry_patch: return patch_jar_member_of(arduino_folder, plan->subdir, plan->member, index, written);
    case entry_retire: return remove_retired_core(arduino_folder, plan);
    default: return 0;
    }
}

// Installs payload entry `index` by the release recognised last, with the
// run's form of the library choice; av_hint says what the entry was.
static int route_entry(const char *arduino_folder, int index, library_predicate chosen, void *context)
{
    struct entry_plan plan;
    int planned = plan_entry(arduino_folder, version_prefix(), index, chosen, context, &plan);
    av_hint = plan.hint;
    if (planned != 0) return -1;
    return carry_out_entry(arduino_folder, index, &plan, nullptr);
}

// The wizard's form of the choice, carried through the run's context.
static int ask_library_choice(const char *name, void *context)
{
    library_choice chosen = *(const library_choice *)context;
    return chosen(name);
}

int install_entry(const char *arduino_folder, int index, library_choice chosen)
{
    return route_entry(arduino_folder, index, chosen ? ask_library_choice : nullptr, &chosen);
}
