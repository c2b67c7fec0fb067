// Hand-written resource records that the tests build dialogs and boxes from.
#ifndef PLATFORM_GUI_TESTS_TEST_RESOURCES_H
#define PLATFORM_GUI_TESTS_TEST_RESOURCES_H

enum : unsigned short {
  kFullDialog = 100,      // every control kind, title bar
  kBareDialog = 101,      // no title bar, a bordered Control, default Cancel
  kNoCancelDialog = 102,  // OK and a default push button, no Cancel
  kModeless = 103,
  kBitmapDialog = 104,  // a FixedBitmap showing system bitmap 300
  kTextsDialog = 105,   // non-ASCII texts, an edit field, OK
  kInfo = 200,          // InfoBox 200 and QueryBox 200 (Yes/No), 201 (OK/Cancel)
  kOkCancel = 201,
  kBitmap = 300,       // Bitmap 300 -> system bitmap 300 (4 x 3 pixels)
  kOtherBitmap = 301,  // Bitmap 301 -> system bitmap 301 (5 x 2 pixels)
  kIcon = 310,         // Icon 310 -> system icon 310 (16 x 16 pixels)
  kAppResource = 256,
};

// The texts of kTextsDialog in UTF-8, with umlauts and the sharp s.
inline constexpr char kTextsTitle[] = "Gr\303\266\303\237e";
inline constexpr char kTextsFixedText[] = "Zielverzeichnis f\303\274r QUB";
inline constexpr char kTextsButton[] = "Stra\303\237e";

#endif
