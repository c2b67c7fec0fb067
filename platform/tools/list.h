// List: an ordered list of pointers with a current position.
#ifndef PLATFORM_TOOLS_LIST_H
#define PLATFORM_TOOLS_LIST_H

#include <cstdint>
#include <vector>

class List {
 public:
  // The sizes only guide storage; they do not change the order.
  List(uint16_t initSize, uint16_t reSize);
  List(uint16_t blockSize, uint16_t initSize, uint16_t reSize);

  // Puts p in front of the current element, which stays current; into an
  // empty list p goes first and becomes current. So n calls give the order
  // 2nd, 3rd, ..., nth, 1st.
  void INSERT(void* p);
  // Puts p at position pos; pos at or past the count appends.
  void INSERT(void* p, uint32_t pos);

  // Element i, or null when i is not below the count.
  void* GETOBJECT(uint32_t i) const;
  uint32_t Count() const { return static_cast<uint32_t>(items_.size()); }

 private:
  std::vector<void*> items_;
  uint32_t current_ = 0;  // meaningful only while the list is not empty
};

#endif
