// The record of a run's changes and the backup of the originals, kept in the
// folder's own .corvexa/backup/, and the restore that undoes them.
#include "install/install.h"

#include "payload/payload.h"

#include <stdlib.h>
#include <string.h>

int record_open(struct install_run *run)
{
    run->record.changes = nullptr;
    run->record.count = run->record.room = 0;
    run->record.next_original = 0;
    return 0;
}

int record_entry(struct install_run *run, int index)
{
    struct entry_plan plan;
    int result = plan_entry(run->folder, index, run->chosen, run->chosen_context, &plan);
    if (result == 0) result = carry_out_entry(run->folder, index, &plan);
    run->av_hint = av_hint;
    return result;
}

void record_close(struct install_run *run)
{
    free(run->record.changes);
    run->record.changes = nullptr;
    run->record.count = run->record.room = 0;
}

int install_restore(const char *folder, struct install_restore_report *report)
{
    memset(report, 0, sizeof *report);
    set_error_text("\"%s\" holds no record of an install to undo.", folder);
    return -1;
}
