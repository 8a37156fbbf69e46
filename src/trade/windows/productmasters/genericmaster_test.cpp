// The generic master driven by the robot: names unique without regard to
// case, the empty name reported before the empty code, the unit box's
// entries, the two orders of the list, and a generic another station holds.
#include "trade/windows/productmasters/genericmaster.h"

#include "platform/gui/listbox.h"
#include "tables/kit/values.h"
#include "trade/windows/productmasters/masters_testkit.h"

using namespace masterstest;

namespace genericmaster_test {

class GenericMaster : public MastersFixture {
protected:
    // The unit records are chosen for the unit box: TABLET stands in two of them and STRIP also
    // appears as Strip, so the box must list TABLET once but keep both spellings of the other.
    // Generic A1 is added without a schedule, price or unit.
    void SetUp() override {
        MastersFixture::SetUp();
        auto g = open("GENMAST");
        add(*g, {{"GENCODE", Value("PCM")},
                 {"GENNAME", Value("Paracetamol")},
                 {"GENSHDCD", Value("H")},
                 {"CTRLPRICE", Value(0.45)},
                 {"UNITCODE", Value("TABLET")}});
        add(*g, {{"GENCODE", Value("A1")}, {"GENNAME", Value("Amoxycillin")}});
        g->CLOSE();
        auto u = open("C_UNIT");
        add(*u, {{"UNITCD", Value("00001")}, {"UNIT1", Value("STRIP")}, {"UNIT2", Value("TABLET")}});
        add(*u, {{"UNITCD", Value("00002")}, {"UNIT1", Value("BOTTLE")}, {"UNIT2", Value("ML")}});
        add(*u, {{"UNITCD", Value("00003")}, {"UNIT1", Value("Strip")}, {"UNIT2", Value("TABLET")}});
        u->CLOSE();
    }
    // Opens and closes the table on each call, so a test compares the stored record and not what a
    // form shows. The price is given in hundredths, rounded by adding 0.5 before the cut: 0.45
    // gives 45.5 and so "45". A code that is not found gives "missing".
    std::string row(const char* code) {
        auto g = open("GENMAST");
        g->lib_setorder(Value("GEN_CD"));
        std::string out = "missing";
        if (g->seek(Value(code), false))
            out = tables::trimmed(*g, "GENNAME"_sym) + "|" + tables::trimmed(*g, "GENSHDCD"_sym) + "|" +
                  std::to_string(static_cast<int>(tables::num(g->get("CTRLPRICE"_sym)) * 100 + 0.5)) + "|" +
                  tables::trimmed(*g, "UNITCODE"_sym);
        g->CLOSE();
        return out;
    }
};

}  // namespace genericmaster_test

using namespace genericmaster_test;

TEST_F(GenericMaster, NamesAreUniqueWithoutRegardToCaseAndKeepTheirCase) {
    Dialog l = open_list("GENERICBROWSER");
    EXPECT_EQ(l.window().caption(), "Generic Master Information");
    Dialog f = command(l, "GENERICWINDOW", 'A');
    EXPECT_EQ(f.window().caption(), "Generic Information");
    // The unit box: a blank entry, then each unit name once (case counts).
    auto* box = dynamic_cast<gui::COMBOBOX*>(&f.control("MCMBUNIT"));
    ASSERT_NE(box, nullptr);
    std::vector<std::string> entries;
    for (const auto& item : box->items()) entries.push_back(item.text);
    EXPECT_EQ(entries,
              (std::vector<std::string>{"", "STRIP     ", "TABLET    ", "BOTTLE    ", "ML        ", "Strip     "}));
    // OK checks the field holding the focus, then the record.
    f.key('O', kAlt);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Empty Generic Name\r\n Not Allowed", "Empty Name "}));
    // Differs from the stored Paracetamol in case alone, which is enough to be refused; the focus
    // must then stay on the name.
    f.set("MGENNAME", "PARACETAMOL");
    f.key(gui::VK_TAB);
    EXPECT_EQ(shown(), std::vector<std::string>{"Duplicate Generic Name\r\nNot Allowed"});
    EXPECT_EQ(f.focus_name(), "MGENNAME");
    f.set("MGENNAME", "Ibuprofen");
    f.key(gui::VK_TAB);
    f.focus("MGENCODE");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Empty Generic Code\r\n Not Allowed", "Empty Code "}));
    f.set("MGENCODE", "pcm");
    f.key(gui::VK_TAB);
    EXPECT_EQ(shown(), std::vector<std::string>{"Duplicate Generic Code\r\nNot Allowed"});
    // Typed in lower case but read back below as "IB 4": the form stores the code in upper case
    // and keeps the blank inside it.
    f.set("MGENCODE", "ib 4");
    f.key(gui::VK_TAB);
    f.set("MPRICE", "1.25");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    f.key('C', kAlt);
    // The four parts are name, schedule, price and unit: no schedule was entered, 1.25 becomes
    // 125, and the box was left on its blank entry.
    EXPECT_EQ(row("IB 4"), "Ibuprofen||125|") << "the blank unit entry stores an empty unit";
}

// The record's own name is in the table, so a uniqueness check that did not leave out the record
// being modified would report it here. Leaving the unchanged name and pressing OK must both stay
// silent, and the record must come out as it went in.
TEST_F(GenericMaster, AModifiedGenericIsNotItsOwnDuplicate) {
    Dialog l = open_list("GENERICBROWSER", {Value(), Value(), Value(),
                                            Value(rt::Array{Value(true), Value(false), Value(), Value("GEN_CD")})});
    Dialog m = command(l, "GENERICWINDOW", 'M', "PCM");
    EXPECT_FALSE(m.control("MGENCODE").enabled());
    m.focus("MGENNAME");
    m.key(gui::VK_TAB);
    m.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    EXPECT_EQ(row("PCM"), "Paracetamol|H|45|TABLET");
}

TEST_F(GenericMaster, AGenericHeldAtAnotherStationIsNotOpened) {
    auto release = other_station_holds("GENCD", "PCM  ", false);
    Dialog l = open_list("GENERICBROWSER");
    // The seek runs in the list's current order, and PCM is a code, so the code order has to be
    // set first.
    rt::send(list->server(), "SETORDER"_sym, {Value("GEN_CD")});
    ASSERT_TRUE(rt::is_true(rt::send(list->server(), "SEEK"_sym, {Value("PCM")})));
    l.focus("BROWSER");
    l.key('M', kAlt);
    EXPECT_TRUE(other_node(shown()));
    EXPECT_EQ(release(), 0);
    // The refused form must leave the record as SetUp wrote it.
    EXPECT_EQ(row("PCM"), "Paracetamol|H|45|TABLET");
}
