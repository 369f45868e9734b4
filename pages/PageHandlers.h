#pragma once
// The handler families only the lesson-menu pages bind: lessons, page links and the side
// panel's credits, disc folder and exit controls.

#include <cstdint>
#include <string>

#include "framework/Events.h"

namespace kelvora {

// lesson hover: finger pointer; an unplayed label (any colour but exactly the link colour)
// takes the hover colour.
bool LessonHover(fw::Control& me, const fw::EventArgs& args);
// lesson leave: standard pointer; an unplayed label takes the lesson colour again.
bool LessonLeave(fw::Control& me, const fw::EventArgs& args);
// lesson click: marks the label played, hides its page (through the page's accessor),
// stores the page's index and plays `code` with the label's text; returns False.
fw::Handler LessonClick(std::string code, std::int32_t indice_pagina);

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
