#pragma once

namespace app {

// Starts the program: makes sure the database exists, shows the login window
// and runs the event loop until the last window closes.
int runProgram(int argc, char** argv);

}  // namespace app
