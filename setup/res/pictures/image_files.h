// Writers of the two picture files the installer carries: uncompressed
// 4-bit BMPs and 32 x 32 icons of 16 colours with a transparency mask.
#ifndef SETUP_RES_PICTURES_IMAGE_FILES_H
#define SETUP_RES_PICTURES_IMAGE_FILES_H

#include <array>
#include <string>

#include "canvas.h"

using Palette16 = std::array<Rgb, 16>;

// Both return false when the file cannot be written.
bool WriteBmp4(const std::string& path, const Canvas& picture, const Palette16& palette);
// Pixels set in the mask are transparent.
bool WriteIco4(const std::string& path, const Canvas& picture, const Palette16& palette,
               const Mask& transparent);

#endif
