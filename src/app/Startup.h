#pragma once

namespace app {

// Starts the program: makes sure the database exists, shows the login window
// and runs the event loop until the program ends (runUntilEnded()).
int runProgram(int argc, char** argv);

// From now on the system's word to end (SIGTERM as a shutdown sends it, SIGHUP
// as a logout does, SIGINT) ends every event loop as the program's Exit ends
// it, without a question; one that comes before the loop runs ends it at once.
void endOnSystemSignals();

// Runs the application's event loop until the program ends: its own Exit,
// the last window closed, or the system's word to end (endOnSystemSignals()).
// Then whatever is still open is closed (closeTheBooks()). Gives the event
// loop's exit code.
// A program ended past its event loop (the display gone: its plugin ends the
// program at once) still closes every connection to the book at the exit
// (closeTheBooksAtExit()), the last of which writes the log into the book's
// file and removes it.
int runUntilEnded();

// What the event loop left open is closed: the main window with every window
// in it and the login window, without a question (what they had not saved is
// not saved), then every connection to the book, the last of which writes the
// log into the book's file and removes it.
void closeTheBooks();
void closeTheBooksAtExit();

}  // namespace app
