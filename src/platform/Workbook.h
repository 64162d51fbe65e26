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

// A fresh path for an export in the user's temporary folder.
QString newExportPath(const QString& baseName);

// Hands a written file to the desktop's spreadsheet program. Tests install
// an opener to see the file instead; an empty function restores the desktop.
void openWorkbook(const QString& path);
void setWorkbookOpener(std::function<void(const QString&)> opener);

}  // namespace platform
