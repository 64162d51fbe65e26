/*
 * Builds the printed job card in two halves that meet by column name: jobCardPrint places captions
 * and cells, and jobCardData turns a JobRow into the one report row behind them. A cell made with
 * column(...) takes the value stored under the same name, so renaming a column means changing both
 * functions. The in-charge is the exception: the row carries just the id, so JobCardRpt passes the
 * name in as a shown text. JobCardRpt joins the layout, those texts and the login state into the
 * final report layout.
 */
#include "documents/jobs/JobCardPrint.h"

#include "documents/prints/DocumentPrint.h"
#include "session/LoginState.h"

namespace documents {

namespace {

using namespace print;

// Reads the first ten characters, so a time after the date is dropped: "2024-03-05T00:00:00"
// prints as 05/03/2024. A null, empty or non-ISO value prints blank. The other dates on the card
// are free text and bypass this function.
QString cardDate(const QVariant& v) {
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Works on the 1 or 0 that jobCardData writes; an open job leaves the place beside the caption
// blank.
QString statusText(const QVariant& v) { return v.toInt() != 0 ? QStringLiteral("Completed") : QString(); }

// Right edge of the card, in the unit of the cells. The boxes take their widths from it, but the
// title's cell is written out (6480 + 3456 = 9936) and must be changed along with it.
constexpr int kWidth = 9936;
const TextStyle kLabel{.bold = true};
const TextStyle kWrappedLabel{.bold = true, .wraps = true};
const TextStyle kWrapped{.wraps = true};

// A line of the card's left column: the caption, a line high enough for two, and its value.
Entry leftLine(int line, const char* caption, Value value, int width = 2600) {
    const int y = 120 + 660 * line;
    return {QString::fromUtf8(caption), {0, y, 2000, 510}, std::move(value), {2040, y, width, 255}, {}, kWrappedLabel, kWrapped};
}

// A line of the party's box: the caption and the value beside it.
Entry partyLine(int y, const char* caption, const char* column, int height) {
    // The value ends at 7020 + 2826 = 9846, 90 inside the box's right edge, matching the 90
    // between the box's left edge and the caption.
    return {QString::fromUtf8(caption), {5690, y, 1300, 510}, print::column(QString::fromLatin1(column)),
            {7020, y, 2826, height}, {}, kWrappedLabel, kWrapped};
}

DocumentPrint jobCardPrint(const session::LoginState& s) {
    DocumentPrint p;
    p.title = QStringLiteral("Job Card");
    p.page = platform::PageSetup();
    p.page.leftMargin = p.page.rightMargin = 720;
    p.width = kWidth;

    // The card's header prints once: the company's lines at the left in place of a letterhead, the title at
    // the right, a black rule under them.
    p.headerOnce = true;
    p.letterhead.reset();
    p.headerHeight = 1500;
    const TextStyle plain{};
    p.header = {{.entries = {{.value = fixed(s.BizName), .valueCell = {0, 0, 6000, 375}, .name = QStringLiteral("CoName"),
                              .valueStyle = {.points = 14, .bold = true}},
                             {.value = fixed(s.BizAdd), .valueCell = {0, 390, 6000, 255}, .name = QStringLiteral("CoAdd"), .valueStyle = plain},
                             {.value = fixed(s.BizTel), .valueCell = {0, 660, 6000, 255}, .name = QStringLiteral("CoTel"), .valueStyle = plain},
                             {.value = fixed(s.BizEMail), .valueCell = {0, 930, 6000, 255}, .name = QStringLiteral("CoEMail"),
                              .valueStyle = plain},
                             {.value = fixed(QStringLiteral("JOB CARD")), .valueCell = {6480, 0, 3456, 480},
                              .valueStyle = {.points = 18, .bold = true, .alignment = Qt::AlignRight | Qt::AlignTop}}}}};
    // The lowest company line ends at 930 + 255 = 1185, so the rule at 1320 clears it and still
    // falls inside the 1500 of the header.
    p.headerRules = {{.y = 1320, .colour = Qt::black, .name = QStringLiteral("HeadLine")}};

    // The left column: a caption and its value a line; the right: the description, then the party; the
    // remarks across the page.
    p.lineHeight = 7200;
    // The blocks have fixed places within the 7200: the lowest, the remarks box, ends at 5400 +
    // 1680 = 7080. A block moved or made taller has to stay within that height.
    p.linesGrow = false;
    const int status = 7 * 660 + 120;
    p.lineBlocks = {
        {.entries = {leftLine(0, "Job No.", column(QStringLiteral("JobNo"))),
                     leftLine(1, "Date", column(QStringLiteral("JobDate"), cardDate)),
                     leftLine(2, "Order No & Date", column(QStringLiteral("OrderRefDate"))),
                     leftLine(3, "Exp. Delivery Date", column(QStringLiteral("ExpDeliveryDate"))),
                     leftLine(4, "Job Incharge", shown(Shown::Incharge)),
                     leftLine(5, "Estimated Cost", column(QStringLiteral("EstimatedCost"))),
                     leftLine(6, "Value of Job", column(QStringLiteral("ValueofWork"))),
                     leftLine(7, "Job Status", column(QStringLiteral("Status"), statusText), 1100),
                     {QStringLiteral("Completion Date"), {3180, status, 1200, 510}, column(QStringLiteral("CompletionDate")),
                      {4400, status, 1000, 255}, {}, kWrappedLabel, plain},
                     leftLine(8, "Delivery Ref. No. & Date", column(QStringLiteral("DeliveryRefDate")))}},
        {.box = Cell{5600, 120, kWidth - 5600, 2400},
         .entries = {{QStringLiteral("Job Description"), {5690, 180, 4156, 255}, column(QStringLiteral("JobDesc")),
                      {5690, 480, 4156, 1980}, {}, kLabel, kWrapped}},
         .ruled = true},
        {.box = Cell{5600, 2640, kWidth - 5600, 2280},
         .entries = {partyLine(2700, "Party Name", "CustomerName", 255), partyLine(3225, "Contact Person", "Contact", 255),
                     partyLine(3750, "Address", "Address", 510), partyLine(4530, "Telephone", "Telephone", 255)},
         .ruled = true},
        {.box = Cell{0, 5400, kWidth, 1680},
         .entries = {{QStringLiteral("Remarks"), {90, 5460, 2000, 255}, column(QStringLiteral("Remarks")), {90, 5760, kWidth - 180, 1260},
                      {}, kLabel, kWrapped}},
         .ruled = true},
    };

    p.footerHeight = 600;
    p.footer = {{.entries = {{.value = pageText(QStringLiteral("Date %d")), .valueCell = {0, 240, 3000, 255},
                              .valueStyle = {.points = 8, .italic = true}}}}};
    // Shares the footer line with the date: the date ends at 3000 and this cell starts at 5616,
    // reaching the right edge.
    p.preparedBy = PreparedBy{.cell = {kWidth - 4320, 240, 4320, 255},
                              .style = {.points = 8, .italic = true, .alignment = Qt::AlignRight | Qt::AlignTop}};
    return p;
}

}  // namespace

// Names and values are paired by position, so a column added here needs its value at the same
// place in addRow.
platform::ReportData jobCardData(const JobRow& j) {
    platform::ReportRows rows({QStringLiteral("JobID"), QStringLiteral("JobNo"), QStringLiteral("JobDate"),
                               QStringLiteral("JobDesc"), QStringLiteral("OrderRefDate"),
                               QStringLiteral("ExpDeliveryDate"), QStringLiteral("CustomerCode"),
                               QStringLiteral("CustomerName"), QStringLiteral("Address"),
                               QStringLiteral("Telephone"), QStringLiteral("Contact"),
                               QStringLiteral("EstimatedCost"), QStringLiteral("ValueofWork"),
                               QStringLiteral("InchargeID"), QStringLiteral("CompletionDate"),
                               QStringLiteral("Status"), QStringLiteral("DeliveryRefDate"),
                               QStringLiteral("Remarks")});
    // The job date goes in as ISO text because cardDate parses it back; an invalid date becomes an
    // empty text and prints blank. A missing customer code is a null value, not 0.
    rows.addRow({j.jobId, j.jobNo, j.jobDate.toString(Qt::ISODate), j.jobDesc, j.orderRefDate, j.expDeliveryDate,
                 j.customerCode ? QVariant(*j.customerCode) : QVariant(), j.customerName, j.address, j.telephone,
                 j.contact, j.estimatedCost, j.valueOfWork, j.inchargeId, j.completionDate, j.completed ? 1 : 0,
                 j.deliveryRefDate, j.remarks});
    return platform::ReportData(std::move(rows));
}

// The in-charge text is printed as given, with no lookup from the job's InchargeID, so the caller
// must pass the text that belongs to this job.
platform::ReportLayout JobCardRpt(const QString& incharge, const QString& jobNo, const session::LoginState& s) {
    ShownTexts shown;
    shown.texts[Shown::DocNo] = jobNo;  // in the title only
    shown.texts[Shown::Incharge] = incharge;
    return documentLayout(jobCardPrint(s), shown, s);
}

}  // namespace documents
