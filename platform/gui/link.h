// A handler bound to an object: a member function that gets the control
// or timer that calls it.
#ifndef PLATFORM_GUI_LINK_H
#define PLATFORM_GUI_LINK_H

#include <functional>
#include <type_traits>

class Window;

// Window liveness, so that a link never calls into a window that has been
// destroyed or a dialog that has ended (see window.cpp).
bool LinkTargetAlive(const Window* window, unsigned long serial);
unsigned long LinkTargetSerial(const Window* window);
// The serial of the live window at that address, or 0 when there is none.
unsigned long LiveWindowSerialAt(const void* address);

class Link {
 public:
  Link() = default;

  // The handler takes a pointer to the caller's class (Button*, CheckBox*,
  // Timer*, ...). The window hierarchy uses single inheritance only, so a
  // caller passed as void* keeps its address in every base.
  template <class Object, class Caller, class Result>
  Link(Object* object, Result (Object::*handler)(Caller*)) {
    if (!object || !handler) return;
    const Window* target = nullptr;
    if constexpr (std::is_base_of_v<Window, Object>) target = object;
    const unsigned long serial = LinkTargetSerial(target);
    call_ = [object, handler, target, serial](void* caller) {
      if (target && !LinkTargetAlive(target, serial)) return;
      (object->*handler)(static_cast<Caller*>(caller));
    };
  }

  bool IsSet() const { return static_cast<bool>(call_); }
  void Call(void* caller) const {
    if (call_) call_(caller);
  }

 private:
  std::function<void(void*)> call_;
};

#endif
