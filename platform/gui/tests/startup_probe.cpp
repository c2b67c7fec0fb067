// A program on the class library's main(): its Main writes its arguments,
// so that the start-up can be tried from outside.
#include <cstdio>

#include "platform/gui/application.h"

namespace {

class ProbeApp : public Application {
 public:
  void Main(int argc, char* argv[]) override {
    std::printf("Main");
    for (int i = 1; i < argc; ++i) std::printf(" %s", argv[i]);
    std::printf("\n");
  }
} app;

}  // namespace
