// Program entry: everything is built and run by the wizard window.
#include "ui/ui.h"

int main(int argc, char **argv)
{
    return corvexa_main(argc, argv);
}
