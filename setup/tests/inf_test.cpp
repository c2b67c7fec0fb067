#include "setup/inf.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/support/scratch.h"

namespace {

class SetupInf : public ::testing::Test {
 protected:
  // Writes bytes as qubsetup.inf and reads it; the path is given in host form.
  BOOL ReadText(const std::string& bytes) { return ReadInto(reader_, bytes); }
  BOOL ReadInto(SetupInfReader& reader, const std::string& bytes) const {
    WriteFile(scratch_ / "qubsetup.inf", bytes);
    return reader.Read(HostForm(scratch_ / "qubsetup.inf").c_str());
  }

  static std::vector<std::string> Names(const List& files) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < files.Count(); ++i)
      out.push_back(static_cast<FileData*>(files.GETOBJECT(i))->name->GetStr());
    return out;
  }
  static FileData* File(const List& files, uint32_t i) {
    return static_cast<FileData*>(files.GETOBJECT(i));
  }
  static std::vector<std::string> PartNames(const FileParts& parts) {
    std::vector<std::string> out;
    for (uint32_t i = 0; i < parts.Count(); ++i)
      out.push_back(static_cast<PartData*>(parts.GETOBJECT(i))->name->GetStr());
    return out;
  }
  void ExpectNothingRead() const {
    EXPECT_EQ(reader_.GetQubFileCount() + reader_.GetHlpFileCount() + reader_.GetEx_FileCount(),
              0u);
    ExpectNoSums();
  }
  void ExpectNoSums() const {
    EXPECT_EQ(reader_.QubSize(), 0);
    EXPECT_EQ(reader_.HlpSize(), 0);
    EXPECT_EQ(reader_.Ex_Size(), 0);
    EXPECT_EQ(reader_.TempSize(), 0);
    EXPECT_EQ(reader_.GetTempFileCount(), 0u);
  }

  TempDir scratch_;
  SetupInfReader reader_;
};

TEST_F(SetupInf, MissingFileIsFalse) {
  EXPECT_FALSE(reader_.Read(HostForm(scratch_ / "none.inf").c_str()));
  ExpectNothingRead();
}

TEST_F(SetupInf, EmptyFile) {
  EXPECT_TRUE(ReadText(""));
  ExpectNothingRead();
}

TEST_F(SetupInf, FileLinesByGroup) {
  ASSERT_TRUE(ReadText("QUBMAIN.AR_=900\nHLPQUB.AR_=300\nEX_SAMPL.AR_=200\n"));
  EXPECT_EQ(Names(reader_.qubFiles), (std::vector<std::string>{"QUBMAIN.AR_"}));
  EXPECT_EQ(Names(reader_.hlpFiles), (std::vector<std::string>{"HLPQUB.AR_"}));
  EXPECT_EQ(Names(reader_.ex_Files), (std::vector<std::string>{"EX_SAMPL.AR_"}));
  EXPECT_EQ(reader_.QubSize(), 900);
  EXPECT_EQ(reader_.HlpSize(), 300);
  EXPECT_EQ(reader_.Ex_Size(), 200);
  FileData* f = File(reader_.qubFiles, 0);
  EXPECT_EQ(f->size, 900);
  EXPECT_EQ(f->parts, nullptr);
  EXPECT_FALSE(f->IsProcessed());
  f->SetProcessed();
  EXPECT_TRUE(f->IsProcessed());
  EXPECT_EQ(reader_.GetTempFileCount(), 0u);
}

TEST_F(SetupInf, LowerCasePrefixIsUpperCased) {
  ASSERT_TRUE(ReadText("qubmain.ar_=100\nhLpx=1\nex_y=2\n"));
  EXPECT_EQ(Names(reader_.qubFiles), (std::vector<std::string>{"QUBmain.ar_"}));
  EXPECT_EQ(reader_.QubSize(), 100);
  EXPECT_EQ(Names(reader_.hlpFiles), (std::vector<std::string>{"HLPx"}));
  EXPECT_EQ(Names(reader_.ex_Files), (std::vector<std::string>{"EX_y"}));
}

TEST_F(SetupInf, IgnoredLines) {
  ASSERT_TRUE(
      ReadText("QUBMAIN.AR_\n"     // no "="
               " QUBMAIN.AR_=5\n"  // leading blank
               "DOCS.AR_=7\n"
               "\n"
               "QU\n"
               "Q"));
  ExpectNothingRead();
}

TEST_F(SetupInf, SplitArchive) {
  ASSERT_TRUE(ReadText("+A+B=7\nQUBBIG.AR_=10\n"));
  ASSERT_EQ(reader_.GetQubFileCount(), 1u);
  FileData* f = File(reader_.qubFiles, 0);
  EXPECT_STREQ(f->name->GetStr(), "QUBBIG.AR_");
  EXPECT_EQ(f->size, 10);
  ASSERT_NE(f->parts, nullptr);
  EXPECT_EQ(PartNames(*f->parts), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(f->parts->partsTempSize, 7);
  EXPECT_EQ(f->parts->processedParts, 0u);
  auto* part = static_cast<PartData*>(f->parts->GETOBJECT(0));
  EXPECT_FALSE(part->IsProcessed());
  part->SetProcessed();
  EXPECT_TRUE(part->IsProcessed());
  EXPECT_EQ(reader_.QubSize(), 10);
  EXPECT_EQ(reader_.QubTempSize(), 7);
  EXPECT_EQ(reader_.GetQubTempFileCount(), 2u);
  EXPECT_EQ(reader_.TempSize(), 7);
  EXPECT_EQ(reader_.GetTempFileCount(), 2u);
}

TEST_F(SetupInf, PartsLineForms) {
  const struct {
    const char* line;
    std::vector<std::string> parts;  // in list order
    int32_t tempSize;
  } cases[] = {
      {"+A+B\n", {"A"}, 0},  // B is read as the number
      {"+7\n", {}, 7},
      {"+QUBBIG.A01+QUBBIG.A02=700\n", {"QUBBIG.A02", "QUBBIG.A01"}, 700},
      {"++A=5\n", {"A", ""}, 5},
      {"+A=5+B=3\n", {"B", "A=5"}, 3},
      {"+A=\n", {"A"}, 0},
      {"+A=-2\n", {"A"}, -2},
  };
  for (const auto& c : cases) {
    SetupInfReader reader;
    ASSERT_TRUE(ReadInto(reader, std::string(c.line) + "HLPBIG.AR_=1\n")) << c.line;
    ASSERT_EQ(reader.GetHlpFileCount(), 1u) << c.line;
    FileParts* parts = File(reader.hlpFiles, 0)->parts;
    ASSERT_NE(parts, nullptr) << c.line;
    EXPECT_EQ(PartNames(*parts), c.parts) << c.line;
    EXPECT_EQ(parts->partsTempSize, c.tempSize) << c.line;
    EXPECT_EQ(reader.HlpTempSize(), c.tempSize) << c.line;
    EXPECT_EQ(reader.GetHlpTempFileCount(), c.parts.size()) << c.line;
  }
}

TEST_F(SetupInf, PartsNotFollowedByAFileLineAreDropped) {
  const char* texts[] = {
      "+A+B=7\n\nQUBBIG.AR_=10\n",            // a blank line
      "+A+B=7\nDOC.AR_=3\nQUBBIG.AR_=10\n",   // another prefix
      "+A+B=7\nQUBBIG.AR_\nQUBBIG.AR_=10\n",  // a file line without "="
      "QUBBIG.AR_=10\n+A+B=7\n",              // the end of the file
      "QUBBIG.AR_=10\n+A+B=7",
  };
  for (const char* text : texts) {
    SetupInfReader reader;
    ASSERT_TRUE(ReadInto(reader, text)) << text;
    ASSERT_EQ(reader.GetQubFileCount(), 1u) << text;
    EXPECT_EQ(File(reader.qubFiles, 0)->parts, nullptr) << text;
    EXPECT_EQ(reader.QubSize(), 10) << text;
    EXPECT_EQ(reader.TempSize(), 0) << text;
    EXPECT_EQ(reader.GetTempFileCount(), 0u) << text;
  }
}

TEST_F(SetupInf, PartsGoToTheNextFileLineOfAnyGroup) {
  ASSERT_TRUE(ReadText("+E1+E2=50\nEX_BIG.AR_=60\nQUBX.AR_=1\n"));
  EXPECT_EQ(reader_.Ex_TempSize(), 50);
  EXPECT_EQ(reader_.GetEx_TempFileCount(), 2u);
  EXPECT_EQ(reader_.QubTempSize(), 0);
  EXPECT_EQ(File(reader_.qubFiles, 0)->parts, nullptr);
}

TEST_F(SetupInf, TwoPartsLinesInARowAreRefused) {
  EXPECT_FALSE(ReadText("QUBA.AR_=1\n+A=1\n+B=2\nQUBBIG.AR_=10\n"));
  EXPECT_FALSE(ReadText("+A=1\n+B=2\n"));
}

TEST_F(SetupInf, ListOrderOfAGroup) {
  ASSERT_TRUE(ReadText("QUBF1=1\nHLPH1=1\nQUBF2=2\nQUBF3=3\nQUBF4=4\n"));
  EXPECT_EQ(Names(reader_.qubFiles),
            (std::vector<std::string>{"QUBF2", "QUBF3", "QUBF4", "QUBF1"}));
  ASSERT_TRUE(ReadText("QUBF1=1\nQUBF2=2\nQUBF3=3\n"));
  // A second Read adds to the lists; only the sums start again.
  EXPECT_EQ(reader_.GetQubFileCount(), 7u);
  EXPECT_EQ(reader_.QubSize(), 6);
}

TEST_F(SetupInf, Sizes) {
  const struct {
    const char* text;
    int32_t sum;
  } cases[] = {
      {"QUBA=100\nQUBB=-5\n", 95},
      {"QUBA=\n", 0},
      {"QUBA=  42 bytes\n", 42},
      {"QUBA=+8\n", 8},
      {"QUBA=x9\n", 0},
      {"QUBA=99999999999\n", INT32_MAX},
      {"QUBA=-99999999999\n", INT32_MIN},
      {"QUBA=2147483647\nQUBB=1\n", INT32_MIN},  // the 32-bit sum wraps
      {"QUBA=1=2\n", 1},
  };
  for (const auto& c : cases) {
    SetupInfReader reader;
    ASSERT_TRUE(ReadInto(reader, c.text)) << c.text;
    EXPECT_EQ(reader.QubSize(), c.sum) << c.text;
  }
}

TEST_F(SetupInf, LongLinesAreReadInPiecesOf499Characters) {
  std::string first = "QUBA.AR_=10";
  first.resize(499, ' ');
  std::string exact = "HLPC.AR_=30";
  exact.resize(498, ' ');  // with its line feed exactly 499
  ASSERT_TRUE(ReadText(first + "HLPB.AR_=20\n" + exact + "\n" + first + "+P=4\nEX_D=1\n"));
  EXPECT_EQ(Names(reader_.qubFiles), (std::vector<std::string>{"QUBA.AR_", "QUBA.AR_"}));
  EXPECT_EQ(reader_.QubSize(), 20);
  EXPECT_EQ(Names(reader_.hlpFiles), (std::vector<std::string>{"HLPC.AR_", "HLPB.AR_"}));
  EXPECT_EQ(reader_.HlpSize(), 50);
  // The piece "+P=4" is a parts line of its own.
  EXPECT_EQ(reader_.Ex_TempSize(), 4);
  EXPECT_EQ(reader_.GetEx_TempFileCount(), 1u);
}

TEST_F(SetupInf, CarriageReturnLineFeedOnDisk) {
  ASSERT_TRUE(ReadText("+A+B=7\r\nQUBBIG.AR_=10\r\n\r\nQUBMAIN.AR_=900\r\nhlpx=3\r\n"));
  EXPECT_EQ(Names(reader_.qubFiles), (std::vector<std::string>{"QUBMAIN.AR_", "QUBBIG.AR_"}));
  EXPECT_EQ(PartNames(*File(reader_.qubFiles, 1)->parts), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(reader_.QubSize(), 910);
  EXPECT_EQ(reader_.QubTempSize(), 7);
  EXPECT_EQ(reader_.HlpSize(), 3);
}

}  // namespace
