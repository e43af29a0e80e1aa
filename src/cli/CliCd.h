#pragma once

#include <QStringList>

namespace kelvaro::cli {

// kelvaro-cli cd [--settings FILE] [--device DEV | --image FILE] [--cddb] [--server HOST[:PORT]]
//                [--format json|text]
// Reads an audio CD or a disc image and prints its tracks, times, size and disc ids; --cddb adds
// the CDDB matches and the entry of the first one.
int RunCdCommand(const QStringList& args);

} // namespace kelvaro::cli
