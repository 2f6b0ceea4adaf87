// SPDX-License-Identifier: GPL-3.0-or-later
// The online module's entry: everything else in it is hidden.
#include "shell/online/online_backend.h"
#include "shell/online/web_backend.h"

extern "C" __attribute__((visibility("default"))) shell::OnlineBackend* tallymarker_online_backend(
    int interfaceVersion) {
  if (interfaceVersion != shell::OnlineBackendInterface) return nullptr;
  return new shell::WebBackend;
}
