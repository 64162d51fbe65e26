/*
 * Keeps the run's size switch, refusal count and put-off registrations in process-wide state;
 * registerLater() runs the stored functions once and empties the list.
 */
#include "FixtureSize.h"

#include <vector>

namespace bench {

namespace {
bool smallest = false;
int refusals = 0;
// A function-local static, so the list exists even when another file's constant registers before
// this file's variables are initialized.
std::vector<void (*)()>& later() {
    static std::vector<void (*)()> all;
    return all;
}
}  // namespace

bool smallestFixtures() { return smallest; }
void setSmallestFixtures(bool on) { smallest = on; }
void noteRefusal() { ++refusals; }
int refusalsNoted() { return refusals; }

bool registerLater(void (*add)()) {
    later().push_back(add);
    return true;
}
void registerLater() {
    for (void (*add)() : later()) add();
    later().clear();
}

}  // namespace bench
