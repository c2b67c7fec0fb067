// The frame that a window manager puts round a top-level window, as it
// announces it on X11 (_NET_FRAME_EXTENTS: the frame's width on each side).
// Inside the layer only.
//
// The extents are known for sure once the window manager has framed the
// mapped window. So that a window can take its size and place with the
// frame before it first shows, they are asked for before it is mapped
// (_NET_REQUEST_FRAME_EXTENTS, which window managers answer with their
// estimate); the frame that the mapped window has, and later changes, are
// followed.
//
// Without a window manager that announces them and on other platforms they
// are empty.
#ifndef PLATFORM_GUI_FRAMEEXTENTS_H
#define PLATFORM_GUI_FRAMEEXTENTS_H

#include <QMargins>
#include <functional>

class QWidget;

// Asks the window manager what frame it puts round the window, waiting a
// moment for the answer (empty when none comes). Creates the window's
// native window, whose flags must therefore be set.
QMargins RequestFrameExtents(QWidget* window);

// Follows the extents that the window manager gives the window, until the
// window is destroyed: mapped is called with them each time the window has
// been mapped (and framed), changed each time the window manager announces
// them while the window is mapped (a frame that the user had taken off).
using Announced = std::function<void(const QMargins&)>;
void FollowFrameExtents(QWidget* window, Announced mapped, Announced changed);

#endif
