// The package dialog with the class tables closed, as the program runs it
// once its start-up is done: every class the dialog uses was registered at
// start-up. Closing the tables is for the whole process, so the dialog runs
// in a child process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/vrqfirstwin.h"
#include "platform/gui/robot.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

TEST(StartUpDeathTest, ThePackageDialogRunsWithTheClassTablesClosed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            rt::register_library();
            app::register_classes();
            rt::freeze_classes();
            std::string letter;
            try {
                Robot r;
                r.on_modal(Match::cls("VRQFIRSTWIN").caption("Select Package"), [](Dialog& d) {
                    d.click("MBRASK");
                    d.click("PBSELECT");
                });
                letter = app::choose_package();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
            }
            std::fprintf(stderr, "letter %s\n", letter.c_str());
            std::exit(letter == "C" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "letter C");
}
