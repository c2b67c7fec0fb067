// cmd /C FILE: runs a command file by hand.
#include <string>

#include "platform/os/cmdproc.h"

int main(int argc, char** argv) {
  std::string inputs;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) inputs += ' ';
    inputs += argv[i];
  }
  return RunCommandProcessor(inputs.c_str());
}
