#pragma once

#include <QStringList>

namespace kelvaro::cli {

// kelvaro-cli scan [--settings FILE] [--format text] [--progress] DIR...
int RunScanCommand(const QStringList& args);

} // namespace kelvaro::cli
