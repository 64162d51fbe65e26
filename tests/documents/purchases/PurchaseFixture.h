#pragma once
#include "documents/DocumentFixture.h"

#include "documents/common/ItemLineGrid.h"
#include "documents/common/LineBatch.h"
#include "documents/purchases/PurchaseBill.h"

// A logged-in company with vendors, a customer, two items and a second
// location, and helpers that build and store purchase bills directly.
class PurchaseFixture : public DocumentFixture {
protected:
    void SetUp() override;

    static constexpr qint64 kBeta = 21001005;   // "Beta Supplies"
    static constexpr qint64 kDelta = 21001006;  // "Delta Mills"
    static constexpr qint64 kGamma = 12001005;  // a customer

    struct LineIn {
        QString code;
        QString qty;
        QString rate;
        QString gst;     // tax amount
        QString sed = "0";
    };
    // Fills line `row` of the batch: value = qty x rate, value incl. tax = value + taxes.
    static void fillLine(documents::LineBatch& lines, int row, const LineIn& l);
    documents::LineBatch newLines();

    // An entry for Beta Supplies, invoice "V-77", serial 1, at the default location.
    purchases::BillEntry entry(documents::LineBatch& lines);
    purchases::BillContext context() const;
    // Checks then saves; fails the test when a check refuses.
    qint64 store(purchases::BillEntry& e);
};
