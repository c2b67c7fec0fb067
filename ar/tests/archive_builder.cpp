/*
 * Assembles archives in memory for tests, with sizes and CRC either derived from the member or
 * forced to a given value. Each member becomes a size byte, a checksum byte, the header, the
 * extended header chain and the data.
 */
#include "ar/tests/archive_builder.h"

std::string le16(unsigned int v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }

std::string member_bytes(const TestMember& m) {
  // Each extended header is its content followed by the next one's length.
  std::string chain;
  uint32_t ext_total = 0;
  // Lengths include their own two bytes, and 0 ends the chain: contents of 3 and 5 bytes give
  // first 5, then next 7 and 0, ext_total 12.
  for (size_t i = 0; i < m.extended.size(); i++) {
    const size_t next = i + 1 < m.extended.size() ? m.extended[i + 1].size() + 2 : 0;
    chain += m.extended[i] + le16(static_cast<unsigned int>(next));
    ext_total += static_cast<uint32_t>(m.extended[i].size() + 2);
  }
  const unsigned int first =
      m.extended.empty() ? 0 : static_cast<unsigned int>(m.extended[0].size() + 2);
  // The derived compressed size covers the chain as well as the data.
  const uint32_t compsize = m.compsize >= 0 ? static_cast<uint32_t>(m.compsize)
                                            : static_cast<uint32_t>(m.data.size()) + ext_total;
  const uint32_t origsize =
      m.origsize >= 0 ? static_cast<uint32_t>(m.origsize) : static_cast<uint32_t>(m.data.size());
  std::string h = m.method + le32(compsize) + le32(origsize) + le32(0) + std::string(1, '\x20') +
                  std::string(1, '\x01') + std::string(1, static_cast<char>(m.name.size())) +
                  m.name +
                  le16(m.crc >= 0 ? static_cast<unsigned int>(m.crc) : reference_crc16(m.data)) +
                  "M" + le16(first);
  // The sum omits the two leading bytes and keeps its low 8 bits. With a five-character method h
  // is 25 bytes plus the name, so names over 230 bytes overflow the size byte.
  unsigned int sum = 0;
  for (unsigned char c : h) sum += c;
  return std::string(1, static_cast<char>(h.size())) + std::string(1, static_cast<char>(sum)) + h +
         chain + m.data;
}

std::string archive_bytes(const std::vector<TestMember>& members) {
  std::string a;
  for (const TestMember& m : members) a += member_bytes(m);
  // The zero stands where another member's size byte would be.
  return a + std::string(1, '\0');
}

uint16_t reference_crc16(const std::string& data) {
  unsigned int c = 0;
  for (unsigned char b : data) {
    c ^= b;
    for (int i = 0; i < 8; i++) c = (c & 1) ? (c >> 1) ^ 0xA001 : c >> 1;
  }
  return static_cast<uint16_t>(c);
}
