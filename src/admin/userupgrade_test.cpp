// The user table of an older program version: opening it rebuilds it into
// the declared layout, keeps its users, puts the built-in users back and
// takes over the users of an older C_USER.DBF; a rebuild from a file without
// the purchase series gives each user's sales series to it.
#include <gtest/gtest.h>

#include "admin/register.h"
#include "admin/users.h"
#include "tables/testkit.h"
#include "util/helpers.h"

namespace {

using rt::Value;
using tablestest::Row;

class UserUpgrade : public tablestest::TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
    }
};

TEST_F(UserUpgrade, AnOlderUserTableIsRebuiltWithItsUsersTheBuiltInUsersAndTheOlderUserFile) {
    old_table("USER.DBF", {"URCODE C 5 0", "URNAME C 25 0", "URPASSWORD C 8 0", "URSUPER L 1 0", "URSSR C 1 0"},
              {Row{{"URCODE", Value("CLK")}, {"URNAME", Value("CLERK")}, {"URSSR", Value("B")}}});
    old_table("C_USER.DBF",
              {"URCD C 5 0", "URNAME C 25 0", "PASSWORD C 8 0", "ADDRESS1 C 30 0", "ADDRESS2 C 30 0", "STATION C 15 0",
               "PHONE C 15 0", "DESIG C 20 0", "URSSR C 1 0", "URSUPER L 1 0"},
              {Row{{"URCD", Value("OLD01")}, {"URNAME", Value("OLD HAND")}, {"STATION", Value("PUNE")}},
               Row{{"URCD", Value("CLK")}, {"URNAME", Value("ANOTHER CLERK")}}});
    Value u = admin::open_user_table(Value("UR_CD"));
    auto* t = dynamic_cast<DBFSERVER*>(u.object_value());
    ASSERT_TRUE(t && t->used());
    EXPECT_TRUE(t->ISFIELDEXIST(Value("URSOFTCODE")));
    std::vector<std::string> codes;
    for (t->go_top(); !t->eof(); t->skip(1)) codes.push_back(rt::rtrim(rt::string_or_empty(t->get("URCODE"_sym))));
    EXPECT_EQ(codes, (std::vector<std::string>{"ACCNT", "ADMIN", "CLK", "OLD01", "USER"}));
    ASSERT_TRUE(t->seek(Value("CLK  "), false));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(t->get("URNAME"_sym))), "CLERK");  // the table's own user stays
    ASSERT_TRUE(t->seek(Value("OLD01"), false));
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(t->get("URSTATION"_sym))), "PUNE");
    t->CLOSE();
}

TEST_F(UserUpgrade, ARebuildFromAFileWithoutThePurchaseSeriesCopiesTheSalesSeries) {
    auto users = tablestest::make_server("USERSERVER", Value(true), Value("UR_CD"));
    ASSERT_TRUE(users->used());
    ASSERT_TRUE(users->seek(Value("USER "), false));
    tablestest::edit(*users, {{"URSSR", Value("S")}});
    users->CLOSE();
    rt::Array old_structure{Value(rt::Array{Value("URCODE"), Value("C"), Value(5), Value(0)}),
                            Value(rt::Array{Value("URSSR"), Value("C"), Value(1), Value(0)})};
    rt::send(*users, "POSTCHANGE"_sym, {Value(old_structure)});
    users = tablestest::make_server("USERSERVER", Value(true), Value("UR_CD"));
    ASSERT_TRUE(users->seek(Value("USER "), false));
    EXPECT_EQ(rt::string_or_empty(users->get("URSSRP"_sym)), "S");
    users->CLOSE();
}

// The menu rights and saved parameter sets of the older USERMENU.DBF and
// USERFILE.DBF go into the tables made new in their place, once: a table
// that is already there takes nothing.
TEST_F(UserUpgrade, TheNewRightsAndParameterTablesTakeOverTheRowsOfTheOlderFiles) {
    old_table("USERMENU.DBF", {"UMURCODE C 5 0", "UMMENUID C 80 0", "UMOLD C 4 0"},
              {Row{{"UMURCODE", Value("CLK")}, {"UMMENUID", Value("0012300456")}, {"UMOLD", Value("X")}},
               Row{{"UMURCODE", Value("")}, {"UMMENUID", Value("00007")}}});
    old_table("USERFILE.DBF", {"URCODE C 5 0", "URFILENAME C 20 0", "URDESCISNO N 3 0", "URDESC C 80 0"},
              {Row{{"URCODE", Value("CLK")},
                   {"URFILENAME", Value("STOCK REP")},
                   {"URDESCISNO", Value(2)},
                   {"URDESC", Value("A B  C")}}});
    auto rows_of = [&](const char* cls, std::initializer_list<const char*> fields) {
        auto t = open(cls, Value(2));
        std::vector<std::string> rows;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            std::string row;
            for (const char* f : fields) {
                const Value v = t->get(rt::Symbol(f));
                row += (v.is_number() ? std::to_string(v.as_long()) : rt::rtrim(rt::string_or_empty(v))) + "|";
            }
            rows.push_back(row);
        }
        t->CLOSE();
        return rows;
    };
    const auto menu = rows_of("URMENU", {"UMURCODE", "UMMENUID"});
    EXPECT_EQ(menu, (std::vector<std::string>{"|00007|", "CLK|0012300456|"}));  // in the order of the codes
    EXPECT_EQ(rows_of("URFILE", {"URCODE", "URFILENAME", "URDESCISNO", "URDESC"}),
              (std::vector<std::string>{"CLK|STOCK REP|2|A B  C|"}));
    // Opened again, the tables are not filled a second time.
    EXPECT_EQ(rows_of("URMENU", {"UMURCODE", "UMMENUID"}), menu);
}

}  // namespace

namespace {

TEST_F(UserUpgrade, TicketTablesAreCreatedIndexedAndFoundByTheirSixDigitKeys) {
    for (const char* cls : {"PROBMAS", "PROBACT"}) check(cls);
    auto tickets = open("PROBMAS", Value(true), Value("PBMS_ID"));
    tablestest::add(*tickets, {{"PKPROBID", Value(7)}, {"PROBLEM", Value("Printer jams")}});
    EXPECT_TRUE(tickets->seek(Value("000007"), false));
    tickets->CLOSE();
    auto actions = open("PROBACT", Value(true), Value("PBAT_FK"));
    tablestest::add(*actions, {{"PKID", Value(1)}, {"FKPROBID", Value(7)}, {"DATEMODIFY", Value(140715)}});
    EXPECT_TRUE(actions->seek(Value("000007"), false));
    EXPECT_EQ(actions->get("DATEMODIFY"_sym).number_value(), 140715);
    actions->CLOSE();
}

}  // namespace
