// The credentials window: it shows what the credentials file holds (the
// password from the protected store), and Register writes the file without
// the password and closes.
#include "app/onlinereg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/mainwindow_testkit.h"
#include "app/start.h"
#include "core/context.h"
#include "exchange/online/credentials.h"
#include "platform/gui/robot.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

// Runs the real window under the robot, with the global objects the application would have set by
// then.
class CredentialsWindow : public appkit::RobotWithSecrets {
protected:
    void SetUp() override {
        RobotWithSecrets::SetUp();
        // The two constants objects are set first, so they are in place when the main window is
        // created and shown.
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
    }
    void TearDown() override {
        // The globals outlive a test, so their objects are let go here, before the base fixture
        // takes down its own part.
        for (Value* g : {&GOSYSCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        RobotWithSecrets::TearDown();
    }
    Dialog open() {
        rt::Ref<rt::Object> w = rt::create("OMBRELREG"_sym, {GOMAINWINDOW});
        rt::send(*w, "SHOW"_sym);
        return robot->find(Match::cls("OMBRELREG").caption("Ombrel Registration"));
    }
    // Reads the raw bytes, so the line ends are compared too. A file that cannot be opened gives
    // an empty string, just as an empty one does.
    std::string file() {
        std::ifstream in(company.file("OBRIXP.sys"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(CredentialsWindow, ShowsTheFileAndRegisterWritesItWithoutThePassword) {
    exchange_online::save_credentials({"ST0042", "ramesh", "pw-1", Value::date(rt::ymd_to_day(2014, 3, 5))});
    Dialog w = open();
    EXPECT_EQ(rt::alltrim(w.text("MOBRIXCODE")), "ST0042");
    EXPECT_EQ(rt::alltrim(w.text("MUSERNAME")), "ramesh");
    EXPECT_EQ(w.text("MPASSWORD"), "pw-1");
    w.set("MOBRIXCODE", " ST0043 ");
    w.set("MPASSWORD", "pw-2");
    w.click("PBREGISTER");
    EXPECT_FALSE(w.is_open());
    // The blanks typed round the code are gone, the third line stays empty where the password
    // would stand, and 5 March 2014 is written as 20140305.
    EXPECT_EQ(file(), "ST0043\r\nramesh\r\n\r\n20140305\r\n");
    // The new password comes back although the file lacks it, so it was saved outside the file.
    EXPECT_EQ(exchange_online::load_credentials().password, "pw-2");
}

TEST_F(CredentialsWindow, ExitWritesNothing) {
    Dialog w = open();
    EXPECT_EQ(file(), "");  // made empty on opening
    w.set("MOBRIXCODE", "ST9");
    w.click("PBEXIT");
    EXPECT_FALSE(w.is_open());
    EXPECT_EQ(file(), "");
}

}  // namespace
