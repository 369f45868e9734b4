// The click guard: which press continues a burst (time, place, chain), and what the window a
// click shows does with the rest of the burst, driven with the window system's timestamps.

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "framework/qt/QtClickGuard.h"
#include "framework/qt/QtPeers.h"

namespace {

using fw::qt::BurstLimits;
using fw::qt::ContinuesBurst;
using fw::qt::PressAt;
using qttest::OpenWindow;
using qttest::TestWindow;

struct BurstCase {
  const char* what;
  PressAt next;
  bool continues;
};

TEST(ContinuesBurst, WithinTheIntervalOfThePreviousPressAndNearItsPlace) {
  const BurstLimits limits{400, 5};
  const PressAt previous{10'000, 500, 300};
  const BurstCase cases[] = {
      {"same place at once", {10'000, 500, 300}, true},
      {"300 ms later", {10'300, 500, 300}, true},
      {"just inside the interval", {10'399, 500, 300}, true},
      {"at the interval", {10'400, 500, 300}, false},
      {"after a pause", {11'000, 500, 300}, false},
      {"drifted by the distance and the slack", {10'100, 508, 292}, true},
      {"a little further right", {10'100, 509, 300}, false},
      {"a little further up", {10'100, 500, 291}, false},
      {"elsewhere on the window", {10'150, 200, 120}, false},
      {"stamped before the previous press", {9'990, 500, 300}, false},
  };
  for (const BurstCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ContinuesBurst(previous, c.next, limits), c.continues);
  }
}

TEST(ContinuesBurst, FollowsTheDesktopsLimits) {
  const PressAt previous{0, 0, 0};
  EXPECT_TRUE(ContinuesBurst(previous, {550, 0, 0}, {600, 5}));
  EXPECT_FALSE(ContinuesBurst(previous, {550, 0, 0}, {500, 5}));
  EXPECT_TRUE(ContinuesBurst(previous, {10, 12, 0}, {400, 10}));
  EXPECT_FALSE(ContinuesBurst(previous, {10, 12, 0}, {400, 5}));
}

// The player's back button over the page it shows: the page stands where the player stood,
// its "ESCI" under the right part of the button, a lesson far from it.
class ShowingClickTest : public qttest::QtBackendTest {
 protected:
  static constexpr QPoint kBack{900, 682};   // inside both the back button and ESCI
  static constexpr QPoint kLesson{460, 77};  // a lesson of the page, nowhere near the button

  void SetUp() override {
    QtBackendTest::SetUp();
    acted_.clear();
    const fw::PropertyList window = {
        {"Width", 1000}, {"Height", 700}, {"Left", 0}, {"Top", 0}, {"Visible", false}};
    page_ = &OpenWindow("Menu.Menu", window, [&](TestWindow& w) {
      auto& exit = w.New<fw::PushButton>("Btn_Esci");
      exit.apply({{"Left", 800}, {"Top", 667}, {"Width", 180}, {"Height", 22}, {"Caption", "ESCI"}});
      exit.bind(fw::event::Action, "Btn_Esci_Action", [&](fw::Control&, const fw::EventArgs&) {
        acted_.push_back("ESCI");
        return false;
      });
      auto& lesson = w.New<fw::StaticText>("lezione01");
      lesson.apply({{"Left", 439}, {"Top", 70}, {"Width", 240}, {"Height", 14}, {"Text", "01 Lezione"}});
      lesson.bind(fw::event::MouseDown, "lezione01_MouseDown", [&](fw::Control&, const fw::EventArgs&) {
        acted_.push_back("lesson");
        if (onLesson_) onLesson_();
        return false;
      });
    });
    player_ = &OpenWindow("Video.Video", window, [&](TestWindow& w) {
      auto& back = w.New<fw::PushButton>("BtnRitornoMenu");
      back.apply({{"Left", 788}, {"Top", 676}, {"Width", 186}, {"Height", 22}, {"Caption", "VAI AL MENU"}});
      back.bind(fw::event::Action, "BtnRitornoMenu_Action",
                [&, &player = w](fw::Control&, const fw::EventArgs&) {
                  acted_.push_back("back");
                  player.Close();
                  page_->Show();
                  return false;
                });
    });
    player_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fw::qt::WidgetOf(*player_)));
    // The guard remembers the latest press of the whole process: start far from any.
    time_ = (lastTime_ += 100'000);
  }

  // A press at `at` (in the window's and the screen's coordinates alike) `after` ms after the
  // previous one, released `hold` ms later, as the window system hands them to `window`.
  void click(QWidget* window, QPoint at, int after, int hold = 12) {
    time_ += after;
    send(window, QEvent::MouseButtonPress, at, time_);
    send(window, QEvent::MouseButtonRelease, at, time_ + hold);
  }

  static void send(QWidget* window, QEvent::Type type, QPoint at, quint64 time) {
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, at, handle->mapToGlobal(at), Qt::LeftButton, down, Qt::NoModifier);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(handle, &event);
  }

  // The back button clicked on the player, then `presses` on what stands there afterwards.
  std::vector<std::string> backThen(const std::vector<std::pair<int, QPoint>>& presses, int hold = 12) {
    QWidget* player = fw::qt::WidgetOf(*player_);
    click(player, kBack, 0, hold);
    QWidget* page = fw::qt::WidgetOf(*page_);
    EXPECT_TRUE(page->isVisible());
    for (const auto& [after, at] : presses) click(page, at, after, hold);
    QCoreApplication::processEvents();
    return acted_;
  }

  TestWindow* page_ = nullptr;
  TestWindow* player_ = nullptr;
  std::vector<std::string> acted_;
  std::function<void()> onLesson_;
  quint64 time_ = 0;
  static inline quint64 lastTime_ = 0;
};

using Acts = std::vector<std::string>;

struct ShowingCase {
  const char* what;
  std::vector<std::pair<int, QPoint>> presses;  // ms after the previous press, place
  Acts acted;
};

TEST_F(ShowingClickTest, BurstsOnTheBackButtonDoNotReachThePage) {
  const QPoint drift = kBack + QPoint(3, -2);
  const ShowingCase cases[] = {
      {"a slow double-click", {{300, kBack}}, {"back"}},
      {"three presses 200 ms apart", {{200, kBack}, {200, kBack}}, {"back"}},
      {"four presses 150 ms apart, drifting", {{150, kBack}, {150, drift}, {150, kBack}}, {"back"}},
      {"two clicks with a pause", {{600, kBack}}, {"back", "ESCI"}},
      {"a burst, then a pause, then a click", {{200, kBack}, {200, kBack}, {700, kBack}}, {"back", "ESCI"}},
  };
  for (const ShowingCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    EXPECT_EQ(backThen(c.presses), c.acted);
  }
}

TEST_F(ShowingClickTest, HeldClicksAreJudgedByTheirPresses) {
  EXPECT_EQ(backThen({{200, kBack}, {200, kBack}}, 80), (Acts{"back"}));
}

TEST_F(ShowingClickTest, APressElsewhereActsAtOnce) {
  EXPECT_EQ(backThen({{150, kLesson}}), (Acts{"back", "lesson"}));
}

TEST_F(ShowingClickTest, APressElsewhereEndsTheBurst) {
  EXPECT_EQ(backThen({{100, kLesson}, {100, kBack}}), (Acts{"back", "lesson", "ESCI"}));
}

// A window hidden by a click leaves the screen only after the window the click shows is on
// it: the pointer is never over none of ours, where the window system would drop a release.
TEST_F(ShowingClickTest, AWindowHiddenByAClickGoesOnlyAfterTheOneItShows) {
  QWidget* page = fw::qt::WidgetOf(*page_);
  page_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  player_->setVisible(false);  // not from a click: at once
  EXPECT_FALSE(fw::qt::WidgetOf(*player_)->isVisible());
  bool pageStillShownWhenPlayerShows = false;
  onLesson_ = [&] {
    page_->setVisible(false);
    player_->Show();
    pageStillShownWhenPlayerShows = page->isVisible();
  };
  click(page, kLesson, 0);
  EXPECT_TRUE(pageStillShownWhenPlayerShows);
  EXPECT_FALSE(page_->Visible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isVisible(); }));
  EXPECT_TRUE(fw::qt::WidgetOf(*player_)->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), fw::qt::WidgetOf(*player_));
}

// Presses the program reads after their window went, as when it reads a burst in one batch:
// read in time, they would have found the player there, not the page.
TEST_F(ShowingClickTest, PressesThatReachAWindowAlreadyHiddenDoNotAct) {
  QWidget* page = fw::qt::WidgetOf(*page_);
  page_->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
  player_->setVisible(false);
  onLesson_ = [&] {
    page_->setVisible(false);
    player_->Show();
  };
  click(page, kLesson, 0);
  click(page, kLesson, 150);  // still on its way out
  ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isVisible(); }));
  click(page, kLesson, 1000);  // gone
  EXPECT_EQ(acted_, (Acts{"lesson"}));
}

}  // namespace
