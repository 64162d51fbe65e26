#pragma once
#include "documents/form/DocumentNumbering.h"

#include <QSqlDatabase>

#include <optional>

namespace documents {

// One entry of a window's header list.
struct HeaderRef {
    qint64 tranNo = 0;
    qint64 docNo = 0;
};

// The documents of a window's scope in serial order. Every call reads the
// database afresh, so a document added or deleted meanwhile shows at once,
// and no call holds the year's rows in memory.
class HeaderList {
public:
    HeaderList() = default;
    HeaderList(const QSqlDatabase& db, const DocumentScope& scope, int fyid, int companyId);

    bool isEmpty() const;
    std::optional<HeaderRef> first() const;
    std::optional<HeaderRef> last() const;  // the highest serial
    // The row before / after the given one in serial order; the first / last
    // row when there is none (nothing when the list is empty).
    std::optional<HeaderRef> previousOf(const HeaderRef& at) const;
    std::optional<HeaderRef> nextOf(const HeaderRef& at) const;

    const DocumentScope& scope() const { return scope_; }

private:
    std::optional<HeaderRef> one(const QString& where, const QVariantList& binds,
                                 const QString& order) const;

    QSqlDatabase db_;
    DocumentScope scope_;
    int fyid_ = 0;
    int companyId_ = 0;
};

}  // namespace documents
