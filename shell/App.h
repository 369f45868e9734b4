#pragma once
// The application object, the declared movie file type and the start-up routine.

#include <memory>

#include "framework/Runtime.h"
#include "framework/Services.h"

namespace kelvora {

class App : public fw::Application {
 public:
  // Screen check, window reset and centring, QuickTime check, then the presentation.
  void Event_Open() override;
};

namespace FileTypes1 {
// The QuickTime movie type, declared for the life of the process.
extern std::unique_ptr<fw::FileType> pQuicktime;
void Initialize();
}  // namespace FileTypes1

// The start-up routine the framework runs while it initialises (the design's "_Startup").
void Startup();

}  // namespace kelvora
