#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// The spreadsheet library writes a number cell with sixteen significant
// digits, so a value such as 665484.81 reads "665484.8100000001" in the file,
// though both texts name the same double. These give every number cell the
// shortest text that reads back as its value ("665484.81").

// The sheet's XML with each number cell's value (dates' serials included) in
// its shortest text; every other cell and mark-up as it was.
QByteArray shortestNumberTexts(const QByteArray& sheetXml);

// Rewrites the worksheets of a written workbook file that way, every other
// part of the file copied as it is. The new workbook is written beside the
// old one and replaces it whole; the old file is never written into. False,
// with the reason, when the file could not be read or written anew (the old
// one then stays as it was, and no other file is left); a file whose
// container it does not know (one beyond the 32-bit sizes) is left as it was.
bool rewriteNumberTexts(const QString& path, QString* error);

}  // namespace platform
