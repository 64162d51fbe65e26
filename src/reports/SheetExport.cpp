#include "reports/SheetExport.h"

#include "platform/Workbook.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace reports {

QString ExcelExport(const SheetLayout& layout, const platform::ReportRows& rows,
                    QWidget* waitPicture) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (waitPicture) {
        waitPicture->show();
        waitPicture->raise();
    }
    const QString path = platform::newExportPath(layout.fileName);
    bool written = false;
    {
        platform::Workbook book(path);
        if (book.isOpen()) {
            for (int c = 0; c < layout.columns.size(); ++c)
                book.setColumnWidth(c, c, layout.columns[c].width);
            book.writeText(0, 0, layout.title, platform::CellStyle::Heading);
            book.writeText(1, 0, layout.periodLine, platform::CellStyle::Heading);
            for (int c = 0; c < layout.columns.size(); ++c)
                book.writeText(3, c, layout.columns[c].heading, platform::CellStyle::Bold);
            int row = 4;
            if (layout.leadRow) {
                for (int c = 0; c < layout.columns.size(); ++c)
                    book.writeText(row, c, layout.columns[c].lead);
                ++row;
            }
            QVector<int> source;
            for (const SheetColumn& c : layout.columns)
                source << (c.field.isEmpty() ? -1 : rows.columnIndex(c.field));
            for (int r = 0; r < rows.rowCount(); ++r, ++row)
                for (int c = 0; c < source.size(); ++c)
                    if (source[c] >= 0) book.writeValue(row, c, rows.row(r)[source[c]]);
            if (rows.rowCount() > 0)
                for (int c = 0; c < layout.columns.size(); ++c)
                    if (!layout.columns[c].total.isEmpty())
                        book.writeText(row + 1, c, layout.columns[c].total, platform::CellStyle::Bold);
        }
        written = book.close();
    }
    if (waitPicture) waitPicture->hide();
    QApplication::restoreOverrideCursor();
    if (!written) {
        QFile::remove(path);
        return {};
    }
    platform::openWorkbook(path);
    return path;
}

}  // namespace reports
