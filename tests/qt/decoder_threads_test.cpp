// Video decoders decode a picture up to 1280 x 720 on one thread and larger ones on a thread
// per core, four at most, in pipelines built the way a player builds them (a decoder plugged
// in by decodebin once the stream's format is known).

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <string>
#include <thread>

#include "framework/qt/DecoderThreads.h"

namespace {

using fw::qt::DecoderThreadsFor;

// What a picture beyond 1280 x 720 gets here: a thread per core, four at most.
int ThreadsBeyond720p() {
  return std::min(4, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

struct SizeCase {
  int width;
  int height;
  int threads;
};

TEST(DecoderThreads, OneThreadUpTo720pAndAThreadPerCoreBeyondFourAtMost) {
  const int beyond = ThreadsBeyond720p();
  const SizeCase cases[] = {
      {320, 240, 1},       {640, 480, 1},          {1024, 768, 1},       {1280, 720, 1}, {1281, 720, beyond},
      {1280, 721, beyond}, {1920, 1080, beyond},   {4000, 3000, beyond}, {0, 0, 0},      {640, 0, 0},
      {-640, 480, 0},      {65536, 65536, beyond},  // far beyond an int's pixel count
  };
  for (const SizeCase& c : cases)
    EXPECT_EQ(DecoderThreadsFor(c.width, c.height), c.threads) << c.width << "x" << c.height;
}

class DecoderInPipeline : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gst_init(nullptr, nullptr);
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    for (const char* size : {"320x240", "1920x1080"}) {
      const int status = QProcess::execute(
          "ffmpeg",
          {"-v", "error", "-y", "-f", "lavfi", "-i", QStringLiteral("color=blue:s=%1:d=1").arg(size), "-c:v",
           "libx264", "-pix_fmt", "yuv420p", dir_->filePath(QStringLiteral("%1.mov").arg(size))});
      ASSERT_EQ(status, 0) << "ffmpeg could not make the " << size << " test movie";
    }
    fw::qt::LimitVideoDecoderThreads();
  }
  static void TearDownTestSuite() { dir_.reset(); }

  // Prerolls the movie through uridecodebin and reads the thread count its video decoder got;
  // -1 when no video decoder was plugged in.
  static int PrerolledDecoderThreads(const char* size) {
    const QString uri = QUrl::fromLocalFile(dir_->filePath(QStringLiteral("%1.mov").arg(size))).toString();
    GError* error = nullptr;
    GstElement* pipeline =
        gst_parse_launch(("uridecodebin uri=" + uri.toStdString() + " ! fakesink").c_str(), &error);
    if (error) {
      ADD_FAILURE() << error->message;
      g_error_free(error);
      if (pipeline) gst_object_unref(pipeline);
      return -1;
    }
    gst_element_set_state(pipeline, GST_STATE_PAUSED);
    GstState state = GST_STATE_NULL;
    EXPECT_EQ(gst_element_get_state(pipeline, &state, nullptr, 10 * GST_SECOND), GST_STATE_CHANGE_SUCCESS);
    int threads = -1;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
      auto* element = static_cast<GstElement*>(g_value_get_object(&item));
      GstElementFactory* factory = gst_element_get_factory(element);
      const char* klass =
          factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : "";
      if (std::string(klass).find("Decoder/Video") != std::string::npos)
        g_object_get(element, "max-threads", &threads, nullptr);
      g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return threads;
  }

  static std::unique_ptr<QTemporaryDir> dir_;
};

std::unique_ptr<QTemporaryDir> DecoderInPipeline::dir_;

TEST_F(DecoderInPipeline, APictureUpTo720pIsDecodedOnOneThread) {
  EXPECT_EQ(PrerolledDecoderThreads("320x240"), 1);
}

TEST_F(DecoderInPipeline, AFullHdPictureIsDecodedOnAThreadPerCoreFourAtMost) {
  EXPECT_EQ(PrerolledDecoderThreads("1920x1080"), ThreadsBeyond720p());
}

}  // namespace
