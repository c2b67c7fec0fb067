// Conversions between the library's values and Qt's (inside the layer only).
#ifndef PLATFORM_GUI_QTCONVERT_H
#define PLATFORM_GUI_QTCONVERT_H

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "platform/gui/geometry.h"
#include "platform/tools/str.h"

// Texts are bytes in the host's encoding, UTF-8, on the library's side. A
// text too long for a String is cut before the character that would not fit.
inline QString ToQString(const String& text) {
  return QString::fromUtf8(text.GetStr(), text.Len());
}
inline String FromQString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  qsizetype length = qMin<qsizetype>(bytes.size(), STRING_MAXLEN);
  while (length < bytes.size() && length > 0 && (bytes[length] & 0xC0) == 0x80) --length;
  return String(bytes.constData(), static_cast<size_t>(length));
}

inline QColor ToQColor(const Color& color) {
  return QColor::fromRgba64(color.GETRED(), color.GETGREEN(), color.GETBLUE());
}

inline QRect ToQRect(const Rectangle& rect) {
  return QRect(QPoint(rect.Left(), rect.Top()), QPoint(rect.Right(), rect.Bottom()));
}
inline Rectangle FromQRect(const QRect& rect) {
  return Rectangle(Point(rect.left(), rect.top()), Point(rect.right(), rect.bottom()));
}

// The Qt font that a library font asks for.
QFont ToQFont(const Font& font);

#endif
