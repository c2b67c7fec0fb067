/*
 * Texts passed in and joined texts are cut to STRING_MAXLEN, so the 16-bit cast in Len() loses
 * nothing; numbers are short enough without a cut.
 */
#include "platform/tools/str.h"

#include <algorithm>

namespace {

std::string Cut(std::string text) {
  if (text.size() > STRING_MAXLEN) text.resize(STRING_MAXLEN);
  return text;
}

}  // namespace

String::String(std::string text) : text_(Cut(std::move(text))) {}

String::String(const char* text) : text_(text ? Cut(std::string(text)) : std::string()) {}

String::String(const char* text, size_t length)
    : text_(text ? std::string(text, std::min<size_t>(length, STRING_MAXLEN)) : std::string()) {}

String::String(int value) : text_(std::to_string(value)) {}

String::String(long value) : text_(std::to_string(value)) {}

char String::operator[](uint16_t index) const { return index < text_.size() ? text_[index] : '\0'; }

String& String::ERASE(uint16_t index, uint16_t count) {
  // The test is needed because erase throws when index lies beyond the end; too large a count just
  // removes the rest.
  if (index < text_.size()) text_.erase(index, count);
  return *this;
}

String operator+(const String& left, const String& right) {
  return String(left.text_ + right.text_);
}
