// Application-font units: a quarter of the character width across, an
// eighth of the character height down.
#ifndef PLATFORM_GUI_UNITS_H
#define PLATFORM_GUI_UNITS_H

// value * extent / divisor to the nearest whole pixel, halves away from zero.
long UnitsToPixels(long value, long extent, long divisor);

long UnitsToPixelsX(long value);  // with the application font's character width
long UnitsToPixelsY(long value);  // with its character height

#endif
