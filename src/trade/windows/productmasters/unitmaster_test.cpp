// The unit master driven by the robot: codes given at the save, the rules
// on names and factors, duplicates without regard to case, removal refused
// while a product uses the unit, and two stations saving new units at once.
#include "trade/windows/productmasters/unitmaster.h"

#include "tables/kit/values.h"
#include "trade/windows/productmasters/masters_testkit.h"

using namespace masterstest;

namespace unitmaster_test {

class UnitMaster : public MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        check("C_UNIT");
    }
    void unit(const char* code, const char* upper, const char* lower, double factor, bool loose = false) {
        auto u = open("C_UNIT");
        add(*u, {{"UNITCD", Value(code)},
                 {"UNIT1", Value(upper)},
                 {"UNIT2", Value(lower)},
                 {"CONVFACTOR", Value(factor)},
                 {"SELL_LOOSE", Value(loose)}});
        u->CLOSE();
    }
    std::vector<std::string> rows() {
        auto u = open("C_UNIT");
        u->lib_setorder(Value("UN_CD"));
        std::vector<std::string> out;
        for (u->go_top(); !u->eof(); u->skip(1)) {
            char f[32];
            std::snprintf(f, sizeof f, "%.4f", tables::num(u->get("CONVFACTOR"_sym)));
            out.push_back(tables::trimmed(*u, "UNITCD"_sym) + "|" + tables::trimmed(*u, "UNIT1"_sym) + "|" +
                          tables::trimmed(*u, "UNIT2"_sym) + "|" + f + "|" +
                          (rt::is_true(u->get("SELL_LOOSE"_sym)) ? "L" : "-"));
        }
        u->CLOSE();
        return out;
    }
    void fill(Dialog& f, const char* upper, const char* factor, const char* lower) {
        f.set("MUNIT1", upper);
        f.set("MCONVFACTOR", factor);
        f.set("MUNIT2", lower);
    }
};

}  // namespace unitmaster_test

using namespace unitmaster_test;

TEST_F(UnitMaster, NewUnitsTakeTheNextCodeAndTheRulesHold) {
    Dialog l = open_list("UNITBROWSER");
    EXPECT_EQ(l.window().caption(), "Unit Master");
    Dialog f = command(l, "UNITWINDOW", 'A');
    // The first unit of an empty table.
    fill(f, "strip", "10", "tablet");
    f.focus("MUNIT2");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    // The same names in upper case with the same factor: a duplicate.
    fill(f, "STRIP", "10", "TABLET");
    f.focus("MUNIT2");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{"Duplicate Entry"});
    // A fraction may not be sold loose; a factor below 1 is refused on leaving it.
    fill(f, "STRIP", "10.5", "TABLET");
    f.focus("MUNIT2");
    f.key('O', kAlt);
    EXPECT_EQ(shown(),
              std::vector<std::string>{"STRIP Contains TABLET in fractions\r\nwhich is not allowed to sale loose"});
    f.set("MCONVFACTOR", "0.5");
    f.focus("MCONVFACTOR");
    f.key(gui::VK_TAB);
    EXPECT_EQ(shown(), std::vector<std::string>{"Conversion Factor should not be less than 1"});
    EXPECT_EQ(f.focus_name(), "MCONVFACTOR");
    f.set("MCONVFACTOR", "15");
    f.key(gui::VK_TAB);
    fill(f, "STRIP", "15", "TABLET");
    f.focus("MUNIT2");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    f.set("MUNIT1", "");
    f.focus("MUNIT1");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{"Empty Upper Unit Value"});
    f.key('C', kAlt);
    EXPECT_EQ(rows(), (std::vector<std::string>{"00001|strip|tablet|10.0000|L", "00002|STRIP|TABLET|15.0000|L"}));
}

TEST_F(UnitMaster, AfterNineTheCodeIsTenAndAUsedUnitIsKept) {
    unit("00009", "BOTTLE", "ML", 100, true);
    auto p = open("PRODUCT");
    add(*p, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Benadryl 100ml")}, {"UNITCD", Value("00009")}});
    p->CLOSE();
    Dialog l = open_list("UNITBROWSER");
    Dialog f = command(l, "UNITWINDOW", 'A');
    fill(f, "BOX", "12", "STRIP");
    f.focus("MUNIT2");
    f.key('O', kAlt);
    f.key('C', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    EXPECT_EQ(rows(), (std::vector<std::string>{"00009|BOTTLE|ML|100.0000|L", "00010|BOX|STRIP|12.0000|L"}));

    rt::send(list->server(), "SETORDER"_sym, {Value("UN_CD")});
    Dialog r = command(l, "UNITWINDOW", 'R', "00009");
    r.key('D', kAlt);
    std::vector<std::string> seen = shown();
    EXPECT_EQ(seen, std::vector<std::string>{"Products Exist for this Unit. Can't Delete"});
    r.key('C', kAlt);
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(UnitMaster, TwoStationsSavingNewUnitsAtOnceGetTwoCodes) {
    unit("00001", "STRIP", "TABLET", 10);
    // The other station is saving its new unit under the next code.
    auto release = other_station_holds("UNCD", "00002", true);
    Dialog l = open_list("UNITBROWSER");
    Dialog f = command(l, "UNITWINDOW", 'A');
    fill(f, "BOTTLE", "200", "ML");
    f.focus("MUNIT2");
    f.key('O', kAlt);
    f.key('C', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{}) << "the code is passed over without a message";
    EXPECT_EQ(release(), 0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"00001|STRIP|TABLET|10.0000|-", "00003|BOTTLE|ML|200.0000|L"}));
    // Once the other station is done, the number table holds nothing of this one.
    release = other_station_holds("UNCD", "00003", true);
    EXPECT_EQ(release(), 0);
}

TEST_F(UnitMaster, ThePickListHoldsItsRowsOverTwoUnitTables) {
    unit("00001", "STRIP", "TABLET", 10);
    unit("00002", "BOTTLE", "ML", 100, true);
    Dialog l = open_list("UNITARRAYBROWSER");
    auto* rows = dynamic_cast<UNITDTLSERVER*>(list->server().object_value());
    ASSERT_NE(rows, nullptr);
    // Held here: the rows let go of their unit table when they close.
    const rt::Ref<DBFSERVER> second(dynamic_cast<DBFSERVER*>(rows->UNITTBL.object_value()));
    ASSERT_NE(second.get(), nullptr);
    EXPECT_TRUE(second->used());
    // The rows the opening lookup edit adds: here every unit once.
    Value units = rt::access(Value(list), "ODBFSERVER"_sym);
    for (rt::send(units, "GOTOP"_sym); !rt::is_true(rt::access(units, "EOF"_sym)); rt::send(units, "SKIP"_sym))
        rt::send(Value(rows), "ADDREC"_sym);
    rt::send(Value(rows), "USEREC"_sym);
    std::vector<std::string> codes;
    for (rt::send(Value(rows), "GOTOP"_sym); !rt::is_true(rt::access(Value(rows), "EOF"_sym));
         rt::send(Value(rows), "SKIP"_sym))
        codes.push_back(rt::alltrim(rt::string_or_empty(rt::send(Value(rows), "FIELDGET"_sym, {Value("UNITCD")}))));
    EXPECT_EQ(codes, (std::vector<std::string>{"00001", "00002"}));
    rows->CLOSE();
    EXPECT_FALSE(second->used()) << "the second unit table closes with the rows";
}
