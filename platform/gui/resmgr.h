// The resource manager: finds the records of the registered resource sets
// and keeps the context of the dialog whose controls are being built.
#ifndef PLATFORM_GUI_RESMGR_H
#define PLATFORM_GUI_RESMGR_H

#include "platform/gui/resid.h"
#include "platform/gui/resource.h"
#include "platform/tools/str.h"

class RESMGR {
 public:
  // Ends the reading of the dialog resource whose controls were built last.
  static void POPCONTEXT();
  // The text of a string resource; empty when there is none.
  static String GETSTRING(const ResId& id);

  // Lookups by resource type and id over every registered set, in the
  // order of registration; null when there is no such record.
  static const DialogResource* FindDialog(const ResId& id);
  static const MessBoxResource* FindMessBox(const ResId& id);
  static const ApplicationResource* FindApplication(const ResId& id);
  // The picture that a bitmap or icon record refers to.
  static const SystemImage* FindImage(const ResId& id);
  static const SystemImage* FindSystemImage(bool icon, unsigned short id);

  // Makes a dialog record the context in which controls are looked up.
  static void PushContext(const DialogResource* dialog);
  // The record of a control in the current context, or null.
  static const ControlResource* FindControl(const ResId& id);
};

#endif
