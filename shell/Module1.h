#pragma once
// The playback module: the page index of the lesson playing and the playback routine,
// with the small conversions the start-up and the running-time display share.

#include <cstdint>
#include <string>

#include "common/Accessors.h"  // Module1::pagina_attiva and Module1::EseguiVideo

namespace kelvora {

// The program's one double-to-integer conversion: truncation toward zero. NaN gives 0 and
// values beyond the 32-bit range give its nearest end, so no input is undefined.
std::int32_t CvtReal64ToSInt32(double value);

// "m:ss" of a time in seconds: minutes without leading zero and without upper bound,
// seconds always two digits.
std::string RunningTimeText(double seconds);

// Half a difference of sizes, for centring: d / 2.0 truncated toward zero.
std::int32_t CentreOffset(std::int32_t d);
}  // namespace kelvora
