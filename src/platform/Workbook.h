#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace platform {

enum class CellStyle { Plain, Bold, Heading /* bold, blue */ };

// One new spreadsheet file with one sheet, written cell by cell. Texts are
// always stored as text (a leading "=" stays a character), numbers as numbers
// and dates as dates. Rows and columns count from 0.
class Workbook {
public:
    explicit Workbook(const QString& path);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    bool isOpen() const;
    // Width in characters of the columns first..last.
    void setColumnWidth(int first, int last, double width);
    void writeText(int row, int column, const QString& text, CellStyle style = CellStyle::Plain);
    void writeNumber(int row, int column, double value, CellStyle style = CellStyle::Plain);
    // A number shown with a number format ("0.00;(0.00)"), as a window shows it.
    void writeNumber(int row, int column, double value, CellStyle style, const QString& numberFormat);
    // Keeps the first `rows` rows in view while the sheet scrolls.
    void freezeRows(int rows);
    void writeDate(int row, int column, const QDate& date, CellStyle style = CellStyle::Plain);
    // A record field: null leaves the cell empty, numbers as numbers, an ISO
    // day "YYYY-MM-DD" as a date, anything else as text.
    void writeValue(int row, int column, const QVariant& value, CellStyle style = CellStyle::Plain);
    // Writes the file; false (with the reason) when it could not be written.
    bool close(QString* error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A fresh path for an export in the user's own export folder, which is made
// readable by its owner alone. Empty, with the reason, when that folder cannot
// be made or belongs to another user.
QString newExportPath(const QString& baseName);
QString newExportPath(const QString& baseName, QString* error);
// The folder the export folders are made in (the temporary folder by default);
// tests point it elsewhere, an empty text restores the default.
void setExportBase(const QString& folder);

// Hands a written file to the desktop's spreadsheet program; false when no
// program took it. Tests install an opener to see the file instead (one that
// returns nothing counts as having opened it); an empty function restores the desktop.
bool openWorkbook(const QString& path);
void setWorkbookOpener(std::function<void(const QString&)> opener);
void setWorkbookLauncher(std::function<bool(const QString&)> launcher);

}  // namespace platform
