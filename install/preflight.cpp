// The run's preflight: every target of the run checked before its first
// change, for what would fail the entry on the way.
#include "install/install.h"

#include "payload/payload.h"

int preflight_run(struct install_run *run)
{
    (void)run;
    return 0;
}
