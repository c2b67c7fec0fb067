// mkdist on the sample product: the disks, the setup description, and
// archives and parts that unpack to the product's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "ar/ar.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

class MkdistSample : public ::testing::Test {
 protected:
  void SetUp() override {
    ChildRun run{MKDIST_PATH,
                 {"mkdist", SAMPLE_DIR "/qub13.manifest", root_ + "/dist", STAND_IN_PATH},
                 {"PATH=/usr/bin:/bin"},
                 root_,
                 ""};
    ChildResult made = RunChild(run, root_);
    ASSERT_EQ(made.status, 0) << made.err;
  }

  std::set<std::string> disk(int n) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root_ + "/dist/disk" + std::to_string(n)))
      names.insert(e.path().filename().string());
    return names;
  }

  // Unpacks archive into a fresh directory that already holds subdirs.
  std::string unpack(const std::string& archive, const std::string& name,
                     const std::vector<std::string>& subdirs = {}) {
    std::string dir = root_ + "/" + name + "/";
    for (const std::string& s : subdirs) fs::create_directories(dir + s);
    fs::create_directories(dir);
    EXPECT_EQ(Extract(archive.c_str(), dir.c_str()), 1) << archive;
    return dir;
  }

  TempDir scratch_;
  const std::string root_ = scratch_.path();
};

static std::string sample(const std::string& file) {
  return ReadFile(SAMPLE_DIR "/qub13/" + file);
}

TEST_F(MkdistSample, PutsEachFileOnItsDisk) {
  EXPECT_EQ(disk(1), (std::set<std::string>{"QUBINST1", "qub_inst.ar_", "qubsetup.inf",
                                             "qubdisk.1", "QUBMAIN.AR_", "HLPQUB.A01"}));
  EXPECT_EQ(disk(2), (std::set<std::string>{"qubdisk.2", "HLPQUB.A02", "EX_SAMPL.AR_"}));
  EXPECT_FALSE(fs::exists(root_ + "/dist/disk3"));
  EXPECT_EQ(fs::status(root_ + "/dist/disk1/QUBINST1").permissions() & fs::perms::owner_exec,
            fs::perms::owner_exec);
}

TEST_F(MkdistSample, SetupDescriptionGivesUnpackedSizesAndTheSplitArchivesSize) {
  std::string d1 = root_ + "/dist/disk1/", d2 = root_ + "/dist/disk2/";
  auto size = [](const std::string& path) { return std::to_string(fs::file_size(path)); };
  std::string q = SAMPLE_DIR "/qub13/";
  auto sum = [](const std::vector<std::string>& paths) {
    uintmax_t n = 0;
    for (const std::string& p : paths) n += fs::file_size(p);
    return std::to_string(n);
  };
  uintmax_t parts = fs::file_size(d1 + "HLPQUB.A01") + fs::file_size(d2 + "HLPQUB.A02");
  EXPECT_EQ(ReadFile(d1 + "qubsetup.inf"),
            "QUBMAIN.AR_=" + sum({q + "QUB.EXE", q + "README.TXT"}) + "\r\n" +
                "+HLPQUB.A01+HLPQUB.A02=" + std::to_string(parts) + "\r\n" +
                "HLPQUB.AR_=" + size(q + "QUB.HLP") + "\r\n" + "EX_SAMPL.AR_=" +
                sum({q + "EXAMPLES/HELLO.QUB", q + "EXAMPLES/SQUARES.QUB"}) + "\r\n");
}

TEST_F(MkdistSample, ArchivesAndJoinedPartsUnpackToTheProduct) {
  std::string d1 = root_ + "/dist/disk1/", d2 = root_ + "/dist/disk2/";
  std::string boot = unpack(d1 + "qub_inst.ar_", "boot");
  EXPECT_EQ(ReadFile(boot + "_install.exe"), ReadFile(STAND_IN_PATH));

  std::string program = unpack(d1 + "QUBMAIN.AR_", "main");
  EXPECT_EQ(ReadFile(program + "QUB.EXE"), sample("QUB.EXE"));
  EXPECT_EQ(ReadFile(program + "README.TXT"), sample("README.TXT"));

  std::string joined = root_ + "/HLPQUB.AR_";
  WriteFile(joined, ReadFile(d1 + "HLPQUB.A01") + ReadFile(d2 + "HLPQUB.A02"));
  EXPECT_GT(fs::file_size(d1 + "HLPQUB.A01"), 0u);
  EXPECT_GT(fs::file_size(d2 + "HLPQUB.A02"), 0u);
  EXPECT_EQ(ReadFile(unpack(joined, "help") + "QUB.HLP"), sample("QUB.HLP"));

  std::string examples = unpack(d2 + "EX_SAMPL.AR_", "examples", {"EXAMPLES"});
  EXPECT_EQ(ReadFile(examples + "EXAMPLES/HELLO.QUB"), sample("EXAMPLES/HELLO.QUB"));
  EXPECT_EQ(ReadFile(examples + "EXAMPLES/SQUARES.QUB"), sample("EXAMPLES/SQUARES.QUB"));
}
