#include "setup/status.h"

int32_t Status::LongCount = 0;
int32_t Status::LastUpdate = 0;
int32_t Status::Cup = 0;
LongOpStatusDlg* Status::CurrentStatusWindow = nullptr;
Window* Status::CurrentParentWindow = nullptr;
unsigned char Status::AbortableOperation = 0;
unsigned char* Status::AbortVariable = nullptr;

LongOpStatusDlg::LongOpStatusDlg(Window* parent)
    : ModelessDialogLONGOPSTATUSDLG(parent, ResId(LONGOPSTATUSDLG), 1) {}
LongOpStatusDlg::~LongOpStatusDlg() = default;
void LongOpStatusDlg::SetOperationName(const String&) {}
void LongOpStatusDlg::SetMessage(const String&) {}
void LongOpStatusDlg::CancelHdl(Button*) {}

void Status::StartLongOperation() {}
void Status::EndLongOperation() {}
void Status::StillLongOperation() {}
int Status::IsLongOperation() { return 0; }
void Status::StartVeryLongOperation(Window*, char*, unsigned char, unsigned char*) {}
void Status::StillVeryLongOperation() {}
void Status::EndVeryLongOperation() {}
void Status::SetOperationTitle(char*, ...) {}
void Status::SetOperationMessage(char*, ...) {}
void Status::ProcessSetCursor(Window*, int, int, long) {}
void Status::SetStdCursor() {}
void Status::SetNewCursor(Pointer*) {}
void Status::UnloadCursors() {}
