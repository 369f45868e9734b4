// What the movie widget paints: each new frame fitted with its aspect ratio and centred on
// black, whether it is scaled up, scaled down or already has the size it is shown at.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>

#include "QtTestSupport.h"
#include "framework/qt/QtWidgets.h"

namespace {

using qttest::Near;

// Four flat quadrants: red, green / blue, white.
QImage Quadrants(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  const int w = size.width() / 2, h = size.height() / 2;
  painter.fillRect(0, 0, w, h, Qt::red);
  painter.fillRect(w, 0, size.width() - w, h, Qt::green);
  painter.fillRect(0, h, w, size.height() - h, Qt::blue);
  painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::white);
  return image;
}

QImage Flat(QColor color) {
  QImage image(320, 240, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

QImage Shot(fw::qt::MovieWidget& widget) { return widget.grab().toImage(); }

// The backend makes the process's QApplication.
class MovieWidgetTest : public qttest::QtBackendTest {};

TEST_F(MovieWidgetTest, FramesFitCentredOnBlack) {
  struct Case {
    const char* what;
    QSize widget;
    QSize frame;
    QRect picture;  // where the frame must stand
  };
  const Case cases[] = {
      {"the frame's own size", {320, 240}, {320, 240}, {0, 0, 320, 240}},
      {"a wider box: bars left and right", {400, 240}, {320, 240}, {40, 0, 320, 240}},
      {"a taller box, scaled up", {640, 600}, {320, 240}, {0, 60, 640, 480}},
      {"scaled down", {160, 120}, {320, 240}, {0, 0, 160, 120}},
      {"an odd size, scaled down", {333, 201}, {640, 480}, {32, 0, 268, 201}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fw::qt::MovieWidget widget(nullptr);
    widget.resize(c.widget);
    widget.setFrame(Quadrants(c.frame));
    const QImage shot = Shot(widget);
    ASSERT_EQ(shot.size(), c.widget);
    const QRect& p = c.picture;
    const auto at = [&](int x, int y) { return shot.pixelColor(x, y); };
    // Each quadrant where it belongs, in its own color.
    EXPECT_TRUE(Near(at(p.x() + p.width() / 4, p.y() + p.height() / 4), Qt::red, 8));
    EXPECT_TRUE(Near(at(p.x() + 3 * p.width() / 4, p.y() + p.height() / 4), Qt::green, 8));
    EXPECT_TRUE(Near(at(p.x() + p.width() / 4, p.y() + 3 * p.height() / 4), Qt::blue, 8));
    EXPECT_TRUE(Near(at(p.x() + 3 * p.width() / 4, p.y() + 3 * p.height() / 4), Qt::white, 8));
    // The picture reaches its edges, and black begins right outside them.
    const int midY = p.y() + p.height() / 4;
    EXPECT_TRUE(Near(at(p.left(), midY), Qt::red, 40));
    EXPECT_TRUE(Near(at(p.right(), midY), Qt::green, 40));
    if (p.left() > 0) {
      EXPECT_TRUE(Near(at(p.left() - 1, midY), Qt::black, 0));
    }
    if (p.right() < shot.width() - 1) {
      EXPECT_TRUE(Near(at(p.right() + 1, midY), Qt::black, 0));
    }
    if (p.top() > 0) {
      EXPECT_TRUE(Near(at(p.x() + p.width() / 4, p.top() - 1), Qt::black, 0));
    }
    if (p.bottom() < shot.height() - 1) {
      EXPECT_TRUE(Near(at(p.x() + p.width() / 4, p.bottom() + 1), Qt::black, 0));
    }
  }
}

TEST_F(MovieWidgetTest, EveryNewFrameShowsAtEverySize) {
  // The scaled copy of a frame is kept between paints: it must never stand in for a newer
  // frame of the same size, nor for the same frame at another size.
  fw::qt::MovieWidget widget(nullptr);
  widget.resize(400, 300);
  const auto centre = [&] {
    const QImage shot = Shot(widget);
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
  };
  EXPECT_TRUE(Near(centre(), Qt::black, 0));
  widget.setFrame(Flat(Qt::red));
  EXPECT_TRUE(Near(centre(), Qt::red, 8));
  widget.setFrame(Flat(Qt::blue));
  EXPECT_TRUE(Near(centre(), Qt::blue, 8));
  widget.resize(320, 240);  // the frame's own size
  EXPECT_TRUE(Near(centre(), Qt::blue, 0));
  widget.setFrame(Flat(Qt::green));
  EXPECT_TRUE(Near(centre(), Qt::green, 8));
  widget.resize(800, 600);
  widget.setFrame(Flat(Qt::yellow));
  const QImage shot = Shot(widget);
  EXPECT_TRUE(Near(shot.pixelColor(5, 5), Qt::yellow, 8));  // the whole widget, at the new size
  EXPECT_TRUE(Near(shot.pixelColor(794, 594), Qt::yellow, 8));
  widget.clear();
  EXPECT_TRUE(Near(centre(), Qt::black, 0));
}

// A scaled frame is drawn smoothed: where two colours meet, the pixels between are blended,
// not a hard step of one or the other. A frame at its own size is copied as it is.
TEST_F(MovieWidgetTest, AScaledFrameIsSmoothedAndAFrameAtItsOwnSizeIsNot) {
  QImage halves(4, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) halves.setPixelColor(x, y, x < 2 ? Qt::red : Qt::blue);
  const auto blended = [](const QColor& c) {
    return c.red() > 30 && c.red() < 225 && c.blue() > 30 && c.blue() < 225;
  };

  fw::qt::MovieWidget scaled(nullptr);
  scaled.resize(400, 200);
  scaled.setFrame(halves);
  const QImage big = Shot(scaled);
  int mixed = 0;
  for (int x = 150; x < 250; ++x) mixed += blended(big.pixelColor(x, 100)) ? 1 : 0;
  EXPECT_GT(mixed, 10) << "the red-blue edge of a frame drawn 100 times larger is a hard step";

  fw::qt::MovieWidget exact(nullptr);
  exact.resize(4, 2);
  exact.setFrame(halves);
  const QImage same = Shot(exact);
  for (int x = 0; x < 4; ++x) EXPECT_FALSE(blended(same.pixelColor(x, 0))) << x;
}

// The controller knows no player: each part emits what the user asked for, and what it shows
// comes only through its slots.
TEST_F(MovieWidgetTest, TheControllerEmitsWhatTheUserAsksAndShowsWhatItIsTold) {
  fw::qt::MovieControllerBar bar(nullptr);
  QStringList asked;
  QObject::connect(&bar, &fw::qt::MovieControllerBar::playRequested, [&] { asked << "play"; });
  QObject::connect(&bar, &fw::qt::MovieControllerBar::pauseRequested, [&] { asked << "pause"; });
  QObject::connect(&bar, &fw::qt::MovieControllerBar::stepRequested,
                   [&](int direction) { asked << QStringLiteral("step %1").arg(direction); });
  QObject::connect(&bar, &fw::qt::MovieControllerBar::seekRequested,
                   [&](qint64 ms) { asked << QStringLiteral("seek %1").arg(ms); });
  QObject::connect(&bar, &fw::qt::MovieControllerBar::volumeRequested,
                   [&](int percent) { asked << QStringLiteral("volume %1").arg(percent); });
  QObject::connect(&bar, &fw::qt::MovieControllerBar::muteRequested,
                   [&](bool muted) { asked << QStringLiteral("mute %1").arg(muted); });

  bar.playPause()->click();  // shows stopped: asks to play
  bar.showPlaying(true);
  bar.playPause()->click();  // shows playing: asks to pause
  bar.stepBack()->click();
  bar.stepForward()->click();
  bar.mute()->click();
  bar.showMuted(true);
  bar.mute()->click();
  bar.volume()->setValue(30);
  bar.showDuration(4000);
  bar.position()->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click on the groove
  EXPECT_EQ(asked, QStringList({"play", "pause", "step -1", "step 1", "mute 1", "mute 0", "volume 30",
                                QStringLiteral("seek %1").arg(bar.position()->pageStep())}));
  EXPECT_EQ(bar.volumeLevel(), 30);

  asked.clear();
  bar.showPosition(2500);  // showing the state asks for nothing
  EXPECT_EQ(bar.position()->value(), 2500);
  EXPECT_TRUE(asked.isEmpty());
}

}  // namespace
