// Reading, joining and relating paths; nothing here touches the disk.
#include "platform/tools/direntry.h"

#include <gtest/gtest.h>

namespace {

// Gives the form a text reads back as, the expected value where an entry must be unchanged. The
// returned String lives until the comparison that uses it is done.
String Full(const char* path) { return DirEntry(String(path), 0).GETFULL(0, FALSE); }

// Each row holds a text, the form it must read back as, its last name and its flag. In "A\..\..\B"
// the first ".." takes back A, the second finds nothing to take back and stays in front, and the
// result is "..\B".
TEST(DirEntry, ReadsHostPaths) {
  const struct {
    const char* text;
    const char* full;
    const char* name;
    // Checked apart from the name because the two can differ: ".." and "..\.." both have the name
    // "..", but only the single step is DIRENTRY_PARENT.
    DirEntryFlag flag;
  } cases[] = {
      {"C:\\QUB13\\", "C:\\QUB13", "QUB13", DIRENTRY_NORMAL},
      {"C:\\QUB13", "C:\\QUB13", "QUB13", DIRENTRY_NORMAL},
      {"c:\\qub13", "c:\\qub13", "qub13", DIRENTRY_NORMAL},  // case kept
      {"C:/A/B/", "C:\\A\\B", "B", DIRENTRY_NORMAL},
      {"C:\\\\A\\\\B", "C:\\A\\B", "B", DIRENTRY_NORMAL},
      {"C:\\A\\.\\B", "C:\\A\\B", "B", DIRENTRY_NORMAL},
      {"C:\\", "C:\\", "", DIRENTRY_ROOT},
      {"C:", "C:\\", "", DIRENTRY_ROOT},
      {"C:X", "C:\\X", "X", DIRENTRY_NORMAL},
      {"\\", "\\", "", DIRENTRY_ROOT},
      {"\\TEMP\\", "\\TEMP", "TEMP", DIRENTRY_NORMAL},
      {"BIN\\FILE.DAT", "BIN\\FILE.DAT", "FILE.DAT", DIRENTRY_NORMAL},
      {"A:\\DISK2\\", "A:\\DISK2", "DISK2", DIRENTRY_NORMAL},
      {"", ".", "", DIRENTRY_CURRENT},
      {".", ".", "", DIRENTRY_CURRENT},
      {".\\", ".", "", DIRENTRY_CURRENT},
      {"..", "..", "..", DIRENTRY_PARENT},
      {"..\\X", "..\\X", "X", DIRENTRY_NORMAL},
      {"my dir\\a b.txt", "my dir\\a b.txt", "a b.txt", DIRENTRY_NORMAL},
      // ".." by its text, stopping at a root.
      {"C:\\..\\..\\tmp", "C:\\tmp", "tmp", DIRENTRY_NORMAL},
      {"C:\\QUB13\\..", "C:\\", "", DIRENTRY_ROOT},
      {"C:..\\X", "C:\\X", "X", DIRENTRY_NORMAL},
      {"C:\\A\\B\\..\\..\\..\\C\\", "C:\\C", "C", DIRENTRY_NORMAL},
      {"\\..\\x", "\\x", "x", DIRENTRY_NORMAL},
      {"A\\..", ".", "", DIRENTRY_CURRENT},
      {"A\\..\\..\\B", "..\\B", "B", DIRENTRY_NORMAL},
      {"..\\..", "..\\..", "..", DIRENTRY_NORMAL},
      {"..X\\...", "..X\\...", "...", DIRENTRY_NORMAL},  // names, not steps
  };
  for (const auto& c : cases) {
    DirEntry e(String(c.text), 0);
    // The EXPECT macros carry on after a failure, so one run reports every bad row, and the
    // streamed text tells which row it was.
    EXPECT_EQ(e.GetError(), TOOLS_ERR_NONE) << c.text;
    EXPECT_STREQ(e.GETFULL(0, FALSE), c.full) << c.text;
    EXPECT_STREQ(e.GETNAME(), c.name) << c.text;
    EXPECT_EQ(e.DIRENTRYFLAG(), c.flag) << c.text;
  }
}

// The colon cases fail in two ways: "1:\X" and "::" have a colon in second place with no letter
// before it, while "QUB:13" and "C:\A:B" have one where only name characters may stand. The tab
// and "\x01" fail as control characters, being below 0x20.
TEST(DirEntry, RefusesTextsThatAreNoPath) {
  const char* cases[] = {"C:\\A<B", "C:\\A>B", "A|B",   "\"QUB\"", "*.AR_",    "QUB?.AR_",
                         "C:\\A:B", "QUB:13",  "1:\\X", "::",      "C:\\A\tB", "\x01"};
  for (const char* text : cases) {
    // The braces matter: with parentheses the line would declare a function named e.
    DirEntry e{String(text)};
    EXPECT_NE(e.GetError(), TOOLS_ERR_NONE) << text;
    EXPECT_EQ(e.DIRENTRYFLAG(), DIRENTRY_INVALID) << text;
    EXPECT_STREQ(e.GETFULL(), "") << text;
    // EXISTS and CREATEPATH return at their error check, before they ask the host for anything.
    EXPECT_FALSE(e.EXISTS()) << text;
    EXPECT_FALSE(e.CREATEPATH()) << text;
  }
}

// In "C:\A\B" joined with "..\..\..\X" the right side keeps its three steps until the join; two of
// them take back B and A, the third stops at the root, and X gives "C:\X".
TEST(DirEntry, Joins) {
  const struct {
    const char* left;
    const char* right;
    const char* full;
  } cases[] = {
      {"C:\\QUB13\\", "x", "C:\\QUB13\\x"},
      {"C:\\QUB13", "qubinst.tmp", "C:\\QUB13\\qubinst.tmp"},
      {"C:\\", "x", "C:\\x"},
      {"C:", "qubinst.tmp", "C:\\qubinst.tmp"},
      {"\\", "x", "\\x"},
      {"", "QUBMAIN.AR_", "QUBMAIN.AR_"},
      {"A:\\DISK2", "qubdisk.2", "A:\\DISK2\\qubdisk.2"},
      {"A:\\DISK2\\", "qubdisk.2", "A:\\DISK2\\qubdisk.2"},
      {"C:\\A", "B\\C\\", "C:\\A\\B\\C"},
      {"C:\\A", ".", "C:\\A"},
      {"C:\\A", "..", "C:\\"},
      {"C:\\A\\B", "..\\..\\..\\X", "C:\\X"},
      {"\\A", "..\\..", "\\"},
      {"A", "..\\..\\B", "..\\B"},
      {"..", "..", "..\\.."},
      {"C:\\A", "D:\\B", "D:\\B"},  // an absolute right side replaces the left
      {"C:\\A", "\\B", "\\B"},
      {"REL", "C:\\", "C:\\"},
  };
  for (const auto& c : cases) {
    DirEntry left{String(c.left)};
    DirEntry joined = left + DirEntry(String(c.right));
    EXPECT_STREQ(joined.GETFULL(0, FALSE), c.full) << c.left << " + " << c.right;
    // Has to come before the += below, which changes left itself.
    EXPECT_STREQ(left.GETFULL(), Full(c.left)) << "+ leaves its left side";
    left += DirEntry(String(c.right));
    EXPECT_STREQ(left.GETFULL(0, FALSE), c.full) << c.left << " += " << c.right;
  }
}

// Both orders are tried because they take different ways through +=: a bad right side makes the
// good copy invalid, while a bad left side returns at once with the error it has.
TEST(DirEntry, JoiningAnInvalidSideGivesAnInvalidEntry) {
  DirEntry good{String("C:\\A")};
  DirEntry bad{String("C:\\A*")};
  EXPECT_NE((good + bad).GetError(), TOOLS_ERR_NONE);
  EXPECT_NE((bad + good).GetError(), TOOLS_ERR_NONE);
}

// The copy step's target directory: the path joined with "x", whole, less
// its last character.
TEST(DirEntry, TargetDirectoryEndsWithOneSeparator) {
  const struct {
    const char* path;
    const char* target;
  } cases[] = {{"C:\\QUB13\\", "C:\\QUB13\\"},
               {"C:\\QUB13", "C:\\QUB13\\"},
               {"C:\\", "C:\\"},
               {"d:\\apps\\qub\\\\", "d:\\apps\\qub\\"}};
  // "C:\QUB13" becomes "C:\QUB13\x" and, cut by one, "C:\QUB13\". The root "C:\" becomes "C:\x"
  // and then "C:\" again, so neither form ends with a missing or doubled separator.
  for (const auto& c : cases) {
    DirEntry target{String(c.path)};
    target += DirEntry(String("x"));
    String text = target.GETFULL(0, FALSE);
    // The text ends in the joined "x", so Len() is at least 1 and the index cannot fall below
    // zero.
    text.ERASE(text.Len() - 1, 1);
    EXPECT_STREQ(text, c.target) << c.path;
  }
}

// A root already ends in a separator and must not get a second one.
TEST(DirEntry, FullPathWithSeparator) {
  EXPECT_STREQ(DirEntry(String("C:\\QUB13")).GETFULL(0, TRUE), "C:\\QUB13\\");
  EXPECT_STREQ(DirEntry(String("C:\\")).GETFULL(0, TRUE), "C:\\");
}

TEST(DirEntry, BuiltFromFlag) {
  EXPECT_STREQ(DirEntry(DIRENTRY_CURRENT).GETFULL(), ".");
  EXPECT_EQ(DirEntry(DIRENTRY_CURRENT).DIRENTRYFLAG(), DIRENTRY_CURRENT);
  EXPECT_STREQ(DirEntry(DIRENTRY_PARENT).GETFULL(), "..");
  EXPECT_EQ(DirEntry(DIRENTRY_PARENT).DIRENTRYFLAG(), DIRENTRY_PARENT);
  EXPECT_STREQ(DirEntry(DIRENTRY_ROOT).GETFULL(), "\\");
  EXPECT_EQ(DirEntry(DIRENTRY_ROOT).DIRENTRYFLAG(), DIRENTRY_ROOT);
  EXPECT_NE(DirEntry(DIRENTRY_INVALID).GetError(), TOOLS_ERR_NONE);
  EXPECT_EQ(DirEntry(DIRENTRY_NORMAL).GetError(), TOOLS_ERR_NONE);
  EXPECT_EQ(DirEntry(DIRENTRY_NORMAL).DIRENTRYFLAG(), DIRENTRY_NORMAL);
  // An entry built from DIRENTRY_NORMAL has no parts, so its text is "." just as for
  // DIRENTRY_CURRENT; only the flag tells the two apart.
  EXPECT_STREQ(DirEntry(DIRENTRY_NORMAL).GETFULL(), ".");
}

// For "..\A" relative to "B" nothing is common, so one step up out of B goes before the whole
// entry: "..\..\A". In the last row the ".." steps are gone once the texts are read, which leaves
// "C:\A" relative to "C:\".
TEST(DirEntry, MadeRelative) {
  const struct {
    const char* entry;
    const char* base;
    const char* rel;
    DirEntryFlag flag;
  } cases[] = {
      {"C:\\QUB13\\README.TXT", "C:\\QUB13", "README.TXT", DIRENTRY_NORMAL},
      {"C:\\QUB13\\BIN\\QUB.EXE", "c:\\qub13\\", "BIN\\QUB.EXE", DIRENTRY_NORMAL},
      {"C:\\QUB13", "C:\\QUB13", ".", DIRENTRY_CURRENT},
      {"C:\\A\\B", "C:\\A\\C", "..\\B", DIRENTRY_NORMAL},
      {"C:\\A", "C:\\A\\C", "..", DIRENTRY_PARENT},
      {"A\\B", "A", "B", DIRENTRY_NORMAL},
      {"..\\A", "B", "..\\..\\A", DIRENTRY_NORMAL},
      {"..\\A", "..\\B", "..\\A", DIRENTRY_NORMAL},
      {"C:\\..\\A", "C:\\B\\..", "A", DIRENTRY_NORMAL},
  };
  for (const auto& c : cases) {
    DirEntry e{String(c.entry)};
    // TOREL rewrites e in place, so the checks after it see the relative path.
    EXPECT_TRUE(e.TOREL(DirEntry(String(c.base)))) << c.entry;
    EXPECT_STREQ(e.GETFULL(), c.rel) << c.entry;
    EXPECT_EQ(e.DIRENTRYFLAG(), c.flag) << c.entry;
  }
}

TEST(DirEntry, CannotBeMadeRelativeAcrossDrives) {
  // One base for each ground of refusal: another drive, a root without a drive, a relative path,
  // and a text that is no path.
  const char* bases[] = {"D:\\QUB13", "\\QUB13", "QUB13", "C:\\*"};
  for (const char* base : bases) {
    DirEntry e{String("C:\\QUB13\\X")};
    EXPECT_FALSE(e.TOREL(DirEntry(String(base)))) << base;
    EXPECT_STREQ(e.GETFULL(), "C:\\QUB13\\X") << base;
    EXPECT_EQ(e.DIRENTRYFLAG(), DIRENTRY_NORMAL);
  }
}

// Relative to a base that climbs above the current directory, the way back
// down would need the current directory's name.
TEST(DirEntry, CannotBeMadeRelativeToABaseAboveTheCurrentDirectory) {
  // In the second row the first ".." is common to both sides, but another is left over in the
  // base, and that one cannot be turned round. "..\A" relative to "..\B" works because the base
  // has only B left.
  const struct {
    const char* entry;
    const char* base;
  } cases[] = {{"A", "..\\B"}, {"..\\A", "..\\..\\B"}, {"A\\B", ".."}};
  for (const auto& c : cases) {
    DirEntry e{String(c.entry)};
    EXPECT_FALSE(e.TOREL(DirEntry(String(c.base)))) << c.entry << " to " << c.base;
    // A refused call must leave the entry as it was read, so it is compared with a fresh reading
    // of the same text.
    EXPECT_STREQ(e.GETFULL(), Full(c.entry)) << c.entry;
  }
}

}  // namespace
