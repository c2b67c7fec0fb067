// Test helpers: archive bytes built by hand.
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

// The CRC-16/ARC of data, bit by bit.
uint16_t reference_crc16(const std::string& data);

#endif
