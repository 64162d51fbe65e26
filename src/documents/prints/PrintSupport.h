#pragma once
#include "db/Decimal.h"
#include "db/Format.h"
#include "platform/Fonts.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QStringList>
#include <QString>
#include <QVariant>

#include "platform/ReportLayout.h"

class QObject;

namespace db {
class Recordset;
}
namespace session {
struct LoginState;
}

// Pieces the printed documents share: their one typeface, their amounts and the company's letterhead.
namespace documents::print {

// Negative amounts print in brackets.
inline const QString kMoneyFormat = QStringLiteral("#,##0.00;(#,##0.00)");

inline QFont arial(qreal points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A stored amount; a missing one prints nothing.
inline QString money(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), kMoneyFormat);
}

// The same, but an empty text prints nothing too rather than a zero.
inline QString moneyUnlessBlank(const QVariant& v) {
    if (v.isNull() || v.toString().isEmpty()) return QString();
    return db::formatNumber(db::Decimal::fromVariant(v), kMoneyFormat);
}

// A quantity on paper reads as the line grids show it, in the one form of quantities
// (db::formatQuantity). A rate prints so too where its window prices the rate as held; where the
// window prices it rounded to two decimals (the production and assembly note), it prints those two.
// Every print of a line's quantity or rate, and of a sum of quantities, takes its form from here.
// A stored quantity; a missing one prints nothing.
QString quantity(const QVariant& v);
// The same ungrouped.
QString plainQuantity(const QVariant& v);
// A sum of quantities, in ten-thousandths.
QString quantitySum(qint64 units);
// A line's rate where its window prices the rate as held: with the decimals it holds, as a quantity.
QString heldRate(const QVariant& v);
// A line's rate where its window prices it rounded to two decimals.
QString twoPlaceRate(const QVariant& v);

// A column heading of a printed document, bold italic unless another font is given, centred on its
// line. A heading wider than its cell goes on over a second line rather than being cut: both lines
// centred in the cell when it is tall enough for two, else the second beneath the cell's line.
platform::ReportControl heading(const QString& text, int x, int y, int width, int height,
                                Qt::Alignment alignment = Qt::AlignLeft, const QFont& font = arial(8.25, true, true));

// Names a printed document: its preview's caption, and the file a print to PDF offers, which is
// the document's name and its serial number ("Sale Invoice 1"; the name alone while it has none),
// so that no two documents are offered under one name.
void nameDocument(platform::ReportLayout& layout, const QString& caption, const QString& name, const QString& docNo);

// A stored value as it was kept: a number without trailing zeros, anything else as its text.
QString asStored(const QVariant& v);

// The rows of `lines`, from its first, as report data of the named columns.
platform::ReportData recordsetData(const db::Recordset& lines, const QStringList& columns);

// What the letterhead prints under the company's name.
enum class LetterheadLines {
    Contact,        // address, telephone and e-mail
    ContactAndTax,  // the same and the sales tax and tax numbers
    LogoOnly,       // the logo alone: the name and its lines stay blank and no rule is drawn
    ContactAndGST,  // address, telephone, e-mail and the sales tax registration line
    LogoAndRule,    // the logo and the rule, the name and its lines blank
};

// A printing document's saved lines (its StockFlow rows that carry an item, by serial) sit in the session's
// voucher slot while this lives; the slot is emptied when it goes, whether or not the print got that far.
class VoucherLines {
public:
    explicit VoucherLines(session::LoginState& s) : s_(s) {}
    ~VoucherLines();
    VoucherLines(const VoucherLines&) = delete;
    VoucherLines& operator=(const VoucherLines&) = delete;
    // Reads the lines of the saved document `tranNo` into the slot.
    const db::Recordset& open(qint64 tranNo);

private:
    session::LoginState& s_;
};

// The company's letterhead across the top of `band`, `width` twips wide: the logo at the left when one can
// be read, the company's name (CoName) and its lines (CoAdd, CoTel, CoEMail, CoGST, CoNTN) right-aligned
// beside it, or centred across the width without a logo, and a grey rule (HeadLine) under the block.
// Beside a logo the company's lines may stop `besideLogoInset` short of the right.
void addLetterhead(platform::ReportBand& band, const session::LoginState& s, int width,
                   LetterheadLines lines = LetterheadLines::Contact, int besideLogoInset = 0);

}  // namespace documents::print
