#include "toolkit/controls.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <vector>

#include "toolkit/twips.h"

namespace toolkit {

void SetControlName(QWidget* control, const QString& objectName, const QString& accessibleName) {
  control->setObjectName(objectName);
  control->setAccessibleName(accessibleName.isEmpty() ? objectName : accessibleName);
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsRect(left, top, width, height));
}

QFrame* SunkenPanel(QWidget* parent, const QString& name, const QString& accessibleName, int left, int top,
                    int width, int height) {
  auto* panel = new QFrame(parent);
  SetControlName(panel, name, accessibleName);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  PlaceTwips(panel, left, top, width, height);
  return panel;
}

namespace {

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

QIcon Picture(const QString& name) {
  // The build draws every picture at the sizes it is shown in, once for each screen scale; the
  // folder is listed once and each picture's icon made on first use.
  static const QHash<QString, std::vector<PictureEngine::Size>> drawn = [] {
    QHash<QString, std::vector<PictureEngine::Size>> sizes;
    const QDir pictures(QStringLiteral(":/pictures"));
    const QRegularExpression pattern(QStringLiteral("^(.+)-(\\d+)x(\\d+)\\.png$"));
    for (const QString& file : pictures.entryList(QDir::Files)) {
      const QRegularExpressionMatch m = pattern.match(file);
      if (m.hasMatch())
        sizes[m.captured(1)].push_back(
            {QSize(m.captured(2).toInt(), m.captured(3).toInt()), pictures.filePath(file)});
    }
    return sizes;
  }();
  static QHash<QString, QIcon> icons;
  if (const auto found = icons.constFind(name); found != icons.constEnd()) return *found;
  const auto sizes = drawn.constFind(name);
  const QIcon icon = sizes == drawn.constEnd() ? QIcon() : QIcon(new PictureEngine(*sizes));
  icons.insert(name, icon);
  return icon;
}

}  // namespace toolkit
