/*
 * Builds the credits window: a block of credits text, a close button, a second text block and a
 * picture beside it. Layout applies the page window's properties with this window's own changes,
 * and CreateControls makes the four controls at fixed positions. The button's action is bound to a
 * lambda that calls back into the window, which then closes itself. Other code reaches the window
 * through the two accessors, which give the same implicit instance.
 */
#include "shell/Credit.h"

#include <string>

#include "common/Accessors.h"
#include "common/BundlePictures.h"
#include "common/ControlDefaults.h"
#include "common/SharedDesign.h"
#include "framework/Control.h"
#include "kelvora/Settings.h"

namespace kelvora {

namespace {

// Unlike a page: its own size and title, visible from the start, a close button, no minimise.
const fw::PropertyList& CreditsWindowProperties() {
  // A function-local static: the list is built on the first call, and later calls return a
  // reference to the same one. WithChanges starts from the page window's list, so a change to
  // those shared properties also reaches this window unless the property is named here.
  static const fw::PropertyList list =
      fw::WithChanges(PageWindowProperties(), {{"Placement", 1},
                                               {"Width", 502},
                                               {"Height", 578},
                                               {"Composite", false},
                                               {"Title", std::string("Redazione ") + settings::kImprintName},
                                               {"Visible", true},
                                               {"CloseButton", true},
                                               {"MinimizeButton", false}});
  return list;
}

// The properties that the window's two text blocks share. Only position, size, text, alignment and
// TabIndex vary; both are multiline, plain and black.
fw::PropertyList TextBlock(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                           const std::string& text, std::int32_t align, std::int32_t tabIndex) {
  return {{"Left", left},      {"Top", top},           {"Width", width},
          {"Height", height},  {"TabIndex", tabIndex}, {"TabStop", true},
          {"Text", text},      {"TextAlign", align},   {"TextColor", fw::Color(0x000000)},
          {"Multiline", true}, {"Bold", false},        {"Underline", false}};
}

}  // namespace

Credit& CreditInstance() { return fw::ImplicitInstance<Credit>("Credit.Credit"); }
// Returns the base type, so a caller can use the credits window without knowing the Credit class.
fw::Window& CreditsWindow() { return CreditInstance(); }

void Credit::Layout() { apply(CreditsWindowProperties()); }

void Credit::CreateControls() { CreateControls0(); }

// The positions are worked out by hand against the 502 x 578 window, so a change of size or place
// must be checked against the neighbouring controls. TabIndex runs 0, 1, 3, 4 in creation order; 2
// is not used here.
void Credit::CreateControls0() {
  CreateControl(*this,
                StaticTextControl("StaticText1", TextBlock(20, 25, 470, 262, settings::kCreditsText, 1, 0)));

  // This list is written out in full, Name and Index included, with no defaults list beneath it as
  // the picture has. The right edge is 350 + 132 = 482, 20 short of the window's width, and the
  // bottom is 542 + 22 = 564, 14 short of its height.
  CreateControl(*this, {.name = "BevelButton1",
                        .kind = fw::ControlKind::BevelButton,
                        .properties = {{"Name", std::string("BevelButton1")},
                                       {"Index", fw::kNoIndex},
                                       {"Left", 350},
                                       {"Top", 542},
                                       {"Width", 132},
                                       {"Height", 22},
                                       {"LockLeft", false},
                                       {"LockTop", false},
                                       {"LockRight", false},
                                       {"LockBottom", false},
                                       {"TabPanelIndex", 0},
                                       {"TabIndex", 1},
                                       {"TabStop", true},
                                       {"InitialParent", std::string()},
                                       {"Visible", true},
                                       {"HelpTag", std::string()},
                                       {"AutoDeactivate", true},
                                       {"Enabled", true},
                                       {"Caption", std::string("Chiudi")},
                                       {"CaptionAlign", 3},
                                       {"CaptionPlacement", 1},
                                       {"CaptionDelta", 0},
                                       {"IconAlign", 0},
                                       {"IconDX", 0},
                                       {"IconDY", 0},
                                       {"Bevel", 0},
                                       {"HasMenu", 0},
                                       {"HasBackColor", false},
                                       {"BackColor", fw::Color(0x000000)},
                                       {"TextColor", fw::Color(0x000000)},
                                       {"Value", false},
                                       {"MenuValue", 0},
                                       {"ButtonType", 0},
                                       {"AcceptFocus", false},
                                       {"TextFont", std::string("System")},
                                       {"Bold", false},
                                       {"Italic", false},
                                       {"Underline", false}}});
  // The lookup is by name and type, so it must come after the control is created and use the same
  // name. The lambda captures this, so it must not be run once the window is gone.
  control<fw::BevelButton>("BevelButton1")
      .bind(fw::event::Action, "BevelButton1_Action", [this](fw::Control&, const fw::EventArgs&) {
        BevelButton1_Action();
        return false;
      });

  // Ends at 324 + 206 = 530, 12 above the close button; a taller block would run into it.
  CreateControl(
      *this, StaticTextControl("StaticText2", TextBlock(164, 324, 282, 206, settings::kTeacherText, 0, 3)));

  // Sits left of the second text block: its right edge is 29 + 119 = 148, and the text starts at
  // 164. The changes listed here are laid over the image well defaults, and the picture is passed
  // as a function, not as a loaded image.
  CreateControl(*this, {.name = "insegnante",
                        .kind = fw::ControlKind::ImageWell,
                        .properties = DesignList(
                            "insegnante", ImageWellDefaults(),
                            {{"Left", 29}, {"Top", 327}, {"Width", 119}, {"Height", 154}, {"TabIndex", 4}}),
                        .picture = &teacher});
}

// The bound lambda uses nothing of the window after this returns; keep it so if more work is added
// to the action.
void Credit::BevelButton1_Action() { Close(); }

}  // namespace kelvora
