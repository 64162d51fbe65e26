#pragma once

namespace documents {

// A document window that can be told to open a stored document: it looks the
// login state's LedgerRef up among the documents of its type in the current
// year and company and opens it for editing (or says it is not there).
class EditsRecords {
public:
    virtual ~EditsRecords() = default;
    virtual void EditingRecord() = 0;
};

}  // namespace documents
