// A tiny fixed-width pixel font (5 x 7 capitals, descenders below)
// for the texts inside the installer's pictures.
#ifndef SETUP_RES_PICTURES_PIXEL_FONT_H
#define SETUP_RES_PICTURES_PIXEL_FONT_H

#include <string>

#include "canvas.h"

struct TextStyle {
  int doublings = 0;   // each doubles the size, rounding off the diagonals
  double slant = 0.0;  // sideways shift per row upwards, for italics
};

// The text's pixels; the cell is 6 x 9 per character before scaling, the
// capitals filling the top 7 rows.
Mask RenderText(const std::string& text, const TextStyle& style);

#endif
