// seed_replay FILE...: runs each file once through the fuzz target's entry
// point, as the libFuzzer binary does with file arguments, for builds
// without libFuzzer. A unit that the target finds fault with aborts.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    const std::string bytes = ReadFile(argv[i]);
    if (bytes.empty()) {
      fprintf(stderr, "seed_replay: cannot read %s\n", argv[i]);
      return 1;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  return 0;
}
