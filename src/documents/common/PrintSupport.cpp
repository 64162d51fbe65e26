/*
 * Supplies the parts that printed documents have in common, from letterhead to signature. Some
 * functions return a single ReportControl for the caller to place, others add a fixed group to the
 * band they are given. The data comes by two routes: dispatchHeader reads the boxes of an open
 * window, and VoucherLines opens the stored stock lines in the session's VoucherRst, which
 * recordsetData can turn into report rows.
 */
#include "documents/common/PrintSupport.h"

#include "admin/LogoRules.h"
#include "documents/common/TradeDocument.h"
#include "db/Recordset.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QColor>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace documents::print {

// Text wider than its box wraps, with room for two lines. If both fit the height they are centred
// as a block; if not, the first line stands where a single line would and the second runs below
// the box. With height 285 and a line height of 200, y moves down by 42 and the control becomes
// 400 high. The max keeps a line taller than the box from moving upwards.
platform::ReportControl heading(const QString& text, int x, int y, int width, int height, Qt::Alignment alignment,
                                const QFont& font) {
    platform::ReportControl c = platform::ReportControl::label(text, x, y, width, height).withFont(font);
    const QSizeF one = platform::textSize(font, text);
    if (one.width() <= width) return c.aligned(alignment | Qt::AlignVCenter);
    const qreal two = 2 * one.height();
    c.y = two <= height ? y + int((height - two) / 2) : y + std::max(0, int((height - one.height()) / 2));
    c.height = int(std::ceil(two));
    return c.aligned(alignment | Qt::AlignTop).wrapping();
}

QString documentTitle(const QString& name, const QString& docNo) {
    const QString number = docNo.trimmed();
    return number.isEmpty() ? name : name + QLatin1Char(' ') + number;
}

// A double takes its text from Decimal, other types from QVariant itself; null gives empty text.
QString asStored(const QVariant& v) {
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return db::Decimal::fromVariant(v).toString();
    return v.toString();
}

// Walks a clone, so the caller's recordset keeps its current row. Values are added in the order of
// columns, which also names them.
platform::ReportData recordsetData(const db::Recordset& lines, const QStringList& columns) {
    platform::ReportRows rows(columns);
    db::Recordset r = lines.clone();
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        QVector<QVariant> v;
        for (const QString& c : columns) v << r.value(c);
        rows.addRow(v);
    }
    return platform::ReportData(rows);
}

platform::ReportControl caption(const QString& text, int x, int y, int width, int height) {
    return platform::ReportControl::label(text, x, y, width, height).withFont(arial(9, false, true));
}

// Marked growing, unlike caption, because data may need more room than the given height.
platform::ReportControl value(const QString& text, int x, int y, int width, int height) {
    return platform::ReportControl::label(text, x, y, width, height).withFont(arial(9, true)).growing();
}

void addSerialAndDate(platform::ReportBand& band, const QString& docNo, const QDate& date, int y) {
    band.add(caption(QStringLiteral("Serial No."), 0, y, 1005, 300));
    band.add(value(docNo, 1008, y, 1560, 300).named(QStringLiteral("DocNo")));
    band.add(caption(QStringLiteral("Date"), 2880, y, 570, 300));
    band.add(value(date.toString(QStringLiteral("dd-MM-yyyy")), 3456, y, 2160, 300).named(QStringLiteral("TranDate")));
}

// Only builds the mark; the caller decides whether to add it, for instance from DispatchHeader's
// cancelled.
platform::ReportControl cancelledMark(int y, int width) {
    return platform::ReportControl::label(QStringLiteral("CANCELLED"), 0, y, width, 720)
        .named(QStringLiteral("CLbl"))
        .withFont(arial(27.75, true, true))
        .aligned(Qt::AlignCenter);
}

// The positions are fixed: content above must end by 4320, and width should reach 10086, where
// Packing Detail ends. A serialWidth beyond 1152 would run into Particulars. An invalid shade
// leaves the background out.
void addStockLineHeadings(platform::ReportBand& band, int width, int serialWidth, const QColor& shade) {
    using platform::ReportControl;
    const QColor gray(128, 128, 128);
    band.add(ReportControl::box(0, 4320, width, 45).filled(gray).coloured(gray));
    if (shade.isValid()) band.add(ReportControl::box(0, 4464, width, 285).filled(shade).coloured(shade));
    band.add(heading(QStringLiteral("Serial"), 0, 4464, serialWidth, 285, Qt::AlignHCenter));
    band.add(heading(QStringLiteral("Particulars"), 1152, 4464, 2880, 285));
    band.add(heading(QStringLiteral("Quantity"), 6480, 4464, 1020, 285, Qt::AlignRight));
    band.add(heading(QStringLiteral("Packing Detail"), 7776, 4464, 2310, 285, Qt::AlignHCenter));
    band.add(ReportControl::line(0, 4752, width, 0, gray));
}

// A vehicleWidth up to 3312 keeps the vehicle clear of the driver caption, since 1872 + 3312 =
// 5184.
void addVehicleAndDriver(platform::ReportBand& band, const QString& vehicle, const QString& driver, int y,
                         int vehicleWidth) {
    band.add(caption(QStringLiteral("Vehicle Description :"), 0, y, 1860));
    band.add(value(vehicle, 1872, y, vehicleWidth).named(QStringLiteral("VehLbl")));
    band.add(caption(QStringLiteral("Driver Name :"), 5184, y, 1290));
    band.add(value(driver, 6480, y, 3600).named(QStringLiteral("DriverLbl")));
}

void addRemarks(platform::ReportBand& band, const QString& remarks, int y) {
    band.add(caption(QStringLiteral("Remarks :"), 0, y, 1005));
    band.add(platform::ReportControl::label(remarks, 1008, y, 9075, 285)
                 .named(QStringLiteral("RemLbl"))
                 .withFont(arial(9))
                 .wrapping()
                 .growing());
}

// The rule has its own left edge and lies 3 units under the text box: with y 1000 the text ends at
// 1285 and the rule is at 1288.
void addSignature(platform::ReportBand& band, const QString& text, int x, int y, int width, int lineX) {
    band.add(platform::ReportControl::label(text, x, y, width, 285).withFont(arial(9, true, true)));
    band.add(platform::ReportControl::line(lineX, y + 288, 2880, 0, QColor(128, 128, 128)));
}

platform::ReportControl preparedBy(const QString& user, int y) {
    return platform::ReportControl::label(QStringLiteral("Prepared By: ") + user, 0, y, 5040, 285)
        .named(QStringLiteral("PrintByLbl"))
        .withFont(arial(9, false, true));
}

// A window without such a box yields empty text, so dispatchHeader also serves windows that lack
// some of them.
QString boxText(const QObject& window, const char* name) {
    const QLineEdit* b = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    return b ? b->text() : QString();
}

// Takes what the boxes show now, saved or not. With orderInSecondReference the order comes from D2
// and D2Dt and the challan from D1 and D1Dt; otherwise the pairs swap. Desc may be null, but the
// other members used here must exist.
DispatchHeader dispatchHeader(const TradeDocument& w, bool orderInSecondReference) {
    QLineEdit* const order = orderInSecondReference ? w.D2 : w.D1;
    QLineEdit* const orderDate = orderInSecondReference ? w.D2Dt : w.D1Dt;
    QLineEdit* const other = orderInSecondReference ? w.D1 : w.D2;
    QLineEdit* const otherDate = orderInSecondReference ? w.D1Dt : w.D2Dt;
    DispatchHeader h;
    h.docNo = w.DocNo->text();
    h.date = w.TrDate->date();
    h.partyName = w.PartyNameTxt->text();
    h.partyAddress = w.PartyAddress->text();
    h.partyTel = w.PartyTel->text();
    h.orderNo = order->text();
    h.orderDate = orderDate->text();
    h.challanNo = other->text();
    h.challanDate = otherDate->text();
    h.supplyTime = boxText(w, "SupplyTime");
    h.vehicle = boxText(w, "Vehicle");
    h.driver = boxText(w, "Driver");
    h.remarks = w.Desc ? w.Desc->text() : QString();
    h.cancelled = w.CancelOption->isChecked();
    return h;
}

// Empties the session's shared slot, so a reference from open must not be used after this object
// is gone or open is called again.
VoucherLines::~VoucherLines() { s_.VoucherRst.reset(); }

const db::Recordset& VoucherLines::open(qint64 tranNo) {
    s_.VoucherRst = std::make_shared<db::Recordset>(db::Recordset::open(
        s_.Veskconn,
        QStringLiteral("SELECT * FROM StockFlow WHERE TranNo = ? AND ItemCode IS NOT NULL ORDER BY Serial"), {tranNo}));
    return *s_.VoucherRst;
}

// With a logo the text starts at 2592 and is right-aligned, so a width of 10080 leaves 7488;
// without one it is centred over the full width.
void addLetterhead(platform::ReportBand& band, const session::LoginState& s, int width, LetterheadLines lines) {
    using platform::ReportControl;
    const QColor gray(128, 128, 128);
    // A logo that cannot be read as a picture prints as no logo.
    const QImage logo = admin::loadLogo(admin::logoPath(s.CompanyID));
    const bool hasLogo = !logo.isNull();
    if (hasLogo) band.add(ReportControl::picture(logo, 0, 0, 2580, 1575).named(QStringLiteral("Logo")));
    const int left = hasLogo ? 2592 : 0, w = width - left;
    const Qt::Alignment a = (hasLogo ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop;

    // These two modes still add the named labels, only with empty text.
    const bool blank = lines == LetterheadLines::LogoOnly || lines == LetterheadLines::LogoAndRule;
    QStringList texts{s.BizName, s.BizAdd, s.BizTel, s.BizEMail};
    QStringList names{QStringLiteral("CoName"), QStringLiteral("CoAdd"), QStringLiteral("CoTel"), QStringLiteral("CoEMail")};
    // Both lists share one index, so each text needs its name added in the same place.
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
    // Lines are 240 apart: the sixth text starts at 1392 and ends at 1677, which is why
    // ContactAndTax puts its rule at 1728 instead of 1584.
    for (int i = 1; i < texts.size(); ++i)
        band.add(ReportControl::label(blank ? QString() : texts[i], left, 432 + 240 * (i - 1), w, 285)
                     .named(names[i])
                     .withFont(arial(9.75))
                     .aligned(a));
    if (lines == LetterheadLines::LogoOnly) return;
    const int ruleTop = lines == LetterheadLines::ContactAndTax ? 1728 : 1584;
    band.add(ReportControl::box(0, ruleTop, width, 45).filled(gray).coloured(gray).named(QStringLiteral("HeadLine")));
}

}  // namespace documents::print
