#pragma once
// What the lesson pages and the player and credits windows share: colours, the visited help
// tag, the link URLs, the link handler families and the page window property list.

#include <cstdint>
#include <string>

#include "framework/Events.h"
#include "framework/Value.h"

namespace kelvora {

inline constexpr fw::Color kLinkColor{0x0000FF};
inline constexpr fw::Color kHoverColor{0xFF0000};
inline constexpr fw::Color kLessonColor{0x000000};
inline constexpr fw::Color kCurrentPageColor{0x808080};
inline constexpr fw::Color kRuleColor{0x15A5EA};

inline constexpr const char* kVisitedHelpTag = "LEZIONE GIA' VISTA IN QUESTA SESSIONE DI LAVORO";

// The four links handed to the system, each one whole text.
std::string WebSiteUrl();       // "http://" + web host
std::string MailUrl();          // "mailto:" + contact mail address
std::string SubscriptionUrl();  // web site + "/index.php?option=..."
std::string MailingListUrl();   // web site + "/videotraining"

// link hover: finger pointer, hover colour, whatever the colour was.
bool LinkHover(fw::Control& me, const fw::EventArgs& args);
// link leave: standard pointer, link colour.
bool LinkLeave(fw::Control& me, const fw::EventArgs& args);
// URL link click: hands `url` to the system; returns False.
fw::Handler UrlLinkClick(std::string url);

// The one window property list of all five pages: hidden, 1000 x 700, not resizeable. The
// player and credits windows are told as changes to it.
const fw::PropertyList& PageWindowProperties();

}  // namespace kelvora
