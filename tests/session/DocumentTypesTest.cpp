#include "documents/trade/DocumentConversion.h"
#include "documents/form/DrillDown.h"
#include "documents/purchases/PurchaseBills.h"
#include "documents/purchases/PurchaseReturns.h"
#include "documents/sales/Quotations.h"
#include "documents/sales/SaleInvoices.h"
#include "documents/sales/SaleReturns.h"
#include "session/DocumentTypes.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The windows built on the trade document take their names and rights from
// the one table, or agree with it.
TEST(DocumentTypes, TheTradeWindowsAgreeWithTheTable) {
    const QVector<documents::TradeDocumentConfig> configs{
        documents::SaleInvoices::config(), documents::SaleReturns::config(), documents::Quotations::config(),
        purchases::PurchaseBills::config(), purchases::PurchaseReturns::config()};
    for (const documents::TradeDocumentConfig& c : configs) {
        const documents::DocumentWindowParams& p = c.window;
        SCOPED_TRACE(p.windowName.toStdString());
        const session::DocumentType* t = session::documentType(p.scope.tranType);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->window, p.windowName);
        EXPECT_EQ(t->caption, p.caption);
        EXPECT_EQ(t->browseRight, p.browseRight);
        EXPECT_EQ(t->postRight, p.postRight);
        EXPECT_EQ(t->findWindow, p.findWindow);
        EXPECT_EQ(session::documentTypeOfWindow(p.windowName), t);
    }
}

TEST(DocumentTypes, OneRowPerTypeAndTheChainsTypesAreThere) {
    QSet<int> seen;
    for (const session::DocumentType& t : session::documentTypes()) {
        EXPECT_FALSE(seen.contains(t.tranType)) << t.tranType;
        seen.insert(t.tranType);
        EXPECT_FALSE(t.window.isEmpty()) << t.tranType;
        EXPECT_GT(t.openRight, 0) << t.tranType;
    }
    // Every type still to be built has its row.
    for (int type : {90, 91, 92, 93, 94, 20, 30, 32, 22, 42, 95, 98, 99, 100}) EXPECT_TRUE(seen.contains(type)) << type;
    // Every conversion's target has a window, a right and a note prefix.
    for (const documents::ConversionRow& r : documents::conversionTable()) {
        const session::DocumentType* t = session::documentType(r.targetType);
        ASSERT_TRUE(t) << r.targetType;
        EXPECT_FALSE(r.noteIsSerial ? false : t->notePrefix.isEmpty()) << r.targetType;
    }
    // The drill-down opens only the types that stand in the books and the stock.
    EXPECT_FALSE(documents::drillDownEntry(91));
    EXPECT_EQ(documents::drillDownEntry(31)->window, "SaleInvoices");
}

TEST(DocumentTypes, StockFlagsComeFromTheLoginState) {
    session::LoginState s;
    s.InvSI = 1;
    s.InvDC = 0;
    s.InvOGP = 1;
    EXPECT_EQ(session::stockFlagOf(31, s), 1);
    EXPECT_EQ(session::stockFlagOf(32, s), 1);
    EXPECT_EQ(session::stockFlagOf(94, s), 0);
    EXPECT_EQ(session::stockFlagOf(30, s), 1);
    EXPECT_EQ(session::stockFlagOf(41, s), 0);
}

}  // namespace
