// Every label of the program's windows shows its whole text inside its box with the fonts
// the backend really uses: a clipped lesson title or link is a fault a user sees at once.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

#include "QtTestSupport.h"
#include "framework/Control.h"
#include "framework/Window.h"
#include "pages/Pages.h"
#include "shell/Credit.h"
#include "shell/Program.h"
#include "shell/Video.h"

namespace {

// The top-level widget that mirrors a window, found by its implicit-instance name.
QWidget* WidgetOf(const fw::Window& window) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QString::fromStdString(window.instanceName())) return w;
  return nullptr;
}

// What does not fit, one line per label; empty when everything does.
std::string Overflows(const fw::Window& window) {
  QWidget* top = WidgetOf(window);
  if (top == nullptr) return "no widget for " + window.instanceName();
  std::string faults;
  for (const auto& c : window.controls()) {
    if (c->kind() != fw::ControlKind::StaticText) continue;
    const auto& label = static_cast<const fw::StaticText&>(*c);
    auto* widget = top->findChild<QLabel*>(QString::fromStdString(label.Name()));
    if (widget == nullptr) {
      faults += label.Name() + ": no label widget\n";
      continue;
    }
    const QFontMetrics metrics(widget->font());
    QString text = widget->text();
    // A trailing line break adds an empty line that shows nothing.
    while (text.endsWith(QChar('\n')) || text.endsWith(QChar('\r'))) text.chop(1);
    int width = 0;
    int height = 0;
    if (label.Multiline()) {
      const QRect r = metrics.boundingRect(QRect(0, 0, label.Width(), 100000), Qt::TextWordWrap, text);
      width = r.width();
      height = r.height();
    } else {
      width = metrics.horizontalAdvance(text);
      // Ink, not the line box: a large single-line text may fill its box edge to edge.
      height = text.isEmpty() ? 0 : metrics.tightBoundingRect(text).height();
    }
    if (width > label.Width() || height > label.Height())
      faults += label.Name() + " \"" + label.Text() + "\": " + std::to_string(width) + "x" +
                std::to_string(height) + " in " + std::to_string(label.Width()) + "x" +
                std::to_string(label.Height()) + "\n";
  }
  return faults;
}

class TextFitTest : public qttest::QtBackendTest {
 protected:
  void SetUp() override {
    QtBackendTest::SetUp();
    kelvora::InitialiseModules();
  }
  void TearDown() override {
    kelvora::FinaliseModules();
    QtBackendTest::TearDown();
  }
};

TEST_F(TextFitTest, EveryPageLabelFitsItsBox) {
  const std::function<fw::Window&()> pages[] = {
      []() -> fw::Window& { return kelvora::MenuInstance(); },
      []() -> fw::Window& { return kelvora::Menu1Instance(); },
      []() -> fw::Window& { return kelvora::Menu2Instance(); },
      []() -> fw::Window& { return kelvora::Menu3Instance(); },
      []() -> fw::Window& { return kelvora::Menu4Instance(); },
  };
  for (const auto& page : pages) {
    fw::Window& window = page();
    EXPECT_EQ(Overflows(window), "") << window.instanceName();
  }
}

TEST_F(TextFitTest, PlayerAndCreditsLabelsFitTheirBoxes) {
  kelvora::VideoInstance()
      .control<fw::StaticText>("DescrizioneLezione")
      .setText("Lezione 0604 Marionetta per testo e prospettiva [TQ4] (8:21)");
  kelvora::VideoInstance().control<fw::StaticText>("TempoCorrente").setText("62:05 di 62:05");
  EXPECT_EQ(Overflows(kelvora::VideoInstance()), "");
  EXPECT_EQ(Overflows(kelvora::CreditInstance()), "");
}

}  // namespace
