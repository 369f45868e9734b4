#include "framework/qt/MovieEngine.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <malloc.h>

#include <algorithm>
#include <optional>

#include "framework/qt/DecoderThreads.h"
#include "framework/qt/SoundOutput.h"

namespace fw::qt {

namespace {

using namespace std::chrono_literals;

// How often a playing movie's position is read.
constexpr auto kPositionInterval = 50ms;

// playbin's flags (GstPlayFlags, not in a public header): video and audio, decoded inside
// the pipeline; no subtitles and no visualisation.
constexpr guint kPlayVideo = 0x1;
constexpr guint kPlayAudio = 0x2;
constexpr guint kPlaySoftVolume = 0x10;

// A frame as GStreamer decoded it, mapped for reading for as long as an image shows it. The
// mapping holds the buffer alone: the sink reuses its sample for the next buffer, caps and
// segment, and may not while anyone else holds it.
struct MappedFrame {
  GstVideoFrame frame;
};

void ReleaseFrame(void* data) {
  auto* mapped = static_cast<MappedFrame*>(data);
  gst_video_frame_unmap(&mapped->frame);
  delete mapped;
}

// The sample's picture as an image that shares its memory; null if it cannot be read.
QImage ImageOf(GstSample* sample) {
  GstVideoInfo info;
  GstCaps* caps = gst_sample_get_caps(sample);
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (!caps || !buffer || !gst_video_info_from_caps(&info, caps)) return {};
  auto* mapped = new MappedFrame{};
  if (!gst_video_frame_map(&mapped->frame, &info, buffer, GST_MAP_READ)) {
    delete mapped;
    return {};
  }
  // BGRx in memory is Qt's RGB32 on a little-endian machine, xRGB on a big-endian one.
  return QImage(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&mapped->frame, 0)),
                GST_VIDEO_FRAME_WIDTH(&mapped->frame), GST_VIDEO_FRAME_HEIGHT(&mapped->frame),
                GST_VIDEO_FRAME_PLANE_STRIDE(&mapped->frame, 0), QImage::Format_RGB32, ReleaseFrame, mapped);
}

bool IsInside(GstObject* object, GstElement* element) {
  for (GstObject* o = object; o; o = GST_OBJECT_PARENT(o))
    if (o == GST_OBJECT(element)) return true;
  return false;
}

// Takes the pipeline down to NULL; false if it would not go. A decodebin asked to stop while
// its typefind fails (a file that holds no movie, let go as it opens) fails its step down to
// READY and leaves the pipeline there: asked again, it goes the rest of the way.
bool StopAll(GstElement* pipeline) {
  for (int attempt = 0; attempt < 3; ++attempt)
    if (gst_element_set_state(pipeline, GST_STATE_NULL) != GST_STATE_CHANGE_FAILURE) return true;
  return false;
}

// Keeps the clock running as a sound output would, and plays nothing.
GstElement* SilentOutput() {
  GstElement* sink = gst_element_factory_make("fakesink", nullptr);
  g_object_set(sink, "sync", TRUE, nullptr);
  return sink;
}

}  // namespace

struct MovieEngine::Request {
  enum class Kind { Open, Unload, Play, Pause, Stop, Seek, Volume, Mute, End };
  Kind kind = Kind::End;
  std::uint64_t number = 0;
  std::string uri{};
  bool flag = false;
  std::int64_t ms = 0;
  double value = 0.0;
};

// Everything that touches GStreamer; only ever used on the player's own thread.
//
// A playbin let go of its movie while its sinks were still being linked keeps half of that
// link: GStreamer 1.22's playsink rebuilds its sound chain during the teardown, and the next
// movie's chains clash with what is left of it on the stream synchroniser, which aborts the
// process. So the next movie gets the playbin only if its last movie got as far as its first
// frame and failed in nothing; any other is thrown away, and a new one made at once, while
// nobody waits for a movie. (A new playbin costs the next movie some 6 ms: it sorts
// GStreamer's every decoder and sink anew when the movie is first typed.)
struct MovieEngine::Pipeline {
  explicit Pipeline(MovieEngine& engine) : engine(engine) {}
  ~Pipeline() { destroy(); }

  MovieEngine& engine;
  GstElement* playbin = nullptr;
  bool clean = false;               // playbin is new, or its movie prerolled and failed in nothing
  GstElement* soundSink = nullptr;  // the one playbin has now
  std::string uri;                  // the movie's
  MovieReport state;                // what is reported, as this thread knows it
  bool wantPlaying = false;
  bool prerolled = false;
  bool atEnd = false;
  std::optional<std::int64_t> pendingSeek;  // asked for before the movie could seek

  // A new playbin in place of the one there was; none if GStreamer cannot make one.
  void renew() {
    destroy();
    clean = build();
  }

  // The playbin stopped and empty, fit for the next movie.
  void letGo() {
    if (!clean || !StopAll(playbin)) {
      renew();
      return;
    }
    g_object_set(playbin, "uri", nullptr, nullptr);
  }

  // A new playbin, its video going to an appsink; false if GStreamer cannot make one.
  bool build() {
    GstElement* bin = gst_element_factory_make("playbin", nullptr);
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    for (GstElement* made : {bin, sink})
      if (made) gst_object_ref_sink(made);
    if (!bin || !sink) {
      for (GstElement* made : {bin, sink})
        if (made) gst_object_unref(made);
      return false;
    }
    playbin = bin;
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx");
    // Only the newest frame waits: a painter slower than the decoder drops the older ones.
    g_object_set(sink, "caps", caps, "max-buffers", 1u, "drop", TRUE, "sync", TRUE, "enable-last-sample",
                 FALSE, "qos", TRUE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = [](GstAppSink* appsink, gpointer self) {
      return static_cast<Pipeline*>(self)->onSample(gst_app_sink_pull_preroll(appsink));
    };
    callbacks.new_sample = [](GstAppSink* appsink, gpointer self) {
      return static_cast<Pipeline*>(self)->onSample(gst_app_sink_pull_sample(appsink));
    };
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
    g_object_set(playbin, "video-sink", sink, "flags", kPlayVideo | kPlayAudio | kPlaySoftVolume, nullptr);
    gst_object_unref(sink);  // playbin holds it
    GstBus* bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(
        bus,
        [](GstBus*, GstMessage*, gpointer self) {
          static_cast<MovieEngine*>(self)->wakeForBus();
          return GST_BUS_PASS;
        },
        &engine, nullptr);
    gst_object_unref(bus);
    return true;
  }

  void destroy() {
    if (!playbin) return;
    StopAll(playbin);
    GstBus* bus = gst_element_get_bus(playbin);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_bus_set_flushing(bus, TRUE);
    gst_object_unref(bus);
    gst_object_unref(playbin);
    playbin = nullptr;
    soundSink = nullptr;
  }

  GstFlowReturn onSample(GstSample* sample) {
    if (!sample) return GST_FLOW_OK;
    QImage image = ImageOf(sample);
    gst_sample_unref(sample);  // the image holds the buffer
    if (!image.isNull()) engine.deliverFrame(std::move(image));
    return GST_FLOW_OK;
  }

  void open(const Request& r) {
    letGo();
    {
      const std::lock_guard lock(engine.mutex_);
      engine.currentMovie_ = r.number;
    }
    uri = r.uri;
    // The sound settings belong to the player, not to the movie.
    state = {.playing = r.flag, .loaded = true, .volume = state.volume, .muted = state.muted};
    prerolled = false;
    atEnd = false;
    pendingSeek.reset();
    wantPlaying = r.flag;
    GstElement* sound = OpenSoundOutput();
    start(sound);
    if (sound) gst_object_unref(sound);
  }

  // The movie of `uri` on the playbin let go of its last, sounding through `sound` (silent if
  // null), on its way to playing or paused as asked.
  void start(GstElement* sound) {
    state.silent = sound == nullptr;
    clean = false;
    if (!playbin) {
      state.failed = true;
      state.playing = false;
      wantPlaying = false;
      return;
    }
    soundSink = sound ? sound : SilentOutput();
    g_object_set(playbin, "audio-sink", soundSink, "uri", uri.c_str(), "volume", state.volume, "mute",
                 state.muted ? TRUE : FALSE, nullptr);
    gst_element_set_state(playbin, wantPlaying ? GST_STATE_PLAYING : GST_STATE_PAUSED);
  }

  void unload() {
    letGo();
    uri.clear();
    {
      const std::lock_guard lock(engine.mutex_);
      engine.currentMovie_ = 0;
      engine.frame_ = QImage();
    }
    state = {.idle = true, .volume = state.volume, .muted = state.muted};
    wantPlaying = false;
#ifdef __GLIBC__
    // A pipeline's threads leave their freed memory in malloc's per-thread arenas, where it
    // would stay: movie after movie the process grew by megabytes.
    malloc_trim(0);
#endif
  }

  bool usable() const { return state.loaded && !state.failed; }

  void play() {
    if (!usable()) return;
    wantPlaying = true;
    state.playing = true;
    if (atEnd) {
      atEnd = false;
      seekTo(0);
    }
    gst_element_set_state(playbin, GST_STATE_PLAYING);
  }

  void pause() {
    if (!usable()) return;
    wantPlaying = false;
    state.playing = false;
    gst_element_set_state(playbin, GST_STATE_PAUSED);
  }

  void stop() {
    if (!usable()) return;
    pause();
    atEnd = false;
    seekTo(0);
  }

  void seekTo(std::int64_t ms) {
    if (!usable()) return;
    ms = std::max<std::int64_t>(0, ms);
    // Past the end is the last frame; a seek asked before the length was known waits unclamped.
    if (state.durationMs > 0) ms = std::min(ms, state.durationMs - 1);
    state.positionMs = ms;
    atEnd = false;
    if (!prerolled) {
      pendingSeek = ms;
      return;
    }
    gst_element_seek_simple(playbin, GST_FORMAT_TIME,
                            static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                            ms * GST_MSECOND);
  }

  void carryOut(const Request& r) {
    using Kind = Request::Kind;
    switch (r.kind) {
      case Kind::Open:
        open(r);
        break;
      case Kind::Unload:
        unload();
        break;
      case Kind::Play:
        play();
        break;
      case Kind::Pause:
        pause();
        break;
      case Kind::Stop:
        stop();
        break;
      case Kind::Seek:
        seekTo(r.ms);
        break;
      case Kind::Volume:
        state.volume = std::clamp(r.value, 0.0, 1.0);
        if (playbin) g_object_set(playbin, "volume", state.volume, nullptr);
        break;
      case Kind::Mute:
        state.muted = r.flag;
        if (playbin) g_object_set(playbin, "mute", state.muted ? TRUE : FALSE, nullptr);
        break;
      case Kind::End:
        break;
    }
    state.request = r.number;
  }

  void fail() {
    StopAll(playbin);
    clean = false;
    state.failed = true;
    state.playing = false;
    state.positionMs = 0;
    state.durationMs = 0;
    state.seekable = false;
    wantPlaying = false;
  }

  // The sound output failed while playing (its server went away): the picture goes on, silent.
  void continueSilent() {
    const std::int64_t at = queryPosition().value_or(state.positionMs);
    renew();
    prerolled = false;
    pendingSeek = at;
    start(nullptr);
  }

  std::optional<std::int64_t> queryPosition() const {
    gint64 ns = 0;
    if (!gst_element_query_position(playbin, GST_FORMAT_TIME, &ns) || ns < 0) return std::nullopt;
    return ns / GST_MSECOND;
  }

  void readDuration() {
    gint64 ns = 0;
    if (gst_element_query_duration(playbin, GST_FORMAT_TIME, &ns) && ns > 0)
      state.durationMs = ns / GST_MSECOND;
    GstQuery* query = gst_query_new_seeking(GST_FORMAT_TIME);
    if (gst_element_query(playbin, query)) {
      gboolean seekable = FALSE;
      gst_query_parse_seeking(query, nullptr, &seekable, nullptr, nullptr);
      state.seekable = seekable;
    }
    gst_query_unref(query);
  }

  void handle(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
      case GST_MESSAGE_ERROR:
        if (!usable()) break;
        if (!state.silent && soundSink && IsInside(GST_MESSAGE_SRC(message), soundSink))
          continueSilent();
        else
          fail();
        break;
      case GST_MESSAGE_EOS:
        if (!usable()) break;
        atEnd = true;
        wantPlaying = false;
        state.playing = false;
        // Paused on the last frame: a step or a seek from here shows its frame and waits.
        gst_element_set_state(playbin, GST_STATE_PAUSED);
        readDuration();
        state.positionMs = state.durationMs;
        break;
      case GST_MESSAGE_ASYNC_DONE:
        if (!usable()) break;
        prerolled = true;
        clean = true;
        readDuration();
        if (pendingSeek) {
          const std::int64_t ms = *pendingSeek;
          pendingSeek.reset();
          seekTo(ms);
        }
        break;
      case GST_MESSAGE_DURATION_CHANGED:
        if (usable()) readDuration();
        break;
      default:
        break;
    }
  }

  void drainBus() {
    if (!playbin) return;
    GstBus* bus = gst_element_get_bus(playbin);
    // A message that starts the movie again on a new playbin ends the loop: the old playbin's
    // bus is flushing from then on, and gives no more.
    while (GstMessage* message = gst_bus_pop(bus)) {
      handle(message);
      gst_message_unref(message);
    }
    gst_object_unref(bus);
  }

  bool running() const { return playbin && usable() && wantPlaying && !atEnd; }

  void readPosition() {
    if (!running() || !prerolled || pendingSeek) return;
    if (const auto ms = queryPosition())
      state.positionMs = state.durationMs > 0 ? std::min(*ms, state.durationMs) : *ms;
  }
};

MovieEngine::MovieEngine() : thread_([this] { run(); }) {}

MovieEngine::~MovieEngine() {
  end();
  if (thread_.joinable()) thread_.join();
}

std::uint64_t MovieEngine::send(Request request) {
  std::uint64_t number;
  {
    const std::lock_guard lock(mutex_);
    number = request.number = ++nextRequest_;
    requests_.push_back(std::move(request));
  }
  wake_.notify_one();
  return number;
}

std::uint64_t MovieEngine::open(const std::filesystem::path& file, bool play) {
  std::string uri{};
  // The path goes to GStreamer as the system's bytes: a folder name that is not UTF-8 works.
  if (gchar* text = gst_filename_to_uri(file.c_str(), nullptr)) {
    uri = text;
    g_free(text);
  }
  return send({.kind = Request::Kind::Open, .uri = std::move(uri), .flag = play});
}

std::uint64_t MovieEngine::unload() { return send({.kind = Request::Kind::Unload}); }
std::uint64_t MovieEngine::play() { return send({.kind = Request::Kind::Play}); }
std::uint64_t MovieEngine::pause() { return send({.kind = Request::Kind::Pause}); }
std::uint64_t MovieEngine::stop() { return send({.kind = Request::Kind::Stop}); }
std::uint64_t MovieEngine::seek(std::int64_t ms) { return send({.kind = Request::Kind::Seek, .ms = ms}); }
std::uint64_t MovieEngine::setVolume(double volume) {
  return send({.kind = Request::Kind::Volume, .value = volume});
}
std::uint64_t MovieEngine::setMuted(bool muted) { return send({.kind = Request::Kind::Mute, .flag = muted}); }

void MovieEngine::end() {
  {
    const std::lock_guard lock(mutex_);
    if (ended_ || (!requests_.empty() && requests_.back().kind == Request::Kind::End)) return;
  }
  send({.kind = Request::Kind::End});
}

void MovieEngine::setDisplaySize(QSize size) {
  const std::lock_guard lock(mutex_);
  displaySize_ = size;
}

void MovieEngine::setListener(std::function<void()> listener) {
  const std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
  notified_ = false;
}

MovieEngine::News MovieEngine::collect() {
  const std::lock_guard lock(mutex_);
  notified_ = false;
  News news{report_, std::move(frame_), frameMovie_};
  frame_ = QImage();
  return news;
}

MovieReport MovieEngine::report() const {
  const std::lock_guard lock(mutex_);
  return report_;
}

bool MovieEngine::ended() const {
  const std::lock_guard lock(mutex_);
  return ended_;
}

bool MovieEngine::waitEnded(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  return endedChanged_.wait_for(lock, patience, [this] { return ended_; });
}

void MovieEngine::Abandon(std::unique_ptr<MovieEngine> engine) {
  if (!engine) return;
  // Still in use by its thread, which may never return: kept, and never destroyed.
  static auto* const left = new std::vector<std::unique_ptr<MovieEngine>>();
  engine->thread_.detach();
  left->push_back(std::move(engine));
}

void MovieEngine::notify() {
  std::function<void()> listener;
  {
    const std::lock_guard lock(mutex_);
    if (notified_ || !listener_) return;
    notified_ = true;
    listener = listener_;
  }
  listener();
}

void MovieEngine::deliverFrame(QImage image) {
  QSize display;
  std::uint64_t movie;
  {
    const std::lock_guard lock(mutex_);
    display = displaySize_;
    movie = currentMovie_;
  }
  if (movie == 0) return;
  if (display.isValid() && !display.isEmpty() &&
      (image.width() > 2 * display.width() || image.height() > 2 * display.height()))
    image = image.scaled(display, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  {
    const std::lock_guard lock(mutex_);
    if (movie != currentMovie_) return;
    frame_ = std::move(image);  // an older frame not yet collected is dropped here
    frameMovie_ = movie;
  }
  notify();
}

void MovieEngine::wakeForBus() {
  {
    const std::lock_guard lock(mutex_);
    busPending_ = true;
  }
  wake_.notify_one();
}

void MovieEngine::run() {
  LimitVideoDecoderThreads();
  Pipeline pipeline(*this);
  pipeline.renew();
  for (;;) {
    std::vector<Request> batch;
    {
      std::unique_lock lock(mutex_);
      const auto due = [this] { return !requests_.empty() || busPending_; };
      if (pipeline.running())
        wake_.wait_for(lock, kPositionInterval, due);
      else
        wake_.wait(lock, due);
      batch.swap(requests_);
      busPending_ = false;
    }
    bool ending = false;
    for (std::size_t i = 0; i < batch.size(); ++i) {
      const Request& r = batch[i];
      if (r.kind == Request::Kind::End) {
        ending = true;
        break;
      }
      // What an unload, an open or the end that follows in the same batch undoes is skipped:
      // a stop's seek on a movie that is being let go could only wait.
      const bool undone = std::any_of(
          batch.begin() + static_cast<std::ptrdiff_t>(i) + 1, batch.end(), [](const Request& later) {
            return later.kind == Request::Kind::Unload || later.kind == Request::Kind::Open ||
                   later.kind == Request::Kind::End;
          });
      const bool positional = r.kind == Request::Kind::Play || r.kind == Request::Kind::Pause ||
                              r.kind == Request::Kind::Stop || r.kind == Request::Kind::Seek;
      if (undone && positional) {
        pipeline.state.request = r.number;
      } else {
        pipeline.carryOut(r);
      }
    }
    if (!ending) {
      pipeline.drainBus();
      pipeline.readPosition();
    }
    if (ending) {
      pipeline.destroy();
      pipeline.state.request = batch.back().number;
    }
    {
      const std::lock_guard lock(mutex_);
      report_ = pipeline.state;
    }
    notify();
    if (ending) break;
  }
  {
    const std::lock_guard lock(mutex_);
    ended_ = true;
  }
  endedChanged_.notify_all();
  notify();
}

}  // namespace fw::qt
