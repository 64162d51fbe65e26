#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace session {
struct LoginState;
}

namespace documents {

// What the production and assembly note takes from its window as it prints.
struct ProductionNoteFields {
    QString serial;
    QDate date;
    QString location;
    QString remarks;
    QString labour;       // the cost boxes' texts
    QString overhead;
    QString outsourcing;
    QString party;        // the outsourcing party's name, empty for none
    bool cancelled = false;
};

// The saved lines of a production, read back: the product line first, then
// the components by quantity and line number; inputs and output in their
// own columns (valueout and valuein carry 0 on the other side).
platform::ReportData productionNoteData(const QSqlDatabase& db, qint64 tranNo);

// "PRODUCTION & ASSEMBLY NOTE", landscape: the company name alone, serial,
// date and location, CANCELLED on every page of a cancelled production, the
// lines under INPUTS and PRODUCTION OUTPUT, the material cost, labour,
// overheads and outsourcing, the total value of goods manufactured, the
// remarks and the signatures with the user's name under them.
platform::ReportLayout productionNoteLayout(const ProductionNoteFields& fields, const session::LoginState& login);

}  // namespace documents
