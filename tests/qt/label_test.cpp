// Labels mirror their model, and real pointer input reaches the framework's events,
// also where a line's design-time box lies over the label.

#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "framework/qt/QtPeers.h"

namespace {

using qttest::OpenWindow;
using qttest::TestWindow;

// Builds small windows holding a label, and in the later fixture a line, then compares the Qt
// widgets behind them with the values set on the model. The first property test keeps one QLabel
// pointer and reads it again after each batch of changes, so the updates must land on the same
// widget. Pointer tests send QTest input to a widget and read back the strings that bound handlers
// append to a shared list. That list grows for a whole test, so checks look at its last entry, its
// size or a prefix anywhere in it.
class LabelTest : public qttest::QtBackendTest {};

const fw::PropertyList kWindow = {
    {"Width", 400}, {"Height", 300}, {"Left", 20}, {"Top", 30}, {"Visible", false}};

// The cast gives null when the widget is no QLabel; the first test asserts on that before using
// the pointer.
QLabel* LabelOf(fw::Control& control) { return qobject_cast<QLabel*>(fw::qt::WidgetOf(control)); }

TEST_F(LabelTest, MirrorsDesignTimeValuesAndLaterChanges) {
  fw::StaticText* label = nullptr;
  auto& window = OpenWindow("Label.Label", kWindow, [&](TestWindow& w) {
    label = &w.New<fw::StaticText>("label");
    label->setTextSize(11);
    label->setTextUnit(0);
    // The three colour bytes differ, so swapped channels would show as something other than 0x12,
    // 0x34, 0x56. The carriage return in the text must come out as a newline.
    label->apply({{"Left", 10},
                  {"Top", 12},
                  {"Width", 200},
                  {"Height", 40},
                  {"Text", "uno\rdue"},
                  {"TextColor", fw::Color(0x123456)},
                  {"TextFont", "System"},
                  {"Bold", true},
                  {"Underline", true},
                  {"TextAlign", 1},
                  {"HelpTag", ""}});
  });
  QLabel* q = LabelOf(*label);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->parentWidget(), fw::qt::WidgetOf(window));
  // Geometry is relative to the parent widget, so the window's own Left 20 and Top 30 do not enter
  // into it.
  EXPECT_EQ(q->geometry(), QRect(10, 12, 200, 40));
  EXPECT_EQ(q->text(), QString("uno\ndue"));
  // With Qt's automatic format, a text that looks like markup would be rendered as rich text
  // instead of shown literally.
  EXPECT_EQ(q->textFormat(), Qt::PlainText);
  EXPECT_EQ(q->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(q->font().pixelSize(), 11);
  EXPECT_EQ(q->font().family(), fw::qt::SystemFontFamily());
  EXPECT_TRUE(q->font().bold());
  EXPECT_TRUE(q->font().underline());
  EXPECT_FALSE(q->font().italic());
  EXPECT_EQ(q->alignment(), Qt::AlignHCenter | Qt::AlignTop);
  EXPECT_FALSE(q->wordWrap());
  EXPECT_TRUE(q->toolTip().isEmpty());
  EXPECT_EQ(q->cursor().shape(), Qt::ArrowCursor);
  // Without tracking, Qt sends move events only while a button is held, and a plain hover would go
  // unnoticed.
  EXPECT_TRUE(q->hasMouseTracking());

  // No event loop runs between these setters and the checks, so each change has to reach the
  // widget synchronously.
  label->setText("tre");
  label->setTextColor(fw::Color(0xFF0000));
  label->setHelpTag("LEZIONE GIA' VISTA IN QUESTA SESSIONE DI LAVORO");
  label->setMouseCursor(fw::Cursor::FingerPointer);
  label->setTextSize(35);
  label->set("Multiline", true);
  label->set("TextAlign", 2);
  EXPECT_EQ(q->text(), QString("tre"));
  EXPECT_EQ(q->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(q->toolTip(), QString("LEZIONE GIA' VISTA IN QUESTA SESSIONE DI LAVORO"));
  EXPECT_EQ(q->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(q->font().pixelSize(), 35);
  EXPECT_TRUE(q->wordWrap());
  EXPECT_EQ(q->alignment(), Qt::AlignRight | Qt::AlignTop);

  label->setHelpTag("");
  label->setMouseCursor(fw::Cursor::Standard);
  label->setVisible(false);
  EXPECT_TRUE(q->toolTip().isEmpty());
  EXPECT_EQ(q->cursor().shape(), Qt::ArrowCursor);
  // isHidden() reports the label's own hiding; isVisible() would also be false merely because the
  // parent window is not shown.
  EXPECT_TRUE(q->isHidden());
}

TEST_F(LabelTest, UnsetTextSizeGetsTheDefaultPixelSize) {
  fw::StaticText* plain = nullptr;
  fw::StaticText* zero = nullptr;
  OpenWindow("Label.Label", kWindow, [&](TestWindow& w) {
    plain = &w.New<fw::StaticText>("plain");
    plain->apply({{"Text", "a"}, {"Width", 50}, {"Height", 20}});
    zero = &w.New<fw::StaticText>("zero");
    zero->setTextSize(0);
    zero->apply({{"Text", "b"}, {"Width", 50}, {"Height", 20}});
  });
  EXPECT_EQ(LabelOf(*plain)->font().pixelSize(), fw::qt::kDefaultTextPixelSize);
  EXPECT_EQ(LabelOf(*zero)->font().pixelSize(), fw::qt::kDefaultTextPixelSize);
  // The two checks above compare with the constant and would follow it to another value; this one
  // pins the number.
  EXPECT_EQ(fw::qt::kDefaultTextPixelSize, 12);
}

// A label under the 100 x 50 box of a line, as on the pages: the line's widget covers only
// the line, and the pointer over the box reaches the label.
class MouseTest : public LabelTest {
 protected:
  void SetUp() override {
    LabelTest::SetUp();
    window_ = &OpenWindow("Mouse.Mouse", kWindow, [&](TestWindow& w) {
      label_ = &w.New<fw::StaticText>("label");
      label_->apply({{"Left", 40}, {"Top", 50}, {"Width", 200}, {"Height", 30}, {"Text", "lezione"}});
      for (auto event : {fw::event::MouseMove, fw::event::MouseExit, fw::event::MouseDown}) {
        // The event name is captured by value because the handler outlives the loop iteration. An
        // entry reads like "MouseMove 20,10".
        label_->bind(
            event, "label_" + std::string(event), [this, event](fw::Control&, const fw::EventArgs& a) {
              events_.push_back(std::string(event) + " " + std::to_string(a.x) + "," + std::to_string(a.y));
              return false;
            });
      }
      // Left = X1, Top = Y1, box 100 x 50: the box covers the label's left part.
      line_ = &w.New<fw::Line>("rule");
      // The line runs from (30, 45) to (300, 45), well past the box's right edge at 130. At 3
      // pixels thick it ends above the label's top at 50, while the box reaches down to 95.
      line_->apply({{"Left", 30},
                    {"Top", 45},
                    {"Width", 100},
                    {"Height", 50},
                    {"X1", 30},
                    {"Y1", 45},
                    {"X2", 300},
                    {"Y2", 45},
                    {"BorderWidth", 3},
                    {"LineColor", fw::Color(0x15A5EA)}});
    });
    window_->Show();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can count on an
    // exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fw::qt::WidgetOf(*window_)));
  }
  bool saw(const std::string& prefix) const {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: "MouseDown" matches a press at any coordinates.
    for (const auto& e : events_)
      if (e.rfind(prefix, 0) == 0) return true;
    return false;
  }

  TestWindow* window_ = nullptr;
  fw::StaticText* label_ = nullptr;
  fw::Line* line_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(MouseTest, LineWidgetCoversOnlyTheLineAndTakesNoMouse) {
  QWidget* line = fw::qt::WidgetOf(*line_);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_LE(line->height(), 5);
  // 270 is X2 - X1 = 300 - 30: the width follows the end points, not the design-time Width of 100.
  EXPECT_GE(line->width(), 270);
  EXPECT_FALSE(line->geometry().intersects(QRect(40, 50, 200, 30)));
  // It is drawn: the line's colour on its middle row.
  const QImage image = line->grab().toImage();
  EXPECT_TRUE(
      qttest::Near(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0x15, 0xA5, 0xEA), 2));
}

TEST_F(MouseTest, PointerInsideTheLineBoxReachesTheLabel) {
  QWidget* label = fw::qt::WidgetOf(*label_);
  // (20, 10) in the label is window (60, 60): inside the line's box, under no line pixel.
  QTest::mouseMove(label, QPoint(20, 10));
  ASSERT_TRUE(QTest::qWaitFor([&] { return saw("MouseMove"); }));
  EXPECT_EQ(events_.back(), "MouseMove 20,10");

  QTest::mouseMove(label, QPoint(25, 12));
  // An earlier move is already in the list, so only the newest entry can prove that this one
  // arrived.
  ASSERT_TRUE(QTest::qWaitFor([&] { return events_.back() == "MouseMove 25,12"; }));

  QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(30, 15));
  ASSERT_TRUE(QTest::qWaitFor([&] { return saw("MouseDown"); }));
  EXPECT_TRUE(saw("MouseDown 30,15"));

  // Out of the label, still inside the window: the label is left.
  QTest::mouseMove(fw::qt::WidgetOf(*window_), QPoint(350, 250));
  ASSERT_TRUE(QTest::qWaitFor([&] { return saw("MouseExit"); }));
}

TEST_F(MouseTest, RightButtonIsNoMouseDown) {
  QWidget* label = fw::qt::WidgetOf(*label_);
  QTest::mouseClick(label, Qt::RightButton, Qt::NoModifier, QPoint(30, 15));
  // An event that must not come cannot be waited for; the pause gives a wrongly delivered one time
  // to show up.
  QTest::qWait(50);
  EXPECT_FALSE(saw("MouseDown"));
}

TEST_F(MouseTest, ClosedWindowDeliversNoMoreEvents) {
  QWidget* label = fw::qt::WidgetOf(*label_);
  window_->Close();
  // Counted after the close, so that anything the close itself delivers is not held against the
  // input that follows.
  const auto before = events_.size();
  QTest::mouseMove(label, QPoint(20, 10));
  QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(30, 15));
  QTest::qWait(50);
  EXPECT_EQ(events_.size(), before);
}

}  // namespace
