#pragma once

#include <QString>

namespace kelvaro {

// Finds a file the program ships (the help page, the translations). A portable copy and the build
// tree keep them beside the executable; an installed program keeps them in <prefix>/share/kelvaro,
// which is found from the executable's own folder so that an install under ~/.local or in a
// staging DESTDIR works as well as one under /usr. Empty when neither place has it.
QString FindProgramFile(const QString& relativePath, const QString& programFolder);

} // namespace kelvaro
