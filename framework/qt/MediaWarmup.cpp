#include "framework/qt/MediaWarmup.h"

#include "framework/qt/DecoderThreads.h"

#include <gst/gst.h>

#include <dlfcn.h>
#include <QLibraryInfo>
#include <QString>
#include <thread>

namespace fw::qt {

namespace {

// What a QuickTime movie with H.264 and AAC loads on its way to the first frame in Qt's
// GStreamer backend on a desktop with PulseAudio, the device probes included. A plugin that
// is not installed is skipped.
constexpr const char* kPlugins[] = {"coreelements", "playback",          "typefindfunctions", "isomp4",
                                    "libav",        "audioparsers",      "audioconvert",      "audioresample",
                                    "volume",       "videoconvertscale", "autodetect",        "pulseaudio",
                                    "video4linux2"};

void Warm(const QByteArray& qtMediaPlugin) {
  // GStreamer serialises initialisation and plugin loading itself; the GUI thread's own
  // gst_init (Qt's backend, the QuickTime check) then finds the work done or waits for it.
  if (!gst_init_check(nullptr, nullptr, nullptr)) return;
  // Before any pipeline: the first movie's decoder already takes its thread count.
  LimitVideoDecoderThreads();
  // First Qt's own GStreamer plugin and the libraries it links, which the first player needs
  // before any decoder; QPluginLoader then finds it loaded. Never closed, as Qt keeps it too.
  if (!qtMediaPlugin.isEmpty()) dlopen(qtMediaPlugin.constData(), RTLD_NOW);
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
  const QByteArray plugin = (QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/multimedia/libgstreamermediaplugin.so"))
                                .toLocal8Bit();
  warmup.thread = std::thread(Warm, plugin);
}

}  // namespace fw::qt
