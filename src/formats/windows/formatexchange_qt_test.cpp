// The print formats' export and import windows on the Qt backend, in the
// main window as the program opens them: every text in its room, no control
// over another, the window inside the main window's area; at 1024 x 768 and
// at 1280 x 1024, and on a real X server of the test's own.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on an offscreen screen of that size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/context.h"
#include "formats/windows/formatexchange.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace formatexchange_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_FORMATEXCHANGE_SCREEN";

using screenkit::expect_drawn_whole;

// The format list as its export command needs it.
class QTEXCHANGELIST : public rt::Object {
    RT_CLASS(QTEXCHANGELIST)
public:
    std::string MPATH;
    std::string MFILENAME;
    Value OPARAMWINDOW;
    Value OWNER;
    Value SERVER;
};

const rt::Class& QTEXCHANGELIST::static_class() {
    using L = QTEXCHANGELIST;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<L> d("QTEXCHANGELIST");
        d.creatable()
            .ivar("MPATH", &L::MPATH)
            .ivar("MFILENAME", &L::MFILENAME)
            .ivar("OPARAMWINDOW", &L::OPARAMWINDOW)
            .ivar("OWNER", &L::OWNER)
            .ivar("SERVER", &L::SERVER);
        const rt::Class& k = d.build();
        formats_windows::add_list_exchange_methods(const_cast<rt::Class&>(k));
        return k;
    }();
    return c;
}

class QuietUi : public util::Ui {
public:
    void error_box(const Value&, const std::string&) override {}
    void info_box(const Value&, const std::string&, const std::string&) override {}
    void sleep_ms(unsigned) override {}
};

// The window and the controls on its surface.
void expect_window_whole(gui::WINDOW& w, const std::string& title, const std::vector<std::string>& names) {
    for (int i = 0; i < 5; ++i) gui::model().backend().process_pending_input();
    const qtgui::DrawnWindow d = qtgui::drawn_window(w);
    EXPECT_EQ(d.title, title);
    expect_drawn_whole(d);
    for (const std::string& n : names) EXPECT_NE(w.control(rt::Symbol(n)), nullptr) << n;
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(FormatExchangeOnQt, kScreenEnv, "FormatExchangeOnQt.DrawnInTheMainWindow")

TEST(FormatExchangeOnQt, DrawnInTheMainWindow) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    QTEXCHANGELIST::static_class();
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // The company's format table, created in its folder as a new
    // company's is: the import window's format edit opens its list over it.
    Value formats(rt::create("FORMAT"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));

    // The format list's export window, owned by the list's owner.
    {
        rt::Ref<rt::Object> list = rt::create("QTEXCHANGELIST"_sym);
        rt::assign(*list, "OWNER"_sym, Value(shell));
        rt::send(*list, "EXPORTFORMAT"_sym);
        auto* w = dynamic_cast<gui::WINDOW*>(rt::access(*list, "OPARAMWINDOW"_sym).object_value());
        ASSERT_NE(w, nullptr);
        expect_window_whole(*w, "Export Format", {"MPATH", "MFILENAME", "PUSHOKBUTTON", "PUSHEXITBUTTON"});
        rt::send(*w, "DESTROY"_sym);
    }
    // The import window, owned by the main window.
    {
        rt::Ref<rt::Object> import = rt::create("IMPORTFORMAT"_sym, {Value(shell)});
        rt::send(*import, "SHOW"_sym);
        auto* w = dynamic_cast<gui::WINDOW*>(rt::access(*import, "OPARAMWINDOW"_sym).object_value());
        ASSERT_NE(w, nullptr);
        expect_window_whole(*w, "Import Format",
                            {"MFILENAME", "MFMTDESC", "MFORMATTYPE", "MDOSFORMAT", "MWINFORMAT", "PUSHOKBUTTON"});
        rt::send(*w, "DESTROY"_sym);
    }
    rt::send(formats, "CLOSE"_sym);
    rt::send(*shell, "DESTROY"_sym);
}

}  // namespace formatexchange_qt_test
