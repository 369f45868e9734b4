#pragma once
// The values every control of a kind carries, on the lesson pages and in the player and
// credits windows alike; a control's list is its name, these, then its own values.

#include <string>

#include "framework/Control.h"
#include "framework/Value.h"
#include "framework/Window.h"

namespace kelvora {

inline fw::PropertyList RectControlDefaults() {
  return {{"Index", fw::kNoIndex}, {"TabPanelIndex", 0},
          {"Visible", true},       {"InitialParent", std::string()},
          {"LockLeft", true},      {"LockTop", true},
          {"LockRight", false},    {"LockBottom", false},
          {"Enabled", true},       {"HelpTag", std::string()},
          {"AutoDeactivate", true}};
}

inline fw::PropertyList StaticTextDefaults() {
  fw::PropertyList list = RectControlDefaults();
  list.insert(list.end(), {{"TextFont", std::string("System")},
                           {"Italic", false},
                           {"Selectable", false},
                           {"Transparent", false},
                           {"DataSource", std::string()},
                           {"DataField", std::string()}});
  return list;
}

inline fw::PropertyList PushButtonDefaults() {
  fw::PropertyList list = RectControlDefaults();
  list.insert(list.end(), {{"TabStop", true},
                           {"TextFont", std::string("System")},
                           {"Italic", false},
                           {"Underline", false},
                           {"Default", false},
                           {"Cancel", false}});
  return list;
}

inline fw::PropertyList ImageWellDefaults() {
  fw::PropertyList list = RectControlDefaults();
  list.emplace_back("TabStop", true);
  return list;
}

// Name, then the kind's defaults, then the control's own values (which win).
inline fw::PropertyList DesignList(const std::string& name, fw::PropertyList defaults,
                                   const fw::PropertyList& own) {
  fw::PropertyList list{{"Name", name}};
  list.insert(list.end(), defaults.begin(), defaults.end());
  list.insert(list.end(), own.begin(), own.end());
  return list;
}

// The creation steps of a static text with no text size of its own: added under its name,
// text unit 0, then its design-time list.
inline fw::StaticText& NewStaticText(fw::Window& window, const std::string& name,
                                     const fw::PropertyList& own) {
  window.New<fw::StaticText>(name);
  window.control<fw::StaticText>(name).setTextUnit(0);
  window.control<fw::StaticText>(name).apply(DesignList(name, StaticTextDefaults(), own));
  return window.control<fw::StaticText>(name);
}

}  // namespace kelvora
