// The installer's main window: a full-screen frame with a painted
// background of blue-to-black bands and the "Brenvale Software" banner,
// the copy picture beside the copy dialog, and the data that the wizard
// shares for the whole run.
#ifndef SETUP_INSTALLWIN_H
#define SETUP_INSTALLWIN_H

#include <cstdint>

#include "platform/gui/gui.h"
#include "platform/tools/direntry.h"
#include "platform/tools/str.h"
#include "setup/inf.h"

class InstallAppWindow : public WorkWindow {
 public:
  // Full screen at (0, 0), hidden until shown.
  InstallAppWindow(Window* parent, unsigned short style);
  ~InstallAppWindow() override;
  InstallAppWindow(const InstallAppWindow&) = delete;
  InstallAppWindow& operator=(const InstallAppWindow&) = delete;

  // Makes the band palette, the invisible pen and the banner font.
  void InitPaint();
  // Redraws the whole window: every band and both banner lines.
  void Paint(const Rectangle& area) override;
  // Shows the bitmap in the copy picture, which is created and placed on
  // first use.
  void SetCopyBitmap(const Bitmap& bitmap);
  // Removes the copy picture, if there is one.
  void HideCopyBitmap();
  // Hides the window and ends the message loop.
  BOOL Close() override;

  // The wizard, run by user event 1: the setup description, then one modal
  // dialog per step; every way out but success takes one of the two exits.
  void Install();
  // The steps; each runs its dialog and is TRUE when the wizard goes on.
  BOOL WelcomeBoxWithWarning();
  BOOL InstallPathFirstWithExit();
  BOOL ChoseComponents();
  // Runs the target directory dialog again under parent (the components
  // dialog); TRUE when the user accepted a directory. Takes no exit.
  BOOL InstallPathSecondWithCancel(Window* parent);
  BOOL CopyFiles();
  void FinishedMessage();
  // Copies the list file into the target directory as qubinst.tmp, with the
  // copy's own name as its last line; the list is read whole first, so the
  // copy may be the list file itself. Any failure just ends the copy.
  void CopyListFile();

  char* listFilePath;    // set and freed by the application's Main
  char* sourceDir;       // ends with a path separator; set and freed by Main
  PALETTE* bandPalette;  // the band colours, owned until destruction
  int32_t bandCount;     // bands of the background and palette entries
  Font bannerFont;
  String bannerText;        // the banner line being drawn
  FixedBitmap* copyBitmap;  // the copy picture control, or null
  SetupInfReader reader;    // the setup description
  DirEntry installPath;     // the target directory
  unsigned char installQub;
  unsigned char installHlp;
  unsigned char installEx;
};

#endif
