#include "platform/gui/textcontrols.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/gui/resource.h"

namespace {

Qt::Alignment HorizontalAlignment(unsigned short style) {
  return (style & WB_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
}

}  // namespace

FixedText::FixedText(Window* parent, const ResId& id)
    : Control(parent, Find(id, RSC_FIXEDTEXT), 0) {
  auto* label = new QLabel(ParentWidget(parent));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(HorizontalAlignment(GETSTYLE()) | Qt::AlignTop);
  Install(label);
}

Edit::Edit(Window* parent, const ResId& id) : Control(parent, Find(id, RSC_EDIT), 0) {
  auto* edit = new QLineEdit(ParentWidget(parent));
  edit->setFrame((GETSTYLE() & WB_BORDER) != 0);
  edit->setAlignment(HorizontalAlignment(GETSTYLE()) | Qt::AlignVCenter);
  edit->setMaxLength(STRING_MAXLEN);
  Install(edit);
}

GroupBox::GroupBox(Window* parent, const ResId& id) : Control(parent, Find(id, RSC_GROUPBOX), 0) {
  auto* group = new QGroupBox(ParentWidget(parent));
  group->setFocusPolicy(Qt::NoFocus);
  Install(group);
  // A frame drawn behind the controls it surrounds, whatever the resource
  // order: on top, it would take their clicks and its style's fill would
  // tint them.
  group->lower();
}
