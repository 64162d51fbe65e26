#pragma once
#include "documents/WindowFixture.h"

#include "db/Decimal.h"
#include "documents/form/DocumentStore.h"
#include "documents/trade/TradeDocument.h"
#include "platform/MessageBox.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class QAbstractButton;
class QLineEdit;

// A logged-in company with a customer, vendors and two items, a posted sale
// invoice and purchase bill to return, and a return window opened the way the
// menu opens it.
class ReturnFixture : public WindowFixture<documents::TradeDocument> {
protected:
    void SetUp() override;

    static constexpr qint64 kGamma = 12001005;  // "Gamma Traders"
    static constexpr qint64 kOmega = 12001006;  // "Omega Stores"
    static constexpr qint64 kBeta = 21001005;   // "Beta Supplies"

    // A document's header of the year logged in, written by user 1, as its window fills it in.
    static documents::DocumentWrite headerOf(int tranType, qint64 serial, const QDate& date, bool posted = true,
                                             bool cancelled = false);
    // A posted document of a returned type with its own open item, stored as its window stores it.
    qint64 storeTrade(int tranType, qint64 serial, const QDate& date, qint64 party, const QString& net,
                      const QString& vendorInv = {}, bool posted = true, bool cancelled = false);

    documents::TradeDocument* open(const QString& window);
    bool typeCell(int row, int column, const QString& text);
    QString cell(int row, int column);
    static void type(QLineEdit* box, const QString& text);
    // A carriage as a user types it; a negative one by its digits, then the sign in front.
    static void typeCarriage(QLineEdit* box, const QString& text);

    // A return as the user types it against the stored invoice or bill.
    struct Note {
        QString reference = "7";    // D1 on a sale return, D2 on a purchase return
        QString party;              // empty: the window's own test party
        QVector<QPair<QString, QString>> lines = {{"A010001", "10"}, {"A010002", "2.5"}};
        QString carriage = "0";
        QString paid = "0";
    };
    void enter(const Note& n);
    // Saves with no box expected; the note's TranNo, 0 when a box said why not.
    qint64 save(const Note& n);
    qint64 lastOf(int tranType);

    // Each ledger line as "code Dr|Cr amount".
    QStringList ledger(qint64 tranNo);
    db::Decimal amount(const QString& sql, const QVariantList& binds = {});
    // One refused input of the save checks: what makes it, and the refusal.
    struct Fault {
        const char* name;
        std::function<void(documents::TradeDocument&)> apply;
        QString message;
    };
    // All faults at once show the first refusal; taking them away one by one
    // from the front shows each following refusal in turn, as an information
    // box titled "Cannot Save".
    void expectRefusalsInOrder(const QVector<Fault>& faults);

    qint64 invoice = 0;  // sale invoice 7 of Gamma Traders, 1,000.00
    qint64 bill = 0;     // purchase bill 7 of Beta Supplies, vendor's invoice "V-9", 2,000.00
};
