// The check every Qt test runs under: a CRITICAL logged through GLib, on any thread, is a
// failure of the test that runs, naming the line.

#include <glib.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(CriticalCheckTest, ACriticalOnAnyThreadFailsTheTestNamingTheLine) {
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(std::thread([] {
                                           g_log("kelvora-test", G_LOG_LEVEL_CRITICAL,
                                                 "a fault on a thread of its own");
                                         }).join(),
                                         "kelvora-test-CRITICAL: a fault on a thread of its own");
}

}  // namespace
