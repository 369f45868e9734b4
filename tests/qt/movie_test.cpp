// The movie player on GStreamer: a generated QuickTime movie really plays and paints its
// frames; broken files play nothing and crash nothing; the QuickTime check asks GStreamer.

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "QtTestSupport.h"
#include "framework/FolderItem.h"
#include "framework/Services.h"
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

  static std::unique_ptr<QTemporaryDir> dir_;
  TestWindow* window_ = nullptr;
  fw::MoviePlayer* player_ = nullptr;
};

std::unique_ptr<QTemporaryDir> MovieTest::dir_;

TEST_F(MovieTest, NoMediaPlayerUntilAMovieIsSetAndZeroTimes) {
  ASSERT_NE(widget(), nullptr);
  EXPECT_EQ(fw::qt::MediaPlayerOf(*player_), nullptr);
  EXPECT_EQ(player_->Position(), 0.0);
  EXPECT_EQ(player_->Duration(), 0.0);
  EXPECT_TRUE(qttest::Near(qttest::CentreColor(widget()), Qt::black, 0));
  player_->Stop();  // harmless without a movie
  player_->setMovie(nullptr);
  EXPECT_EQ(fw::qt::MediaPlayerOf(*player_), nullptr);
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

  // Setting it again while it plays starts it from the beginning.
  const double before = player_->Position();
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() < before; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > before; }, 20000));

  player_->Stop();
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() == 0.0; }, 5000));
  const double stopped = player_->Position();
  QTest::qWait(300);
  EXPECT_EQ(player_->Position(), stopped);

  // A nil movie stops and clears: black again, times 0.
  player_->setMovie(nullptr);
  EXPECT_EQ(player_->Position(), 0.0);
  EXPECT_EQ(player_->Duration(), 0.0);
  EXPECT_TRUE(qttest::Near(qttest::CentreColor(widget()), Qt::black, 0));
}

TEST_F(MovieTest, BrokenFilesPlayNothingAndCrashNothing) {
  for (const char* name : {"corrupt.mov", "empty.mov"}) {
    SCOPED_TRACE(name);
    auto movie = Movie(name);
    ASSERT_NE(movie, nullptr);  // the file exists: the player gets it without a test
    player_->setMovie(movie);
    QTest::qWait(1500);
    EXPECT_EQ(player_->Position(), 0.0);
    EXPECT_EQ(player_->Duration(), 0.0);
    EXPECT_TRUE(qttest::Near(qttest::CentreColor(widget()), Qt::black, 0));
    player_->Stop();
  }
  // The same player still plays a good movie afterwards.
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.3; }, 20000));
}

TEST_F(MovieTest, ClosingTheWindowStopsThePlayingMovie) {
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.2; }, 20000));
  QPointer<QMediaPlayer> media = fw::qt::MediaPlayerOf(*player_);
  ASSERT_NE(media, nullptr);
  window_->Close();
  EXPECT_NE(media->playbackState(), QMediaPlayer::PlayingState);
  // Then it is kept for the next movie, stopped and empty: nothing left to hold the file.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fw::qt::RetiredPlayerCount() == 0; }, 5000));
  ASSERT_FALSE(media.isNull());
  EXPECT_EQ(media->playbackState(), QMediaPlayer::StoppedState);
  EXPECT_TRUE(media->source().isEmpty());
}

// The next window's movie plays on the kept player, from its own widget, at full volume.
TEST_F(MovieTest, TheNextMoviePlaysOnTheKeptPlayer) {
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.2; }, 20000));
  QPointer<QMediaPlayer> media = fw::qt::MediaPlayerOf(*player_);
  media->audioOutput()->setMuted(true);
  window_->Close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fw::qt::RetiredPlayerCount() == 0; }, 5000));

  fw::MoviePlayer* movie = nullptr;
  OpenWindow("Video.Video", {{"Width", 400}, {"Height", 300}, {"Visible", true}}, [&](TestWindow& w) {
    movie = &w.New<fw::MoviePlayer>("MoviePlayer1");
    movie->apply({{"Left", 10}, {"Top", 10}, {"Width", 320}, {"Height", 240}, {"AutoPlay", true}});
  });
  movie->setMovie(Movie("x.mov"));
  EXPECT_EQ(fw::qt::MediaPlayerOf(*movie), media.data());
  EXPECT_FALSE(media->audioOutput()->isMuted());
  QWidget* shown = fw::qt::WidgetOf(*movie);
  ASSERT_TRUE(QTest::qWaitFor([&] { return movie->Position() > 0.2; }, 20000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return qttest::Near(qttest::CentreColor(shown), Qt::red, 40); }, 5000))
      << "its frames reach the new widget";
}

// The widget's destructor must not run the player's: the player's last frames and signals
// would reach a half-destroyed widget. The widget goes first, the silent player after it.
TEST_F(MovieTest, AWindowDestroyedWhilePlayingLetsItsWidgetGoBeforeThePlayer) {
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.2; }, 20000));
  QPointer<QMediaPlayer> media = fw::qt::MediaPlayerOf(*player_);
  QPointer<QWidget> movieWidget = widget();
  ASSERT_NE(media, nullptr);
  fw::Runtime::get().guard([this] { window_->Close(); });  // destroyed once the "handler" ends
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(movieWidget.isNull());
  ASSERT_FALSE(media.isNull());
  EXPECT_NE(media->playbackState(), QMediaPlayer::PlayingState);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fw::qt::RetiredPlayerCount() == 0; }, 5000));
  EXPECT_TRUE(media.isNull() || media->source().isEmpty());
}

// A backend that ends takes every retired player with it, at once.
TEST_F(MovieTest, TheBackendsEndDestroysTheRetiredPlayers) {
  player_->setMovie(Movie("x.mov"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 0.2; }, 20000));
  QPointer<QMediaPlayer> media = fw::qt::MediaPlayerOf(*player_);
  window_->Close();
  EXPECT_EQ(fw::qt::RetiredPlayerCount(), 1);
  fw::Runtime::shutdown();
  EXPECT_TRUE(media.isNull());
  EXPECT_EQ(fw::qt::RetiredPlayerCount(), 0);
}

class QuickTimeTest : public qttest::QtBackendTest {
 protected:
  // This binary's QuickTime answer ("quicktime=0" or "1") with GStreamer's plugins taken from
  // that folder alone; what went wrong instead when the probe failed.
  static QString ProbeWithPluginsIn(const QTemporaryDir& plugins) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KFW_QT_PROBE_QUICKTIME", "1");
    env.insert("GST_PLUGIN_SYSTEM_PATH", plugins.path());
    env.insert("GST_PLUGIN_PATH", plugins.path());
    env.insert("GST_REGISTRY", plugins.filePath("registry.bin"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(60000)) return QStringLiteral("the probe did not end");
    if (child.exitCode() != 0) return QString::fromUtf8(child.readAllStandardError());
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
  }
};

TEST_F(QuickTimeTest, InstalledHere) { EXPECT_TRUE(fw::QuickTimeInstalled()); }

TEST_F(QuickTimeTest, NotInstalledWithoutGStreamerPlugins) {
  QTemporaryDir plugins;
  ASSERT_TRUE(plugins.isValid());
  EXPECT_EQ(ProbeWithPluginsIn(plugins), QString("quicktime=0"));

  // The same probe with the system's plugins says yes: the flag alone changes nothing.
  QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
  plain.insert("KFW_QT_PROBE_QUICKTIME", "1");
  plain.insert("GST_REGISTRY", plugins.filePath("system-registry.bin"));
  QProcess child;
  child.setProcessEnvironment(plain);
  child.start(QCoreApplication::applicationFilePath(), {});
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QString("quicktime=1"));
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
  auto* media = fw::qt::MediaPlayerOf(*player_);
  ASSERT_NE(media, nullptr);
  // The picture can run before the whole movie is loaded (its sound still on the way, on a
  // busy machine); until then QMediaPlayer ignores a seek.
  ASSERT_TRUE(QTest::qWaitFor([&] { return media->isSeekable(); }, 20000));

  ASSERT_TRUE(QTest::qWaitFor([&] { return player_->Position() > 1.2; }, 20000));
  bar->stepBack()->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return player_->Position() < 1.0; }, 5000)) << "a step back rewinds";

  bar->playPause()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return media->playbackState() == QMediaPlayer::PausedState; }, 5000));
  QTest::qWait(500);
  const double paused = player_->Position();
  QTest::qWait(500);
  EXPECT_NEAR(player_->Position(), paused, 0.05) << "paused";

  bar->playPause()->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return media->playbackState() == QMediaPlayer::PlayingState; }, 5000));
}

TEST_F(MovieTest, NoControllerBarWithoutAController) {
  player_->apply({{"Controller", 0}});
  auto* movieWidget = static_cast<fw::qt::MovieWidget*>(widget());
  EXPECT_FALSE(movieWidget->controller()->isVisibleTo(movieWidget));
  EXPECT_EQ(movieWidget->frameArea(), movieWidget->rect());
}

}  // namespace
