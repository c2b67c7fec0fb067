// ProgressSlider: a percentage from 0 to 100 shown as a blue bar growing
// from the left over white, with the value and a percent sign centred on
// it and drawn inverted, so the digits stay readable over both colours.
#ifndef SETUP_PROSLIDE_H
#define SETUP_PROSLIDE_H

#include "platform/gui/control.h"

class ProgressSlider : public Control {
 public:
  // From its record in the parent dialog's resource.
  ProgressSlider(Window* parent, const ResId& id);
  ProgressSlider(Window* parent, unsigned short style);
  ~ProgressSlider() override;

  // Stores the value clamped to 0..100 and repaints at once.
  void SetPercent(int value);
  int GetPercent();

  void Paint(const Rectangle& area) override;

 private:
  void CommonConstructor();

  int percent;
};

#endif
