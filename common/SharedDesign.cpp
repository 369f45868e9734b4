/*
 * Builds the outgoing addresses from the settings and supplies the handlers that make a static
 * text behave as a link. Hover and leave work as a pair on the label's pointer and colour, while a
 * click passes on an address fixed when the handler was made.
 */
#include "common/SharedDesign.h"

#include "framework/Control.h"
#include "framework/Errors.h"
#include "framework/Services.h"
#include "kelvora/Settings.h"

namespace kelvora {

std::string WebSiteUrl() { return std::string("http://") + settings::kWebHost; }
std::string MailUrl() { return std::string("mailto:") + settings::kContactMail; }
std::string SubscriptionUrl() {
  return WebSiteUrl() + "/index.php?option=com_content&view=category&layout=blog&id=38&Itemid=64";
}
std::string MailingListUrl() { return WebSiteUrl() + "/videotraining"; }

// For static texts only: with another kind of control the cast gives null.
bool LinkHover(fw::Control& me, const fw::EventArgs&) {
  auto& label = fw::Deref(dynamic_cast<fw::StaticText*>(&me));
  label.setMouseCursor(fw::Cursor::FingerPointer);
  label.setTextColor(kHoverColor);
  return false;
}

// The colour from before the hover is not remembered: a label that started in kLessonColor would
// end in kLinkColor.
bool LinkLeave(fw::Control& me, const fw::EventArgs&) {
  auto& label = fw::Deref(dynamic_cast<fw::StaticText*>(&me));
  label.setMouseCursor(fw::Cursor::Standard);
  label.setTextColor(kLinkColor);
  return false;
}

// The closure holds its own string, so the handler can outlive the caller's.
fw::Handler UrlLinkClick(std::string url) {
  return [url = std::move(url)](fw::Control&, const fw::EventArgs&) {
    fw::ShowURL(url);
    return false;
  };
}

// Built on the first call and shared by reference afterwards, so a window that differs applies its
// changes separately.
const fw::PropertyList& PageWindowProperties() {
  static const fw::PropertyList list = {
      {"Placement", std::int32_t(0)},
      {"Width", std::int32_t(1000)},
      {"Height", std::int32_t(700)},
      {"MinWidth", std::int32_t(64)},
      {"MinHeight", std::int32_t(64)},
      {"MaxWidth", std::int32_t(32000)},
      {"MaxHeight", std::int32_t(32000)},
      {"Frame", std::int32_t(0)},
      {"Composite", true},
      {"HasBackColor", false},
      {"BackColor", fw::Color(0xFFFFFF)},
      {"Title", std::string("KelvoraPlayer 1.0 - ORVANTIA N.70 - CORSO COMPLETO TRAMEDA TQ4")},
      {"Visible", false},
      {"FullScreen", false},
      {"MenuBarVisible", true},
      {"CloseButton", false},
      {"Resizeable", false},
      {"LiveResize", false},
      {"MaximizeButton", false},
      {"MinimizeButton", true},
      {"MacProcID", std::int32_t(0)},
  };
  return list;
}

}  // namespace kelvora
