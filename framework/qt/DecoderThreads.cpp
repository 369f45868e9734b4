#include "framework/qt/DecoderThreads.h"

#include <gst/gst.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>

namespace fw::qt {

namespace {

constexpr long long kOneThreadPixels = 1280LL * 720LL;
// Each frame thread holds a frame of its own: with one per core, a 4000 x 3000 movie kept
// over a gigabyte of frames, and decoded no faster than on four.
constexpr int kMostThreads = 4;
constexpr const char* kThreadsProperty = "max-threads";

bool IsVideoDecoder(GstElement* element) {
  GstElementFactory* factory = gst_element_get_factory(element);
  if (!factory) return false;
  const char* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
  if (!klass || !std::strstr(klass, "Decoder") || !std::strstr(klass, "Video")) return false;
  GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(element), kThreadsProperty);
  return spec && G_PARAM_SPEC_VALUE_TYPE(spec) == G_TYPE_INT && (spec->flags & G_PARAM_WRITABLE);
}

// On the decoder's input, before the decoder sees the stream's format and opens itself with
// its thread count; once.
GstPadProbeReturn OnFirstCaps(GstPad* pad, GstPadProbeInfo* info, gpointer) {
  GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
  if (!event || GST_EVENT_TYPE(event) != GST_EVENT_CAPS) return GST_PAD_PROBE_OK;
  GstCaps* caps = nullptr;
  gst_event_parse_caps(event, &caps);
  int width = 0;
  int height = 0;
  if (caps && gst_caps_get_size(caps) > 0) {
    const GstStructure* format = gst_caps_get_structure(caps, 0);
    gst_structure_get_int(format, "width", &width);
    gst_structure_get_int(format, "height", &height);
  }
  if (GstElement* decoder = gst_pad_get_parent_element(pad)) {
    g_object_set(decoder, kThreadsProperty, DecoderThreadsFor(width, height), nullptr);
    gst_object_unref(decoder);
  }
  return GST_PAD_PROBE_REMOVE;
}

// Runs for every element added to any bin, on the thread that adds it.
gboolean OnElementAdded(GSignalInvocationHint*, guint count, const GValue* params, gpointer) {
  if (count < 2 || !G_VALUE_HOLDS(&params[1], GST_TYPE_ELEMENT)) return TRUE;
  auto* element = static_cast<GstElement*>(g_value_get_object(&params[1]));
  if (!element || !IsVideoDecoder(element)) return TRUE;
  if (GstPad* input = gst_element_get_static_pad(element, "sink")) {
    gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, OnFirstCaps, nullptr, nullptr);
    gst_object_unref(input);
  }
  return TRUE;  // stays for the next element
}

}  // namespace

int DecoderThreadsFor(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  if (static_cast<long long>(width) * height <= kOneThreadPixels) return 1;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return std::min(kMostThreads, cores);
}

void LimitVideoDecoderThreads() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (!gst_init_check(nullptr, nullptr, nullptr)) return;
    g_signal_add_emission_hook(g_signal_lookup("element-added", GST_TYPE_BIN), 0, OnElementAdded, nullptr,
                               nullptr);
  });
}

}  // namespace fw::qt
