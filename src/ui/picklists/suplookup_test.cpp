// The preferred-supplier lookups: the suppliers with a discount entry for
// the group plus the ones the form names, once each, sorted by code or by
// name, and found by code or name whatever the letter case.
#include "ui/picklists/suplookup.h"

#include "platform/gui/event.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"
#include "ui/window/table.h"

namespace plc = names::ui_picklists::cls;
namespace uic = names::ui_controls::cls;

using namespace picktest;

namespace {

class SUPENTRYWIN : public ui::TBDATAWINDOW {
    RT_CLASS(SUPENTRYWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        for (rt::Symbol m : {"ODCSUPCODE"_sym, "ODCSUPNAME"_sym}) rt::send(ui::control(*this, m), "CREATETABLE"_sym);
        finish(kWindow, a);
        return rt::Value();
    }
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCSUPCODE", &plc::EPREFEREDSUPCDARRSLE, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Supplier"},
        {101, "ODCSUPNAME", &plc::EPREFEREDSUPNAMEARRSLE, gui::ControlKind::Edit, "", {40, 20, 120, 12}, 0, "Name"},
        {102, "ODCQTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 36, 40, 12}, 0, "Qty"},
    };
    static constexpr ui::WindowDecl kWindow{"SupEntryWin", {0, 0, 200, 60}, "Order", {"MS Shell Dlg", 8}, kControls};
};

class SupplierLookups : public PickFixture {
protected:
    rt::Ref<SUPENTRYWIN> win;

    void SetUp() override {
        PickFixture::SetUp();
        SUPENTRYWIN::static_class();
        fill("SUPPLIER", {{{"SUCODE", Value("S1")}, {"SUNAME", Value("Zeta Traders")}},
                          {{"SUCODE", Value("S2")}, {"SUNAME", Value("Alpha Agencies")}},
                          {{"SUCODE", Value("S3")}, {"SUNAME", Value("Mid Distributors")}}});
        fill("C_DISMST", {{{"GPCD", Value("G1")}, {"SUPCD", Value("S2")}},
                          {{"GPCD", Value("G1")}, {"SUPCD", Value("S1")}},
                          {{"GPCD", Value("G2")}, {"SUPCD", Value("S3")}}});
        win = make<SUPENTRYWIN>("SUPENTRYWIN");
        rt::send(*win, "SHOW"_sym);
    }
    void TearDown() override {
        if (win && win->alive()) rt::send(*win, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    Value edit(const char* m) { return ui::control(*win, rt::Symbol(m)); }
    std::vector<std::string> listed(const char* m, const char* field) {
        std::vector<std::string> out;
        for (const std::string& s : column_texts(rt::access(edit(m), "TBSERVER"_sym), field)) out.push_back(s);
        return out;
    }
};

}  // namespace

const rt::Class& SUPENTRYWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<SUPENTRYWIN>("SUPENTRYWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

TEST_F(SupplierLookups, TheGroupsSuppliersAndTheNamedOnesAreListedOnce) {
    using V = std::vector<std::string>;
    Value code = edit("ODCSUPCODE"), name = edit("ODCSUPNAME");
    rt::send(code, "FILLSUPPLIERS"_sym, {Value("G1"), Value("S3     ")});
    EXPECT_EQ(listed("ODCSUPCODE", "SUCODE"), (V{"S1", "S2", "S3"}));  // by code
    rt::send(code, "FILLSUPPLIERS"_sym, {Value("G1"), Value("S1     "), Value("S1     ")});
    EXPECT_EQ(listed("ODCSUPCODE", "SUCODE"), (V{"S1", "S2"}));
    // A group without entries and no supplier: nothing.
    rt::send(name, "FILLSUPPLIERS"_sym, {Value("G9"), Value("       ")});
    EXPECT_TRUE(listed("ODCSUPNAME", "SUNAME").empty());
    rt::send(name, "FILLSUPPLIERS"_sym, {Value("G1"), Value("S3     ")});
    EXPECT_EQ(listed("ODCSUPNAME", "SUNAME"), (V{"Alpha Agencies", "Mid Distributors", "Zeta Traders"}));  // by name
    rt::send(name, "SETORDER"_sym, {Value("SU_CD")});
    EXPECT_EQ(listed("ODCSUPNAME", "SUCODE"), (V{"S1", "S2", "S3"}));
}

TEST_F(SupplierLookups, CodesAndNamesAreFoundWhateverTheCase) {
    rt::send(edit("ODCSUPCODE"), "FILLSUPPLIERS"_sym, {Value("G1"), Value("S3     ")});
    rt::send(edit("ODCSUPNAME"), "FILLSUPPLIERS"_sym, {Value("G1"), Value("S3     ")});
    Dialog d = drive(*win);
    rt::assign(edit("ODCSUPCODE"), "VALUE"_sym, Value("s2"));
    d.focus("SUPCODE");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "SUPNAME");
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rt::access(edit("ODCSUPCODE"), "ORDERKEYVAL"_sym))), "S2");
    rt::assign(edit("ODCSUPNAME"), "VALUE"_sym, Value("mid distributors"));
    d.focus("SUPNAME");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_EQ(d.focus_name(), "QTY");
    EXPECT_EQ(rt::rtrim(rt::string_or_text(rt::access(edit("ODCSUPNAME"), "ORDERKEYVAL"_sym))), "Mid Distributors");
    // A code not listed: the entry stays.
    rt::assign(edit("ODCSUPCODE"), "VALUE"_sym, Value("S9"));
    d.focus("SUPCODE");
    d.type("\t");
    robot.run_until_idle();
    EXPECT_NE(d.focus_name(), "SUPNAME");
    auto* list = ui::as<ui::TBTABLE>(rt::access(edit("ODCSUPCODE"), "TBTABLE"_sym));
    if (list && list->visible()) drive(*list).type("\x1b");
    robot.run_until_idle();
}
