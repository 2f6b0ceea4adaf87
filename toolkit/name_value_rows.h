// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a two-column list of names and their values, as one window hands them to another.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace toolkit {

using NameValueRows = std::vector<std::pair<QString, QString>>;

}  // namespace toolkit
