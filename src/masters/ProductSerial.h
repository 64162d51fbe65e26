#pragma once
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QVector>
#include <QWidget>

#include <optional>

// Finds the stock lines of the year and company whose product serials hold a
// text, and opens the document of a line in its own window.
namespace masters {

struct SerialLine {
    qint64 tranNo = 0;
    qint64 docNo = 0;
    QDate tranDate;
    QString tranRefShort;
    int tranType = 0;
    QString text1, text2, text3;
    QString itemCode, itemName, productSerials;
};
// Every document type counts, posted or not; the text matches literally.
QVector<SerialLine> findSerialLines(const QSqlDatabase& db, int fyid, int companyId, const QString& text);

// The window and browse right of the documents a line can open.
struct SerialTarget {
    QString window;
    int right = 0;
};
std::optional<SerialTarget> serialTarget(int tranType);

class ProductSerial : public QWidget {
    Q_OBJECT
public:
    explicit ProductSerial(QWidget* parent = nullptr);

    QLineEdit *SerialTxt, *TranNo, *TranType;
    QPushButton* TrackBttn;
    QTableWidget* DetailGrid;
    QVector<QLabel*> TranLbl;  // 5 the count, 6 the days passed; others nullptr
    const QVector<SerialLine>& lines() const { return lines_; }

private:
    void search();
    void currentLine(int row);
    void open();

    QSqlDatabase db_;
    QVector<SerialLine> lines_;
};

}  // namespace masters
