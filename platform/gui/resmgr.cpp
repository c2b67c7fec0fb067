/*
 * Holds the registered resource sets and a stack of dialog records, and answers lookups by
 * scanning them in order. A set is copied on registration but its tables are only pointed to, so
 * they must outlive the lookups and the pointers these return. Dialogs, message boxes, pictures
 * and strings are sought in all sets, controls only in the dialog on top of the stack.
 */
#include "platform/gui/resmgr.h"

#include <vector>

namespace {

// Built on first call, so static initializers in other files can register sets whatever order they
// run in.
std::vector<ResourceSet>& Sets() {
  static std::vector<ResourceSet> sets;
  return sets;
}

std::vector<const DialogResource*>& Contexts() {
  static std::vector<const DialogResource*> contexts;
  return contexts;
}

// The first record of any of the sets' tables for which match holds.
template <class Record, class Match>
const Record* FindRecord(const Record* ResourceSet::*table, unsigned int ResourceSet::*count,
                         Match match) {
  // The table and count members must belong together. The result points into the set's table, not
  // into the vector, so registering more sets leaves it valid.
  for (const ResourceSet& set : Sets())
    for (unsigned int i = 0; i < set.*count; ++i)
      if (match((set.*table)[i])) return &(set.*table)[i];
  return nullptr;
}

}  // namespace

void RegisterResourceSet(const ResourceSet& set) { Sets().push_back(set); }

void RESMGR::POPCONTEXT() {
  if (!Contexts().empty()) Contexts().pop_back();
}

String RESMGR::GETSTRING(const ResId& id) {
  // Strings match by id alone; the type in the ResId is ignored.
  const StringResource* found =
      FindRecord(&ResourceSet::strings, &ResourceSet::stringCount,
                 [&](const StringResource& r) { return r.id == id.GETID(); });
  return found ? String(found->text) : String();
}

const DialogResource* RESMGR::FindDialog(const ResId& id) {
  return FindRecord(&ResourceSet::dialogs, &ResourceSet::dialogCount, [&](const DialogResource& r) {
    return r.type == id.GETTYPE() && r.id == id.GETID();
  });
}

const MessBoxResource* RESMGR::FindMessBox(const ResId& id) {
  return FindRecord(
      &ResourceSet::messBoxes, &ResourceSet::messBoxCount,
      [&](const MessBoxResource& r) { return r.type == id.GETTYPE() && r.id == id.GETID(); });
}

const ApplicationResource* RESMGR::FindApplication(const ResId& id) {
  return FindRecord(&ResourceSet::applications, &ResourceSet::applicationCount,
                    [&](const ApplicationResource& r) { return r.id == id.GETID(); });
}

// Icons and bitmaps are numbered separately, so the same id can name one of each.
const SystemImage* RESMGR::FindSystemImage(bool icon, unsigned short id) {
  return FindRecord(&ResourceSet::images, &ResourceSet::imageCount,
                    [&](const SystemImage& r) { return r.isIcon == icon && r.id == id; });
}

const SystemImage* RESMGR::FindImage(const ResId& id) {
  const ImageRefResource* ref = FindRecord(
      &ResourceSet::imageRefs, &ResourceSet::imageRefCount,
      [&](const ImageRefResource& r) { return r.type == id.GETTYPE() && r.id == id.GETID(); });
  return ref ? FindSystemImage(ref->type == RSC_ICON, ref->systemImage) : nullptr;
}

// A null dialog takes a level too, which hides the outer dialog's controls until the matching
// POPCONTEXT.
void RESMGR::PushContext(const DialogResource* dialog) { Contexts().push_back(dialog); }

const ControlResource* RESMGR::FindControl(const ResId& id) {
  if (Contexts().empty() || !Contexts().back()) return nullptr;
  const DialogResource* dialog = Contexts().back();
  for (unsigned int i = 0; i < dialog->controlCount; ++i) {
    const ControlResource& control = dialog->controls[i];
    // Ids are unique only within a type: a push button 1 and a check box 1 can share a dialog.
    if (control.type == id.GETTYPE() && control.id == id.GETID()) return &control;
  }
  return nullptr;
}
