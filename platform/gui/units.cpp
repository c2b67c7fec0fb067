/*
 * Scales font units to pixels by the session's character size.
 */
#include "platform/gui/units.h"

#include "platform/gui/session.h"

long UnitsToPixels(long value, long extent, long divisor) {
  const long product = value * extent;
  const long half = divisor / 2;
  // Division truncates toward zero, so negatives round by magnitude: -6 * 7 / 4 gives -(44 / 4) =
  // -11.
  return product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
}

long UnitsToPixelsX(long value) { return UnitsToPixels(value, session::CharSize().width(), 4); }

long UnitsToPixelsY(long value) { return UnitsToPixels(value, session::CharSize().height(), 8); }
