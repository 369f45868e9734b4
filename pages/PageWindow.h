#pragma once
// The window every lesson-menu page is built on.

#include <string>

#include "framework/Value.h"
#include "framework/Window.h"

namespace kelvora {

// The one window property list of all five pages: hidden, 1000 x 700, not resizeable.
const fw::PropertyList& PageWindowProperties();

class PageWindow : public fw::Window {
 public:
  explicit PageWindow(std::string instanceName);

 protected:
  void Layout() override;
};

}  // namespace kelvora
