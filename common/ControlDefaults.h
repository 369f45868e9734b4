#pragma once
// The values every control of a kind carries, on the lesson pages and in the player and
// credits windows alike (a control's list is its name, these, then its own values), and the
// one routine that creates a control from its table.

#include <string>

#include "framework/Control.h"
#include "framework/FolderItem.h"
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

// A control as its window's table gives it: what the one creation routine needs.
struct DesignTimeControl {
  std::string name;
  fw::ControlKind kind = fw::ControlKind::StaticText;
  fw::PropertyList properties;            // its whole design-time list, applied in one call
  double textSize = 0;                    // static text only, pixels; 0 leaves the framework's default
  fw::PicturePtr (*picture)() = nullptr;  // image well only; asked for once the well exists
};

// A static text with no text size of its own: its name, the kind's defaults, its own values.
inline DesignTimeControl StaticTextControl(const std::string& name, const fw::PropertyList& own) {
  return {.name = name,
          .kind = fw::ControlKind::StaticText,
          .properties = DesignList(name, StaticTextDefaults(), own)};
}

// The creation steps of every control of the pages, the player and the credits windows:
// added under its name; an image well's picture; a text control's own text size and text
// unit 0; then its design-time list. Each step after the first finds the control again by
// its name, as the handlers do.
fw::Control& CreateControl(fw::Window& window, const DesignTimeControl& control);

}  // namespace kelvora
