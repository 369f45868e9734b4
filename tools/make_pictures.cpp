// Draws the four bundle pictures of the disc into one folder, as JPEG files:
//   make_pictures OUTDIR
// Everything is painted here from shapes and text; no file is read.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <cstdio>
#include <functional>

namespace {

QFont Font(int pixelSize, bool bold, const QString& family = QStringLiteral("DejaVu Sans")) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void DrawCentred(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& color) {
  p.setFont(font);
  p.setPen(color);
  p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The disc cover: a deep blue sleeve with a stylised disc, the course title and the issue.
void DrawCover(QPainter& p, const QSize& size) {
  const qreal w = size.width(), h = size.height();
  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0.0, QColor(0x0d, 0x2b, 0x52));
  bg.setColorAt(1.0, QColor(0x06, 0x12, 0x24));
  p.fillRect(QRectF(0, 0, w, h), bg);

  // Header band with the magazine's name and issue.
  p.fillRect(QRectF(0, 0, w, 62), QColor(0x15, 0xa5, 0xea));
  DrawCentred(p, QRectF(0, 0, w, 62), QStringLiteral("ORVANTIA N.70"), Font(30, true), Qt::white);

  // A disc with its hole and a few rings.
  const QPointF centre(w / 2, 250);
  QRadialGradient disc(centre, 120, QPointF(centre.x() - 40, centre.y() - 40));
  disc.setColorAt(0.0, QColor(0xf4, 0xf7, 0xfb));
  disc.setColorAt(0.6, QColor(0xb8, 0xc6, 0xd8));
  disc.setColorAt(1.0, QColor(0x7d, 0x8f, 0xa8));
  p.setPen(Qt::NoPen);
  p.setBrush(disc);
  p.drawEllipse(centre, 120, 120);
  p.setBrush(Qt::NoBrush);
  for (int r = 50; r <= 110; r += 20) {
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    p.drawEllipse(centre, r, r);
  }
  p.setPen(QPen(QColor(0x15, 0xa5, 0xea), 4));
  p.drawEllipse(centre, 34, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x06, 0x12, 0x24));
  p.drawEllipse(centre, 14, 14);

  // Course title and the medium.
  DrawCentred(p, QRectF(16, 384, w - 32, 88), QStringLiteral("CORSO COMPLETO\nTRAMEDA TQ4"), Font(27, true),
              QColor(0xff, 0xd2, 0x4a));
  p.fillRect(QRectF(w / 2 - 70, 478, 140, 32), QColor(0xe8, 0x3a, 0x2f));
  DrawCentred(p, QRectF(w / 2 - 70, 478, 140, 32), QStringLiteral("DVD-ROM"), Font(19, true), Qt::white);
}

// The publisher's logo: a rounded square with a "K" and the name under it.
void DrawLogoKelvora(QPainter& p, const QSize& size) {
  const qreal w = size.width(), h = size.height();
  p.fillRect(QRectF(0, 0, w, h), Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x15, 0xa5, 0xea));
  p.drawRoundedRect(QRectF(22, 8, 61, 61), 12, 12);
  DrawCentred(p, QRectF(22, 8, 61, 61), QStringLiteral("K"), Font(44, true), Qt::white);
  DrawCentred(p, QRectF(0, 72, w, 28), QStringLiteral("Kelvora"), Font(19, true), QColor(0x0d, 0x2b, 0x52));
}

// The second logo: three letters on a red band.
void DrawLogoCvn(QPainter& p, const QSize& size) {
  const qreal w = size.width(), h = size.height();
  p.fillRect(QRectF(0, 0, w, h), Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xc8, 0x1e, 0x2a));
  p.drawRoundedRect(QRectF(4, 5, w - 8, h - 10), 8, 8);
  DrawCentred(p, QRectF(4, 5, w - 8, h - 10), QStringLiteral("CVN"), Font(30, true), Qt::white);
}

// A neutral placeholder for the teacher's photo: a grey head-and-shoulders silhouette.
void DrawTeacher(QPainter& p, const QSize& size) {
  const qreal w = size.width(), h = size.height();
  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0.0, QColor(0xe6, 0xea, 0xef));
  bg.setColorAt(1.0, QColor(0xc4, 0xcb, 0xd4));
  p.fillRect(QRectF(0, 0, w, h), bg);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x7a, 0x84, 0x91));
  p.drawEllipse(QPointF(w / 2, 58), 26, 31);
  QPainterPath shoulders;
  shoulders.moveTo(8, h);
  shoulders.cubicTo(8, 112, 30, 96, w / 2, 96);
  shoulders.cubicTo(w - 30, 96, w - 8, 112, w - 8, h);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
}

bool Save(const QString& dir, const QString& name, const QSize& size,
          const std::function<void(QPainter&, const QSize&)>& draw) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p, size);
  }
  const QString path = QDir(dir).filePath(name);
  if (!image.save(path, "JPG", 92)) {
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Text needs a font database, hence a GUI application; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = Save(dir, QStringLiteral("DVDCOVER.JPG"), QSize(377, 531), DrawCover);
  ok = Save(dir, QStringLiteral("logo_kelvora.jpg"), QSize(105, 104), DrawLogoKelvora) && ok;
  ok = Save(dir, QStringLiteral("logo_cvn.jpg"), QSize(105, 51), DrawLogoCvn) && ok;
  ok = Save(dir, QStringLiteral("teacher.jpg"), QSize(119, 154), DrawTeacher) && ok;
  return ok ? 0 : 1;
}
