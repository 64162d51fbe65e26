#pragma once
#include "documents/prints/PrintSupport.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace session {
struct LoginState;
}
namespace documents {
class TradeDocument;
}

// The document print: one builder every printed order, requisition, challan, gate pass, quotation, tax
// invoice and job card is a configuration of. A configuration says, as data, what the print shows and
// where: its page, the letterhead, the header's captions and values (in their boxes), the headings and
// columns of the line band, the totals and the footer's texts, rules and signatures.
namespace documents::print {

inline const QColor kGray(128, 128, 128);

// A place on a print in twips: x from the left margin, y from the top of its band.
struct Cell {
    int x = 0, y = 0, width = 0, height = 285;
};

// How a text prints: its font, where it sits in its cell, whether it wraps within the cell or grows
// with its text (and its band with it), and the frame and fill behind it.
struct TextStyle {
    qreal points = 9;
    bool bold = false, italic = false, underline = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wraps = false, grows = false;
    QColor border{}, fill{};  // invalid: none
};
// The header's captions (italic) and values (bold, growing with their text).
inline const TextStyle kCaption{.italic = true};
inline const TextStyle kValue{.bold = true, .grows = true};
// A caption in bold italic, as the totals, the words and the signatures have it.
inline const TextStyle kBoldCaption{.bold = true, .italic = true};
// A text that wraps within its cell and grows with it, as the remarks and conditions do.
inline const TextStyle kRunningText{.wraps = true, .grows = true};

// The texts of a document window its print repeats.
enum class Shown {
    DocNo,
    Date,  // as dd-MM-yyyy
    Terms,
    PartyName,
    PartyAddress,
    PartyTel,
    PartyContact,
    PartyGST,
    PartyNTN,
    D1,
    D1Date,
    D2,
    D2Date,
    SupplyTime,
    Vehicle,
    Driver,
    Location,
    Remarks,
    Words,  // the amount in words
    Conditions,
    Carriage,
    NetTotal,
    Incharge,  // a job's in-charge
};

// What the window shows of the saved document when it prints; a text the window has no box for is empty.
struct ShownTexts {
    QMap<Shown, QString> texts;
    bool cancelled = false;
    QString operator[](Shown s) const { return texts.value(s); }
};
// Read from a trade document window.
ShownTexts shownTexts(const TradeDocument& window);

// What a value prints: a text the window shows, a fixed text, a column of the printed row, the sum of a
// line column over the document, or a page text (%d the print date).
struct Value {
    enum class Kind { Shown, Text, Column, Sum, PageText };
    Kind kind = Kind::Text;
    Shown shown = Shown::DocNo;
    QString text{};  // the fixed text, the column or the page text
    platform::ValueFormatter format{};  // of a shown text or a column
};
Value shown(Shown s, platform::ValueFormatter format = {});
Value fixed(const QString& text);
Value column(const QString& column, platform::ValueFormatter format = {});
Value sumOf(const QString& column);
Value pageText(const QString& pattern);

// A caption and its value, each in its own cell; an entry without a caption prints its value alone,
// one without a value its caption alone. A value is named by its shown text (DocNo, PartyName, D1Txt ...)
// unless it is given a name.
struct Entry {
    QString caption{};
    Cell captionCell{};
    std::optional<Value> value{};
    Cell valueCell{};
    QString name{};
    TextStyle captionStyle = kCaption;
    TextStyle valueStyle = kValue;
    QString captionName{};
};

// Entries and the box they sit in, if any: a grey one, or one ruled round in black.
struct Block {
    std::optional<Cell> box{};
    QVector<Entry> entries{};
    bool ruled = false;
};

// A grey line, or a grey bar 45 twips high, from x across `length` (the print's width when 0).
struct Rule {
    int y = 0;
    bool bar = false;
    int x = 0, length = 0;
    QColor colour = kGray;
    QString name{};
};

// A place to sign: the caption and the line to sign on.
struct Signature {
    QString caption{};
    Cell cell{};
    Rule line{};
};

// The headings over the line band: a grey bar above them, a shade behind their line, each heading in its
// cell on the line (a heading too wide for its cell goes on over two lines) and a grey rule under them.
struct Heading {
    QString text{};
    int x = 0, width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    int y = -1;  // a heading on a line of its own; -1: on the headings' line
};
struct Headings {
    int bar = -1;  // -1: none
    QColor shade{};
    int y = 0, height = 285;
    QColor fill{};  // behind each heading
    QVector<Heading> headings{};
    int rule = -1;  // -1: none
};

// A column of the line band: the row's column (or a fixed text) in its cell.
struct Field {
    QString column{};
    Cell cell{};
    platform::ValueFormatter format{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool grows = false;
    QString text{};  // printed in place of a column
};

// The totals under the lines: a caption and the sums of line columns beside it, bold on its line.
struct Sum {
    QString column{};
    int x = 0, width = 0;
};
struct Totals {
    QString caption{};  // after it the currency symbol
    Cell captionCell{};
    TextStyle captionStyle{.bold = true, .italic = true, .alignment = Qt::AlignRight};
    QVector<Sum> sums{};
};

// The letterhead across the top of the page header. On the company's own letterhead paper none prints
// and the page starts at that paper's top margin.
struct Letterhead {
    LetterheadLines lines = LetterheadLines::Contact;
    bool ownPaper = false;
    int ownPaperTop = 0;
    int besideLogoInset = 0;  // how far the company's lines beside a logo stop short of the right margin
};

// The letterhead by a company's print setting: 1 the company's header with `lines`, 2 the company's own
// letterhead paper with its top margin, any other the `otherwise` lines.
Letterhead settingLetterhead(int setting, int ownPaperTop, LetterheadLines lines, LetterheadLines otherwise);

// "Prepared By: " and the user's name (PrintByLbl), or the name alone.
struct PreparedBy {
    Cell cell{};
    TextStyle style{.italic = true};
    bool caption = true;
};

// A print's configuration. Its header band prints the letterhead, the header's blocks and rules, the
// cancelled mark and the headings; its line band the fields and blocks of each line; its footer the
// rules, the totals, the footer's blocks, the signatures and the preparer.
struct DocumentPrint {
    QString title;  // the preview's caption; the offered file name is it and the serial shown
    platform::PageSetup page = [] {
        platform::PageSetup p;
        p.leftMargin = 1000;
        p.rightMargin = 500;
        p.topMargin = 300;
        p.bottomMargin = 200;
        return p;
    }();
    int width = 10080;

    // The header: on every page, or once in the report's header.
    int headerHeight = 0;
    bool headerOnce = false;
    std::optional<Letterhead> letterhead = Letterhead{};
    QVector<Block> header;
    QVector<Rule> headerRules;
    int cancelledAt = -1;  // where "CANCELLED" prints on a cancelled document; -1: nowhere
    Headings headings;

    // The line band, a band a line.
    int lineHeight = 285;
    bool linesGrow = true;
    QVector<Field> fields;
    QVector<Block> lineBlocks;

    // The footer after the last line.
    int footerHeight = 0;
    QVector<Rule> footerRules;
    std::optional<Totals> totals;
    QVector<Block> footer;
    QVector<Signature> signatures;
    std::optional<PreparedBy> preparedBy;

    // The columns of the printed rows: those its fields, sums and values read, in their order.
    QStringList lineColumns() const;
};

// The headings of an order's lines (Serial, Particulars, Quantity, Rate, Amount), as the orders and the
// quotation without tax columns print them.
QVector<Heading> orderHeadings(int particularsWidth);

// Pieces the challan and the gate passes print alike.
// "Serial No." and "Date" with the document's number and date on the line at 1872.
Block serialAndDate();
// The party's box at the left under them: the caption ("To: M/s", "From: M/s") and the party's name,
// its address and telephone.
Block partyBox(const QString& caption);
// The headings of a stock document's lines (Serial, Particulars, Quantity, Packing Detail) between a grey
// bar at 4320 and a rule at 4752, on a `shade` when one is given.
Headings stockHeadings(int serialWidth, const QColor& shade = QColor());
// "Remarks :" and the remarks wrapping across the page at `y`.
Block remarks(int y);
// "Authorized Signatures" at the left and "Receiver's Signatures" at the right, on the line at `y`.
QVector<Signature> dispatchSignatures(int y);
// A gate pass's print, its title and references to come: the company's header, the serial line, the
// party's box, the stock headings, a line with its serial, particulars, the quantity column, unit and
// packing detail, and under the lines the vehicle and driver, the remarks and the signatures.
DocumentPrint gatePassPrint(const QString& title, const QString& partyCaption, const QString& quantityColumn,
                            int vehicleWidth);

// The layout of a configured print, with the window's texts in it.
platform::ReportLayout documentLayout(const DocumentPrint& print, const ShownTexts& shown,
                                      const session::LoginState& login);

// "Print" of a trade document window: the document type set, the saved lines read into the session's
// voucher slot, the layout previewed over them; the slot is emptied after. Without a print (a setting
// that has no layout) nothing prints.
void printDocument(TradeDocument& window, session::LoginState& login, int docType,
                   const std::optional<DocumentPrint>& print);

}  // namespace documents::print
