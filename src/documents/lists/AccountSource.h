#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

namespace documents {

// One row of an account pick list: the code, the name and the text shown,
// the code and the name with two blanks between.
struct AccountChoice {
    qint64 code = 0;
    QString name;
    QString text;
};

// The accounts (of one main type when level1Id is not 0) whose shown text
// contains the filter anywhere, letter case ignored, by code. The filter is
// matched literally; an empty one keeps every account of the class.
QVector<AccountChoice> accountChoices(const QSqlDatabase& db, int level1Id, const QString& filter);

// The number a typed code holds, or nothing for text that is not a number.
std::optional<qint64> typedCode(const QString& text);

// The shared account list's row for that code (AccListRst, left on the row),
// read as the pick list fills its fields; nothing when it is not there.
struct FoundAccount {
    qint64 code = 0;
    QString name;
};
std::optional<FoundAccount> lookUpAccount(qint64 code);
// True when the shared account list holds any rows.
bool accountListLoaded();

}  // namespace documents
