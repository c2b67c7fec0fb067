// The standard place of the installer's dialogs, on a 1024 x 768 screen,
// and the answers of the cancel question.
#include "setup/dialogs/dialogtools.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/gui/gui.h"
#include "platform/gui/tests/scripted_user.h"
#include "platform/gui/testseam.h"
#include "res.h"
#include "setup/tests/nothrow_failure.h"
#include "tests/support/case_name.h"

namespace {

struct PlaceCase {
  const char* name;
  long width, height;  // the dialog's outer size
  int x, y;            // its place
};

const PlaceCase kPlaces[] = {
    {"Centred", 400, 300, 312, 351},
    // (768 - 299) / 4 truncates before it is multiplied by 3.
    {"OneRowLower", 400, 299, 312, 351},
    {"OddWidth", 401, 300, 311, 351},
    {"WiderThanTheScreen", 1100, 300, 0, 351},
    {"HigherThanTheScreen", 400, 800, 312, 0},
    {"LargerThanTheScreen", 1200, 900, 0, 0},
    {"AsLargeAsTheScreen", 1024, 768, 0, 0},
};

class CenterDialogPosCase : public testing::TestWithParam<PlaceCase> {};

TEST_P(CenterDialogPosCase, CentresAcrossWithThreeQuartersOfTheFreeHeightAbove) {
  ASSERT_EQ(SYSTEM::GETSCREENSIZEPIXEL().Width(), 1024);
  ASSERT_EQ(SYSTEM::GETSCREENSIZEPIXEL().Height(), 768);
  ModalDialogID_DIA_USEREXIT dialog(nullptr, ResId(DIA_USEREXIT), 1);
  dialog.CHANGESIZEPIXEL(Size(GetParam().width, GetParam().height));
  ASSERT_EQ(dialog.GETSIZEPIXEL().Width(), GetParam().width);
  ASSERT_EQ(dialog.GETSIZEPIXEL().Height(), GetParam().height);
  DialogTools::CenterDialogPos(&dialog);
  EXPECT_EQ(dialog.Widget()->pos(), QPoint(GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(DialogTools, CenterDialogPosCase, testing::ValuesIn(kPlaces), CaseName());

struct AnswerCase {
  const char* name;
  short answer;   // the button the user clicks
  BOOL confirms;  // the dialog is to end with 0
};

const AnswerCase kAnswers[] = {
    {"Yes", RET_YES, TRUE},
    {"No", RET_NO, FALSE},
};

class ConfirmCancelAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(ConfirmCancelAnswer, AsksOverTheDialog) {
  ModalDialogID_DIA_WELCOME dialog(nullptr, ResId(DIA_WELCOME), 1);
  ScriptedUser user;
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.ResourceType(), RSC_QUERYBOX);
    EXPECT_EQ(view.ResourceId(), QB_REALLYEXIT);
    EXPECT_EQ(view.Text(), "Do you really want to cancel installation?");
    EXPECT_EQ(view.GetWindow().GETPARENT(), &dialog);
    view.ClickResult(GetParam().answer);
  });
  EXPECT_EQ(DialogTools::ConfirmCancel(&dialog), GetParam().confirms);
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(DialogTools, ConfirmCancelAnswer, testing::ValuesIn(kAnswers), CaseName());

// A question that cannot be created counts as Yes.
TEST(DialogTools, ConfirmCancelWithoutItsQuestionConfirms) {
  ModalDialogID_DIA_WELCOME dialog(nullptr, ResId(DIA_WELCOME), 1);
  ScriptedUser user;
  FailNextNothrowNew();
  EXPECT_TRUE(DialogTools::ConfirmCancel(&dialog));
  EXPECT_TRUE(user.seen.empty());
}

}  // namespace
