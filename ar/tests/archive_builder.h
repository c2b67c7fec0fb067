// Test helpers: archive bytes built by hand, files in a scratch directory.
#ifndef AR_TESTS_ARCHIVE_BUILDER_H
#define AR_TESTS_ARCHIVE_BUILDER_H

#include <cstdint>
#include <string>
#include <vector>

std::string le16(unsigned int v);
std::string le32(uint32_t v);

// One member with a level-1 header. compsize and origsize default to what
// data and the extended headers give.
struct MemberSpec {
    std::string method = "-lh0-";
    std::string name = "A.TXT";
    std::string data;
    std::vector<std::string> extended;  // contents; each gets its own length field
    int64_t origsize = -1;
    int64_t compsize = -1;
    uint16_t crc = 0;
};
std::string member_bytes(const MemberSpec& m);

// Members followed by the end marker.
std::string archive_bytes(const std::vector<MemberSpec>& members);

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);

// A fresh directory below the system's temporary directory, removed with
// everything in it when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }      // without trailing '/'
    std::string file(const std::string& name) const { return path_ + "/" + name; }
private:
    std::string path_;
};

#endif
