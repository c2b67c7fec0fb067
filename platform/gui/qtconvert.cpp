#include "platform/gui/qtconvert.h"

namespace {

QFont::StyleHint StyleHintOf(unsigned short family) {
  switch (family) {
    case FAMILY_DECORATIVE:
      return QFont::Decorative;
    case FAMILY_MODERN:
      return QFont::TypeWriter;
    case FAMILY_ROMAN:
      return QFont::Serif;
    case FAMILY_SCRIPT:
      return QFont::Cursive;
    case FAMILY_SWISS:
      return QFont::SansSerif;
    case FAMILY_SYSTEM:
      return QFont::System;
    default:
      return QFont::AnyStyle;
  }
}

// Fontconfig's generic names, for a font that names a family but no face.
const char* GenericFaceOf(unsigned short family) {
  switch (family) {
    case FAMILY_DECORATIVE:
      return "fantasy";
    case FAMILY_MODERN:
      return "monospace";
    case FAMILY_ROMAN:
      return "serif";
    case FAMILY_SCRIPT:
      return "cursive";
    case FAMILY_SWISS:
      return "sans-serif";
    default:
      return nullptr;
  }
}

// The original desktop's faces that Linux does not have, each with the
// faces of the same metrics that stand in for it, best first. "Helv" is a
// Helvetica: Liberation Sans and Nimbus Sans have its widths, and without
// them fontconfig would pick a much wider face for the name.
void SubstituteDesktopFaces() {
  static const bool substituted = [] {
    QFont::insertSubstitutions(QStringLiteral("Helv"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    return true;
  }();
  (void)substituted;
}

QFont::Weight WeightOf(unsigned short weight) {
  switch (weight) {
    case WEIGHT_LIGHT:
      return QFont::Light;
    case WEIGHT_BOLD:
      return QFont::Bold;
    default:
      return QFont::Normal;
  }
}

}  // namespace

QFont ToQFont(const Font& font) {
  SubstituteDesktopFaces();
  QFont result;
  if (font.GETNAME().Len() > 0)
    result.setFamilies({ToQString(font.GETNAME())});
  else if (const char* generic = GenericFaceOf(font.GETFAMILY()))
    result.setFamilies({QString::fromLatin1(generic)});
  result.setStyleHint(StyleHintOf(font.GETFAMILY()));
  if (font.GETPITCH() == PITCH_FIXED) result.setFixedPitch(true);
  if (font.GETSIZE().Height() > 0) result.setPixelSize(font.GETSIZE().Height());
  result.setWeight(WeightOf(font.GETWEIGHT()));
  result.setItalic(font.ISITALIC());
  return result;
}
