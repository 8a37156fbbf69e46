// The window framework's test kit: a fixture with the test robot on a
// fresh headless model, the framework's classes registered, the
// framework's boxes shown as modal dialogs the robot answers, the runtime
// switches kept and the program-wide globals emptied at the end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/context.h"
#include "core/register.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "settings/inifile.h"
#include "ui/boxes.h"
#include "ui/register.h"
#include "util/context.h"

namespace uitest {

using gui::test::Box;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        rt::register_library();
        core::register_classes();
        ui::register_classes();
    }
    void TearDown() override {
        GOGLOBALTABLE = rt::Value();
        GOCURCOMPANY = rt::Value();
        GOKNCONST = rt::Value();
        GOQXCONST = rt::Value();
        GOGLOBALCONST = rt::Value();
        GOSYSCONST = rt::Value();
        GOINIFILE = rt::Value();
        GOMAINWINDOW = rt::Value();
    }

    rt::SettingsScope settings_scope;
    Robot robot;
    ui::WindowBoxes boxes;

    // A window of a class by name with its creation arguments.
    template <class W = gui::WINDOW>
    rt::Ref<W> make(const char* cls, rt::Args args = {}) {
        rt::Ref<rt::Object> o = rt::create(rt::Symbol(cls), args);
        W* w = dynamic_cast<W*>(o.get());
        if (!w) throw std::runtime_error(std::string("not a window of the expected kind: ") + cls);
        return rt::Ref<W>(w);
    }
    Dialog drive(gui::WINDOW& w) { return robot.driver(w); }
};

inline gui::WINDOW* as_window(const rt::Value& v) {
    return v.is_object() ? dynamic_cast<gui::WINDOW*>(v.object_value()) : nullptr;
}
inline bool is_a_class(const rt::Value& v, const char* cls) {
    return v.is_object() && rt::is_instance_of(*v.object_value(), rt::Symbol(cls));
}

}  // namespace uitest
