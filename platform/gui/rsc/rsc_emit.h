// Turns a checked resource script into C++: a header with the resource ids
// and the generated classes, and a source with the record tables, the
// pictures and the classes' constructors.
#ifndef PLATFORM_GUI_RSC_RSC_EMIT_H
#define PLATFORM_GUI_RSC_RSC_EMIT_H

#include <map>
#include <string>
#include <vector>

#include "rsc_script.h"

struct EmitInput {
  std::string setName;     // C++ name of the ResourceSet object
  std::string headerName;  // file name by which the source includes the header
  std::string guard;       // include guard of the header
  // Bytes of each picture file, by the file name the script gives.
  std::map<std::string, std::vector<unsigned char>> pictures;
};

std::string EmitHeader(const Script& script, const EmitInput& input);
std::string EmitSource(const Script& script, const EmitInput& input);

#endif
