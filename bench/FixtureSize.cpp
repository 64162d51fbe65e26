#include "FixtureSize.h"

namespace bench {

namespace {
bool smallest = false;
int refusals = 0;
}

bool smallestFixtures() { return smallest; }
void setSmallestFixtures(bool on) { smallest = on; }
void noteRefusal() { ++refusals; }
int refusalsNoted() { return refusals; }

}  // namespace bench
