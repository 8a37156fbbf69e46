// The batch columns and the batch pick list with its lot page, driven
// through the robot: the page's rows and start values, the lot rate and
// scheme percentage as the user types, and OK writing the lot back to the
// entry form and picking the batch.
#include "ui/picklists/batchlist.h"

#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/picklists/testkit.h"
#include "ui/windecl.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using namespace picktest;
using gui::test::kAlt;
using gui::test::kCtrl;
using gui::test::kShift;
using gui::test::Match;

namespace {

// An entry form with a party, a date, a rate and the batch lookup edit; it
// keeps the lot of the last page and notes what the edit reports.
class LOTFORM : public ui::TBDATAWINDOW {
    RT_CLASS(LOTFORM)
public:
    rt::Value LOTQTY{6}, LOTFRQTY{1}, PLOTQTY, PLOTFRQTY, PLTPDCD, PLTBHNO;
    std::vector<std::string> heard;
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    rt::Value VALID_BATCH(rt::Args a) {
        heard.push_back("valid " + rt::alltrim(rt::string_or_text(a[0])));
        return rt::Value(true);
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCPARTY", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 4, 60, 12}, 0, "Party"},
        {101, "ODCDATE", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 20, 60, 12}, 0, "Date"},
        {102, "ODCBATCH", &lkc::EMPTYTBTABLEBARRAYSLE, gui::ControlKind::Edit, "", {40, 36, 60, 12}, 0, "Batch"},
        {103, "ODCRATE", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {40, 52, 60, 12}, 0, "Rate"},
    };
    static constexpr ui::WindowDecl kWindow{"LotForm", {0, 0, 200, 80}, "Purchase", {"MS Shell Dlg", 8}, kControls};
};

class BatchList : public PickFixture {
protected:
    rt::Ref<LOTFORM> form;
    rt::Ref<ui::CBATCHARRAYBROWSER> list;

    void SetUp() override {
        PickFixture::SetUp();
        LOTFORM::static_class();
        fill("BATCH", {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("        B1")}, {"BHPPRICE", Value(100)}},
                       {{"BHPDCODE", Value("P1")}, {"BHNO", Value("        B2")}, {"BHPPRICE", Value(50)}},
                       {{"BHPDCODE", Value("P2")}, {"BHNO", Value("        B9")}, {"BHPPRICE", Value(9)}}});
        fill("TAXTYPE", {});
        fill("C_SCHMST", {{{"PDCD", Value("P1")},
                           {"IDATE", tablestest::date(2025, 1, 1)},
                           {"FDATE", tablestest::date(2025, 12, 31)},
                           {"BASEQTY", Value(12)},
                           {"FREEQTY", Value(3)}}});
    }
    void TearDown() override {
        if (list && list->alive()) rt::send(*list, "DESTROY"_sym);
        if (form && form->alive()) rt::send(*form, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    static std::vector<std::string> captions(const rt::Array& cols) {
        std::vector<std::string> out;
        for (const Value& c : cols) out.push_back(rt::string_or_empty(c.array_value().get(1)));
        return out;
    }
    // The list opened from the form's batch edit over the batches of P1,
    // linked to the form's controls (all of them, or none).
    void open(bool linked, const rt::Value& date) {
        form = make<LOTFORM>("LOTFORM");
        rt::send(*form, "SHOW"_sym);
        Value edit = ui::control(*form, "ODCBATCH"_sym);
        rt::assign(edit, "TAG"_sym, Value("P1          "));
        list = make<ui::CBATCHARRAYBROWSER>(
            "CBATCHARRAYBROWSER",
            {Value(form), Value(), Value(), Value(rt::Array{Value(true), Value(true), edit, Value()})});
        Value rows = list->OARRAYSERVER;
        rt::send(rows, "CLEAR"_sym);
        Value db = list->ODBFSERVER;
        rt::send(db, "GOTOP"_sym);
        while (!rt::is_true(rt::access(db, "EOF"_sym))) {
            if (rt::rtrim(rt::string_or_empty(rt::send(db, "FIELDGET"_sym, {Value("BHPDCODE")}))) == "P1")
                rt::send(rows, "ADDREC"_sym);
            rt::send(db, "SKIP"_sym, {Value(1)});
        }
        rt::send(rows, "USEREC"_sym);
        rt::send(rows, "GOTOP"_sym);
        if (linked) {
            list->ODCMPARTYCODE = ui::control(*form, "ODCPARTY"_sym);
            list->ODCENTRYDATE = ui::control(*form, "ODCDATE"_sym);
            list->ODCMRATE = ui::control(*form, "ODCRATE"_sym);
            rt::assign(list->ODCENTRYDATE, "VALUE"_sym, date);
        }
    }
    static double value(Dialog& d, const char* name) {
        return rt::send(rt::Value(&d.window()), "GETPARAMVALUE"_sym, {Value(rt::Symbol(name))}).number_value();
    }
};

}  // namespace

const rt::Class& LOTFORM::static_class() {
    using W = LOTFORM;
    static const rt::Class& c = ui::window_class<W>("LOTFORM", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .ivar("LOTQTY", &W::LOTQTY)
                                    .ivar("LOTFRQTY", &W::LOTFRQTY)
                                    .ivar("PLOTQTY", &W::PLOTQTY)
                                    .ivar("PLOTFRQTY", &W::PLOTFRQTY)
                                    .ivar("PLTPDCD", &W::PLTPDCD)
                                    .ivar("PLTBHNO", &W::PLTBHNO)
                                    .method("TbSLEValid_BATCH", &W::VALID_BATCH)
                                    .build();
    return c;
}

TEST_F(BatchList, ColumnsFollowTheFlagsAndSettings) {
    set_sys("USEEXPIRY"_sym, Value(false));
    set_sys("ITEMBYLOTNO"_sym, Value(false));
    std::vector<std::string> plain = captions(ui::batch_browser_cols(false, false, false));
    ASSERT_EQ(plain.size(), 16u);
    EXPECT_EQ(plain[0], "Batch No");
    EXPECT_EQ(plain[5], "LT");
    EXPECT_EQ(plain[6], "LTRt.");
    EXPECT_EQ(captions(ui::qz_batch_browser_cols(false)).size(), 11u);
    std::vector<std::string> after = captions(ui::batch_browser_cols(true, true, true));
    EXPECT_EQ((std::vector<std::string>{after[0], after[1], after[2]}),
              (std::vector<std::string>{"Batch No", "Product", "Name"}));
    EXPECT_EQ(after.back(), "Supplier Name");
    EXPECT_EQ(captions(ui::batch_browser_cols(true, false, false))[0], "Product");
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("ITEMBYLOTNO"_sym, Value(true));
    EXPECT_EQ(captions(ui::batch_browser_cols(false, false, false)).size(), 18u);
    std::vector<std::string> qz = captions(ui::qz_batch_browser_cols(true));
    EXPECT_EQ(qz.size(), 15u);
    EXPECT_EQ(qz.back(), "Bar Code");
    // The list itself takes the layout of the edition's variant.
    open(false, Value());
    EXPECT_EQ(list->caption().substr(0, 13), "Batch No List");  // a pick list says " (Selection)" after it
    set_sys("BRASKASQZ"_sym, Value(true));
    auto qzlist = make<ui::CBATCHARRAYBROWSER>("CBATCHARRAYBROWSER");
    EXPECT_EQ(qzlist->ABROWSERCOL.array_value().size(), 13u);  // expiry and bar code on, no product columns
    rt::send(*qzlist, "DESTROY"_sym);
}

TEST_F(BatchList, TheLotPageStartsFromTheSchemeAndComputesTheLotRate) {
    open(true, tablestest::date(2025, 6, 1));
    std::vector<std::string> first_rows;
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Select Lot Rate for Product : P1          "), [&](Dialog& d) {
        // A scheme valid on the date: one scheme row, the lot from the scheme.
        EXPECT_DOUBLE_EQ(value(d, "LOTQTY"), 12);
        EXPECT_DOUBLE_EQ(value(d, "LOTFRQTY"), 3);
        EXPECT_DOUBLE_EQ(value(d, "CRATE"), 100);
        EXPECT_DOUBLE_EQ(value(d, "MRATE"), 80);  // 100 x 12 / 15
        EXPECT_DOUBLE_EQ(value(d, "MPSCHEME"), 20);
        EXPECT_TRUE(d.has("Sch1"));
        EXPECT_EQ(d.text("Sch1").substr(0, 5), "  1. ");
        d.set("LOTQTY", "10");
        d.type("\t");
        d.set("LOTFRQTY", "2");
        d.type("\t");
        EXPECT_NEAR(value(d, "MRATE"), 83.33, 1e-9);
        EXPECT_NEAR(value(d, "MPSCHEME"), 16.6666666, 1e-6);
        d.set("LOTQTY", "0");
        d.type("\t");
        EXPECT_DOUBLE_EQ(value(d, "MRATE"), 100);
        EXPECT_DOUBLE_EQ(value(d, "MPSCHEME"), 0);
        d.set("LOTQTY", "10");
        d.type("\t");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(list->KEYSHIFTF2());
    EXPECT_TRUE(robot.all_expectations_met());
    // The form has the lot and its rate; the batch was picked and checked.
    EXPECT_EQ(form->LOTQTY.as_int(), 10);
    EXPECT_EQ(form->PLOTFRQTY.as_int(), 2);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(form->PLTPDCD)), "P1");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(form->PLTBHNO)), "B1");
    EXPECT_NEAR(rt::access(ui::control(*form, "ODCRATE"_sym), "VALUE"_sym).number_value(), 83.33, 1e-9);
    EXPECT_EQ(rt::alltrim(rt::string_or_text(rt::access(ui::control(*form, "ODCBATCH"_sym), "VALUE"_sym))), "B1");
    ASSERT_FALSE(form->heard.empty());
    EXPECT_EQ(form->heard.back(), "valid B1");

    // Same product and batch again: the page starts from the form's lot.
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_DOUBLE_EQ(value(d, "LOTQTY"), 10);
        EXPECT_DOUBLE_EQ(value(d, "LOTFRQTY"), 2);
        // Paid 0 on OK: taken as one with no free quantity.
        d.set("LOTQTY", "0");
        d.set("LOTFRQTY", "5");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(list->KEYSHIFTF2());
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(form->LOTQTY.as_int(), 1);
    EXPECT_EQ(form->LOTFRQTY.as_int(), 0);
}

TEST_F(BatchList, WithoutASchemeThePageStartsFromTheFormsLot) {
    open(true, tablestest::date(2026, 6, 1));  // the scheme has ended
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_FALSE(d.has("Sch1"));
        EXPECT_DOUBLE_EQ(value(d, "LOTQTY"), 6);
        EXPECT_DOUBLE_EQ(value(d, "LOTFRQTY"), 1);
        d.click("PUSHEXITBUTTON");
    });
    EXPECT_FALSE(list->KEYSHIFTF2());
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(form->LOTQTY.as_int(), 6);  // Exit changes nothing
}

TEST_F(BatchList, OnlyShiftF2OpensThePageAndOnlyWhenTheFormIsLinked) {
    open(false, Value());
    EXPECT_TRUE(list->KEYSHIFTF2());  // no date link: nothing to show
    rt::send(*list, "SHOW"_sym);
    Dialog l = drive(*list);
    l.key(gui::VK_F2, kShift);  // no party link: no page
    open(true, tablestest::date(2025, 6, 1));
    rt::send(*list, "SHOW"_sym);
    Dialog m = drive(*list);
    for (unsigned mods : {unsigned(kShift | kCtrl), unsigned(kShift | kAlt), unsigned(gui::test::kNoMods)})
        m.key(gui::VK_F2, mods);
    EXPECT_TRUE(robot.all_expectations_met());
    robot.on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) { d.click("PUSHEXITBUTTON"); });
    m.key(gui::VK_F2, kShift);
    EXPECT_TRUE(robot.all_expectations_met());
}
