#pragma once

#include <QString>

namespace kelvaro {

// Parts of the program that need large libraries only some runs use live in modules of their own
// (libkelvaro-office.so, libkelvaro-disc.so), loaded on first use: those libraries and what they
// pull in would otherwise cost every start of both programs several milliseconds, about as much
// as a scan of a few hundred albums takes.
//
// Loads the module `fileName` from "../lib/kelvaro" beside the running program (the build tree
// is laid out the same way) and returns what its function `entry` gives: the module's table of
// functions. The first call loads it for the rest of the run, later calls get the same answer.
// nullptr with a description in `error` ("cannot load the <what>: ...") when it cannot be loaded.
const void* LoadProgramModule(const QString& fileName, const char* entry, const QString& what, QString* error);

} // namespace kelvaro
