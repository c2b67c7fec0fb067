#include "ar/arlib.h"
