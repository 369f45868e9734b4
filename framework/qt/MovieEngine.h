#pragma once
// One movie player: a GStreamer playbin and the thread that alone calls into it (a new playbin
// after a movie that went wrong or was let go before its first frame).
//
// Nearly every GStreamer call can wait: for a pipeline to preroll, for a streaming thread
// stuck in the read of a scratched disc, for a sound server. None of them is made on the
// caller's thread: requests are queued and return at once, and what the player did comes
// back as values (a report, the newest frame). A player stuck in one call holds its own
// thread and nothing else.

#include <QImage>
#include <QSize>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fw::qt {

// What a player last reported. `request` is the number of the last request it carried out:
// the values are those of the state after it.
struct MovieReport {
  std::uint64_t request = 0;
  std::int64_t positionMs = 0;
  std::int64_t durationMs = 0;  // 0 until known
  bool playing = false;         // playing, or on its way to it
  bool loaded = false;          // holds a movie it can play
  bool failed = false;          // the file holds nothing it can play
  bool seekable = false;
  bool silent = false;  // no sound output would open: the picture plays alone
  bool idle = false;    // unloaded: no movie, no file open
  double volume = 1.0;
  bool muted = false;
};

class MovieEngine {
 public:
  MovieEngine();
  // Ends the thread if need be and waits for it: only for a player that has ended or can.
  ~MovieEngine();
  MovieEngine(const MovieEngine&) = delete;
  MovieEngine& operator=(const MovieEngine&) = delete;

  // Requests. Each returns at once with its number.
  std::uint64_t open(const std::filesystem::path& file, bool play);
  std::uint64_t unload();  // stop and let go of the file
  std::uint64_t play();
  std::uint64_t pause();
  std::uint64_t stop();  // paused at the beginning
  std::uint64_t seek(std::int64_t ms);
  std::uint64_t setVolume(double volume);  // 0 to 1
  std::uint64_t setMuted(bool muted);
  // The thread ends after the requests before this one.
  void end();

  // Frames larger than twice this size are scaled down to fit it before they are handed on,
  // so that a picture too big for the machine costs the painter no more than a small one.
  void setDisplaySize(QSize size);

  // Called, from any thread and outside every lock, when a report or a frame is new. Once
  // called it is not called again until collect() has been.
  void setListener(std::function<void()> listener);

  struct News {
    MovieReport report;
    QImage frame;                  // the newest frame not yet collected, or null; older ones are dropped
    std::uint64_t frameMovie = 0;  // the number of the open request the frame belongs to
  };
  News collect();
  MovieReport report() const;

  bool ended() const;
  // Waits at most `patience` for the thread to end; true if it has.
  bool waitEnded(std::chrono::milliseconds patience);
  // Leaves a thread that does not end (stuck in a call) to itself: this object then stays
  // allocated for it, and the destructor no longer waits.
  static void Abandon(std::unique_ptr<MovieEngine> engine);

 private:
  struct Request;
  struct Pipeline;
  std::uint64_t send(Request request);
  void run();
  void notify();
  void wakeForBus();
  void deliverFrame(QImage image);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Request> requests_;
  bool busPending_ = false;
  std::uint64_t nextRequest_ = 0;
  MovieReport report_;
  QImage frame_;
  std::uint64_t frameMovie_ = 0;
  std::uint64_t currentMovie_ = 0;
  QSize displaySize_;
  bool notified_ = false;
  bool ended_ = false;
  std::condition_variable endedChanged_;
  std::function<void()> listener_;
  std::thread thread_;
};

}  // namespace fw::qt
