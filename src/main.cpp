/*
 * Passes the process arguments on and returns the application's exit status.
 */
#include "lib/run.h"

int main(int argc, char** argv) { return corvane::run(argc, argv); }
