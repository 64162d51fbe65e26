/*
 * Turns a short description of a document into a stored header with its stock lines. The type
 * decides whether quantities go in or out and which header column takes the reference. Company
 * and, unless given, year come from the session, so a test has to log in first.
 */
#pragma once
#include "documents/DocumentFixture.h"

#include "db/Connection.h"
#include "documents/form/DocumentStore.h"
#include "documents/form/LineBatch.h"
#include "session/LoginState.h"

#include <QVector>

#include <utility>

// Orders, deliveries and receipts stored through the one save path, for the
// order trackings.
class OrderTrackingFixture : public DocumentFixture {
protected:
    struct Doc {
        int type;
        int serial;
        QString reference;  // D1 on the sale side, D2 (the order's serial) on the purchase side
        qint64 party;
        QString name;
        QVector<std::pair<const char*, double>> lines;
        bool posted = true;
        bool cancelled = false;
        // Stored in the header as given. The tests use 1 for a document that moves no stock.
        int invLedger = 0;
        int day = 5;
        // 0 stands for the year of the session.
        int fyid = 0;
    };
    // One line per (item, quantity): out on the sale side, in on the purchase side.
    qint64 store(const Doc& d) {
        const session::LoginState& s = session::loginState();
        // A type missing from this list is stored as a sale document, with its reference in D1 and
        // its quantities in StockOut.
        const bool in = QVector<int>{92, 20, 21, 22, 25}.contains(d.type);
        documents::LineTable table;
        table.table = QStringLiteral("StockFlow");
        table.required = QStringLiteral("ItemCode");
        // The batch has at least one row, even for a document without lines. That row's required
        // ItemCode then stays unset.
        documents::LineBatch lines = documents::LineBatch::open(conn, table, 0, std::max<int>(1, int(d.lines.size())));
        for (int i = 0; i < d.lines.size(); ++i) {
            lines.setValue(i, "ItemCode", d.lines[i].first);
            lines.setValue(i, "ItemName", QStringLiteral("Item %1").arg(d.lines[i].first));
            lines.setValue(i, in ? "StockIn" : "StockOut", d.lines[i].second);
            lines.setValue(i, "Unit", "Pcs");
            lines.setValue(i, "Rate", 10);
        }
        documents::DocumentWrite w;
        documents::CommonHeader c;
        c.serial = d.serial;
        c.date = inYear(d.day);
        c.tranType = d.type;
        c.posted = d.posted;
        c.cancelled = d.cancelled;
        c.fyid = d.fyid ? d.fyid : s.FYID;
        c.companyId = s.CompanyID;
        c.userId = 1;
        documents::setCommonColumns(w.header, c);
        w.header.set(in ? "D2" : "D1", d.reference);
        w.header.set("PartyCode2", d.party);
        w.header.set("Text1", d.name);
        w.header.set("InvLedger", d.invLedger);
        w.lines = &lines;
        // The document's number is not known until the header is saved, so the lines receive it
        // through this callback. Row 0 gets Serial 1.
        w.stampLine = [](documents::LineBatch& b, int row, qint64 tranNo) {
            b.setValue(row, "TranNo", tranNo);
            b.setValue(row, "Serial", row + 1);
        };
        return documents::SaveDocument(conn, w);
    }
};
