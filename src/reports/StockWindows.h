#pragma once

namespace reports {

// The stock report windows, under their menu names.
void registerStockWindows();

}  // namespace reports
