// SPDX-License-Identifier: GPL-3.0-or-later
// A second yardstick for the start-up: the bare window with one line of text, which is what any
// window that shows text pays (the font configuration, the font database, one face).
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("TextWindow"));
  window.setFixedSize(316, 447);
  auto* label = new QLabel(QStringLiteral("0"), &window);
  label->move(8, 8);
  window.show();
  return app.exec();
}
