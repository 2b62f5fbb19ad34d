// The paragraphs of the failure advice the install page shows, as the
// program words them; the advice and install page tests both expect them.
#ifndef CORVEXA_TESTS_SUPPORT_ADVICE_PARAGRAPHS_H
#define CORVEXA_TESTS_SUPPORT_ADVICE_PARAGRAPHS_H

namespace {

const char admin_paragraph[] =
    "\n\nThe files or directories may have write permissions blocked or may be stored on a read-only disc or network drive.  Please try installing on a fresh copy of Arduino in your directory.\n";
const char user_paragraph[] =
    "\n\nYou may need to run this installer with administrator access to install all files.  Please right click on this program and select \"Run as Administrator\"\n";
const char running_paragraph[] =
    "\nPlease make sure you do not have a copy of Arduino running, as this can block writing to certain files.\n";
const char anti_virus_paragraph[] =
    "\nAnti-virus software can sometimes falsely interfere with writing this type of file.  If you are running an anti-virus program, you may need to temporarily disable it.\n";

} // namespace

#endif
