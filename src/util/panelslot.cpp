#include "util/panelslot.h"

#include <atomic>

namespace util {

namespace {

std::atomic<const rt::Value*> g_second_panel{nullptr};

}  // namespace

void set_second_panel_slot(const rt::Value* slot) { g_second_panel = slot; }

rt::Value second_panel() {
    const rt::Value* slot = g_second_panel;
    return slot ? *slot : rt::Value();
}

}  // namespace util
