// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the other instance: tries to become primary in the folder given, prints "primary" or
// "secondary", prints "show" for each show request and ends when its standard input closes.
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>

#include "shell/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: single_instance_helper FOLDER\n");
    return 2;
  }
  shell::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
  const bool primary = instance.TryBecomePrimary() && instance.IsPrimary();
  std::printf("%s\n", primary ? "primary" : "secondary");
  std::fflush(stdout);
  QObject::connect(&instance, &shell::SingleInstance::ShowRequested, [] {
    std::printf("show\n");
    std::fflush(stdout);
  });

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char bytes[64];
    if (::read(STDIN_FILENO, bytes, sizeof bytes) <= 0) app.quit();
  });
  return app.exec();
}
