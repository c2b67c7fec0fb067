// The long-operation status: the count of long operations and the frame
// index, and the status dialog of a very long operation with its owner
// disabled, its texts and its Cancel button.
#include "setup/status.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/gui/gui.h"
#include "res.h"
#include "setup/tests/nothrow_failure.h"

namespace {

// A whole second of the test clock.
constexpr int32_t kStart = 2000000000;

class StatusTest : public testing::Test {
 protected:
  // The members of Status are static and keep their values from one test to the next, so each test
  // starts by resetting them. The window pointer is not reset here, as the destructor has ended
  // any operation left over.
  StatusTest() : owner(std::make_unique<WorkWindow>(nullptr, 0x540)) {
    Status::LongCount = 0;
    Status::LastUpdate = 0;
    Status::Cup = 0;
    Status::AbortableOperation = 0;
    Status::AbortVariable = nullptr;
    Status::CurrentParentWindow = nullptr;
    owner->SHOW();
  }
  ~StatusTest() override {
    // Covers tests that leave their dialog open or stop at a failed assertion. It runs before the
    // member owner is destroyed, so the operation can still enable that window again.
    if (Status::CurrentStatusWindow) Status::EndVeryLongOperation();
  }

  // The functions of Status take char*, while the tests pass literals. The cast is valid only as
  // long as the called code does not write to the text.
  static char* Text(const char* text) { return const_cast<char*>(text); }
  // Dereferences the current window, so a test must first assert that it is not null.
  static LongOpStatusDlg& Dialog() { return *Status::CurrentStatusWindow; }
  static std::string Name() { return Dialog().aFixedText1.GETTEXT().GetStr(); }
  static std::string Message() { return Dialog().aFixedText2.GETTEXT().GetStr(); }

  std::unique_ptr<WorkWindow> owner;
  // Neither 0 nor 1, so a test can tell whether the start of an operation cleared the byte or a
  // click set it.
  unsigned char abort = 7;
};

TEST_F(StatusTest, EndsNeverCountBelowZero) {
  Status::StartLongOperation();
  Status::StartLongOperation();
  EXPECT_EQ(Status::IsLongOperation(), 1);
  Status::EndLongOperation();
  // One of the two nested operations is still running, and the answer stays 1 rather than showing
  // the count.
  EXPECT_EQ(Status::IsLongOperation(), 1);
  Status::EndLongOperation();
  // The third end has no matching start. If the count fell to -1, the next start would only bring
  // it back to 0 and that operation would not be noticed.
  Status::EndLongOperation();
  EXPECT_EQ(Status::LongCount, 0);
  EXPECT_EQ(Status::IsLongOperation(), 0);
}

TEST_F(StatusTest, FrameIndexStandsStillWithoutALongOperation) {
  Status::Cup = 4;
  Status::LastUpdate = 12;
  // With the count at 0 the call must return before it touches either value; 4 and 12 differ from
  // the reset values, so a reset would show as well.
  Status::StillLongOperation();
  EXPECT_EQ(Status::Cup, 4);
  EXPECT_EQ(Status::LastUpdate, 12);
}

TEST_F(StatusTest, FrameIndexMovesOnceASecondAndWrapsAfterTen) {
  UseTestClock(kStart);
  Status::StartLongOperation();
  EXPECT_EQ(Status::Cup, 0);
  // The start records the current second, which keeps the index from moving at once.
  EXPECT_EQ(Status::LastUpdate, kStart);
  // Within the second in which the operation started, the index stands.
  Status::Cup = 10;
  Status::StillLongOperation();
  EXPECT_EQ(Status::Cup, 10);
  // Once a second has passed, it moves once, however often it is asked.
  for (int32_t second = 1; second <= 2; ++second) {
    // The clock advances in milliseconds while LastUpdate counts seconds, so 1000 here raises it
    // by 1.
    AdvanceTestClock(1000);
    Status::StillLongOperation();
    Status::StillLongOperation();
    // The index goes from 10 to 0 in the first pass and to 1 in the second. The second call of
    // each pass changes nothing, because LastUpdate already equals the current second.
    EXPECT_EQ(Status::Cup, second - 1) << second;
    EXPECT_EQ(Status::LastUpdate, kStart + second) << second;
  }
}

TEST_F(StatusTest, VeryLongOperationShowsItsDialogOverTheDisabledOwner) {
  Status::StartVeryLongOperation(owner.get(), Text("Copying"), 1, &abort);
  ASSERT_NE(Status::CurrentStatusWindow, nullptr);
  // The start clears the caller's byte from 7 to 0, so an old value cannot pass for a
  // cancellation.
  EXPECT_EQ(abort, 0);
  // A very long operation also counts as a long one, and its end below takes the count back to 0.
  EXPECT_EQ(Status::LongCount, 1);
  EXPECT_TRUE(Dialog().ISVISIBLE());
  EXPECT_FALSE(owner->ISENABLED());
  EXPECT_EQ(Dialog().GETPARENT(), owner.get());
  EXPECT_EQ(Name(), "Copying");
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(Dialog().aCancelButton1.ISVISIBLE());
  EXPECT_STREQ(Dialog().aCancelButton1.GETTEXT().GetStr(), "Abbruch");
  const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
  const Size own = Dialog().GETSIZEPIXEL();
  // The place follows the same rule as the other dialogs; with 300 pixels of free height the top
  // edge lies at 300 / 4 * 3 = 225.
  EXPECT_EQ(Dialog().Widget()->pos(),
            QPoint(static_cast<int>((screen.Width() - own.Width()) / 2),
                   static_cast<int>((screen.Height() - own.Height()) / 4 * 3)));

  Status::EndVeryLongOperation();
  EXPECT_EQ(Status::CurrentStatusWindow, nullptr);
  EXPECT_TRUE(owner->ISENABLED());
  EXPECT_EQ(Status::LongCount, 0);
}

TEST_F(StatusTest, OperationThatMayNotBeCancelledShowsNoCancelButton) {
  // When cancelling is not allowed, no byte is needed and the pointer may be null.
  Status::StartVeryLongOperation(owner.get(), Text("Copying"), 0, nullptr);
  ASSERT_NE(Status::CurrentStatusWindow, nullptr);
  EXPECT_FALSE(Dialog().aCancelButton1.ISVISIBLE());
}

// The click waits until the caller dispatches it; it sets the byte and
// leaves the dialog open.
TEST_F(StatusTest, CancelSetsTheCallersByteThroughTheWorkLoop) {
  Status::StartVeryLongOperation(owner.get(), Text("Copying"), 1, &abort);
  ASSERT_NE(Status::CurrentStatusWindow, nullptr);
  // Posts the click to the event queue, as a real mouse click would arrive, instead of running it
  // at once.
  QMetaObject::invokeMethod(qobject_cast<QAbstractButton*>(Dialog().aCancelButton1.Widget()),
                            "click", Qt::QueuedConnection);
  EXPECT_EQ(abort, 0);
  // The caller's work loop has to make this call regularly: it processes the waiting events, and
  // only then does the click reach the button.
  Status::StillVeryLongOperation();
  EXPECT_EQ(abort, 1);
  // Cancelling merely sets the byte; the caller has to look at it and end the operation itself.
  EXPECT_TRUE(Dialog().ISVISIBLE());
}

TEST_F(StatusTest, NewVeryLongOperationReplacesTheOneOnScreen) {
  WorkWindow secondOwner(nullptr, 0);
  secondOwner.SHOW();
  Status::StartVeryLongOperation(owner.get(), Text("first"), 1, &abort);
  ASSERT_NE(Status::CurrentStatusWindow, nullptr);
  // A QPointer becomes null when its object is destroyed, so it can show below that the first
  // dialog was deleted and not just hidden.
  const QPointer<QWidget> first = Dialog().Widget();
  Status::StartVeryLongOperation(&secondOwner, Text("second"), 1, &abort);
  ASSERT_NE(Status::CurrentStatusWindow, nullptr);
  EXPECT_TRUE(first.isNull());
  // The first owner must be usable again although its operation was never ended explicitly.
  EXPECT_TRUE(owner->ISENABLED());
  EXPECT_FALSE(secondOwner.ISENABLED());
  EXPECT_EQ(Name(), "second");
  // The replaced operation is taken off the count, so a single end is enough afterwards.
  EXPECT_EQ(Status::LongCount, 1);
  // Ended here because secondOwner is destroyed with the test body, before the fixture's
  // destructor would end the operation.
  Status::EndVeryLongOperation();
  EXPECT_TRUE(secondOwner.ISENABLED());
}

TEST_F(StatusTest, TextsAreFormattedAndANullFormatClearsThem) {
  Status::StartVeryLongOperation(owner.get(), Text("Copying"), 1, &abort);
  ASSERT_NE(Status::CurrentStatusWindow, nullptr);
  // The format works as in printf, including %% for a percent sign.
  Status::SetOperationTitle(Text("%s %d of %d"), "Disk", 1, 2);
  Status::SetOperationMessage(Text("%d%%"), 42);
  EXPECT_EQ(Name(), "Disk 1 of 2");
  EXPECT_EQ(Message(), "42%");
  // Null is a request for an empty text, not for keeping the old one.
  Status::SetOperationTitle(nullptr);
  Status::SetOperationMessage(nullptr);
  EXPECT_EQ(Name(), "");
  EXPECT_EQ(Message(), "");
}

// StatusTest already derives from testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LongText : public StatusTest, public testing::WithParamInterface<size_t> {};

// A text longer than 199 characters is cut to them.
TEST_P(LongText, IsCutTo199Characters) {
  Status::StartVeryLongOperation(owner.get(), Text("Copying"), 1, &abort);
  ASSERT_NE(Status::CurrentStatusWindow, nullptr);
  const std::string text(GetParam(), 'w');
  Status::SetOperationTitle(Text("%s"), text.c_str());
  // The leading "m" moves the limit by one: with 199 letters the title keeps them all, while the
  // message has 200 characters and loses its last.
  Status::SetOperationMessage(Text("m%s"), text.c_str());
  const size_t kept = std::min<size_t>(GetParam(), 199);
  EXPECT_EQ(Name(), text.substr(0, kept));
  EXPECT_EQ(Message(), ("m" + text).substr(0, 199));
}

// 198, 199 and 200 lie on both sides of the limit, 0 is the empty text and 1000 is far beyond it.
INSTANTIATE_TEST_SUITE_P(Status, LongText, testing::Values<size_t>(0, 198, 199, 200, 1000),
                         [](const testing::TestParamInfo<size_t>& info) {
                           return "Length" + std::to_string(info.param);
                         });

TEST_F(StatusTest, TextsWithoutADialogDoNothing) {
  // The fixture starts without an operation, so both calls must cope with a null window pointer.
  Status::SetOperationTitle(Text("%s"), "title");
  Status::SetOperationMessage(Text("%s"), "message");
  EXPECT_EQ(Status::CurrentStatusWindow, nullptr);
}

// Without memory for the dialog the module stays idle: no dialog, the owner
// usable; the operation is counted and its end uncounts it.
TEST_F(StatusTest, DialogThatCannotBeCreatedLeavesTheModuleIdle) {
  // Affects only the next non-throwing new, so it stands directly before the call whose allocation
  // is to fail.
  FailNextNothrowNew();
  Status::StartVeryLongOperation(owner.get(), Text("Copying"), 1, &abort);
  EXPECT_EQ(Status::CurrentStatusWindow, nullptr);
  // The owner must not be remembered without a dialog, or a later call could act on a window that
  // this operation never disabled.
  EXPECT_EQ(Status::CurrentParentWindow, nullptr);
  EXPECT_TRUE(owner->ISENABLED());
  EXPECT_EQ(Status::LongCount, 1);
  Status::SetOperationTitle(Text("%s"), "title");
  Status::StillVeryLongOperation();
  // The end is still required after a failed start, because the start has counted the operation.
  Status::EndVeryLongOperation();
  EXPECT_EQ(Status::LongCount, 0);
  EXPECT_TRUE(owner->ISENABLED());
}

}  // namespace
