#pragma once
#include "documents/WindowFixture.h"

#include "db/Decimal.h"
#include "documents/stock/StockDocument.h"
#include "platform/MessageBox.h"

#include <QPointer>
#include <QStringList>

class QAbstractButton;

// Readable lists in failure messages.

// A company with two items and a service, two stock locations, a job and an
// employee, and the stock windows opened the way the Store menu opens them.
class StockFixture : public WindowFixture<documents::StockDocument> {
public:
    void SetUp() override;

    // Opens (or brings up) a stock window through the registry, shown and active.
    documents::StockDocument* open(const QString& name);
    // Types into a grid cell as a user does: F2, the new text, Enter. False
    // when the cell refused to open.
    bool typeCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    // {item code, quantity[, rate]} typed line by line from the first row.
    void enterLines(const QVector<QStringList>& lines, int firstRow = 0);
    void setSerial(const QString& serial);
    void chooseText(class QComboBox* box, const QString& text);

    // Stock in hand of an item at a location, counting the posted,
    // uncancelled, stock-moving lines of the year as the stock reports do.
    db::Decimal inHand(const QString& item, int location);
    // Every StockFlow row of a document as "Serial|ItemCode|StockIn|StockOut|LocationID|JobID", by direction and serial.
    QStringList flowRows(qint64 tranNo);
    // Every ledger line as "AccCode|AccName|Debit|Credit".
    QStringList ledgerRows(qint64 tranNo);

    // A bare stored header of the type in the current year and company.
    qint64 storeHeader(int type, int serial);
    int job = 0;
    int employee = 0;
    static constexpr int kMainStore = 1;
    static constexpr int kShop = 2;
};
