#include "framework/Runtime.h"
#include "framework/qt/QtBackend.h"
#include "shell/Program.h"

int main(int argc, char** argv) {
  fw::Runtime::init(fw::qt::MakeBackend(argc, argv));
  return kelvora::ProgramEntry();
}
