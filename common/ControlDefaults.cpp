/*
 * Turns one row of a window's control table into a live control. The row's kind chooses the class
 * to add and the steps peculiar to it; all kinds then join again in one path that applies the
 * property list and returns the control.
 */
#include "common/ControlDefaults.h"

#include <type_traits>

#include "framework/Errors.h"

namespace kelvora {

namespace {

// Text unit 0 and, when the table gives one, the control's own text size.
template <class C>
void SetTextSizing(fw::Window& window, const DesignTimeControl& c) {
  // The button kinds have no TextSize property, so for those classes this branch is dropped at
  // compile time.
  if constexpr (std::is_same_v<C, fw::StaticText>) {
    if (c.textSize != 0) window.control<C>(c.name).setTextSize(c.textSize);
  }
  window.control<C>(c.name).setTextUnit(0);
}

}  // namespace

fw::Control& CreateControl(fw::Window& window, const DesignTimeControl& c) {
  switch (c.kind) {
    case fw::ControlKind::StaticText:
      window.New<fw::StaticText>(c.name);
      SetTextSizing<fw::StaticText>(window, c);
      break;
    case fw::ControlKind::PushButton:
      window.New<fw::PushButton>(c.name);
      SetTextSizing<fw::PushButton>(window, c);
      break;
    case fw::ControlKind::BevelButton:
      window.New<fw::BevelButton>(c.name);
      SetTextSizing<fw::BevelButton>(window, c);
      break;
    case fw::ControlKind::ImageWell:
      window.New<fw::ImageWell>(c.name);
      window.control<fw::ImageWell>(c.name).setImage(c.picture ? c.picture() : nullptr);
      break;
    case fw::ControlKind::Line:
      window.New<fw::Line>(c.name);
      break;
    case fw::ControlKind::MoviePlayer:
      window.New<fw::MoviePlayer>(c.name);
      break;
    case fw::ControlKind::Timer:
      window.New<fw::Timer>(c.name);
      break;
  }
  fw::Control& control = fw::Deref(window.controlByName(c.name));
  // Coming last, the list has the final word: a TextUnit in it would replace the 0 set above.
  control.apply(c.properties);
  return control;
}

}  // namespace kelvora
