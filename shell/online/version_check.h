// SPDX-License-Identifier: GPL-3.0-or-later
// The version check without the network: the document's address and limits, the reading of its
// text and what the text means, and whether the proxy options can be used at all.
#pragma once

#include <QByteArray>
#include <QString>

#include "shell/online/online_backend.h"

namespace shell {

// The document under the version base address that holds the newest release's version text.
inline constexpr char VersionDocumentPath[] = "/ver.kqd";
// A version document is one short line; anything bigger is not one.
inline constexpr int MaxDocumentBytes = 4096;
// The longest version text shown; a longer text is no version.
inline constexpr int MaxVersionTextLength = 40;
inline constexpr int MaxRedirects = 3;

// "Tallymarker/1.2.6688 (Build 1228)"
QByteArray UserAgent();

// Whether the options ask for a proxy whose port is outside 0..65535.
bool ProxyWithoutPort(const ProxyOptions& options);

// The version text of a fetched document: accepted only when the body is at most
// MaxDocumentBytes of valid UTF-8 whose text, without a trailing line break and trimmed of spaces,
// is one line without control, format, private-use or unassigned characters; then every "{" and
// "}" is removed and the rest trimmed again, and kept when at most MaxVersionTextLength long.
// Anything else (an HTML page, an error page, several lines, text that reorders what is shown
// around it) gives an empty text.
QString VersionTextFromDocument(const QByteArray& body);

enum class VersionOutcome { Latest, Unknown, Newer };
// Any text other than the program's own counts as newer: versions have no order.
VersionOutcome ClassifyVersion(const QString& text);

}  // namespace shell
