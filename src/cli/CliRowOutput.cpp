#include "CliRowOutput.h"

#include "CliUsage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace kelvaro::cli {

namespace {

QString cellText(const AlbumRowUpdate& row, ColumnKey key)
{
    const auto& cell = row.at(key);
    return cell ? cell->text : QString();
}

bool checked(const AlbumRowUpdate& row)
{
    return row.checkBox.value_or(false);
}

QJsonObject albumObject(const AlbumRowUpdate& row, int number)
{
    QJsonObject cells;
    QJsonArray yellow;
    for (int c = 0; c < ColumnCount; ++c) {
        const auto key = static_cast<ColumnKey>(c);
        if (key == ColumnKey::Check)
            cells.insert(ColumnKeyText(key), checked(row));
        else
            cells.insert(ColumnKeyText(key), cellText(row, key));
        const auto& cell = row.at(key);
        if (cell && cell->shade == CellShade::Yellow)
            yellow.append(ColumnKeyText(key));
    }
    QJsonObject album;
    album.insert(QStringLiteral("row"), number);
    album.insert(QStringLiteral("cells"), cells);
    album.insert(QStringLiteral("yellow"), yellow);
    album.insert(QStringLiteral("hint"), row.errorsHint.value_or(QString()));
    return album;
}

// An album object as it stands inside {"albums":[...]}: QJsonDocument indents by four spaces a
// level, and the albums sit two levels deep.
QByteArray indentedAlbum(const QJsonObject& album)
{
    QByteArray text = QJsonDocument(album).toJson(QJsonDocument::Indented);
    text.chop(1); // the document's closing line break
    return "        " + text.replace("\n", "\n        ");
}

} // namespace

AlbumRowWriter::AlbumRowWriter(const QString& format, const QStringList& order, const ColumnVisibility& visibility,
                               const QString& outputFile)
    : m_json(format == QLatin1String("json"))
    , m_outputFile(outputFile)
{
    for (const QString& text : order) {
        const auto key = ColumnKeyFromText(text);
        if (key && IsColumnShown(*key, visibility)) {
            m_columns.append(*key);
            m_widths.append(ColumnKeyText(*key).size());
        }
    }
}

void AlbumRowWriter::write(const QByteArray& bytes)
{
    if (m_outputFile.isEmpty()) {
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        return;
    }
    if (!m_file) {
        m_file = std::make_unique<QSaveFile>(m_outputFile);
        m_file->open(QIODevice::WriteOnly);
    }
    // A failed write shows when the file is committed.
    if (m_file->isOpen())
        m_file->write(bytes);
}

void AlbumRowWriter::add(const AlbumRowUpdate& row)
{
    ++m_rows;
    if (!m_json) {
        addTextRow(row);
        return;
    }
    const QByteArray album = indentedAlbum(albumObject(row, m_rows));
    write(m_rows == 1 ? "{\n    \"albums\": [\n" + album : ",\n" + album);
}

void AlbumRowWriter::addTextRow(const AlbumRowUpdate& row)
{
    QStringList texts;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const ColumnKey key = m_columns[i];
        QString text = key == ColumnKey::Check ? (checked(row) ? QStringLiteral("[x]") : QStringLiteral("[ ]"))
                                               : cellText(row, key);
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        m_widths[i] = qMax(m_widths[i], text.size());
        texts.append(std::move(text));
    }
    m_textRows.append(std::move(texts));
}

QByteArray AlbumRowWriter::textTable() const
{
    auto line = [&](auto textOf) {
        QString out;
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            if (i > 0)
                out += QStringLiteral(" | ");
            out += textOf(i).leftJustified(m_widths[i]);
        }
        while (out.endsWith(u' '))
            out.chop(1);
        return out + u'\n';
    };

    QString text = line([&](qsizetype i) { return ColumnKeyText(m_columns[i]); });
    QString rule;
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        rule += (i > 0 ? QStringLiteral("-+-") : QString()) + QString(m_widths[i], u'-');
    text += rule + u'\n';
    for (const QStringList& row : m_textRows)
        text += line([&](qsizetype i) { return row[i]; });
    return text.toUtf8();
}

int AlbumRowWriter::finish()
{
    if (m_rows == 0)
        return ExitOk;
    write(m_json ? QByteArray("\n    ]\n}\n") : textTable());
    if (m_file && !(m_file->isOpen() && m_file->commit())) {
        PrintError(QStringLiteral("cannot write %1: %2").arg(m_outputFile, m_file->errorString()));
        return ExitUsage;
    }
    return ExitOk;
}

} // namespace kelvaro::cli
