/*
 * Builds a control in two steps. The constructors first settle its record and style, then make the
 * widgets, since the style decides which are needed, and hand them to Install. Install attaches
 * them, enters the control in a parent dialog's list and applies the record, if there is one. The
 * destructor takes the control out of that list again.
 */
#include "platform/gui/control.h"

#include <QFrame>

#include "platform/gui/application.h"
#include "platform/gui/dialog.h"
#include "platform/gui/resmgr.h"
#include "platform/gui/session.h"
#include "platform/gui/units.h"
#include "platform/gui/widgets.h"

namespace {

// The plain control: a drawing surface, in a frame when it has a border.
void MakePlainWidgets(Window* owner, QWidget* parent, unsigned short style, QWidget*& outer,
                      QWidget*& surface) {
  // Without a border one widget is both outer and surface; with one, the surface is a child of the
  // frame and only the frame gets the parent.
  if (!(style & WB_BORDER)) {
    outer = surface = new SurfaceWidget(owner, parent);
    return;
  }
  auto* frame = new QFrame(parent);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setLineWidth(1);
  surface = new SurfaceWidget(owner, frame);
  outer = frame;
}

}  // namespace

const ControlResource* Control::Find(const ResId& id, unsigned short type) {
  return RESMGR::FindControl(id.WithDefaultType(type));
}

QWidget* Control::ParentWidget(Window* parent) { return parent ? parent->Surface() : nullptr; }

Control::Control(Window* parent, const ControlResource* record, unsigned short style)
    : Window(parent, record ? record->style : style), record_(record) {
  // With no record, type and id stay 0 and the style argument counts.
  if (record) {
    resourceType_ = record->type;
    resourceId_ = record->id;
  }
}

Control::Control(Window* parent, const ResId& id) : Control(parent, Find(id, RSC_CONTROL), 0) {
  QWidget *outer, *surface;
  MakePlainWidgets(this, ParentWidget(parent), GETSTYLE(), outer, surface);
  Install(outer, surface);
}

Control::Control(Window* parent, unsigned short style) : Control(parent, nullptr, style) {
  QWidget *outer, *surface;
  MakePlainWidgets(this, ParentWidget(parent), GETSTYLE(), outer, surface);
  Install(outer, surface);
}

Control::~Control() {
  if (auto* dialog = dynamic_cast<Dialog*>(GETPARENT())) dialog->RemoveControl(this);
}

void Control::GETFOCUS() {}
void Control::LOSEFOCUS() {}

void Control::Install(QWidget* outer, QWidget* surface) {
  Attach(outer, surface);
  // Without the tab-stop bit a widget that accepts focus keeps it by click only, and one that
  // accepts none is left so.
  if (GETSTYLE() & WB_TABSTOP)
    outer->setFocusPolicy(Qt::StrongFocus);
  else if (outer->focusPolicy() != Qt::NoFocus)
    outer->setFocusPolicy(Qt::ClickFocus);
  if (auto* dialog = dynamic_cast<Dialog*>(GETPARENT())) {
    // The order of these calls is the dialog's tab order.
    dialog->AddControl(this);
    if (Application* app = GETPAPP()) CHANGEFONT(app->GETAPPFONT());
    outer->setFont(session::DialogFont());
  }
  if (!record_) return;
  outer->setGeometry(UnitsToPixelsX(record_->x), UnitsToPixelsY(record_->y),
                     UnitsToPixelsX(record_->width), UnitsToPixelsY(record_->height));
  FitSurface();
  if (record_->text) SETTEXT(String(record_->text));
}
