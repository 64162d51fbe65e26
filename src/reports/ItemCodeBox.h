#pragma once
#include <QObject>
#include <QString>

class QLineEdit;
class QSqlDatabase;

namespace reports {

// The item choice of a stock report: a code box with the item's name in a
// read-only box beside it. A typed code is looked up in the shared item list
// (services and inactive items too); leaving the box empties a code no item
// has. While typing, a list of the items outside the services (or of the
// services alone) whose "code  (name)" holds the text anywhere drops down;
// picking one takes its code. The list is ItemCodeList beside a box of its
// own, InvCodeList where one list serves the two boxes of a range.
class ItemCodeBox : public QObject {
    Q_OBJECT
public:
    ItemCodeBox(QLineEdit* code, QLineEdit* name, const QSqlDatabase& db, QObject* parent, bool services = false,
                const QString& listName = QStringLiteral("ItemCodeList"));

    QLineEdit* code() const { return code_; }
    QLineEdit* name() const { return name_; }
    // The box names an item.
    bool chosen() const;

protected:
    // Enter moves on past the read-only name box to the next box that takes
    // input, closing the list when it is down (and taking the entry the arrows
    // chose in it); Esc empties the code.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lookUp();
    QLineEdit* code_;
    QLineEdit* name_;
};

}  // namespace reports
