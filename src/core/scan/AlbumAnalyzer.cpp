#include "scan/AlbumAnalyzer.h"

#include <QFileInfo>

namespace kelvaro {

std::optional<AlbumRowUpdate> AlbumAnalyzer::AnalyzeAlbum(const QString& albumPath, const StopFlag& stop)
{
    Q_UNUSED(stop);
    if (!QFileInfo(albumPath).isDir())
        return std::nullopt;
    AlbumRowUpdate update;
    update.set(ColumnKey::Path, albumPath);
    return update;
}

} // namespace kelvaro
