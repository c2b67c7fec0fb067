// Font descriptions: face, family, size, weight and the text colours.
#ifndef PLATFORM_GUI_FONT_H
#define PLATFORM_GUI_FONT_H

#include "platform/gui/color.h"
#include "platform/gui/geometry.h"
#include "platform/tools/basetypes.h"
#include "platform/tools/str.h"

// Family codes: the kind of face chosen when no face name is given.
enum FontFamily : unsigned short {
  FAMILY_DONTKNOW = 0,
  FAMILY_DECORATIVE = 1,
  FAMILY_MODERN = 2,
  FAMILY_ROMAN = 3,
  FAMILY_SCRIPT = 4,
  FAMILY_SWISS = 5,  // sans-serif
  FAMILY_SYSTEM = 6,
};

enum FontWeight : unsigned short {
  WEIGHT_DONTKNOW = 0,
  WEIGHT_LIGHT = 1,
  WEIGHT_NORMAL = 2,
  WEIGHT_BOLD = 3,
};

enum FontPitch : unsigned short {
  PITCH_DONTKNOW = 0,
  PITCH_FIXED = 1,
  PITCH_VARIABLE = 2,
};

// A font as the program asks for it. The size is in pixels: the height is
// the pixel size of the face, a width of 0 the face's own width (other
// widths are kept but not applied). A height of 0 gives the toolkit's
// default size. The colour draws the glyphs; unless the font is
// transparent, the fill colour paints the text cell first. Each CHANGE
// operation returns the previous value.
class Font {
 public:
  Font() = default;  // the library's default font: no face, default size
  Font(const String& name, const Size& size) : name_(name), size_(size) {}

  String CHANGENAME(const String& name);
  Size CHANGESIZE(const Size& size);
  unsigned short CHANGEFAMILY(unsigned short family);
  unsigned short CHANGEWEIGHT(unsigned short weight);
  unsigned short CHANGEPITCH(unsigned short pitch);
  unsigned short CHANGECHARSET(unsigned short charSet);
  BOOL CHANGEITALIC(BOOL italic);
  BOOL CHANGESHADOW(BOOL shadow);
  BOOL CHANGETRANSPARENT(BOOL transparent);
  Color CHANGECOLOR(const Color& color);
  Color CHANGEFILLCOLOR(const Color& color);

  const String& GETNAME() const { return name_; }
  const Size& GETSIZE() const { return size_; }
  unsigned short GETFAMILY() const { return family_; }
  unsigned short GETWEIGHT() const { return weight_; }
  unsigned short GETPITCH() const { return pitch_; }
  unsigned short GETCHARSET() const { return charSet_; }
  BOOL ISITALIC() const { return italic_; }
  BOOL ISSHADOW() const { return shadow_; }
  BOOL ISTRANSPARENT() const { return transparent_; }
  const Color& GETCOLOR() const { return color_; }
  const Color& GETFILLCOLOR() const { return fillColor_; }

 private:
  String name_;
  Size size_;
  unsigned short family_ = FAMILY_DONTKNOW;
  unsigned short weight_ = WEIGHT_DONTKNOW;
  unsigned short pitch_ = PITCH_DONTKNOW;
  unsigned short charSet_ = 0;
  BOOL italic_ = FALSE;
  BOOL shadow_ = FALSE;
  BOOL transparent_ = TRUE;
  Color color_{COL_BLACK};
  Color fillColor_{COL_WHITE};
};

#endif
