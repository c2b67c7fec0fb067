// Setup description reader: the archives of qubsetup.inf by component group.
#ifndef SETUP_INF_H
#define SETUP_INF_H

#include <cstdint>

#include "platform/tools/basetypes.h"
#include "platform/tools/list.h"
#include "platform/tools/str.h"

// One part file of a split archive.
class PartData {
 public:
  explicit PartData(String* name);  // takes the name
  ~PartData();
  PartData(const PartData&) = delete;
  PartData& operator=(const PartData&) = delete;

  void SetProcessed() { processed = 1; }
  BOOL IsProcessed() const { return processed; }

  String* name;
  unsigned char processed;
};

// The parts of a split archive: PartData pointers in reverse order of the
// parts line.
class FileParts : public List {
 public:
  FileParts();
  ~FileParts();  // deletes the parts
  FileParts(const FileParts&) = delete;
  FileParts& operator=(const FileParts&) = delete;

  uint32_t processedParts;  // counted by the copy engine
  int32_t partsTempSize;    // bytes the parts take in the target directory
};

// One archive of a component group.
class FileData {
 public:
  FileData(String* name, int32_t size, FileParts* parts);  // takes both
  ~FileData();
  FileData(const FileData&) = delete;
  FileData& operator=(const FileData&) = delete;

  void SetProcessed() { processed = 1; }
  BOOL IsProcessed() const { return processed; }

  FileParts* parts;  // null for a whole archive
  String* name;      // the archive's file name in the source directory
  int32_t size;
  unsigned char processed;
};

class SetupInfReader {
 public:
  SetupInfReader();
  ~SetupInfReader();  // deletes every FileData
  SetupInfReader(const SetupInfReader&) = delete;
  SetupInfReader& operator=(const SetupInfReader&) = delete;

  // Clears the sums and counts; the lists stay as they are.
  void Init();
  // Reads the description at path into the lists and sums. FALSE when the
  // file cannot be opened, memory runs out, or a parts line follows a parts
  // line (the format wants a file line after each parts line).
  BOOL Read(const char* path);

  int32_t QubSize() const { return qubSize; }
  int32_t HlpSize() const { return hlpSize; }
  int32_t Ex_Size() const { return ex_Size; }
  int32_t QubTempSize() const { return qubTempSize; }
  int32_t HlpTempSize() const { return hlpTempSize; }
  int32_t Ex_TempSize() const { return ex_TempSize; }
  int32_t TempSize() const;
  uint32_t GetQubFileCount() const { return qubFiles.Count(); }
  uint32_t GetHlpFileCount() const { return hlpFiles.Count(); }
  uint32_t GetEx_FileCount() const { return ex_Files.Count(); }
  uint32_t GetQubTempFileCount() const { return qubTempFileCount; }
  uint32_t GetHlpTempFileCount() const { return hlpTempFileCount; }
  uint32_t GetEx_TempFileCount() const { return ex_TempFileCount; }
  uint32_t GetTempFileCount() const;

  // FileData pointers of each group, in the order 2nd, 3rd, ..., last, 1st
  // of the group's file lines.
  List qubFiles;
  List hlpFiles;
  List ex_Files;

 private:
  // Enters one file line into a group. Takes parts (or null): they go to
  // the new FileData, or are deleted when the line has no "=". FALSE only
  // when memory runs out.
  BOOL add(const char* line, int32_t& size, List& list, int32_t& tempSize, uint32_t& tempFileCount,
           FileParts* parts);

  int32_t qubSize;
  int32_t hlpSize;
  int32_t ex_Size;
  int32_t qubTempSize;
  int32_t hlpTempSize;
  int32_t ex_TempSize;
  uint32_t qubTempFileCount;
  uint32_t hlpTempFileCount;
  uint32_t ex_TempFileCount;
};

#endif
