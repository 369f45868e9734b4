#include "framework/qt/MediaWarmup.h"

#include "framework/qt/DecoderThreads.h"

#include <gst/gst.h>

#include <thread>

namespace fw::qt {

namespace {

// What a QuickTime movie with H.264 and AAC loads on its way to the first frame in our player
// on a desktop with PulseAudio. A plugin that is not installed is skipped.
constexpr const char* kPlugins[] = {
    "coreelements",  "playback", "typefindfunctions", "isomp4", "libav",     "audioparsers", "audioconvert",
    "audioresample", "volume",   "videoconvertscale", "app",    "pulseaudio"};

void Warm() {
  // GStreamer serialises initialisation and plugin loading itself; the GUI thread's own
  // gst_init (Qt's backend, the QuickTime check) then finds the work done or waits for it.
  if (!gst_init_check(nullptr, nullptr, nullptr)) return;
  // Before any pipeline: the first movie's decoder already takes its thread count.
  LimitVideoDecoderThreads();
  for (const char* name : kPlugins) {
    if (GstPlugin* plugin = gst_plugin_load_by_name(name)) gst_object_unref(plugin);
  }
}

struct Warmup {
  std::thread thread;
  ~Warmup() {
    if (thread.joinable()) thread.join();
  }
};

}  // namespace

void StartMediaWarmup() {
  static Warmup warmup;
  if (warmup.thread.joinable()) return;
  warmup.thread = std::thread(Warm);
}

}  // namespace fw::qt
