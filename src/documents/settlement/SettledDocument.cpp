/*
 * Decides whether an invoice or bill that other documents settle may be deleted, re-keyed or
 * saved, and words the refusal. Each public function first collects the documents on the stored
 * key through pointing(); if there are none it returns nullopt, which lets the action go ahead.
 * Otherwise the message is put together from subject(), the reason and the list made by named().
 * Nothing is written to the database here.
 */
#include "documents/settlement/SettledDocument.h"

#include "db/Format.h"

#include <QStringList>

namespace documents {

namespace {

// These are the two types that kindOfType() in the settlement ledger reads as returns, so a new
// return type belongs in both places. Any other type pointing at the document is worded as a
// payment.
bool isReturn(const KeyPointer& p) { return p.tranType == 25 || p.tranType == 35; }

// What points at the document, said by the kinds of documents it is.
struct Pointing {
    QVector<KeyPointer> documents;
    bool payments = false;
    bool returns = false;
};

Pointing pointing(const QSqlDatabase& db, const SettledDocument& d) {
    Pointing p;
    p.documents = documentsOnKey(db, d.table, d.storedKey, d.fyid, d.companyId, d.tranNo);
    // Both flags stay false for an empty list, and subject() would then speak of payments, so
    // callers test for emptiness first.
    for (const KeyPointer& k : p.documents) (isReturn(k) ? p.returns : p.payments) = true;
    return p;
}

// "Payments have been settled against this invoice", or what returns make of it.
QString subject(const Pointing& p, const QString& word) {
    if (p.payments && p.returns)
        return QStringLiteral("Payments have been settled and returns made against this %1").arg(word);
    if (p.returns) return QStringLiteral("Returns have been made against this %1").arg(word);
    return QStringLiteral("Payments have been settled against this %1").arg(word);
}

// The documents by name and serial, those of another year with its year:
// " Set against it: Cash Receipt No. 4 and Sale Return No. 2 of 2027-28."
QString named(const Pointing& p, int loginYear) {
    QStringList each;
    for (const KeyPointer& k : p.documents) {
        QString one = (k.typeName.isEmpty() ? QStringLiteral("Document") : k.typeName) + QStringLiteral(" No. ") +
                      QString::number(k.docNo);
        if (k.fyid != loginYear)
            one += QStringLiteral(" of ") + (k.year.isEmpty() ? QStringLiteral("year ") + QString::number(k.fyid) : k.year);
        each << one;
    }
    if (each.isEmpty()) return {};
    // The last name is taken off before the rest are joined: three names give "A, B and C", while
    // a single name leaves the list empty and gets no "and".
    QString listed = each.takeLast();
    if (!each.isEmpty()) listed = each.join(QStringLiteral(", ")) + QStringLiteral(" and ") + listed;
    return QStringLiteral(" Set against it: %1.").arg(listed);
}

QString firstText(const Pointing& p, const SettledDocument& d, const QString& what) {
    return subject(p, d.word) + QStringLiteral(", so it cannot be %1. Delete them first.").arg(what) +
           named(p, d.fyid);
}

}  // namespace

std::optional<QString> settledDeleteRefusal(const QSqlDatabase& db, const SettledDocument& d) {
    const Pointing p = pointing(db, d);
    if (p.documents.isEmpty()) return std::nullopt;
    return firstText(p, d, QStringLiteral("deleted"));
}

std::optional<QString> settledKeyRefusal(const QSqlDatabase& db, const SettledDocument& d) {
    const Pointing p = pointing(db, d);
    if (p.documents.isEmpty()) return std::nullopt;
    return subject(p, d.word) + QStringLiteral(", so its serial, date and party cannot be changed.") +
           named(p, d.fyid);
}

std::optional<QString> settledSaveRefusal(const QSqlDatabase& db, const SettledDocument& d,
                                          const SettledDocumentSave& save) {
    const Pointing p = pointing(db, d);
    if (p.documents.isEmpty()) return std::nullopt;
    // A save that both cancels and un-posts is refused as a cancellation, since that is tested
    // first. A stored document that did not count skips both tests and is held only to the amount
    // below.
    if (save.storedCounts && save.cancelled) return firstText(p, d, QStringLiteral("cancelled"));
    if (save.storedCounts && !save.posted) return firstText(p, d, QStringLiteral("un-posted"));
    const db::Decimal settled = settledOnKey(db, d.table, d.storedKey, d.fyid, d.companyId, d.tranNo);
    // With 300 settled by other documents and 200 paid on the document itself, the least is 500: a
    // net total of 499.99 is refused and 500 passes. The message quotes 300 as settled and 500 as
    // the floor.
    const db::Decimal least = settled + save.received;
    if (save.netTotal < least) {
        const QString what = p.payments && p.returns ? QStringLiteral("Payments and returns of %1 have been set")
                             : p.returns             ? QStringLiteral("Returns of %1 have been made")
                                                     : QStringLiteral("Payments of %1 have been settled");
        return what.arg(db::formatNumber(settled, QStringLiteral("#,##0.00"))) +
               QStringLiteral(" against this %1, so its net total cannot be less than %2.")
                   .arg(d.word, db::formatNumber(least, QStringLiteral("#,##0.00"))) +
               named(p, d.fyid);
    }
    return std::nullopt;
}

}  // namespace documents
