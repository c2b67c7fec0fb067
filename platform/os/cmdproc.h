// The layer's command processor: runs a command file of drive lines ("D:"),
// cd lines ("cd PATH") and program lines ("NAME ARG ARG").
//
// A new command processor starts on the Linux root as its current drive. A
// drive line makes that drive current and its directory the working
// directory; the drive letter reaches every program started afterwards in
// the environment variable OS2_CURRENT_DRIVE (kCurrentDriveVariable), unset
// while the Linux root is current. A rooted cd path lies on the current
// drive. A program line's NAME is a host path (looked for in the working
// directory when relative, case-insensitively); the program is started with
// execv, never through a shell, and waited for. A *.exe program file without
// its owner's execute permission is given it first. A line whose program
// cannot be found or started (every line that is neither a drive nor a cd
// line is taken for a program line) is reported on the error stream and
// passed over, and the run's status then says so.
//
// The command file is read whole before its first line runs. A file longer
// than 1 MB, a line longer than 1024 characters (line end not counted), a
// NUL byte or a read error ends the run before any line has run.
#ifndef PLATFORM_OS_CMDPROC_H
#define PLATFORM_OS_CMDPROC_H

// Runs inputs "/C FILE" (FILE the command file's host path, the rest of the
// inputs after "/C" and its blanks). Returns the exit status of the last
// program started (0 when none), 127 when a program line's program could
// not be started, 1 when the inputs or the command file cannot be used.
// Changes the working directory and the environment of the calling process.
int RunCommandProcessor(const char* inputs);

#endif
