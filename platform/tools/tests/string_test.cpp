/*
 * Checks String as a value type: building it from texts and numbers, copying, joining, indexing
 * and erasing. The edges matter most: null and empty texts, positions past the end, and the
 * longest text it keeps.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/tools/str.h"

namespace {

TEST(String, BuiltFromTexts) {
  EXPECT_EQ(String().Len(), 0);
  EXPECT_STREQ(String().GetStr(), "");
  // The cast selects the text constructor; a null pointer gives an empty string.
  EXPECT_STREQ(String(static_cast<const char*>(nullptr)).GetStr(), "");
  String s("qubsetup.inf");
  EXPECT_EQ(s.Len(), 12);
  EXPECT_STREQ(s, "qubsetup.inf");
  // Takes just the first 10 characters of a longer text.
  String part("QUBBIG.A01=700", 10);
  EXPECT_EQ(part.Len(), 10);
  EXPECT_STREQ(part.GetStr(), "QUBBIG.A01");
}

TEST(String, BuiltFromNumbers) {
  const struct {
    long value;
    const char* text;
  } cases[] = {{0, "0"},
               {256, "256"},
               {-5, "-5"},
               {10, "10"},
               {2147483647L, "2147483647"},
               {-2147483647L - 1, "-2147483648"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(String(c.value).GetStr(), c.text);
    // The int and long constructors must agree; all the values fit 32 bits, so the cast loses
    // nothing.
    EXPECT_STREQ(String(static_cast<int>(c.value)).GetStr(), c.text);
  }
}

TEST(String, CopiesAreIndependentValues) {
  String a("C:\\QUB13\\");
  String b(a);
  String c;
  c = a;
  // Changing one copy shows whether the others share its buffer.
  b.ERASE(0, 3);
  EXPECT_STREQ(a, "C:\\QUB13\\");
  EXPECT_STREQ(b, "QUB13\\");
  EXPECT_STREQ(c, "C:\\QUB13\\");
}

TEST(String, Concatenation) {
  EXPECT_STREQ(String("C:\\SRC\\") + String("qubsetup.inf"), "C:\\SRC\\qubsetup.inf");
  EXPECT_STREQ(String("qubdisk.") + String(10), "qubdisk.10");
  EXPECT_STREQ(String() + String(), "");
}

TEST(String, TextsAreCutTo65529Characters) {
  const std::string half(40000, 'a');
  // 40000 + 40000 would be 80000 characters; joining cuts as well as building does.
  String joined = String(half.c_str()) + String(half.c_str());
  EXPECT_EQ(joined.Len(), 65529);
  EXPECT_EQ(std::strlen(joined.GetStr()), 65529u);
  const std::string huge(70000, 'b');
  EXPECT_EQ(String(huge.c_str()).Len(), 65529);
  // A length narrowed to 16 bits before the cut would give 70000 - 65536 = 4464 instead.
  EXPECT_EQ(String(huge.c_str(), huge.size()).Len(), 65529);
}

TEST(String, Indexing) {
  String s("x");
  EXPECT_EQ(s[0], 'x');
  // Reading at or past the end gives a null character.
  EXPECT_EQ(s[1], '\0');
  EXPECT_EQ(s[500], '\0');
}

// An index at or past the end changes nothing, and a count reaching past the end stops there.
TEST(String, Erase) {
  const struct {
    const char* text;
    uint16_t index, count;
    const char* result;
  } cases[] = {
      {"C:\\QUB13\\x", 9, 1, "C:\\QUB13\\"},  // the last character
      {"abcdef", 1, 2, "adef"},
      {"abcdef", 4, 100, "abcd"},  // count past the end
      {"abcdef", 6, 1, "abcdef"},  // index at the end
      {"abcdef", 60, 1, "abcdef"},
      {"abcdef", 0, 0, "abcdef"},
  };
  for (const auto& c : cases) {
    String s(c.text);
    s.ERASE(c.index, c.count);
    EXPECT_STREQ(s, c.result) << c.text << " " << c.index << " " << c.count;
  }
}

}  // namespace
