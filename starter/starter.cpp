// QUBINST1: the console starter of the QUB V1.3 installation.
//
// Settles a temporary and a source directory, unpacks the installer archive
// qub_inst.ar_ into the temporary directory, writes the list file
// qubinst.tmp and the command file istarter.cmd there, and starts the
// command processor on the command file in a new, independent session.
//
// Exit status 0 once the session is started; -1 after a message on the
// error stream when the archive cannot be opened or a member of it cannot be
// unpacked, the list file or the command file cannot be created or written
// in full, or the session cannot be started: the installer must not run
// without its files or on a list or command file that lacks lines. The
// archive library ends the process with status 8 on a damaged archive.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ar/ar.h"
#include "platform/os/hostfs.h"
#include "platform/os/os2.h"
#include "shared/distfiles.h"

namespace {

// Buffer sizes; every text is checked against them before it is copied.
constexpr size_t PROGRAM_NAME_SIZE = 200;
constexpr size_t MODULE_PATH_SIZE = 300;
constexpr size_t ANSWER_SIZE = 300;
// The session inputs ("/C " + temporary directory + "istarter.cmd") fit
// 261 bytes, so the temporary directory holds at most 245 characters.
constexpr size_t TEMP_DIR_MAX = 245;
// Room for the backslash that completes a typed answer.
constexpr size_t ANSWER_MAX = ANSWER_SIZE - 2;

char* tempDir = nullptr;    // ends with a backslash, or empty
char* sourceDir = nullptr;  // MODULE_PATH_SIZE bytes; ends with a backslash
FILE* listFile = nullptr;   // the list file, later the command file
int dotCount = 0;           // one more than the dots of the current member

const char* separator = nullptr;  // one backslash
char answer[ANSWER_SIZE];

const char* const TEMP_PROMPT =
    "\n\nNo temporary path is defined in your system!"
    "\nThis installation procedure requires a directory\n"
    "for temporary storage of some installation files.\n"
    "Please enter the name of a existing directory: ";
// The answer is typed after one blank on a new line.
const char* const SOURCE_PROMPT = "\nWhere are you installing from?\n ";

char* concat(const char* a, const char* b) {
  char* s = static_cast<char*>(malloc(strlen(a) + strlen(b) + 1));
  strcpy(s, a);
  strcat(s, b);
  return s;
}

bool ends_with_separator(const char* s) {
  size_t n = strlen(s);
  return n > 0 && s[n - 1] == separator[0];
}

// Reads one word delimited by white space into answer and discards the rest
// of the typed line. A word that holds a control character (a NUL byte
// would end the text early: an answer that began with one would name the
// root) or is longer than ANSWER_MAX is consumed and refused (false). End of
// input before a word ends the program: there is nobody to ask any more.
bool read_answer() {
  fflush(stdout);
  int c;
  do c = getchar();
  while (c != EOF && isspace(c));
  if (c == EOF) {
    fprintf(stderr, "\nend of input: no directory given\n");
    exit(1);
  }
  size_t length = 0;
  bool control = false;
  for (; c != EOF && !isspace(c); c = getchar()) {
    if (iscntrl(c)) control = true;
    if (length < ANSWER_MAX) answer[length] = static_cast<char>(c);
    ++length;
  }
  while (c != EOF && c != '\n') c = getchar();
  if (control) {
    printf(
        "\nthe name you entered must not contain control characters\n"
        "please try again\n");
    return false;
  }
  if (length > ANSWER_MAX) {
    printf(
        "\nthe name you entered is longer than %zu characters\n"
        "please try again\n",
        ANSWER_MAX);
    return false;
  }
  answer[length] = '\0';
  return true;
}

// Prints prompt and reads an answer until one is taken, the prompt again
// after each refusal; then completes the answer with a backslash.
void ask_directory(const char* prompt) {
  do printf("%s", prompt);
  while (!read_answer());
  if (!ends_with_separator(answer)) strcat(answer, separator);
}

// A colon that is not the drive's: the command file's drive line would take
// the text before it for a drive.
bool holds_stray_colon(const char* dir) {
  for (const char* p = strchr(dir, ':'); p; p = strchr(p + 1, ':'))
    if (p != dir + 1 || !isalpha(static_cast<unsigned char>(dir[0]))) return true;
  return false;
}

// The temporary directory goes into the command file, whose program line is
// split at blanks, whose lines end at a line end and whose drive line ends
// at the first colon: a name that holds such characters, or that is too
// long for the session inputs, cannot be used.
bool temp_dir_usable(const char* dir) {
  const char* problem = nullptr;
  if (strlen(dir) > TEMP_DIR_MAX) {
    problem = "the name is longer than 245 characters";
  } else {
    for (const char* p = dir; *p && !problem; ++p)
      if (*p == ' ' || iscntrl(static_cast<unsigned char>(*p)))
        problem = "the name must not contain blanks or control characters";
  }
  if (!problem && holds_stray_colon(dir))
    problem = "the name must not contain a colon other than the drive's";
  if (!problem) return true;
  printf("\nproblems with directory %s\n%s\nplease try again\n", dir, problem);
  return false;
}

// True when a probe file can be created (and is then deleted) in tempDir.
bool probe_temp_dir() {
  char* probe = concat(tempDir, "qub.tmp");
  FILE* f = host_fopen(probe, "w");
  if (f) {
    fclose(f);
    host_remove(probe);
  }
  free(probe);
  return f != nullptr;
}

void GetTempDirectory() {
  static const char* const names[] = {"temp", "tmp", "TEMP", "TMP"};
  const char* value = nullptr;
  for (const char* name : names)
    if ((value = getenv(name)) != nullptr) break;
  if (value) {
    tempDir =
        (*value && !ends_with_separator(value)) ? concat(value, separator) : concat(value, "");
  }
  for (;;) {
    if (!tempDir) {
      ask_directory(TEMP_PROMPT);
      tempDir = concat(answer, "");
    }
    if (temp_dir_usable(tempDir)) {
      if (probe_temp_dir()) return;
      printf("\nproblems with directory %s\n", tempDir);
      printf("please try again\n");
    }
    free(tempDir);
    tempDir = nullptr;
  }
}

bool holds_setup_description(const char* dir) {
  char* path = concat(dir, kSetupDescriptionName);
  bool found = host_access(path, 0) == 0;
  free(path);
  return found;
}

void GetSourceDirectory() {
  char* last = strrchr(sourceDir, separator[0]);
  if (last)
    last[1] = '\0';
  else
    sourceDir[0] = '\0';
  if (sourceDir[0] && holds_setup_description(sourceDir)) return;
  for (;;) {
    ask_directory(SOURCE_PROMPT);
    strcpy(sourceDir, answer);
    if (holds_setup_description(sourceDir)) return;
    printf(
        "The directory %s\nseems not to be the directory where the\n"
        "QUB 1.3 installation files reside in!\nPlease try again\n",
        sourceDir);
  }
}

void ConsoleStartNotify(char* name, unsigned long, unsigned long) {
  printf("\n%s ", name);
  fflush(stdout);
  dotCount = 1;
  fputs(name, listFile);
  fputc('\n', listFile);
}

void ConsoleProgressNotify(int percent) {
  if (percent > 5 * dotCount) {
    ++dotCount;
    printf(".");
    fflush(stdout);
  }
}

// The module handle of the running program, queried by its name as started
// with ".exe" added unless the name already holds it.
HMODULE query_module_handle(const char* programName) {
  HMODULE handle = 0;
  size_t length = strlen(programName);
  bool hasExtension = strstr(programName, ".exe") || strstr(programName, ".EXE");
  if (length + (hasExtension ? 0 : 4) >= PROGRAM_NAME_SIZE) {
    printf("the program name is too long\n");
    printf("error 1\n");
    return 0;
  }
  char* name = static_cast<char*>(malloc(PROGRAM_NAME_SIZE));
  strcpy(name, programName);
  if (!hasExtension) strcat(name, ".exe");
  if (DosQueryModuleHandle(name, &handle) != 0) {
    printf("error 1\n");
    handle = 0;
  }
  free(name);
  return handle;
}

// Closes listFile; false, with a message naming the file, when anything
// written to it was not stored (a full disk shows at the latest here).
bool close_output(const char* path) {
  const bool failed = ferror(listFile) != 0;
  const bool closed = fclose(listFile) == 0;
  listFile = nullptr;
  if (failed || !closed) {
    fprintf(stderr, "\ncannot write %s\n", path);
    return false;
  }
  return true;
}

// The list file: the two directories, a line for every member that the
// extraction starts, then the command file's name. False, with a message,
// when the file cannot be created (then nothing is unpacked), the archive
// cannot be opened, a member of it was passed over unwritten (any of them
// may be the installer) or the file is not written in full.
bool write_list_file(const char* path) {
  listFile = host_fopen(path, "w");
  if (!listFile) {
    fprintf(stderr, "\ncannot write %s\n", path);
    return false;
  }
  fprintf(listFile, "%s\n", tempDir);
  fprintf(listFile, "%s\n", sourceDir);

  char* archive = concat(sourceDir, kBootArchiveName);
  const bool opened = Extract(archive, tempDir) != 0;
  if (!opened) fprintf(stderr, "\ncannot open %s\n", archive);
  const unsigned long skipped = opened ? GetSkippedCount() : 0;
  if (skipped != 0) fprintf(stderr, "\ncannot unpack %lu member(s) of %s\n", skipped, archive);
  free(archive);

  fprintf(listFile, "%s\n", kCommandFileName);
  const bool written = close_output(path);
  return opened && skipped == 0 && written;
}

// The command file: drive line, cd line (a root directory gives "cd \"),
// then the installer's command line. False, with a message, when it cannot
// be created or written in full.
bool write_command_file(const char* path) {
  listFile = host_fopen(path, "w");
  if (!listFile) {
    fprintf(stderr, "\ncannot write %s\n", path);
    return false;
  }
  int length = static_cast<int>(strlen(tempDir));
  if (length > 0) {
    const char* dir = tempDir;
    if (strchr(tempDir, ':')) {
      fprintf(listFile, "%c:\n", tempDir[0]);
      dir += 2;
      length -= 2;
    }
    --length;
    if (length > 0)
      fprintf(listFile, "cd %.*s\n", length, dir);
    else
      fprintf(listFile, "cd %s\n", separator);
  }
  fprintf(listFile, "%s %s %s%s\n", kInstallerFileName, kInstallerArgument, tempDir, kListFileName);
  return close_output(path);
}

// Starts the command processor on the command file in a new, independent
// session; false, with a message, when it cannot be started.
bool start_session(const char* commandFile) {
  char* inputs = concat("/C ", commandFile);
  STARTDATA startData;
  memset(&startData, 0, sizeof startData);
  startData.Length = 60;
  startData.PgmInputs = reinterpret_cast<PBYTE>(inputs);
  ULONG sessionId = 0;
  PID processId = 0;
  fflush(stdout);
  const bool started = DosStartSession(&startData, &sessionId, &processId) == NO_ERROR;
  if (!started) fprintf(stderr, "\ncannot start a session for %s\n", commandFile);
  free(inputs);
  return started;
}

}  // namespace

int main(int, char** argv) {
  separator = "\\";

  HMODULE module = query_module_handle(argv[0] ? argv[0] : "");
  sourceDir = static_cast<char*>(calloc(MODULE_PATH_SIZE, 1));
  if (DosQueryModuleName(module, MODULE_PATH_SIZE, sourceDir) != 0 ||
      memchr(sourceDir, '\0', MODULE_PATH_SIZE) == nullptr) {
    printf("error 2\n");
    sourceDir[0] = '\0';
  }

  printf("\n\nWelcome to QUB 1.3\n\n");
  GetTempDirectory();
  GetSourceDirectory();

  printf("\n\nUsing temporary directory: %s\n", tempDir);
  printf("Installing from %s\n", sourceDir);
  printf("extracting archive - please be patient\n\n");

  SetStartNotifyFunc(ConsoleStartNotify);
  SetProgressNotifyFunc(ConsoleProgressNotify);

  // The session starts only on a complete list file and command file.
  char* listPath = concat(tempDir, kListFileName);
  char* commandFile = concat(tempDir, kCommandFileName);
  const bool started =
      write_list_file(listPath) && write_command_file(commandFile) && start_session(commandFile);

  free(commandFile);
  free(listPath);
  free(tempDir);
  free(sourceDir);
  return started ? 0 : -1;
}
