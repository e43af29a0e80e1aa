#include "scan/AlbumAnalyzer.h"

#include <QFileInfo>

namespace kelvaro {

AlbumAnalyzer::AlbumAnalyzer(const VolumeQuery& volumes)
    : m_volumes(volumes)
{
}

std::optional<AlbumRowUpdate> AlbumAnalyzer::AnalyzeAlbum(const QString& albumPath, const ScanOptions& options,
                                                         const StopFlag& stop)
{
    Q_UNUSED(options);
    Q_UNUSED(stop);
    if (!QFileInfo(albumPath).isDir())
        return std::nullopt;
    AlbumRowUpdate update;
    update.set(ColumnKey::Path, albumPath);
    return update;
}

} // namespace kelvaro
