// mkdist MANIFEST OUTDIR INSTALLER
//
// Builds a distribution of the product from a manifest (tools/dist_manifest.h)
// into OUTDIR/disk1, OUTDIR/disk2, ...: each disk gets its label file
// qubdisk.N and the archives or archive parts the manifest puts there; disk 1
// also gets QUBINST1 (taken from mkdist's own directory), the installer
// archive qub_inst.ar_ (INSTALLER as _install.exe, then the manifest's boot
// files) and the setup description qubsetup.inf.
//
// OUTDIR must not exist or be an empty directory. The distribution is built
// in a scratch directory beside it and moved into place once complete, so a
// failed build leaves nothing behind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "shared/distfiles.h"
#include "tools/archive_writer.h"
#include "tools/dist_manifest.h"

namespace fs = std::filesystem;

namespace {

fs::path scratch_dir;  // the distribution being built; removed on a failure

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "mkdist: " << message << "\n";
  if (!scratch_dir.empty()) {
    std::error_code ec;
    fs::remove_all(scratch_dir, ec);
  }
  exit(1);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
    fail("cannot write " + path.string());
}

fs::path disk_dir(const fs::path& out_dir, int disk) {
  return out_dir / ("disk" + std::to_string(disk));
}

void write_archive(const fs::path& path, const std::vector<DistMember>& members) {
  std::vector<ArchiveWriterMember> entries;
  for (const DistMember& m : members) entries.push_back({m.name, m.file});
  std::string error;
  if (!WriteArchive(path.string(), entries, error))
    fail("cannot make " + path.string() + ": " + error);
}

// Unpacked bytes of an archive: what the components dialog shows.
uintmax_t unpacked_size(const DistArchive& archive) {
  uintmax_t size = 0;
  for (const DistMember& m : archive.members) {
    std::error_code ec;
    uintmax_t n = fs::file_size(m.file, ec);
    if (ec) fail("cannot read " + m.file);
    size += n;
  }
  return size;
}

// Cuts the archive into its parts, equal in size but for the last, each
// written to its disk. Returns the parts line of the setup description.
std::string cut_into_parts(const DistArchive& archive, const std::string& bytes,
                           const fs::path& out_dir) {
  size_t count = archive.parts.size();
  size_t part_size = (bytes.size() + count - 1) / count;
  std::string line;
  for (size_t i = 0; i < count; ++i) {
    size_t begin = std::min(bytes.size(), i * part_size);
    size_t end = std::min(bytes.size(), begin + part_size);
    const DistPart& part = archive.parts[i];
    write_file(disk_dir(out_dir, part.disk) / part.name, bytes.substr(begin, end - begin));
    line += "+" + part.name;
  }
  return line + "=" + std::to_string(bytes.size()) + "\r\n";
}

// Writes the product's archives to their disks; returns the setup
// description's lines for them.
std::string write_product_archives(const DistManifest& manifest, const fs::path& out_dir) {
  std::string setup;
  for (const DistArchive& archive : manifest.archives) {
    if (archive.parts.empty()) {
      write_archive(disk_dir(out_dir, archive.disk) / archive.name, archive.members);
    } else {
      fs::path whole = out_dir / (archive.name + ".whole");
      write_archive(whole, archive.members);
      setup += cut_into_parts(archive, read_file(whole), out_dir);
      fs::remove(whole);
    }
    setup += archive.name + "=" + std::to_string(unpacked_size(archive)) + "\r\n";
  }
  return setup;
}

// Makes the scratch directory beside out_dir, after checking that out_dir
// can take the distribution.
void make_scratch_dir(const fs::path& out_dir) {
  std::error_code ec;
  if (fs::exists(out_dir, ec) && !(fs::is_directory(out_dir, ec) && fs::is_empty(out_dir, ec)))
    fail(out_dir.string() + " exists and is not an empty directory");
  const fs::path parent = out_dir.parent_path();
  fs::create_directories(parent, ec);
  if (ec) fail("cannot create " + parent.string() + ": " + ec.message());
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate =
        parent / ("." + out_dir.filename().string() + ".mkdist-" + std::to_string(random()));
    if (fs::create_directory(candidate, ec)) {
      scratch_dir = candidate;
      return;
    }
    if (ec) break;
  }
  fail("cannot create a scratch directory in " + parent.string());
}

fs::path own_directory() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) fail("cannot find my own program file");
  return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: mkdist MANIFEST OUTDIR INSTALLER\n";
    return 2;
  }
  fs::path manifest_path = argv[1];
  fs::path out_dir = fs::absolute(argv[2]).lexically_normal();
  if (!out_dir.has_filename()) out_dir = out_dir.parent_path();
  std::string installer = argv[3];

  DistManifest manifest;
  std::string error;
  if (!ParseDistManifest(read_file(manifest_path), manifest_path.parent_path().string(), manifest,
                         error))
    fail(manifest_path.string() + ": " + error);

  make_scratch_dir(out_dir);
  for (int disk = 1; disk <= manifest.disk_count; ++disk) {
    std::error_code ec;
    fs::create_directories(disk_dir(scratch_dir, disk), ec);
    if (ec) fail("cannot create " + disk_dir(scratch_dir, disk).string());
    write_file(disk_dir(scratch_dir, disk) / (kDiskLabelPrefix + std::to_string(disk)),
               "QUB V1.3 Disk " + std::to_string(disk) + "\r\n");
  }

  fs::path disk1 = disk_dir(scratch_dir, 1);
  std::error_code ec;
  fs::copy_file(own_directory() / kStarterFileName, disk1 / kStarterFileName,
                fs::copy_options::overwrite_existing, ec);
  if (ec) fail(std::string("cannot copy ") + kStarterFileName + ": " + ec.message());

  std::vector<DistMember> boot{{kInstallerFileName, installer}};
  boot.insert(boot.end(), manifest.boot.begin(), manifest.boot.end());
  write_archive(disk1 / kBootArchiveName, boot);

  write_file(disk1 / kSetupDescriptionName, write_product_archives(manifest, scratch_dir));

  fs::rename(scratch_dir, out_dir, ec);
  if (ec) fail("cannot move the distribution to " + out_dir.string() + ": " + ec.message());
  return 0;
}
