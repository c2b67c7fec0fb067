// A real X server for end-to-end tests: Xvfb on a display of its own
// choosing, optionally a window manager (openbox) on it, and a user at its
// keyboard and mouse (xdotool).
#ifndef TESTS_SUPPORT_X_DESKTOP_H
#define TESTS_SUPPORT_X_DESKTOP_H

#include <sys/types.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

// A window's place and size on the screen, in pixels.
struct XRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const XRect& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

inline std::ostream& operator<<(std::ostream& out, const XRect& rect) {
  return out << rect.width << "x" << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

class XDesktop {
 public:
  // Starts Xvfb with one screen of the given size; Ok() tells whether it runs.
  XDesktop(const std::string& scratch_dir, int width, int height);
  ~XDesktop();  // ends the window manager and the server
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  bool Ok() const { return server_ > 0 && !display_.empty(); }
  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }
  pid_t ServerPid() const { return server_; }

  // Starts openbox on the display and waits until it manages windows;
  // false when it did not come up.
  bool StartWindowManager();
  pid_t WindowManagerPid() const { return windowManager_; }

  // Waits up to timeout_s seconds for a visible window of exactly that
  // title (letter case counts) whose id is not in seen; adds it to seen and
  // returns its id, or "" on time-out.
  std::string WaitForNewWindow(const std::string& title, std::set<std::string>& seen,
                               int timeout_s = 30);
  // Gives the window the keyboard focus (as clicking into it would).
  bool Focus(const std::string& window);
  // Presses keys as xdotool names them ("Return", "Escape", "ctrl+a").
  bool Key(const std::string& keys);
  // Types text into the focused window.
  bool Type(const std::string& text);
  // Moves the pointer to (x, y) inside the window's client area and clicks
  // the left button there.
  bool Click(const std::string& window, int x, int y);
  // The window that has the keyboard focus, "" when none.
  std::string FocusedWindow();
  // Waits up to timeout_s seconds for the window to have the keyboard
  // focus; false on time-out.
  bool WaitForFocus(const std::string& window, int timeout_s = 10);

  // The value of a property of the window as xprop shows it (what follows
  // "NAME(TYPE) = "), "" when it has none.
  std::string Property(const std::string& window, const std::string& name);
  // The window's client area, without the window manager's frame.
  XRect ClientRect(const std::string& window);
  // The window with the frame the window manager put round it (the client
  // area when there is none).
  XRect FrameRect(const std::string& window);

 private:
  // Runs an X client program of /usr/bin on the display; its standard
  // output goes into out.
  bool XClient(const std::string& program, const std::vector<std::string>& args,
               std::string* out = nullptr);
  bool Xdotool(const std::vector<std::string>& args, std::string* out = nullptr) {
    return XClient("xdotool", args, out);
  }

  std::string scratch_;
  std::string display_;
  pid_t server_ = -1;
  pid_t windowManager_ = -1;
};

#endif
