#pragma once

namespace corvane {

// Builds and runs the application; returns the process's exit status when the event loop ends. A second start
// hands over to the running instance and returns 0.
int run(int argc, char** argv);

}  // namespace corvane
