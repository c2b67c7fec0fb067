/*
 * Places dialogs by integer screen arithmetic and runs modal message boxes; the cancel question
 * goes through the same runner, which takes ownership of the box it is given.
 */
#include "setup/dialogs/dialogtools.h"

#include <cstdint>
#include <new>

#include "res.h"

void DialogTools::CenterDialogPos(Window* dialog) {
  const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
  const Size own = dialog->GETSIZEPIXEL();
  // The sizes are 16-bit values, as the original's window sizes were.
  const int16_t sw = static_cast<int16_t>(screen.Width());
  const int16_t sh = static_cast<int16_t>(screen.Height());
  const int16_t w = static_cast<int16_t>(own.Width());
  const int16_t h = static_cast<int16_t>(own.Height());
  const long x = w > sw ? 0 : (sw - w) / 2;
  // Divides before it multiplies, so the remainder is dropped first: a free height of 303 gives 75
  // * 3 = 225, not 227.
  const long y = h > sh ? 0 : ((sh - h) / 4) * 3;
  dialog->CHANGEPOSPIXEL(Point(x, y));
}

BOOL DialogTools::ConfirmCancel(Window* dialog) {
  const short answer =
      RunMessBox(new (std::nothrow) QueryBoxID_QB_REALLYEXIT(dialog, ResId(QB_REALLYEXIT), 1));
  return answer == RET_YES || answer == kNoBox;
}

short DialogTools::RunMessBox(MessBox* box) {
  if (!box) return kNoBox;
  const short answer = box->Execute();
  delete box;
  return answer;
}
