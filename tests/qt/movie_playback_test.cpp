// The movie player doing its ordinary job under its controller, on real GStreamer: the end of
// a movie, playing it again, seeks and steps, the next movie on the kept player, the running
// time, what is heard at each volume, a sound server lost mid-movie, the sound on ALSA where no
// server answers, and the players' own lives. Every frame of the test movie shows its own
// number, so a test reads where the picture is, not only what the model says.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "QtTestSupport.h"
#include "framework/FolderItem.h"
#include "framework/qt/MovieEngine.h"
#include "framework/qt/PlayerPool.h"
#include "framework/qt/QtPeers.h"
#include "framework/qt/QtWidgets.h"

namespace {

using fw::qt::PlayerState;
using qttest::OpenWindow;
using qttest::TestWindow;

constexpr int kFrameMs = 40;  // 25 frames a second
constexpr int kBits = 10;     // frame numbers up to 1022
constexpr int kColumn = 32;   // pixels a bit
constexpr int kPictureWidth = kBits * kColumn, kPictureHeight = 240;
constexpr int kStepMs = 5000;  // what the controller's step buttons skip
constexpr int kWait = 20000;   // patience for anything a loaded machine may be slow to do

// A movie of `seconds` whose frame n shows n + 1 in binary, one black or white column a bit,
// the lowest on the left (so a black picture reads 0), with a tone as the course's movies
// have; `scale` times the size the tests show it at. Made once per build and kept: each test
// runs in a process of its own, and ctest starts them together, so one makes it while the
// others wait.
QString TimeCodedMovie(int seconds, int scale = 1) {
  const QString dir = QStringLiteral(KELVORA_BINARY_DIR "/qt-movies");
  const QString path = QStringLiteral("%1/timecode-%2s-x%3.mov").arg(dir).arg(seconds).arg(scale);
  QDir().mkpath(dir);
  QLockFile maker(dir + QStringLiteral("/making.lock"));
  maker.setStaleLockTime(120000);
  if (!maker.lock()) return {};
  if (QFile::exists(path)) return path;
  const QString partial = path + QStringLiteral(".partial.mov");
  const QString picture =
      QStringLiteral(
          "nullsrc=s=%1x%2:r=25:d=%3,format=gray,geq=lum='255*mod(floor((N+1)/pow(2\\,floor(X/%4)))\\,2)'")
          .arg(kPictureWidth * scale)
          .arg(kPictureHeight * scale)
          .arg(seconds)
          .arg(kColumn * scale);
  const int status = QProcess::execute(
      "ffmpeg",
      {"-v",       "error",   "-nostdin", "-y",        "-f", "lavfi",
       "-i",       picture,   "-f",       "lavfi",     "-i", QStringLiteral("sine=d=%1").arg(seconds),
       "-c:v",     "libx264", "-preset",  "ultrafast", "-g", "25",
       "-pix_fmt", "yuv420p", "-c:a",     "aac",       "-f", "mov",
       partial});
  if (status != 0 || !QFile::rename(partial, path)) {
    QFile::remove(partial);
    return {};
  }
  return path;
}

class MoviePlaybackTest : public qttest::QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    long_ = TimeCodedMovie(12);
    short_ = TimeCodedMovie(2);
    large_ = TimeCodedMovie(4, 2);
  }

  void SetUp() override {
    QtBackendTest::SetUp();
    ASSERT_FALSE(long_.isEmpty()) << "ffmpeg could not make the test movies";
    ASSERT_FALSE(short_.isEmpty());
    ASSERT_FALSE(large_.isEmpty());
    player_ = &OpenPlayer("Video.Video");
  }

  // A window with the player window's controller (`Controller` 2, steps and sound) whose
  // picture area is the movie's own size: each bit's column is drawn as it was decoded.
  static fw::MoviePlayer& OpenPlayer(const std::string& name) {
    fw::MoviePlayer* movie = nullptr;
    OpenWindow(name, {{"Width", 400}, {"Height", 300}, {"Left", 0}, {"Top", 0}, {"Visible", true}},
               [&](TestWindow& w) {
                 movie = &w.New<fw::MoviePlayer>("MoviePlayer1");
                 movie->apply({{"Left", 10},
                               {"Top", 10},
                               {"Width", kPictureWidth},
                               {"Height", kPictureHeight + fw::qt::MovieControllerBar::kHeight},
                               {"Controller", 2},
                               {"HasStep", true},
                               {"Speaker", true},
                               {"AutoPlay", true},
                               {"AutoResize", false}});
               });
    return *movie;
  }

  static fw::MoviePtr Movie(const QString& path) { return fw::FolderItem(path.toStdString()).OpenAsMovie(); }
  static fw::qt::MovieWidget* WidgetOf(fw::MoviePlayer& movie) {
    return static_cast<fw::qt::MovieWidget*>(fw::qt::WidgetOf(movie));
  }
  static fw::qt::MovieControllerBar* Bar(fw::MoviePlayer& movie) { return WidgetOf(movie)->controller(); }
  static fw::qt::MovieEngine* Engine(fw::MoviePlayer& movie) { return fw::qt::MovieEngineOf(movie); }
  static int Count(PlayerState state) { return fw::qt::PlayerPool::Get().count(state); }

  // The time of the frame on screen in ms; -1 for none (black), -2 for a picture that is no
  // frame of the test movie.
  static int ShownMs(fw::MoviePlayer& movie) {
    const QImage shot = WidgetOf(movie)->grab().toImage();
    int code = 0;
    for (int bit = 0; bit < kBits; ++bit) {
      const int grey = qGray(shot.pixel(bit * kColumn + kColumn / 2, kPictureHeight / 2));
      if (grey > 64 && grey < 192) return -2;
      if (grey >= 192) code |= 1 << bit;
    }
    return code == 0 ? -1 : (code - 1) * kFrameMs;
  }
  static int Ms(double seconds) { return static_cast<int>(seconds * 1000 + 0.5); }
  static int PositionMs(fw::MoviePlayer& movie) { return Ms(movie.Position()); }

  // What the play / pause button shows: SP_MediaPlay or SP_MediaPause.
  static bool ShowsSymbol(fw::MoviePlayer& movie, QStyle::StandardPixmap symbol) {
    QToolButton* button = Bar(movie)->playPause();
    return button->icon().pixmap(16).toImage() == button->style()->standardIcon(symbol).pixmap(16).toImage();
  }
  static bool ShowsPlaySymbol(fw::MoviePlayer& movie) { return ShowsSymbol(movie, QStyle::SP_MediaPlay); }
  static bool ShowsPauseSymbol(fw::MoviePlayer& movie) { return ShowsSymbol(movie, QStyle::SP_MediaPause); }

  // The movie playing on screen, its length known and seekable.
  static void StartPlaying(fw::MoviePlayer& movie, const QString& path) {
    movie.setMovie(Movie(path));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Engine(movie)->report().seekable && movie.Duration() > 0 && ShownMs(movie) >= 0; },
        kWait));
  }
  // The movie paused on the frame at `ms`, by the controller's pause button and a seek.
  static void PauseAt(fw::MoviePlayer& movie, int ms) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(movie, long_));
    Bar(movie)->playPause()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Engine(movie)->report().playing; }, kWait));
    emit Bar(movie)->seekRequested(ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(ShownMs(movie) - ms) <= kFrameMs; }, kWait))
        << "shows " << ShownMs(movie) << " ms";
  }
  // Asserts the movie plays on: its picture and its running time move by about half a second.
  static void ExpectMovesOn(fw::MoviePlayer& movie) {
    const int picture = ShownMs(movie), position = PositionMs(movie);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownMs(movie) > picture + 400; }, kWait))
        << "the picture stays at " << ShownMs(movie) << " ms";
    EXPECT_TRUE(QTest::qWaitFor([&] { return PositionMs(movie) > position + 400; }, kWait))
        << "the running time stays at " << PositionMs(movie) << " ms";
  }

  static QString long_, short_, large_;
  fw::MoviePlayer* player_ = nullptr;
};

QString MoviePlaybackTest::long_, MoviePlaybackTest::short_, MoviePlaybackTest::large_;

// The test movie itself: its frames read back as their times, so the others can trust them.
TEST_F(MoviePlaybackTest, TheTestMovieShowsEachFramesTime) {
  EXPECT_EQ(ShownMs(*player_), -1) << "black before a movie";
  ASSERT_NO_FATAL_FAILURE(PauseAt(*player_, 3480));
  EXPECT_EQ(ShownMs(*player_), 3480);
}

// At the end the movie stands stopped on its last frame, its running time at its length.
TEST_F(MoviePlaybackTest, AtTheEndTheLastFrameStaysAndTheControllerShowsItStopped) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying(*player_, short_));
  EXPECT_TRUE(ShowsPauseSymbol(*player_));
  fw::qt::MovieEngine* engine = Engine(*player_);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !engine->report().playing; }, kWait)) << "the movie never ended";
  QTest::qWait(500);  // it stays so
  const int length = Ms(player_->Duration());
  EXPECT_NEAR(length, 2000, kFrameMs);
  EXPECT_EQ(PositionMs(*player_), length) << "the running time reads the movie's length";
  EXPECT_TRUE(ShowsPlaySymbol(*player_));
  const QSlider* slider = Bar(*player_)->position();
  EXPECT_EQ(slider->value(), slider->maximum());
  EXPECT_NEAR(ShownMs(*player_), length - kFrameMs, kFrameMs) << "the last frame stays";

  // The movie stands ready at its end: a step back shows its frame and waits there.
  Bar(*player_)->stepBack()->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ShownMs(*player_) == 0; }, kWait))
      << "the picture shows " << ShownMs(*player_) << " ms";
  QTest::qWait(300);
  EXPECT_EQ(ShownMs(*player_), 0);
  EXPECT_TRUE(ShowsPlaySymbol(*player_));
}

// Play after the end starts the movie again from its beginning.
TEST_F(MoviePlaybackTest, PlayAfterTheEndStartsAgainFromTheBeginning) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying(*player_, short_));
  fw::qt::MovieEngine* engine = Engine(*player_);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !engine->report().playing; }, kWait));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsPlaySymbol(*player_); }, kWait));
  Bar(*player_)->playPause()->click();
  EXPECT_TRUE(ShowsPauseSymbol(*player_));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShownMs(*player_) >= 0 && ShownMs(*player_) < 600; }, kWait))
      << "the picture stays at " << ShownMs(*player_) << " ms";
  EXPECT_LT(PositionMs(*player_), 1000);
  ExpectMovesOn(*player_);
  EXPECT_TRUE(engine->report().playing);
}

// A seek or a step back once the movie has ended, then play: the movie goes on from where the
// seek went, not from its beginning.
TEST_F(MoviePlaybackTest, PlayAfterASeekOrAStepBackFromTheEndGoesOnFromThere) {
  struct Case {
    const char* what;
    void (*move)(fw::qt::MovieControllerBar&);
    int toMs;  // below 0: that far before the end
  };
  const Case cases[] = {
      {"a seek", [](fw::qt::MovieControllerBar& bar) { emit bar.seekRequested(5000); }, 5000},
      {"a step back", [](fw::qt::MovieControllerBar& bar) { bar.stepBack()->click(); }, -kStepMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(StartPlaying(*player_, long_));
    emit Bar(*player_)->seekRequested(11000);  // so that it ends soon
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !Engine(*player_)->report().playing && ShowsPlaySymbol(*player_); }, kWait))
        << "the movie never ended";
    const int length = Ms(player_->Duration());
    ASSERT_EQ(PositionMs(*player_), length);
    const int to = c.toMs >= 0 ? c.toMs : length + c.toMs;
    c.move(*Bar(*player_));
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(ShownMs(*player_) - to) <= kFrameMs; }, kWait))
        << "the picture shows " << ShownMs(*player_) << " ms, not " << to;
    EXPECT_TRUE(ShowsPlaySymbol(*player_)) << "it waits there";

    Bar(*player_)->playPause()->click();
    // No frame and no running time from before where it went, and both move on from there.
    int lowestShown = ShownMs(*player_), lowestPosition = PositionMs(*player_);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const int shown = ShownMs(*player_), position = PositionMs(*player_);
          if (shown >= 0) lowestShown = std::min(lowestShown, shown);
          lowestPosition = std::min(lowestPosition, position);
          return shown > to + 400 && position > to + 400;
        },
        kWait))
        << "the picture stays at " << ShownMs(*player_) << " ms, the running time at "
        << PositionMs(*player_);
    EXPECT_GE(lowestShown, to - kFrameMs) << "the picture went back";
    EXPECT_GE(lowestPosition, to - kFrameMs) << "the running time went back";
    EXPECT_TRUE(Engine(*player_)->report().playing);
    EXPECT_TRUE(ShowsPauseSymbol(*player_));
  }
}

// The kept player's next movie starts afresh, whatever the last one left it in.
TEST_F(MoviePlaybackTest, TheNextMovieOnTheKeptPlayerPlaysFromItsBeginning) {
  struct Case {
    const char* what;
    void (*leave)(fw::MoviePlayer&);
    const QString& next;
    int closeAfterMs = 0;
  };
  const auto pausedFarIn = [](fw::MoviePlayer& m) { ASSERT_NO_FATAL_FAILURE(PauseAt(m, 9000)); };
  const auto seekBeforeReady = [](fw::MoviePlayer& m) {
    m.setMovie(Movie(long_));
    emit Bar(m)->seekRequested(9000);
  };
  const Case cases[] = {
      {"played to its end",
       [](fw::MoviePlayer& m) {
         ASSERT_NO_FATAL_FAILURE(StartPlaying(m, short_));
         ASSERT_TRUE(QTest::qWaitFor([&] { return !Engine(m)->report().playing; }, kWait));
       },
       long_},
      {"paused far into it", pausedFarIn, long_},
      {"paused, and the next movie twice its size", pausedFarIn, large_},
      {"seeking as it went",
       [](fw::MoviePlayer& m) {
         ASSERT_NO_FATAL_FAILURE(StartPlaying(m, long_));
         emit Bar(m)->seekRequested(9000);
       },
       long_},
      {"asked to seek before it was ready", seekBeforeReady, long_},
      // Closed a little later, the player has taken the seek in and waits for the movie.
      {"asked to seek before it was ready, closed 10 ms later", seekBeforeReady, long_, 10},
      {"asked to seek before it was ready, closed 25 ms later", seekBeforeReady, long_, 25},
  };
  fw::MoviePlayer* last = player_;
  fw::qt::MovieEngine* kept = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(c.leave(*last));
    if (c.closeAfterMs > 0) QTest::qWait(c.closeAfterMs);
    kept = Engine(*last);
    last->window().Close();
    ASSERT_TRUE(QTest::qWaitFor([] { return Count(PlayerState::Retired) == 0; }, kWait));

    fw::MoviePlayer& next = OpenPlayer("Next.Next");
    next.setMovie(Movie(c.next));
    EXPECT_EQ(Engine(next), kept) << "not the kept player";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownMs(next) >= 0; }, kWait));
    EXPECT_LT(ShownMs(next), 1000) << "the first frame is not the movie's beginning";
    EXPECT_LT(PositionMs(next), 1000);
    ExpectMovesOn(next);
    EXPECT_LT(ShownMs(next), 5000) << "the picture jumped";
    last = &next;
  }
}

// The kept player is let go of its movie at any moment of its opening, of a seek asked as it
// opened, or of a seek once it played, and handed the next one at once, as by a user who
// leaves a lesson as it opens: every next movie shows its first frame, and nothing aborts.
// The moments sweep 30 ms, where the movie's sinks are linked, whatever the machine's speed
// puts them.
TEST_F(MoviePlaybackTest, AKeptPlayerLetGoAtAnyMomentOpensItsNextMovie) {
  enum class Leave { Opening, SeekingAsItOpens, SeekingAsItPlays };
  constexpr int kRounds = 5, kLatestMs = 30;
  fw::qt::MovieEngine engine;
  const std::string file = long_.toStdString();
  // The movie's first frame, or the news of when it did not come.
  const auto firstFrame = [&](std::uint64_t movie) {
    QElapsedTimer clock;
    clock.start();
    fw::qt::MovieEngine::News news;
    while (clock.elapsed() < kWait) {
      news = engine.collect();
      if (!news.frame.isNull() && news.frameMovie == movie) break;
      QThread::msleep(2);
    }
    return news;
  };
  for (int round = 0; round < kRounds; ++round) {
    for (const Leave leave : {Leave::Opening, Leave::SeekingAsItOpens, Leave::SeekingAsItPlays}) {
      for (int holdMs = 0; holdMs <= kLatestMs; ++holdMs) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(leave) << ", let go after " << holdMs
                                        << " ms, round " << round);
        const std::uint64_t last = engine.open(file, true);
        if (leave == Leave::SeekingAsItPlays) {
          ASSERT_EQ(firstFrame(last).frameMovie, last);
        }
        if (leave != Leave::Opening) engine.seek(9000);
        if (holdMs > 0) QThread::msleep(holdMs);
        // As the pool retires it and the next window's controller takes it.
        engine.unload();
        engine.setVolume(1.0);
        engine.setMuted(false);
        const std::uint64_t next = engine.open(file, true);
        ASSERT_EQ(firstFrame(next).frameMovie, next) << "the next movie stays black";
        engine.unload();
      }
    }
  }
  engine.end();
  EXPECT_TRUE(engine.waitEnded(std::chrono::milliseconds(kWait)));
}

// A seek asked for while the movie opens waits for it, then lands where it was asked.
TEST_F(MoviePlaybackTest, ASeekOrAStepBeforeTheFirstFrameLandsOnceTheMovieIsReady) {
  struct Case {
    const char* what;
    void (*ask)(fw::qt::MovieControllerBar&);
    int landsMs;
  };
  const Case cases[] = {
      {"the slider moved", [](fw::qt::MovieControllerBar& bar) { emit bar.seekRequested(6000); }, 6000},
      {"a step ahead", [](fw::qt::MovieControllerBar& bar) { bar.stepForward()->click(); }, kStepMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player_->setMovie(Movie(long_));
    ASSERT_EQ(ShownMs(*player_), -1) << "already showing a frame";
    c.ask(*Bar(*player_));
    // The first frame may be the movie's first; none between it and the target is shown.
    std::vector<int> shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const int ms = ShownMs(*player_);
          if (ms >= 0) shown.push_back(ms);
          return ms >= c.landsMs;
        },
        kWait))
        << "the picture stays at " << ShownMs(*player_) << " ms";
    const auto stray = std::find_if(shown.begin(), shown.end(),
                                    [&](int ms) { return ms >= kFrameMs && ms < c.landsMs - kFrameMs; });
    EXPECT_EQ(stray, shown.end()) << "played on from the beginning: showed " << *stray << " ms";
    EXPECT_LE(shown.back(), c.landsMs + 1000);
    EXPECT_GE(PositionMs(*player_), c.landsMs - kFrameMs);
    ExpectMovesOn(*player_);
    EXPECT_LT(ShownMs(*player_), c.landsMs + 3000);
  }

  // A step ahead past the end of a movie shorter than the step stops on its last frame.
  player_->setMovie(Movie(short_));
  Bar(*player_)->stepForward()->click();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !Engine(*player_)->report().playing && ShownMs(*player_) >= 0; }, kWait));
  QTest::qWait(300);
  EXPECT_NEAR(ShownMs(*player_), 2000 - kFrameMs, kFrameMs);
  EXPECT_NEAR(PositionMs(*player_), 2000, kFrameMs);
  EXPECT_TRUE(ShowsPlaySymbol(*player_));
}

// A seek lands on the frame asked for, between two key frames too, playing or paused.
TEST_F(MoviePlaybackTest, ASeekLandsWithinAFrame) {
  constexpr int kBetweenKeyFrames = 7480;
  ASSERT_NO_FATAL_FAILURE(PauseAt(*player_, 2000));
  emit Bar(*player_)->seekRequested(kBetweenKeyFrames);
  EXPECT_EQ(PositionMs(*player_), kBetweenKeyFrames)
      << "the running time shows where the slider went at once";
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShownMs(*player_) > 2000 + kFrameMs; }, kWait));
  QTest::qWait(300);
  EXPECT_EQ(ShownMs(*player_), kBetweenKeyFrames) << "paused";
  EXPECT_EQ(PositionMs(*player_), kBetweenKeyFrames);
  EXPECT_FALSE(Engine(*player_)->report().playing);

  Bar(*player_)->playPause()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShownMs(*player_) > kBetweenKeyFrames + 300; }, kWait));
  const int before = ShownMs(*player_);
  emit Bar(*player_)->seekRequested(3480);
  EXPECT_EQ(PositionMs(*player_), 3480);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShownMs(*player_) < before - 1000; }, kWait));
  const int landed = ShownMs(*player_);
  EXPECT_GE(landed, 3480 - kFrameMs) << "playing";
  EXPECT_LE(landed, 3480 + 500) << "playing";
  ExpectMovesOn(*player_);
}

// The step buttons skip five seconds from where the movie is, stop at its edges, and leave
// it playing or paused as it was.
TEST_F(MoviePlaybackTest, StepsSkipFromWhereTheMovieIsAndKeepItPlayingOrPaused) {
  struct Case {
    const char* what;
    int fromMs;
    int direction;
    int clicks;
    int toMs;  // -1: the movie's end
  };
  const Case paused[] = {
      {"ahead", 3000, +1, 1, 3000 + kStepMs},
      {"back", 8000, -1, 1, 8000 - kStepMs},
      {"back past the beginning", 2000, -1, 1, 0},
      {"ahead past the end", 9000, +1, 1, -1},
      {"twice ahead, the second before the first lands", 1000, +1, 2, 1000 + 2 * kStepMs},
  };
  for (const Case& c : paused) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(PauseAt(*player_, c.fromMs));
    auto* step = c.direction > 0 ? Bar(*player_)->stepForward() : Bar(*player_)->stepBack();
    for (int i = 0; i < c.clicks; ++i) step->click();
    const int end = Ms(player_->Duration()) - kFrameMs;
    const int to = c.toMs < 0 ? end : c.toMs;
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(ShownMs(*player_) - to) <= kFrameMs; }, kWait))
        << "the picture shows " << ShownMs(*player_) << " ms";
    QTest::qWait(300);
    EXPECT_NEAR(ShownMs(*player_), to, kFrameMs) << "it stays paused";
    EXPECT_NEAR(PositionMs(*player_), to, kFrameMs);
    EXPECT_FALSE(Engine(*player_)->report().playing);
    EXPECT_TRUE(ShowsPlaySymbol(*player_));
  }

  const struct {
    const char* what;
    int direction;
  } playing[] = {{"ahead", +1}, {"back", -1}};
  for (const auto& c : playing) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(PauseAt(*player_, 6000));
    Bar(*player_)->playPause()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShownMs(*player_) > 6200; }, kWait));
    const int from = PositionMs(*player_);
    (c.direction > 0 ? Bar(*player_)->stepForward() : Bar(*player_)->stepBack())->click();
    const int to = from + c.direction * kStepMs;
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(ShownMs(*player_) - to) < 1000; }, kWait))
        << "the picture shows " << ShownMs(*player_) << " ms, not about " << to;
    EXPECT_GE(ShownMs(*player_), to - kFrameMs);
    ExpectMovesOn(*player_);
    EXPECT_TRUE(Engine(*player_)->report().playing);
    EXPECT_TRUE(ShowsPauseSymbol(*player_));
  }
}

// The model's position is what the running time shows three times a second: it must be the
// movie's position of now, not of half a second ago.
TEST_F(MoviePlaybackTest, TheRunningTimeFollowsTheMovie) {
  ASSERT_NO_FATAL_FAILURE(StartPlaying(*player_, long_));
  ASSERT_TRUE(QTest::qWaitFor([&] { return PositionMs(*player_) > 1000; }, kWait));
  // While the movie plays its position and the clock advance together: how far a reading is
  // behind the freshest shows as how far its clock-less-position stands above theirs.
  QElapsedTimer clock;
  clock.start();
  std::vector<qint64> lead;
  while (clock.elapsed() < 3000) {
    lead.push_back(clock.elapsed() - PositionMs(*player_));
    QTest::qWait(7);
  }
  ASSERT_TRUE(Engine(*player_)->report().playing);
  std::sort(lead.begin(), lead.end());
  const qint64 freshest = lead[lead.size() / 50];  // past the odd reading ahead of its time
  const qint64 stalest = lead.back();
  std::fprintf(stderr, "%zu readings, the stalest %lld ms behind the freshest\n", lead.size(),
               static_cast<long long>(stalest - freshest));
  EXPECT_LT(stalest - freshest, 150);
}

// The sound server dies while the movie plays: the same movie goes on silent from where it
// was.
TEST_F(MoviePlaybackTest, TheSoundOutputLostMidMovieLeavesTheMoviePlayingSilentFromWhereItWas) {
  qttest::PrivateSoundServer server;
  if (!server.started()) GTEST_SKIP() << "no pulseaudio here";
  ASSERT_NO_FATAL_FAILURE(StartPlaying(*player_, long_));
  fw::qt::MovieEngine* engine = Engine(*player_);
  EXPECT_FALSE(engine->report().silent) << "the movie should play its sound on the server";
  ASSERT_TRUE(QTest::qWaitFor([&] { return PositionMs(*player_) > 3000; }, kWait));
  server.kill();
  const int at = PositionMs(*player_);
  ASSERT_TRUE(QTest::qWaitFor([&] { return engine->report().silent; }, kWait)) << "the loss went unseen";
  int lowest = at;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        lowest = std::min(lowest, PositionMs(*player_));
        return PositionMs(*player_) > at + 1000;
      },
      kWait));
  EXPECT_GE(lowest, at - 500) << "the running time went back";
  EXPECT_GE(ShownMs(*player_), at) << "the picture went back";
  EXPECT_FALSE(engine->report().failed);
  ExpectMovesOn(*player_);
}

// What the private sound server plays, heard from its sink's monitor as it comes.
class SoundRecorder {
 public:
  static constexpr int kRate = 44100;  // 16-bit mono

  explicit SoundRecorder(const qttest::PrivateSoundServer& server) {
    parec_.start(QStringLiteral("parec"),
                 {"--device=" + server.monitor(), "--raw", "--format=s16le",
                  QStringLiteral("--rate=%1").arg(kRate), "--channels=1", "--latency-msec=20"});
  }
  ~SoundRecorder() {
    parec_.kill();
    parec_.waitForFinished(10000);
  }
  bool started() { return parec_.waitForStarted(10000); }

  // The level (RMS, of 32768) of the next `ms` it hears, dropping what it heard before: the
  // median of its 50 ms parts, so that a gap in the sound on a loaded machine costs a part, not
  // the level. -1 if it hears nothing.
  double level(int ms) {
    dropped_ += parec_.readAllStandardOutput().size();
    QByteArray heard;
    const qsizetype wanted = qsizetype{kRate} * ms / 1000 * 2 + 1;
    if (!QTest::qWaitFor(
            [&] {
              heard += parec_.readAllStandardOutput();
              return heard.size() >= wanted;
            },
            kWait))
      return -1;
    // Whole samples, however the pipe cut them.
    const qsizetype first = dropped_ % 2;
    dropped_ += heard.size();
    constexpr int kPart = kRate / 20;
    std::vector<double> parts;
    for (qsizetype at = first; at + 2 * kPart <= heard.size(); at += 2 * kPart) {
      double sum = 0;
      for (int i = 0; i < kPart; ++i) {
        const double sample = qFromLittleEndian<qint16>(heard.constData() + at + 2 * i);
        sum += sample * sample;
      }
      parts.push_back(std::sqrt(sum / kPart));
    }
    if (parts.empty()) return -1;
    std::nth_element(parts.begin(), parts.begin() + parts.size() / 2, parts.end());
    return parts[parts.size() / 2];
  }

 private:
  QProcess parec_;
  qint64 dropped_ = 0;
};

// What is heard is what the controller shows: the tone's level follows the volume slider,
// linear as the player's volume is, the mute button silences it and brings it back, the next
// movie on the same controller keeps its sound, and the next window's, whose controller shows
// full volume and no mute, is heard at full volume whatever the last one was left at.
TEST_F(MoviePlaybackTest, TheSoundIsHeardAtTheVolumeItsControllerShows) {
  qttest::PrivateSoundServer server;
  if (!server.started()) GTEST_SKIP() << "no pulseaudio here";
  SoundRecorder recorder(server);
  ASSERT_TRUE(recorder.started()) << "parec did not start: is pulseaudio-utils installed?";
  const QString movie = TimeCodedMovie(30);  // long enough to hear every level
  ASSERT_FALSE(movie.isEmpty());
  // Heard once the player reports the change and what it played before has left the sound
  // output's and the server's buffers (some 0.2 s each).
  constexpr int kSettleMs = 800, kHeardMs = 800;
  fw::MoviePlayer* current = player_;
  const auto heard = [&](const char* what, auto isSet) {
    SCOPED_TRACE(what);
    fw::qt::MovieEngine* engine = Engine(*current);
    EXPECT_TRUE(QTest::qWaitFor([&] { return isSet(engine->report()); }, kWait)) << "not reported";
    QTest::qWait(kSettleMs);
    const double level = recorder.level(kHeardMs);
    EXPECT_TRUE(engine->report().playing) << "the movie ended before it was heard";
    EXPECT_FALSE(engine->report().silent);
    std::fprintf(stderr, "heard at %s: %.1f\n", what, level);
    return level;
  };
  using Report = fw::qt::MovieReport;

  ASSERT_NO_FATAL_FAILURE(StartPlaying(*player_, movie));
  fw::qt::MovieControllerBar* bar = Bar(*player_);
  ASSERT_EQ(bar->volume()->value(), 100);
  const double full = heard("100", [](const Report& r) { return r.volume == 1.0 && !r.muted; });
  bar->volume()->setValue(50);
  const double half = heard("50", [](const Report& r) { return r.volume == 0.5; });
  bar->volume()->setValue(10);
  const double tenth = heard("10", [](const Report& r) { return r.volume == 0.1; });
  bar->mute()->click();
  const double muted = heard("10, muted", [](const Report& r) { return r.muted; });
  EXPECT_GT(full, 1000) << "the tone is not heard";  // a sine at an eighth of full scale: some 2900
  EXPECT_LT(half, 0.7 * full);
  EXPECT_GT(half, 0.3 * full);
  EXPECT_LT(tenth, 0.3 * full);
  EXPECT_LT(tenth, 0.5 * half);
  EXPECT_LT(muted, 0.01 * full) << "heard while muted";

  bar->mute()->click();
  const double unmuted = heard("10, unmuted", [](const Report& r) { return !r.muted; });
  EXPECT_GT(unmuted, 0.5 * tenth) << "still muted";
  EXPECT_LT(unmuted, 0.3 * full);

  // The next movie on the same controller keeps its sound: at 10, then muted too.
  ASSERT_NO_FATAL_FAILURE(StartPlaying(*player_, movie));
  const double again = heard("10, the next movie on the same controller",
                             [](const Report& r) { return r.volume == 0.1 && !r.muted && r.playing; });
  EXPECT_LT(again, 0.3 * full) << "louder than its controller shows";
  EXPECT_GT(again, 0.5 * tenth) << "quieter than its controller shows";
  bar->mute()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Engine(*player_)->report().muted; }, kWait));
  ASSERT_NO_FATAL_FAILURE(StartPlaying(*player_, movie));
  const double mutedAgain = heard("10, muted, the next movie on the same controller",
                                  [](const Report& r) { return r.muted && r.playing; });
  EXPECT_LT(mutedAgain, 0.01 * full) << "heard while muted";

  // Left muted at 10: the next window's movie, on the kept player.
  fw::qt::MovieEngine* kept = Engine(*player_);
  player_->window().Close();
  ASSERT_TRUE(QTest::qWaitFor([] { return Count(PlayerState::Retired) == 0; }, kWait));
  fw::MoviePlayer& next = OpenPlayer("Next.Next");
  ASSERT_NO_FATAL_FAILURE(StartPlaying(next, movie));
  ASSERT_EQ(Engine(next), kept) << "not the kept player";
  ASSERT_EQ(Bar(next)->volume()->value(), 100);
  current = &next;
  const double nextLevel = heard("100, the next window's movie",
                                 [](const Report& r) { return r.volume == 1.0 && !r.muted && r.playing; });
  EXPECT_GT(nextLevel, 0.7 * full) << "quieter than its controller shows";
  EXPECT_LT(nextLevel, 1.4 * full);
}

// No sound server to reach: the movie's sound goes to ALSA's default device, and the movie
// plays. The null device that stands for a sound card here takes the sound as fast as it comes,
// and the sound output's clock is the movie's: the movie runs through far faster than on a
// card (a twelve-second one in a tenth of a second), so what is checked is that it plays to its
// end with its sound, not its pace.
TEST_F(MoviePlaybackTest, WithoutASoundServerTheMoviePlaysWithItsSoundOnAlsa) {
  if (!qttest::WithAlsaAlone()) return;
  player_->setMovie(Movie(long_));
  fw::qt::MovieEngine* engine = Engine(*player_);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const fw::qt::MovieReport r = engine->report();
        return r.loaded && r.durationMs > 0 && !r.playing && r.positionMs == r.durationMs;
      },
      kWait))
      << "the movie never reached its end: the running time stays at " << PositionMs(*player_) << " ms";
  const fw::qt::MovieReport report = engine->report();
  EXPECT_FALSE(report.silent) << "no sound output opened";
  EXPECT_FALSE(report.failed);
  EXPECT_NEAR(report.durationMs, 12000, kFrameMs);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ShownMs(*player_) >= 0; }, kWait)) << "no picture";
  EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsPlaySymbol(*player_); }, kWait));
}

// Players end while their news is on its way, and while a new movie takes the spare: the
// pool never touches a player it let go of, and keeps one spare at most. (The sanitizer run
// watches the memory.)
TEST_F(MoviePlaybackTest, PlayersEndingWhileOthersAreTakenLeaveOneSpare) {
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    // Three players at once: closed together, one is kept and two end.
    std::vector<fw::MoviePlayer*> movies{&OpenPlayer("First.First"), &OpenPlayer("Second.Second"),
                                         &OpenPlayer("Third.Third")};
    for (fw::MoviePlayer* m : movies) m->setMovie(Movie(long_));
    for (fw::MoviePlayer* m : movies) ASSERT_TRUE(QTest::qWaitFor([&] { return ShownMs(*m) >= 0; }, kWait));
    EXPECT_EQ(Count(PlayerState::Playing), 3);
    for (fw::MoviePlayer* m : movies) m->window().Close();
    // The next movie comes a little later each round: before, while and after the others
    // unload and end.
    QTest::qWait(round * 15);
    fw::MoviePlayer& next = OpenPlayer("Next.Next");
    next.setMovie(Movie(long_));
    ExpectMovesOn(next);
    ASSERT_TRUE(QTest::qWaitFor([] { return Count(PlayerState::Retired) == 0; }, kWait));
    EXPECT_EQ(Count(PlayerState::Playing), 1);
    EXPECT_LE(Count(PlayerState::Spare), 1);
    next.window().Close();
    ASSERT_TRUE(QTest::qWaitFor([] { return Count(PlayerState::Retired) == 0; }, kWait));
    EXPECT_EQ(Count(PlayerState::Spare), 1);
    EXPECT_EQ(Count(PlayerState::Playing), 0);
  }
}

}  // namespace
