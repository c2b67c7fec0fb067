/*
 * Stores each new font attribute and hands back the one it replaces, so a caller can change a font
 * for a while and restore it by passing the returned value in again.
 */
#include "platform/gui/font.h"

#include <utility>

String Font::CHANGENAME(const String& name) { return std::exchange(name_, name); }
Size Font::CHANGESIZE(const Size& size) { return std::exchange(size_, size); }
unsigned short Font::CHANGEFAMILY(unsigned short family) { return std::exchange(family_, family); }
// Codes are stored unchecked. On a new font, CHANGEWEIGHT(WEIGHT_BOLD) returns WEIGHT_DONTKNOW and
// leaves 3 stored.
unsigned short Font::CHANGEWEIGHT(unsigned short weight) { return std::exchange(weight_, weight); }
unsigned short Font::CHANGEPITCH(unsigned short pitch) { return std::exchange(pitch_, pitch); }
unsigned short Font::CHANGECHARSET(unsigned short charSet) {
  return std::exchange(charSet_, charSet);
}
BOOL Font::CHANGEITALIC(BOOL italic) { return std::exchange(italic_, italic); }
BOOL Font::CHANGESHADOW(BOOL shadow) { return std::exchange(shadow_, shadow); }
BOOL Font::CHANGETRANSPARENT(BOOL transparent) { return std::exchange(transparent_, transparent); }
Color Font::CHANGECOLOR(const Color& color) { return std::exchange(color_, color); }
Color Font::CHANGEFILLCOLOR(const Color& color) { return std::exchange(fillColor_, color); }
