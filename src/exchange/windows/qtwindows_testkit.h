// For the exchange windows' tests on the Qt backend: a window shown and
// checked drawn whole under its title, a control as the element a click goes
// to, and the Esc keys (Esc with Ctrl held leaves a window open, Esc alone
// closes it).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/object.h"
#include "ui/windecl.h"

namespace exwinqt {

// Shows the window and checks it drawn whole with the title given.
inline void expect_shown_whole(gui::Element& w, const std::string& title) {
    rt::send(w, gui::msg::SHOW());
    screenkit::pump();
    const qtgui::DrawnWindow d = qtgui::drawn_window(w);
    screenkit::expect_drawn_whole(d);
    EXPECT_EQ(d.title, title);
}

// The window's control in the member named.
inline gui::Element& element(rt::Object& w, const char* member) {
    return *dynamic_cast<gui::Element*>(ui::control(w, rt::Symbol(member)).object_value());
}

// With the focus on the control clicked, Esc with Ctrl held leaves the
// window open and Esc alone closes it.
inline void expect_closed_by_esc_alone(gui::Element& w, gui::Element& focus) {
    qtgui::click(focus);
    screenkit::pump();
    qtgui::key_hold(gui::VK_CONTROL, true);
    qtgui::key(gui::VK_ESCAPE);
    qtgui::key_hold(gui::VK_CONTROL, false);
    screenkit::pump();
    EXPECT_TRUE(w.alive()) << "Ctrl+Esc closed the window";
    qtgui::key(gui::VK_ESCAPE);
    screenkit::pump();
    EXPECT_FALSE(w.alive()) << "Esc did not close the window";
}

}  // namespace exwinqt
