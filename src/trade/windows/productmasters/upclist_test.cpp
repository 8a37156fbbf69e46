// The UPC list: opened on its own it starts on the first product name
// without regard to case, and no command of it changes the catalogue.
#include "trade/windows/productmasters/upclist.h"

#include "platform/gui/datawindow.h"
#include "platform/gui/messages.h"
#include "tables/kit/byname.h"
#include "trade/windows/productmasters/masters_testkit.h"

using namespace masterstest;

namespace upclist_test {

class UpcList : public MastersFixture {};

}  // namespace upclist_test

using namespace upclist_test;

TEST_F(UpcList, StartsOnTheFirstNameAndChangesNothing) {
    auto u = open("UPC");
    // Written out of name order: the first record is 111, yet the list must open on Benadryl DR,
    // 222, so a list left in record order fails here.
    for (auto [sku, upc] :
         {std::pair{"dolo 650", "111"}, std::pair{"Benadryl DR", "222"}, std::pair{"ZINCOVIT", "333"}})
        add(*u, {{"SKU", Value(sku)}, {"MFGNAME", Value("Micro Labs")}, {"UPC", Value(upc)}});
    u->CLOSE();
    Dialog l = open_list("UPCBROWSER");
    EXPECT_EQ(l.window().caption(), "UPC List");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(list->server(), "FIELDGET"_sym, {Value("UPC")}))), "222");
    EXPECT_FALSE(list->LADDALLOWED);
    EXPECT_FALSE(list->LMODIFYALLOWED);
    EXPECT_FALSE(list->LREMOVEALLOWED);
    l.focus("BROWSER");
    // Tries the three editing commands by their Alt keys and then Delete; the list must stay open
    // and the count below must still find three records.
    for (char c : {'A', 'M', 'R'}) l.key(c, kAlt);
    l.key(gui::VK_DELETE);
    EXPECT_TRUE(l.is_open());
    u = open("UPC");
    int n = 0;
    for (u->go_top(); !u->eof(); u->skip(1)) ++n;
    u->CLOSE();
    EXPECT_EQ(n, 3);
}

TEST_F(UpcList, TheUpcWindowShowsTheTableItIsGiven) {
    auto u = open("UPC");
    add(*u, {{"SKU", Value("dolo 650")}, {"UPC", Value("111")}});
    u->CLOSE();
    Value table(tables::open_table("UPC"_sym, {}));
    // The nil second argument makes INIT take the declared layout.
    Value w(rt::create("UPCWIN"_sym, {Value(), Value(), table}));
    rt::send(w, gui::msg::SHOW());
    auto* win = dynamic_cast<gui::DATAWINDOW*>(w.object_value());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->caption(), "Upc Window");
    // Compares identity, not contents: the window must hold the very table object passed in. The
    // test opened that table, so it closes it itself, after the window is destroyed.
    EXPECT_EQ(win->server.object_value(), table.object_value());
    rt::send(w, gui::msg::DESTROY());
    rt::send(table, "CLOSE"_sym);
}
