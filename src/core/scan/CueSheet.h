#pragma once

#include "scan/FolderSnapshot.h"

#include <QString>
#include <QStringList>

namespace kelvaro {

class FileReader;

// What an album's CUE sheet says. Every album starts with a fresh record; a field the sheet does
// not give stays empty (0 for the count).
struct TCUEInfo {
    QString CueTitle;       // the first TITLE (the album title)
    QString CuePerformer;   // the one PERFORMER, "Various Artists" for two or more
    QString CueDate;        // the four digits of REM DATE
    QString CueComment;     // REM COMMENT
    QString CueGenre;       // REM GENRE
    QString CueTrackTitles; // every TITLE after the first, each followed by CR
    QString CueImageFile;   // the name on the first FILE "..." WAVE line
    int CueTrackCount = 0;  // number of titles in CueTrackTitles
};

// Full paths of the entries of `folder` (files and sub-folders, hidden ones too, not recursive)
// whose names match `mask`, in the order of FolderEntries. The mask is a wildcard pattern in any
// letter case: "*" stands for any run of characters, "?" for one character, and "*.*" (also
// what an empty mask means) for every name, with or without a dot. A folder that does not exist
// gives an empty list.
QStringList ListFiles(const FolderSnapshot& folder, const QString& mask);

// True when `name` matches the wildcard `mask` as ListFiles matches it.
bool MatchesWildcard(const QString& name, const QString& mask);

// The path of the image a sheet in `sheetFolder` names: the exact name when there is such a
// file, else the first file in listing order whose name differs from it only in letter case;
// empty when neither is there. When the image lies in `listed`, its listing answers.
QString FindCueImage(const QString& sheetFolder, const QString& image, const FolderSnapshot* listed = nullptr);

// Fills `info` from the sheet at `file` and returns true; a file that is missing or cannot be
// read leaves `info` as it was and returns false. Sheets starting with a byte order mark are
// read as UTF-8 or UTF-16, all others in the ANSI code page. Safe to call from several threads.
bool ReadCueSheet(const QString& file, TCUEInfo& info);
// The same for a sheet already open (or held in memory).
bool ReadCueSheet(const FileReader& sheet, TCUEInfo& info);

} // namespace kelvaro
