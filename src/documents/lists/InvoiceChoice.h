#pragma once
#include "db/Decimal.h"
#include "platform/MessageBox.h"

#include <QDate>
#include <QString>
#include <QVector>

class QWidget;

// Which invoice or bill a user means, when the number typed names one of
// each kind (with and without sales tax) of the party.
namespace documents {

struct InvoiceMatch {
    int invType = 0;  // the kind (InvoiceKey)
    QString number;
    QDate date;
    db::Decimal amount;
};

// The matches differ in kind.
bool matchesOfSeveralKinds(const QVector<InvoiceMatch>& matches);

// Asks with the request's text and title, listing each match by its kind
// ("Sale invoice 9 with sales tax", from `word`), date and amount. The index
// chosen, or -1 when the user cancels.
int chooseInvoice(QWidget* parent, platform::ChoiceRequest request, const QString& word,
                  const QVector<InvoiceMatch>& matches);

}  // namespace documents
