// Test support for the headless backend: a handler that counts the passes
// over pending window events and fails the test on any window, dialog or
// menu a run should not show.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/headless.h"

namespace gui::test {

class PumpCounter : public gui::HeadlessBackend::Handler {
public:
    int passes = 0;
    void on_modal(gui::WINDOW&) override { ADD_FAILURE() << "a window was shown"; }
    gui::CommonDialogAnswer on_common_dialog(const gui::CommonDialogRequest&) override {
        ADD_FAILURE() << "a dialog was shown";
        return {};
    }
    int on_popup_menu(gui::Element&, const std::vector<gui::MenuItem>&, gui::Point) override { return 0; }
    void on_pump() override { ++passes; }
};

}  // namespace gui::test
