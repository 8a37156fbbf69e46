/*
 * Builds a bold font value from a face name and a point size.
 */
#include "ui/fonts.h"

#include "platform/gui/values.h"

namespace ui {

rt::Value bold_font(int points, const char* face) {
    gui::FontSpec f;
    f.face = face;
    f.point_size = points;
    f.bold = true;
    return gui::make_font(f);
}

}  // namespace ui
