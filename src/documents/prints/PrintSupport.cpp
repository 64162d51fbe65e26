/*
 * Turns stored values into the text that documents print, and builds the report pieces they share:
 * fitted headings, row data and the letterhead. The formatters that take a stored value turn a
 * null into an empty string, not a zero. VoucherLines reads a saved document's lines into the
 * login state's VoucherRst and its destructor empties that slot, so the object has to live for as
 * long as the print reads the slot.
 */
#include "documents/prints/PrintSupport.h"

#include "admin/LogoRules.h"
#include "db/Recordset.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace documents::print {

platform::ReportControl heading(const QString& text, int x, int y, int width, int height, Qt::Alignment alignment,
                                const QFont& font) {
    platform::ReportControl c = platform::ReportControl::label(text, x, y, width, height).withFont(font);
    const QSizeF one = platform::textSize(font, text);
    if (one.width() <= platform::textArea(QRectF(x, y, width, height)).width()) return c.aligned(alignment | Qt::AlignVCenter);
    const qreal two = 2 * one.height();
    c.y = two <= height ? y + int((height - two) / 2) : y + std::max(0, int((height - one.height()) / 2));
    c.height = int(std::ceil(two));
    return c.aligned(alignment | Qt::AlignTop).wrapping();
}

void nameDocument(platform::ReportLayout& layout, const QString& caption, const QString& name, const QString& docNo) {
    const QString number = docNo.trimmed();
    layout.title = caption;
    layout.fileName = number.isEmpty() ? name : name + QLatin1Char(' ') + number;
}

QString quantity(const QVariant& v) {
    return v.isNull() ? QString() : db::formatQuantity(db::Decimal::fromVariant(v));
}

QString plainQuantity(const QVariant& v) {
    return v.isNull() ? QString() : db::formatPlainQuantity(db::Decimal::fromVariant(v));
}

// 12500 units are the quantity 1.25.
QString quantitySum(qint64 units) { return db::formatQuantity(db::Decimal::fromRaw(units)); }

QString heldRate(const QVariant& v) { return quantity(v); }

QString twoPlaceRate(const QVariant& v) { return money(v); }

QString asStored(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return db::Decimal::fromVariant(v).toString();
    return v.toString();
}

platform::ReportData recordsetData(const db::Recordset& lines, const QStringList& columns) {
    platform::ReportRows rows(columns);
    // Walking a clone leaves the caller's recordset on its own row. The values are gathered in the
    // order of `columns`, which is the order the rows were declared with.
    db::Recordset r = lines.clone();
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        QVector<QVariant> v;
        for (const QString& c : columns) v << r.value(c);
        rows.addRow(v);
    }
    return platform::ReportData(rows);
}

VoucherLines::~VoucherLines() { s_.VoucherRst.reset(); }

// The reference points into the slot, so a further open() or the end of this object leaves it
// dangling unless another shared pointer holds the recordset.
const db::Recordset& VoucherLines::open(qint64 tranNo) {
    s_.VoucherRst = std::make_shared<db::Recordset>(db::Recordset::open(
        s_.Veskconn,
        QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? AND ItemCode IS NOT NULL ORDER BY Serial"), {tranNo}));
    return *s_.VoucherRst;
}

void addLetterhead(platform::ReportBand& band, const session::LoginState& s, int width, LetterheadLines lines,
                   int besideLogoInset) {
    using platform::ReportControl;
    const QColor gray(128, 128, 128);
    // A logo that cannot be read as a picture prints as no logo.
    const QImage logo = admin::loadLogo(admin::logoPath(s.CompanyID));
    const bool hasLogo = !logo.isNull();
    if (hasLogo) band.add(ReportControl::picture(logo, 0, 0, 2580, 1575).named(QStringLiteral("Logo")));
    // Beside the logo the text starts at 2592, 12 twips clear of the picture: on a width of 9746
    // with no inset it gets 7154.
    const int left = hasLogo ? 2592 : 0, w = width - left - (hasLogo ? besideLogoInset : 0);
    const Qt::Alignment a = (hasLogo ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop;

    const bool blank = lines == LetterheadLines::LogoOnly || lines == LetterheadLines::LogoAndRule;
    QStringList texts{s.BizName, s.BizAdd, s.BizTel, s.BizEMail};
    QStringList names{QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"), QStringLiteral("CoEMail")};
    // The two lists are read by one index below, so a text added here needs its name at the same
    // place.
    if (lines == LetterheadLines::ContactAndTax) {
        texts << s.BizGST << s.BizNTN;
        names << QStringLiteral("CoGST") << QStringLiteral("CoNTN");
    }
    if (lines == LetterheadLines::ContactAndGST || lines == LetterheadLines::LogoAndRule) {
        texts << s.BizGST;
        names << QStringLiteral("CoGST");
    }
    band.add(ReportControl::label(blank ? QString() : texts[0], left, 0, w, 435)
                 .named(names[0])
                 .withFont(arial(18, true, true))
                 .aligned(a));
    for (int i = 1; i < texts.size(); ++i)
        band.add(ReportControl::label(blank ? QString() : texts[i], left, 432 + 240 * (i - 1), w, 285)
                     .named(names[i])
                     .withFont(arial(9.75))
                     .aligned(a));
    if (lines == LetterheadLines::LogoOnly) return;
    // Six texts put the last line at 1392, ending at 1677, so the rule moves down to 1728. With
    // four or five texts the last line ends by 1437, and 1584 also clears the logo, which is 1575
    // high.
    const int ruleTop = lines == LetterheadLines::ContactAndTax ? 1728 : 1584;
    band.add(ReportControl::box(0, ruleTop, width, 45).filled(gray).coloured(gray).named(QStringLiteral("HeadLine")));
}

}  // namespace documents::print
