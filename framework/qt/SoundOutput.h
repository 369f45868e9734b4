#pragma once
// A movie's sound output, PulseAudio or else ALSA, opened within a deadline.
//
// Opening one connects to the sound server, and a server that has stopped answering (frozen,
// or behind a stuck Bluetooth output) would hold the caller until it answers again. Every
// open runs on one thread of its own; past the deadline the movie goes without sound, and an
// open that has not returned is left to that thread, which lets go of its sink when it does.

#include <gst/gst.h>

#include <chrono>

namespace fw::qt {

// How long a movie waits for its sound output.
inline constexpr std::chrono::milliseconds kSoundOutputDeadline{1000};

// A new sound output in READY, the caller's to unref; nullptr when none opens within
// `deadline`. While an earlier open is still stuck, this one waits (within its deadline) for
// that one to return rather than start another that would hang the same way.
GstElement* OpenSoundOutput(std::chrono::milliseconds deadline = kSoundOutputDeadline);

}  // namespace fw::qt
