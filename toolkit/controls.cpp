#include "toolkit/controls.h"

#include <QFile>
#include <QWidget>

#include "toolkit/twips.h"

namespace toolkit {

void SetControlName(QWidget* control, const QString& objectName, const QString& accessibleName) {
  control->setObjectName(objectName);
  control->setAccessibleName(accessibleName.isEmpty() ? objectName : accessibleName);
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(TwipsRect(left, top, width, height));
}

QIcon Picture(const QString& name) {
  const QString path = QLatin1String(":/pictures/") + name + QLatin1String(".svg");
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace toolkit
