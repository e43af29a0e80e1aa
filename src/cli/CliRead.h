#pragma once

#include <QStringList>

namespace kelvaro::cli {

// kelvaro-cli read [--settings FILE] [--format json|text] FILE...
// Prints what the album analysis gathers from each file, every field under its own name.
int RunReadCommand(const QStringList& args);

} // namespace kelvaro::cli
