// Replaces the nothrow forms of operator new. They allocate through the
// throwing form, as the standard library's do, so that the sanitizers pair
// every allocation with its delete as usual.
#include "setup/tests/nothrow_failure.h"

#include <cstddef>
#include <new>

namespace {

bool failNext = false;

void* Allocate(std::size_t size, void* (*allocate)(std::size_t)) noexcept {
  if (failNext) {
    failNext = false;
    return nullptr;
  }
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void FailNextNothrowNew() { failNext = true; }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, [](std::size_t n) { return ::operator new(n); });
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, [](std::size_t n) { return ::operator new[](n); });
}
