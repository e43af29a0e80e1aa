#include "CliRowOutput.h"

#include "table/AlbumTableModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvaro::cli {

QByteArray AlbumRowsJson(const AlbumTableModel& model)
{
    QJsonArray albums;
    for (int r = 0; r < model.albumCount(); ++r) {
        const AlbumRow& row = model.albumRow(r);
        QJsonObject cells;
        QJsonArray yellow;
        for (int c = 0; c < ColumnCount; ++c) {
            const auto key = static_cast<ColumnKey>(c);
            const AlbumCell& cell = row.cells[static_cast<size_t>(c)];
            if (key == ColumnKey::Check)
                cells.insert(ColumnKeyText(key), row.checked);
            else
                cells.insert(ColumnKeyText(key), cell.text);
            if (cell.yellow)
                yellow.append(ColumnKeyText(key));
        }
        QJsonObject album;
        album.insert(QStringLiteral("row"), r + 1);
        album.insert(QStringLiteral("cells"), cells);
        album.insert(QStringLiteral("yellow"), yellow);
        album.insert(QStringLiteral("hint"), row.cells[static_cast<size_t>(ColumnKey::Errors)].comment);
        albums.append(album);
    }
    QJsonObject root;
    root.insert(QStringLiteral("albums"), albums);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray AlbumRowsText(const AlbumTableModel& model, const QStringList& order, const ColumnVisibility& visibility)
{
    QList<ColumnKey> columns;
    for (const QString& text : order) {
        const auto key = ColumnKeyFromText(text);
        if (key && IsColumnShown(*key, visibility))
            columns.append(*key);
    }

    auto cellText = [&model](int row, ColumnKey key) {
        if (key == ColumnKey::Check)
            return model.albumRow(row).checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        QString text = model.cell(row, key).text;
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        return text;
    };

    QList<qsizetype> widths;
    for (ColumnKey key : columns) {
        qsizetype width = ColumnKeyText(key).size();
        for (int r = 0; r < model.albumCount(); ++r)
            width = qMax(width, cellText(r, key).size());
        widths.append(width);
    }

    auto line = [&](auto textOf) {
        QString out;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i > 0)
                out += QStringLiteral(" | ");
            out += textOf(columns[i]).leftJustified(widths[i]);
        }
        while (out.endsWith(u' '))
            out.chop(1);
        return out + u'\n';
    };

    QString text = line([](ColumnKey key) { return ColumnKeyText(key); });
    QString rule;
    for (qsizetype i = 0; i < columns.size(); ++i)
        rule += (i > 0 ? QStringLiteral("-+-") : QString()) + QString(widths[i], u'-');
    text += rule + u'\n';
    for (int r = 0; r < model.albumCount(); ++r)
        text += line([&](ColumnKey key) { return cellText(r, key); });
    return text.toUtf8();
}

} // namespace kelvaro::cli
