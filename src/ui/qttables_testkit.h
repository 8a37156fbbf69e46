// For window tests on the Qt backend over the checked tables fixture
// (tables/testkit.h): the classes the test opens (registered by the
// fixture's register_classes()), the session's day, the screen size the
// program sizes its parameter windows for (1024 x 768 unless a test sets
// another) and the toolkit; the toolkit given back at the end.
#pragma once

#include <gtest/gtest.h>

#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/window.h"
#include "tables/testkit.h"

namespace qttables {

class TablesOnQt : public tablestest::CheckedTablesFixture {
protected:
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        register_classes();
        set_global("CURRENTDATE"_sym, tablestest::date(2026, 2, 10));
        screen(1024, 768);
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        CheckedTablesFixture::TearDown();
    }
    // The classes the test opens, and what it sets up over them.
    virtual void register_classes() = 0;

    // The screen the program's settings say it runs on.
    static void screen(int w, int h) {
        set_global("LSETRESOLUTION"_sym, rt::Value(true));
        set_global("SCREENWIDTH"_sym, rt::Value(w));
        set_global("SCREENHEIGHT"_sym, rt::Value(h));
    }

    // The window's control of that name (a failure when it has none).
    static gui::Element* control(gui::WINDOW& w, const char* name) {
        gui::Element* e = w.control(rt::Symbol(name));
        if (!e) ADD_FAILURE() << "no control " << name;
        return e;
    }
};

}  // namespace qttables
