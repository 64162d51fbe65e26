#include "FixtureSize.h"

namespace bench {

namespace {
bool smallest = false;
}

bool smallestFixtures() { return smallest; }
void setSmallestFixtures(bool on) { smallest = on; }

}  // namespace bench
