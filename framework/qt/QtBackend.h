#pragma once
// The real backend: Qt 6 Widgets and Qt Multimedia. No Qt header here, so the program's
// entry point can create it without seeing Qt.

#include <memory>

#include "framework/Backend.h"

namespace fw::qt {

// Creates the process's QApplication on first use (argc must outlive it) and a backend over it.
// With no display to open it says so in one line on stderr and returns nullptr.
std::unique_ptr<fw::Backend> MakeBackend(int& argc, char** argv);

}  // namespace fw::qt
