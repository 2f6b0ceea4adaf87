// SPDX-License-Identifier: GPL-3.0-or-later
// A long list of texts in one array of characters: each text costs its characters and eight
// bytes, with no allocation of its own, so a list of 100,000 lines stays small.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace toolkit {

class PackedTexts {
 public:
  int Size() const { return static_cast<int>(spans_.size()); }
  void Append(QStringView text);
  // UTF-8 decoded straight into the packed characters, each text on its own as QString::fromUtf8
  // reads it. Plain data throughout, so a list may be filled on any thread and moved to its holder.
  void AppendUtf8(QByteArrayView text);
  // Room for `texts` more texts of `chars` characters in all, so a list filled at once grows once.
  void Reserve(std::size_t texts, std::size_t chars);
  // The old characters stay unused until Clear.
  void Set(int index, QStringView text);
  void Remove(int index);
  QString At(int index) const;
  // Gives the memory back, as a list of weeks may have been cleared.
  void Clear();

 private:
  struct Span {
    std::uint32_t start;
    std::uint32_t length;
  };
  Span Store(QStringView text);

  std::vector<Span> spans_;
  std::vector<char16_t> chars_;
};

}  // namespace toolkit
