// The Qt backend's tests run on the offscreen platform, one QApplication for the process.
// With KFW_QT_PROBE_QUICKTIME set, the binary only prints the QuickTime answer: the
// QuickTime test re-runs itself that way with GStreamer pointed at other plugin folders.
//
// A CRITICAL that GLib or GStreamer logs in this process, on any thread, fails the test that
// runs (or the probe): each abort inside GStreamer so far came after such lines, and a test
// that only printed them would pass on a program that is about to crash.

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "QtTestSupport.h"
#include "framework/qt/QtBackend.h"

namespace {
int g_argc = 0;
char** g_argv = nullptr;
bool g_probing = false;
std::atomic<bool> g_sawCritical = false;

const char* Field(const GLogField* fields, gsize count, const char* key) {
  for (gsize i = 0; i < count; ++i)
    if (std::strcmp(fields[i].key, key) == 0 && fields[i].length < 0)
      return static_cast<const char*>(fields[i].value);
  return "";
}

GLogWriterOutput FailOnCritical(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer) {
  if ((level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) != 0) {
    g_sawCritical = true;
    if (!g_probing)
      ADD_FAILURE() << Field(fields, count, "GLIB_DOMAIN")
                    << "-CRITICAL: " << Field(fields, count, "MESSAGE");
  }
  return g_log_writer_default(level, fields, count, nullptr);
}
}  // namespace

namespace qttest {
int& Argc() { return g_argc; }
char** Argv() { return g_argv; }
}  // namespace qttest

int main(int argc, char** argv) {
  g_log_set_writer_func(FailOnCritical, nullptr, nullptr);
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else if (std::strcmp(platform, "offscreen") != 0) {
    std::fprintf(stderr, "qt_tests run on the offscreen platform, not QT_QPA_PLATFORM=%s\n", platform);
    return 2;
  }
  g_argc = argc;
  g_argv = argv;
  if (std::getenv("KFW_QT_PROBE_QUICKTIME") != nullptr) {
    g_probing = true;
    auto backend = fw::qt::MakeBackend(g_argc, g_argv);
    std::printf("quicktime=%d\n", backend->quickTimeInstalled() ? 1 : 0);
    return g_sawCritical ? 3 : 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
