// The resource compiler: reads a resource script and writes the C++ that
// holds its resources and generated classes.
//
//   rsc SCRIPT HEADER SOURCE [DEPFILE]
//
// Picture files are named relative to the script. The depfile lists the
// script and every picture, so the build runs rsc again when one changes.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "rsc_emit.h"
#include "rsc_script.h"

namespace {

bool ReadFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return bool(out);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A C++ name made of the letters and digits of a file name's stem.
std::string Identifier(const std::string& fileName, bool upper) {
  std::string stem = fileName.substr(0, fileName.find('.'));
  std::string out;
  for (char c : stem)
    out +=
        std::isalnum((unsigned char)c) ? (upper ? char(std::toupper((unsigned char)c)) : c) : '_';
  return out;
}

// Make syntax: blanks in a path escaped.
std::string DepPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    out += c;
  }
  return out;
}

int Fail(const std::string& message) {
  std::cerr << "rsc: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return Fail("usage: rsc SCRIPT HEADER SOURCE [DEPFILE]");
  const std::string scriptPath = argv[1], headerPath = argv[2], sourcePath = argv[3];

  std::string text;
  if (!ReadFile(scriptPath, text)) return Fail("cannot read " + scriptPath);
  Script script;
  try {
    script = ParseScript(text);
  } catch (const ScriptError& e) {
    return Fail(scriptPath + ": " + e.what());
  }

  EmitInput input;
  std::string stem = Identifier(BaseName(scriptPath), false);
  stem[0] = char(std::toupper((unsigned char)stem[0]));
  input.setName = stem + "Resources";
  input.headerName = BaseName(headerPath);
  input.guard = "RSC_GENERATED_" + Identifier(BaseName(headerPath), true) + "_H";

  std::string deps = DepPath(scriptPath);
  for (const ScriptResource& r : script.resources) {
    if (r.file.empty() || input.pictures.count(r.file)) continue;
    const std::string path = DirectoryOf(scriptPath) + r.file;
    std::string bytes;
    if (!ReadFile(path, bytes))
      return Fail(scriptPath + ": line " + std::to_string(r.line) + ": cannot read the picture " +
                  path);
    input.pictures[r.file].assign(bytes.begin(), bytes.end());
    deps += " " + DepPath(path);
  }

  if (!WriteFile(headerPath, EmitHeader(script, input))) return Fail("cannot write " + headerPath);
  if (!WriteFile(sourcePath, EmitSource(script, input))) return Fail("cannot write " + sourcePath);
  if (argc == 5 &&
      !WriteFile(argv[4], DepPath(headerPath) + " " + DepPath(sourcePath) + ": " + deps + "\n"))
    return Fail(std::string("cannot write ") + argv[4]);
  return 0;
}
