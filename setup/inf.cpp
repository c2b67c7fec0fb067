#include "setup/inf.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/os/hostfs.h"

namespace {

// Bytes of the line buffer: a line is read in pieces of at most one less.
constexpr int kLineBufferSize = 500;

// Sums of 32-bit values wrap around as they did on the original machine.
int32_t AddWrapped(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The decimal number at the start of text, read as a 32-bit strtol reads it:
// out-of-range values stick at the nearest limit.
int32_t ReadNumber(const char* text) {
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// A new String of the first length characters of text; null when memory
// runs out.
String* NewName(const char* text, size_t length) { return new (std::nothrow) String(text, length); }

// The parts of a parts line (rest: the text after its "+"); null when memory
// runs out.
FileParts* ReadParts(const char* rest) {
  FileParts* parts = new (std::nothrow) FileParts;
  if (!parts) return nullptr;
  for (;;) {
    const char* end = std::strchr(rest, '+');
    if (!end) end = std::strchr(rest, '=');
    if (!end) break;
    String* name = NewName(rest, static_cast<size_t>(end - rest));
    PartData* part = name ? new (std::nothrow) PartData(name) : nullptr;
    if (!part) {
      delete name;
      delete parts;
      return nullptr;
    }
    parts->INSERT(part, 0);
    rest = end + 1;
  }
  parts->partsTempSize = ReadNumber(rest);
  return parts;
}

// Upper-cases the first three characters of line in place (ASCII letters).
void UpperCasePrefix(char* line) {
  for (int i = 0; i < 3 && line[i] != '\0'; ++i)
    if (line[i] >= 'a' && line[i] <= 'z') line[i] = static_cast<char>(line[i] - 'a' + 'A');
}

void DeleteFiles(List& list) {
  for (uint32_t i = 0; i < list.Count(); ++i) delete static_cast<FileData*>(list.GETOBJECT(i));
}

}  // namespace

PartData::PartData(String* name) : name(name), processed(0) {}

PartData::~PartData() { delete name; }

FileParts::FileParts() : List(16, 16), processedParts(0), partsTempSize(0) {}

FileParts::~FileParts() {
  for (uint32_t i = 0; i < Count(); ++i) delete static_cast<PartData*>(GETOBJECT(i));
}

FileData::FileData(String* name, int32_t size, FileParts* parts)
    : parts(parts), name(name), size(size), processed(0) {}

FileData::~FileData() {
  delete name;
  delete parts;
}

SetupInfReader::SetupInfReader() : qubFiles(0, 0, 1), hlpFiles(0, 0, 1), ex_Files(0, 0, 1) {
  Init();
}

SetupInfReader::~SetupInfReader() {
  DeleteFiles(qubFiles);
  DeleteFiles(hlpFiles);
  DeleteFiles(ex_Files);
}

void SetupInfReader::Init() {
  qubSize = hlpSize = ex_Size = 0;
  qubTempSize = hlpTempSize = ex_TempSize = 0;
  qubTempFileCount = hlpTempFileCount = ex_TempFileCount = 0;
}

int32_t SetupInfReader::TempSize() const {
  return AddWrapped(AddWrapped(qubTempSize, hlpTempSize), ex_TempSize);
}

uint32_t SetupInfReader::GetTempFileCount() const {
  return qubTempFileCount + hlpTempFileCount + ex_TempFileCount;
}

BOOL SetupInfReader::Read(const char* path) {
  Init();
  FILE* file = host_fopen(path, "r");
  if (!file) return FALSE;
  char* line = new (std::nothrow) char[kLineBufferSize];
  if (!line) {
    std::fclose(file);
    return FALSE;
  }
  BOOL ok = TRUE;
  FileParts* pending = nullptr;  // parts waiting for the next line
  while (ok && std::fgets(line, kLineBufferSize, file)) {
    if (line[0] == '+') {
      if (pending) {
        ok = FALSE;  // a parts line right after a parts line
      } else {
        pending = ReadParts(line + 1);
        ok = pending != nullptr;
      }
      continue;
    }
    UpperCasePrefix(line);
    FileParts* parts = pending;
    pending = nullptr;
    if (std::strncmp(line, "QUB", 3) == 0)
      ok = add(line, qubSize, qubFiles, qubTempSize, qubTempFileCount, parts);
    else if (std::strncmp(line, "HLP", 3) == 0)
      ok = add(line, hlpSize, hlpFiles, hlpTempSize, hlpTempFileCount, parts);
    else if (std::strncmp(line, "EX_", 3) == 0)
      ok = add(line, ex_Size, ex_Files, ex_TempSize, ex_TempFileCount, parts);
    else
      delete parts;  // no file line takes them
  }
  delete pending;
  delete[] line;
  std::fclose(file);
  return ok;
}

BOOL SetupInfReader::add(const char* line, int32_t& size, List& list, int32_t& tempSize,
                         uint32_t& tempFileCount, FileParts* parts) {
  const char* equals = std::strchr(line, '=');
  if (!equals) {
    delete parts;
    return TRUE;
  }
  String* name = NewName(line, static_cast<size_t>(equals - line));
  FileData* file =
      name ? new (std::nothrow) FileData(name, ReadNumber(equals + 1), parts) : nullptr;
  if (!file) {
    delete name;
    delete parts;
    return FALSE;
  }
  size = AddWrapped(size, file->size);
  if (parts) {
    tempSize = AddWrapped(tempSize, parts->partsTempSize);
    tempFileCount += parts->Count();
  }
  list.INSERT(file);
  return TRUE;
}
