/*
 * Builds a one-sheet xlsx file through libxlsxwriter, chooses where exports go and hands finished
 * files to a program that shows them. The constructor makes the book and its shared formats, the
 * write methods add cells and remember the first library error, and close() writes the file,
 * reports that error and then has the number texts shortened. Writes on a workbook that is not
 * open do nothing, so a caller may check for failure just once, at close(). The export base folder
 * and the opener are process-wide settings kept in function-local statics.
 */
#include "platform/Workbook.h"

#include "platform/WorkbookNumbers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <xlsxwriter.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

struct Workbook::Impl {
    QByteArray path;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* bold = nullptr;
    lxw_format* heading = nullptr;
    lxw_format* date = nullptr;
    lxw_format* boldDate = nullptr;
    lxw_error failure = LXW_NO_ERROR;
    // The key joins the style's number and the format text, so Bold with "0.00" is stored under
    // "1|0.00".
    QHash<QString, lxw_format*> numberFormats;  // by style and format

    lxw_format* format(CellStyle s) const {
        switch (s) {
            // A null format is the library's way to say a cell has no formatting of its own.
            case CellStyle::Plain: return nullptr;
            case CellStyle::Bold: return bold;
            case CellStyle::Heading: return heading;
        }
        return nullptr;
    }
    // Keeps the first error only, as later ones may just follow from it; close() reports it.
    void note(lxw_error e) {
        if (e != LXW_NO_ERROR && failure == LXW_NO_ERROR) failure = e;
    }
};

Workbook::Workbook(const QString& path) : d_(std::make_unique<Impl>()) {
    d_->path = QFile::encodeName(path);
    d_->book = workbook_new(d_->path.constData());
    if (!d_->book) return;
    d_->sheet = workbook_add_worksheet(d_->book, nullptr);
    d_->bold = workbook_add_format(d_->book);
    format_set_bold(d_->bold);
    d_->heading = workbook_add_format(d_->book);
    format_set_bold(d_->heading);
    format_set_font_color(d_->heading, LXW_COLOR_BLUE);
    // A date cell needs a number format to read as a date at all.
    d_->date = workbook_add_format(d_->book);
    format_set_num_format(d_->date, "dd-mm-yyyy");
    d_->boldDate = workbook_add_format(d_->book);
    format_set_num_format(d_->boldDate, "dd-mm-yyyy");
    format_set_bold(d_->boldDate);
}

Workbook::~Workbook() {
    // The pointer is null after close(), so the book is not closed twice; a book still open is
    // closed here because workbook_close() also frees it.
    if (d_->book) workbook_close(d_->book);
}

bool Workbook::isOpen() const { return d_->book && d_->sheet; }

void Workbook::setColumnWidth(int first, int last, double width) {
    if (!isOpen()) return;
    d_->note(worksheet_set_column(d_->sheet, lxw_col_t(first), lxw_col_t(last), width, nullptr));
}

void Workbook::writeText(int row, int column, const QString& text, CellStyle style) {
    if (!isOpen()) return;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty()) {
        // An empty text leaves no cell at all in plain style, but a styled one still needs a blank
        // cell to carry its format.
        if (style != CellStyle::Plain)
            d_->note(worksheet_write_blank(d_->sheet, lxw_row_t(row), lxw_col_t(column), d_->format(style)));
        return;
    }
    d_->note(worksheet_write_string(d_->sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(),
                                    d_->format(style)));
}

void Workbook::writeNumber(int row, int column, double value, CellStyle style) {
    if (!isOpen()) return;
    d_->note(worksheet_write_number(d_->sheet, lxw_row_t(row), lxw_col_t(column), value, d_->format(style)));
}

// Formats are made once for each pair of style and number format and then reused, since each
// workbook_add_format() call adds another format object to the book. The reference into the hash
// starts out null for a new key and is filled in place.
void Workbook::writeNumber(int row, int column, double value, CellStyle style, const QString& numberFormat) {
    if (!isOpen()) return;
    if (numberFormat.isEmpty()) return writeNumber(row, column, value, style);
    const QString key = QString::number(int(style)) + QLatin1Char('|') + numberFormat;
    lxw_format*& f = d_->numberFormats[key];
    if (!f) {
        f = workbook_add_format(d_->book);
        format_set_num_format(f, numberFormat.toUtf8().constData());
        // Heading is bold as well as blue, so this test covers both styles other than Plain.
        if (style != CellStyle::Plain) format_set_bold(f);
        if (style == CellStyle::Heading) format_set_font_color(f, LXW_COLOR_BLUE);
    }
    d_->note(worksheet_write_number(d_->sheet, lxw_row_t(row), lxw_col_t(column), value, f));
}

void Workbook::freezeRows(int rows) {
    if (!isOpen()) return;
    worksheet_freeze_panes(d_->sheet, lxw_row_t(rows), 0);
}

void Workbook::writeDate(int row, int column, const QDate& date, CellStyle style) {
    if (!isOpen()) return;
    // The braces zero the time fields, so the cell holds a whole day with no fraction.
    lxw_datetime dt{};
    dt.year = date.year();
    dt.month = date.month();
    dt.day = date.day();
    d_->note(worksheet_write_datetime(d_->sheet, lxw_row_t(row), lxw_col_t(column), &dt,
                                      style == CellStyle::Plain ? d_->date : d_->boldDate));
}

// Chooses the cell type by the variant's type first and by its text second. A null value returns
// before anything is written, so not even a styled blank cell appears.
void Workbook::writeValue(int row, int column, const QVariant& value, CellStyle style) {
    if (value.isNull() || !value.isValid()) return;
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            writeNumber(row, column, value.toDouble(), style);
            return;
        case QMetaType::QDate:
            writeDate(row, column, value.toDate(), style);
            return;
        default:
            break;
    }
    const QString text = value.toString();
    static const QRegularExpression isoDay(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (isoDay.match(text).hasMatch()) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        // The pattern checks the shape only: "2024-02-29" becomes a date, while "2024-02-30"
        // matches the pattern but is no real day and falls through to be written as text.
        if (d.isValid()) {
            writeDate(row, column, d, style);
            return;
        }
    }
    writeText(row, column, text, style);
}

// The order matters here: the file is made with owner-only permissions, the library writes it, the
// permissions are set again, and the number texts are rewritten last, because that step reads the
// finished file from disk.
bool Workbook::close(QString* error) {
    if (!d_->book) {
        if (error) *error = QStringLiteral("The spreadsheet file could not be created.");
        return false;
    }
    // The file is the user's alone from its first byte: made owner-only
    // before the library writes into it, and kept so after.
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QString path = QFile::decodeName(d_->path);
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly)) f.close();
        // The permissions given to open() count only when the file is newly created, so a file
        // that was already there gets them from this call.
        QFile::setPermissions(path, ownerOnly);
    }
    const lxw_error e = workbook_close(d_->book);
    if (QFile::exists(path)) QFile::setPermissions(path, ownerOnly);
    // workbook_close() frees the book whether or not it succeeds, so both pointers must go;
    // isOpen() is false from here on and later writes return at once.
    d_->book = nullptr;
    d_->sheet = nullptr;
    // An error noted while cells were written came before the one from closing, so it is the one
    // reported.
    const lxw_error first = d_->failure != LXW_NO_ERROR ? d_->failure : e;
    if (first != LXW_NO_ERROR) {
        if (error) *error = QString::fromUtf8(lxw_strerror(first));
        return false;
    }
    // Each number cell holds the shortest text of its value.
    return rewriteNumberTexts(path, error);
}

namespace {

QString& exportBase() {
    static QString base;
    return base;
}

// The user's own export folder: made owner-only, refused when it is a link or
// another user's. Empty, with the reason, when it cannot be had.
QString ownExportFolder(QString* error) {
    QString base = exportBase();
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty()) base = QDir::tempPath();
    QString user = QString::fromLocal8Bit(qgetenv("USER"));
    if (user.isEmpty()) user = QString::fromLocal8Bit(qgetenv("USERNAME"));
#ifdef Q_OS_UNIX
    // On Unix the numeric user id replaces the name from the environment, which anyone can set to
    // another value before starting the program.
    user = QString::number(::getuid());
#endif
    user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    const QString path = QDir(base).filePath(QStringLiteral("korvane-exports-") + user);
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return QString();
    };
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFileInfo info(path);
    // exists() follows a link, so a link to nothing counts as absent; the second test keeps mkdir
    // from being tried on it and leaves the refusal to the check below.
    if (!info.exists() && !info.isSymLink()) {
        if (!QDir().mkdir(path, ownerOnly)) return fail(QStringLiteral("The folder %1 could not be made.").arg(path));
        // QFileInfo caches what it read, so without this the new folder would still look absent.
        info.refresh();
    }
    if (info.isSymLink() || !info.isDir())
        return fail(QStringLiteral("%1 is not a folder of this user's own.").arg(path));
#ifdef Q_OS_UNIX
    if (info.ownerId() != ::getuid())
        return fail(QStringLiteral("The folder %1 belongs to another user.").arg(path));
#endif
    // Qt reports the current user's rights as User bits beside the Owner bits, so both sets are
    // allowed. A folder with mode 0755 has group and other bits left over and is set to 0700; one
    // already at 0700 is not touched.
    if ((info.permissions() & ~(ownerOnly | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)) &&
        !QFile::setPermissions(path, ownerOnly))
        return fail(QStringLiteral("The folder %1 could not be closed to other users.").arg(path));
    return path;
}

}  // namespace

void setExportBase(const QString& folder) { exportBase() = folder; }

QString newExportPath(const QString& baseName) { return newExportPath(baseName, nullptr); }

// Returns a path only and does not create the file. "Sales/2024" becomes "Sales_2024", followed by
// a space, eight hex digits and ".xlsx"; the random digits keep two exports of the same name
// apart.
QString newExportPath(const QString& baseName, QString* error) {
    const QString folder = ownExportFolder(error);
    if (folder.isEmpty()) return {};
    QDir dir(folder);
    QString safe = baseName;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _-]")), QStringLiteral("_"));
    // A name of nothing but spaces passes the replacement unchanged, so it is caught here along
    // with the empty one.
    if (safe.trimmed().isEmpty()) safe = QStringLiteral("Export");
    return dir.filePath(safe + QLatin1Char(' ') +
                        QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".xlsx"));
}

namespace {
std::function<bool(const QString&)>& opener() {
    static std::function<bool(const QString&)> f;
    return f;
}
}  // namespace

bool openWorkbook(const QString& path) {
    if (opener()) return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setWorkbookOpener(std::function<void(const QString&)> f) {
    // An empty function has to clear the opener itself. Wrapped in the lambda below it would count
    // as set, and calling it would throw.
    if (!f) {
        opener() = {};
        return;
    }
    opener() = [f = std::move(f)](const QString& path) {
        f(path);
        return true;
    };
}

// Unlike setWorkbookOpener(), this one keeps the function's own result, so a test can make
// openWorkbook() return false.
void setWorkbookLauncher(std::function<bool(const QString&)> f) { opener() = std::move(f); }

}  // namespace platform
