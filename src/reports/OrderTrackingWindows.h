#pragma once
#include "reports/OrderTracking.h"
#include "reports/ReportWindow.h"

// The two order tracking windows, one report window configured per side:
// the order lines of the year (filtered by party, order and item) with what
// was delivered or received for them, and under them the documents behind
// the current line, each opened by a click.
namespace reports {

ReportConfig orderTrackingConfig(TrackingSide side);
ReportConfig saleOrdersTrackingConfig();      // SaleOrdersTracking
ReportConfig purchaseOrdersTrackingConfig();  // PurchaseOrdersTracking

void registerOrderTrackingWindows();

}  // namespace reports
