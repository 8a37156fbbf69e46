// The code page of the program's text on screen: the window layer shows the
// program's single-byte strings as code page 437 (platform/os/codepage.h)
// and converts them to Unicode only where they reach the toolkit.
#pragma once

#include "platform/os/codepage.h"

namespace qtgui {

using os::cp437_to_unicode;
using os::cp437_to_utf8;
using os::unicode_to_cp437;
using os::utf8_to_cp437;

}  // namespace qtgui
