// The GUI class library: everything the program's windows, dialogs and
// controls are built from.
#ifndef PLATFORM_GUI_GUI_H
#define PLATFORM_GUI_GUI_H

#include "platform/gui/application.h"
#include "platform/gui/brushpen.h"
#include "platform/gui/button.h"
#include "platform/gui/clock.h"
#include "platform/gui/color.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/fixedbitmap.h"
#include "platform/gui/font.h"
#include "platform/gui/geometry.h"
#include "platform/gui/image.h"
#include "platform/gui/link.h"
#include "platform/gui/messbox.h"
#include "platform/gui/outdev.h"
#include "platform/gui/resid.h"
#include "platform/gui/resmgr.h"
#include "platform/gui/syswin.h"
#include "platform/gui/textcontrols.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"

#endif
