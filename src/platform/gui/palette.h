// The program's colour scheme. The system colours (by the platform's
// index: 5 window background, 8 window text, 15 button face, ...) that the
// program's windows are drawn in. Setting them recolours the program's own
// windows only, never the rest of the desktop; restoring gives the
// standard colours back.
#pragma once

#include <vector>

#include "platform/gui/values.h"

namespace gui {

constexpr int kSysColorCount = 31;

ColorRef sys_color(int index);
// Sets colours by index (the platform's SetSysColors, kept inside the
// program); indexes out of range are passed over.
void set_sys_colors(const std::vector<int>& indexes, const std::vector<ColorRef>& colors);
void restore_sys_colors();
// The standard colour of an index.
ColorRef standard_sys_color(int index);

}  // namespace gui
