// Test helpers: archive bytes built by hand.
#ifndef AR_TESTS_ARCHIVE_BUILDER_H
#define AR_TESTS_ARCHIVE_BUILDER_H

#include <cstdint>
#include <string>
#include <vector>

std::string le16(unsigned int v);
std::string le32(uint32_t v);

// One member of a test archive, with a level-1 header. compsize and
// origsize default to what data and the extended headers give, the CRC to
// that of data, which is right for a stored member.
struct TestMember {
  std::string method = "-lh0-";
  std::string name = "A.TXT";
  std::string data;
  std::vector<std::string> extended;  // contents; each gets its own length field
  int64_t origsize = -1;
  int64_t compsize = -1;
  int32_t crc = -1;
};
std::string member_bytes(const TestMember& m);

// Members followed by the end marker.
std::string archive_bytes(const std::vector<TestMember>& members);

// The CRC-16/ARC of data, bit by bit.
uint16_t reference_crc16(const std::string& data);

#endif
