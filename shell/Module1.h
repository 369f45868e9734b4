#pragma once
// The playback module: the page index of the lesson playing and the playback routine,
// with the small conversions the start-up and the running-time display share.

#include <cstdint>
#include <string>

namespace kelvora {

// The program's one double-to-integer conversion: truncation toward zero. NaN gives 0 and
// values beyond the 32-bit range give its nearest end, so no input is undefined.
std::int32_t CvtReal64ToSInt32(double value);

// "m:ss" of a time in seconds: minutes without leading zero and without upper bound,
// seconds always two digits.
std::string RunningTimeText(double seconds);

// Half a difference of sizes, for centring: d / 2.0 truncated toward zero.
std::int32_t CentreOffset(std::int32_t d);

namespace Module1 {

// indice_pagina of the page whose lesson was chosen last (0 Menu ... 4 Menu4).
extern std::int32_t pagina_attiva;

// Shows the player window with the lesson's caption and hands it the lesson's movie from
// folder VIDEO; a missing movie beeps, says so and ends the program.
void EseguiVideo(const std::string& codice_lezione, const std::string& titolo_lezione);

}  // namespace Module1
}  // namespace kelvora
