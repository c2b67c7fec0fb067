#include "ar/tests/archive_builder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::string le16(unsigned int v)
{
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

std::string le32(uint32_t v)
{
    return le16(v & 0xFFFF) + le16(v >> 16);
}

std::string member_bytes(const MemberSpec& m)
{
    // Each extended header is its content followed by the next one's length.
    std::string chain;
    uint32_t ext_total = 0;
    for (size_t i = 0; i < m.extended.size(); i++) {
        const size_t next = i + 1 < m.extended.size() ? m.extended[i + 1].size() + 2 : 0;
        chain += m.extended[i] + le16(static_cast<unsigned int>(next));
        ext_total += static_cast<uint32_t>(m.extended[i].size() + 2);
    }
    const unsigned int first = m.extended.empty() ? 0 : static_cast<unsigned int>(m.extended[0].size() + 2);
    const uint32_t compsize = m.compsize >= 0 ? static_cast<uint32_t>(m.compsize)
                                              : static_cast<uint32_t>(m.data.size()) + ext_total;
    const uint32_t origsize = m.origsize >= 0 ? static_cast<uint32_t>(m.origsize)
                                              : static_cast<uint32_t>(m.data.size());
    std::string h = m.method + le32(compsize) + le32(origsize) + le32(0) +
                    std::string(1, '\x20') + std::string(1, '\x01') +
                    std::string(1, static_cast<char>(m.name.size())) + m.name + le16(m.crc) + "M" +
                    le16(first);
    unsigned int sum = 0;
    for (unsigned char c : h)
        sum += c;
    return std::string(1, static_cast<char>(h.size())) + std::string(1, static_cast<char>(sum)) + h +
           chain + m.data;
}

std::string archive_bytes(const std::vector<MemberSpec>& members)
{
    std::string a;
    for (const MemberSpec& m : members)
        a += member_bytes(m);
    return a + std::string(1, '\0');
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool file_exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

ScratchDir::ScratchDir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "artest-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

ScratchDir::~ScratchDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
