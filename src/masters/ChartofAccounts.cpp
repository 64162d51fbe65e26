/*
 * Lists accounts in a grid, narrowed by main type and typed text, and puts the waiting editor on
 * the one chosen. The constructor fixes the main type from the login state; after that typing,
 * Refresh and the first showing all go through reload, which runs finderRows and rebuilds the
 * grid. A hidden box follows the grid's current row, and chooseCurrent does nothing while that box
 * is empty. Hidden grid columns carry the codes from the query to the editor.
 */
#include "masters/ChartofAccounts.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "masters/Chart.h"
#include "masters/ModifyAccounts.h"
#include "masters/PartyEditor.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace masters {

// The code-and-name texts are built in an inner SELECT so that the outer WHERE can search them by
// alias. COALESCE matters because joining text to NULL gives NULL: an account 5 without a name
// would lose its code from the text too.
QVector<FinderRow> finderRows(const QSqlDatabase& db, int mainType, const QString& search) {
    QString sql = QStringLiteral(
        "SELECT * FROM (SELECT l3.AccCode, CAST(l3.AccCode AS TEXT) || '  ' || COALESCE(l3.AccName, '') AS AccL3, "
        "l1.TypeID, CAST(l1.TypeID AS TEXT) || '  ' || COALESCE(l1.Type, '') AS AccL1, "
        "l2.Level2ID, CAST(l2.Level2ID AS TEXT) || '  ' || COALESCE(l2.L2AccName, '') AS AccL2 "
        "FROM AccLevel1 l1 JOIN AccLevel2 l2 ON l1.TypeID = l2.TypeID "
        "JOIN AccLevel3 l3 ON l2.Level2ID = l3.Level2ID");
    // Values bind by position, so they are appended in the order of their placeholders: main type
    // 110 with a search text gives 110, pattern, pattern, pattern.
    QVariantList binds;
    if (mainType != 0) {
        sql += QStringLiteral(" WHERE l1.TypeID = ?");
        binds << mainType;
    }
    sql += QStringLiteral(")");
    if (!search.isEmpty()) {
        sql += QStringLiteral(" WHERE %1 OR %2 OR %3")
                   .arg(db::containsText(QStringLiteral("AccL3")), db::containsText(QStringLiteral("AccL2")),
                        db::containsText(QStringLiteral("AccL1")));
        const QString pattern = db::containsPattern(search);
        binds << pattern << pattern << pattern;
    }
    sql += QStringLiteral(" ORDER BY AccCode");
    QVector<FinderRow> out;
    QSqlQuery q = db::exec(db, sql, binds);
    // Columns are read by position, so this order must match the inner SELECT.
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(),
                    q.value(3).toString(), q.value(4).toLongLong(), q.value(5).toString()});
    return out;
}

ChartofAccounts::ChartofAccounts(QWidget* parent)
    : EditorDialog(parent), db_(session::loginState().Veskconn) {
    setObjectName(QStringLiteral("ChartofAccounts"));
    setWindowTitle(QStringLiteral("Chart of Accounts"));
    const int t = session::loginState().CAType;
    // Any other CAType, 1 included, becomes 0 and lists every account, which is why chooseCurrent
    // asks the login state again to recognise the 1.
    caType_ = (t == AccountClass::Bank || t == AccountClass::Customers || t == AccountClass::Vendors) ? t : 0;

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(headingLabel(QStringLiteral("CHART OF ACCOUNTS"), this));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search Account"), this));
    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setMaxLength(250);
    searchRow->addWidget(SearchBox, 1);
    RefBttn = new QPushButton(QStringLiteral("Refresh"), this);
    RefBttn->setObjectName(QStringLiteral("RefBttn"));
    // As an auto-default button of a dialog it could be pressed by Enter in the search box, wiping
    // the typed text.
    RefBttn->setAutoDefault(false);
    searchRow->addWidget(RefBttn);
    outer->addLayout(searchRow);

    InvGrid = new QTableWidget(this);
    InvGrid->setObjectName(QStringLiteral("InvGrid"));
    InvGrid->setColumnCount(6);
    InvGrid->setHorizontalHeaderLabels({QStringLiteral("AccCode"), QStringLiteral("Account Name"),
                                        QStringLiteral("Level1ID"), QStringLiteral("Main Account Type"),
                                        QString(), QStringLiteral("Sub Account Type")});
    // These hold AccCode, TypeID and Level2ID as text, which chooseCurrent reads back as numbers.
    for (int c : {0, 2, 4}) InvGrid->setColumnHidden(c, true);
    InvGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InvGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    InvGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    InvGrid->verticalHeader()->hide();
    InvGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    InvGrid->setColumnWidth(3, 220);
    InvGrid->setColumnWidth(5, 220);
    outer->addWidget(InvGrid, 1);
    resize(760, 480);

    ACode = new QLineEdit(this);
    ACode->setObjectName(QStringLiteral("ACode"));
    ACode->hide();

    // The row is -1 when the grid has no current cell left, and ACode is then emptied.
    connect(InvGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        const QTableWidgetItem* item = row >= 0 ? InvGrid->item(row, 0) : nullptr;
        ACode->setText(item ? item->text() : QString());
    });
    connect(InvGrid, &QTableWidget::cellDoubleClicked, this, [this] { chooseCurrent(); });
    // Each key typed narrows the full list again; an empty box shows it all.
    connect(SearchBox, &QLineEdit::textChanged, this, [this](const QString& text) { reload(text); });
    connect(RefBttn, &QPushButton::clicked, this, [this] {
        {
            // Unblocked, clearing the box would emit textChanged and run the same query once more
            // before the reload below.
            const QSignalBlocker block(SearchBox);
            SearchBox->clear();
        }
        reload(QString());
    });

    reload(QString());
}

void ChartofAccounts::reload(const QString& search) {
    QVector<FinderRow> rows;
    try {
        rows = finderRows(db_, caType_, search);
    } catch (const db::DbError& e) {
        // The message box runs its own event loop, in which this window can be destroyed, so no
        // member may be touched until that is ruled out. If the window survives, rows is still
        // empty and the grid is cleared below.
        const QPointer<ChartofAccounts> alive(this);
        platform::inform(this, e.message(), windowTitle());
        if (!alive) return;
    }
    // The currentCellChanged handler does not run while the rows are replaced, so ACode is set by
    // hand at the end.
    const QSignalBlocker block(InvGrid);
    InvGrid->clearContents();
    InvGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const FinderRow& f = rows[r];
        const QString cells[] = {QString::number(f.accCode), f.accL3, QString::number(f.typeId),
                                 f.accL1, QString::number(f.level2Id), f.accL2};
        for (int c = 0; c < 6; ++c) InvGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    if (!rows.isEmpty()) {
        InvGrid->setCurrentCell(0, 1);
        ACode->setText(InvGrid->item(0, 0)->text());
    } else {
        ACode->clear();
    }
}

void ChartofAccounts::chooseCurrent() {
    if (ACode->text().isEmpty()) return;
    const int row = InvGrid->currentRow();
    if (row < 0) return;
    const qlonglong acc = InvGrid->item(row, 0)->text().toLongLong();
    const qlonglong type = InvGrid->item(row, 2)->text().toLongLong();
    const qlonglong sub = InvGrid->item(row, 4)->text().toLongLong();
    const int caType = session::loginState().CAType;
    platform::WindowRegistry& registry = platform::WindowRegistry::instance();
    if (caType == 1) {
        // The parent is tried first; the registry finds the editor by window name when the parent
        // is something else.
        auto* editor = qobject_cast<ModifyAccounts*>(parentWidget());
        if (!editor) editor = qobject_cast<ModifyAccounts*>(registry.find(QStringLiteral("ModifyAccounts")));
        if (editor) editor->positionOn(type, sub, acc);
    } else if (caType_ != 0) {
        auto* editor = qobject_cast<PartyEditor*>(parentWidget());
        // A parent party editor counts only if it edits the main type listed here. In the lookup
        // below the last branch can only mean Vendors, as the constructor lets no fourth value
        // through.
        if (!editor || editor->params().mainType != caType_) {
            const PartyKind kind = caType_ == AccountClass::Bank        ? PartyKind::Banks
                                   : caType_ == AccountClass::Customers ? PartyKind::Customers
                                                                        : PartyKind::Suppliers;
            editor = qobject_cast<PartyEditor*>(registry.find(partyParams(kind).windowName));
        }
        if (editor) editor->positionOn(sub, acc);
    }
    // Reached even when no editor was found.
    close();
}

}  // namespace masters
