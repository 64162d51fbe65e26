/*
 * Searches the stored follow-ups by period, customer, event type, employee and job, and prints the
 * rows found. The constructor puts its own filter panel in place of the form's search fields and
 * fills the boxes from the database. onFind turns the panel into conditions for reloadWith, and
 * print passes the rows the list then holds to a report. That report is made of two independent
 * parts, eventReportData for the rows and EventReport for the layout, which meet only through the
 * column names.
 */
#include "documents/jobs/FindEvents.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/jobs/Events.h"
#include "platform/DateBox.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>

namespace documents {

namespace {

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// The box takes typed text, which never becomes an entry, so a search has to check whether the
// text names one.
QComboBox* filterBox(const QString& name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(160);
    return c;
}

// Fills a filter box from (value, text) rows, leaving it empty.
void fill(QComboBox* box, const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {}) {
    // The query runs before the box is cleared, so an error thrown here leaves the box as it was.
    QSqlQuery q = db::exec(db, sql, binds);
    // Clearing and adding entries would send change signals; they stay blocked until the function
    // returns.
    const QSignalBlocker quiet(box);
    box->clear();
    while (q.next()) box->addItem(q.value(1).toString(), q.value(0));
    // Qt selects the first entry added to an empty box. Without this reset each filter would start
    // out set to its first entry.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// The entry a filter box's text names: -1 when empty, -2 when it names none.
int entryOf(const QComboBox* box) {
    const QString t = box->currentText();
    if (t.isEmpty()) return -1;
    // MatchFixedString compares the whole text without regard to case. With entries Alpha and
    // Beta, "beta" gives 1, "be" gives -2 and an empty box gives -1.
    const int i = box->findText(t, Qt::MatchFixedString);
    return i < 0 ? -2 : i;
}

QString generalDateTime(const QVariant& v) {
    const QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODate);
    // A value that can't be read as an ISO date and time is shown unchanged, so an empty one stays
    // empty.
    return t.isValid() ? t.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : v.toString();
}

}  // namespace

FindListParams findEventsList() {
    FindListParams p;
    p.windowName = QStringLiteral("FindEvents");
    p.scope = DocumentScope{followups::kType, false};
    p.caption = QStringLiteral("Find Follow Ups");
    p.heading = QStringLiteral("CUSTOMER FOLLOW UPS");
    p.hint = QString();
    // PartyCode, EmpID and JobIDFrom have no visible column below, but they are the fields onFind
    // filters on.
    p.headerColumns = {QStringLiteral("Text1"), QStringLiteral("Nature"), QStringLiteral("Desc"),
                       QStringLiteral("TranType"), QStringLiteral("EmpID"), QStringLiteral("JobIDFrom"),
                       QStringLiteral("PartyCode"), QStringLiteral("FYID"), QStringLiteral("CompanyID")};
    p.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, false, kCentre, 885},
        {QStringLiteral("      Date"), QStringLiteral("TranDate"), findDateText, false, kCentre, 1050},
        freeText({QStringLiteral("Customer"), QStringLiteral("Text1"), {}, false, kLeft, 2505}),
        {QStringLiteral("Event Type"), QStringLiteral("Nature"), {}, false, kLeft, 2505},
        freeText({QStringLiteral("Employee"), QStringLiteral("EmpName"), {}, false, kLeft, 2505}),
        freeText({QStringLiteral("Description"), QStringLiteral("Desc"), {}, false, kLeft, 7440}),
        freeText({QStringLiteral("        Added by User"), QStringLiteral("AddedBy"), {}, false, kCentre, 1995}),
        {QStringLiteral("            Time Added"), QStringLiteral("TimeAdded"), generalDateTime, false, kCentre, 2295},
        freeText({QStringLiteral("   Last Edited by User"), QStringLiteral("EditedBy"), {}, false, kCentre, 1995}),
        {QStringLiteral("            Time Edited"), QStringLiteral("TimeEdited"), generalDateTime, false, kCentre, 2295},
    };
    // Opening a follow-up from this list asks for kOpenRight, while the Events window itself is
    // set up with kBrowseRight.
    p.browseRight = followups::kOpenRight;
    p.documentWindow = QStringLiteral("Events");
    p.dateOrder = true;
    return p;
}

FindEvents::FindEvents(QWidget* parent) : FindForm(findEventsList(), parent) {
    FindBttn->setText(QStringLiteral("Find"));

    auto* filters = new QWidget(this);
    auto* g = new QGridLayout(filters);
    g->setContentsMargins(0, 0, 0, 0);
    CustomerList = filterBox(QStringLiteral("CustomerList"), filters);
    EventList = filterBox(QStringLiteral("EventList"), filters);
    EmpList = filterBox(QStringLiteral("EmpList"), filters);
    JobList = filterBox(QStringLiteral("JobList"), filters);
    // Index 0 is the start of the period and index 1 its end, which onFind relies on. Both begin
    // at today, so an unchanged period covers a single day.
    for (int i = 0; i < 2; ++i) {
        auto* d = new platform::DateBox(QStringLiteral("BalDt_%1").arg(i), filters);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setDate(QDate::currentDate());
        BalDt[i] = d;
    }
    g->addWidget(new QLabel(QStringLiteral("For Period From"), filters), 0, 0);
    g->addWidget(BalDt[0], 0, 1);
    g->addWidget(new QLabel(QStringLiteral("To"), filters), 0, 2);
    g->addWidget(BalDt[1], 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Customer"), filters), 1, 0);
    g->addWidget(CustomerList, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Event Type"), filters), 1, 2);
    g->addWidget(EventList, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Employee"), filters), 2, 0);
    g->addWidget(EmpList, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Job No"), filters), 2, 2);
    g->addWidget(JobList, 2, 3);
    PrintBill = new QPushButton(QStringLiteral("Print"), filters);
    PrintBill->setObjectName(QStringLiteral("PrintBill_0"));
    // In a dialog an auto-default button can be pressed by Enter, so this is off to keep Enter in
    // a filter from printing.
    PrintBill->setAutoDefault(false);
    g->addWidget(PrintBill, 2, 4);
    replaceSearchFields(filters);
    resize(1100, 600);

    const QSqlDatabase db = session::loginState().Veskconn;
    // The four reads share one try block: the first failure skips the boxes after it, those
    // already filled keep their entries, and the window still opens after the message.
    try {
        fill(CustomerList, db,
             QStringLiteral("SELECT AccCode, AccName FROM AccLevel3 WHERE Level1ID = ? ORDER BY AccName"), {120});
        // fill expects a value and a text from each row, so the type is selected twice. onFind
        // uses just the text.
        fill(EventList, db,
             QStringLiteral("SELECT Nature, Nature FROM Transactions WHERE TranType = ? AND Nature IS NOT NULL "
                            "AND Nature <> '' GROUP BY Nature ORDER BY Nature"),
             {followups::kType});
        fill(EmpList, db,
             QStringLiteral("SELECT EmpID, COALESCE(EmpName, '') FROM Employees WHERE Status = 0 ORDER BY EmpName"));
        // A job numbered 17 and described as Repair reads "17 (Repair)", and that whole text has
        // to match when typed. COALESCE keeps a missing number or description from making the
        // whole text null.
        fill(JobList, db,
             QStringLiteral("SELECT JobID, COALESCE(CAST(JobNo AS TEXT), '') || ' (' || COALESCE(JobDesc, '') || ')' "
                            "FROM Jobs WHERE Status = 0 ORDER BY JobNo"));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), params().caption);
    }
    connect(PrintBill, &QPushButton::clicked, this, &FindEvents::print);
}

void FindEvents::onFind() {
    // Key filters must name an entry and have a message for text that names none. The event type
    // is searched as part of the text, so anything typed is valid and it needs no message.
    struct Filter {
        QComboBox* box;
        const char* column;
        FindKind kind;
        const char* refusal;
    };
    // The order here is also the order of checking, so with several wrong boxes only the first one
    // is reported.
    const Filter filters[] = {
        {CustomerList, "PartyCode", FindKind::Key, "Give correct customer to find."},
        {EventList, "Nature", FindKind::TextContained, nullptr},
        {EmpList, "EmpID", FindKind::Key, "Give correct employee to find."},
        {JobList, "JobIDFrom", FindKind::Key, "Give correct job to find."},
    };
    QVector<FindCondition> conditions;
    // Both end days belong to the period, so the same day in both boxes finds that day. A start
    // later than the end matches nothing.
    conditions << FindCondition{FindField{QString(), FindKind::OnOrAfter, QStringLiteral("TranDate"), QString()},
                                QString(), BalDt[0]->date()};
    conditions << FindCondition{FindField{QString(), FindKind::OnOrBefore, QStringLiteral("TranDate"), QString()},
                                QString(), BalDt[1]->date()};
    for (const Filter& f : filters) {
        const FindField field{QString(), f.kind, QString::fromUtf8(f.column), QString()};
        if (f.kind == FindKind::TextContained) {
            // An empty event type adds no condition and so does not narrow the search.
            if (!f.box->currentText().isEmpty()) conditions << FindCondition{field, f.box->currentText(), {}};
            continue;
        }
        const int entry = entryOf(f.box);
        // Text that names no entry ends the search before reloadWith, so the rows already listed
        // stay as they are.
        if (entry == -2) {
            const QPointer<QWidget> target(f.box);  // gone when the window closed while the box was open
            platform::inform(this, QString::fromUtf8(f.refusal), QStringLiteral("Cannot Find"));
            if (target) target->setFocus();
            return;
        }
        // The condition carries the key stored with the entry, not the text shown. An empty box
        // gives -1 and adds nothing.
        if (entry >= 0) conditions << FindCondition{field, f.box->itemData(entry).toString(), {}};
    }
    reloadWith(conditions);
}

void FindEvents::print() {
    const session::LoginState& s = session::loginState();
    // The preview shows the rows now in the list. Filters changed since the last search have no
    // effect on it until Find is used again.
    platform::showPreview(EventReport(s.BizName, s.UName), eventReportData(rowsModel()->rows()), this);
}

platform::ReportData eventReportData(const FindRows& rows) {
    platform::ReportRows out(rows.columns);
    // Rows are copied in list order with their raw values, so the report does its own formatting.
    // The values in a row must follow the order of rows.columns.
    for (const QVector<QVariant>& r : rows.rows) out.addRow(r);
    return platform::ReportData(std::move(out));
}

platform::ReportLayout EventReport(const QString& bizName, const QString& userName) {
    using platform::ReportBand;
    using platform::ReportControl;
    auto font = [](double points, bool bold, bool italic) {
        QFont f(platform::printFamily());
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setItalic(italic);
        return f;
    };
    platform::ReportLayout l;
    l.title = QStringLiteral("Customer Follow Ups List");
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 1080;
    constexpr int kWidth = 14400;
    const QColor grey(0xE0, 0xE0, 0xE0);

    // The band has to hold both labels: the lower one ends at 390 + 300 = 690, within the 720.
    l.reportHeader = ReportBand(720);
    l.reportHeader
        .add(ReportControl::label(bizName, 0, 0, kWidth, 360).named("CoName").withFont(font(14.25, true, false)))
        .add(ReportControl::label(QStringLiteral("Customer Follow Ups List"), 0, 390, kWidth, 300)
                 .named("ReportLabel")
                 .withFont(font(12, true, true)));

    struct Col {
        const char* caption;
        const char* column;
        int x, w;
        bool centred;
    };
    // Positions are absolute, so widening a column means moving those after it. The last one ends
    // at 9936 + 4464 = 14400, exactly kWidth.
    const Col cols[] = {{"Serial", "docno", 0, 720, true},         {"Date", "trandate", 720, 1155, true},
                        {"Customer", "text1", 1872, 3180, false},  {"Event Type", "nature", 5040, 2445, false},
                        {"Employee", "empname", 7488, 2445, false}, {"Description", "desc", 9936, 4464, false}};
    const QFont head = font(9, true, true);
    const QFont body = font(8.25, false, false);
    l.pageHeader = ReportBand(300);
    l.pageHeader.fill = grey;
    // The box is 285 high because the captions start at 30 and are 255 high.
    l.pageHeader.add(ReportControl::box(0, 0, kWidth, 285).filled(grey));
    l.detail = ReportBand(240);
    const auto shortDate = [](const QVariant& v) {
        // Only the first ten characters, the date part of an ISO value, are read, so a time after
        // them does no harm. Unlike generalDateTime, this gives an empty text for a value it can't
        // read.
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd-MM-yy")) : QString();
    };
    for (const Col& c : cols) {
        // Caption and field share one alignment and one position, which keeps each heading over
        // its values.
        const Qt::Alignment a = c.centred ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop);
        l.pageHeader.add(ReportControl::label(QString::fromUtf8(c.caption), c.x, 30, c.w, 255)
                             .withFont(head)
                             .aligned(a)
                             .filled(grey));
        // The date is the one column with a formatter and a fixed height; the others are marked as
        // growing to make room for long text.
        ReportControl field = QString::fromUtf8(c.column) == QStringLiteral("trandate")
                                  ? ReportControl::field(QStringLiteral("trandate"), c.x, 0, c.w, 240, shortDate)
                                  : ReportControl::field(QString::fromUtf8(c.column), c.x, 0, c.w, 240).growing();
        l.detail.add(field.withFont(body).aligned(a));
    }

    const QFont foot = font(8.25, false, true);
    l.pageFooter = ReportBand(390);
    // The page number is centred by its position: 14400 / 2 - 1200 = 6000, and with a width of
    // 2400 it runs to 8400. The user name starts at 14400 - 4320 = 10080 and ends at the right
    // edge, so the three texts do not overlap.
    l.pageFooter.add(ReportControl::line(0, 60, kWidth, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 120, 2400, 240).withFont(foot))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), kWidth / 2 - 1200, 120, 2400, 240)
                 .withFont(foot)
                 .aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + userName, kWidth - 4320, 120, 4320, 240)
                 .named("PrintByLbl")
                 .withFont(foot)
                 .aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

}  // namespace documents
