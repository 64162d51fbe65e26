#include <benchmark/benchmark.h>

#include "app/LoginState.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "documents/common/SettlementLedger.h"
#include "reports/DailyJournal.h"
#include "reports/JournalReport.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kLines = 200000;
constexpr int kLinesPerDocument = 4;
constexpr int kCustomers = 200;

// A large book in a year of its own: 50,000 four-line documents spread over
// the year, every fifth one a sales tax invoice with its open-item row and
// every tenth a receipt settling half of an earlier invoice.
struct LargeBook {
    QTemporaryDir folder;
    QSqlDatabase db;
    int fyid = 0;
    QDate first, last;

    LargeBook() {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Uninstall/Uninstall.db"));
        db::createDatabase(path);
        db = db::openConnection(path, QStringLiteral("OpeningBench"));
        fyid = db::scalar(db, QStringLiteral("SELECT MIN(FYID) FROM FinancialYear")).toInt();
        first = QDate::fromString(
            db::scalar(db, QStringLiteral("SELECT FinancialYearStart FROM FinancialYear WHERE FYID = ?"), {fyid})
                .toString(),
            Qt::ISODate);
        last = first.addYears(1).addDays(-1);
        generate();
    }

    void generate() {
        db::WriteGuard guard(db);
        QSqlQuery customer(db);
        customer.prepare(QStringLiteral(
            "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID, \"Default\") VALUES (?, ?, 120, 12001, 0)"));
        for (int c = 0; c < kCustomers; ++c) {
            customer.addBindValue(12001100 + c);
            customer.addBindValue(QStringLiteral("Customer %1").arg(c));
            customer.exec();
        }
        QSqlQuery header(db), line(db), aging(db);
        header.prepare(QStringLiteral(
            "INSERT INTO Transactions (DocNo, DocNo2, TranDate, TranType, \"Desc\", FYID, CompanyID, "
            "Posted, Cancel, PartyCode) VALUES (?, ?, ?, ?, ?, ?, 1, 1, 0, ?)"));
        line.prepare(QStringLiteral(
            "INSERT INTO SubTransactions (TranNo, AccCode, AccName, \"Desc\", Debit, Credit) VALUES (?, ?, ?, ?, ?, ?)"));
        aging.prepare(QStringLiteral(
            "INSERT INTO AgingDr (TranNo, DocNo, DocNo2, TranDate, TranDate2, PartyCode, TranType, TrAmount, "
            "TrAmountExTax, Payment, TotPayment, FYID, CompanyID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
        const int documents = kLines / kLinesPerDocument;
        const int days = int(first.daysTo(last)) + 1;
        QHash<int, int> serials;
        QVector<std::tuple<int, QString, int, double>> invoices;  // serial, date, party, amount
        for (int d = 0; d < documents; ++d) {
            const int type = d % 5 == 0 ? 31 : (d % 10 == 3 ? 39 : 41);
            const int serial = ++serials[type];
            const QString date = first.addDays(qint64(d) * days / documents).toString(Qt::ISODate);
            const int party = 12001100 + d % kCustomers;
            const double amount = 1000.0 + (d % 997) + (d % 100) / 100.0;
            header.addBindValue(serial);
            header.addBindValue(serial);
            header.addBindValue(date);
            header.addBindValue(type);
            header.addBindValue(QStringLiteral("Document %1").arg(d));
            header.addBindValue(fyid);
            header.addBindValue(party);
            if (!header.exec()) throw std::runtime_error("header");
            const qint64 tranNo = header.lastInsertId().toLongLong();
            const double half = amount / 2;
            const struct {
                int code;
                const char* name;
                double debit, credit;
            } lines[kLinesPerDocument] = {{party, "Customer", amount, 0},
                                          {40001001, "Sales", 0, half},
                                          {22001002, "Sales Tax Payable", 0, half - 10},
                                          {60001001, "Carriage & Freight Outwards", 0, 10}};
            for (const auto& l : lines) {
                line.addBindValue(tranNo);
                line.addBindValue(l.code);
                line.addBindValue(QString::fromUtf8(l.name));
                line.addBindValue(QStringLiteral("Line of document %1").arg(d));
                line.addBindValue(l.debit == 0 ? QVariant() : QVariant(l.debit));
                line.addBindValue(l.credit == 0 ? QVariant() : QVariant(l.credit));
                if (!line.exec()) throw std::runtime_error("line");
            }
            if (type == 31) {
                invoices.append({serial, date, party, amount});
                writeAging(aging, tranNo, serial, serial, date, date, party, 31, amount, half, 0);
            } else if (type == 39 && !invoices.isEmpty()) {
                const auto& [inv, invDate, invParty, invAmount] = invoices[d % invoices.size()];
                writeAging(aging, tranNo, inv, serial, invDate, date, invParty, 39, 0, 0, invAmount / 2);
            }
        }
        guard.commit();
        db::exec(db, QStringLiteral("ANALYZE"));
    }

    void writeAging(QSqlQuery& q, qint64 tranNo, int docNo, int docNo2, const QString& date,
                    const QString& date2, int party, int type, double amount, double exTax, double paid) {
        for (const QVariant& v : {QVariant(tranNo), QVariant(docNo), QVariant(docNo2), QVariant(date),
                                  QVariant(date2), QVariant(party), QVariant(type), QVariant(amount),
                                  QVariant(exTax), QVariant(paid), QVariant(paid), QVariant(fyid)})
            q.addBindValue(v);
        if (!q.exec()) throw std::runtime_error("aging");
    }
};

LargeBook& book() {
    static LargeBook b;
    app::LoginState& s = app::loginState();
    s.Veskconn = b.db;
    s.FYID = qint16(b.fyid);
    s.CompanyID = 1;
    s.FYStart = b.first;
    s.FYEnd = b.last;
    return b;
}

// The bare query: every row read, every column fetched once.
void BM_JournalBareSql(benchmark::State& state) {
    LargeBook& b = book();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q = db::exec(b.db, reports::journalSql(),
                               {b.first.toString(Qt::ISODate), b.last.addDays(1).toString(Qt::ISODate),
                                b.fyid, 1});
        q.setForwardOnly(true);
        rows = 0;
        while (q.next()) {
            for (int c = 0; c < 14; ++c) benchmark::DoNotOptimize(q.value(c));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_JournalBareSql)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The journal report window on the whole year: "Display" until the grid,
// its totals and the first screen of lines are shown.
void BM_JournalReportDisplay(benchmark::State& state) {
    book();
    reports::DailyJournal w;
    w.LedgerDt[0]->setDate(app::loginState().FYStart);
    w.LedgerDt[1]->setDate(app::loginState().FYEnd);
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.ViewBttn->click();
        w.GJGrid->viewport()->repaint();
    }
    state.counters["rows"] = double(w.GJQry ? w.GJQry->rowCount() : 0);
}
BENCHMARK(BM_JournalReportDisplay)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The open invoices of one customer among all of the year's.
void BM_OpenInvoicesOfOneParty(benchmark::State& state) {
    LargeBook& b = book();
    documents::OpenInvoiceQuery query;
    query.table = documents::AgingTable::AgingDr;
    query.fyid = b.fyid;
    query.companyId = 1;
    query.party = 12001100 + 35;  // one with invoices: every fifth document is one
    qsizetype lines = 0;
    for (auto _ : state) lines = documents::OpenInvoiceBalance(b.db, query).size();
    state.counters["invoices"] = double(lines);
    state.counters["agingRows"] = db::scalar(b.db, QStringLiteral("SELECT COUNT(*) FROM AgingDr")).toDouble();
}
BENCHMARK(BM_OpenInvoicesOfOneParty)->Unit(benchmark::kMillisecond);

}  // namespace
