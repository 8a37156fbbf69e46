// The tax-code commands of the main window, reached from its menu: each
// opens the tax-code update window in its own mode and keeps it in
// CALLCLASS.
#include "app/taxcommands.h"

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "trade/windows/testkit.h"
#include "trade/windows/updatetaxcode.h"

using namespace tradewintest;

namespace {

class TaxCodeCommands : public TradeWindowFixture {
protected:
    void SetUp() override {
        TradeWindowFixture::SetUp();
        app::register_start();
        // One tax type a product uses (kept by both modes), one that
        // nothing uses.
        tax("XV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        tax("ZZ9", {{"TXFLAG", Value("P")}});
        add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("XV1")}});
        taxes->CLOSE();
        batches->CLOSE();
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        Value menu(rt::create("MENU"_sym));
        rt::send(menu, "INSERTITEM"_sym, {Value(201), Value("Update Tax Codes"), Value("CUPDATETAXCODE"_sym), Value()});
        rt::send(menu, "INSERTITEM"_sym, {Value(202), Value("Clean Tax Master"), Value("CLEANTAXMAST"_sym), Value()});
        rt::assign(GOMAINWINDOW, "MENU"_sym, menu);
        rt::send(GOMAINWINDOW, "SHOW"_sym);
    }
    void TearDown() override {
        GOMAINWINDOW = Value();
        TradeWindowFixture::TearDown();
    }
    MAINWINDOW& main() { return *dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value()); }
    // The window the menu item opened: the one kept in CALLCLASS.
    CUPDATETAXCODE* choose(int id) {
        robot->driver(main()).choose_menu(id);
        robot->run_until_idle();
        return main().CALLCLASS.is_object() ? dynamic_cast<CUPDATETAXCODE*>(main().CALLCLASS.object_value())
                                            : nullptr;
    }
};

}  // namespace

TEST_F(TaxCodeCommands, EachMenuCommandOpensTheWindowInItsMode) {
    CUPDATETAXCODE* update = choose(201);
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(robot->find(Match::cls("CUPDATETAXCODE")).is_open());
    EXPECT_FALSE(rt::is_true(update->LCHECKTAX));
    EXPECT_EQ(update->caption(), "Update Tax Code");
    robot->driver(*update).click("DESTROY");

    CUPDATETAXCODE* clean = choose(202);
    ASSERT_NE(clean, nullptr);
    EXPECT_NE(clean, update);
    EXPECT_TRUE(rt::is_true(clean->LCHECKTAX));
    EXPECT_EQ(clean->caption(), "Clean Tax Master");
    EXPECT_TRUE(robot->find(Match::cls("CUPDATETAXCODE").caption("Clean Tax Master")).is_open());
    // A direct send answers TRUE as the menu does.
    robot->driver(*clean).click("DESTROY");
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "CLEANTAXMAST"_sym)));
}
