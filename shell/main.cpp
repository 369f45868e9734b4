/*
 * Creates the Qt backend, installs it in the runtime and returns ProgramEntry's status to the
 * system.
 */
#include "framework/Runtime.h"
#include "framework/qt/QtBackend.h"
#include "shell/Program.h"

#include <utility>

int main(int argc, char** argv) {
  auto backend = fw::qt::MakeBackend(argc, argv);
  if (!backend) return 1;  // no display: already said
  // Must precede ProgramEntry, which uses the runtime and shuts it down itself.
  fw::Runtime::init(std::move(backend));
  return kelvora::ProgramEntry();
}
