#include "masters/ProductSerial.h"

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
    switch (tranType) {
    case 11: return SerialTarget{QStringLiteral("OpeningBalancesInv"), 24};
    case 20: return SerialTarget{QStringLiteral("GatePassesIn"), 154};
    case 21: return SerialTarget{QStringLiteral("PurchaseBills"), 58};
    case 22: return SerialTarget{QStringLiteral("PurchaseBillsSimple"), 59};
    case 25: return SerialTarget{QStringLiteral("PurchaseReturns"), 62};
    case 30: return SerialTarget{QStringLiteral("GatePassesOut"), 158};
    case 31: return SerialTarget{QStringLiteral("SaleInvoices"), 96};
    case 32: return SerialTarget{QStringLiteral("SaleInvoicesSimple"), 97};
    case 35: return SerialTarget{QStringLiteral("SaleReturns"), 100};
    case 42: return SerialTarget{QStringLiteral("Production"), 134};
    case 43: return SerialTarget{QStringLiteral("InventoryTransfers"), 128};
    case 45: return SerialTarget{QStringLiteral("AddInventory"), 144};
    case 47: return SerialTarget{QStringLiteral("ReduceInventory"), 144};
    case 94: return SerialTarget{QStringLiteral("DeliveryChallans"), 92};
    case 98: return SerialTarget{QStringLiteral("MaterialIssues"), 131};
    case 99: return SerialTarget{QStringLiteral("ProductionNotes"), 134};
    default: return std::nullopt;
    }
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
    connect(DetailGrid, &QTableWidget::currentCellChanged, this, [this](int r) { currentLine(r); });
    connect(DetailGrid, &QTableWidget::cellDoubleClicked, this, [this] { open(); });
}

void ProductSerial::search() {
    if (SerialTxt->text().isEmpty()) return;
    const session::LoginState& s = session::loginState();
    bool ok = false;
    guarded(this, windowTitle(), [&] {
        lines_ = findSerialLines(db_, s.FYID, s.CompanyID, SerialTxt->text());
        ok = true;
    });
    if (!ok) return;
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
