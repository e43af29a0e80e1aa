#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace kelvaro::test {

// What python3-xlrd reads from a .xls file:
// {"sheets": [...names], "cells": [[[type, value], ...], ...] of the first sheet,
//  "notes": {"row,column": text}, and with `formatting`:
//  "formats": [[{"fill": pattern, "colour": [r,g,b], "borders": [top,bottom,left,right],
//  "align": horizontal}, ...], ...], "widths": {"column": width in 1/256 characters}}.
// Types are xlrd's: 0 empty, 1 text, 2 number, 6 blank.
QJsonObject ReadWithXlrd(const QString& path, bool formatting);

// Converts a workbook with LibreOffice headless (a private profile, no display) and returns the
// path of the result in `outputFolder`; fails the current test when the conversion fails.
// `filter` is what --convert-to takes, e.g. "ods" or "csv:Text - txt - csv (StarCalc):44,34,76,1".
QString ConvertWithLibreOffice(const QString& path, const QString& filter, const QString& extension,
                               const QString& outputFolder);

// The rows of a UTF-8 CSV file that LibreOffice wrote with comma separators and quotes.
QList<QStringList> ReadCsv(const QString& path);

// The first sheet of an OpenDocument spreadsheet (LibreOffice leaves notes out of the flat
// .fods form, so the zipped one it is):
// {"cells": [[{"type": value type or "", "value": number or text, "note": text,
//  "background": "#rrggbb" or "", "border": fo:border or ""}, ...], ...]}; trailing rows and
// cells without content or note are left out.
QJsonObject ReadOds(const QString& path);

} // namespace kelvaro::test
