// The test seam: tests watch modal dialogs and message boxes start their
// loops and act in them as the user would, and render windows to images.
// Its texts are UTF-8, as the library's strings are.
#ifndef PLATFORM_GUI_TESTSEAM_H
#define PLATFORM_GUI_TESTSEAM_H

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Window;

struct SeamControl {
  unsigned short type = 0;  // RSC_PUSHBUTTON ... RSC_CONTROL
  unsigned short id = 0;    // local id
  unsigned short style = 0;
  std::string text;
  bool enabled = false, visible = false, checked = false, focused = false;
  QRect geometry;  // pixels inside the dialog
};

// A modal dialog or message box whose loop runs.
class ModalView {
 public:
  explicit ModalView(Window& window) : window_(window) {}

  Window& GetWindow() const { return window_; }
  bool IsMessBox() const;
  unsigned short ResourceType() const;  // 0 for a box made from a text
  unsigned short ResourceId() const;
  std::string Title() const;                  // the dialog's title, the box's caption
  std::string Text() const;                   // the box's message
  QRect Geometry() const;                     // on the screen
  std::vector<SeamControl> Controls() const;  // a dialog's, in tab order
  // The dialog's control of that resource type and local id, if it has one.
  std::optional<SeamControl> FindControl(unsigned short type, unsigned short id) const;
  std::vector<short> Buttons() const;  // a box's, as results
  short DefaultButton() const;         // -1: none

  // The user's actions; false when there is no such control or button.
  bool Type(unsigned short editId, const std::string& text);
  bool Click(unsigned short type, unsigned short id);  // button or check box
  bool ClickResult(short result);                      // a box's button
  void PressKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void PressEnter() { PressKey(Qt::Key_Return); }
  void PressEscape() { PressKey(Qt::Key_Escape); }
  void CloseBySystemMenu();

 private:
  Window& window_;
};

// Called from inside each modal loop as it starts; an empty observer
// removes it.
using ModalObserver = std::function<void(ModalView&)>;
void SetModalObserver(ModalObserver observer);
void NotifyModalStarted(Window& window);

// Clears a quit request as a new application object would, so that one
// test program can run the same application object through several
// sessions; what was posted before is dropped.
void RestartSession();

// The window with its children as it paints now.
QImage RenderWindow(const Window& window);

#endif
