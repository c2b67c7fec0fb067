// The control program calls that the system's code makes, with the types
// and names it uses, on Linux.
#ifndef PLATFORM_OS_OS2_H
#define PLATFORM_OS_OS2_H

#include <cstdint>

typedef uint8_t BYTE;
typedef BYTE* PBYTE;
typedef uint16_t USHORT;
typedef uint32_t ULONG;
typedef ULONG* PULONG;
typedef char CHAR;
typedef CHAR* PCHAR;
typedef char* PSZ;
typedef const char* PCSZ;
typedef void* PVOID;

typedef ULONG APIRET;
typedef ULONG HMODULE;
typedef HMODULE* PHMODULE;
typedef ULONG PID;
typedef PID* PPID;

// Return codes (0 is success; every other value a failure).
constexpr APIRET NO_ERROR = 0;
constexpr APIRET ERROR_FILE_NOT_FOUND = 2;
constexpr APIRET ERROR_PATH_NOT_FOUND = 3;
constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr APIRET ERROR_INVALID_DRIVE = 15;
constexpr APIRET ERROR_NOT_READY = 21;
constexpr APIRET ERROR_BAD_LENGTH = 24;
constexpr APIRET ERROR_INVALID_PARAMETER = 87;
constexpr APIRET ERROR_BUFFER_OVERFLOW = 111;
constexpr APIRET ERROR_INVALID_LEVEL = 124;
constexpr APIRET ERROR_MOD_NOT_FOUND = 126;

// --- Modules ----------------------------------------------------------------

// The handle of the running program when the last component of name, with
// or without ".exe", equals the program file's name (case-insensitively);
// ERROR_MOD_NOT_FOUND otherwise.
APIRET DosQueryModuleHandle(PCSZ name, PHMODULE module);

// The running program's full path in host form, NUL-terminated, into the
// length bytes of buffer; ERROR_BAD_LENGTH when it does not fit. Every
// handle names the running program, 0 (what a failed handle query leaves)
// included.
APIRET DosQueryModuleName(HMODULE module, ULONG length, PCHAR buffer);

// --- Free space -------------------------------------------------------------

constexpr ULONG FSIL_ALLOC = 1;

// The allocation record of information level FSIL_ALLOC. The layout is this
// layer's own (natural alignment, sizeof 20); callers reach it through its
// fields only.
struct FSALLOCATE {
  ULONG idFileSystem;
  ULONG cSectorUnit;  // sectors per allocation unit
  ULONG cUnit;        // allocation units
  ULONG cUnitAvail;   // free allocation units
  USHORT cbSector;    // bytes per sector: 512
};
typedef FSALLOCATE* PFSALLOCATE;

// Drive 1 is A, ..., 26 is Z; 0 the current drive (the Linux root when no
// drive line made another current). Fills an FSALLOCATE from statvfs of the
// drive's host directory; values beyond 32 bits are clamped.
// ERROR_INVALID_DRIVE for an unmapped drive or a number above 26,
// ERROR_INVALID_LEVEL for a level other than FSIL_ALLOC, ERROR_BUFFER_OVERFLOW
// for a buffer smaller than the record.
APIRET DosQueryFSInfo(ULONG drive, ULONG level, PVOID buffer, ULONG length);

// The layer's own companion of DosQueryFSInfo: the same record for the file
// system that holds path (host form, with or without a drive letter). A
// drive of the original was one file system; a drive's directory here may
// hold others mounted below it, so what is measured for a directory is the
// file system it lies on. ERROR_PATH_NOT_FOUND when nothing exists at path
// (on a drive that is not mapped, nothing does); the other codes as above.
APIRET QueryPathFSInfo(PCSZ path, ULONG level, PVOID buffer, ULONG length);

// --- Sessions ---------------------------------------------------------------

// The session start record, fields in the order and of the kinds that OS/2
// gives them. There the record is 60 bytes long with 4-byte pointers; here
// the pointers are 8 bytes wide and sizeof(STARTDATA) is larger, but Length
// still counts in those 60-byte terms: 60 names the whole record as callers
// fill it. The fields that this layer reads (PgmName, PgmInputs) lie within
// the first 24 bytes of that count.
struct STARTDATA {
  USHORT Length;
  USHORT Related;
  USHORT FgBg;
  USHORT TraceOpt;
  PSZ PgmTitle;
  PSZ PgmName;
  PBYTE PgmInputs;
  PBYTE TermQ;
  PBYTE Environment;
  USHORT InheritOpt;
  USHORT SessionType;
  PSZ IconFile;
  ULONG PgmHandle;
  USHORT PgmControl;
  USHORT InitXPos;
  USHORT InitYPos;
  USHORT InitXSize;
  USHORT InitYSize;
  USHORT Reserved;
  PSZ ObjectBuffer;
  ULONG ObjectBuffLen;
};
typedef STARTDATA* PSTARTDATA;

// Starts the default command processor (PgmName null) with PgmInputs as
// its command line ("/C FILE") in a new, independent process of its own
// session, with the caller's environment and terminal; does not wait. The
// command processor is linked into the caller: the new process runs it right
// after fork, so the caller must be single-threaded when it calls this.
// The session id is the new session's id, the process id that of the command
// processor. ERROR_INVALID_PARAMETER for a Length below 24 or a program name
// (only the default command processor is started), ERROR_NOT_ENOUGH_MEMORY
// when no process can be made.
APIRET DosStartSession(PSTARTDATA data, PULONG session, PPID process);

#endif
