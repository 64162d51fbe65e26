/*
 * Searches stock lines by serial text, lists them in a grid and leads from a line to the window of
 * its document. search() fills lines_ and the grid row for row, so a grid row is also an index
 * into lines_. currentLine() copies the chosen line's number and type into two hidden boxes, and
 * open() works from those boxes through serialTarget(). A new search therefore has to end in
 * currentLine(), or a double click could open a line of the previous result.
 */
#include "masters/ProductSerial.h"

#include "session/DocumentTypes.h"

#include "session/LoginState.h"
#include "session/RightsCheck.h"
#include "db/Connection.h"
#include "session/AppHooks.h"
#include "masters/InventoryUi.h"
#include "platform/WindowRegistry.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace masters {

using namespace inv;

// The rows come per stock line, so a transaction with two matching items is listed twice. The
// bound values must keep the order of the conditions: year, company, then the pattern for the text
// condition that arg() puts in place of %1. IFNULL is needed because in SQL a NULL on either side
// of || makes the whole joined reference NULL.
QVector<SerialLine> findSerialLines(const QSqlDatabase& db, int fyid, int companyId, const QString& text) {
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT t.TranNo, t.DocNo, t.TranDate, IFNULL(y.short, '') || ' ' || IFNULL(t.DocNo, ''), "
                       "t.TranType, t.Text1, t.Text2, t.Text3, f.ItemCode, f.ItemName, f.ProductSerials "
                       "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
                       "JOIN TranType y ON y.TranType = t.TranType "
                       "WHERE t.FYID = ? AND t.CompanyID = ? AND %1 "
                       "ORDER BY t.TranDate, t.TranNo")
            .arg(db::containsText(QStringLiteral("f.ProductSerials"))),
        {fyid, companyId, db::containsPattern(text)});
    QVector<SerialLine> out;
    while (q.next()) {
        SerialLine l;
        l.tranNo = q.value(0).toLongLong();
        l.docNo = q.value(1).toLongLong();
        // Ten characters hold the date, so a stored "2024-03-05 00:00:00" reads as 2024-03-05; a
        // text that is no ISO date gives an invalid QDate.
        l.tranDate = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
        l.tranRefShort = q.value(3).toString();
        l.tranType = q.value(4).toInt();
        l.text1 = q.value(5).toString();
        l.text2 = q.value(6).toString();
        l.text3 = q.value(7).toString();
        l.itemCode = q.value(8).toString();
        l.itemName = q.value(9).toString();
        l.productSerials = q.value(10).toString();
        out.push_back(l);
    }
    return out;
}

std::optional<SerialTarget> serialTarget(int tranType) {
    // The serials of an opening stock stand in the inventory's own opening window.
    if (tranType == 11) return SerialTarget{QStringLiteral("OpeningBalancesInv"), 24};
    // A type without an entry, or whose entry has no product serials, has no target, and open()
    // then does nothing.
    const session::DocumentType* t = session::documentType(tranType);
    if (!t || !t->productSerials) return std::nullopt;
    return SerialTarget{t->window, t->browseRight};
}

ProductSerial::ProductSerial(QWidget* parent) : QWidget(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("ProductSerial"));
    setWindowTitle(QStringLiteral("Product Serial Tracking"));
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("PRODUCT SERIAL TRACKING"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading->setFont(hf);
    outer->addWidget(heading);
    SerialTxt = box(QStringLiteral("SerialTxt"), this, 32767);
    TrackBttn = button(QStringLiteral("Search"), QStringLiteral("TrackBttn"), this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Serial No."), this));
    row->addWidget(SerialTxt, 1);
    row->addWidget(TrackBttn);
    outer->addLayout(row);
    DetailGrid = new QTableWidget(this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    DetailGrid->setColumnCount(7);
    DetailGrid->setHorizontalHeaderLabels({QStringLiteral("    Tran. No."), QStringLiteral("      Date"),
                                           QStringLiteral("   Item Code"), QStringLiteral("Item Name"),
                                           QStringLiteral("Party Name"), QStringLiteral("Address"),
                                           QStringLiteral("Telephone")});
    DetailGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DetailGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    outer->addWidget(DetailGrid, 1);
    // resize() fills the new places with nullptr and the loop below creates two labels, so the
    // other indexes must not be dereferenced.
    TranLbl.resize(7);
    auto* labels = new QHBoxLayout;
    for (int i : {5, 6}) {
        TranLbl[i] = new QLabel(this);
        TranLbl[i]->setObjectName(QStringLiteral("TranLbl_%1").arg(i));
        labels->addWidget(TranLbl[i]);
    }
    outer->addLayout(labels);
    TranNo = box(QStringLiteral("TranNo"), this, 20, true);
    TranType = box(QStringLiteral("TranType"), this, 20, true);
    TranNo->hide();
    TranType->hide();
    connect(TrackBttn, &QPushButton::clicked, this, [this] { search(); });
    // Takes just the new row of the signal's four arguments; it is -1 when no cell is current,
    // which currentLine() treats as no line.
    connect(DetailGrid, &QTableWidget::currentCellChanged, this, [this](int r) { currentLine(r); });
    connect(DetailGrid, &QTableWidget::cellDoubleClicked, this, [this] { open(); });
}

void ProductSerial::search() {
    if (SerialTxt->text().isEmpty()) return;
    const session::LoginState& s = session::loginState();
    // Stays false unless the result reached lines_, so a failed search leaves the earlier lines
    // and grid in step.
    bool ok = false;
    guarded(this, windowTitle(), [&] {
        lines_ = findSerialLines(db_, s.FYID, s.CompanyID, SerialTxt->text());
        ok = true;
    });
    if (!ok) return;
    // Refilling the grid could fire currentCellChanged midway. It stays blocked and currentLine()
    // is called once at the end, which also covers a current cell that is 0,0 before and after and
    // would give no signal.
    const QSignalBlocker quiet(DetailGrid);
    DetailGrid->setRowCount(lines_.size());
    for (int r = 0; r < lines_.size(); ++r) {
        const SerialLine& l = lines_[r];
        const QString cells[] = {l.tranRefShort, l.tranDate.toString(QStringLiteral("dd-MM-yy")), l.itemCode,
                                 l.itemName,     l.text1,                                          l.text2,
                                 l.text3};
        for (int c = 0; c < 7; ++c) DetailGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    TranLbl[5]->setText(QString::number(lines_.size()) + QStringLiteral(" Records Found."));
    if (!lines_.isEmpty()) DetailGrid->setCurrentCell(0, 0);
    currentLine(lines_.isEmpty() ? -1 : 0);
}

void ProductSerial::currentLine(int row) {
    if (row < 0 || row >= lines_.size()) {
        TranNo->clear();
        TranType->clear();
        TranLbl[6]->clear();
        return;
    }
    const SerialLine& l = lines_[row];
    TranNo->setText(QString::number(l.tranNo));
    TranType->setText(QString::number(l.tranType));
    // A line dated 3 March shows 7 on 10 March; a date still to come shows a negative number, an
    // invalid one 0.
    TranLbl[6]->setText(QStringLiteral("No of days Passed ") + QString::number(l.tranDate.daysTo(QDate::currentDate())));
}

void ProductSerial::open() {
    if (TranNo->text().isEmpty()) return;
    const std::optional<SerialTarget> target = serialTarget(TranType->text().toInt());
    if (!target) return;
    if (!session::RightsCheck(target->right, this)) return;
    session::LoginState& s = session::loginState();
    if (target->window == QLatin1String("OpeningBalancesInv")) {
        s.LedgerRef = 0;
        s.LOpen = 0;
        platform::WindowRegistry::instance().open(target->window, platform::WindowMode::Child);
        return;
    }
    session::openStoredDocument(target->window, TranNo->text().toLongLong());
}

}  // namespace masters
