#pragma once
#include "masters/EditorSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableWidget>

namespace masters {

// The account finder's rows: accounts with their sub type and main type, each
// shown as code, two blanks and name. mainType 0 lists every account; a
// search text keeps the rows whose three texts contain it, matched literally.
struct FinderRow {
    qlonglong accCode = 0;
    QString accL3;
    qlonglong typeId = 0;
    QString accL1;
    qlonglong level2Id = 0;
    QString accL2;
};
QVector<FinderRow> finderRows(const QSqlDatabase& db, int mainType, const QString& search = {});

// The account finder. Which editor opened it, and so which accounts it lists,
// comes from the login state's CAType (1 the account editor, 110, 120 or 210
// a party editor); a double-click puts that editor on the chosen account and
// closes the finder.
class ChartofAccounts : public EditorDialog {
    Q_OBJECT
public:
    explicit ChartofAccounts(QWidget* parent = nullptr);

    int caType() const { return caType_; }
    int rowCount() const { return InvGrid->rowCount(); }

    QTableWidget* InvGrid;
    QLineEdit* SearchBox;
    QLineEdit* ACode;  // the current row's account code, not shown
    QPushButton* RefBttn;

    // What a double-click does on the current row.
    void chooseCurrent();

private:
    void reload(const QString& search);
    QSqlDatabase db_;
    int caType_;
};

}  // namespace masters
