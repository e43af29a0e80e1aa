#include "scan/ScanDriver.h"

#include "io/Paths.h"
#include "names/ValueFormat.h"

#include <QFileInfo>

namespace kelvaro {

ScanDriver::ScanDriver(AlbumAnalyzer& analyzer, const VolumeQuery& volumes, QObject* parent)
    : QObject(parent)
    , m_analyzer(analyzer)
    , m_volumes(volumes)
{
    qRegisterMetaType<kelvaro::AlbumRowUpdate>();
    m_analyzer.setBrokenMaskHandler([this](const MaskError& error) {
        Q_EMIT brokenMask(error.mask, error.message, static_cast<int>(error.offset));
    });
}

ScanDriver::Outcome ScanDriver::RunScan(const QString& folder, const ScanOptions& options)
{
    // Rows name their albums by full path, whatever form the start folder was given in.
    const QString startFolder = WithoutTrailingSlash(QFileInfo(folder).absoluteFilePath());
    Q_EMIT searchStarted();

    SortedTextList albums(SortedTextList::Duplicates::Exact);
    FindAlbumFolders(startFolder, m_masks, albums, m_stop);
    if (m_stop.load())
        return Outcome::Stopped;
    if (albums.isEmpty())
        return Outcome::NoAlbums;

    const int count = albums.size();
    Q_EMIT albumsFound(count);

    // One volume per scan, that of the start folder, as the UID of every album says where the
    // copy lives.
    const VolumeInfo volume = m_volumes.volumeOf(startFolder);
    const QString volumeId = VolumeMediaId(volume);

    for (int i = 0; i < count; ++i) {
        if (m_stop.load())
            return Outcome::Stopped;
        const QString& folder = albums.at(i);
        // A folder that vanished since the search still gets its row, UID and check box.
        AlbumRowUpdate row = m_analyzer.AnalyzeAlbum(folder, options, m_stop).value_or(AlbumRowUpdate{});
        row.set(ColumnKey::Uid, MakeUID(volumeId, volume.mountRoot, folder));
        row.checkBox = false;
        Q_EMIT albumAnalysed(row, i + 1, Percent(count, i + 1));
    }
    return Outcome::Completed;
}

} // namespace kelvaro
