// The print formats' export and import windows on the Qt backend, on
// screens of 1024 x 768 and 1280 x 1024: every caption of their rows shows
// whole, the window's caption fits its title bar and the window its screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "formats/exchange/exformat.h"
#include "formats/register.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/window.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "ui/register.h"

namespace formatexchange_qt_test {

using rt::Value;

// The format list as its export command needs it.
class QTFORMATLIST : public rt::Object {
    // Stands in for a real format list: the test sets only SERVER, and the window that
    // EXPORTFORMAT opens is read back through OPARAMWINDOW.
    RT_CLASS(QTFORMATLIST)
public:
    std::string MPATH;
    std::string MFILENAME;
    Value OPARAMWINDOW;
    Value OWNER;
    Value SERVER;
};

const rt::Class& QTFORMATLIST::static_class() {
    using L = QTFORMATLIST;
    // The static local runs the builder once, at the first call, so later calls from SetUp or the
    // runtime neither register the class again nor add the exchange methods twice.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<L> d("QTFORMATLIST");
        d.creatable()
            .ivar("MPATH", &L::MPATH)
            .ivar("MFILENAME", &L::MFILENAME)
            .ivar("OPARAMWINDOW", &L::OPARAMWINDOW)
            .ivar("OWNER", &L::OWNER)
            .ivar("SERVER", &L::SERVER);
        const rt::Class& k = d.build();
        // The export command comes from the program's own code rather than a copy in the test.
        // build() hands out a const class, so the cast is needed to add methods, and this is done
        // before static_class() first returns it.
        formats::exchange::add_list_exchange_methods(const_cast<rt::Class&>(k));
        return k;
    }();
    return c;
}

class FormatExchangeOnQt : public tablestest::CheckedTablesFixture {
protected:
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        ui::register_classes();
        formats::register_classes();
        // Called for its side effect: the test creates the list by its symbol, which works only
        // once the class has been registered.
        QTFORMATLIST::static_class();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override {
        // The headless backend goes back in before the base fixture is torn down, so no later test
        // in the same process inherits the Qt one.
        gui::Model::reset(gui::make_headless_backend());
        CheckedTablesFixture::TearDown();
    }
    // Must be called before a window is created, since the test then compares the finished window
    // with these same sizes.
    static void screen(int w, int h) {
        set_global("LSETRESOLUTION"_sym, Value(true));
        set_global("SCREENWIDTH"_sym, Value(w));
        set_global("SCREENHEIGHT"_sym, Value(h));
    }
    // Every shown control's text shows whole inside the client area; the
    // caption fits the title bar; the window fits the screen.
    static void expect_fits(gui::WINDOW& w, int width, int height) {
        const gui::Size client = qtgui::widget_size(w);
        for (gui::Element* c : w.control_container()->children()) {
            // Hidden controls take no room, and an EDIT holds typed content rather than a caption,
            // so neither is measured.
            if (!c->visible() || dynamic_cast<gui::EDIT*>(c)) continue;
            const gui::Rect r = qtgui::widget_rect(*c);
            const gui::Size need = qtgui::widget_text_size(*c);
            EXPECT_LE(need.width, r.width) << "\"" << c->caption() << "\"";
            EXPECT_LE(need.height, r.height) << "\"" << c->caption() << "\"";
            EXPECT_LE(r.x + r.width, client.width) << "\"" << c->caption() << "\"";
            EXPECT_LE(r.y + r.height, client.height) << "\"" << c->caption() << "\"";
        }
        gui::Backend& b = gui::model().backend();
        const gui::FrameMetrics m = b.frame_metrics();
        // The text is measured in the title bar's own font, and four times the caption metric is
        // kept beside it. With a metric of 20 and a text 100 wide, the window must be at least 180
        // wide.
        EXPECT_GE(w.size().width, b.text_extent(m.caption_font, w.caption()).width + 4 * m.caption) << w.caption();
        EXPECT_LE(w.size().width, width);
        EXPECT_LE(w.size().height, height);
    }
    static gui::WINDOW* window_of(const Value& v) {
        // Gives null both for a value that is no object and for an object that is no window, so
        // callers assert on the pointer before using it.
        return v.is_object() ? dynamic_cast<gui::WINDOW*>(v.object_value()) : nullptr;
    }
};

TEST_F(FormatExchangeOnQt, TheExportAndImportWindowsShowTheirRowsWhole) {
    auto t = tablestest::make_server("FORMAT", Value(2), Value("FMT_MST"));
    const int32_t id = rt::ref_cast<FORMAT>(t)->APPENDRECORD(Value("RC"), Value("RECEIPT"), Value(""), Value(0));
    // The new format is committed before any list uses the server; both screen sizes then share
    // this one record and the open server.
    t->COMMITANDUNLOCK();
    ASSERT_GT(id, 0);
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(width);
        screen(width, height);
        rt::Ref<rt::Object> list = rt::create("QTFORMATLIST"_sym);
        rt::assign(*list, "SERVER"_sym, Value(t));
        rt::send(*list, "EXPORTFORMAT"_sym);
        gui::WINDOW* exp = window_of(rt::access(*list, "OPARAMWINDOW"_sym));
        ASSERT_NE(exp, nullptr);
        EXPECT_TRUE(qtgui::widget_visible(*exp));
        EXPECT_EQ(exp->caption(), "Export Format");
        expect_fits(*exp, width, height);
        // Each window is destroyed before the next is made, so the import window and the second
        // screen size start without it.
        rt::send(*exp, "DESTROY"_sym);

        rt::Ref<rt::Object> import = rt::create("IMPORTFORMAT"_sym, {Value()});
        rt::send(*import, "SHOW"_sym);
        gui::WINDOW* imp = window_of(rt::access(*import, "OPARAMWINDOW"_sym));
        ASSERT_NE(imp, nullptr);
        EXPECT_TRUE(qtgui::widget_visible(*imp));
        EXPECT_EQ(imp->caption(), "Import Format");
        expect_fits(*imp, width, height);
        rt::send(*imp, "DESTROY"_sym);
    }
    t->CLOSE();
}

}  // namespace formatexchange_qt_test
