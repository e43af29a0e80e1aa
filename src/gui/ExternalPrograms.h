#pragma once

#include <QString>

namespace kelvaro {

// What the player gets for an album: with `playCue`, the first CUE sheet of the folder in
// listing order when there is one; otherwise the folder itself.
QString PlayerArgument(const QString& albumFolder, bool playCue);

// Starts `program` with `argument` as its one argument, in the album's folder, without waiting.
// No shell sees the argument, so blanks, quotes, "$(...)" and ";" in a name reach the program as
// they are. A program that fails to start is not reported.
void StartProgram(const QString& program, const QString& argument, const QString& workingFolder);

// The help page: Help/Index.html beside the executable, else the installed one in
// <prefix>/share/kelvaro. When neither exists, the first (the path the user is told about).
QString HelpFilePath(const QString& programFolder);

} // namespace kelvaro
