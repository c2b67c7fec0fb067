// The insert-disk dialog: disks recognised by their label file alone, the
// disk asked for and the path offered, OK with the wrong-disk box, the path
// stored as typed, and the cancel rule.
#include "setup/dialogs/insertdisk.h"

#include <memory>
#include <string>
#include <vector>

#include "setup/dialogs/tests/copy_scene.h"
#include "setup/tests/nothrow_failure.h"
#include "tests/support/case_name.h"

namespace {

const char* const kWrongDisk =
    "Wrong Disk inserterted or wrong path entered. Please correct the problem and try again.";

class InsertDiskTest : public CopyScene {
 protected:
  // A disk directory below the scratch directory holding these label files
  // (empty files: a label's contents are never read).
  void MakeDisk(const std::string& dir, const std::vector<std::string>& labels) {
    for (const std::string& label : labels) WriteFile(scratch / (dir + "/" + label), "");
  }

  // Runs the dialog for disk over source; the result of Execute.
  int Run(String& source, int disk) {
    auto dialog = std::make_unique<InsertDiskDialog>(&window, source, disk);
    return dialog->Execute();
  }
};

// The wrong-disk box: OK.
ScriptedUser::Step WrongDiskBox() {
  return [](ModalView& view) {
    EXPECT_TRUE(view.IsMessBox());
    EXPECT_EQ(view.ResourceId(), 0);
    EXPECT_EQ(view.Text(), kWrongDisk);
    EXPECT_EQ(view.Buttons(), std::vector<short>{RET_OK});
    view.ClickResult(RET_OK);
  };
}

// --- IsInserted -------------------------------------------------------------

struct LabelCase {
  const char* name;
  std::vector<std::string> labels;  // in the disk directory
  const char* path;                 // as given, below the scratch directory; "A:" paths on drive A
  int disk;
  bool inserted;
  bool pathMissing;  // the box about the missing path is shown
};

class IsInsertedTest : public InsertDiskTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(IsInsertedTest, KnowsTheDiskByItsLabelFile) {
  const LabelCase& c = GetParam();
  MakeDisk("disk", c.labels);
  env.Set("OS2_DRIVE_A", scratch.path());
  const std::string text(c.path);
  String path((text.rfind("A:", 0) == 0 ? text : Host(text)).c_str());
  if (c.pathMissing) user.Then(step::PathDoesNotExist());
  EXPECT_EQ(InsertDiskDialog::IsInserted(&window, c.disk, path), c.inserted ? TRUE : FALSE);
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(
    Labels, IsInsertedTest,
    testing::Values(LabelCase{"DiskOne", {"qubdisk.1"}, "disk", 1, true, false},
                    LabelCase{"DiskTen", {"qubdisk.10"}, "disk", 10, true, false},
                    LabelCase{"NoLeadingZero", {"qubdisk.01"}, "disk", 1, false, false},
                    LabelCase{"TenIsNotOne", {"qubdisk.10"}, "disk", 1, false, false},
                    LabelCase{"AnotherDisk", {"qubdisk.2"}, "disk", 1, false, false},
                    LabelCase{"TrailingSeparator", {"qubdisk.2"}, "disk/", 2, true, false},
                    LabelCase{"DriveAndOtherCase", {"qubdisk.3"}, "A:\\DISK", 3, true, false},
                    LabelCase{"DriveWithSeparator", {"qubdisk.3"}, "A:\\disk\\", 3, true, false},
                    LabelCase{"PathMissing", {"qubdisk.1"}, "nowhere", 1, false, true},
                    LabelCase{"DriveNotMapped", {"qubdisk.1"}, "B:\\disk", 1, false, true}),
    CaseName());

// --- The dialog -------------------------------------------------------------

TEST_F(InsertDiskTest, AsksForTheDiskByNumberAndOffersThePath) {
  String source(Host("disk1").c_str());
  user.Then([&](ModalView& view) {
    EXPECT_EQ(view.ResourceId(), DIA_INSERTDISK);
    EXPECT_EQ(view.Title(), "QUB V1.3 installation");
    EXPECT_EQ(ControlText(view, RSC_FIXEDTEXT, 1), "Please insert");
    EXPECT_EQ(ControlText(view, RSC_FIXEDTEXT, 2), "Disk 7");
    EXPECT_EQ(ControlText(view, RSC_EDIT, 1), Host("disk1"));
    view.CloseBySystemMenu();
  });
  EXPECT_EQ(Run(source, 7), 0);  // closed through the system menu: no question
  EXPECT_STREQ(source.GetStr(), Host("disk1").c_str());
  EXPECT_TRUE(user.Done());
}

struct TypedCase {
  const char* name;
  const char* typed;  // below the scratch directory; "A:" paths on drive A
};

class TypedPathTest : public InsertDiskTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedPathTest, StoresTheRecognisedPathAsTyped) {
  MakeDisk("disk2", {"qubdisk.2"});
  env.Set("OS2_DRIVE_A", scratch.path());
  const std::string given(GetParam().typed);
  const std::string typed = given.rfind("A:", 0) == 0 ? given : Host(given);
  String source(Host("disk1").c_str());
  user.Then([&](ModalView& view) {
    view.Type(1, typed);
    view.Click(RSC_OKBUTTON, 1);
  });
  EXPECT_EQ(Run(source, 2), 1);
  EXPECT_STREQ(source.GetStr(), typed.c_str());
  EXPECT_TRUE(user.Done());
}

INSTANTIATE_TEST_SUITE_P(Paths, TypedPathTest,
                         testing::Values(TypedCase{"WithoutSeparator", "disk2"},
                                         TypedCase{"WithSeparator", "disk2/"},
                                         TypedCase{"DriveWithoutSeparator", "A:\\DISK2"},
                                         TypedCase{"DriveWithSeparator", "A:\\disk2\\"}),
                         CaseName());

TEST_F(InsertDiskTest, WrongDiskKeepsTheDialogOpenWithTheTextAsTyped) {
  MakeDisk("disk1", {"qubdisk.1"});
  MakeDisk("disk2", {"qubdisk.2"});
  String source(Host("disk1").c_str());
  Window* dialog = nullptr;
  user.Then([&](ModalView& view) {
        dialog = &view.GetWindow();
        view.Type(1, Host("disk1") + "/");
        view.PressKey(Qt::Key_Tab);  // the focus leaves the path field
        view.Click(RSC_OKBUTTON, 1);
      })
      .Then([&](ModalView& box) {
        // OK gave the path field the focus before it looked for the disk.
        for (const SeamControl& control : ModalView(*dialog).Controls()) {
          if (control.type == RSC_EDIT) {
            EXPECT_TRUE(control.focused);
          }
        }
        WrongDiskBox()(box);
        AfterBoxIsGone(box, [&] {
          ModalView again(*dialog);
          EXPECT_EQ(ControlText(again, RSC_EDIT, 1), Host("disk1") + "/");
          again.Type(1, Host("disk2"));
          again.Click(RSC_OKBUTTON, 1);
        });
      });
  EXPECT_EQ(Run(source, 2), 1);
  EXPECT_STREQ(source.GetStr(), Host("disk2").c_str());
  EXPECT_TRUE(user.Done());
}

TEST_F(InsertDiskTest, MissingPathShowsBothBoxes) {
  String source(Host("disk1").c_str());
  Window* dialog = nullptr;
  user.Then([&](ModalView& view) {
        dialog = &view.GetWindow();
        view.Type(1, Host("nowhere"));
        view.Click(RSC_OKBUTTON, 1);
      })
      .Then(step::PathDoesNotExist())
      .Then([&](ModalView& box) {
        WrongDiskBox()(box);
        AfterBoxIsGone(box, [&] { ModalView(*dialog).CloseBySystemMenu(); });
      });
  EXPECT_EQ(Run(source, 1), 0);
  EXPECT_STREQ(source.GetStr(), Host("disk1").c_str());
  EXPECT_TRUE(user.Done());
}

// The box about the missing path cannot be created: the error exit with
// "256", whose quit then ends the dialog with 0 and shows no further box.
TEST_F(InsertDiskTest, MissingPathBoxThatCannotBeCreatedIsTheErrorExit) {
  String source(Host("disk1").c_str());
  user.Then([&](ModalView& view) {
        view.Type(1, Host("nowhere"));
        FailNextNothrowNew();
        view.Click(RSC_OKBUTTON, 1);
      })
      .Then([](ModalView& view) {
        EXPECT_EQ(view.ResourceId(), DIA_ERROREXIT);
        EXPECT_EQ(ControlText(view, RSC_FIXEDTEXT, 3), "256");
        view.Click(RSC_OKBUTTON, 1);
      });
  EXPECT_EQ(Run(source, 1), 0);
  EXPECT_STREQ(source.GetStr(), Host("disk1").c_str());
  EXPECT_TRUE(user.Done());
}

TEST_F(InsertDiskTest, CancelAnsweredYesEndsWithZero) {
  String source(Host("disk1").c_str());
  user.Then([](ModalView& view) { view.Click(RSC_CANCELBUTTON, 1); }).Then(step::ReallyExit(true));
  EXPECT_EQ(Run(source, 2), 0);
  EXPECT_STREQ(source.GetStr(), Host("disk1").c_str());
  EXPECT_TRUE(user.Done());
}

TEST_F(InsertDiskTest, CancelAnsweredNoKeepsTheDialogAndItsInput) {
  MakeDisk("disk2", {"qubdisk.2"});
  String source(Host("disk1").c_str());
  Window* dialog = nullptr;
  user.Then([&](ModalView& view) {
        dialog = &view.GetWindow();
        view.Type(1, Host("disk2"));
        view.Click(RSC_CANCELBUTTON, 1);
      })
      .Then([&](ModalView& box) {
        step::ReallyExit(false)(box);
        AfterBoxIsGone(box, [&] {
          ModalView again(*dialog);
          EXPECT_EQ(ControlText(again, RSC_EDIT, 1), Host("disk2"));
          again.Click(RSC_OKBUTTON, 1);
        });
      });
  EXPECT_EQ(Run(source, 2), 1);
  EXPECT_STREQ(source.GetStr(), Host("disk2").c_str());
  EXPECT_TRUE(user.Done());
}

}  // namespace
