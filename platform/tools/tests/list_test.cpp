/*
 * Checks where List puts new elements and which one it treats as current. The list holds pointers,
 * so the tests insert addresses of local integers and compare the integers read back in order.
 */
#include "platform/tools/list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each stored pointer must point to a live int, as it is cast back from an untyped one.
std::vector<int> Contents(const List& list) {
  std::vector<int> out;
  for (uint32_t i = 0; i < list.Count(); ++i) out.push_back(*static_cast<int*>(list.GETOBJECT(i)));
  return out;
}

// The first element, 1, stays current throughout, so each later one lands directly before it.
TEST(List, InsertPutsInFrontOfTheCurrentElement) {
  int v[5] = {1, 2, 3, 4, 5};
  List list(0, 0, 1);
  EXPECT_EQ(list.Count(), 0u);
  list.INSERT(&v[0]);
  EXPECT_EQ(Contents(list), (std::vector<int>{1}));
  list.INSERT(&v[1]);
  list.INSERT(&v[2]);
  EXPECT_EQ(Contents(list), (std::vector<int>{2, 3, 1}));
  list.INSERT(&v[3]);
  list.INSERT(&v[4]);
  EXPECT_EQ(Contents(list), (std::vector<int>{2, 3, 4, 5, 1}));
}

TEST(List, InsertAtPosition) {
  int v[4] = {1, 2, 3, 4};
  List list(16, 16);
  list.INSERT(&v[0], 0);
  list.INSERT(&v[1], 0);
  list.INSERT(&v[2], 0);
  EXPECT_EQ(Contents(list), (std::vector<int>{3, 2, 1}));
  list.INSERT(&v[3], 99);  // past the count appends
  EXPECT_EQ(Contents(list), (std::vector<int>{3, 2, 1, 4}));
}

TEST(List, CurrentElementFollowsPositionalInserts) {
  int v[4] = {1, 2, 3, 4};
  List list(16, 16);
  list.INSERT(&v[0]);     // 1 is current
  // Moves the current element from position 0 to 1. A current position that was not adjusted would
  // put the next element before 2.
  list.INSERT(&v[1], 0);  // 2 1
  list.INSERT(&v[2]);     // in front of 1
  EXPECT_EQ(Contents(list), (std::vector<int>{2, 3, 1}));
  list.INSERT(&v[3], 3);  // after the current element: it stays
  list.INSERT(&v[0]);
  EXPECT_EQ(Contents(list), (std::vector<int>{2, 3, 1, 1, 4}));
}

TEST(List, GetObjectPastTheCountIsNull) {
  int v = 7;
  List list(0, 0, 1);
  EXPECT_EQ(list.GETOBJECT(0), nullptr);
  list.INSERT(&v);
  EXPECT_EQ(list.GETOBJECT(0), &v);
  EXPECT_EQ(list.GETOBJECT(1), nullptr);
  // The largest index catches a bounds check that adds one and wraps to 0.
  EXPECT_EQ(list.GETOBJECT(0xFFFFFFFFu), nullptr);
}

}  // namespace
