/*
 * Feeds manifest text straight to ParseDistManifest as string literals, so no file is read and the
 * FILE names need not exist. Three tests check what accepted manifests yield: a mixed one, an
 * empty one and one at the upper limits. A table of faulty manifests then drives one parameterized
 * test, which compares the whole error message, so rewording a message in the parser means
 * changing its row here.
 */
#include "tools/dist_manifest.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

TEST(DistManifest, ReadsBootFilesArchivesPartsAndMembers) {
  DistManifest m;
  std::string error;
  ASSERT_TRUE(
      ParseDistManifest("# comment\n"
                        "boot QUB.DLL lib/qub.dll  # trailing comment\n"
                        "\n"
                        "archive qubmain.ar_ disk 1\r\n"
                        "member QUB.EXE qub/QUB.EXE\n"
                        "archive HLPQUB.AR_ parts HLPQUB.A01:1 HLPQUB.A02:3\n"
                        "member SUB\\QUB.HLP /abs/QUB.HLP\n",
                        "base", m, error))
      << error;
  ASSERT_EQ(m.boot.size(), 1u);
  EXPECT_EQ(m.boot[0].name, "QUB.DLL");
  // A relative FILE gets the base directory and a slash in front, while one that starts with a
  // slash, as the last member's does, stays as written.
  EXPECT_EQ(m.boot[0].file, "base/lib/qub.dll");
  ASSERT_EQ(m.archives.size(), 2u);
  EXPECT_EQ(m.archives[0].name, "qubmain.ar_");
  // This line of the manifest ends in a carriage return too; splitting into words drops it as
  // white space, else the disk would read as "1\r" and be refused as no number.
  EXPECT_EQ(m.archives[0].disk, 1);
  EXPECT_TRUE(m.archives[0].parts.empty());
  ASSERT_EQ(m.archives[1].parts.size(), 2u);
  EXPECT_EQ(m.archives[1].parts[1].name, "HLPQUB.A02");
  EXPECT_EQ(m.archives[1].parts[1].disk, 3);
  EXPECT_EQ(m.archives[1].members[0].name, "SUB\\QUB.HLP");
  EXPECT_EQ(m.archives[1].members[0].file, "/abs/QUB.HLP");
  // The count is the highest disk named, not the number of disks used: disks 1 and 3 give 3 though
  // nothing lies on disk 2.
  EXPECT_EQ(m.disk_count, 3);
}

TEST(DistManifest, EmptyManifestHasOneDisk) {
  DistManifest m;
  std::string error;
  ASSERT_TRUE(ParseDistManifest("", "", m, error));
  EXPECT_EQ(m.disk_count, 1);
  EXPECT_TRUE(m.archives.empty());
}

// Both limits are inclusive: one more character in either part name would make 500 and be refused,
// as would disk 100.
TEST(DistManifest, LongestPartsLineAndLastDisk) {
  DistManifest m;
  std::string error;
  // "+" 240 names "+" 245 names "=" ten digits and the line feed: 499.
  ASSERT_TRUE(ParseDistManifest("archive HLP.AR_ parts " + std::string(240, 'a') + ":1 " +
                                    std::string(245, 'b') + ":99\nmember A a\n",
                                "", m, error))
      << error;
  EXPECT_EQ(m.disk_count, 99);
}

struct BadManifest {
  const char* name;
  const char* text;
  // The full message expected, with its line prefix; a missing member list shows only after the
  // last line is read, so that message names the archive instead of a line.
  const char* error;
};

class DistManifestFault : public ::testing::TestWithParam<BadManifest> {};

TEST_P(DistManifestFault, IsRefusedWithItsLine) {
  DistManifest m;
  std::string error;
  EXPECT_FALSE(ParseDistManifest(GetParam().text, "", m, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DistManifestFault,
    ::testing::Values(
        BadManifest{"UnknownStatement", "copy A B\n", "line 1: unknown statement \"copy\""},
        BadManifest{"MemberBeforeAnyArchive", "member A a\n", "line 1: member before any archive"},
        BadManifest{"BootWithoutFile", "boot A\n", "line 1: boot needs NAME FILE"},
        BadManifest{"NoGroupPrefix", "\narchive DOC.AR_ disk 1\n",
                    "line 2: archive name \"DOC.AR_\" lacks a group prefix QUB, HLP or EX_"},
        BadManifest{"SeparatorInArchiveName", "archive QUB=.AR_ disk 1\n",
                    "line 1: bad archive name \"QUB=.AR_\""},
        BadManifest{"DiskZero", "archive QUB.AR_ disk 0\n", "line 1: bad disk number"},
        BadManifest{"DiskNotANumber", "archive QUB.AR_ disk x\n", "line 1: bad disk number"},
        BadManifest{"NeitherDiskNorParts", "archive QUB.AR_ on 1\n",
                    "line 1: archive needs \"disk\" or \"parts\""},
        BadManifest{"PartWithoutDisk", "archive QUB.AR_ parts A\n",
                    "line 1: part \"A\" lacks :DISK"},
        BadManifest{"SeparatorInPartName", "archive QUB.AR_ parts A+B:1\n",
                    "line 1: bad part name \"A+B\""},
        BadManifest{"PartWithoutDiskNumber", "archive QUB.AR_ parts A:1 B:\n",
                    "line 1: bad disk number of part \"B\""},
        BadManifest{"ArchiveWithoutMembers", "archive QUB.AR_ disk 1\n",
                    "archive QUB.AR_ has no members"},
        BadManifest{"MemberTwiceCaseAside", "archive QUB.AR_ disk 1\nmember A\\B a\nmember a/b b\n",
                    "line 3: member \"a/b\" is named already on line 2"},
        BadManifest{"BootMemberTwice", "boot A.DLL a\nboot a.dll b\n",
                    "line 2: member \"a.dll\" is named already on line 1"},
        BadManifest{
            "BootMemberOverTheInstaller", "boot _INSTALL.EXE a\n",
            "line 1: boot member \"_INSTALL.EXE\" would replace a file of the starter's own"},
        BadManifest{
            "BootMemberOverTheCommandFile", "boot istarter.cmd a\n",
            "line 1: boot member \"istarter.cmd\" would replace a file of the starter's own"},
        BadManifest{"MemberNameEndsInASeparator", "archive QUB.AR_ disk 1\nmember SUB\\ a\n",
                    "line 2: member name \"SUB\\\" names no file"},
        BadManifest{"MemberNameIsADot", "archive QUB.AR_ disk 1\nmember . a\n",
                    "line 2: member name \".\" names no file"}),
    CaseName());
