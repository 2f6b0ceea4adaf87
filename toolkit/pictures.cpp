// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "toolkit/contrast.h"
#include "toolkit/picture_table.h"

namespace toolkit {

namespace {

// The share of a picture's covered pixels that stand out (3:1) from the face it is drawn on.
double StandingOut(const QImage& picture, const QColor& face) {
  const double faceLuminance = Luminance(face.rgb());
  // A contrast of (lighter + 0.05) / (darker + 0.05) >= 3 means a luminance at or above the first
  // bound or at or below the second: two comparisons a pixel rather than a division.
  const double brightEnough = 3.0 * (faceLuminance + 0.05) - 0.05;
  const double darkEnough = (faceLuminance + 0.05) / 3.0 - 0.05;
  const int faceRed = face.red();
  const int faceGreen = face.green();
  const int faceBlue = face.blue();
  const int width = picture.width();
  int covered = 0;
  int standing = 0;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const int alpha = qAlpha(line[x]);
      if (alpha < 128) continue;
      ++covered;
      // Premultiplied: composed over the face (an opaque pixel hides it).
      const QRgb c = alpha == 255 ? line[x]
                                  : qRgb(qRed(line[x]) + faceRed * (255 - alpha) / 255,
                                         qGreen(line[x]) + faceGreen * (255 - alpha) / 255,
                                         qBlue(line[x]) + faceBlue * (255 - alpha) / 255);
      const double l = Luminance(c);
      if (l >= brightEnough || l <= darkEnough) ++standing;
    }
  }
  return covered == 0 ? 1.0 : double(standing) / covered;
}

// The picture with an outline of `colour` around every covered pixel, a pixel wide for each 16
// pixels of its size, so that it shows on a face of its own colours (a dark theme's buttons).
QPixmap WithOutline(const QPixmap& pixmap, const QColor& colour) {
  const QImage picture = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int radius =
      std::max(1, static_cast<int>(std::lround(std::min(picture.width(), picture.height()) / 16.0)));
  QImage outlined(picture.size(), QImage::Format_ARGB32_Premultiplied);
  outlined.fill(Qt::transparent);
  for (int y = 0; y < picture.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(outlined.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      int alpha = 0;
      for (int dy = -radius; dy <= radius && alpha < 255; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= picture.height()) continue;
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(yy));
        for (int dx = -radius; dx <= radius; ++dx) {
          const int xx = x + dx;
          if (xx < 0 || xx >= picture.width() || dx * dx + dy * dy > radius * radius + radius) continue;
          alpha = std::max(alpha, qAlpha(in[xx]));
        }
      }
      out[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), alpha));
    }
  }
  QPainter painter(&outlined);
  painter.drawImage(0, 0, picture);
  painter.end();
  QPixmap result = QPixmap::fromImage(outlined);
  result.setDevicePixelRatio(pixmap.devicePixelRatio());
  return result;
}

// The pictures are drawn for a light face; on a face they do not stand out from (a dark theme), they
// get an outline in the colour of the face's text.
QPixmap ForPalette(const QString& path, const QPixmap& pixmap) {
  const QPalette palette = QApplication::palette();
  const QColor face = palette.color(QPalette::Button);
  const QColor text = palette.color(QPalette::ButtonText);
  const QString key = path + QLatin1Char('@') + QString::number(pixmap.width()) + QLatin1Char('x') +
                      QString::number(pixmap.height()) + QLatin1Char('@') + face.name() + text.name();
  QPixmap drawn;
  if (QPixmapCache::find(key, &drawn)) return drawn;
  // A quarter of the picture standing out is what the light face gives the faintest of them.
  drawn = StandingOut(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), face) >= 0.25
              ? pixmap
              : WithOutline(pixmap, text);
  QPixmapCache::insert(key, drawn);
  return drawn;
}

// The drawn sizes of one picture, each read only when something is drawn at about its size. Reading
// them as PNG directly matters: an image read that names no format asks every image plugin first,
// which loads them all (SVG's library too) into a program that needs none of them.
class PictureEngine : public QIconEngine {
 public:
  struct Size {
    QSize size;
    QString path;
  };

  explicit PictureEngine(std::vector<Size> sizes) : sizes_(std::move(sizes)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // The smallest drawn size that covers the one asked for, else the largest there is.
    const Size* fit = nullptr;
    const Size* largest = nullptr;
    for (const Size& s : sizes_) {
      if (!largest || s.size.width() > largest->size.width()) largest = &s;
      if (s.size.width() >= size.width() && s.size.height() >= size.height() &&
          (!fit || s.size.width() < fit->size.width()))
        fit = &s;
    }
    const Size* best = fit ? fit : largest;
    if (!best) return {};
    QPixmap pixmap = Read(best->path);
    if (pixmap.size() != size) pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap = ForPalette(best->path, pixmap);
    if (mode == QIcon::Disabled) {
      QStyleOption option;
      option.palette = QApplication::palette();
      pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
    }
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap(rect.size() * scale, mode, state);
    drawn.setDevicePixelRatio(scale);
    painter->drawPixmap(rect, drawn);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize largest;
    for (const Size& s : sizes_) largest = largest.expandedTo(s.size);
    return largest.scaled(size, Qt::KeepAspectRatio).boundedTo(size);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const Size& s : sizes_) sizes << s.size;
    return sizes;
  }

  QIconEngine* clone() const override { return new PictureEngine(sizes_); }
  QString key() const override { return QStringLiteral("tallymarker-picture"); }

 private:
  static QPixmap Read(const QString& path) {
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap)) return pixmap;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    pixmap = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(path, pixmap);
    return pixmap;
  }

  std::vector<Size> sizes_;
};

}  // namespace

QIcon Picture(const QString& name, std::initializer_list<int> widths) {
  const QByteArray wanted = name.toUtf8();
  std::vector<PictureEngine::Size> sizes;
  for (const DrawnPicture& drawn : DrawnPictures()) {
    if (wanted != drawn.name) continue;
    if (widths.size() != 0 && std::find(widths.begin(), widths.end(), drawn.width) == widths.end()) continue;
    sizes.push_back({QSize(drawn.width, drawn.height), QString::fromLatin1(drawn.path)});
  }
  return sizes.empty() ? QIcon() : QIcon(new PictureEngine(std::move(sizes)));
}

namespace {

class PictureFollower : public QObject {
 public:
  PictureFollower(QLabel* label, QString name) : QObject(label), name_(std::move(name)) {
    label->installEventFilter(this);
    Draw(label);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
      Draw(static_cast<QLabel*>(watched));
    return false;
  }

 private:
  void Draw(QLabel* label) const { label->setPixmap(Picture(name_).pixmap(label->size())); }

  QString name_;
};

}  // namespace

void ShowPicture(QLabel* label, const QString& name) {
  new PictureFollower(label, name);
}

QIcon Picture(const QString& name) {
  // Each picture's icon is made once, on first use.
  static QHash<QString, QIcon> icons;
  if (const auto found = icons.constFind(name); found != icons.constEnd()) return *found;
  QIcon icon = Picture(name, {});
  icons.insert(name, icon);
  return icon;
}

}  // namespace toolkit
