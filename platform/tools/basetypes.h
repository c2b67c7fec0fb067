// Basic types shared by the tools and GUI class libraries.
#ifndef PLATFORM_TOOLS_BASETYPES_H
#define PLATFORM_TOOLS_BASETYPES_H

// A boolean result or flag of one byte: FALSE is 0, anything else is true.
typedef unsigned char BOOL;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#endif
