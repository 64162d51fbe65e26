#pragma once
#include "documents/lists/ItemPickList.h"

#include <functional>

namespace documents {

// The one item list of the bill of materials window: in its grid it offers
// the active items (services included) as every item grid does; under the
// product box every item outside the services, active or not, and a choice
// there brings the product's unit too.
class BillPickList : public ItemPickList {
    Q_OBJECT
public:
    BillPickList(QWidget* window, std::function<void(const QString& unit)> chosenUnit);

protected:
    QVector<PickRow> readRows(const QString& filter) override;
    void acceptIntoBox(int box, int row) override;

private:
    std::function<void(const QString&)> chosenUnit_;
    QVector<QPair<QString, QString>> products_;  // code and unit of the product rows shown
};

// Every item outside the services, active or not, whose "code  (name)"
// holds the text literally anywhere (all of them for an empty text), by code:
// code, "code  (name)" and unit.
struct ProductEntry {
    QString code;
    QString text;
    QString unit;
};
QVector<ProductEntry> productEntries(const QSqlDatabase& db, const QString& filter);

}  // namespace documents
