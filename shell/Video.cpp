/*
 * Builds the window that plays a lesson's movie, keeps its running time on show and leads back to
 * a page. Layout applies the window properties; CreateControls then adds the controls and binds
 * handlers to those that react. From there control comes in through the handlers: the timer copies
 * the movie's position and length into a label, and the button closes this window and shows the
 * page chosen by Module1::pagina_attiva, which is only read here. Controls are found again by
 * name, so the string given at creation and the one used for lookup must agree.
 */
#include "shell/Video.h"

#include <string>

#include "common/Accessors.h"
#include "common/ControlDefaults.h"
#include "common/SharedDesign.h"
#include "framework/Control.h"
#include "kelvora/Settings.h"
#include "shell/Module1.h"

namespace kelvora {

namespace {

// The page window properties but for four entries.
const fw::PropertyList& PlayerWindowProperties() {
  // Built on the first call and shared from then on, so PageWindowProperties() is not needed while
  // the program's globals are still being set up.
  static const fw::PropertyList list =
      fw::WithChanges(PageWindowProperties(),
                      {{"Placement", 1}, {"MinWidth", 1000}, {"MinHeight", 700}, {"Composite", false}});
  return list;
}

// A plain single-line black label of the player window.
fw::PropertyList PlainLabel(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                            const std::string& text, std::int32_t tabIndex) {
  // Callers choose only place, text and tab index; a label that needs another colour, weight or
  // alignment, such as the web link, spells out its own list.
  return {{"Left", left},         {"Top", top},    {"Width", width},    {"Height", height},
          {"TabIndex", tabIndex}, {"Text", text},  {"TextAlign", 0},    {"TextColor", fw::Color(0x000000)},
          {"Multiline", false},   {"Bold", false}, {"Underline", false}};
}

}  // namespace

Video::Video() : fw::Window("Video.Video") {
  // The window's own event is bound here; those of the controls wait for CreateControls0, where
  // the controls come into being.
  bindEvent("Resizing", "Event_Resizing", [this] { Event_Resizing(); });
}

// Uses the same name that the constructor passes to fw::Window; change the two together.
Video& VideoInstance() { return fw::ImplicitInstance<Video>("Video.Video"); }

void Video::Layout() { apply(PlayerWindowProperties()); }

void Video::CreateControls() { CreateControls0(); }

// Each bind follows the creation of its control, because control<T>(name) looks up one that is
// already there. Keep that order when adding controls.
void Video::CreateControls0() {
  // The movie spans 26 to 974 across (26 + 948) and ends at 654 (6 + 648). With the minimum width
  // of 1000 that leaves 26 on both sides, and the row of labels starts below it at 659.
  CreateControl(*this, {.name = "MoviePlayer1",
                        .kind = fw::ControlKind::MoviePlayer,
                        .properties = {{"Name", std::string("MoviePlayer1")},
                                       {"Index", fw::kNoIndex},
                                       {"Left", 26},
                                       {"Top", 6},
                                       {"Width", 948},
                                       {"Height", 648},
                                       {"LockLeft", true},
                                       {"LockTop", true},
                                       {"LockRight", false},
                                       {"LockBottom", false},
                                       {"TabPanelIndex", 0},
                                       {"TabIndex", 0},
                                       {"TabStop", true},
                                       {"AutoResize", false},
                                       {"Border", false},
                                       {"Speaker", true},
                                       {"HasStep", true},
                                       {"Visible", true},
                                       {"HelpTag", std::string()},
                                       {"AutoDeactivate", true},
                                       {"PlayerType", 1},
                                       {"Controller", 2},
                                       {"AutoPlay", true},
                                       {"Looping", false},
                                       {"Palindrome", false},
                                       {"InitialParent", std::string()}}});

  CreateControl(
      *this,
      {.name = "Timer1", .kind = fw::ControlKind::Timer, .properties = {{"Mode", 2}, {"Period", 333}}});
  // The handler captures this, so it must not be called once the window is gone; the same holds
  // for the button's handler below.
  control<fw::Timer>("Timer1").bind(fw::event::Action, "Timer1_Action",
                                    [this](fw::Control&, const fw::EventArgs&) {
                                      Timer1_Action();
                                      return false;
                                    });

  CreateControl(*this,
                StaticTextControl("Copyright", PlainLabel(615, 659, 170, 13, settings::kCopyrightNotice, 2)));

  // The right edge, 788 + 186 = 974, lines up with the movie's, and the bottom, 676 + 22 = 698,
  // just fits the minimum height of 700.
  CreateControl(*this, {.name = "BtnRitornoMenu",
                        .kind = fw::ControlKind::PushButton,
                        .properties = DesignList("BtnRitornoMenu", PushButtonDefaults(),
                                                 {{"Left", 788},
                                                  {"Top", 676},
                                                  {"Width", 186},
                                                  {"Height", 22},
                                                  {"TabIndex", 3},
                                                  {"Caption", std::string("VAI AL MENU LEZIONI")},
                                                  {"Bold", true}})});
  control<fw::PushButton>("BtnRitornoMenu")
      .bind(fw::event::Action, "BtnRitornoMenu_Action", [this](fw::Control&, const fw::EventArgs&) {
        BtnRitornoMenu_Action();
        return false;
      });

  // Created without text. It ends at 26 + 696 = 722, clear of the button at 788, and shares the
  // button's bottom edge of 698.
  CreateControl(*this, StaticTextControl("DescrizioneLezione", PlainLabel(26, 678, 696, 20, "", 4)));

  // Empty until Timer1_Action first runs, which then rewrites the whole text each time.
  CreateControl(*this, StaticTextControl("TempoCorrente", PlainLabel(26, 659, 165, 13, "", 5)));

  CreateControl(*this, StaticTextControl("www_kelvoramedia", {{"Left", 821},
                                                              {"Top", 659},
                                                              {"Width", 153},
                                                              {"Height", 14},
                                                              {"TabIndex", 6},
                                                              {"Text", std::string(settings::kWebHost)},
                                                              {"TextAlign", 1},
                                                              {"TextColor", kLinkColor},
                                                              {"Multiline", true},
                                                              {"Bold", true},
                                                              {"Underline", false}}));
  // The pages' web-link families, bound in the order MouseDown, MouseMove, MouseExit.
  control<fw::StaticText>("www_kelvoramedia")
      .bind(fw::event::MouseDown, "www_kelvoramedia_MouseDown", UrlLinkClick(WebSiteUrl()));
  // LinkHover and LinkLeave are bound directly, while the click handler above is the result of a
  // call that receives the address once, as the controls are built.
  control<fw::StaticText>("www_kelvoramedia")
      .bind(fw::event::MouseMove, "www_kelvoramedia_MouseMove", LinkHover);
  control<fw::StaticText>("www_kelvoramedia")
      .bind(fw::event::MouseExit, "www_kelvoramedia_MouseExit", LinkLeave);
}

// Reads both times afresh on each tick, so a length that changes after opening shows at the next
// one. A position of 75 seconds in a movie of 600 gives "1:15 di 10:00"; a length of 3725 seconds
// reads "62:05", as minutes do not roll over into hours.
void Video::Timer1_Action() {
  const double position = control<fw::MoviePlayer>("MoviePlayer1").Position();
  const double duration = control<fw::MoviePlayer>("MoviePlayer1").Duration();
  control<fw::StaticText>("TempoCorrente")
      .setText(RunningTimeText(position) + " di " + RunningTimeText(duration));
}

// With this window at left 140 and top 90 and an active index of 2, page 2 is moved to 140, 90 and
// shown. The index is checked only after closing, so this window closes even when there is no page
// to show.
void Video::BtnRitornoMenu_Action() {
  control<fw::MoviePlayer>("MoviePlayer1").Stop();
  // Read before closing, while the window still stands where the user saw it.
  const std::int32_t top = Top();
  const std::int32_t left = Left();
  // From here on only the two locals, the global index and the pages are used, so the rest does
  // not depend on what closing does to this window. Keep it free of member access.
  Close();
  // Only the five pages (0 to 4): any other index shows no page and the handler just ends.
  if (Module1::pagina_attiva < 0 || Module1::pagina_attiva > 4) return;
  // Each setting takes the page afresh through its accessor.
  PageByIndex(Module1::pagina_attiva).setTop(top);
  PageByIndex(Module1::pagina_attiva).setLeft(left);
  // Shown last, so that the page appears already in place instead of jumping there.
  PageByIndex(Module1::pagina_attiva).setVisible(true);
}

}  // namespace kelvora
