#include "shell/Program.h"

#include <exception>

#include "common/BundlePictures.h"
#include "framework/Runtime.h"
#include "shell/App.h"
#include "shell/Module1.h"

namespace kelvora {

void InitialiseModules() {
  Module1::pagina_attiva = 0;
  ResetBundlePictures();
}

void FinaliseModules() { FileTypes1::pQuicktime.reset(); }

void ProgramStart() {
  InitialiseModules();
  // The framework runs the start-up routine, then raises the application's Open event.
  fw::Runtime::get().initialize(Startup);
}

int ProgramEntry() {
  int status = 0;
  try {
    ProgramStart();
    status = fw::Runtime::get().run();
  } catch (const std::exception& e) {
    // Last resort for what escapes the framework's own handler guard.
    if (fw::Runtime::active()) fw::Runtime::get().backend().reportUnhandledException(e.what());
    status = fw::kUnhandledExceptionStatus;
  }
  // Finalisation: the windows first, then the file type, which withdraws its registration.
  if (fw::Runtime::active()) fw::Runtime::get().releaseWindows();
  FinaliseModules();
  fw::Runtime::shutdown();
  return status;
}

}  // namespace kelvora
