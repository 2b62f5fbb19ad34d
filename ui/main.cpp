// Program entry: the command-line modes when the command line asks for one
// (they need no window system), else the wizard window, which takes the
// toolkit's own window options from the command line.
#include "cli/cli.h"
#include "platform/platform.h"
#include "ui/ui.h"

int main(int argc, char **argv)
{
    platform_init();
    int status = 0;
    if (cli_dispatch(argc, argv, &status))
        return status;
    return corvexa_main(argc, argv);
}
