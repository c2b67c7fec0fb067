// artool: makes, unpacks and lists archives with the installer's archive
// library.
//
//   artool c ARCHIVE [NAME=]FILE...   write an archive (NAME may hold '\')
//   artool x [-v] ARCHIVE DESTDIR     unpack below DESTDIR; -v shows the callbacks
//   artool l ARCHIVE                  list the members
//
// Exit status 0; 1 for a bad command line or an archive that cannot be
// opened; 8 when the library ends the process on a damaged archive.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ar/arlib.h"
#include "platform/os/hostfs.h"
#include "tools/archive_writer.h"

namespace {

bool verbose;

int usage() {
  fputs(
      "usage: artool c ARCHIVE [NAME=]FILE...\n"
      "       artool x [-v] ARCHIVE DESTDIR\n"
      "       artool l ARCHIVE\n",
      stderr);
  return 1;
}

std::string base_name(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

int create(const char* archive, int count, char** args) {
  std::vector<ArchiveWriterMember> members;
  for (int i = 0; i < count; i++) {
    const std::string arg = args[i];
    const size_t eq = arg.find('=');
    if (eq == std::string::npos)
      members.push_back({base_name(arg), arg});
    else
      members.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
  }
  std::string error;
  if (!WriteArchive(archive, members, error)) {
    fprintf(stderr, "artool: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

// Creates the directories that path needs below its first component.
void on_create_path(const char* path) {
  if (verbose) printf("create-path %s\n", path);
  const std::string p = path;
  for (size_t i = 1; i < p.size(); i++)
    if (p[i] == '\\' || p[i] == '/') host_mkdir(p.substr(0, i).c_str());
}

void on_start(char* name, unsigned long compressed, unsigned long size) {
  printf("start %s %lu %lu\n", name, compressed, size);
}

void on_progress(int percent) { printf("progress %d\n", percent); }

int unpack(const char* archive, std::string dest) {
  if (!dest.empty() && dest.back() != '/' && dest.back() != '\\') dest += '/';
  SetCreatePathCallbackFunc(on_create_path);
  if (verbose) {
    SetStartNotifyFunc(on_start);
    SetProgressNotifyFunc(on_progress);
  }
  if (!Extract(archive, dest.c_str())) {
    fprintf(stderr, "artool: cannot open %s\n", archive);
    return 1;
  }
  return 0;
}

int list(const char* archive) {
  arcfile = host_fopen(archive, "rb");
  if (arcfile == nullptr) {
    fprintf(stderr, "artool: cannot open %s\n", archive);
    return 1;
  }
  make_crctable();
  printf("%-40s %-5s %10s %10s %4s\n", "name", "meth", "packed", "size", "crc");
  while (read_member_header()) {
    printf("%-40s %.5s %10lu %10lu %04X\n", reinterpret_cast<char*>(header_buf + HDR_NAME),
           reinterpret_cast<char*>(header_buf + HDR_METHOD), static_cast<unsigned long>(compsize),
           static_cast<unsigned long>(origsize), static_cast<unsigned int>(member_crc));
    if (skip_member_data() != 0) error("Can't read");
  }
  fclose(arcfile);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || strlen(argv[1]) != 1) return usage();
  switch (argv[1][0]) {
    case 'c':
      return argc < 4 ? usage() : create(argv[2], argc - 3, argv + 3);
    case 'x': {
      int i = 2;
      if (strcmp(argv[i], "-v") == 0) {
        verbose = true;
        i++;
      }
      return argc - i != 2 ? usage() : unpack(argv[i], argv[i + 1]);
    }
    case 'l':
      return argc != 3 ? usage() : list(argv[2]);
    default:
      return usage();
  }
}
