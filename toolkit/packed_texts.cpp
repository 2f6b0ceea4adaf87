// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/packed_texts.h"

#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace toolkit {

// Keeps the characters of all texts end to end in one array, and for each text a span, its start
// and length there. New characters only go on the end, and their span is recorded after them.
// Replacing or removing a text changes the spans alone, so the starts of the others stay right.
PackedTexts::Span PackedTexts::Store(QStringView text) {
  const std::size_t start = chars_.size();
  const auto length = static_cast<std::size_t>(text.size());
  // Subtracted rather than added, so the check cannot wrap; it throws before anything changes.
  if (length > std::numeric_limits<std::uint32_t>::max() - start) throw std::length_error("PackedTexts");
  chars_.insert(chars_.end(), text.utf16(), text.utf16() + length);
  return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)};
}

void PackedTexts::Append(QStringView text) {
  const Span span = Store(text);
  spans_.push_back(span);
}

void PackedTexts::AppendUtf8(QByteArrayView text) {
  const std::size_t start = chars_.size();
  // UTF-16 never takes more units than UTF-8 takes bytes, a replaced bad sequence included.
  const auto most = static_cast<std::size_t>(text.size());
  if (most > std::numeric_limits<std::uint32_t>::max() - start) throw std::length_error("PackedTexts");
  std::size_t length = most;
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    // Plain ASCII, most of what a calculator keeps, is only widened: the decoder goes a
    // character at a time.
    chars_.insert(chars_.end(), text.begin(), text.end());
  } else {
    // The decoder does not check for room, so the array first grows by the most it can write. "é1"
    // is 3 bytes but 2 units: it grows by 3 and is cut back by 1.
    chars_.resize(start + most);
    QChar* const begin = reinterpret_cast<QChar*>(chars_.data() + start);
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    length = static_cast<std::size_t>(decode.appendToBuffer(begin, text) - begin);
    chars_.resize(start + length);
  }
  spans_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)});
}

void PackedTexts::Reserve(std::size_t texts, std::size_t chars) {
  spans_.reserve(spans_.size() + texts);
  chars_.reserve(chars_.size() + chars);
}

void PackedTexts::Set(int index, QStringView text) {
  if (index < 0 || index >= Size()) return;
  spans_[static_cast<std::size_t>(index)] = Store(text);
}

// Later texts move down one index; the removed characters stay in the array.
void PackedTexts::Remove(int index) {
  if (index < 0 || index >= Size()) return;
  spans_.erase(spans_.begin() + index);
}

QString PackedTexts::At(int index) const {
  if (index < 0 || index >= Size()) return {};
  const Span span = spans_[static_cast<std::size_t>(index)];
  return QString(reinterpret_cast<const QChar*>(chars_.data() + span.start), span.length);
}

// Swapped with empty vectors because clear() would keep the capacity.
void PackedTexts::Clear() {
  std::vector<Span>().swap(spans_);
  std::vector<char16_t>().swap(chars_);
}

}  // namespace toolkit
