#pragma once
#include "AppFixture.h"
#include "QtPrint.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A financial year from `firstDay`, with its year documents, under the next free
// FYID; returns it.
int addFinancialYear(const QSqlDatabase& conn, const QDate& firstDay, const QString& abbreviation = {});

// A shipped database with helpers that write documents directly, the way
// the document windows store them, so ledger and report rules can be tested
// without those windows.
class BookFixture : public AppFixture {
protected:
    // A financial year with its year documents; returns its FYID.
    int addYear(const QDate& firstDay, const QString& abbreviation = {});
    // The company's opening-balance document of the year (type 11).
    qint64 openingDocument(int fyid, int companyId = 1);

    qint64 addDocument(int tranType, int docNo, const QDate& date, int fyid, bool posted = true,
                       bool cancel = false, int companyId = 1);
    // A ledger line; an invalid QVariant leaves the amount empty.
    void addLine(qint64 tranNo, int accCode, const QString& accName, const QVariant& debit,
                 const QVariant& credit, const QString& desc = {});
    // An account under an existing sub type.
    void addAccount(int accCode, const QString& accName);
    void setPosted(qint64 tranNo, bool posted);
    void setCancelled(qint64 tranNo, bool cancelled);
};
