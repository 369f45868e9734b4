#pragma once
// The page design's shared vocabulary: colours, the visited help tag, the link URLs and
// the link handler families (also used by the player window's web link).

#include <string>

#include "framework/Events.h"
#include "framework/Value.h"

namespace kelvora {

inline constexpr fw::Color kLinkColour{0x0000FF};
inline constexpr fw::Color kHoverColour{0xFF0000};
inline constexpr fw::Color kLessonColour{0x000000};
inline constexpr fw::Color kCurrentPageColour{0x808080};
inline constexpr fw::Color kRuleColour{0x15A5EA};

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

}  // namespace kelvora
