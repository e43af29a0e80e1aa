#include "export/xls/XlsCellFormats.h"

#include "export/xls/XlsPalette.h"

namespace kelvaro {

namespace {

constexpr quint16 FontRecord = 0x0031;
constexpr quint16 XfRecord = 0x00E0;
constexpr quint16 StyleRecord = 0x0293;

// Excel expects the 15 style XFs and the default cell XF before any XF of its own.
constexpr quint16 StyleFormatCount = 15;
constexpr quint16 FirstCellFormat = StyleFormatCount + 1;

// Colour indexes that mean "the system's colour" rather than a palette entry.
constexpr quint32 SystemWindowText = 64;
constexpr quint32 SystemWindowBackground = 65;

constexpr quint32 AlignLeft = 1;
constexpr quint32 AlignBottom = 2 << 4;
constexpr quint32 BorderThin = 1;
constexpr quint32 FillSolid = 1;

// Font 4 does not exist in BIFF (readers skip it), so the four fonts 0..3 are written and
// every XF uses font 0: Arial 10 pt.
void writeFonts(BiffStream& stream)
{
    const QString name = QStringLiteral("Arial");
    for (int i = 0; i < 4; ++i) {
        BiffData font;
        font.u16(200)      // height in twips
            .u16(0)        // not bold, italic, struck out
            .u16(0x7FFF)   // automatic colour
            .u16(400)      // normal weight
            .u16(0)        // no super- or subscript
            .u8(0)         // not underlined
            .u8(0)         // family
            .u8(0)         // character set
            .u8(0)
            .u8(quint32(name.size()))
            .u8(0)
            .chars(name, false);
        stream.record(FontRecord, font);
    }
}

BiffData styleFormat(bool normalStyle)
{
    BiffData xf;
    xf.u16(0).u16(0)
        .u16(0xFFF5)                        // locked, style XF, no parent
        .u8(AlignBottom).u8(0).u8(0)
        .u8(normalStyle ? 0x00 : 0xF4)      // other styles leave everything to Normal
        .u32(0).u32(0)
        .u16(SystemWindowText | SystemWindowBackground << 7);
    return xf;
}

// The default cell XF, which no cell of ours uses but every workbook has.
BiffData defaultCellFormat()
{
    BiffData xf;
    xf.u16(0).u16(0)
        .u16(0x0001)                        // locked, cell XF, parent is style XF 0
        .u8(AlignBottom).u8(0).u8(0)
        .u8(0x00)                           // everything as the parent
        .u32(0).u32(0)
        .u16(SystemWindowText | SystemWindowBackground << 7);
    return xf;
}

// Left aligned, thin borders in the automatic colour, solid fill in the palette colour.
BiffData framedCellFormat(quint32 paletteIndex)
{
    BiffData xf;
    xf.u16(0).u16(0)
        .u16(0x0001)
        .u8(AlignLeft | AlignBottom).u8(0).u8(0)
        .u8(0x70)                           // own alignment, borders and pattern
        .u32(BorderThin | BorderThin << 4 | BorderThin << 8 | BorderThin << 12
             | SystemWindowText << 16 | SystemWindowText << 23)
        .u32(SystemWindowText | SystemWindowText << 7 | FillSolid << 26)
        .u16(paletteIndex | SystemWindowText << 7);
    return xf;
}

} // namespace

quint16 XlsCellFormats::formatFor(const std::optional<ExportRgb>& background)
{
    const int paletteIndex = XlsNearestPaletteIndex(background.value_or(ExportRgb{}));
    quint16& format = m_formatOfPaletteIndex[size_t(paletteIndex)];
    if (format == 0) {
        format = quint16(FirstCellFormat + m_paletteIndexOfFormat.size());
        m_paletteIndexOfFormat.push_back(paletteIndex);
    }
    return format;
}

void XlsCellFormats::write(BiffStream& stream) const
{
    writeFonts(stream);
    for (quint16 i = 0; i < StyleFormatCount; ++i)
        stream.record(XfRecord, styleFormat(i == 0));
    stream.record(XfRecord, defaultCellFormat());
    for (const int paletteIndex : m_paletteIndexOfFormat)
        stream.record(XfRecord, framedCellFormat(quint32(paletteIndex)));
    BiffData normal;
    normal.u16(0x8000).u8(0).u8(0xFF); // built-in style "Normal" on XF 0
    stream.record(StyleRecord, normal);
}

} // namespace kelvaro
