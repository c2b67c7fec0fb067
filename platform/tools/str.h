// String: 8-bit text with a 16-bit length and value semantics.
#ifndef PLATFORM_TOOLS_STR_H
#define PLATFORM_TOOLS_STR_H

#include <cstddef>
#include <cstdint>
#include <string>

// The longest text a String holds; longer texts are cut to it.
constexpr uint16_t STRING_MAXLEN = 65529;

class String {
 public:
  String() = default;
  String(const char* text);                 // NUL-terminated; null is empty
  String(const char* text, size_t length);  // the first length bytes
  String(int value);                        // decimal
  String(long value);                       // decimal

  uint16_t Len() const { return static_cast<uint16_t>(text_.size()); }
  const char* GetStr() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }

  // The character at index, or 0 at and past the end.
  char operator[](uint16_t index) const;

  // Removes up to count characters from index on.
  String& ERASE(uint16_t index, uint16_t count);

  friend String operator+(const String& left, const String& right);

 private:
  explicit String(std::string text);

  std::string text_;
};

#endif
