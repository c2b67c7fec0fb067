/*
 * Builds a small resource set in memory and registers it during static initialisation, so that a
 * test program linked with it can construct dialogs, boxes and images by id. The picture bytes are
 * composed first, by Dib and its two wrappers, because the image table takes pointers into them;
 * likewise the dialog table points at the control tables above it. The registration object stands
 * last, since the objects of one source file are initialised in the order of their definitions.
 */
#include "platform/gui/tests/test_resources.h"

#include <cstdint>
#include <vector>

#include "platform/gui/resource.h"

namespace {

// Low byte first, as the BMP and ICO formats store numbers: 0x0102 goes out as 02 01.
void Put16(std::vector<unsigned char>& out, uint16_t v) {
  out.push_back(v & 0xFF);
  out.push_back(v >> 8);
}
void Put32(std::vector<unsigned char>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The header, palette and pixels of a 4-bit picture whose pixel (x, y) has
// colour index (x + y) % 16; the AND mask follows for an icon.
std::vector<unsigned char> Dib(int width, int height, bool icon) {
  std::vector<unsigned char> out;
  // The header counts its own 40 bytes: size, width and height (12), planes and bits per pixel
  // (4), six zero fields (24).
  Put32(out, 40);
  Put32(out, width);
  // An icon's header counts the colour rows and the mask rows together, so the 16-pixel icon
  // states 32.
  Put32(out, icon ? 2 * height : height);
  Put16(out, 1);
  Put16(out, 4);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int i = 0; i < 16; ++i) {  // index i: blue i*16, green 0, red 255 - i*16
    out.push_back(i * 16);
    out.push_back(0);
    out.push_back(255 - i * 16);
    out.push_back(0);
  }
  // Two pixels share a byte and a row is padded to a multiple of four bytes: width 5 needs 3 bytes
  // and takes 4, width 16 takes 8.
  const int rowBytes = ((width + 1) / 2 + 3) / 4 * 4;
  // With a positive height in the header the bottom row is stored first; y itself still counts
  // from the top.
  for (int y = height - 1; y >= 0; --y) {
    std::vector<unsigned char> row(rowBytes, 0);
    // The left pixel of each pair goes into the high four bits.
    for (int x = 0; x < width; ++x) row[x / 2] |= ((x + y) % 16) << (x % 2 ? 0 : 4);
    out.insert(out.end(), row.begin(), row.end());
  }
  // One mask bit per pixel, rows padded to 32 bits: 4 bytes times 16 rows gives 64 for the
  // 16-pixel icon.
  if (icon) out.insert(out.end(), ((width + 31) / 32) * 4 * height, 0);  // all opaque
  return out;
}

std::vector<unsigned char> Bmp(int width, int height) {
  const std::vector<unsigned char> dib = Dib(width, height, false);
  std::vector<unsigned char> out = {'B', 'M'};
  Put32(out, 14 + dib.size());
  Put32(out, 0);
  // Offset of the pixels, 118: it holds only while Dib writes a 40-byte header and 16 palette
  // entries of 4 bytes.
  Put32(out, 14 + 40 + 64);
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

// One picture behind a 6-byte directory and a single 16-byte entry, so the picture starts at
// offset 22. The entry has one byte each for width and height, which bounds the size.
std::vector<unsigned char> Ico(int size) {
  const std::vector<unsigned char> dib = Dib(size, size, true);
  std::vector<unsigned char> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(size);
  out.push_back(size);
  out.push_back(16);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, dib.size());
  Put32(out, 6 + 16);
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

const std::vector<unsigned char> kBitmapBytes = Bmp(4, 3);
const std::vector<unsigned char> kOtherBitmapBytes = Bmp(5, 2);
const std::vector<unsigned char> kIconBytes = Ico(16);

// The controls of a dialog may share id 1 because they are looked up by kind and id together.
const ControlResource kFullControls[] = {
    {RSC_FIXEDTEXT, 1, 8, 6, 180, 20, "Hello to the test dialog\nsecond line", 0x0200, 0},
    {RSC_EDIT, 1, 8, 30, 100, 12, nullptr, 0x0111, 0},
    {RSC_CHECKBOX, 1, 8, 46, 60, 12, "Check me", 0x0010, 0},
    {RSC_OKBUTTON, 1, 20, 80, 40, 12, nullptr, 0x0110, 0},
    {RSC_CANCELBUTTON, 1, 80, 80, 40, 12, nullptr, 0x0010, 0},
    {RSC_PUSHBUTTON, 1, 140, 80, 40, 12, "Push & go", 0x0010, 0},
    {RSC_GROUPBOX, 1, 4, 2, 190, 70, "Heading", 0x0000, 0},
};

const ControlResource kBareControls[] = {
    {RSC_FIXEDTEXT, 1, 10, 12, 150, 20, nullptr, 0x0200, 0},
    {RSC_CONTROL, 1, 14, 40, 144, 17, "Control", 0x0001, 0},
    {RSC_CANCELBUTTON, 1, 60, 70, 52, 12, "Stop", 0x0110, 0},
};

const ControlResource kNoCancelControls[] = {
    {RSC_OKBUTTON, 1, 10, 40, 40, 12, nullptr, 0x0010, 0},
    {RSC_PUSHBUTTON, 1, 60, 40, 60, 12, "Other", 0x0110, 0},
};

const ControlResource kModelessControls[] = {
    {RSC_FIXEDTEXT, 1, 8, 12, 191, 8, nullptr, 0x0204, 0},
    {RSC_CANCELBUTTON, 1, 80, 40, 50, 12, "Abbruch", 0x0114, 0},
};

const ControlResource kBitmapControls[] = {
    {RSC_FIXEDBITMAP, 1, 8, 5, 40, 20, nullptr, 0x0000, kBitmap},
    {RSC_OKBUTTON, 1, 10, 40, 40, 12, "OK now", 0x0110, 0},
};

const ControlResource kTextsControls[] = {
    {RSC_FIXEDTEXT, 1, 8, 6, 180, 10, kTextsFixedText, 0x0000, 0},
    {RSC_EDIT, 1, 8, 20, 150, 12, nullptr, 0x0011, 0},
    {RSC_OKBUTTON, 1, 20, 40, 40, 12, kTextsButton, 0x0110, 0},
};

// The last number in a row is the length of its control table, kept by hand: adding a control
// means raising it.
const DialogResource kDialogs[] = {
    {RSC_MODALDIALOG, kFullDialog, "Full dialog", 10, 20, 200, 100, 0x0124, kFullControls, 7},
    {RSC_MODALDIALOG, kBareDialog, "Bare dialog", 0, 0, 180, 90, 0x0104, kBareControls, 3},
    {RSC_MODALDIALOG, kNoCancelDialog, "No cancel", 0, 0, 130, 60, 0x0124, kNoCancelControls, 2},
    {RSC_MODELESSDIALOG, kModeless, "Modeless", 58, 58, 210, 74, 0x0124, kModelessControls, 2},
    {RSC_MODALDIALOG, kBitmapDialog, "Bitmap", 0, 0, 100, 60, 0x0124, kBitmapControls, 2},
    {RSC_MODALDIALOG, kTextsDialog, kTextsTitle, 0, 0, 200, 60, 0x0124, kTextsControls, 3},
};

const MessBoxResource kMessBoxes[] = {
    {RSC_INFOBOX, kInfo, RSC_BUTTONS_OK, RSC_BUTTON_OK, "", "An information"},
    {RSC_QUERYBOX, kInfo, RSC_BUTTONS_YES_NO, RSC_BUTTON_YES, "", "Do you really want to?"},
    {RSC_QUERYBOX, kOkCancel, RSC_BUTTONS_OK_CANCEL, RSC_BUTTON_OK, "", "Create it?"},
    {RSC_INFOBOX, kOkCancel, RSC_BUTTONS_OK, RSC_BUTTON_OK, "Own caption", "Titled"},
};

const ImageRefResource kImageRefs[] = {
    {RSC_BITMAP, kBitmap, kBitmap},
    {RSC_BITMAP, kOtherBitmap, kOtherBitmap},
    {RSC_ICON, kIcon, kIcon},
};

// The vectors are constant and live as long as the program, so these pointers stay valid.
const SystemImage kImages[] = {
    {false, kBitmap, kBitmapBytes.data(), kBitmapBytes.size()},
    {false, kOtherBitmap, kOtherBitmapBytes.data(), kOtherBitmapBytes.size()},
    {true, kIcon, kIconBytes.data(), kIconBytes.size()},
};

const StringResource kStrings[] = {{256, "out of memory"}};

const ApplicationResource kApplications[] = {{kAppResource, nullptr, 5, 3, 0, 0, 0, 12, true}};

struct Registration {
  Registration() {
    // Each count is the length of the table before it and has to change with that table.
    RegisterResourceSet(
        {kDialogs, 6, kMessBoxes, 4, kImageRefs, 3, kImages, 3, kStrings, 1, kApplications, 1});
  }
} registration;

}  // namespace
