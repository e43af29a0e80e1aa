#include "export/xls/XlsNotes.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr quint16 MsoDrawingGroupRecord = 0x00EB;
constexpr quint16 MsoDrawingRecord = 0x00EC;
constexpr quint16 ObjRecord = 0x005D;
constexpr quint16 TxoRecord = 0x01B6;
constexpr quint16 NoteRecord = 0x001C;

// Office drawing record types.
constexpr quint16 DggContainer = 0xF000;
constexpr quint16 DgContainer = 0xF002;
constexpr quint16 SpgrContainer = 0xF003;
constexpr quint16 SpContainer = 0xF004;
constexpr quint16 Dgg = 0xF006;
constexpr quint16 Dg = 0xF008;
constexpr quint16 Spgr = 0xF009;
constexpr quint16 Sp = 0xF00A;
constexpr quint16 Opt = 0xF00B;
constexpr quint16 ClientTextbox = 0xF00D;
constexpr quint16 ClientAnchor = 0xF010;
constexpr quint16 ClientData = 0xF011;
constexpr quint16 SplitMenuColors = 0xF11E;

constexpr quint32 ContainerVersion = 0xF;
constexpr quint32 DrawingId = 1;
// Shape ids come in clusters of 1024 per drawing; drawing 1 starts at 1024 with its group.
constexpr quint32 ShapesPerCluster = 1024;
constexpr quint32 GroupShapeId = 1024;
constexpr quint32 TextBoxShapeType = 202;

// Byte lengths of the drawing records of one note shape and of the group shape.
constexpr quint32 HeaderSize = 8;
constexpr quint32 NoteOptionCount = 9;
constexpr quint32 NoteShapeContent = (HeaderSize + 8) + (HeaderSize + NoteOptionCount * 6)
    + (HeaderSize + 18) + HeaderSize + HeaderSize;
constexpr quint32 NoteShapeSize = HeaderSize + NoteShapeContent;
constexpr quint32 GroupShapeContent = (HeaderSize + 16) + (HeaderSize + 8);
constexpr quint32 GroupShapeSize = HeaderSize + GroupShapeContent;

// Largest valid row and column of a sheet, for the anchor of the note box.
constexpr quint32 LastRow = 65535;
constexpr quint32 LastColumn = 255;

void drawingHeader(BiffData& data, quint32 version, quint32 instance, quint16 type, quint32 length)
{
    data.u16(version | instance << 4).u16(type).u32(length);
}

quint32 shapeCount(qsizetype noteCount)
{
    return quint32(noteCount) + 1;
}

// The note shape up to its client data; the OBJ record follows it.
BiffData noteShape(const XlsNote& note, quint32 shapeId)
{
    BiffData data;
    drawingHeader(data, ContainerVersion, 0, SpContainer, NoteShapeContent);
    drawingHeader(data, 2, TextBoxShapeType, Sp, 8);
    data.u32(shapeId).u32(0x0A00); // has an anchor, has a shape type

    drawingHeader(data, 3, NoteOptionCount, Opt, NoteOptionCount * 6);
    const auto option = [&data](quint16 id, quint32 value) { data.u16(id).u32(value); };
    option(0x0080, 0);          // text id
    option(0x00BF, 0x00080008); // text: fit to shape
    option(0x0158, 0);          // no connection sites
    option(0x0181, 0x08000050); // fill: the note background of the palette
    option(0x0183, 0x08000050); // fill back colour: the same
    option(0x01BF, 0x00110010); // filled
    option(0x0201, 0x00000000); // shadow colour: black
    option(0x023F, 0x00030003); // shadowed
    option(0x03BF, 0x00020002); // hidden until the cell is pointed at

    // The box sits to the right of the cell, a row higher, two columns wide, four rows high.
    const quint32 column = std::min<quint32>(note.column + 1u, LastColumn);
    const quint32 row = note.row == 0 ? 0 : note.row - 1u;
    drawingHeader(data, 0, 0, ClientAnchor, 18);
    data.u16(0x0003)
        .u16(column).u16(15).u16(row).u16(note.row == 0 ? 2 : 10)
        .u16(std::min<quint32>(column + 2, LastColumn)).u16(15)
        .u16(std::min<quint32>(row + 4, LastRow)).u16(4);
    drawingHeader(data, 0, 0, ClientData, 0);
    return data;
}

BiffData noteObject(quint16 objectId)
{
    BiffData data;
    // Common object data: a note object, locked, printable, automatic fill and line.
    data.u16(0x0015).u16(18).u16(0x0019).u16(objectId).u16(0x4011).zeros(12);
    // Note data: a GUID of the note, unique within the file, and "not shared".
    data.u16(0x000D).u16(22).u32(0x4B4C5652).u32(0x4F4E4F54).u32(0x45000000).u32(objectId);
    data.u16(0).u32(0);
    data.u16(0).u16(0); // end
    return data;
}

void writeText(BiffStream& sheet, const QString& text)
{
    BiffData txo;
    txo.u16(0x0212) // left, top, text locked
        .u16(0)       // not rotated
        .zeros(6)
        .u16(quint32(text.size()))
        .u16(16)      // two formatting runs
        .u32(0);
    sheet.record(TxoRecord, txo);

    // The characters go into CONTINUE records, each with its own flag byte.
    const bool wide = !FitsLatin1(text);
    const qsizetype perRecord = (BiffStream::MaxRecordData - 1) / (wide ? 2 : 1);
    QStringView rest(text);
    while (!rest.isEmpty()) {
        qsizetype take = std::min(rest.size(), perRecord);
        if (take < rest.size() && rest[take - 1].isHighSurrogate())
            --take;
        BiffData piece;
        piece.u8(wide ? 1 : 0).chars(rest.first(take), wide);
        sheet.record(BiffStream::ContinueRecord, piece);
        rest = rest.sliced(take);
    }

    BiffData runs;
    runs.u16(0).u16(0).u32(0);                        // font 0 from the first character
    runs.u16(quint32(text.size())).u16(0).u32(0);     // end of the text
    sheet.record(BiffStream::ContinueRecord, runs);
}

} // namespace

void WriteXlsDrawingGroup(BiffStream& globals, qsizetype noteCount)
{
    const quint32 shapes = shapeCount(noteCount);
    const quint32 clusters = (shapes + ShapesPerCluster - 1) / ShapesPerCluster;
    const quint32 dggLength = 16 + 8 * clusters;
    const quint32 optLength = 3 * 6;
    const quint32 menuColorsLength = 16;

    BiffData data;
    drawingHeader(data, ContainerVersion, 0, DggContainer,
                  (HeaderSize + dggLength) + (HeaderSize + optLength) + (HeaderSize + menuColorsLength));
    drawingHeader(data, 0, 0, Dgg, dggLength);
    data.u32(GroupShapeId + shapes) // next free shape id
        .u32(clusters + 1)
        .u32(shapes)
        .u32(1);                      // one drawing
    for (quint32 cluster = 0; cluster < clusters; ++cluster)
        data.u32(DrawingId).u32(std::min(ShapesPerCluster, shapes - cluster * ShapesPerCluster));

    // Default shape options and the colours of the drawing menus, as every workbook has them.
    drawingHeader(data, 3, 3, Opt, optLength);
    data.u16(0x00BF).u32(0x00080008);
    data.u16(0x0181).u32(0x08000041);
    data.u16(0x01C0).u32(0x08000040);
    drawingHeader(data, 0, 4, SplitMenuColors, menuColorsLength);
    data.u32(0x0800000D).u32(0x0800000C).u32(0x08000017).u32(0x100000F7);

    globals.record(MsoDrawingGroupRecord, data);
}

void WriteXlsNotes(BiffStream& sheet, const std::vector<XlsNote>& notes)
{
    if (notes.empty())
        return;
    const quint32 shapes = shapeCount(qsizetype(notes.size()));
    const quint32 groupLength = GroupShapeSize + quint32(notes.size()) * NoteShapeSize;

    for (size_t i = 0; i < notes.size(); ++i) {
        const quint32 shapeId = GroupShapeId + 1 + quint32(i);
        const quint16 objectId = quint16(i + 1);
        BiffData drawing;
        if (i == 0) {
            drawingHeader(drawing, ContainerVersion, 0, DgContainer, (HeaderSize + 8) + (HeaderSize + groupLength));
            drawingHeader(drawing, 0, DrawingId, Dg, 8);
            drawing.u32(shapes).u32(GroupShapeId + shapes - 1);
            drawingHeader(drawing, ContainerVersion, 0, SpgrContainer, groupLength);
            drawingHeader(drawing, ContainerVersion, 0, SpContainer, GroupShapeContent);
            drawingHeader(drawing, 1, 0, Spgr, 16);
            drawing.zeros(16);
            drawingHeader(drawing, 2, 0, Sp, 8);
            drawing.u32(GroupShapeId).u32(0x0005); // group, top of the drawing
        }
        drawing.raw(noteShape(notes[i], shapeId).bytes());
        sheet.record(MsoDrawingRecord, drawing);
        sheet.record(ObjRecord, noteObject(objectId));

        BiffData textbox;
        drawingHeader(textbox, 0, 0, ClientTextbox, 0);
        sheet.record(MsoDrawingRecord, textbox);
        writeText(sheet, notes[i].text);
    }

    for (size_t i = 0; i < notes.size(); ++i) {
        BiffData note;
        note.u16(notes[i].row).u16(notes[i].column)
            .u16(0)                  // hidden
            .u16(quint32(i + 1))     // object id
            .u16(0).u8(0)            // no author
            .u8(0);                  // the byte Excel writes after the author
        sheet.record(NoteRecord, note);
    }
}

} // namespace kelvaro
