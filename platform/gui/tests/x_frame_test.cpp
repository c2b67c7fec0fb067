// Window frames on a real X display: a top-level window's size and place
// are those of its outer rectangle, with the frame and title bar that the
// window manager puts round it. The tests run once under openbox and once
// on a display without a window manager, where a window is its client
// area.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gui/tests/test_resources.h"
#include "platform/gui/tests/x_gui_test.h"

namespace {

const XRect kOuter{100, 60, 320, 200};

std::string XId(const Window& window) { return std::to_string(window.Widget()->winId()); }

XRect SizeOf(const Window& window) {
  return XRect{0, 0, static_cast<int>(window.GETSIZEPIXEL().Width()),
               static_cast<int>(window.GETSIZEPIXEL().Height())};
}

// Waits, letting the program run, until the window manager has framed the
// window as expected and the program has seen the window shown; false when
// it never does.
bool WaitForFrame(const Window& window, const XRect& expected) {
  return QTest::qWaitForWindowExposed(window.Widget()->windowHandle(), 5000) &&
         QTest::qWaitFor([&] { return desktop->FrameRect(XId(window)) == expected; }, 5000);
}

// A dialog of the test resources without its controls.
class PlainDialog : public ModalDialog {
 public:
  PlainDialog(Window* parent, unsigned short id) : ModalDialog(parent, ResId(id)) {
    RESMGR::POPCONTEXT();
  }
};

// Asks openbox to take the frame off the window or put it back, as its
// window menu's "Un/Decorate" does.
void Undecorate(const Window& window, bool undecorated) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  ASSERT_NE(x11, nullptr);
  xcb_connection_t* connection = x11->connection();
  auto atom = [connection](const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
  };
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.Widget()->winId());
  message.type = atom("_NET_WM_STATE");
  message.data.data32[0] = undecorated ? 1 : 0;  // add, remove
  message.data.data32[1] = atom("_OB_WM_STATE_UNDECORATED");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

using XFrameTest = XGuiTest;

// The place and size given before the dialog shows are its frame's; the
// client area is what lies inside the frame, and the dialog has it from
// the start, so that it does not jump once the window manager has framed
// it.
TEST_F(XFrameTest, DialogsOuterRectangleIsTheOneGiven) {
  const struct {
    const char* name;
    unsigned short id;
    bool titleBar;
  } cases[] = {
      {"with a title bar", kNoCancelDialog, true},
      {"without a title bar", kBareDialog, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlainDialog dialog(appWindow.get(), c.id);
    dialog.CHANGESIZEPIXEL(Size(kOuter.width, kOuter.height));
    dialog.CHANGEPOSPIXEL(Point(kOuter.x, kOuter.y));
    EXPECT_EQ(SizeOf(dialog), (XRect{0, 0, kOuter.width, kOuter.height}));
    user.Then([&](ModalView&) {
      const QRect shown = dialog.Widget()->geometry();
      EXPECT_TRUE(WaitForFrame(dialog, kOuter)) << desktop->FrameRect(XId(dialog));
      EXPECT_EQ(SizeOf(dialog), (XRect{0, 0, kOuter.width, kOuter.height}));
      const XRect client = desktop->ClientRect(XId(dialog));
      EXPECT_EQ(client, (XRect{shown.x(), shown.y(), shown.width(), shown.height()}));
      EXPECT_EQ(dialog.GETOUTPUTSIZEPIXEL(), Size(client.width, client.height));
      if (windowManager && c.titleBar) {
        EXPECT_LT(client.height, kOuter.height - 10) << "no title bar inside";
        EXPECT_LT(client.width, kOuter.width + 1);
      } else {
        EXPECT_EQ(client, kOuter);
      }
      dialog.ENDDIALOG(1);
    });
    EXPECT_EQ(dialog.Execute(), 1);
  }
}

// Qt places message boxes; once one shows, its size is its frame's.
TEST_F(XFrameTest, MessageBoxSizeIsItsOuterSize) {
  QueryBox box(appWindow.get(), ResId(kOkCancel));
  user.Then([&](ModalView& view) {
    const std::string id = XId(view.GetWindow());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const XRect frame = desktop->FrameRect(id);
          return frame.width > 0 &&
                 SizeOf(view.GetWindow()) == XRect{0, 0, frame.width, frame.height};
        },
        5000))
        << SizeOf(view.GetWindow()) << " against " << desktop->FrameRect(id);
    if (windowManager) {
      EXPECT_FALSE(desktop->FrameRect(id) == desktop->ClientRect(id)) << "no frame";
    }
    view.ClickResult(RET_OK);
  });
  EXPECT_EQ(box.Execute(), RET_OK);
}

// A window that the window manager frames otherwise than it estimated
// takes the frame it shows with, keeping its outer rectangle. Here its size
// is fixed only after the estimate, so that it shows without the resize
// handle that the estimate took in.
TEST_F(XFrameTest, WindowTakesTheFrameItShowsWith) {
  WorkWindow window(nullptr, WB_TITLEBAR);
  window.Widget()->setFixedSize(1, 1);
  window.CHANGESIZEPIXEL(Size(kOuter.width, kOuter.height));
  window.CHANGEPOSPIXEL(Point(kOuter.x, kOuter.y));
  window.SHOW();
  EXPECT_TRUE(WaitForFrame(window, kOuter)) << desktop->FrameRect(XId(window));
  EXPECT_EQ(SizeOf(window), (XRect{0, 0, kOuter.width, kOuter.height}));
}

// A frame that changes while the dialog shows (the user has the window
// manager take it off and put it back) changes its outer size.
TEST_F(XFrameTest, SizeFollowsAFrameThatChangesLater) {
  if (!windowManager) GTEST_SKIP() << "no window manager to change the frame";
  PlainDialog dialog(appWindow.get(), kNoCancelDialog);
  dialog.CHANGESIZEPIXEL(Size(kOuter.width, kOuter.height));
  dialog.CHANGEPOSPIXEL(Point(kOuter.x, kOuter.y));
  user.Then([&](ModalView&) {
    ASSERT_TRUE(WaitForFrame(dialog, kOuter)) << desktop->FrameRect(XId(dialog));
    for (bool undecorated : {true, false}) {
      SCOPED_TRACE(undecorated ? "undecorated" : "decorated again");
      Undecorate(dialog, undecorated);
      EXPECT_TRUE(QTest::qWaitFor(
          [&] {
            const XRect frame = desktop->FrameRect(XId(dialog));
            return (frame.height < kOuter.height) == undecorated &&
                   SizeOf(dialog) == XRect{0, 0, frame.width, frame.height};
          },
          5000))
          << SizeOf(dialog) << " against " << desktop->FrameRect(XId(dialog)) << " client "
          << desktop->ClientRect(XId(dialog));
    }
    dialog.ENDDIALOG(1);
  });
  EXPECT_EQ(dialog.Execute(), 1);
}

}  // namespace
