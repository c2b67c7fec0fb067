#include "platform/gui/frameextents.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// How long a window waits for the window manager's estimate. It answers
// within milliseconds; one that does not costs each dialog this wait, and
// the frame that the dialog shows with is taken all the same.
const int kAnswerTimeoutMs = 500;
const int kPollIntervalMs = 2;

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

struct Atoms {
  xcb_atom_t frameExtents = XCB_ATOM_NONE;
  xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
  xcb_atom_t supported = XCB_ATOM_NONE;
  xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;
};

xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The program has one connection to the display.
const Atoms& AtomsOf(xcb_connection_t* connection) {
  static const Atoms atoms = [connection] {
    Atoms a;
    a.frameExtents = Intern(connection, "_NET_FRAME_EXTENTS");
    a.requestFrameExtents = Intern(connection, "_NET_REQUEST_FRAME_EXTENTS");
    a.supported = Intern(connection, "_NET_SUPPORTED");
    a.supportingWmCheck = Intern(connection, "_NET_SUPPORTING_WM_CHECK");
    return a;
  }();
  return atoms;
}

// The 32-bit values of a window's property, empty when it has none.
std::vector<uint32_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                               xcb_atom_t type, uint32_t maxValues) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, name, type, 0, maxValues);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool ReadExtents(xcb_connection_t* connection, xcb_window_t window, QMargins* extents) {
  const std::vector<uint32_t> v =
      Property(connection, window, AtomsOf(connection).frameExtents, XCB_ATOM_CARDINAL, 4);
  if (v.size() != 4) return false;
  // left, right, top, bottom
  *extents = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                      static_cast<int>(v[3]));
  return true;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
  return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A window manager runs when the root names a check window that names
// itself (a manager that has gone leaves the root's property behind), and
// it answers requests for the extents when it lists them as supported.
bool ManagerAnswersRequests(xcb_connection_t* connection, xcb_window_t root) {
  const Atoms& atoms = AtomsOf(connection);
  const std::vector<uint32_t> check =
      Property(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1);
  if (check.size() != 1 ||
      Property(connection, check[0], atoms.supportingWmCheck, XCB_ATOM_WINDOW, 1) != check)
    return false;
  const std::vector<uint32_t> supported =
      Property(connection, root, atoms.supported, XCB_ATOM_ATOM, 1024);
  return std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) !=
         supported.end();
}

// Hands the window manager's announcements to the windows that follow them.
class ExtentsFilter : public QAbstractNativeEventFilter {
 public:
  static ExtentsFilter& Instance() {
    static ExtentsFilter* filter = [] {
      auto* f = new ExtentsFilter;
      QCoreApplication::instance()->installNativeEventFilter(f);
      return f;
    }();
    return *filter;
  }

  void Add(QWidget* window, Announced mapped, Announced changed) {
    followers_.push_back({window, std::move(mapped), std::move(changed), false});
    // The window says it is destroyed before or after its pointers are
    // cleared.
    QObject::connect(window, &QObject::destroyed, [this, window] {
      followers_.erase(
          std::remove_if(followers_.begin(), followers_.end(),
                         [window](const Follower& f) { return !f.window || f.window == window; }),
          followers_.end());
    });
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    xcb_connection_t* connection = Connection();
    if (eventType != "xcb_generic_event_t" || !connection) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_MAP_NOTIFY:
        Mapped(connection, static_cast<const xcb_map_notify_event_t*>(message)->window, true);
        break;
      case XCB_UNMAP_NOTIFY:
        Mapped(connection, static_cast<const xcb_unmap_notify_event_t*>(message)->window, false);
        break;
      case XCB_PROPERTY_NOTIFY: {
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        // A deleted property tells nothing new (the window manager drops it
        // when the window is hidden).
        if (notify->atom != AtomsOf(connection).frameExtents ||
            notify->state != XCB_PROPERTY_NEW_VALUE)
          break;
        Follower* f = Find(notify->window);
        QMargins extents;
        if (f && f->isMapped && ReadExtents(connection, notify->window, &extents)) {
          const Announced changed = f->changed;
          changed(extents);
        }
        break;
      }
    }
    return false;
  }

 private:
  struct Follower {
    QPointer<QWidget> window;
    Announced mapped;
    Announced changed;
    bool isMapped;
  };

  Follower* Find(xcb_window_t id) {
    for (Follower& f : followers_)
      if (f.window && f.window->internalWinId() == id) return &f;
    return nullptr;
  }

  // The window manager frames a window before it maps it, so the extents
  // are there when the window has been mapped.
  void Mapped(xcb_connection_t* connection, xcb_window_t id, bool mapped) {
    Follower* f = Find(id);
    if (!f) return;
    f->isMapped = mapped;
    QMargins extents;
    if (mapped && ReadExtents(connection, id, &extents)) {
      const Announced onMapped = f->mapped;
      onMapped(extents);
    }
  }

  std::vector<Follower> followers_;
};

}  // namespace

QMargins RequestFrameExtents(QWidget* window) {
  xcb_connection_t* connection = Connection();
  if (!connection) return QMargins();
  const auto id = static_cast<xcb_window_t>(window->winId());
  QMargins extents;
  if (ReadExtents(connection, id, &extents)) return extents;
  const xcb_window_t root = RootOf(connection, id);
  if (root == XCB_WINDOW_NONE || !ManagerAnswersRequests(connection, root)) return QMargins();

  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = AtomsOf(connection).requestFrameExtents;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  // The answer is a property of the window; Qt's event reader takes the
  // events, so the property itself is read until it is there.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kAnswerTimeoutMs) {
    if (ReadExtents(connection, id, &extents)) return extents;
    QThread::msleep(kPollIntervalMs);
  }
  return QMargins();
}

void FollowFrameExtents(QWidget* window, Announced mapped, Announced changed) {
  if (!Connection()) return;
  ExtentsFilter::Instance().Add(window, std::move(mapped), std::move(changed));
}
