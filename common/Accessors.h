#pragma once
// Where pages/ and shell/ meet. Each side defines its own accessors and reaches the other's
// only through these declarations, so neither includes the other.

#include <cstdint>
#include <string>

#include "framework/Window.h"

namespace kelvora {

// Defined in pages/: the page window of an indice_pagina (0 to 4), through its accessor.
fw::Window& PageByIndex(std::int32_t indice_pagina);

// Defined in shell/: the open credits window, or a new one (visible at once).
fw::Window& CreditsWindow();

namespace Module1 {

// Defined in shell/: indice_pagina of the page whose lesson was chosen last (0 Menu ... 4 Menu4).
extern std::int32_t pagina_attiva;

// Defined in shell/: shows the player window with the lesson's caption and hands it the
// lesson's movie from folder VIDEO; a missing movie beeps, says so and ends the program.
void EseguiVideo(const std::string& codice_lezione, const std::string& titolo_lezione);

}  // namespace Module1
}  // namespace kelvora
