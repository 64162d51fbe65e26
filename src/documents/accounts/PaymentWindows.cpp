#include "documents/accounts/PaymentWindows.h"

#include "documents/accounts/FindPayments.h"
#include "documents/common/FindForm.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerPaymentWindows() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("FindCashPayments"),
                     [](QWidget* p) { return new FindForm(FindCashPayments(), p); });
    r.registerWindow(QStringLiteral("FindBankPayments"),
                     [](QWidget* p) { return new FindForm(FindBankPayments(), p); });
}

}  // namespace documents
