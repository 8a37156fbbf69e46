// The fonts the windows set on their controls by hand.
#pragma once

#include "platform/runtime/value.h"

namespace ui {

// A bold font of the face at the size in points (the windows' labels and
// buttons: Microsoft Sans Serif, 8 points).
rt::Value bold_font(int points = 8, const char* face = "Microsoft Sans Serif");

}  // namespace ui
