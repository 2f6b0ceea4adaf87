// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the calculator's start-up: a bare Qt window of the same size, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("BareWindow"));
  window.setFixedSize(316, 447);
  window.show();
  return app.exec();
}
