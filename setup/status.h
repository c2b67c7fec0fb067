// Marks long operations (counted, nested, with a frame index that moves at
// most once a second) and shows a modeless status dialog during a very
// long one, with a Cancel button that sets a byte of the caller's.
#ifndef SETUP_STATUS_H
#define SETUP_STATUS_H

#include <cstdint>

#include "res.h"

class Pointer;

class LongOpStatusDlg : public ModelessDialogLONGOPSTATUSDLG {
 public:
  explicit LongOpStatusDlg(Window* parent);
  ~LongOpStatusDlg() override;

  void SetOperationName(const String& text);
  void SetMessage(const String& text);
  void CancelHdl(Button* button);
};

class Status {
 public:
  static void StartLongOperation();
  static void EndLongOperation();
  static void StillLongOperation();
  static int IsLongOperation();

  // Opens the status dialog under parent (which is disabled meanwhile),
  // ending a very long operation that is still on screen first. When the
  // dialog cannot be created the operation is counted but nothing shows.
  static void StartVeryLongOperation(Window* parent, char* title, unsigned char abortable,
                                     unsigned char* abortVariable);
  // Moves the frame index and dispatches one pending message.
  static void StillVeryLongOperation();
  static void EndVeryLongOperation();

  // printf-style texts of the dialog, cut to 199 characters; nothing
  // without a dialog on screen.
  static void SetOperationTitle(char* format, ...);
  static void SetOperationMessage(char* format, ...);

  // The pointer is never changed.
  static void ProcessSetCursor(Window* window, int x, int y, long flags);
  static void SetStdCursor();
  static void SetNewCursor(Pointer* pointer);
  static void UnloadCursors();

  static int32_t LongCount;
  static int32_t LastUpdate;
  static int32_t Cup;
  static LongOpStatusDlg* CurrentStatusWindow;
  static Window* CurrentParentWindow;
  static unsigned char AbortableOperation;
  static unsigned char* AbortVariable;
};

#endif
