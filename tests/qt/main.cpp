// The Qt backend's tests run on the offscreen platform, one QApplication for the process.
// With KFW_QT_PROBE_QUICKTIME set, the binary only prints the QuickTime answer: the
// QuickTime test re-runs itself that way with GStreamer pointed at other plugin folders.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "QtTestSupport.h"
#include "framework/qt/QtBackend.h"

namespace {
int g_argc = 0;
char** g_argv = nullptr;
}  // namespace

namespace qttest {
int& Argc() { return g_argc; }
char** Argv() { return g_argv; }
}  // namespace qttest

int main(int argc, char** argv) {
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
    auto backend = fw::qt::MakeBackend(g_argc, g_argv);
    std::printf("quicktime=%d\n", backend->quickTimeInstalled() ? 1 : 0);
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
