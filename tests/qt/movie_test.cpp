// The movie player on GStreamer: a generated QuickTime movie really plays and paints its
// frames; broken files, a read that never returns and a lost sound server hold nothing but
// their own player; players are kept, retired and ended by one owner; the QuickTime check
// asks GStreamer.

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "QtTestSupport.h"
#include "framework/FolderItem.h"
#include "framework/Services.h"
#include "framework/qt/MovieEngine.h"
#include "framework/qt/PlayerPool.h"
#include "framework/qt/QtPeers.h"

namespace {

using qttest::OpenWindow;
using qttest::TestWindow;

class MovieTest : public qttest::QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    // Red picture and a tone, three seconds, as the course's movies are made: H.264 + AAC.
    const int status =
        QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "color=red:s=320x240:d=3",
                                     "-f", "lavfi", "-i", "sine=d=3", "-c:v", "libx264", "-pix_fmt",
                                     "yuv420p", "-c:a", "aac", dir_->filePath("x.mov")});
    ASSERT_EQ(status, 0) << "ffmpeg could not make the test movie";
    QFile corrupt(dir_->filePath("corrupt.mov"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(QByteArray(4096, '\x5a'));
    corrupt.close();
    QFile empty(dir_->filePath("empty.mov"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Opening a FIFO for reading waits for a writer: a read that does not return, as on a
    // drive that retries a scratch.
    ASSERT_EQ(::mkfifo(dir_->filePath("stalled.mov").toLocal8Bit().constData(), 0600), 0);
  }
  static void TearDownTestSuite() { dir_.reset(); }

  void SetUp() override {
    QtBackendTest::SetUp();
    window_ = &OpenWindow("Video.Video",
                          {{"Width", 400}, {"Height", 300}, {"Left", 0}, {"Top", 0}, {"Visible", true}},
                          [this](TestWindow& w) {
                            player_ = &w.New<fw::MoviePlayer>("MoviePlayer1");
                            // Wider than the movie's 4:3: black bars left and right.
                            player_->apply({{"Left", 10},
                                            {"Top", 10},
                                            {"Width", 320},
                                            {"Height", 180},
                                            {"AutoPlay", true},
                                            {"AutoResize", false}});
                          });
  }

  static fw::MoviePtr Movie(const char* name) {
    return fw::FolderItem(dir_->filePath(name).toStdString()).OpenAsMovie();
  }
  QWidget* widget() const { return fw::qt::WidgetOf(*player_); }
  static fw::qt::PlayerPool& Pool() { return fw::qt::PlayerPool::Get(); }
  static int Count(fw::qt::PlayerState state) { return Pool().count(state); }
  static bool Settled() { return Count(fw::qt::PlayerState::Retired) == 0; }

  // A second movie window, as the next lesson opens one.
  static fw::MoviePlayer& OpenAnotherPlayer() {
    fw::MoviePlayer* movie = nullptr;
    OpenWindow("Other.Other", {{"Width", 400}, {"Height", 300}, {"Visible", true}}, [&](TestWindow& w) {
      movie = &w.New<fw::MoviePlayer>("MoviePlayer1");
      movie->apply({{"Left", 10}, {"Top", 10}, {"Width", 320}, {"Height", 240}, {"AutoPlay", true}});
    });
    return *movie;
  }

  static std::unique_ptr<QTemporaryDir> dir_;
  TestWindow* window_ = nullptr;
  fw::MoviePlayer* player_ = nullptr;
};

std::unique_ptr<QTemporaryDir> MovieTest::dir_;

using fw::qt::PlayerState;

TEST_F(MovieTest, NoPlayerUntilAMovieIsSetAndZeroTimes) {
  ASSERT_NE(widget(), nullptr);
  EXPECT_EQ(fw::qt::MovieEngineOf(*player_), nullptr);
  EXPECT_EQ(player_->Position(), 0.0);
  EXPECT_EQ(player_->Duration(), 0.0);
  EXPECT_TRUE(qttest::Near(qttest::CentreColor(widget()), Qt::black, 0));
  player_->Stop();  // harmless without a movie
  player_->setMovie(nullptr);
  EXPECT_EQ(fw::qt::MovieEngineOf(*player_), nullptr);
}

TEST_F(MovieTest, GeneratedMoviePlaysPaintsRedFramesAndAdvances) {
  auto movie = Movie("x.mov");
  ASSERT_NE(movie, nullptr);
  player_->setMovie(movie);
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Duration() > 2.5; }, 20000)) << player_->Duration();
  EXPECT_LT(player_->Duration(), 3.5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.5; }, 20000)) << player_->Position();
  ASSERT_TRUE(QTest::qWaitFor([&] { return qttest::CentreColor(widget()).red() > 200; }, 20000));
  const QColor centre = qttest::CentreColor(widget());
  EXPECT_TRUE(qttest::Near(centre, QColor(255, 0, 0), 12)) << centre.name().toStdString();
  // Aspect ratio kept: the 4:3 frame in a 16:9 box leaves black at the sides.
  const QImage image = widget()->grab().toImage();
  EXPECT_TRUE(qttest::Near(image.pixelColor(5, image.height() / 2), Qt::black, 8));
  EXPECT_TRUE(qttest::Near(image.pixelColor(image.width() - 5, image.height() / 2), Qt::black, 8));
  EXPECT_EQ(widget()->size(), QSize(320, 180));  // the control keeps its size

  // Setting it again while it plays starts it from the beginning: at once for the model.
  const double before = player_->Position();
  player_->setMovie(Movie("x.mov"));
  EXPECT_EQ(player_->Position(), 0.0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > before; }, 20000));

  // Stop: stopped at once, and it stays so.
  player_->Stop();
  EXPECT_EQ(player_->Position(), 0.0);
  QTest::qWait(300);
  EXPECT_EQ(player_->Position(), 0.0);
  EXPECT_FALSE(fw::qt::MovieEngineOf(*player_)->report().playing);

  // A nil movie stops and clears: black again, times 0.
  player_->setMovie(nullptr);
  EXPECT_EQ(player_->Position(), 0.0);
  EXPECT_EQ(player_->Duration(), 0.0);
  EXPECT_TRUE(qttest::Near(qttest::CentreColor(widget()), Qt::black, 0));
}

// Files that hold no movie fail alone: each shows nothing, and a good movie after them on the
// same player plays its own picture, whether the broken one had failed or was let go as it
// opened. (Stopped while its typefind failed, a pipeline stood half-way down: the next movie
// on it failed in turn.)
TEST_F(MovieTest, BrokenFilesPlayNothingAndCrashNothing) {
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const bool waitForFailure = round % 2 == 0;
    for (const char* name : {"corrupt.mov", "empty.mov"}) {
      SCOPED_TRACE(name);
      fw::qt::MovieEngine* before = fw::qt::MovieEngineOf(*player_);
      const std::uint64_t done = before ? before->report().request : 0;
      auto movie = Movie(name);
      ASSERT_NE(movie, nullptr);  // the file exists: the player gets it without a test
      player_->setMovie(movie);
      if (!waitForFailure) continue;
      fw::qt::MovieEngine* engine = fw::qt::MovieEngineOf(*player_);
      // Its own failure, not the last file's.
      ASSERT_TRUE(
          QTest::qWaitFor([&] { return engine->report().request > done && engine->report().failed; }, 20000));
      EXPECT_EQ(player_->Position(), 0.0);
      EXPECT_EQ(player_->Duration(), 0.0);
      EXPECT_TRUE(qttest::Near(qttest::CentreColor(widget()), Qt::black, 0));
      player_->Stop();
    }
    player_->setMovie(Movie("x.mov"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.3; }, 20000))
        << "the good movie " << (fw::qt::MovieEngineOf(*player_)->report().failed ? "failed" : "stays still");
    EXPECT_TRUE(qttest::Near(qttest::CentreColor(widget()), Qt::red, 40));
  }
}

// A broken file is let go at any moment of its failing, the first 3 ms swept in steps of a
// tenth, and the next movie opened at once: it shows its own first frame every time.
TEST_F(MovieTest, ABrokenFileLetGoAsItFailsLeavesTheNextMovieWhole) {
  fw::qt::MovieEngine engine;
  const std::string good = dir_->filePath("x.mov").toStdString();
  for (int round = 0; round < 6; ++round) {
    for (const char* name : {"corrupt.mov", "empty.mov"}) {
      for (int holdUs = 0; holdUs <= 3000; holdUs += 100) {
        SCOPED_TRACE(testing::Message() << name << " let go after " << holdUs << " us, round " << round);
        engine.open(dir_->filePath(name).toStdString(), true);
        if (holdUs > 0) QThread::usleep(holdUs);
        const std::uint64_t next = engine.open(good, true);
        QElapsedTimer clock;
        clock.start();
        fw::qt::MovieEngine::News news;
        // Until the frame, or the failure of this movie (the broken one's may still stand).
        const auto failed = [&] { return engine.report().request >= next && engine.report().failed; };
        while (clock.elapsed() < 20000 && !failed()) {
          news = engine.collect();
          if (!news.frame.isNull() && news.frameMovie == next) break;
          QThread::msleep(1);
        }
        ASSERT_EQ(news.frameMovie, next) << "the next movie " << (failed() ? "failed" : "stays black");
      }
    }
  }
  engine.end();
  EXPECT_TRUE(engine.waitEnded(std::chrono::seconds(20)));
}

// The widget shows only what the player last sent: while the GUI thread is busy the player
// keeps one frame, the newest, and asks for the GUI's attention once.
TEST_F(MovieTest, OnlyTheNewestFrameWaitsForTheGui) {
  fw::qt::MovieEngine engine;
  std::atomic<int> calls = 0;
  engine.setListener([&] { ++calls; });
  const std::uint64_t opened = engine.open(dir_->filePath("x.mov").toStdString(), true);
  QElapsedTimer clock;
  clock.start();
  while (engine.report().positionMs < 1500 && clock.elapsed() < 20000) QThread::msleep(20);
  ASSERT_GE(engine.report().positionMs, 1500) << "the movie did not play";
  EXPECT_EQ(calls.load(), 1) << "once, until the news is collected";
  // Paused, it sends no more frames (but the one it pauses on): what waits can be looked at.
  engine.pause();
  while (engine.report().playing && clock.elapsed() < 20000) QThread::msleep(20);
  QThread::msleep(300);
  fw::qt::MovieEngine::News news = engine.collect();
  EXPECT_EQ(news.frameMovie, opened);
  ASSERT_FALSE(news.frame.isNull());
  EXPECT_TRUE(qttest::Near(news.frame.pixelColor(160, 120), Qt::red, 12));
  // The player holds no other frame: the next one it sends is new.
  EXPECT_TRUE(engine.collect().frame.isNull());
  engine.end();
  EXPECT_TRUE(engine.waitEnded(std::chrono::seconds(10)));
}

TEST_F(MovieTest, ClosingTheWindowRetiresThePlayerWhichIsKeptStoppedAndEmpty) {
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.2; }, 20000));
  fw::qt::MovieEngine* engine = fw::qt::MovieEngineOf(*player_);
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(Count(PlayerState::Playing), 1);
  window_->Close();
  EXPECT_EQ(Count(PlayerState::Retired), 1);
  EXPECT_EQ(Count(PlayerState::Playing), 0);
  ASSERT_TRUE(QTest::qWaitFor(Settled, 5000));
  EXPECT_EQ(Count(PlayerState::Spare), 1);
  const fw::qt::MovieReport report = engine->report();
  EXPECT_TRUE(report.idle);
  EXPECT_FALSE(report.playing);
  EXPECT_FALSE(report.loaded);
}

// The next window's movie plays on the kept player, from its own widget, with the sound its
// own controller shows, whatever the last movie's controller was set to.
TEST_F(MovieTest, TheNextMoviePlaysOnTheKeptPlayerWithItsControllersSound) {
  player_->apply({{"Controller", 2}, {"Speaker", true}});
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.2; }, 20000));
  fw::qt::MovieEngine* engine = fw::qt::MovieEngineOf(*player_);
  auto* bar = static_cast<fw::qt::MovieWidget*>(widget())->controller();
  bar->volume()->setValue(10);
  bar->mute()->click();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return engine->report().muted && engine->report().volume < 0.15; }, 5000));
  window_->Close();
  ASSERT_TRUE(QTest::qWaitFor(Settled, 5000));

  fw::MoviePlayer& movie = OpenAnotherPlayer();
  movie.setMovie(Movie("x.mov"));
  EXPECT_EQ(fw::qt::MovieEngineOf(movie), engine);
  QWidget* shown = fw::qt::WidgetOf(movie);
  ASSERT_TRUE(QTest::qWaitFor([&] { return movie.Position() > 0.2; }, 20000));
  EXPECT_FALSE(engine->report().muted);
  EXPECT_DOUBLE_EQ(engine->report().volume, 1.0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return qttest::Near(qttest::CentreColor(shown), Qt::red, 40); }, 5000))
      << "its frames reach the new widget";
}

// The widget may go before the player's last news arrive: they find nobody.
TEST_F(MovieTest, AWindowDestroyedWhilePlayingLetsItsWidgetGoBeforeThePlayer) {
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.2; }, 20000));
  fw::qt::MovieEngine* engine = fw::qt::MovieEngineOf(*player_);
  QPointer<QWidget> movieWidget = widget();
  fw::Runtime::get().guard([this] { window_->Close(); });  // destroyed once the "handler" ends
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(movieWidget.isNull());
  ASSERT_TRUE(QTest::qWaitFor(Settled, 5000));
  EXPECT_TRUE(engine->report().idle);
}

// A backend that ends takes every player with it.
TEST_F(MovieTest, TheBackendsEndEndsEveryPlayer) {
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.2; }, 20000));
  window_->Close();
  EXPECT_EQ(Count(PlayerState::Retired), 1);
  fw::Runtime::shutdown();
  for (PlayerState state : {PlayerState::Spare, PlayerState::Playing, PlayerState::Retired})
    EXPECT_EQ(Count(state), 0);
}

// How long the GUI thread takes to run a call posted to it now.
qint64 GuiAnswerMs() {
  QElapsedTimer clock;
  clock.start();
  bool answered = false;
  QTimer::singleShot(0, [&] { answered = true; });
  while (!answered && clock.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  return clock.elapsed();
}

// Closing a playing movie costs the GUI thread no wait for the pipeline (about 20 ms is
// normal; a call into GStreamer on this thread would cost hundreds).
TEST_F(MovieTest, TheGuiAnswersAtOnceAfterAPlayingMovieCloses) {
  for (int cycle = 0; cycle < 4; ++cycle) {
    SCOPED_TRACE(cycle);
    fw::MoviePlayer& movie = cycle == 0 ? *player_ : OpenAnotherPlayer();
    movie.setMovie(Movie("x.mov"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return movie.Position() > 0.3; }, 20000));
    QElapsedTimer clock;
    clock.start();
    movie.Stop();
    movie.window().Close();
    EXPECT_LT(clock.elapsed() + GuiAnswerMs(), 250);
    ASSERT_TRUE(QTest::qWaitFor(Settled, 5000));
  }
}

// A read that never returns holds its own player only: the window closes at once, another
// movie plays, and the backend's end does not wait for it.
TEST_F(MovieTest, AStalledReadHoldsNothingButItsOwnPlayer) {
  auto stalled = std::make_shared<fw::Movie>(dir_->filePath("stalled.mov").toStdString());
  player_->setMovie(stalled);
  fw::qt::MovieEngine* stuck = fw::qt::MovieEngineOf(*player_);
  QTest::qWait(300);
  EXPECT_FALSE(stuck->report().loaded) << "the open should still wait for the read";
  QElapsedTimer clock;
  clock.start();
  player_->Stop();
  window_->Close();
  EXPECT_LT(clock.elapsed() + GuiAnswerMs(), 250);

  fw::MoviePlayer& movie = OpenAnotherPlayer();
  movie.setMovie(Movie("x.mov"));
  EXPECT_NE(fw::qt::MovieEngineOf(movie), stuck);
  ASSERT_TRUE(QTest::qWaitFor([&] { return movie.Position() > 0.3; }, 20000));
  movie.window().Close();

  clock.restart();
  fw::Runtime::shutdown();
  EXPECT_LT(clock.elapsed(), 2000) << "the end waited for the stalled read";
  // Let the reads go (each writer that comes and goes ends one), so that the player left
  // behind can finish.
  const QByteArray fifo = dir_->filePath("stalled.mov").toLocal8Bit();
  bool ended = false;
  for (int i = 0; i < 200 && !ended; ++i) {
    const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    ended = stuck->waitEnded(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(ended);
}

// The movie players on a sound server of their own.
class HungSoundServerTest : public MovieTest {
 protected:
  static void SetUpTestSuite() {
    MovieTest::SetUpTestSuite();
    server_ = std::make_unique<qttest::PrivateSoundServer>();
  }
  static void TearDownTestSuite() {
    server_.reset();
    MovieTest::TearDownTestSuite();
  }
  void SetUp() override {
    if (!server_->started()) GTEST_SKIP() << "no pulseaudio here";
    MovieTest::SetUp();
  }

  // Waits until the movie of that open request has played `ms`; its report then.
  static fw::qt::MovieReport PlayedFor(fw::qt::MovieEngine& engine, std::uint64_t opened, std::int64_t ms,
                                       qint64 patienceMs) {
    QElapsedTimer clock;
    clock.start();
    fw::qt::MovieReport report = engine.report();
    while ((report.request < opened || report.positionMs < ms) && clock.elapsed() < patienceMs) {
      QThread::msleep(20);
      report = engine.report();
    }
    return report;
  }

  static std::unique_ptr<qttest::PrivateSoundServer> server_;
};

std::unique_ptr<qttest::PrivateSoundServer> HungSoundServerTest::server_;

// A server that stops answering between two movies (frozen, or a stuck Bluetooth output)
// costs the next movie its sound and about a second; once it answers again, a later movie
// has its sound.
TEST_F(HungSoundServerTest, AMovieWhoseServerDoesNotAnswerPlaysSilentAndALaterOneHasSound) {
  const std::string movie = dir_->filePath("x.mov").toStdString();
  fw::qt::MovieEngine engine;
  server_->stop();
  std::uint64_t opened = engine.open(movie, true);
  // A freeze check: pulsesink alone waits 30 s for the server.
  fw::qt::MovieReport report = PlayedFor(engine, opened, 300, 8000);
  ASSERT_GE(report.positionMs, 300) << "the movie waited for the server";
  EXPECT_TRUE(report.silent);

  server_->resume();
  opened = engine.open(movie, true);
  report = PlayedFor(engine, opened, 300, 20000);
  ASSERT_GE(report.positionMs, 300) << "the movie did not play";
  EXPECT_FALSE(report.silent) << "the server answers again";
  engine.end();
  EXPECT_TRUE(engine.waitEnded(std::chrono::seconds(10)));
}

// A server that stops answering while a movie plays its sound on it: the next movie, on a
// player of its own as the next lesson is, plays silent within its deadline, though the
// connection the first still holds looks open.
TEST_F(HungSoundServerTest, AServerThatStopsAnsweringMidMovieCostsTheNextMovieOnlyItsSound) {
  const std::string movie = dir_->filePath("x.mov").toStdString();
  auto playing = std::make_unique<fw::qt::MovieEngine>();
  fw::qt::MovieReport report = PlayedFor(*playing, playing->open(movie, true), 300, 20000);
  ASSERT_GE(report.positionMs, 300) << "the movie did not play";
  ASSERT_FALSE(report.silent) << "the movie should play its sound on the server";
  server_->stop();
  fw::qt::MovieEngine next;
  report = PlayedFor(next, next.open(movie, true), 300, 8000);
  EXPECT_GE(report.positionMs, 300) << "the next movie waited for the server";
  EXPECT_TRUE(report.silent);
  server_->resume();
  next.end();
  EXPECT_TRUE(next.waitEnded(std::chrono::seconds(10)));
  playing->end();
  EXPECT_TRUE(playing->waitEnded(std::chrono::seconds(10)));
}

// Resident memory in KiB.
long ResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

// Lesson after lesson the program must not grow: a pipeline's threads leave freed memory
// behind in malloc's arenas unless it is handed back, and nothing of a lesson may stay.
TEST_F(MovieTest, MemoryStaysBoundedOverLessonAfterLesson) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine";
#endif
  long settledKiB = 0;
  constexpr int kCycles = 24, kWarmUp = 1;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    fw::MoviePlayer& movie = OpenAnotherPlayer();
    movie.setMovie(Movie("x.mov"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return movie.Position() > 0.3; }, 20000)) << cycle;
    // As the back button does: the window goes once its handler ends.
    fw::Runtime::get().guard([&] { movie.window().Close(); });
    ASSERT_TRUE(QTest::qWaitFor(Settled, 5000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (cycle + 1 == kWarmUp) settledKiB = ResidentKiB();
  }
  const long endKiB = ResidentKiB();
#ifdef __GLIBC__
  // What the pipelines' threads freed is handed back already: trimming now finds little
  // (here 0 KiB; some 8 MiB when the freed memory stays in the arenas).
  malloc_trim(0);
  const long keptKiB = endKiB - ResidentKiB();
  std::fprintf(stderr, "malloc still held %ld KiB that a trim handed back\n", keptKiB);
  EXPECT_LT(keptKiB, 2 * 1024);
#endif
  const long grownKiB = endKiB - settledKiB;
  std::fprintf(stderr, "resident memory grew by %ld KiB over %d lessons\n", grownKiB, kCycles - kWarmUp);
  EXPECT_LT(grownKiB, 12 * 1024);
}

class QuickTimeTest : public qttest::QtBackendTest {
 protected:
  // This binary's QuickTime answer ("quicktime=0" or "1") in that environment; what went wrong
  // instead when the probe failed (a CRITICAL it logged among them).
  static QString Probe(QProcessEnvironment env) {
    env.insert("KFW_QT_PROBE_QUICKTIME", "1");
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60000)) return QStringLiteral("the probe did not end");
    if (child.exitCode() != 0) return QString::fromUtf8(child.readAllStandardError());
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
  }
  // The answer with GStreamer's plugins taken from that folder alone.
  static QString ProbeWithPluginsIn(const QTemporaryDir& plugins) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GST_PLUGIN_SYSTEM_PATH", plugins.path());
    env.insert("GST_PLUGIN_PATH", plugins.path());
    env.insert("GST_REGISTRY", plugins.filePath("registry.bin"));
    return Probe(env);
  }
};

TEST_F(QuickTimeTest, InstalledHere) { EXPECT_TRUE(fw::QuickTimeInstalled()); }

TEST_F(QuickTimeTest, NotInstalledWithoutGStreamerPlugins) {
  QTemporaryDir plugins;
  ASSERT_TRUE(plugins.isValid());
  EXPECT_EQ(ProbeWithPluginsIn(plugins), QString("quicktime=0"));

  // The same probe with the system's plugins says yes: the flag alone changes nothing.
  QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
  plain.insert("GST_REGISTRY", plugins.filePath("system-registry.bin"));
  EXPECT_EQ(Probe(plain), QString("quicktime=1"));
}

// The system's plugins less one: without libav there is no H.264 decoder (decodebin still
// takes H.264 but decodes nothing), without isomp4 no QuickTime demuxer.
TEST_F(QuickTimeTest, NeedsTheDemuxerAndARealH264Decoder) {
  const QDir system(QStringLiteral("/usr/lib/x86_64-linux-gnu/gstreamer-1.0"));
  if (!system.exists(QStringLiteral("libgstlibav.so"))) GTEST_SKIP() << "no libav plugin to leave out";
  const struct {
    const char* without;
    const char* answer;
  } cases[] = {{"libgstlibav.so", "quicktime=0"}, {"libgstisomp4.so", "quicktime=0"}, {"", "quicktime=1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.without);
    QTemporaryDir plugins;
    ASSERT_TRUE(plugins.isValid());
    for (const QString& name : system.entryList({QStringLiteral("*.so")}, QDir::Files)) {
      if (name != QLatin1String(c.without)) {
        ASSERT_TRUE(QFile::link(system.filePath(name), plugins.filePath(name)));
      }
    }
    EXPECT_EQ(ProbeWithPluginsIn(plugins), QString(c.answer));
  }
}

}  // namespace

namespace {

// The controller bar: shown for Controller 2 below the picture; its buttons drive the movie.
TEST_F(MovieTest, ControllerRewindsPausesAndResumesTheMovie) {
  player_->apply({{"Controller", 2}, {"HasStep", true}, {"Speaker", true}});
  auto* movieWidget = static_cast<fw::qt::MovieWidget*>(widget());
  fw::qt::MovieControllerBar* bar = movieWidget->controller();
  ASSERT_TRUE(bar->isVisibleTo(movieWidget));
  EXPECT_FALSE(bar->isEnabled()) << "nothing to control before a movie";
  EXPECT_EQ(movieWidget->frameArea().height(), 180 - fw::qt::MovieControllerBar::kHeight);

  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.3; }, 20000));
  EXPECT_TRUE(bar->isEnabled());
  fw::qt::MovieEngine* engine = fw::qt::MovieEngineOf(*player_);
  ASSERT_NE(engine, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return engine->report().seekable; }, 20000));

  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 1.2; }, 20000));
  bar->stepBack()->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return player_->Position() < 1.0; }, 5000)) << "a step back rewinds";

  bar->playPause()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !engine->report().playing; }, 5000));
  QTest::qWait(500);
  const double paused = player_->Position();
  QTest::qWait(500);
  EXPECT_NEAR(player_->Position(), paused, 0.05) << "paused";

  bar->playPause()->click();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return engine->report().playing && player_->Position() > paused + 0.2; }, 5000));
}

TEST_F(MovieTest, NoControllerBarWithoutAController) {
  player_->apply({{"Controller", 0}});
  auto* movieWidget = static_cast<fw::qt::MovieWidget*>(widget());
  EXPECT_FALSE(movieWidget->controller()->isVisibleTo(movieWidget));
  EXPECT_EQ(movieWidget->frameArea(), movieWidget->rect());
}

}  // namespace
