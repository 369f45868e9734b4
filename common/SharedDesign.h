#pragma once
// The page design's shared vocabulary: colours, the visited help tag, the link URLs and
// the link handler families (also used by the player window's web link).

#include <cstdint>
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

// lesson hover: finger pointer; an unplayed label (any colour but exactly the link colour)
// takes the hover colour.
bool LessonHover(fw::Control& me, const fw::EventArgs& args);
// lesson leave: standard pointer; an unplayed label takes the lesson colour again.
bool LessonLeave(fw::Control& me, const fw::EventArgs& args);
// lesson click: marks the label played, hides its page (through the page's accessor),
// stores the page's index and plays `code` with the label's text; returns False.
fw::Handler LessonClick(std::string code, std::int32_t indicePagina);

// page link click: the target page takes the own page's place, the own page hides, the
// target shows; both fetched anew through their accessors for every step.
fw::Handler PageLinkClick(std::int32_t targetIndice, std::int32_t ownIndice);

// redazione_MouseDown: shows the one credits window.
bool RedazioneMouseDown(fw::Control& me, const fw::EventArgs& args);
// esplora_DVD_MouseDown: a modal open dialog on the application's folder; the choice is
// not used.
bool EsploraDvdMouseDown(fw::Control& me, const fw::EventArgs& args);
// Btn_Esci_Action: ends the program with status 0.
bool BtnEsciAction(fw::Control& me, const fw::EventArgs& args);

}  // namespace kelvora
