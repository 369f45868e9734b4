#include "framework/qt/SoundOutput.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace fw::qt {

namespace {

void Release(GstElement* sink) {
  gst_element_set_state(sink, GST_STATE_NULL);
  gst_object_unref(sink);
}

// Asks the output what it can play, which takes the sound server's answer. pulsesink shares
// one connection among its sinks: while another movie's sink still holds one the server has
// stopped answering, a new sink opens on it at once and would wait later, holding its movie's
// first frame.
void AskServer(GstElement* sink) {
  GstPad* pad = gst_element_get_static_pad(sink, "sink");
  if (!pad) return;
  if (GstCaps* caps = gst_pad_query_caps(pad, nullptr)) gst_caps_unref(caps);
  gst_object_unref(pad);
}

// A sound output that opens now, or nullptr; it waits as long as the sound server does. A new
// one for every movie: one whose server has gone away would hold the next movie on its first
// frame.
GstElement* OpenNow() {
  for (const char* factory : {"pulsesink", "alsasink"}) {
    GstElement* sink = gst_element_factory_make(factory, nullptr);
    if (!sink) continue;
    gst_object_ref_sink(sink);
    if (gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
      AskServer(sink);
      return sink;
    }
    Release(sink);
  }
  return nullptr;
}

// One thread opens every sound output in turn. A server that does not answer holds that thread
// alone: the next movie's open waits behind the stuck one instead of hanging a thread of its
// own (pulsesink would only wait on the same unanswered connection).
class Opener {
 public:
  static Opener& Get() {
    // Never destroyed: its thread may still be stuck in an open when the program ends, and
    // what that open holds stays reachable from here.
    static auto* const opener = new Opener();
    return *opener;
  }

  GstElement* open(std::chrono::milliseconds deadline) {
    auto attempt = std::make_shared<Attempt>();
    std::unique_lock lock(mutex_);
    due_.push_back(attempt);
    work_.notify_one();
    if (!done_.wait_for(lock, deadline, [&] { return attempt->done; })) {
      attempt->abandoned = true;  // a sink it opens later is the thread's to let go
      return nullptr;
    }
    return attempt->sink;
  }

 private:
  struct Attempt {
    GstElement* sink = nullptr;
    bool done = false;
    bool abandoned = false;  // its movie has gone on without sound
  };

  Opener() {
    std::thread([this] { run(); }).detach();
  }

  void run() {
    for (;;) {
      std::shared_ptr<Attempt> attempt;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [this] { return !due_.empty(); });
        attempt = std::move(due_.front());
        due_.pop_front();
        if (attempt->abandoned) continue;
      }
      GstElement* sink = OpenNow();
      {
        const std::lock_guard lock(mutex_);
        if (!attempt->abandoned) {
          attempt->sink = std::exchange(sink, nullptr);
          attempt->done = true;
        }
      }
      done_.notify_all();
      if (sink) Release(sink);  // on this thread: the movie it was for has gone on without it
    }
  }

  std::mutex mutex_;
  std::condition_variable work_;  // an attempt is due
  std::condition_variable done_;  // an attempt is done
  std::deque<std::shared_ptr<Attempt>> due_;
};

}  // namespace

GstElement* OpenSoundOutput(std::chrono::milliseconds deadline) { return Opener::Get().open(deadline); }

}  // namespace fw::qt
