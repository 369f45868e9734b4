#pragma once
// Loads the media stack (GStreamer's registry and the plugins a QuickTime movie plays through)
// on a thread of its own, so that the first movie does not wait for it on the GUI thread.

namespace fw::qt {

// Starts the warm-up once; later calls do nothing. The thread is joined at exit.
void StartMediaWarmup();

}  // namespace fw::qt
