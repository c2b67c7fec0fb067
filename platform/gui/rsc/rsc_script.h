// The resource script: its resources as read from the text, checked for
// consistency, before anything is emitted.
#ifndef PLATFORM_GUI_RSC_RSC_SCRIPT_H
#define PLATFORM_GUI_RSC_RSC_SCRIPT_H

#include <stdexcept>
#include <string>
#include <vector>

enum class ResourceKind {
  Application,
  String,
  SysIcon,
  SysBitmap,
  Icon,
  Bitmap,
  InfoBox,
  QueryBox,
  ModelessDialog,
  ModalDialog,
};

struct ScriptControl {
  std::string className;  // FixedText, OKButton, ..., Control
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  unsigned style = 0;
  bool hasText = false;
  std::string text;
  int bitmap = 0;           // FixedBitmap: system bitmap shown, 0 none
  std::string bindsClass;   // class the generated dialog builds instead
  std::string bindsHeader;  // header that declares it
  int line = 0;
};

struct ScriptResource {
  ResourceKind kind = ResourceKind::String;
  std::string name;  // empty for unnamed resources
  int id = 0;
  int line = 0;

  // Dialogs.
  bool hasTitle = false;
  std::string title;
  int x = 0, y = 0, width = 0, height = 0;
  unsigned style = 0;
  std::vector<ScriptControl> controls;

  // Message boxes ("ok", "okcancel", "yesno"; default "ok", "cancel", "yes",
  // "no") and strings.
  std::string buttons, defaultButton;
  std::string text;

  // Icon and bitmap records: the system image; pictures: their file.
  int image = 0;
  std::string file;

  // Application resource.
  int fontFamily = 0, fontWeight = 0, fontCharSet = 0, fontPitch = 0;
  int fontWidth = 0, fontHeight = 0;
  bool look3d = false;
};

struct Script {
  std::vector<ScriptResource> resources;  // in script order
};

// A fault in the script, with the line it was found on.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Reads and checks a whole script; throws ScriptError.
Script ParseScript(const std::string& text);

const char* KindKeyword(ResourceKind kind);

#endif
