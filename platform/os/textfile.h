// Text-mode file streams: each line feed is written as carriage return and
// line feed, and a carriage return followed by a line feed reads as one line
// feed (a lone carriage return is kept).
#ifndef PLATFORM_OS_TEXTFILE_H
#define PLATFORM_OS_TEXTFILE_H

#include <cstdio>

// Opens the Linux path with an fopen mode ("r", "w", "a", each with an
// optional "+"; a "t" is allowed) as a translating stream. Null with errno
// set on failure.
FILE* OpenTextFile(const char* linux_path, const char* mode);

#endif
