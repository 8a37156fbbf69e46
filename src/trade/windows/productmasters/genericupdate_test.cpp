// The product generic, category and schedule update on the robot: the
// products of a category, a generic or a schedule's generics listed,
// products taken out of the entry, and products added through the detail
// strip, every change in the product master at once.
#include "trade/windows/productmasters/genericupdate.h"

#include <unistd.h>

#include "core/testkit.h"
#include "platform/gui/grid.h"
#include "platform/gui/winconst.h"
#include "trade/productmasters/updserver.h"
#include "trade/windows/testkit.h"
#include "ui/grid/browser.h"

using namespace tradewintest;

namespace genericupdate_test {

// Joins columns 1 to 5 of each row, trimmed, with bars: a product without an entry gives
// "N5|NEWTAB|10 TAB||". Any server other than an UPDSERVER gives an empty list, so an expected
// empty list alone doesn't prove the server's class.
std::vector<std::string> listed(const Value& server) {
    std::vector<std::string> out;
    auto* s = dynamic_cast<UPDSERVER*>(server.object_value());
    if (!s) return out;
    for (const Value& r : s->rows().items()) {
        std::string line;
        for (size_t i = 1; i <= 5; ++i)
            line += (i > 1 ? "|" : "") + rt::alltrim(rt::string_or_empty(r.array_value().get(i)));
        out.push_back(line);
    }
    return out;
}

// The window and its detail strip of one edition: both editions share one
// body and every test runs on each.
struct Names {
    const char* window;
    const char* detail;
    // The text expected beside the entry box, compared letter for letter; it differs between the
    // editions.
    const char* label;
};

}  // namespace genericupdate_test

using namespace genericupdate_test;

class GenericUpdate : public TradeWindowFixture, public ::testing::WithParamInterface<Names> {
protected:
    // Stays open beside the window for the whole test, so that field() can check what was written.
    rt::Ref<DBFSERVER> products;
    rt::Ref<UPDGENCATEGORYWIN> w;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        auto categories = open("CATMST");
        auto generics = open("GENMAST");
        auto schedules = open("SHDMAS");
        products = open("PRODUCT");
        add(*categories, {{"PDCATCD", Value("T")}, {"PDCATNAME", Value("TABLET")}});
        add(*categories, {{"PDCATCD", Value("S")}, {"PDCATNAME", Value("SYRUP")}});
        // G1 and "G 2" share schedule H, so a listing by H has to gather the products of two
        // generics. The blank inside "G 2" checks that such a code is matched whole.
        add(*generics, {{"GENCODE", Value("G1")}, {"GENNAME", Value("PARACETAMOL")}, {"GENSHDCD", Value("H")}});
        add(*generics, {{"GENCODE", Value("G 2")}, {"GENNAME", Value("AMOXYCILLIN")}, {"GENSHDCD", Value("H")}});
        add(*generics, {{"GENCODE", Value("G3")}, {"GENNAME", Value("CODEINE")}, {"GENSHDCD", Value("X")}});
        // No generic carries H1. Its listing must stay empty even though H, its first letter, has
        // products.
        for (const char* s : {"H", "X", "H1"}) add(*schedules, {{"SHDCODE", Value(s)}});
        auto product = [&](const char* code, const char* name, const char* gen, const char* cat) {
            add(*products, {{"PDCODE", Value(code)},
                            {"PDNAME", Value(name)},
                            {"PDPACKING", Value("10 TAB")},
                            {"PDGENCODE", Value(gen)},
                            {"PDCATCD", Value(cat)}});
        };
        product("P1", "PARACIP 500", "G1", "T");
        // Has a generic but no category, while N5 below has neither: the empty category lists
        // both, the empty generic only N5.
        product("AB 2", "AMOXY 250", "G 2", "");
        product("P2", "DOLO 650", "G1", "T");
        product("C3", "COUGHEX", "G3", "S");
        product("N5", "NEWTAB", "", "");
        for (auto* t : {&categories, &generics, &schedules}) (*t)->CLOSE();
        // Created by class name, so the second edition's window is held through its base class.
        w = make<UPDGENCATEGORYWIN>(GetParam().window, {Value(), Value(), Value(), Value()});
        rt::send(*w, "SHOW"_sym);
    }
    void TearDown() override {
        // A test may have closed the window itself, hence the check. The window goes before the
        // product table, and both before the base fixture is torn down.
        if (w && w->alive()) w->PBEXIT();
        if (products && products->used()) products->CLOSE();
        TradeWindowFixture::TearDown();
    }
    // Reads one product field by code. The order is set on every call because the seek works in
    // the current order. A code not found fails the test but doesn't stop it, and the value
    // returned then isn't that product's.
    std::string field(const char* code, const char* f) {
        products->refresh();
        products->lib_setorder(Value("PD_CD"));
        EXPECT_TRUE(products->seek(Value(code), false)) << code;
        return rt::alltrim(text(*products, f));
    }
    // The mode is set before the entry because the entry belongs to the mode's master. An empty
    // entry isn't picked from the box but assigned to the control's value.
    void choose(const char* mode, const char* entry) {
        Dialog d = robot->find(Match::cls(GetParam().window));
        d.select("MCMBUPDATE", mode);
        if (*entry)
            d.select("MCMBCATEGORY", entry);
        else
            rt::assign(ui::control(*w, "ODCMCMBCATEGORY"_sym), "VALUE"_sym, Value(""));
    }
};

TEST_P(GenericUpdate, ListsTheProductsOfACategoryAGenericOrASchedule) {
    Dialog d = robot->find(Match::cls(GetParam().window));
    EXPECT_EQ(d.window().caption(), "Update Product Category");
    EXPECT_EQ(rt::string_or_empty(d.peek("SC_PDCATEGORY")), GetParam().label);
    EXPECT_EQ(w->OARRSERVER.object_value()->class_name().name(),
              GetParam().window[0] == 'C' ? "CUPDSERVER" : "UPDSERVER");
    // The box's value is the mode letter, although select() takes the full word.
    EXPECT_EQ(rt::string_or_empty(d.peek("MCMBUPDATE")), "G");
    struct Case {
        const char* mode;
        const char* entry;
        std::vector<std::string> rows;
    };
    // Columns 4 and 5 hold the category's code and name in category mode, the generic's in the
    // other two. The row order is checked too: a category lists DOLO before PARACIP, a generic P1
    // before P2, and schedule H all of G1's products before that of "G 2".
    const Case cases[] = {
        {"Genric", "PARACETAMOL", {"P1|PARACIP 500|10 TAB|G1|PARACETAMOL", "P2|DOLO 650|10 TAB|G1|PARACETAMOL"}},
        {"Genric", "", {"N5|NEWTAB|10 TAB||"}},
        {"Category", "TABLET", {"P2|DOLO 650|10 TAB|T|TABLET", "P1|PARACIP 500|10 TAB|T|TABLET"}},
        {"Category", "", {"AB 2|AMOXY 250|10 TAB||", "N5|NEWTAB|10 TAB||"}},
        {"Schedule",
         "H",
         {"P1|PARACIP 500|10 TAB|G1|PARACETAMOL", "P2|DOLO 650|10 TAB|G1|PARACETAMOL",
          "AB 2|AMOXY 250|10 TAB|G 2|AMOXYCILLIN"}},
        {"Schedule", "H1", {}},
        {"Genric", "AMOXYCILLIN", {"AB 2|AMOXY 250|10 TAB|G 2|AMOXYCILLIN"}},
    };
    // All cases run on one window, so each listing must replace the rows before it: H1 has to
    // clear the three rows of H.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.entry);
        choose(c.mode, c.entry);
        d.click("PBSHOW");
        EXPECT_EQ(listed(w->OARRSERVER), c.rows);
    }
    // Changing the mode alone leaves the list.
    d.select("MCMBUPDATE", "Category");
    // The one row is AMOXY 250, left by the last case.
    EXPECT_EQ(listed(w->OARRSERVER).size(), 1u);
}

TEST_P(GenericUpdate, DeleteTakesTheProductOutOfTheEntryShownInTheModeBox) {
    Dialog d = robot->find(Match::cls(GetParam().window));
    choose("Genric", "PARACETAMOL");
    d.click("PBSHOW");
    // The grid stands on its last row: DOLO 650.
    d.click("PBDELETE");
    EXPECT_EQ(listed(w->OARRSERVER), (std::vector<std::string>{"P1|PARACIP 500|10 TAB|G1|PARACETAMOL"}));
    EXPECT_EQ(field("P2", "PDGENCODE"), "");
    // Only the field of the current mode is emptied.
    EXPECT_EQ(field("P2", "PDCATCD"), "T");
    // The mode changed without a new listing: the category goes instead.
    d.select("MCMBUPDATE", "Category");
    // The remaining row, P1, was listed by generic, yet it loses its category T and keeps G1: the
    // mode is read at the moment of deleting.
    d.click("PBDELETE");
    EXPECT_TRUE(listed(w->OARRSERVER).empty());
    EXPECT_EQ(field("P1", "PDCATCD"), "");
    EXPECT_EQ(field("P1", "PDGENCODE"), "G1");
    d.click("PBDELETE");  // an empty list writes nothing
    EXPECT_EQ(field("C3", "PDCATCD"), "S");
}

TEST_P(GenericUpdate, TheDetailStripAddsProductsToTheChosenEntry) {
    Dialog d = robot->find(Match::cls(GetParam().window));
    choose("Genric", "PARACETAMOL");
    d.click("PBSHOW");
    d.click("PBADD");
    Dialog strip = robot->find(Match::cls(GetParam().detail));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(strip.peek("MPDGENNAME"))), "PARACETAMOL");
    EXPECT_FALSE(strip.control("MPDGENNAME").enabled());
    EXPECT_FALSE(strip.control("MPDCATNAME").enabled());
    // The code gives the name on leaving it.
    strip.set("MSTPDCODE", "N5");
    // Tab moves the focus off the code, and the name is filled in on that change.
    strip.type("\t");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(strip.peek("MSTPDNAME"))), "NEWTAB");
    strip.click("PBOK");
    EXPECT_EQ(field("N5", "PDGENCODE"), "G1");
    // The added product becomes the last row of the list, already carrying the entry's code and
    // name.
    EXPECT_EQ(listed(w->OARRSERVER).back(), "N5|NEWTAB|10 TAB|G1|PARACETAMOL");
    // The emptied code box shows the strip is ready for the next product.
    EXPECT_EQ(rt::string_or_empty(strip.peek("MSTPDCODE")), "");
    // Shift+Esc leaves the strip open, Esc closes it.
    strip.focus("MSTPDCODE");
    strip.key(gui::VK_ESCAPE, gui::test::kShift);
    EXPECT_TRUE(strip.is_open());
    strip.key(gui::VK_ESCAPE);
    EXPECT_FALSE(strip.is_open());

    // In the category mode an empty category clears the product's.
    choose("Category", "");
    d.click("PBADD");
    Dialog second = robot->find(Match::cls(GetParam().detail));
    second.set("MSTPDCODE", "C3");
    second.type("\t");
    second.click("PBOK");
    // C3 started in category S; adding it to the empty entry has the same effect on the master as
    // a delete.
    EXPECT_EQ(field("C3", "PDCATCD"), "");
    EXPECT_EQ(field("C3", "PDGENCODE"), "G3");
    // Closing the update window closes its strips.
    w->PBEXIT();
    EXPECT_FALSE(second.is_open());
}

TEST_P(GenericUpdate, AProductHeldOnAnotherStationIsNamedAndKeepsItsRow) {
    Dialog d = robot->find(Match::cls(GetParam().window));
    choose("Genric", "PARACETAMOL");
    d.click("PBSHOW");
    // Another station holds DOLO 650, the row the grid stands on.
    int held[2], release[2];
    // One pipe tells the test that the lock is held, the other tells the station to finish.
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    // A separate process plays the other station. Its exit code tells where it failed: 1 for the
    // seek or the lock, 2 and 3 for the pipes.
    const pid_t pid = testkit::spawn([&] {
        auto p = make_server("PRODUCT", Value(true), Value("PD_CD"));
        if (!p->seek(Value("P2"), false) || !p->RECLOCK(Value(1))) return 1;
        char c = 'h';
        if (::write(held[1], &c, 1) != 1) return 2;
        if (::read(release[0], &c, 1) != 1) return 3;
        return 0;
    });
    char c = 0;
    // Waits for the lock; without this the delete could run first and succeed.
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    // A single try brings the question up at once.
    rt::settings().lock_tries = 1;
    // The answers are set up before the click because the boxes open while it runs: the retry is
    // refused, the failed save confirmed, then the product named.
    robot->answer_box(Match::any().text("Keep Trying to lock record ?"), gui::test::Box::No);
    robot->answer_box(Match::any().text("Transaction not Saved properly"), gui::test::Box::Ok);
    robot->answer_box(Match::any().text("This product is in use on another computer and was not changed: P2"),
                      gui::test::Box::Ok);
    d.click("PBDELETE");
    // The station is let go only after the delete, so the lock covers the whole attempt.
    ASSERT_EQ(::write(release[1], "r", 1), 1);
    EXPECT_EQ(testkit::wait_for(pid), 0);
    EXPECT_EQ(listed(w->OARRSERVER).size(), 2u);
    EXPECT_EQ(field("P2", "PDGENCODE"), "G1");
}

INSTANTIATE_TEST_SUITE_P(BothEditions, GenericUpdate,
                         ::testing::Values(Names{"UPDGENCATEGORYWIN", "UPDDETAIL", "Produc Generic/Category/Schedule"},
                                           Names{"CUPDGENCATEGORYWIN", "CUPDDETAIL", "Producr Generic/Category"}),
                         [](const ::testing::TestParamInfo<Names>& i) {
                             // Names the runs First and Second by the initial C of the window
                             // class.
                             return std::string(i.param.window[0] == 'C' ? "Second" : "First");
                         });
