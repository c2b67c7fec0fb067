/*
 * Runs one small script through ParseScript and both emit functions and looks for exact pieces of
 * the generated C++. The tests share the script and a fixed EmitInput, so a change to either can
 * affect several of them.
 */
#include "rsc_emit.h"

#include <gtest/gtest.h>

namespace {

// The picture's key must equal the file name in the script, because EmitSource looks it up with
// at(), which throws when the key is missing.
EmitInput Input() {
  EmitInput in;
  in.setName = "TestResources";
  in.headerName = "test_res.h";
  in.guard = "TEST_RES_H";
  in.pictures["p.bmp"] = {0x42, 0x4d, 0x00, 0xff};
  return in;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The literal is split around \xe9 because a raw string does not process escapes. The backslashes
// in the raw parts therefore reach the script's own tokenizer unchanged.
const std::string kScript = R"(
sysbitmap 300
  file "p.bmp"
end
string S_X 256
  text "caf)"
                            "\xe9"
                            R"( \"q\" back\\slash\nline"
end
modaldialog DIA_A 258
  title "A"
  place 0 0
  size 100 50
  style 0x0124
  control Control 1 place 1 2 size 3 4 style 1 text "Control" binds Slider "slider.h"
  control FixedText 7 place 2 3 size 40 10 style 0x0200
end
)";

TEST(RscEmit, DialogClassBuildsItsControlsInResourceOrder) {
  const Script s = ParseScript(kScript);
  const std::string header = EmitHeader(s, Input());
  EXPECT_TRUE(Contains(header, "#include \"slider.h\"\n"));
  EXPECT_TRUE(Contains(header, "constexpr unsigned short DIA_A = 258;"));
  EXPECT_TRUE(Contains(header, "class ModalDialogID_DIA_A : public ModalDialog {"));
  const std::size_t slider = header.find("  Slider aControl1;");
  const std::size_t text = header.find("  FixedText aFixedText7;");
  // These stop the test if a member is missing, as npos would make the order comparison
  // meaningless.
  ASSERT_NE(slider, std::string::npos);
  ASSERT_NE(text, std::string::npos);
  EXPECT_LT(slider, text);

  const std::string source = EmitSource(s, Input());
  EXPECT_TRUE(
      Contains(source,
               "    : ModalDialog(parent, id),\n      aControl1(this, ResId(1)),\n"
               "      aFixedText7(this, ResId(7)) {\n  if (flag) RESMGR::POPCONTEXT();\n}"));
}

TEST(RscEmit, TextsBecomeExactLiterals) {
  const std::string source = EmitSource(ParseScript(kScript), Input());
  // Byte 0xe9 is 351 in octal. Quotes, backslash and newline are unescaped by the parser and
  // escaped again by the emitter.
  EXPECT_TRUE(Contains(source, "{256, \"caf\\351 \\\"q\\\" back\\\\slash\\nline\"}"));
  // The record keeps the script's class, Control, although the generated member is a Slider.
  EXPECT_TRUE(Contains(source, "{RSC_CONTROL, 1, 1, 2, 3, 4, \"Control\", 0x0001, 0},"));
  EXPECT_TRUE(Contains(source, "{RSC_FIXEDTEXT, 7, 2, 3, 40, 10, nullptr, 0x0200, 0},"));
}

TEST(RscEmit, PicturesAreEmbeddedByteForByte) {
  const std::string source = EmitSource(ParseScript(kScript), Input());
  EXPECT_TRUE(Contains(source, "0x42, 0x4d, 0x00, 0xff,\n};"));
  // The leading false marks a sysbitmap; a sysicon gives true.
  EXPECT_TRUE(Contains(source, "{false, 300, kBitmap300, sizeof kBitmap300},"));
}

TEST(RscEmit, KindsWithoutResourcesGiveEmptyTables) {
  const std::string source = EmitSource(ParseScript(kScript), Input());
  // The rows follow the fixed order of the emitter's tables: dialogs, message boxes, image
  // references, images, strings, applications.
  EXPECT_TRUE(Contains(source,
                       "const ResourceSet TestResources = {\n"
                       "    kDialogs, 1,\n"
                       "    nullptr, 0,\n"
                       "    nullptr, 0,\n"
                       "    kImages, 1,\n"
                       "    kStrings, 1,\n"
                       "    nullptr, 0,\n"
                       "};"));
  EXPECT_TRUE(Contains(source, "RegisterResourceSet(TestResources);"));
}

}  // namespace
