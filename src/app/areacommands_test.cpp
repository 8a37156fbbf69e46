// The main window's commands that open the areas' windows: each command is
// on the main window once the program has started its registration, and
// the class it opens is registered. The windows themselves are tested in
// their areas' Qt test binaries, which do not carry the main window.
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "platform/runtime/object.h"

namespace area_commands_test {

struct OpenedBy {
    const char* command;
    const char* cls;
};

constexpr OpenedBy kCommands[] = {
    {"CLOSEDATA", "CLOSEDATA"},
    {"CCLOSEDATA", "CCLOSEDATA"},
    {"CORRUPTIONHANDLERUTILITY", "CHECKCORRUPTIONWINDOW"},
    {"BARCODEPRINT", "BARCODEPRINT"},
    {"CBARCODEPRINT", "CBARCODEPRINT"},
};

TEST(AreaCommands, EachOpensARegisteredClass) {
    app::register_start();
    for (const OpenedBy& c : kCommands) {
        SCOPED_TRACE(c.command);
        EXPECT_NE(MAINWINDOW::static_class().find_method(rt::Symbol(c.command)), nullptr);
        EXPECT_TRUE(rt::is_class(rt::Symbol(c.cls)));
    }
}

}  // namespace area_commands_test
