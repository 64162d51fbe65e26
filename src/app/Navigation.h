#pragma once
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "db/RowWriter.h"
#include "platform/DateBox.h"

namespace app {

struct ClassBalances;

// A label that reacts to a click, the way the dashboard's links do.
class DashboardLink : public QLabel {
    Q_OBJECT
public:
    DashboardLink(const QString& caption, QWidget* parent);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The dashboard: the chosen day's figures of the company and year, the
// items at or below their re-order level, links to new documents and
// reports, the user's note pad, the troubleshooting topics and the item
// search box.
class Navigation : public QWidget {
    Q_OBJECT
public:
    explicit Navigation(QWidget* parent = nullptr);

    // Switches the refresh timer on: the figures follow two seconds later.
    // When the dashboard was closed it is created anew.
    static void switchTimerOn();

    // Computes and shows every figure for the chosen day, then reloads the
    // shared item list. While the day's box holds a text that is no date it
    // does nothing: the figures shown are never those of a day the box does
    // not show.
    void RefreshDashboard();

    // The links, by their array index; an index without a link does nothing.
    void onRecordNew(int index);
    void onViewRep(int index);
    void onTrouble(int index);
    void onReorder();
    void onSearch();
    void onSaveNote();
    void onCancelNote();
    void onPrevious();
    void onNext();

    QDate chosenDay() const { return PositionDt->date(); }

    QTimer* TodayTimer;
    QLineEdit* CoTxt;
    QLabel* DtLbl;
    QLineEdit* SearchBox;
    QPushButton* PrevBttn;
    platform::DateBox* PositionDt;
    QPushButton* NextBttn;
    QLabel* SLbl;
    QLabel* C1Lbl;
    QLabel* C2Lbl;
    QLabel* C3Lbl;
    QLabel* C4Lbl;
    QLabel* D1Lbl;
    QLabel* D2Lbl;
    QLabel* D3Lbl;
    QLabel* D4Lbl;
    QLabel* V1Lbl;
    QLabel* V2Lbl;
    QLabel* V3Lbl;
    QLabel* V4Lbl;
    QLabel* BelowLbl;
    QPushButton* ReorderBttn;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    QPlainTextEdit* NotesTxt;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openLinked(int right, const QString& window);
    void refreshFigures();
    void showPanel(bool withheld, const ClassBalances* balances, const QString& failure,
                   const QList<QLabel*>& labels, bool payables);
    bool closing_ = false;
    db::RowRead noteRead_;  // the note as read
};

}  // namespace app
