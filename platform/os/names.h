// Name tests shared by the module queries and the command processor.
#ifndef PLATFORM_OS_NAMES_H
#define PLATFORM_OS_NAMES_H

#include <strings.h>

#include <string>

// True when name ends with ".exe" in any case.
inline bool EndsWithExe(const std::string& name) {
  return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0;
}

#endif
