// A distribution made by mkdist once for all tests, and a fresh directory
// per test that serves as drive C: and holds the temporary directories.
#ifndef STARTER_TESTS_STARTER_FIXTURE_H
#define STARTER_TESTS_STARTER_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scratch.h"

class StarterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // Runs QUBINST1 from program (disk 1 by default) with the working
  // directory of the test, the base environment and env added, and input
  // on standard input.
  ChildResult Start(const std::vector<std::string>& env, const std::string& input = "",
                    const std::string& program = "", const std::string& argv0 = "");

  // Creates a directory below the test directory (with its parents);
  // returns its Linux path.
  std::string MakeDir(const std::string& relative);

  // Copies QUBINST1 and the named other files of disk 1 (of the
  // distribution, or the disk given) into a directory below the test
  // directory; returns the path of the QUBINST1 copy.
  std::string CopyOfDisk1(const std::string& relative, const std::vector<std::string>& files,
                          const std::string& disk = disk1_);

  // The stand-in installer's record: working directory, then its arguments,
  // one a line; empty when the installer never started.
  std::string WaitForRecord();

  static std::string Host(const std::string& linux_path);  // "\abs\path"

  // Makes a distribution with mkdist below the suite's directory, its boot
  // archive holding the members of boot (manifest lines) after the
  // installer; returns the path of its disk 1.
  static std::string MakeDistribution(const std::string& name, const std::string& boot);

  static std::string root_;   // the suite's scratch directory
  static std::string disk1_;  // disk 1 of the distribution
  // Disk 1 of a distribution whose boot archive also holds SUB\NOTE.TXT, a
  // member in a subdirectory, which the starter does not make.
  static std::string subdirDisk1_;
  std::string dir_;  // this test's directory: drive C:
};

// Console texts of QUBINST1.
extern const char* const kWelcome;
extern const char* const kTempPrompt;
extern const char* const kSourceQuestion;
std::string UsingText(const std::string& temp_dir, const std::string& source_dir);

// What the distribution's qub_inst.ar_ shows on the console and adds to the
// list file: a compressed member of one chunk (one dot), a large one (the
// 19 dots of the limit) and a stored one (no dots).
extern const char* const kMembersShown;
extern const char* const kMemberLines;

#endif
