#include "documents/jobs/JobCardPrint.h"

#include "documents/common/PrintSupport.h"
#include "platform/Fonts.h"

namespace documents {

using platform::ReportBand;
using platform::ReportControl;

namespace {

QFont font(int points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily(), points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QString cardDate(const QVariant& v) {
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString statusText(const QVariant& v) { return v.toInt() != 0 ? QStringLiteral("Completed") : QString(); }

}  // namespace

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
    rows.addRow({j.jobId, j.jobNo, j.jobDate.toString(Qt::ISODate), j.jobDesc, j.orderRefDate, j.expDeliveryDate,
                 j.customerCode ? QVariant(*j.customerCode) : QVariant(), j.customerName, j.address, j.telephone,
                 j.contact, j.estimatedCost, j.valueOfWork, j.inchargeId, j.completionDate, j.completed ? 1 : 0,
                 j.deliveryRefDate, j.remarks});
    return platform::ReportData(std::move(rows));
}

platform::ReportLayout JobCardRpt(const JobCardCaptions& c) {
    platform::ReportLayout l;
    l.title = print::documentTitle(QStringLiteral("Job Card"), c.jobNo);
    l.page.leftMargin = l.page.rightMargin = 720;
    constexpr int kWidth = 9936;
    const QFont label = font(9, true);
    const QFont value = font(9);

    l.reportHeader = ReportBand(1500);
    l.reportHeader
        .add(ReportControl::label(c.bizName, 0, 0, 6000, 375).named("CoName").withFont(font(14, true)))
        .add(ReportControl::label(c.bizAdd, 0, 390, 6000, 255).named("CoAdd").withFont(value))
        .add(ReportControl::label(c.bizTel, 0, 660, 6000, 255).named("CoTel").withFont(value))
        .add(ReportControl::label(c.bizEMail, 0, 930, 6000, 255).named("CoEMail").withFont(value))
        .add(ReportControl::label(QStringLiteral("JOB CARD"), 6480, 0, 3456, 480)
                 .withFont(font(18, true))
                 .aligned(Qt::AlignRight | Qt::AlignTop))
        .add(ReportControl::line(0, 1320, kWidth, 0).named("HeadLine"));

    // The left column: a label and its value per line.
    l.detail = ReportBand(7200);
    constexpr int kLabelW = 2000, kValueX = 2040, kValueW = 2600, kLineH = 330;
    struct Pair {
        const char* caption;
        ReportControl value;
    };
    const Pair left[] = {
        {"Job No.", ReportControl::field(QStringLiteral("JobNo"), kValueX, 0, kValueW, 255)},
        {"Date", ReportControl::field(QStringLiteral("JobDate"), kValueX, 0, kValueW, 255, cardDate)},
        {"Order No & Date", ReportControl::field(QStringLiteral("OrderRefDate"), kValueX, 0, kValueW, 255)},
        {"Exp. Delivery Date", ReportControl::field(QStringLiteral("ExpDeliveryDate"), kValueX, 0, kValueW, 255)},
        {"Job Incharge", ReportControl::label(c.incharge, kValueX, 0, kValueW, 255).named("InchLbl")},
        {"Estimated Cost", ReportControl::field(QStringLiteral("EstimatedCost"), kValueX, 0, kValueW, 255)},
        {"Value of Job", ReportControl::field(QStringLiteral("ValueofWork"), kValueX, 0, kValueW, 255)},
        {"Job Status", ReportControl::field(QStringLiteral("Status"), kValueX, 0, 1100, 255, statusText)},
        {"Delivery Ref. No. & Date", ReportControl::field(QStringLiteral("DeliveryRefDate"), kValueX, 0, kValueW, 255)},
    };
    int y = 120;
    for (const Pair& p : left) {
        // A caption too long for its cell goes on over two lines.
        l.detail.add(ReportControl::label(QString::fromUtf8(p.caption), 0, y, kLabelW, 510).withFont(label).wrapping());
        ReportControl v = p.value;
        v.y = y;
        l.detail.add(v.withFont(value).wrapping());
        if (QString::fromUtf8(p.caption) == QStringLiteral("Job Status")) {
            l.detail.add(
                ReportControl::label(QStringLiteral("Completion Date"), 3180, y, 1200, 510).withFont(label).wrapping());
            l.detail.add(ReportControl::field(QStringLiteral("CompletionDate"), 4400, y, 1000, 255).withFont(value));
        }
        y += kLineH * 2;
    }

    // The right column: the description, then the party.
    constexpr int kRightX = 5600, kRightW = kWidth - kRightX;
    l.detail.add(ReportControl::box(kRightX, 120, kRightW, 2400).bordered());
    l.detail.add(ReportControl::label(QStringLiteral("Job Description"), kRightX + 90, 180, kRightW - 180, 255)
                     .withFont(label));
    l.detail.add(ReportControl::field(QStringLiteral("JobDesc"), kRightX + 90, 480, kRightW - 180, 1980)
                     .withFont(value)
                     .wrapping());
    l.detail.add(ReportControl::box(kRightX, 2640, kRightW, 2280).bordered());
    struct Party {
        const char* caption;
        const char* column;
        int height;
    };
    const Party party[] = {{"Party Name", "CustomerName", 255},
                           {"Contact Person", "Contact", 255},
                           {"Address", "Address", 510},
                           {"Telephone", "Telephone", 255}};
    int py = 2700;
    for (const Party& p : party) {
        l.detail.add(
            ReportControl::label(QString::fromUtf8(p.caption), kRightX + 90, py, 1300, 510).withFont(label).wrapping());
        l.detail.add(ReportControl::field(QString::fromUtf8(p.column), kRightX + 1420, py, kRightW - 1510, p.height)
                         .withFont(value)
                         .wrapping());
        py += p.height + 270;
    }

    // The remarks across the page.
    l.detail.add(ReportControl::box(0, 5400, kWidth, 1680).bordered());
    l.detail.add(ReportControl::label(QStringLiteral("Remarks"), 90, 5460, 2000, 255).withFont(label));
    l.detail.add(ReportControl::field(QStringLiteral("Remarks"), 90, 5760, kWidth - 180, 1260)
                     .withFont(value)
                     .wrapping());

    l.reportFooter = ReportBand(600);
    l.reportFooter
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 240, 3000, 255).withFont(font(8, false, true)))
        .add(ReportControl::label(QStringLiteral("Prepared By: ") + c.userName, kWidth - 4320, 240, 4320, 255)
                 .named("PrintByLbl")
                 .withFont(font(8, false, true))
                 .aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

}  // namespace documents
