#pragma once

namespace bench {

// A run with --smallest_fixtures builds every fixture at its smallest size and
// runs each benchmark once over it: it measures nothing, but shows that each
// fixture still writes a book the program reads and writes as it is now.
bool smallestFixtures();
void setSmallestFixtures(bool on);

// Benchmarks registered once the command line is read, by `add`, for those
// that ask for a minimum time: in the fixture check they run once as every
// other does. Used as the initializer of a file's constant; registerLater()
// runs every one of them, in main.
bool registerLater(void (*add)());
void registerLater();

// A refusal or an error a window showed while a benchmark ran: the run of the
// fixture check fails, as a fixture the program no longer takes is what shows
// one there.
void noteRefusal();
int refusalsNoted();

// How many rows of a kind a fixture writes: `full` when measuring, `smallest`
// in the fixture check. It is read where it is used, after the command line.
struct Count {
    int full;
    int smallest;
    operator int() const { return smallestFixtures() ? smallest : full; }
};

// A document's number in a book of the usual 50,000 documents of its kind,
// taken as far into the book of the fixture check, which holds 200 (the
// 25,000th, the middle one, is its 100th).
inline long long numberInBook(long long full) { return smallestFixtures() ? full / 250 : full; }

}  // namespace bench
