#include "platform/tools/list.h"

List::List(uint16_t initSize, uint16_t /*reSize*/) { items_.reserve(initSize); }

List::List(uint16_t /*blockSize*/, uint16_t initSize, uint16_t reSize) : List(initSize, reSize) {}

void List::INSERT(void* p) { INSERT(p, current_); }

void List::INSERT(void* p, uint32_t pos) {
  const bool wasEmpty = items_.empty();
  if (pos > items_.size()) pos = Count();
  items_.insert(items_.begin() + pos, p);
  // The current element keeps being current as it moves back.
  if (wasEmpty)
    current_ = 0;
  else if (pos <= current_)
    ++current_;
}

void* List::GETOBJECT(uint32_t i) const { return i < items_.size() ? items_[i] : nullptr; }
