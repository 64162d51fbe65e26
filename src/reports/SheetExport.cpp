/*
 * Turns a report window's rows into a new workbook and hands it to the spreadsheet program.
 * ExcelExport lays out titles, headings, an optional lead row, the records and the totals, using
 * one zero-based row counter that carries on from block to block. Record cells go through
 * writeFigure, which picks number form and rounding by column, while totals arrive as display text
 * that shownAmount can turn back into numbers. The file is kept only if closing the workbook
 * succeeds.
 */
#include "reports/SheetExport.h"

#include "platform/Workbook.h"

#include "db/Decimal.h"
#include "db/Format.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <QWidget>

namespace reports {

// Grouping commas and spaces go first, so the bracket test sees the bare text: " (1,234.50)"
// becomes "(1234.50)", then "1234.50", and returns -1234.50. The caller must check ok, which tells
// whether the remaining text read as a number.
db::Decimal shownAmount(const QString& shown, bool* ok) {
    QString t = shown;
    t.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    const bool negative = t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
    if (negative) t = t.mid(1, t.size() - 2);
    const db::Decimal v = db::Decimal::fromString(t, ok);
    return negative ? -v : v;
}

namespace {

// One record's cell of a column, as its figure is written.
void writeFigure(platform::Workbook& book, int row, int column, const QVariant& value, SheetFigure figure) {
    // Null values leave here whatever the figure, so an empty field is not turned into a number by
    // the conversion below.
    if (figure == SheetFigure::AsHeld || value.isNull() || !value.isValid()) return book.writeValue(row, column, value);
    const db::Decimal held = db::Decimal::fromVariant(value);
    switch (figure) {
        case SheetFigure::Amount:
            // Rounding happens in decimal, before the conversion to double, so a half cent goes
            // away from zero: 2.345 gives 2.35 and -2.345 gives -2.35.
            book.writeNumber(row, column, held.roundHalfAwayFromZero(2).toDouble());
            return;
        case SheetFigure::Quantity:
            book.writeNumber(row, column, held.toDouble(), platform::CellStyle::Plain, db::kPlainQuantityMask);
            return;
        case SheetFigure::GroupedQuantity:
            book.writeNumber(row, column, held.toDouble(), platform::CellStyle::Plain, db::kQuantityMask);
            return;
        case SheetFigure::AsHeld:
            break;
    }
}

}  // namespace

QString ExcelExport(const SheetLayout& layout, const platform::ReportRows& rows,
                    QWidget* waitPicture) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (waitPicture) {
        waitPicture->show();
        waitPicture->raise();
    }
    QString folderError;
    const QString path = platform::newExportPath(layout.fileName, &folderError);
    QWidget* owner = waitPicture ? waitPicture->window() : nullptr;
    bool written = false;
    if (!path.isEmpty()) {
        platform::Workbook book(path);
        if (book.isOpen()) {
            for (int c = 0; c < layout.columns.size(); ++c)
                book.setColumnWidth(c, c, std::max(layout.columns[c].width, double(layout.columns[c].heading.size()) + 2));
            book.writeText(0, 0, layout.title, platform::CellStyle::Heading);
            book.writeText(1, 0, layout.periodLine, platform::CellStyle::Heading);
            for (int c = 0; c < layout.columns.size(); ++c)
                book.writeText(3, c, layout.columns[c].heading, platform::CellStyle::Bold);
            book.freezeRows(4);
            int row = 4;
            if (layout.leadRow) {
                for (int c = 0; c < layout.columns.size(); ++c) {
                    const QString& lead = layout.columns[c].lead;
                    bool numeric = false;
                    // Without leadNumbers the text is not parsed and numeric stays false, so even
                    // a lead such as "100" is written as text.
                    const db::Decimal value = layout.leadNumbers ? db::Decimal::fromString(lead, &numeric) : db::Decimal();
                    if (numeric)
                        book.writeNumber(row, c, value.toDouble(), platform::CellStyle::Plain, layout.numberFormat);
                    else
                        book.writeText(row, c, lead);
                }
                ++row;
            }
            // Field names are resolved once, ahead of the record loop; -1 marks a column without a
            // field, whose cells are skipped.
            QVector<int> source;
            for (const SheetColumn& c : layout.columns)
                source << (c.field.isEmpty() ? -1 : rows.columnIndex(c.field));
            for (int r = 0; r < rows.rowCount(); ++r, ++row)
                for (int c = 0; c < source.size(); ++c)
                    if (source[c] >= 0) writeFigure(book, row, c, rows.row(r)[source[c]], layout.columns[c].figure);
            // After the loop, row is one past the last record, so row + 1 leaves a blank line:
            // three records without a lead row fill rows 4 to 6, row is 7 and totals land in 8.
            // With no records, no totals are written.
            if (rows.rowCount() > 0)
                for (int c = 0; c < layout.columns.size(); ++c)
                    if (!layout.columns[c].total.isEmpty()) {
                        const SheetColumn& col = layout.columns[c];
                        bool numeric = false;
                        const db::Decimal value = layout.shownTotalsAsNumbers ? shownAmount(col.total, &numeric)
                                                                              : db::Decimal::fromString(col.total, &numeric);
                        // Overrides the parse above, so totalsAsText wins even when
                        // shownTotalsAsNumbers is also set.
                        if (layout.totalsAsText) numeric = false;
                        if (numeric)
                            book.writeNumber(row + 1, c, value.toDouble(), platform::CellStyle::Bold,
                                             col.numberFormat.isEmpty() ? layout.numberFormat : col.numberFormat);
                        else
                            book.writeText(row + 1, c, col.total, platform::CellStyle::Bold);
                    }
        }
        written = book.close();
    }
    // The picture and hourglass go before any message box below, so the user is not asked to
    // answer under a wait cursor.
    if (waitPicture) waitPicture->hide();
    QApplication::restoreOverrideCursor();
    if (!written) {
        // Removes what a failed write may have left behind, so an empty return value goes with no
        // half-written workbook.
        if (!path.isEmpty()) QFile::remove(path);
        if (!folderError.isEmpty()) platform::inform(owner, folderError, QStringLiteral("Excel"));
        return {};
    }
    // Failing to open a program does not undo the export: the file stays and its path is still
    // returned.
    if (!platform::openWorkbook(path))
        platform::inform(owner,
                         QStringLiteral("No program opened the spreadsheet. It was written to %1").arg(QDir::toNativeSeparators(path)),
                         QStringLiteral("Excel"));
    return path;
}

}  // namespace reports
