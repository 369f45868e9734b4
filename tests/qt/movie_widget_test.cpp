// What the movie widget paints: each new frame fitted with its aspect ratio and centred on
// black, whether it is scaled up, scaled down or already has the size it is shown at.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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

}  // namespace
