// A movie's sound output on a private PulseAudio: one that answers opens; one that has stopped
// answering costs each open no more than its deadline and no thread more, and once it answers
// again the open waiting behind the stuck one gets its sound output, and the stuck one's is let go.
// Where no sound server answers, the output is ALSA's.

#include <gst/gst.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>
#include <memory>
#include <thread>

#include "QtTestSupport.h"
#include "framework/qt/SoundOutput.h"

namespace {

using namespace std::chrono_literals;

// A freeze check: pulsesink waits 30 s for a server that does not answer.
constexpr qint64 kFreezeMs = 3000;

void Release(GstElement* sink) {
  gst_element_set_state(sink, GST_STATE_NULL);
  gst_object_unref(sink);
}

qsizetype ThreadCount() {
  return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

class SoundOutputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gst_init(nullptr, nullptr);
    server_ = std::make_unique<qttest::PrivateSoundServer>();
  }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    if (!server_->started()) GTEST_SKIP() << "no pulseaudio here";
  }

  // True once none of this process's sound outputs holds the server.
  static bool LetGo() {
    QElapsedTimer clock;
    clock.start();
    while (!server_->clients().isEmpty() && clock.elapsed() < 10000) QThread::msleep(50);
    return server_->clients().isEmpty();
  }

  static std::unique_ptr<qttest::PrivateSoundServer> server_;
};

std::unique_ptr<qttest::PrivateSoundServer> SoundOutputTest::server_;

TEST_F(SoundOutputTest, OpensOnAServerThatAnswers) {
  GstElement* sink = fw::qt::OpenSoundOutput();
  ASSERT_NE(sink, nullptr);
  EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(sink)), "pulsesink");
  GstState state = GST_STATE_VOID_PENDING;
  gst_element_get_state(sink, &state, nullptr, 0);
  EXPECT_EQ(state, GST_STATE_READY);
  EXPECT_EQ(server_->clients().size(), 1) << "connected to the server";
  Release(sink);
  EXPECT_TRUE(LetGo());
}

TEST_F(SoundOutputTest, AServerThatStopsAnsweringCostsEachOpenItsDeadlineAndNoThreadMore) {
  server_->stop();
  constexpr auto kDeadline = 300ms;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(fw::qt::OpenSoundOutput(kDeadline), nullptr);
  EXPECT_LT(clock.elapsed(), kFreezeMs);
  // The stuck open and pulsesink's own thread are running now; later opens wait behind it.
  const qsizetype threads = ThreadCount();
  for (int open = 0; open < 3; ++open) {
    SCOPED_TRACE(open);
    clock.restart();
    EXPECT_EQ(fw::qt::OpenSoundOutput(kDeadline), nullptr);
    EXPECT_LT(clock.elapsed(), kFreezeMs);
  }
  EXPECT_LE(ThreadCount(), threads) << "a thread for every stuck open";

  // The server answers again while the next open waits: this one gets its sound output.
  std::thread resume([] {
    std::this_thread::sleep_for(300ms);
    server_->resume();
  });
  clock.restart();
  GstElement* sink = fw::qt::OpenSoundOutput(10s);
  resume.join();
  ASSERT_NE(sink, nullptr);
  EXPECT_LT(clock.elapsed(), kFreezeMs);
  Release(sink);
  EXPECT_TRUE(LetGo()) << "the open that was stuck still holds the server: "
                       << server_->clients().join(", ").toStdString();
}

// No sound server to reach: the sound output opens on ALSA's default device.
TEST(AlsaOutputTest, OpensWhereNoSoundServerAnswers) {
  if (!qttest::WithAlsaAlone()) return;
  GstElement* sink = fw::qt::OpenSoundOutput();
  ASSERT_NE(sink, nullptr) << "no sound output opened";
  EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(sink)), "alsasink");
  GstState state = GST_STATE_VOID_PENDING;
  gst_element_get_state(sink, &state, nullptr, 0);
  EXPECT_EQ(state, GST_STATE_READY);
  Release(sink);
}

}  // namespace
