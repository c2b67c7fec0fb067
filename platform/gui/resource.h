// Resource records compiled into a program. The resource compiler turns a
// resource script into these tables; the class library builds dialogs,
// controls, message boxes, bitmaps, icons and strings from them by id.
#ifndef PLATFORM_GUI_RESOURCE_H
#define PLATFORM_GUI_RESOURCE_H

#include <cstddef>

// Resource type codes.
enum : unsigned short {
  RSC_APPLICATION = 259,
  RSC_STRING = 273,
  RSC_ICON = 274,
  RSC_BITMAP = 275,
  RSC_INFOBOX = 305,
  RSC_QUERYBOX = 308,
  RSC_MODELESSDIALOG = 314,
  RSC_MODALDIALOG = 315,
  // Controls inside a dialog record.
  RSC_PUSHBUTTON = 330,
  RSC_OKBUTTON,
  RSC_CANCELBUTTON,
  RSC_CHECKBOX,
  RSC_FIXEDTEXT,
  RSC_FIXEDBITMAP,
  RSC_GROUPBOX,
  RSC_EDIT,
  RSC_CONTROL,
};

// One control of a dialog; place and size in application-font units.
struct ControlResource {
  unsigned short type;  // RSC_PUSHBUTTON ... RSC_CONTROL
  unsigned short id;    // local id, unique within its type in the dialog
  short x, y, width, height;
  const char* text;  // null: no text of its own
  unsigned short style;
  unsigned short bitmap;  // FixedBitmap: system bitmap id shown, 0 none
};

struct DialogResource {
  unsigned short type;  // RSC_MODALDIALOG or RSC_MODELESSDIALOG
  unsigned short id;
  const char* title;
  short x, y, width, height;
  unsigned short style;
  const ControlResource* controls;  // in resource (tab) order
  unsigned int controlCount;
};

// Buttons of a message box.
enum : unsigned short {
  RSC_BUTTONS_OK = 1,
  RSC_BUTTONS_OK_CANCEL = 2,
  RSC_BUTTONS_YES_NO = 3,
};
// Button codes, also the results of running a message box.
enum : unsigned short {
  RSC_BUTTON_CANCEL = 0,
  RSC_BUTTON_OK = 1,
  RSC_BUTTON_YES = 2,
  RSC_BUTTON_NO = 3,
};

struct MessBoxResource {
  unsigned short type;  // RSC_INFOBOX or RSC_QUERYBOX
  unsigned short id;
  unsigned short buttons;        // RSC_BUTTONS_...
  unsigned short defaultButton;  // RSC_BUTTON_...
  const char* title;             // empty: the application window's title
  const char* text;
};

// Bitmap and icon records refer to system images.
struct ImageRefResource {
  unsigned short type;  // RSC_BITMAP or RSC_ICON
  unsigned short id;
  unsigned short systemImage;
};

// A picture file compiled in: a BMP for a bitmap, an ICO for an icon.
struct SystemImage {
  bool isIcon;
  unsigned short id;
  const unsigned char* data;
  std::size_t size;
};

struct StringResource {
  unsigned short id;
  const char* text;
};

struct ApplicationResource {
  unsigned short id;
  const char* fontFace;  // null: chosen by the family
  unsigned short fontFamily, fontWeight, fontCharSet, fontPitch;
  short fontWidth, fontHeight;
  bool look3d;
};

struct ResourceSet {
  const DialogResource* dialogs;
  unsigned int dialogCount;
  const MessBoxResource* messBoxes;
  unsigned int messBoxCount;
  const ImageRefResource* imageRefs;
  unsigned int imageRefCount;
  const SystemImage* images;
  unsigned int imageCount;
  const StringResource* strings;
  unsigned int stringCount;
  const ApplicationResource* applications;
  unsigned int applicationCount;
};

// Makes a program's resource set known to the class library; the compiled
// resource module calls it from a static initializer.
void RegisterResourceSet(const ResourceSet& set);

#endif
