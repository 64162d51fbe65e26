/*
 * Hands the command line to app::runProgram and returns its result as the exit code.
 */
#include "app/Startup.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv); }
