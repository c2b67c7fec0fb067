// The archive library: unpacks lh5 archives with level-1 member headers.
#ifndef AR_AR_H
#define AR_AR_H

// Archive callbacks, installed process-wide; a null pointer means none.
typedef void (*StartNotifyFunc)(char* name, unsigned long compsize, unsigned long origsize);
typedef void (*ProgressNotifyFunc)(int percent);
typedef void (*CreatePathCallbackFunc)(const char* path);
// The fatal report (a damaged archive, a failed write) removes the file of
// the member being written, writes its message between two line feeds on
// the error stream, tells it to this callback and ends the process with
// status 8 once the callback returns.
typedef void (*ErrorNotifyFunc)(const char* message);

void SetStartNotifyFunc(StartNotifyFunc func);
void SetProgressNotifyFunc(ProgressNotifyFunc func);
void SetCreatePathCallbackFunc(CreatePathCallbackFunc func);
void SetErrorNotifyFunc(ErrorNotifyFunc func);

// Unpacks every member of archive below dest_dir (a directory given with its
// trailing separator, or null). 0 when the archive cannot be opened, else 1.
int Extract(const char* archive, const char* dest_dir);

// Members that the last Extract passed over without writing their file: a
// name that would leave the destination, a file that could not be created,
// an unknown method.
unsigned long GetSkippedCount();

// Stops the running Extract after the current chunk.
void Abort();

// Number of members of archive; -1 when it cannot be opened.
int GetFileCount(const char* archive);

// Reads nothing; returns 0.
int get_line(char* buffer, int size);

#endif
