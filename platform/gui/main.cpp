// The program's entry point: the class library starts Qt and runs the
// application object's Main.
#include "platform/gui/startup.h"

int main(int argc, char** argv) { return GuiMain(argc, argv); }
