// Program entry: everything is built and run by the wizard window.
#include "platform/platform.h"
#include "ui/ui.h"

int main(int argc, char **argv)
{
    platform_init();
    return corvexa_main(argc, argv);
}
