// The drill-down from a ledger line: the voucher list opened on the line's
// voucher in view mode, the voucher type's own code block, the refusal of a
// voucher the list cannot find, and the list's columns over the vouchers.
#include <gtest/gtest.h>

#include "accounts/windows/register.h"
#include "accounts/windows/vouchers/voucherform.h"
#include "accounts/windows/vouchers/voucherlist.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/robot.h"
#include "platform/runtime/block.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored_testkit.h"
#include "tables/testkit.h"
#include "ui/grid/browser.h"
#include "util/register.h"

using namespace tablestest;
using rt::Value;

namespace {

class VoucherDrillDown : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<DBFSERVER> ledger;

    void SetUp() override {
        TablesFixture::SetUp();
        accounts_windows::register_classes();
        GOMAINWINDOW = Value();
        for (const char* t : {"VNTYPE", "VHEADER", "GRLEDGER"}) check(t);
        auto types = open("VNTYPE");
        add(*types, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL VOUCHER")}});
        // A type whose own code block opens its vouchers: here it tells the
        // line it was handed through a variable of its own, assigns one of
        // the program's and moves the ledger to its end.
        add(*types, {{"VTSERIES", Value("XX ")},
                     {"VTWBLOCK", Value("{|m, a, b, c, l, w| cHanded := l:GLVTSERIES + LTrim(Str(l:RecNo)), "
                                        "cProgram := 'hostile', Eval(bHanded, cHanded), l:GOBOTTOM()}")}});
        types->CLOSE();
        auto vouchers = open("VHEADER");
        for (const char* no : {"000011", "000012"})
            add(*vouchers, {{"VHVTSERIES", Value("JV ")},
                            {"VHNO", Value(no)},
                            {"VHACISNO", Value("AC1")},
                            {"VHAMOUNT", Value(500)},
                            {"VHDATE", date(2024, 5, 2)}});
        vouchers->CLOSE();
        ledger = open("GRLEDGER", Value(true), Value("GL_SR"));
    }
    void TearDown() override {
        ledger->CLOSE();
        TablesFixture::TearDown();
    }
    // A ledger line of the series and voucher number; the ledger stands on it.
    void line(const char* series, const char* number) {
        add(*ledger, {{"GLVTSERIES", Value(series)},
                      {"GLVHNO", Value(number)},
                      {"GLACISNO", Value("AC1")},
                      {"GLAMOUNT", Value(-500)}});
    }
    bool open_voucher() { return rt::is_true(rt::send(*ledger, "OPENBROWSER"_sym, {Value()})); }
};

}  // namespace

TEST_F(VoucherDrillDown, ALineOpensItsVoucherForViewing) {
    check("ACCOUNT");
    auto accounts = open("ACCOUNT");
    add(*accounts, {{"ACISNO", Value("AC1")}, {"ACNAME", Value("CASH")}});
    add(*accounts, {{"ACISNO", Value("AC2")}, {"ACNAME", Value("SALES")}});
    accounts->CLOSE();
    line("JV ", "000011");  // another voucher's line
    add(*ledger, {{"GLVTSERIES", Value("JV ")},
                  {"GLVHNO", Value("000012")},
                  {"GLISNO", Value("02")},
                  {"GLACISNO", Value("AC2")},
                  {"GLAMOUNT", Value(500)}});
    line("JV ", "000012");
    ASSERT_TRUE(open_voucher());
    // The voucher's form is shown in view mode; the list stays hidden behind it.
    gui::test::Dialog shown_form = robot.find(gui::test::Match::cls("VOUCHERWINDOW"));
    auto* form = dynamic_cast<VOUCHERWINDOW*>(&shown_form.window());
    ASSERT_NE(form, nullptr);
    auto* vl = dynamic_cast<VOUCHERBROWSER*>(form->TBMASTERBROWSER.object_value());
    ASSERT_NE(vl, nullptr);
    Value w(vl);
    EXPECT_TRUE(rt::is_true(rt::access(w, "QUERYFLAG"_sym)));
    EXPECT_EQ(rt::string_or_empty(rt::access(w, "CAPTION"_sym)), "Voucher Information");
    // The list stands on the line's voucher, its grid showing the vouchers' columns.
    Value vouchers = vl->server();
    EXPECT_EQ(shown(rt::send(vouchers, "FIELDGET"_sym, {Value("VHNO"_sym)})), "000012");
    ui::TBBROWSER* grid = vl->grid();
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> captions;
    for (gui::BDATACOLUMN* c : grid->open_columns()) captions.push_back(ui::CAPTIONASTEXT(*c));
    EXPECT_EQ(captions, (Texts{"Type", "Voucher No.", "Date", "A/c Code", "Amount", "Ref.V.No.", "Date", "Narration"}));
    EXPECT_TRUE(ui.shown.empty());
    // The list is the way into voucher entry as well.
    EXPECT_TRUE(vl->LADDALLOWED && vl->LMODIFYALLOWED && vl->LREMOVEALLOWED);
    // The form: the voucher's header and its two lines with their totals.
    EXPECT_EQ(rt::access(w, "TBWINDOW"_sym).object_value(), form);
    EXPECT_TRUE(form->LVIEWMODE);
    Value f(form);
    EXPECT_EQ(rt::string_or_empty(rt::access(f, "CAPTION"_sym)), "Edit Voucher Information");
    auto value = [&](const char* control) {
        return shown(rt::access(rt::access(f, rt::Symbol(control)), "VALUE"_sym));
    };
    EXPECT_EQ(value("ODCMVHVTSERIES"), "JV");
    EXPECT_EQ(value("ODCMVHNO"), "12");
    EXPECT_EQ(value("ODCMVHDATE"), "20240502");
    Value lines = rt::access(rt::access(f, "ODCVOUCHERDETAILBROWSER"_sym), "SERVER"_sym);
    auto* t = dynamic_cast<gui::BARRAYSERVER*>(lines.object_value());
    ASSERT_NE(t, nullptr);
    Texts rows;
    auto field = [&](const char* f) { return shown(rt::send(lines, "FIELDGET"_sym, {Value(rt::Symbol(f))})); };
    for (t->go_top(); !t->eof(); t->skip(1))
        rows.push_back(field("GLACISNO") + " " + field("GLACNAME") + " " + field("GLAMOUNT"));
    EXPECT_EQ(rows, (Texts{"AC1 CASH -500.00", "AC2 SALES 500.00"}));
    EXPECT_EQ(form->MDRAMOUNT, 500);
    EXPECT_EQ(form->MCRAMOUNT, 500);
    rt::send(w, "TBEXIT"_sym);
}

TEST_F(VoucherDrillDown, AVoucherTheListCannotFindIsRefused) {
    line("JV ", "000099");
    ASSERT_TRUE(open_voucher());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Edit");
    EXPECT_EQ(ui.shown[0].text, "Can not edit");
}

TEST_F(VoucherDrillDown, LinesWithoutSeriesOrOfATypeWithItsOwnBlock) {
    line("", "000012");
    EXPECT_FALSE(open_voucher());
    // The type's block gets the ledger on the line; where it moves it ends
    // with its run, and the ledger stands on the line again.
    line("XX ", "000001");
    line("ZZ ", "000001");
    ledger->go_to(2);
    // What the block set of the variables ends with its run too.
    std::string handed;
    rt::dyn::set_public("BHANDED"_sym, Value(rt::make_block([&](rt::Args a) {
        handed = rt::string_or_empty(a[0]);
        return Value();
    }, "{|c| handed(c)}", 1)));
    rt::dyn::set_public("CPROGRAM"_sym, Value("mine"));
    ASSERT_TRUE(open_voucher());
    EXPECT_EQ(handed, "XX 2");
    EXPECT_FALSE(rt::dyn::exists("CHANDED"_sym));
    EXPECT_EQ(rt::string_or_empty(rt::dyn::get("CPROGRAM"_sym)), "mine");
    rt::dyn::release_public("BHANDED"_sym);
    rt::dyn::release_public("CPROGRAM"_sym);
    EXPECT_EQ(shown(ledger->get("GLVTSERIES"_sym)), "XX");
    EXPECT_EQ(ledger->recno(), 2);
}

TEST_F(VoucherDrillDown, NothingAVoucherTypesOwnBlockCallsRuns) {
    util::register_functions();
    storedtest::Paths p(dir.file("target"));
    line("HZ ", "000001");
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p, storedtest::kAll, "GRLEDGER")) {
        SCOPED_TRACE(h.way + ": " + h.text);
        auto types = open("VNTYPE");
        types->lib_setorder(Value("VT_SR"));
        if (!types->seek(Value("HZ "), false)) add(*types, {{"VTSERIES", Value("HZ ")}});
        types->RECLOCK(Value());
        types->put("VTWBLOCK"_sym, Value("{|m, a, b, c, l, w| " + h.text + "}"));
        types->COMMITANDUNLOCK();
        types->CLOSE();
        std::string said;
        try {
            open_voucher();
        } catch (const rt::Error& e) {
            said = e.description;
        }
        EXPECT_TRUE(storedtest::names(said, h, "voucher type HZ"));
        ASSERT_TRUE(storedtest::nothing_ran(p));
    }
    // The block's ledger is a table it reaches; the main window handed to it is not.
    GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
    auto types = open("VNTYPE");
    types->lib_setorder(Value("VT_SR"));
    ASSERT_TRUE(types->seek(Value("HZ "), false));
    types->RECLOCK(Value());
    types->put("VTWBLOCK"_sym, Value("{|m, a, b, c, l, w| m:StatusMessage('x')}"));
    types->COMMITANDUNLOCK();
    types->CLOSE();
    try {
        open_voucher();
        ADD_FAILURE() << "reached the main window";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.description, "Message STATUSMESSAGE to TESTMAINWINDOW is not allowed in voucher type HZ");
    }
    GOMAINWINDOW = Value();
}

