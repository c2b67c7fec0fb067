/*
 * Tracks long operations in static state shared by the whole program and shows at most one status
 * dialog for them. A plain long operation just raises a count; a very long one also opens the
 * dialog and disables its parent until it is ended. The working code is expected to call
 * StillVeryLongOperation regularly, which lets events through, so that a click on Cancel can reach
 * the caller's abort variable.
 */
#include "setup/status.h"

#include <cstdarg>
#include <cstdio>
#include <new>

#include "platform/gui/clock.h"
#include "setup/dialogs/dialogtools.h"

int32_t Status::LongCount = 0;
int32_t Status::LastUpdate = 0;
int32_t Status::Cup = 0;
LongOpStatusDlg* Status::CurrentStatusWindow = nullptr;
Window* Status::CurrentParentWindow = nullptr;
unsigned char Status::AbortableOperation = 0;
unsigned char* Status::AbortVariable = nullptr;

namespace {

// Bytes of each text buffer: a formatted text is cut to one less.
constexpr size_t kTextBufferSize = 200;
char titleBuffer[kTextBufferSize];
char messageBuffer[kTextBufferSize];

// The frame index runs through this many values.
constexpr int32_t kFrameCount = 11;

int32_t Now() { return static_cast<int32_t>(ClockSeconds()); }

// Shows the text of format and its arguments, cut to fit buffer, in the
// status dialog through show; a null format shows the empty text.
void ShowFormatted(void (LongOpStatusDlg::*show)(const String&), char* buffer, const char* format,
                   va_list arguments) {
  // CurrentStatusWindow is used unchecked here, so callers must test it first.
  if (!format) {
    (Status::CurrentStatusWindow->*show)(String());
    return;
  }
  std::vsnprintf(buffer, kTextBufferSize, format, arguments);
  (Status::CurrentStatusWindow->*show)(String(buffer));
}

}  // namespace

LongOpStatusDlg::LongOpStatusDlg(Window* parent)
    : ModelessDialogLONGOPSTATUSDLG(parent, ResId(LONGOPSTATUSDLG), 1) {
  aCancelButton1.CHANGECLICKHDL(Link(this, &LongOpStatusDlg::CancelHdl));
  DialogTools::CenterDialogPos(this);
  if (!Status::AbortableOperation) aCancelButton1.HIDE();
}

LongOpStatusDlg::~LongOpStatusDlg() = default;

void LongOpStatusDlg::SetOperationName(const String& text) { aFixedText1.SETTEXT(text); }

void LongOpStatusDlg::SetMessage(const String& text) { aFixedText2.SETTEXT(text); }

void LongOpStatusDlg::CancelHdl(Button*) {
  // Only raises the flag. The dialog stays open until the operation notices the flag and ends
  // itself, and the variable must remain valid for that long.
  if (Status::AbortVariable) *Status::AbortVariable = 1;
}

void Status::StartLongOperation() {
  LastUpdate = Now();
  ++LongCount;
  Cup = 0;
}

void Status::EndLongOperation() {
  // An extra call at 0 is ignored, so the count never becomes negative through it.
  if (LongCount != 0) --LongCount;
}

void Status::StillLongOperation() {
  if (LongCount == 0) return;
  const int32_t now = Now();
  // Moves at most one frame per clock second, however often it is called; after frame 10 comes 0.
  if (now == LastUpdate) return;
  Cup = (Cup + 1) % kFrameCount;
  LastUpdate = now;
}

int Status::IsLongOperation() { return LongCount > 0 ? 1 : 0; }

void Status::StartVeryLongOperation(Window* parent, char* title, unsigned char abortable,
                                    unsigned char* abortVariable) {
  // Closes the previous dialog, enables its parent and takes back its count before the new
  // operation is counted.
  if (CurrentStatusWindow) EndVeryLongOperation();
  StartLongOperation();
  // Must be set before the dialog is created, because its constructor reads it to decide whether
  // to hide the Cancel button.
  AbortableOperation = abortable;
  AbortVariable = abortVariable;
  if (AbortVariable) *AbortVariable = 0;
  CurrentParentWindow = parent;
  CurrentStatusWindow = new (std::nothrow) LongOpStatusDlg(parent);
  // Without its dialog the operation goes on unseen: nothing is disabled.
  if (!CurrentStatusWindow) {
    CurrentParentWindow = nullptr;
    return;
  }
  CurrentStatusWindow->SetOperationName(String(title));
  CurrentStatusWindow->SetMessage(String());
  CurrentStatusWindow->SHOW();
  // Paints the dialog now, as the caller may work for a while before events are handled again.
  CurrentStatusWindow->UPDATE();
  if (parent) parent->DISABLE();
}

void Status::StillVeryLongOperation() {
  StillLongOperation();
  if (Application* application = GETPAPP()) application->RESCHEDULE();
}

void Status::EndVeryLongOperation() {
  if (CurrentStatusWindow) {
    // The parent is enabled before the dialog goes, so that it can become active again when the
    // dialog disappears.
    if (CurrentParentWindow) CurrentParentWindow->ENABLE();
    delete CurrentStatusWindow;
    CurrentStatusWindow = nullptr;
  }
  // Runs even without a dialog, because StartVeryLongOperation counts the operation before it
  // tries to create one.
  EndLongOperation();
}

void Status::SetOperationTitle(char* format, ...) {
  if (!CurrentStatusWindow) return;
  va_list arguments;
  va_start(arguments, format);
  // The title and the message have separate buffers, so formatting one leaves the other's text
  // intact.
  ShowFormatted(&LongOpStatusDlg::SetOperationName, titleBuffer, format, arguments);
  va_end(arguments);
}

void Status::SetOperationMessage(char* format, ...) {
  if (!CurrentStatusWindow) return;
  va_list arguments;
  va_start(arguments, format);
  ShowFormatted(&LongOpStatusDlg::SetMessage, messageBuffer, format, arguments);
  va_end(arguments);
}

void Status::ProcessSetCursor(Window*, int, int, long) {}
void Status::SetStdCursor() {}
void Status::SetNewCursor(Pointer*) {}
void Status::UnloadCursors() {}
