#pragma once
#include "session/LoginState.h"
#include "masters/EditorSupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QVector>

#include <optional>

// Stock locations and brands: lists the stock documents and items refer to by
// number. Neither is ever deleted.
namespace masters {

struct LookupRow {
    qlonglong id = 0;
    QString name;
    QString description;  // locations only
    db::RowRead read;     // the name (and description) as read
};

// Locations by name; the id a new one gets: the count of rows with the new
// one, or one above the highest id when that number is already taken.
QVector<LookupRow> stockLocations(const QSqlDatabase& db);
qlonglong nextLocationId(const QSqlDatabase& db);
// Writes the location in one transaction and gives its id: a new one under its id, or the
// next free one when another window or workstation took that id meanwhile; a stored one while
// it holds what was read (db::StaleRow, nothing written, when changed or deleted since).
qlonglong saveLocation(const QSqlDatabase& db, const LookupRow& row, bool isNew);

// Brands by name, without brand 1, the default every new item starts with.
QVector<LookupRow> brandsBesidesDefault(const QSqlDatabase& db);
qlonglong addBrand(const QSqlDatabase& db, const QString& name);
// While the name holds what was read, as every change of a stored row.
db::RowRead renameBrand(const QSqlDatabase& db, qlonglong brandId, const QString& name, const db::RowRead& read);

// The two editors: a list of names, the boxes of the row shown, New, Save and Cancel.
class InvLookupEditor : public EditorDialog {
    Q_OBJECT
public:
    bool editing() const { return !LocList->isEnabled(); }
    std::optional<qlonglong> currentId() const;

    QListWidget* LocList;
    QLineEdit* LocName;
    MemoBox* LocDesc = nullptr;  // locations only
    QLineEdit* LID;
    QPushButton *AddBttn, *SaveBttn, *CancelBttn;

public slots:
    void done(int result) override;

protected:
    InvLookupEditor(QWidget* parent, bool locations);
    virtual QVector<LookupRow> readRows() = 0;
    virtual void write(const LookupRow& row, bool isNew) = 0;
    virtual QString emptyNameRefusal() const = 0;
    virtual QString rowWord() const = 0;  // "location", "brand"
    virtual void prepareNew() {}
    void reload();

    QSqlDatabase db_;
    QVector<LookupRow> rows_;
    int current_ = -1;
    bool adding_ = false;

private:
    void showRow(int index);
    void startEditing();
    void addNew();
    void save();
    void cancel();
    bool loading_ = false;
};

class InvLocations : public InvLookupEditor {
    Q_OBJECT
public:
    explicit InvLocations(QWidget* parent = nullptr);

protected:
    QVector<LookupRow> readRows() override;
    void write(const LookupRow& row, bool isNew) override;
    QString emptyNameRefusal() const override;
    QString rowWord() const override { return QStringLiteral("location"); }
    void prepareNew() override;
};

class InvBrands : public InvLookupEditor {
    Q_OBJECT
public:
    explicit InvBrands(QWidget* parent = nullptr);

    QVector<QPushButton*> PrintBttn;  // 1 "Price Lists"; 0 unused
    session::RecordsetPtr IBRst;          // the rows of the price list being printed

protected:
    QVector<LookupRow> readRows() override;
    void write(const LookupRow& row, bool isNew) override;
    QString emptyNameRefusal() const override;
    QString rowWord() const override { return QStringLiteral("brand"); }
};

}  // namespace masters
