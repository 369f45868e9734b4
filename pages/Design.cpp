/*
 * Composes the link addresses from the configured host and mail address on each call, and supplies
 * the hover, leave and click handlers, which all return false.
 */
#include "pages/Design.h"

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

bool LinkHover(fw::Control& me, const fw::EventArgs&) {
  // The cast yields null for a control that is not a StaticText, so attach this handler to text
  // labels only.
  auto& label = fw::Deref(dynamic_cast<fw::StaticText*>(&me));
  label.setMouseCursor(fw::Cursor::FingerPointer);
  label.setTextColor(kHoverColour);
  return false;
}

bool LinkLeave(fw::Control& me, const fw::EventArgs&) {
  auto& label = fw::Deref(dynamic_cast<fw::StaticText*>(&me));
  label.setMouseCursor(fw::Cursor::Standard);
  label.setTextColor(kLinkColour);
  return false;
}

fw::Handler UrlLinkClick(std::string url) {
  // The closure owns the address, so the handler can outlive the caller's string.
  return [url = std::move(url)](fw::Control&, const fw::EventArgs&) {
    fw::ShowURL(url);
    return false;
  };
}

}  // namespace kelvora
