// A ledger entry of a series without a document list, whose voucher type's
// block names the second edition's ledger document opener: the opener hands
// it to the ledger's own opening, which runs the same block again; the
// entry's voucher is then shown in the voucher list once, and the two never
// call each other without end.
#include <gtest/gtest.h>

#include "accounts/windows/vouchers/voucherform.h"
#include "accounts/windows/vouchers/voucherlist.h"
#include "formats/windows/register.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "tables/windows/register.h"

using namespace tablestest;
using rt::Value;

namespace ledgeropener_test {

class LedgerOpenerFallback : public TablesFixture {
protected:
    gui::test::Robot robot;
    rt::Ref<DBFSERVER> ledger;
    const char* edition() const override { return "QX"; }

    void SetUp() override {
        TablesFixture::SetUp();
        tables_windows::register_classes();
        formats_windows::register_classes();
        GOMAINWINDOW = Value();
        for (const char* t : {"VNTYPE", "VHEADER", "GRLEDGER", "ACCOUNT"}) check(t);
        auto types = open("VNTYPE");
        for (const char* series : {"JV ", "rU "})
            add(*types, {{"VTSERIES", Value(series)},
                         {"VTWBLOCK", Value("{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,p2,p3,p4,GRLEDGER)}")}});
        types->CLOSE();
        auto vouchers = open("VHEADER");
        add(*vouchers, {{"VHVTSERIES", Value("JV ")},
                        {"VHNO", Value("000012")},
                        {"VHACISNO", Value("C000017")},
                        {"VHAMOUNT", Value(850)},
                        {"VHDATE", date(2014, 11, 7)}});
        vouchers->CLOSE();
        ledger = open("GRLEDGER", Value(true), Value("GL_SR"));
    }
    void TearDown() override {
        ledger->CLOSE();
        TablesFixture::TearDown();
    }
    void open_entry(const char* series, const char* number) {
        add(*ledger, {{"GLVTSERIES", Value(series)},
                      {"GLVHNO", Value(number)},
                      {"GLISNO", Value("01")},
                      {"GLDATE", date(2014, 11, 7)},
                      {"GLACISNO", Value("C000017")},
                      {"GLAMOUNT", Value(-850)}});
        EXPECT_TRUE(rt::is_true(rt::send(*ledger, "OPENBROWSER"_sym, {Value()})));
    }
};

TEST_F(LedgerOpenerFallback, AVoucherTypesBlockThatDoesNotCompileIsNamedNotRun) {
    auto types = open("VNTYPE");
    add(*types, {{"VTSERIES", Value("BD ")}, {"VTWBLOCK", Value("{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,,")}});
    types->CLOSE();
    open_entry("BD ", "000004");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    EXPECT_EQ(ui.shown[0].text.rfind("Voucher type BD: its Code Block does not compile (Syntax error: ", 0), 0u)
        << ui.shown[0].text;
    EXPECT_NE(ui.shown[0].text.find(").\r\nThe voucher cannot be opened: correct the voucher type."), std::string::npos)
        << ui.shown[0].text;
    ui.shown.clear();
}

TEST_F(LedgerOpenerFallback, AnEntryWithoutDocumentListOpensItsVoucherOnce) {
    // A stock adjustment's entry: the voucher list has no such voucher.
    open_entry("rU ", "000003");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Edit");
    EXPECT_EQ(ui.shown[0].text, "Can not edit");
    ui.shown.clear();

    // A journal voucher's entry: its voucher is shown for viewing.
    open_entry("JV ", "000012");
    EXPECT_TRUE(ui.shown.empty());
    gui::test::Dialog shown_form = robot.find(gui::test::Match::cls("VOUCHERWINDOW"));
    auto* form = dynamic_cast<VOUCHERWINDOW*>(&shown_form.window());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->LVIEWMODE);
    EXPECT_EQ(shown(rt::access(rt::access(Value(form), "ODCMVHNO"_sym), "VALUE"_sym)), "12");
    rt::send(form->TBMASTERBROWSER, "TBEXIT"_sym);
}

}  // namespace ledgeropener_test
