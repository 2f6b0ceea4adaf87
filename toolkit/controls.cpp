// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "toolkit/picture_table.h"
#include "toolkit/twips.h"

namespace toolkit {

void SetControlName(QWidget* control, const QString& objectName, const QString& accessibleName) {
  control->setObjectName(objectName);
  control->setAccessibleName(accessibleName.isEmpty() ? objectName : accessibleName);
}

QPushButton* CaptionButton(QWidget* parent, const QString& objectName, const QString& caption,
                           const QString& toolTip, int left, int top, int width, int height) {
  auto* button = new QPushButton(caption, parent);
  SetControlName(button, objectName, caption);
  if (!toolTip.isEmpty()) button->setToolTip(toolTip);
  PlaceTwips(button, left, top, width, height);
  return button;
}

ShowHideButtons ShowHidePair(QWidget* parent, const QString& name, ButtonFace hide, ButtonFace show, int left,
                             int top, int width, int height) {
  ShowHideButtons buttons{};
  const ButtonFace faces[2] = {hide, show};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* button = new QToolButton(parent);
    const QString tip = QString::fromLatin1(faces[i].toolTip);
    SetControlName(button, name + QLatin1Char('_') + QString::number(i), tip);
    button->setToolTip(tip);
    button->setIcon(Picture(QString::fromLatin1(faces[i].picture)));
    PlaceTwips(button, left, top, width, height);
    buttons[i] = button;
  }
  return buttons;
}

void ShowHideState(const ShowHideButtons& buttons, bool shown) {
  // The one going first, so that a focus it held never rests on the other for a moment.
  buttons[shown ? 1 : 0]->hide();
  buttons[shown ? 0 : 1]->show();
}

void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour,
               const std::optional<QColor>& disabled) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
  palette.setColor(QPalette::Disabled, role, disabled.value_or(colour));
  control->setPalette(palette);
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

// Relative luminance of an sRGB colour, as contrast guidelines define it. The linear value of each
// of the 256 channel values is worked out once: pictures are measured pixel by pixel at start-up.
double Luminance(QRgb c) {
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> values{};
    for (std::size_t channel = 0; channel < values.size(); ++channel) {
      const double v = static_cast<double>(channel) / 255.0;
      values[channel] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return values;
  }();
  return 0.2126 * linear[static_cast<std::size_t>(qRed(c))] +
         0.7152 * linear[static_cast<std::size_t>(qGreen(c))] +
         0.0722 * linear[static_cast<std::size_t>(qBlue(c))];
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a.rgb());
  const double lb = Luminance(b.rgb());
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

void ToggleButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  if (!isChecked()) return;
  // Styles draw a pressed face only a shade darker; this one is the highlight colour, moved away
  // from the button colour until the two stand well over 3:1 apart (styles draw the face itself a
  // little lighter or darker than the button colour), with the label drawn again on it.
  QStyleOptionToolButton option;
  initStyleOption(&option);
  const QColor face = option.palette.color(QPalette::Button);
  const bool darkFace = Luminance(face.rgb()) < 0.18;
  QColor pressed = option.palette.color(QPalette::Highlight);
  for (int step = 0; step < 12 && Contrast(pressed, face) < 3.6; ++step)
    pressed = darkFace ? pressed.lighter(115) : pressed.darker(115);
  if (!isEnabled()) pressed.setAlphaF(0.5);
  QStylePainter painter(this);
  const int inset = std::max(2, std::min(width(), height()) / 10);
  option.rect = rect().adjusted(inset, inset, -inset, -inset);
  painter.fillRect(option.rect, pressed);
  // The caption in the highlight's text colour, or in black or white where that reads better.
  QColor caption = option.palette.color(QPalette::HighlightedText);
  const QColor plain = Contrast(Qt::black, pressed) > Contrast(Qt::white, pressed) ? Qt::black : Qt::white;
  if (Contrast(caption, pressed) < 3.0) caption = plain;
  option.palette.setColor(QPalette::ButtonText, caption);
  option.state &= ~(QStyle::State_Sunken | QStyle::State_On);
  painter.drawControl(QStyle::CE_ToolButtonLabel, option);
}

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
  const QIcon icon = Picture(name, {});
  icons.insert(name, icon);
  return icon;
}

}  // namespace toolkit
