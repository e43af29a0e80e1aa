#pragma once

#include <thread>
#include <utility>

namespace kelvaro {

// Gives the calling thread a file descriptor table of its own (a copy of the process's).
//
// Threads of one process share one table, and the kernel then pays for that on every call that
// takes a descriptor: open and close take the table's lock, which the scan's threads, opening and
// closing a few files each per track, keep handing between processors; and each read, stat and
// getdents counts a reference to the file that a process with one thread skips. A scan's
// threads open, read and close their own files only, so each takes a table of its own instead.
// The copy holds the descriptors open at the time until the thread ends, which delays nothing:
// the threads end with the scan. Where the kernel refuses, the thread goes on with the shared
// table.
void UseOwnFileTable();

// A thread of a scan (the album search or the analysis) running `work` with its own table.
template <typename Work>
std::thread StartScanThread(Work&& work)
{
    return std::thread([work = std::forward<Work>(work)]() mutable {
        UseOwnFileTable();
        work();
    });
}

} // namespace kelvaro
