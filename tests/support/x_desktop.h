// A real X server for end-to-end tests: Xvfb on a display of its own
// choosing, and a user at its keyboard (xdotool).
#ifndef TESTS_SUPPORT_X_DESKTOP_H
#define TESTS_SUPPORT_X_DESKTOP_H

#include <sys/types.h>

#include <set>
#include <string>
#include <vector>

class XDesktop {
 public:
  // Starts Xvfb with one screen of the given size; Ok() tells whether it runs.
  XDesktop(const std::string& scratch_dir, int width, int height);
  ~XDesktop();  // ends the server
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  bool Ok() const { return server_ > 0 && !display_.empty(); }
  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }
  pid_t ServerPid() const { return server_; }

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

 private:
  // Runs xdotool with the arguments; its standard output goes into out.
  bool Xdotool(const std::vector<std::string>& args, std::string* out = nullptr);

  std::string scratch_;
  std::string display_;
  pid_t server_ = -1;
};

#endif
