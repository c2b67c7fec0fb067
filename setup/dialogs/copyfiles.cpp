// The copy engine runs inside the copy dialog's own modal loop: Execute arms
// a one-second timer, whose tick posts user event 2, and the application
// hands that event to Copy. Copy works disk by disk: it recognises the disk
// by its label file (or asks for it), then walks the chosen groups' file
// lists, unpacking whole archives straight from the disk and copying the
// parts of split archives into the target directory, where the last part
// to arrive starts the join and the unpacking of the joined archive.
//
// The interface stays live through the reschedule step that precedes every
// file entry, copy and callback; a confirmed Cancel only sets a flag, which
// the work reads at those check points (IsCancelled). A damaged archive or
// a failed write ends the process inside the archive library; its error
// callback ends the dialog and shows the error notice first.
//
// Progress is one percentage over all items (copied parts, joins, archive
// members), each weighted by its bytes against totalBytes. The arithmetic
// runs in extended precision and is rounded to double only where a value is
// stored, as on the original machine, which decides the last unit.
#include "setup/dialogs/copyfiles.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "ar/ar.h"
#include "platform/os/hostfs.h"
#include "platform/tools/filestat.h"
#include "setup/app.h"
#include "setup/dialogs/dialogtools.h"
#include "setup/dialogs/insertdisk.h"

namespace {

// Files are copied and joined through one buffer of this size.
constexpr size_t kBlockSize = 512;

// The start timer's delay.
constexpr unsigned long kStartDelay = 1000;

// The overall percentages past which the second and third pictures show.
constexpr double kSecondPictureAbove = 15.0;
constexpr double kThirdPictureAbove = 80.0;

// Truncates toward zero; values beyond an int stick at its limits and a
// value that is no number gives 0, so that no conversion is undefined.
int TruncateToInt(long double value) {
  if (!(value == value)) return 0;
  if (value >= static_cast<long double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<long double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// A name that stays inside the directory it is joined to: not empty, no
// separator, no drive, not "." or "..". The setup description is read as
// it stands, so its names are checked before anything is built from them.
BOOL IsPlainFileName(const String& name) {
  if (name.Len() == 0) return FALSE;
  const std::string text(name.GetStr(), name.Len());
  if (text == "." || text == "..") return FALSE;
  return text.find_first_of("\\/:") == std::string::npos;
}

// The archive's name and all its part names are plain file names.
BOOL HasPlainNames(const FileData& file) {
  if (!file.name || !IsPlainFileName(*file.name)) return FALSE;
  if (!file.parts) return TRUE;
  for (uint32_t i = 0; i < file.parts->Count(); ++i) {
    const auto* part = static_cast<const PartData*>(file.parts->GETOBJECT(i));
    if (part && (!part->name || !IsPlainFileName(*part->name))) return FALSE;
  }
  return TRUE;
}

// A file is present on the disk when it opens for reading.
BOOL IsPresent(const DirEntry& file) {
  FILE* probe = host_fopen(file.GETFULL(), "r");
  if (!probe) return FALSE;
  std::fclose(probe);
  return TRUE;
}

// name within directory.
DirEntry EntryIn(DirEntry directory, const String& name) {
  directory += DirEntry(name);
  return directory;
}

}  // namespace

CopyFilesDialog* CopyFilesDialog::theCopyFilesDialog = nullptr;

CopyFilesDialog::CopyFilesDialog(Window* parent, const char* sourceDir, const char* destDir,
                                 SetupInfReader& reader, unsigned char installQub,
                                 unsigned char installHlp, unsigned char installEx)
    : ModalDialogID_DIA_COPYFILES(parent, ResId(DIA_COPYFILES), 1),
      sourceDir(sourceDir),
      destDir(destDir),
      reader(&reader),
      currentDisk(1),
      cancelled(0),
      installQub(installQub),
      installHlp(installHlp),
      installEx(installEx),
      totalBytes(0.0),
      overallPercent(0.0),
      currentWeight(0.0),
      lastFilePercent(0.0),
      bitmapStage(0),
      startTimer(nullptr),
      askingCancel(0),
      copyDeferred(0),
      shownMainWindow(nullptr),
      joinedInUnpack(nullptr) {
  // Its own place, not the centring rule: from the output size, unclamped.
  const Size screen = SYSTEM::GETSCREENSIZEPIXEL();
  const Size own = GETOUTPUTSIZEPIXEL();
  const long x = (screen.Width() - own.Width()) / 8;
  const long y = ((screen.Height() - own.Height()) / 4) * 3;
  CHANGEPOSPIXEL(Point(x, y));

  app.POSTUSEREVENT(kEventFirstPicture, nullptr);
  bitmapStage = 1;

  aCancelButton1.CHANGECLICKHDL(Link(this, &CopyFilesDialog::CancelHdl));

  if (installQub) {
    totalBytes += static_cast<double>(reader.QubSize());
    totalBytes += static_cast<double>(reader.QubTempSize());
  }
  if (installHlp) {
    totalBytes += static_cast<double>(reader.HlpSize());
    totalBytes += static_cast<double>(reader.HlpTempSize());
  }
  if (installEx) {
    totalBytes += static_cast<double>(reader.Ex_Size());
    totalBytes += static_cast<double>(reader.Ex_TempSize());
  }

  theCopyFilesDialog = this;
  SetStartNotifyFunc(&CopyFilesDialog::StartNotifyFunc);
  SetProgressNotifyFunc(&CopyFilesDialog::ProgressNotifyFunc);
  SetCreatePathCallbackFunc(&CopyFilesDialog::CreatePathCallbackFunc);
  SetErrorNotifyFunc(&CopyFilesDialog::ErrorNotifyFunc);
}

CopyFilesDialog::~CopyFilesDialog() {
  // A dialog ended within its first second leaves its timer unfired.
  delete startTimer;
  LetGoOfTheLibrary();
}

int CopyFilesDialog::Execute() {
  startTimer = new Timer;
  startTimer->CHANGETIMEOUT(kStartDelay);
  startTimer->CHANGETIMEOUTHDL(Link(this, &CopyFilesDialog::TimeOutHdl));
  startTimer->START();
  return ModalDialog::Execute();
}

void CopyFilesDialog::TimeOutHdl(Timer* timer) {
  timer->STOP();
  delete timer;
  startTimer = nullptr;
  app.POSTUSEREVENT(kEventCopy, this);
}

void CopyFilesDialog::Copy() {
  if (cancelled) return;
  // Not under the cancel question: its answer starts the copy (CancelHdl).
  if (askingCancel) {
    copyDeferred = 1;
    return;
  }
  if (app.mainWindow && app.mainWindow->ISVISIBLE()) shownMainWindow = app.mainWindow;

  aFixedText1.SETTEXT(String("Please wait while the QUB V1.3 files are copied to your system..."));
  aControl1.SetPercent(0);
  app.Delay(1);
  if (IsCancelled()) {
    ENDDIALOG(0);
    return;
  }

  struct Group {
    unsigned char chosen;
    List& files;
  };
  const Group groups[] = {{installQub, reader->qubFiles},
                          {installHlp, reader->hlpFiles},
                          {installEx, reader->ex_Files}};

  // A whole archive counts 1, a split archive 1 for its join and 1 a part.
  unsigned long remaining = 0;
  if (installQub) remaining += reader->GetQubFileCount() + reader->GetQubTempFileCount();
  if (installHlp) remaining += reader->GetHlpFileCount() + reader->GetHlpTempFileCount();
  if (installEx) remaining += reader->GetEx_FileCount() + reader->GetEx_TempFileCount();
  if (remaining == 0) {
    ENDDIALOG(1);
    return;
  }

  for (;;) {
    BOOL inserted = InsertDiskDialog::IsInserted(this, currentDisk, sourceDir);
    if (!inserted) inserted = InsertDisk();
    if (IsCancelled() || !inserted) {
      ENDDIALOG(0);
      return;
    }
    ++currentDisk;
    DirEntry directory(sourceDir);

    // A failed group does not keep the other groups of the pass from
    // their work.
    BOOL failed = FALSE;
    for (const Group& group : groups) {
      if (!group.chosen) continue;
      if (!ProcessContainer(group.files, directory, remaining)) failed = TRUE;
      if (IsCancelled()) return;
    }
    if (failed) {
      ENDDIALOG(0);
      return;
    }
    if (remaining == 0) {
      ENDDIALOG(1);
      return;
    }
  }
}

BOOL CopyFilesDialog::InsertDisk() {
  InsertDiskDialog* dialog = new (std::nothrow) InsertDiskDialog(this, sourceDir, currentDisk);
  if (!dialog) return FALSE;
  const short result = dialog->Execute();
  delete dialog;
  return result != 0;
}

BOOL CopyFilesDialog::ProcessContainer(List& list, DirEntry& directory, unsigned long& remaining) {
  const DirEntry base(directory);
  for (uint32_t i = 0; i < list.Count(); ++i) {
    app.RESCHEDULE();
    FileData* file = static_cast<FileData*>(list.GETOBJECT(i));
    if (file && !file->IsProcessed()) {
      if (!HasPlainNames(*file)) {
        ENDDIALOG(0);
        return FALSE;
      }
      FileParts* parts = file->parts;
      if (parts && parts->Count() > 0) {
        for (uint32_t p = 0; p < parts->Count(); ++p) {
          PartData* part = static_cast<PartData*>(parts->GETOBJECT(p));
          if (!part || part->IsProcessed()) continue;
          DirEntry entry = EntryIn(base, *part->name);
          if (!IsPresent(entry)) continue;
          if (!CopyFile(entry)) {
            ENDDIALOG(0);
            return FALSE;
          }
          --remaining;
          part->SetProcessed();
          ++parts->processedParts;
          if (parts->processedParts == parts->Count()) {
            if (!ConcatCleanExtractFile(file)) {
              ENDDIALOG(0);
              return FALSE;
            }
            --remaining;
            file->SetProcessed();
          }
        }
      } else if (!parts) {
        DirEntry entry = EntryIn(base, *file->name);
        if (IsPresent(entry)) {
          if (!ExtractFile(entry)) {
            ENDDIALOG(0);
            return FALSE;
          }
          --remaining;
          file->SetProcessed();
        }
      }
    }
    if (IsCancelled()) {
      ENDDIALOG(0);
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CopyFilesDialog::CopyFile(DirEntry& source) {
  const DirEntry destination = EntryIn(DirEntry(destDir), source.GETNAME());
  return CopyFile(source.GETFULL(), destination.GETFULL(), FILESTAT(source).GetSize());
}

BOOL CopyFilesDialog::CopyFile(const String& source, const String& destination,
                               unsigned long size) {
  if (!DialogAtCheckPoint()) return FALSE;
  // Opening the destination would empty the source itself.
  if (host_same_file(source, destination)) return FALSE;

  aFixedText3.SETTEXT(DirEntry(source).GETNAME());
  const uint32_t bytes = static_cast<uint32_t>(size);
  currentWeight = Weight(bytes);
  lastFilePercent = 0.0;

  FILE* in = host_fopen(source, "rb");
  if (!in) return FALSE;
  FILE* out = host_fopen(destination, "wb");
  std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBlockSize]);
  if (!out || !buffer) {
    std::fclose(in);
    if (out) std::fclose(out);
    return FALSE;
  }

  uint32_t left = bytes;
  while (left > 0) {
    const size_t n = left < kBlockSize ? left : kBlockSize;
    if (std::fread(buffer.get(), n, 1, in) != 1 || std::fwrite(buffer.get(), n, 1, out) != 1) break;
    left -= static_cast<uint32_t>(n);
    const int percent = TruncateToInt(static_cast<long double>(bytes - left) / bytes * 100.0L);
    if (lastFilePercent < percent) ProgressNotifyFunc(percent);
  }
  std::fclose(in);
  // A full disk may show only when the buffered rest is written.
  const BOOL closed = std::fclose(out) == 0;
  return left == 0 && closed;
}

BOOL CopyFilesDialog::ConcatCleanExtractFile(FileData* file) {
  if (!theCopyFilesDialog) return FALSE;
  FileParts& parts = *file->parts;
  const int32_t tempSize = parts.partsTempSize;
  currentWeight = Weight(tempSize);
  lastFilePercent = 0.0;

  std::unique_ptr<char[]> buffer(new (std::nothrow) char[kBlockSize]);
  if (!buffer) return FALSE;
  DirEntry joined = EntryIn(DirEntry(destDir), *file->name);
  FILE* out = host_fopen(joined.GETFULL(), "wb");
  if (!out) return FALSE;
  aFixedText3.SETTEXT(*file->name);

  // The list holds the parts in reverse order of the parts line.
  BOOL ok = TRUE;
  uint32_t joinedBytes = 0;
  for (uint32_t i = parts.Count(); ok && i-- > 0;) {
    const auto* part = static_cast<const PartData*>(parts.GETOBJECT(i));
    FILE* in = host_fopen(EntryIn(DirEntry(destDir), *part->name).GETFULL(), "rb");
    if (!in) {
      ok = FALSE;
      break;
    }
    size_t n;
    while (ok && (n = std::fread(buffer.get(), 1, kBlockSize, in)) > 0) {
      if (std::fwrite(buffer.get(), n, 1, out) != 1) {
        ok = FALSE;
        break;
      }
      joinedBytes += static_cast<uint32_t>(n);
      // No temporary size: the join has no share to report.
      if (tempSize != 0) {
        const int percent =
            TruncateToInt(static_cast<long double>(joinedBytes) / tempSize * 100.0L);
        if (lastFilePercent < percent) ProgressNotifyFunc(percent);
      }
    }
    // A read error is not the end of the part.
    if (std::ferror(in)) ok = FALSE;
    std::fclose(in);
  }
  if (std::fclose(out) != 0) ok = FALSE;
  if (!ok) return FALSE;

  // The parts go only once the joined archive is whole on the disk.
  for (uint32_t i = parts.Count(); i-- > 0;) {
    const auto* part = static_cast<const PartData*>(parts.GETOBJECT(i));
    EntryIn(DirEntry(destDir), *part->name).KILL();
  }
  joinedInUnpack = &joined;
  const BOOL extracted = ExtractFile(joined);
  joinedInUnpack = nullptr;
  joined.KILL();
  return extracted;
}

BOOL CopyFilesDialog::ExtractFile(DirEntry& archive) {
  // Only the low byte of the result counts, as in a byte-sized boolean.
  const BOOL opened = static_cast<BOOL>(Extract(archive.GETFULL(), destDir));
  // A member passed over unwritten is a file missing from the product.
  return opened && GetSkippedCount() == 0;
}

void CopyFilesDialog::CancelHdl(Button*) {
  askingCancel = 1;
  const BOOL confirmed = DialogTools::ConfirmCancel(this);
  askingCancel = 0;
  if (confirmed) {
    cancelled = 1;
    ENDDIALOG(0);
  } else if (copyDeferred) {
    copyDeferred = 0;
    app.POSTUSEREVENT(kEventCopy, this);
  }
}

void CopyFilesDialog::StartNotifyFunc(char* name, unsigned long, unsigned long size) {
  CopyFilesDialog* dialog = DialogAtCheckPoint();
  if (!dialog) return;
  dialog->aFixedText3.SETTEXT(String(name));
  dialog->lastFilePercent = 0.0;
  dialog->currentWeight = dialog->Weight(static_cast<uint32_t>(size));
}

void CopyFilesDialog::ProgressNotifyFunc(int percent) {
  CopyFilesDialog* dialog = DialogAtCheckPoint();
  if (!dialog) return;
  const int step = TruncateToInt(static_cast<long double>(percent) - dialog->lastFilePercent);
  const long double sum =
      static_cast<long double>(step) * dialog->currentWeight + dialog->overallPercent;
  // The bar takes the extended sum; the pictures compare the stored one.
  dialog->aControl1.SetPercent(TruncateToInt(sum));
  dialog->overallPercent = static_cast<double>(sum);

  if (dialog->overallPercent > kSecondPictureAbove && dialog->bitmapStage < 2) {
    app.POSTUSEREVENT(kEventSecondPicture, nullptr);
    app.Delay(1);
    dialog->bitmapStage = 2;
  } else if (dialog->overallPercent > kThirdPictureAbove && dialog->bitmapStage < 3) {
    app.POSTUSEREVENT(kEventThirdPicture, nullptr);
    app.Delay(1);
    dialog->bitmapStage = 3;
  }
  dialog->lastFilePercent = percent;
}

void CopyFilesDialog::CreatePathCallbackFunc(const char* path) {
  app.RESCHEDULE();
  if (!theCopyFilesDialog) return;
  DirEntry(String(path)).CREATEPATH();
}

void CopyFilesDialog::ErrorNotifyFunc(const char* message) {
  CopyFilesDialog* dialog = theCopyFilesDialog;
  if (!dialog) return;
  // The library is in the middle of its report: while the notice is open,
  // neither the engine nor the dialog's Cancel may run again.
  LetGoOfTheLibrary();
  dialog->ENDDIALOG(0);
  // The library has removed the member it was writing; the joined archive,
  // which holds the damaged bytes, goes as it would after its unpacking.
  if (dialog->joinedInUnpack) dialog->joinedInUnpack->KILL();
  app.ErrorExit(message);
}

void CopyFilesDialog::LetGoOfTheLibrary() {
  SetStartNotifyFunc(nullptr);
  SetProgressNotifyFunc(nullptr);
  SetCreatePathCallbackFunc(nullptr);
  SetErrorNotifyFunc(nullptr);
  theCopyFilesDialog = nullptr;
}

CopyFilesDialog* CopyFilesDialog::DialogAtCheckPoint() {
  app.RESCHEDULE();
  CopyFilesDialog* dialog = theCopyFilesDialog;
  if (!dialog) return nullptr;
  if (dialog->IsCancelled()) {
    Abort();
    return nullptr;
  }
  return dialog;
}

BOOL CopyFilesDialog::IsCancelled() {
  if (!cancelled && shownMainWindow && !shownMainWindow->ISVISIBLE()) {
    cancelled = 1;
    ENDDIALOG(0);
  }
  return cancelled;
}

double CopyFilesDialog::Weight(long double bytes) const {
  if (totalBytes == 0.0) return 0.0;
  const double share = static_cast<double>(bytes / totalBytes * 100.0L);
  return static_cast<double>(share / 100.0L);
}
