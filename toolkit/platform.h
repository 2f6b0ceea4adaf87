// SPDX-License-Identifier: GPL-3.0-or-later
// What the window system lets a program do with its windows.
#pragma once

#include <QLatin1String>
#include <QStringView>

namespace toolkit {

// Wayland (QGuiApplication::platformName() "wayland", "wayland-egl", ...) lets no program learn or
// set its window's place, nor keep its window above the others.
inline bool WaylandPlatform(QStringView platformName) {
  return platformName.startsWith(QLatin1String("wayland"));
}

}  // namespace toolkit
