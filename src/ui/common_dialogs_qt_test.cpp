// The common dialogs on the Qt backend without a screen: each window class
// is created by its class symbol, its controls stand where its layout's
// dialog units put them (in the Qt fonts' units), their widgets have those
// sizes and texts, and the window opens, modal or not, and closes again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/register.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/types.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/runtime/functions.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.h"
#include "ui/lookups/arraytable.h"
#include "ui/lookups/names.cls.h"
#include "ui/register.h"
#include "ui/windecl.h"
#include "util/ui.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

namespace common_dialogs_qt_test {

namespace {

// The boxes stay silent and the splash does not hold the thread.
class QuietUi : public util::Ui {
public:
    void sleep_ms(unsigned) override {}
};

struct CommonDialogsOnQt : ::testing::Test {
    void SetUp() override {
        rt::register_library();
        core::register_classes();
        ui::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    QuietUi quiet;
    util::UiScope scope{quiet};

    static rt::Ref<gui::WINDOW> create(const char* cls, std::vector<rt::Value> args) {
        rt::Ref<rt::Object> o = rt::create(rt::Symbol(cls), rt::Args(args.data(), args.size()));
        auto* w = dynamic_cast<gui::WINDOW*>(o.get());
        if (!w) throw std::runtime_error(std::string("not a window: ") + cls);
        return rt::Ref<gui::WINDOW>(w);
    }

    // Every control of the layout is there, placed and sized by the
    // layout's dialog units, and its widget agrees.
    static void check_layout(gui::WINDOW& w, const char* cls) {
        const gui::DialogTemplate* t = w.layout();
        ASSERT_NE(t, nullptr) << cls;
        const gui::Size base = gui::model().backend().dialog_base_units(t->font);
        EXPECT_GT(base.width, 0) << cls;
        const gui::Rect client = gui::du_to_pixels(t->du, base);
        EXPECT_EQ(w.client_size(), (gui::Size{client.width, client.height})) << cls;
        for (const gui::ControlTemplate& ct : t->controls) {
            gui::CONTROL* c = w.control(ct.id);
            ASSERT_NE(c, nullptr) << cls << " control " << ct.id;
            const gui::Rect px = w.layout_rect(ct);
            const gui::Size s{px.width, px.height};
            EXPECT_EQ(c->size(), s) << cls << " control " << ct.id;
            // A combo box is drawn closed, as tall as an edit; its rect holds its list.
            const gui::Size drawn = qtgui::widget_size(*c);
            if (ct.kind == gui::ControlKind::ComboBox) {
                EXPECT_EQ(drawn.width, s.width) << cls << " control " << ct.id;
                EXPECT_LE(drawn.height, s.height) << cls << " control " << ct.id;
            } else {
                EXPECT_EQ(drawn, s) << cls << " control " << ct.id;
            }
            // Origins count up from the bottom of the client area.
            EXPECT_EQ(c->origin(), (gui::Point{px.x, client.height - px.y - px.height})) << cls << " control " << ct.id;
            if (ct.kind == gui::ControlKind::PushButton || ct.kind == gui::ControlKind::DefPushButton) {
                EXPECT_EQ(qtgui::widget_text(*c), c->caption()) << cls << " control " << ct.id;
            }
        }
    }

    // Shows a modal window, runs the script on the loop and closes it (a
    // watchdog ends it when the script could not).
    static void run_modal(gui::WINDOW& w, std::vector<rt::Value> show_args, std::function<void()> script) {
        rt::Ref<gui::WINDOW> keep(&w);
        auto late = std::make_shared<bool>(false);
        qtgui::after(0, [keep, script] {
            script();
            if (keep->alive()) rt::send(*keep, "ENDDIALOG"_sym, {rt::Value(false)});
        });
        qtgui::after(10000, [keep, late] {
            if (keep->alive()) {
                *late = true;
                rt::send(*keep, "DESTROY"_sym);
            }
        });
        rt::send(w, "SHOW"_sym, rt::Args(show_args.data(), show_args.size()));
        EXPECT_FALSE(*late) << "the window did not close";
        EXPECT_FALSE(w.alive());
    }
};

rt::Value spec(const char* type, int len) {
    return rt::Value(rt::create("FIELDSPEC"_sym,
                                {gui::make_hyperlabel("VALUE"_sym), rt::Value(type), rt::Value(len), rt::Value(0)}));
}

// Rows of names and codes, in name order.
rt::Value name_rows() {
    rt::Array structure{rt::Value(rt::Array{rt::Value("NAME"), rt::Value("C"), rt::Value(10), rt::Value(0)}),
                        rt::Value(rt::Array{rt::Value("CODE"), rt::Value("C"), rt::Value(4), rt::Value(0)})};
    rt::Array rows;
    for (const char* n : {"APPLE", "BANANA", "CHERRY"}) rows.add(rt::Value(rt::Array{rt::Value(n), rt::Value("X")}));
    rt::Value s(rt::create("BARRAYSERVER"_sym, {rt::Value(structure), rt::Value(rows)}));
    rt::send(s, "SETORDER"_sym, {rt::send(s, "CREATEORDER"_sym, {rt::Value("NAME")})});
    return s;
}

// A window with an array lookup edit and a plain edit.
class PICKWIN : public ui::TBDATAWINDOW {
    RT_CLASS(PICKWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        rt::Value edit = ui::control(*this, "ODCITEM"_sym);
        rt::assign(edit, "FIELDSPEC"_sym, spec("C", 10));
        rt::send(edit, "CREATETABLE"_sym, {rt::Value(), name_rows()});
        finish(kWindow, a);
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCITEM", &lkc::EMPTYTBTABLEBARRAYSLE, gui::ControlKind::Edit, "", {40, 4, 80, 12}, 0, "Item"},
        {101, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"PickWin", {0, 0, 200, 60}, "Pick", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& PICKWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<PICKWIN>("PICKWIN", ui::TBDATAWINDOW::static_class(), PICKWIN::kWindow).build();
    return c;
}

}  // namespace

TEST_F(CommonDialogsOnQt, DialogsOpenOnTheirLayouts) {
    struct Case {
        const char* cls;
        std::vector<rt::Value> init;
        bool modal;
        std::vector<rt::Value> show;
    };
    const rt::Value none;
    const rt::Array passwords{rt::Value("a"), rt::Value("b")};
    const rt::Array choices{rt::Value(rt::Array{rt::Value("One"), rt::Value(1)})};
    const rt::Array items{rt::Value(rt::Array{rt::Value("ALPHA")}), rt::Value(rt::Array{rt::Value("BETA")})};
    const rt::Array ticks{rt::Value(rt::Array{rt::Value(1), rt::Value(false)}),
                          rt::Value(rt::Array{rt::Value(2), rt::Value(true)})};
    const std::vector<Case> cases = {
        {"TBYESNOBOX", {none, rt::Value("Delete"), rt::Value("Delete this Entry")}, true, {}},
        {"TBOKCANCELBOX", {none, rt::Value("Save"), rt::Value("Save the changes")}, true, {}},
        {"TBRETRYCANCELBOX", {none, rt::Value("Network"), rt::Value("Keep Trying")}, true, {}},
        {"TBWARNINGBOX", {none, rt::Value("Stock"), rt::Value("Negative stock")}, true, {}},
        {"TBINFOBOX", {none, rt::Value("Done"), rt::Value("Files written")}, true, {}},
        {"TBERRORBOX", {none, rt::Value("File not found")}, true, {}},
        {"SCROLLBARPROCESS", {none}, false, {}},
        {"MULTISCROLLBARWINDOW", {none}, false, {}},
        {"WAITWINDOW", {none}, false, {}},
        {"INPUTBOX", {none}, true, {none, rt::Value("Enter Page No"), spec("N", 4), rt::Value(1), rt::Value(true)}},
        {"MODIFYBOX", {none}, true, {none, rt::Value("Voucher"), spec("C", 7), rt::Value("A12")}},
        {"INPUTBOXCOMBO",
         {none},
         true,
         {none, rt::Value("Invoice Format"), spec("C", 1), rt::Value(1), rt::Value(choices), rt::Value(true),
          gui::make_dimension({80, 60}), rt::Value("Invoice Type"), gui::make_dimension({60, 20})}},
        {"PASSWORDDIALOG", {none, rt::Value(passwords)}, true, {}},
        {"SELECTIONWINDOW", {none}, true, {none, rt::Value(items), rt::Value(ticks), rt::Value("Groups")}},
        {"SELECTIONWITHSELECTEDWINDOW", {none}, true, {none, rt::Value(items), rt::Value(ticks), rt::Value("Fields")}},
        {"CHOICEWINDOW", {none}, true, {}},
        {"SPLASHSCREEN", {none}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        rt::Ref<gui::WINDOW> w = create(c.cls, c.init);
        check_layout(*w, c.cls);
        bool shown = false;
        if (c.modal) {
            run_modal(*w, c.show, [&] { shown = qtgui::widget_visible(*w); });
        } else {
            rt::send(*w, "SHOW"_sym, rt::Args(c.show.data(), c.show.size()));
            shown = qtgui::widget_visible(*w);
            rt::send(*w, "DESTROY"_sym);
            EXPECT_FALSE(w->alive());
        }
        EXPECT_TRUE(shown);
    }
}

// The dialogs a clerk meets on the way draw every control in the one
// dialog face their layouts were drawn for, MS Sans Serif's bitmap (a text
// drawn narrower to fit its control, in the outline face behind the
// bitmap, counts as that face).
TEST_F(CommonDialogsOnQt, TheClerksDialogsDrawInTheDialogFace) {
    const rt::Value none;
    const rt::Array passwords{rt::Value("a"), rt::Value("b")};
    struct Case {
        const char* cls;
        std::vector<rt::Value> init;
        bool modal;
        std::vector<rt::Value> show;
    };
    const std::vector<Case> cases = {
        {"SCROLLBARPROCESS", {none}, false, {}},
        {"INPUTBOX", {none}, true, {none, rt::Value("Stockist Code"), spec("C", 15), rt::Value(""), rt::Value(true)}},
        {"PASSWORDDIALOG", {none, rt::Value(passwords)}, true, {}},
    };
    auto other_faces = [](gui::WINDOW& w) {
        std::string out;
        int shown = 0;
        for (const auto& c : w.controls()) {
            if (!qtgui::widget_visible(*c)) continue;
            ++shown;
            const std::string face = qtgui::widget_font_family(*c);
            if (face != "MS Sans Serif" && !qtgui::widget_narrowed(*c))
                out += "#" + std::to_string(c->control_id()) + " (" + face + ") ";
        }
        return shown > 0 ? out : std::string("no control shown");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        rt::Ref<gui::WINDOW> w = create(c.cls, c.init);
        std::string found = "not shown";
        if (c.modal) {
            run_modal(*w, c.show, [&] { found = other_faces(*w); });
        } else {
            rt::send(*w, "SHOW"_sym, rt::Args(c.show.data(), c.show.size()));
            found = other_faces(*w);
            rt::send(*w, "DESTROY"_sym);
        }
        EXPECT_EQ(found, "");
    }
}

TEST_F(CommonDialogsOnQt, ParameterWindowsOpenWithTheirRows) {
    for (const char* cls : {"PARAMETERWINDOW", "PARAMETERDATAWINDOW"}) {
        SCOPED_TRACE(cls);
        rt::Ref<gui::WINDOW> w = create(cls, {rt::Value()});
        std::vector<rt::Value> row{
            rt::Value(1), rt::Value(2), rt::Value("Month"), rt::Value(10), rt::Value("MMONTH"_sym), rt::Value(8)};
        row.resize(14);
        rt::send(*w, "ADDPARAM"_sym, rt::Args(row.data(), row.size()));
        rt::send(*w, "DRAWPARAM"_sym, {rt::Value("Export")});
        gui::CONTROL* edit = w->control("MMONTH"_sym);
        ASSERT_NE(edit, nullptr);
        gui::CONTROL* ok = w->control("PUSHOKBUTTON"_sym);
        ASSERT_NE(ok, nullptr);
        bool shown = false;
        auto look = [&] {
            shown = qtgui::widget_visible(*w);
            // Rows are laid out in pixels from text units: 8 columns of 7.5.
            EXPECT_EQ(edit->size().width, 60);
            EXPECT_EQ(qtgui::widget_size(*edit), edit->size());
            EXPECT_EQ(qtgui::widget_text(*ok), "&Ok");
        };
        if (std::string(cls) == "PARAMETERWINDOW") {
            run_modal(*w, {}, look);
        } else {
            rt::send(*w, "SHOW"_sym);
            look();
            rt::send(*w, "DESTROY"_sym);
        }
        EXPECT_TRUE(shown);
    }
}

TEST_F(CommonDialogsOnQt, ArrayListAndLookupEditOpenOnTheirLayouts) {
    PICKWIN::static_class();
    // The plain list: its layout's two controls, the grid grown over the
    // toolbar row to the window's width, the search edit hidden.
    rt::Ref<gui::WINDOW> list = create("TBTABLEBARRAY", {rt::Value(), rt::Value(), name_rows(), rt::Value()});
    ASSERT_NE(list->layout(), nullptr);
    EXPECT_EQ(list->layout()->name, "TBTableBArray");
    auto* l = dynamic_cast<ui::TBTABLEBARRAY*>(list.get());
    ASSERT_NE(l, nullptr);
    rt::send(*list, "SHOW"_sym);
    EXPECT_TRUE(qtgui::widget_visible(*list));
    gui::CONTROL* grid = list->control(100);
    gui::CONTROL* search = list->control(101);
    ASSERT_TRUE(grid && search);
    EXPECT_EQ(grid->origin(), (gui::Point{1, l->TBTBHEIGHT + 7}));
    EXPECT_EQ(grid->size().width, list->client_size().width - l->NMARGINWIDTH);
    EXPECT_EQ(qtgui::widget_size(*grid), grid->size());
    EXPECT_FALSE(qtgui::widget_visible(*search));
    EXPECT_EQ(list->size().width, 9 * l->TBTBWIDTH + 60);
    rt::send(*list, "TBEXIT"_sym);
    EXPECT_FALSE(list->alive());

    // The window with the lookup edit stands on its layout; F4's list opens
    // under the edit as a window of its own and hides again.
    rt::Ref<gui::WINDOW> w = create("PICKWIN", {rt::Value()});
    check_layout(*w, "PICKWIN");
    rt::send(*w, "SHOW"_sym);
    auto* edit = dynamic_cast<ui::TBTABLEBARRAYSLE*>(w->control("ITEM"_sym));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->trailing_button, 2);
    rt::send(rt::Value(edit), "OPENTABLE"_sym, {rt::Value(true)});
    ui::TBTABLEBARRAY* pick = edit->table();
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(qtgui::widget_visible(*pick));
    EXPECT_EQ(qtgui::widget_size(*pick->grid()), pick->grid()->size());
    rt::send(*pick, "TBEXIT"_sym);
    EXPECT_FALSE(qtgui::widget_visible(*pick));
    rt::send(*w, "DESTROY"_sym);
    EXPECT_FALSE(pick->alive());
}

}  // namespace common_dialogs_qt_test
