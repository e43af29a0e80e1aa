/*
 * Wraps unshare with CLONE_FILES for the calling thread's descriptor table.
 */
#include "scan/ScanThread.h"

#include <sched.h>

namespace kelvaro {

void UseOwnFileTable()
{
    ::unshare(CLONE_FILES);
}

} // namespace kelvaro
