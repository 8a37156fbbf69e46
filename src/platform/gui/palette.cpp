#include "platform/gui/palette.h"

#include <array>
#include <mutex>

#include "platform/gui/backend.h"
#include "platform/gui/model.h"

namespace gui {

namespace {

// The platform's classic scheme.
constexpr std::array<ColorRef, kSysColorCount> kStandard = {
    rgb(212, 208, 200), rgb(58, 110, 165),  rgb(10, 36, 106),   rgb(128, 128, 128), rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(0, 0, 0),       rgb(255, 255, 255),
    rgb(212, 208, 200), rgb(212, 208, 200), rgb(128, 128, 128), rgb(10, 36, 106),   rgb(255, 255, 255),
    rgb(212, 208, 200), rgb(128, 128, 128), rgb(128, 128, 128), rgb(0, 0, 0),       rgb(212, 208, 200),
    rgb(255, 255, 255), rgb(64, 64, 64),    rgb(212, 208, 200), rgb(0, 0, 0),       rgb(255, 255, 225),
    rgb(181, 181, 181), rgb(0, 0, 128),     rgb(166, 202, 240), rgb(192, 192, 192), rgb(49, 106, 197),
    rgb(236, 233, 216)};

struct Palette {
    std::mutex mutex;
    std::array<ColorRef, kSysColorCount> colors = kStandard;
};

Palette& palette() {
    static Palette* p = new Palette;
    return *p;
}

}  // namespace

ColorRef standard_sys_color(int index) {
    return index >= 0 && index < kSysColorCount ? kStandard[static_cast<size_t>(index)] : 0;
}

ColorRef sys_color(int index) {
    if (index < 0 || index >= kSysColorCount) return 0;
    std::lock_guard lock(palette().mutex);
    return palette().colors[static_cast<size_t>(index)];
}

void set_sys_colors(const std::vector<int>& indexes, const std::vector<ColorRef>& colors) {
    {
        std::lock_guard lock(palette().mutex);
        for (size_t i = 0; i < indexes.size() && i < colors.size(); ++i)
            if (indexes[i] >= 0 && indexes[i] < kSysColorCount) palette().colors[static_cast<size_t>(indexes[i])] = colors[i];
    }
    model().backend().palette_changed();
}

void restore_sys_colors() {
    {
        std::lock_guard lock(palette().mutex);
        palette().colors = kStandard;
    }
    model().backend().palette_changed();
}

}  // namespace gui
