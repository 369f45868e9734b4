// Windows: fixed size, title and buttons from the model, placement, the user's moves,
// and closing, also from inside the window's own button.

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "QtTestSupport.h"
#include "framework/qt/QtPeers.h"

namespace {

using qttest::OpenWindow;
using qttest::TestWindow;

// Checks that a model window and its Qt widget keep each other up to date. A test builds the
// window with OpenWindow from a Props list, fetches the widget with fw::qt::WidgetOf, then changes
// one side and reads the other. Props leaves the window hidden, so a test that needs it on screen
// appends a second Visible entry or shows it afterwards. The closing tests count destroyed models
// and look the instance name up again, since model and widget need not go at the same moment.
class WindowTest : public qttest::QtBackendTest {};

// The width and height return as the literals 502 and 378 in the size and centring tests, so they
// must change together. Callers may append another Visible entry; the later one is expected to
// win.
fw::PropertyList Props(bool close, bool minimize, bool maximize) {
  return {{"Width", 502},
          {"Height", 378},
          {"Title", "Redazione Prova"},
          {"Visible", false},
          {"CloseButton", close},
          {"Resizeable", false},
          {"MaximizeButton", maximize},
          {"MinimizeButton", minimize}};
}

// The field order is that of Props' parameters: {false, true, false} means a minimise button only.
struct FlagCase {
  bool close, minimize, maximize;
};

TEST_F(WindowTest, FixedSizeTitleAndButtonsFollowTheModel) {
  // Across the four cases each button is both present and absent: minimise alone, close alone, all
  // three, none.
  for (const FlagCase c : {FlagCase{false, true, false}, FlagCase{true, false, false},
                           FlagCase{true, true, true}, FlagCase{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "close " << c.close << " min " << c.minimize << " max " << c.maximize);
    auto& window = OpenWindow("Flags.Flags", Props(c.close, c.minimize, c.maximize));
    QWidget* w = fw::qt::WidgetOf(window);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(w->minimumSize(), QSize(502, 378));
    EXPECT_EQ(w->maximumSize(), QSize(502, 378));
    EXPECT_EQ(w->windowTitle(), QString("Redazione Prova"));
    const Qt::WindowFlags flags = w->windowFlags();
    // Without this hint Qt adds its default title bar buttons, and leaving a button's flag out
    // would not remove it.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(w->isVisible());
    // The next pass opens under the same instance name, so this window goes first.
    window.Close();
  }
}

TEST_F(WindowTest, VisibleListShowsTheWindowOnlyOnceBuilt) {
  // Starts as true so that the check below fails if the build callback never runs.
  bool visibleDuringBuild = true;
  auto props = Props(true, false, false);
  props.emplace_back("Visible", true);
  auto& window = OpenWindow("Shown.Shown", props, [&](TestWindow& w) {
    visibleDuringBuild = fw::qt::WidgetOf(w)->isVisible();
    w.New<fw::StaticText>("label").apply({{"Width", 10}, {"Height", 10}});
  });
  EXPECT_FALSE(visibleDuringBuild);
  EXPECT_TRUE(fw::qt::WidgetOf(window)->isVisible());
  window.setVisible(false);
  EXPECT_FALSE(fw::qt::WidgetOf(window)->isVisible());
  window.Show();
  EXPECT_TRUE(fw::qt::WidgetOf(window)->isVisible());
}

TEST_F(WindowTest, WindowWithoutPositionStandsCentredAndTheModelKnowsWhere) {
  auto& window = OpenWindow("Centre.Centre", Props(false, true, false));
  EXPECT_FALSE(window.hasPosition());
  window.Show();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The content is centred on the whole screen, panels included. On a 1920x1080 screen at 0,0 this
  // gives (1920 - 502) / 2 = 709 and (1080 - 378) / 2 = 351.
  const QPoint expected(screen.x() + (screen.width() - 502) / 2, screen.y() + (screen.height() - 378) / 2);
  EXPECT_EQ(fw::qt::WidgetOf(window)->geometry().topLeft(), expected);
  EXPECT_EQ(window.Left(), expected.x());
  EXPECT_EQ(window.Top(), expected.y());
}

TEST_F(WindowTest, LeftAndTopPlaceTheContentAndUserMovesFlowBack) {
  auto& window = OpenWindow("Place.Place", Props(false, true, false));
  window.setTop(34);  // Top before Left, as a page link does it
  window.setLeft(12);
  window.setVisible(true);
  QWidget* w = fw::qt::WidgetOf(window);
  EXPECT_EQ(w->geometry().topLeft(), QPoint(12, 34));

  // Moving a window already on screen along one axis must leave the other at 34.
  window.setLeft(40);
  EXPECT_EQ(w->geometry().topLeft(), QPoint(40, 34));

  // The user drags the window: the model follows without telling the peer back.
  w->move(70, 80);
  // A window system may report the move late, so the test waits for it. It compares with
  // geometry() and not with 70, because a frame shifts the content away from the point given to
  // move().
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Left() == w->geometry().x(); }));
  EXPECT_EQ(window.Left(), w->geometry().x());
  EXPECT_EQ(window.Top(), w->geometry().y());
  EXPECT_EQ(w->pos(), QPoint(70, 80));  // move() places the frame; the model holds the content
}

TEST_F(WindowTest, CloseFromTheWindowsOwnButtonDefersDeletion) {
  int destroyed = 0;
  bool afterClose = false;
  // -1 tells a handler that never ran from one that saw no destruction.
  int destroyedAfterClose = -1;
  // A QPointer turns null when its widget is deleted, so deletion can be observed without touching
  // freed memory. It is filled after the build; the handler captures it by reference and reads it
  // at click time.
  QPointer<QWidget> top;
  bool widgetAfterClose = false;
  fw::BevelButton* button = nullptr;
  auto props = Props(true, false, false);
  props.emplace_back("Visible", true);
  auto& window = OpenWindow(
      "Credit.Credit", props,
      [&](TestWindow& w) {
        button = &w.New<fw::BevelButton>("BevelButton1");
        button->setTextUnit(0);
        button->apply({{"Left", 350},
                       {"Top", 342},
                       {"Width", 132},
                       {"Height", 22},
                       {"Caption", "Chiudi"},
                       {"TextColor", fw::Color(0x000000)},
                       {"AcceptFocus", false}});
        button->bind(fw::event::Action, "BevelButton1_Action", [&](fw::Control&, const fw::EventArgs&) {
          w.Close();
          // The handler goes on after Close, on a window and widget that still exist.
          destroyedAfterClose = destroyed;
          widgetAfterClose = !top.isNull();
          afterClose = true;
          return false;
        });
      },
      &destroyed);
  auto* q = qobject_cast<QPushButton*>(fw::qt::WidgetOf(*button));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->text(), QString("Chiudi"));
  EXPECT_EQ(q->focusPolicy(), Qt::NoFocus);
  top = fw::qt::WidgetOf(window);
  QPointer<QPushButton> guard = q;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(top));

  // The click is delivered before this call returns, so the handler's results can be read at once.
  // From here on the widgets are reached only through the QPointers.
  QTest::mouseClick(q, Qt::LeftButton);
  EXPECT_TRUE(afterClose);
  EXPECT_EQ(destroyedAfterClose, 0);
  EXPECT_TRUE(widgetAfterClose);
  EXPECT_EQ(destroyed, 1);  // the model went right after the handler
  EXPECT_EQ(fw::GetImplicitWindow("Credit.Credit"), nullptr);
  // The widgets outlive the model until the event loop deletes them; waiting runs that loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return top.isNull() && guard.isNull(); }));
}

TEST_F(WindowTest, CloseButtonClosesOnlyWindowsThatHaveOne) {
  int destroyed = 0;
  auto withButton = Props(true, false, false);
  withButton.emplace_back("Visible", true);
  auto& credits = OpenWindow("Credit.Credit", withButton, {}, &destroyed);
  // QWidget::close() sends the same close event as the title bar's button. The model is gone when
  // it returns, so credits must not be used again.
  fw::qt::WidgetOf(credits)->close();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(fw::GetImplicitWindow("Credit.Credit"), nullptr);

  auto withoutButton = Props(false, true, false);
  withoutButton.emplace_back("Visible", true);
  auto& page = OpenWindow("Menu.Menu", withoutButton);
  QWidget* w = fw::qt::WidgetOf(page);
  // The request is refused here: the instance stays registered, open and visible.
  w->close();
  EXPECT_EQ(fw::GetImplicitWindow("Menu.Menu"), &page);
  EXPECT_FALSE(page.closed());
  EXPECT_TRUE(w->isVisible());
}

TEST_F(WindowTest, PushButtonMirrorsCaptionBoldAndDefaultAndClicksAreActions) {
  int actions = 0;
  fw::PushButton* button = nullptr;
  auto props = Props(false, true, false);
  props.emplace_back("Visible", true);
  OpenWindow("Menu.Menu", props, [&](TestWindow& w) {
    button = &w.New<fw::PushButton>("Btn_Esci");
    button->setTextUnit(0);
    button->apply({{"Left", 10},
                   {"Top", 20},
                   {"Width", 80},
                   {"Height", 20},
                   {"Caption", "Esci"},
                   {"Bold", true},
                   {"Default", false}});
    button->bind(fw::event::Action, "Btn_Esci_Action", [&](fw::Control&, const fw::EventArgs&) {
      ++actions;
      return false;
    });
  });
  auto* q = qobject_cast<QPushButton*>(fw::qt::WidgetOf(*button));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->text(), QString("Esci"));
  EXPECT_TRUE(q->font().bold());
  EXPECT_FALSE(q->isDefault());
  EXPECT_EQ(q->focusPolicy(), Qt::NoFocus) << "Space must never press it";
  EXPECT_EQ(q->geometry(), QRect(10, 20, 80, 20));
  // A press and release together must count as one Action.
  QTest::mouseClick(q, Qt::LeftButton);
  EXPECT_EQ(actions, 1);
  // A property set after the build must reach the existing widget too.
  button->set("Default", true);
  EXPECT_TRUE(q->isDefault());
}

}  // namespace
