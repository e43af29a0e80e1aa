#include "CliRowOutput.h"

#include "CliUsage.h"

#include <QJsonObject>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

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

// Room for a string written by putJsonString, for the worst case: every unit escaped as \uXXXX
// (six bytes), more than any UTF-8 form takes.
qsizetype jsonStringRoom(QStringView text)
{
    return 2 + 6 * text.size();
}

// A string as QJsonDocument writes it: UTF-8, with '"', '\' and control characters escaped, and a
// surrogate without its other half written as \uXXXX. Written straight at p, which has
// jsonStringRoom(text) bytes of room; returns where it ends.
char* putJsonString(char* p, QStringView text)
{
    static constexpr char hex[] = "0123456789abcdef";
    auto escapeUnit = [&p](char16_t u) {
        *p++ = '\\';
        *p++ = 'u';
        for (int shift = 12; shift >= 0; shift -= 4)
            *p++ = hex[(u >> shift) & 0xF];
    };
    auto escaped = [&p](char c) {
        *p++ = '\\';
        *p++ = c;
    };
    *p++ = '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            switch (u) {
            case u'"': escaped('"'); break;
            case u'\\': escaped('\\'); break;
            case u'\b': escaped('b'); break;
            case u'\f': escaped('f'); break;
            case u'\n': escaped('n'); break;
            case u'\r': escaped('r'); break;
            case u'\t': escaped('t'); break;
            default:
                if (u < 0x20)
                    escapeUnit(u);
                else
                    *p++ = char(u);
            }
        } else if (u < 0x800) {
            *p++ = char(0xC0 | (u >> 6));
            *p++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t c = QChar::surrogateToUcs4(u, text[++i].unicode());
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            escapeUnit(u);
        } else {
            *p++ = char(0xE0 | (u >> 12));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        }
    }
    *p++ = '"';
    return p;
}

void appendJsonString(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + jsonStringRoom(text));
    out.resize(putJsonString(out.data() + start, text) - out.constData());
}

char* putRaw(char* p, QByteArrayView bytes)
{
    std::memcpy(p, bytes.data(), size_t(bytes.size()));
    return p + bytes.size();
}

// The cell keys in the order a QJsonObject keeps them, asked of one once, with each key's JSON
// text made once too.
struct JsonKeys {
    QList<ColumnKey> order;
    std::array<QByteArray, ColumnCount> quoted;
    qsizetype quotedSize = 0; // of all of them
};

const JsonKeys& jsonKeys()
{
    static const JsonKeys keys = [] {
        JsonKeys made;
        QJsonObject object;
        for (int c = 0; c < ColumnCount; ++c) {
            const auto key = static_cast<ColumnKey>(c);
            object.insert(ColumnKeyText(key), 0);
            appendJsonString(made.quoted[c], ColumnKeyText(key));
            made.quotedSize += made.quoted[c].size();
        }
        for (const QString& text : object.keys())
            made.order.append(*ColumnKeyFromText(text));
        return made;
    }();
    return keys;
}

// One album of {"albums":[...]} laid out as QJsonDocument indents it (four spaces a level, the
// albums two levels deep, keys in its order), written directly: building a QJsonObject for every
// row cost more than reading the row's files.
void appendAlbumJson(QByteArray& out, const AlbumRowUpdate& row, int number)
{
    const JsonKeys& keys = jsonKeys();
    const QString hint = row.errorsHint.value_or(QString());
    // Room for the worst case, made once per row: every text escaped in full, every key written
    // twice (cells and yellow list) with its separator, and the fixed text around them.
    constexpr qsizetype PerKey = sizeof(",\n                ") + sizeof(": ") + sizeof("false");
    qsizetype room = 256 + 2 * (keys.quotedSize + PerKey * ColumnCount) + jsonStringRoom(hint);
    for (int c = 0; c < ColumnCount; ++c) {
        if (const auto& cell = row.at(static_cast<ColumnKey>(c)))
            room += jsonStringRoom(cell->text);
    }
    const qsizetype start = out.size();
    out.resize(start + room);
    char* p = out.data() + start;

    p = putRaw(p, "        {\n            \"cells\": {\n");
    bool first = true;
    for (const ColumnKey key : keys.order) {
        p = putRaw(p, first ? "                " : ",\n                ");
        first = false;
        p = putRaw(p, keys.quoted[int(key)]);
        p = putRaw(p, ": ");
        if (key == ColumnKey::Check)
            p = putRaw(p, checked(row) ? "true" : "false");
        else if (const auto& cell = row.at(key))
            p = putJsonString(p, cell->text);
        else
            p = putRaw(p, "\"\"");
    }
    p = putRaw(p, "\n            },\n            \"hint\": ");
    p = putJsonString(p, hint);
    p = putRaw(p, ",\n            \"row\": ");
    p = std::to_chars(p, p + 24, number).ptr;
    p = putRaw(p, ",\n            \"yellow\": [\n");
    first = true;
    for (int c = 0; c < ColumnCount; ++c) {
        const auto& cell = row.at(static_cast<ColumnKey>(c));
        if (!cell || cell->shade != CellShade::Yellow)
            continue;
        p = putRaw(p, first ? "                " : ",\n                ");
        first = false;
        p = putRaw(p, keys.quoted[c]);
    }
    p = putRaw(p, first ? "            ]\n        }" : "\n            ]\n        }");
    out.resize(p - out.constData());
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
        // Standard output is read as the rows come: each goes out at once.
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        return;
    }
    // Nobody sees a saved file before it is committed, so rows go to it in large writes.
    m_pending += bytes;
    if (m_pending.size() >= PendingLimit)
        writePending();
}

void AlbumRowWriter::writePending()
{
    if (!m_file)
        m_file = std::make_unique<OutputFile>(m_outputFile);
    // A failed write shows when the file is finished.
    m_file->write(m_pending);
    m_pending.truncate(0);
}

void AlbumRowWriter::add(const AlbumRowUpdate& row)
{
    ++m_rows;
    if (!m_json) {
        addTextRow(row);
        return;
    }
    // One buffer for every row: it keeps its capacity, so a row costs no allocation.
    m_buffer.truncate(0);
    m_buffer.append(m_rows == 1 ? "{\n    \"albums\": [\n" : ",\n");
    appendAlbumJson(m_buffer, row, m_rows);
    write(m_buffer);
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
    auto line = [&](auto textOf) -> QString {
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
    if (!m_outputFile.isEmpty())
        writePending();
    return !m_file || m_file->finish() ? ExitOk : ExitUsage;
}

} // namespace kelvaro::cli
