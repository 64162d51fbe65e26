#pragma once
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QDate>
#include <QString>

namespace session {
struct LoginState;
}

namespace documents {

class LineBatch;
struct StockWindowParams;

// What the printed stock document takes from its window as it prints.
struct StockPrintFields {
    QString serial;
    QDate date;
    QString locationFrom;  // the adjustment's location, the transfer's from-location
    QString locationTo;    // the transfer's to-location
    QString reference;     // a note's requisition or reference number
    QString remarks;
    QString words;  // the amount in words as the window shows it
    bool cancelled = false;
};

// The lines in use, in order: Serial, ItemName, Quantity, Unit, Rate, GrossAmt.
platform::ReportData stockPrintData(const LineBatch& lines, const QString& quantityField);

// The printed add or reduce adjustment, transfer or note: the company lines
// with the logo of the data folder (centred across the page without a
// readable one), the title, serial, date, a note's reference and the
// location(s), CANCELLED on every page of a
// cancelled document, the lines, the total, the words, the remarks and the
// signatures with the user's name under "Prepared By".
platform::ReportLayout stockPrintLayout(const StockWindowParams& params, const StockPrintFields& fields,
                                        const session::LoginState& login);

}  // namespace documents
