/*
 * Turns a DocumentPrint, a description of a print as plain data, into a report layout and previews
 * it. printDocument copies the window's texts into a ShownTexts, documentLayout places them with
 * the header, line and footer controls, and the saved document's lines supply the rows. A value's
 * kind decides whether its text is fixed while the layout is built or read from the rows when it
 * prints. The functions after the factories build ready-made parts, which gatePassPrint puts
 * together into a whole print.
 */
#include "documents/prints/DocumentPrint.h"

#include "db/Recordset.h"
#include "documents/trade/TradeDocument.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace documents::print {

namespace {

using platform::ReportBand;
using platform::ReportControl;

// The name a shown text's value takes on the print.
QString nameOf(Shown s) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // value without a name.
    switch (s) {
    case Shown::DocNo: return QStringLiteral("DocNo");
    case Shown::Date: return QStringLiteral("TranDate");
    case Shown::Terms: return QStringLiteral("Nature");
    case Shown::PartyName: return QStringLiteral("PartyName");
    case Shown::PartyAddress: return QStringLiteral("PartyAdd");
    case Shown::PartyTel: return QStringLiteral("PartyTel");
    case Shown::PartyContact: return QStringLiteral("PartyContact");
    case Shown::PartyGST: return QStringLiteral("PartyGST");
    case Shown::PartyNTN: return QStringLiteral("PartyNTN");
    case Shown::D1: return QStringLiteral("D1Txt");
    case Shown::D1Date: return QStringLiteral("D1DtTxt");
    case Shown::D2: return QStringLiteral("D2Txt");
    case Shown::D2Date: return QStringLiteral("D2DtTxt");
    case Shown::SupplyTime: return QStringLiteral("SupLbl");
    case Shown::Vehicle: return QStringLiteral("VehLbl");
    case Shown::Driver: return QStringLiteral("DriverLbl");
    case Shown::Location: return QStringLiteral("LocTxt");
    case Shown::Remarks: return QStringLiteral("RemLbl");
    case Shown::Words: return QStringLiteral("WrdsLbl");
    case Shown::Conditions: return QStringLiteral("TermsLbl");
    case Shown::Carriage: return QStringLiteral("T3");
    case Shown::NetTotal: return QStringLiteral("T4");
    case Shown::Incharge: return QStringLiteral("InchLbl");
    }
    return QString();
}

QString sumMoney(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), kMoneyFormat); }

// Changes the control it is given and returns the same one. A default QColor is not valid, so a
// style that names no border or fill colour draws neither.
ReportControl& styled(ReportControl& c, const TextStyle& s) {
    QFont f = arial(s.points, s.bold, s.italic);
    if (s.underline) f.setUnderline(true);
    c.withFont(f).aligned(s.alignment);
    if (s.wraps) c.wrapping();
    if (s.grows) c.growing();
    if (s.border.isValid()) c.bordered(s.border);
    if (s.fill.isValid()) c.filled(s.fill);
    return c;
}

// The entry must have a value, which addBlocks checks before calling. The text of a Value means
// something different by kind: literal words, a column name or a page pattern.
ReportControl valueControl(const Entry& e, const ShownTexts& shown) {
    const Value& v = *e.value;
    const Cell& c = e.valueCell;
    ReportControl r;
    switch (v.kind) {
    case Value::Kind::Shown: {
        const QString text = shown[v.shown];
        // The window's text is formatted once, here, and becomes a plain label. A Column value
        // instead passes its format to the field, since its text is not known until a row prints.
        r = ReportControl::label(v.format ? v.format(text) : text, c.x, c.y, c.width, c.height);
        r.named(nameOf(v.shown));
        break;
    }
    case Value::Kind::Text: r = ReportControl::label(v.text, c.x, c.y, c.width, c.height); break;
    case Value::Kind::Column: r = ReportControl::field(v.text, c.x, c.y, c.width, c.height, v.format); break;
    case Value::Kind::Sum:
        r = ReportControl::sum(v.text, platform::SumScope::Report, c.x, c.y, c.width, c.height, sumMoney);
        break;
    case Value::Kind::PageText: r = ReportControl::pageText(v.text, c.x, c.y, c.width, c.height); break;
    }
    // A name of the entry's own comes last, so it replaces the one a Shown value has just been
    // given.
    if (!e.name.isEmpty()) r.named(e.name);
    return styled(r, e.valueStyle);
}

void addBlocks(ReportBand& band, const QVector<Block>& blocks, const ShownTexts& shown) {
    for (const Block& b : blocks) {
        if (b.box) {
            ReportControl box = ReportControl::box(b.box->x, b.box->y, b.box->width, b.box->height);
            // A ruled box takes the default border, any other a gray outline. The box is added
            // before the entries that lie inside it.
            band.add(b.ruled ? box.bordered() : box.coloured(kGray));
        }
        for (const Entry& e : b.entries) {
            // Caption and value are independent: an entry with an empty caption adds only its
            // value, and one without a value only its caption.
            if (!e.caption.isEmpty()) {
                const Cell& c = e.captionCell;
                ReportControl caption = ReportControl::label(e.caption, c.x, c.y, c.width, c.height);
                if (!e.captionName.isEmpty()) caption.named(e.captionName);
                band.add(styled(caption, e.captionStyle));
            }
            if (e.value) band.add(valueControl(e, shown));
        }
    }
}

ReportControl rule(const Rule& r, int width) {
    // A length of 0 stands for the whole print width. A bar is a filled box 45 twips high, a plain
    // rule a line with no height.
    const int length = r.length ? r.length : width;
    ReportControl c = r.bar ? ReportControl::box(r.x, r.y, length, 45).filled(r.colour).coloured(r.colour)
                            : ReportControl::line(r.x, r.y, length, 0, r.colour);
    if (!r.name.isEmpty()) c.named(r.name);
    return c;
}

void addRules(ReportBand& band, const QVector<Rule>& rules, int width) {
    for (const Rule& r : rules) band.add(rule(r, width));
}

void addHeadings(ReportBand& band, const Headings& h, int width) {
    // A negative position means that there is no bar; the closing rule below works the same way.
    // The shading goes in before the headings so that they come on top of it.
    if (h.bar >= 0) band.add(rule(Rule{.y = h.bar, .bar = true}, width));
    if (h.shade.isValid()) band.add(ReportControl::box(0, h.y, width, h.height).filled(h.shade).coloured(h.shade));
    for (const Heading& t : h.headings) {
        // A heading with a negative y takes the common row of the headings, so only one that
        // stands elsewhere needs a y of its own.
        ReportControl c = heading(t.text, t.x, t.y < 0 ? h.y : t.y, t.width, h.height, t.alignment);
        if (h.fill.isValid()) c.filled(h.fill);
        band.add(c);
    }
    if (h.rule >= 0) band.add(rule(Rule{.y = h.rule}, width));
}

QString dateText(const QDateEdit* d) { return d ? d->date().toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

// Finds the box by its object name. A window without such a box gives an empty text, so one
// routine serves windows with different fields.
QString boxText(const QObject& window, const char* name) {
    const QLineEdit* b = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    return b ? b->text() : QString();
}

// The gate passes' lines.
QVector<Field> gatePassFields(const QString& quantityColumn) {
    // Only the quantity column varies between gate passes; the caller names the one to print. The
    // last column ends at 7776 + 2304 = 10080.
    return {{QStringLiteral("Serial"), {0, 0, 1005, 300}, asStored, Qt::AlignHCenter, true},
            {.column = QStringLiteral("ItemName"), .cell = {1152, 0, 4755, 300}, .grows = true},
            {quantityColumn, {5904, 0, 1305, 300}, quantity, Qt::AlignRight},
            {QStringLiteral("Unit"), {7200, 0, 570, 300}, {}, Qt::AlignHCenter},
            {QStringLiteral("Packing"), {7776, 0, 2304, 300}, {}, Qt::AlignHCenter, true}};
}

// "Vehicle Description :" and "Driver Name :" with the window's texts on the line at `y`.
Block vehicleAndDriver(int y, int vehicleWidth) {
    // The driver's caption always starts at 5184 and the vehicle's text at 1872, so a vehicleWidth
    // of up to 3312 keeps the two apart.
    return {.entries = {{QStringLiteral("Vehicle Description :"), {0, y, 1860}, shown(Shown::Vehicle), {1872, y, vehicleWidth}},
                        {QStringLiteral("Driver Name :"), {5184, y, 1290}, shown(Shown::Driver), {6480, y, 3600}}}};
}

}  // namespace

// These factories set the value's kind together with the one member that kind reads, so a Value
// needs no filling in by hand.
Value shown(Shown s, platform::ValueFormatter format) { return {Value::Kind::Shown, s, {}, std::move(format)}; }
Value fixed(const QString& text) { return {Value::Kind::Text, {}, text, {}}; }
Value column(const QString& column, platform::ValueFormatter format) {
    return {Value::Kind::Column, {}, column, std::move(format)};
}
// Takes no formatter, because valueControl prints sums with sumMoney.
Value sumOf(const QString& column) { return {Value::Kind::Sum, {}, column, {}}; }
Value pageText(const QString& pattern) { return {Value::Kind::PageText, {}, pattern, {}}; }

// Copies the texts as they stand at the call, so the layout built from the result no longer
// depends on the window's widgets.
ShownTexts shownTexts(const TradeDocument& w) {
    ShownTexts t;
    auto box = [&t](Shown s, const QLineEdit* b) {
        // A box that the window does not have is passed over and leaves no entry.
        if (b) t.texts[s] = b->text();
    };
    box(Shown::DocNo, w.DocNo);
    t.texts[Shown::Date] = dateText(w.TrDate);
    box(Shown::Terms, w.Terms);
    box(Shown::PartyName, w.PartyNameTxt);
    box(Shown::PartyAddress, w.PartyAddress);
    box(Shown::PartyTel, w.PartyTel);
    box(Shown::PartyContact, w.PartyContact);
    box(Shown::PartyGST, w.PartyGST);
    box(Shown::PartyNTN, w.PartyNTN);
    box(Shown::D1, w.D1);
    box(Shown::D1Date, w.D1Dt);
    box(Shown::D2, w.D2);
    box(Shown::D2Date, w.D2Dt);
    // These three are looked up by object name, not through members of the window.
    t.texts[Shown::SupplyTime] = boxText(w, "SupplyTime");
    t.texts[Shown::Vehicle] = boxText(w, "Vehicle");
    t.texts[Shown::Driver] = boxText(w, "Driver");
    if (w.LocationList) t.texts[Shown::Location] = w.LocationList->currentText();
    box(Shown::Remarks, w.Desc);
    if (w.AmtWords) t.texts[Shown::Words] = w.AmtWords->text();
    if (w.Conditions) t.texts[Shown::Conditions] = w.Conditions->toPlainText();
    box(Shown::Carriage, w.Carriage);
    box(Shown::NetTotal, w.NetTotal);
    // CancelOption has to exist by now, unlike the optional boxes above.
    t.cancelled = w.CancelOption->isChecked();
    return t;
}

// Setting 1 prints the given letterhead lines and any other value the alternative ones. With 2,
// documentLayout prints no letterhead at all and starts at ownPaperTop, which leaves room for the
// heading already on the paper.
Letterhead settingLetterhead(int setting, int ownPaperTop, LetterheadLines lines, LetterheadLines otherwise) {
    return {.lines = setting == 1 ? lines : otherwise, .ownPaper = setting == 2, .ownPaperTop = ownPaperTop};
}

// Quantity starts at 5760 and Particulars at 864, so particularsWidth can go up to 4896 before the
// two meet.
QVector<Heading> orderHeadings(int particularsWidth) {
    return {{QStringLiteral("Serial"), 0, 720, Qt::AlignHCenter},
            {QStringLiteral("Particulars"), 864, particularsWidth},
            {QStringLiteral("Quantity"), 5760, 1020, Qt::AlignRight},
            {QStringLiteral("Rate"), 7056, 1440, Qt::AlignRight},
            {QStringLiteral("Amount"), 8496, 1590, Qt::AlignRight}};
}

Block serialAndDate() {
    return {.entries = {{QStringLiteral("Serial No."), {0, 1872, 1005, 300}, shown(Shown::DocNo), {1008, 1872, 1560, 300}},
                        {QStringLiteral("Date"), {2880, 1872, 570, 300}, shown(Shown::Date), {3456, 1872, 2160, 300}}}};
}

// The address gets 720 twips, from 2880 down to 3600, where the telephone row begins. The box ends
// at 2448 + 1575 = 4023, which leaves it clear of the bar that stockHeadings puts at 4320.
Block partyBox(const QString& caption) {
    return {.box = Cell{0, 2448, 5610, 1575},
            .entries = {{caption, {50, 2592, 1245}, shown(Shown::PartyName), {1296, 2592, 4170}},
                        {QStringLiteral("Address"), {50, 2880, 1245, 300}, shown(Shown::PartyAddress), {1296, 2880, 4170, 720}},
                        {QStringLiteral("Telephone"), {50, 3600, 1245}, shown(Shown::PartyTel), {1296, 3600, 4170}}}};
}

// Particulars starts at 1152, so serialWidth has to stay within that. The positions count from the
// top of the header band, whose height must reach past the closing rule at 4752.
Headings stockHeadings(int serialWidth, const QColor& shade) {
    return {.bar = 4320,
            .shade = shade,
            .y = 4464,
            .headings = {{QStringLiteral("Serial"), 0, serialWidth, Qt::AlignHCenter},
                         {QStringLiteral("Particulars"), 1152, 2880},
                         {QStringLiteral("Quantity"), 6480, 1020, Qt::AlignRight},
                         {QStringLiteral("Packing Detail"), 7776, 2304, Qt::AlignHCenter}},
            .rule = 4752};
}

Block remarks(int y) {
    return {.entries = {{QStringLiteral("Remarks :"), {0, y, 1005}, shown(Shown::Remarks), {1008, y, 9075}, {}, kCaption,
                         kRunningText}}};
}

// Each line is drawn 288 below the top of its caption and starts to the right of it. For y = 2304
// the lines lie at 2592.
QVector<Signature> dispatchSignatures(int y) {
    return {{QStringLiteral("Authorized Signatures"), {0, y, 2010}, {.y = y + 288, .x = 2016, .length = 2880}},
            {QStringLiteral("Receiver's Signatures"), {5184, y, 2010}, {.y = y + 288, .x = 7200, .length = 2880}}};
}

DocumentPrint gatePassPrint(const QString& title, const QString& partyCaption, const QString& quantityColumn,
                            int vehicleWidth) {
    DocumentPrint p;
    p.title = title;
    // Leaves 148 twips between the closing rule of the headings at 4752 and the first line of the
    // document.
    p.headerHeight = 4900;
    p.header = {serialAndDate(), partyBox(partyCaption)};
    // Any position from 0 up turns the mark on for cancelled documents; a negative one would leave
    // it out. It starts at 3888 and is 720 high, so it ends at 4608, across the headings.
    p.cancelledAt = 3888;
    p.headings = stockHeadings(1005);
    p.fields = gatePassFields(quantityColumn);
    p.footerHeight = 3021;
    p.footerRules = {{.y = 288, .bar = true}};
    p.footer = {vehicleAndDriver(432, vehicleWidth), remarks(864)};
    p.signatures = dispatchSignatures(2304);
    p.preparedBy = PreparedBy{.cell = {0, 2736, 5040}};
    return p;
}

// Collects the columns that the rows must supply, each once, in the order they are first met.
// printDocument passes the list to recordsetData, so a new part of the description that reads a
// column has to be collected here too.
QStringList DocumentPrint::lineColumns() const {
    QStringList columns;
    auto add = [&columns](const QString& c) {
        // A line field with no column prints a fixed text and asks nothing of the rows.
        if (!c.isEmpty() && !columns.contains(c)) columns << c;
    };
    for (const Field& f : fields) add(f.column);
    if (totals)
        for (const Sum& s : totals->sums) add(s.column);
    // Blocks in the header and footer can use line columns as well. Only Column and Sum values
    // count, because the text of the other kinds is not a column name.
    for (const QVector<Block>* blocks : {&header, &lineBlocks, &footer})
        for (const Block& b : *blocks)
            for (const Entry& e : b.entries)
                if (e.value && (e.value->kind == Value::Kind::Column || e.value->kind == Value::Kind::Sum))
                    add(e.value->text);
    return columns;
}

// Only builds the layout and shows nothing. The shown texts, the user name and the currency symbol
// are fixed in it at this point.
platform::ReportLayout documentLayout(const DocumentPrint& p, const ShownTexts& shown, const session::LoginState& s) {
    platform::ReportLayout L;
    nameDocument(L, p.title, p.title, shown[Shown::DocNo]);
    L.page = p.page;
    const bool letterhead = p.letterhead && !p.letterhead->ownPaper;
    // Must follow the assignment of the page above, which would otherwise put the description's
    // own top margin back.
    if (p.letterhead && p.letterhead->ownPaper) L.page.topMargin = p.letterhead->ownPaperTop;

    // A report header prints once at the start, a page header on every page, so headerOnce decides
    // whether the column headings are repeated on later pages.
    ReportBand& h = p.headerOnce ? L.reportHeader : L.pageHeader;
    h.height = p.headerHeight;
    if (letterhead) addLetterhead(h, s, p.width, p.letterhead->lines, p.letterhead->besideLogoInset);
    addBlocks(h, p.header, shown);
    addRules(h, p.headerRules, p.width);
    if (shown.cancelled && p.cancelledAt >= 0)
        h.add(ReportControl::label(QStringLiteral("CANCELLED"), 0, p.cancelledAt, p.width, 720)
                  .named(QStringLiteral("CLbl"))
                  .withFont(arial(27.75, true, true))
                  .aligned(Qt::AlignCenter));
    addHeadings(h, p.headings, p.width);

    ReportBand& d = L.detail;
    d.height = p.lineHeight;
    d.canGrow = p.linesGrow;
    for (const Field& f : p.fields) {
        const Cell& c = f.cell;
        // Without a column the field is a label that repeats the same text on every line.
        ReportControl field = f.column.isEmpty() ? ReportControl::label(f.text, c.x, c.y, c.width, c.height)
                                                 : ReportControl::field(f.column, c.x, c.y, c.width, c.height, f.format);
        d.add(field.aligned(f.alignment).growing(f.grows));
    }
    addBlocks(d, p.lineBlocks, shown);

    ReportBand& f = L.reportFooter;
    f.height = p.footerHeight;
    addRules(f, p.footerRules, p.width);
    if (p.totals) {
        // The sums share the caption's row and take only their x and width from the description,
        // so moving the caption down moves them along.
        const Totals& t = *p.totals;
        const Cell& c = t.captionCell;
        ReportControl caption =
            ReportControl::label(t.caption + s.CurrencySymbol, c.x, c.y, c.width, c.height).named(QStringLiteral("TLbl"));
        f.add(styled(caption, t.captionStyle));
        for (const Sum& sum : t.sums)
            f.add(ReportControl::sum(sum.column, platform::SumScope::Report, sum.x, c.y, sum.width, 285, sumMoney)
                      .aligned(Qt::AlignRight)
                      .withFont(arial(9, true)));
    }
    addBlocks(f, p.footer, shown);
    for (const Signature& g : p.signatures) {
        const Cell& c = g.cell;
        f.add(ReportControl::label(g.caption, c.x, c.y, c.width, c.height).withFont(arial(9, true, true)));
        f.add(rule(g.line, p.width));
    }
    if (p.preparedBy) {
        const PreparedBy& b = *p.preparedBy;
        const Cell& c = b.cell;
        // The name of the logged-in user, with or without the words before it.
        ReportControl by = ReportControl::label(b.caption ? QStringLiteral("Prepared By: ") + s.UName : s.UName, c.x,
                                                c.y, c.width, c.height)
                               .named(QStringLiteral("PrintByLbl"));
        f.add(styled(by, b.style));
    }
    return L;
}

void printDocument(TradeDocument& w, session::LoginState& s, int docType, const std::optional<DocumentPrint>& p) {
    // Set before the test for a description, so the login state carries the new type even if
    // nothing is printed.
    s.DocType = docType;
    VoucherLines voucherLines(s);
    if (!p) return;
    // The lines are a reference obtained from voucherLines, which is a local and so stays alive
    // until the preview has returned.
    const db::Recordset& lines = voucherLines.open(w.savedTranNo());
    // The header and footer texts come from the window's widgets, the rows from the set opened for
    // savedTranNo with the columns that lineColumns names.
    platform::showPreview(documentLayout(*p, shownTexts(w), s), recordsetData(lines, p->lineColumns()), &w);
}

}  // namespace documents::print
