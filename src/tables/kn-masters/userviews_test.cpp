// The first edition's user table views: the principal's files and the
// take-over of the second edition's users after an upgrade.
#include <gtest/gtest.h>

#include "admin/users.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class UserViews : public TablesFixture {
protected:
    // The codes in the users table, in code order.
    std::vector<std::string> codes() {
        auto users = open("USER", Value(true), Value("UR_CD"));
        std::vector<std::string> out;
        for (users->go_top(); !users->eof(); users->skip(1)) out.push_back(shown(users->get("URCODE"_sym)));
        users->CLOSE();
        return out;
    }
};

TEST_F(UserViews, TheUserFilesAreThePrincipals) {
    const std::pair<const char*, const char*> cases[] = {{"1", ""}, {"", ""}, {"12", ""}, {"3", "3"}};
    for (auto [principal, prefix] : cases) {
        SCOPED_TRACE(principal);
        set_kn("PCOMP"_sym, Value(principal));
        for (const char* view : {"USER", "URFILE", "URMENU"}) {
            auto t = open(view, Value(false));
            EXPECT_EQ(t->pcomp_file(rt::string_or_empty(t->CNAME)), std::string(prefix) + view + ".DBF");
        }
        EXPECT_TRUE(rt::is_true(rt::access(Value(open("USER", Value(false))), "USEURSSR"_sym)));
    }
    // Opened, the principal's files are made, the users file with the built-in users.
    for (const char* view : {"URFILE", "URMENU"}) {
        auto t = open(view, Value(true));
        ASSERT_TRUE(t->used()) << view;
        t->CLOSE();
        EXPECT_TRUE(dir.exists(std::string("3") + view + ".DBF")) << view;
        EXPECT_FALSE(dir.exists(std::string(view) + ".DBF")) << view;
    }
    auto users = open("USER", Value(true), Value("UR_CD"));
    ASSERT_TRUE(users->used());
    users->CLOSE();
    EXPECT_TRUE(dir.exists("3USER.DBF"));
    EXPECT_FALSE(dir.exists("USER.DBF"));
    EXPECT_EQ(codes(), (std::vector<std::string>{"ACCNT", "ADMIN", "USER"}));
}

TEST_F(UserViews, AnUpgradeTakesOverTheSecondEditionsUsers) {
    old_file("C_USER.DBF",
             {C("URCD", 5), C("URNAME", 25), C("PASSWORD", 8), C("ADDRESS1", 30), C("ADDRESS2", 30), C("STATION", 15),
              C("PHONE", 15), C("DESIG", 20), C("URSSR", 1), L("URSUPER"), C("OTHER", 4)},
             {{{"URCD", Value("RAVI")},
               {"URNAME", Value("Ravi Kumar")},
               {"PASSWORD", Value("\x81\x92xq")},
               {"ADDRESS1", Value("12 MG Road")},
               {"ADDRESS2", Value("Pune")},
               {"STATION", Value("Pune")},
               {"PHONE", Value("2345")},
               {"DESIG", Value("Clerk")},
               {"URSSR", Value("B")},
               {"URSUPER", Value(true)}},
              {{"URCD", Value("ADMIN")}, {"URNAME", Value("Second admin")}},
              {{"URCD", Value("RAVI")}, {"URNAME", Value("Second Ravi")}}});
    auto users = open("USER", Value(false));
    EXPECT_TRUE(rt::is_true(rt::send(*users, "POSTCHANGE"_sym, {Value(), Value()})));
    EXPECT_FALSE(users->used());
    EXPECT_EQ(codes(), (std::vector<std::string>{"ACCNT", "ADMIN", "RAVI", "USER"}));
    users = open("USER", Value(true), Value("UR_CD"));
    ASSERT_TRUE(users->seek(Value("RAVI"), false));
    const std::pair<const char*, const char*> fields[] = {
        {"URNAME", "Ravi Kumar"}, {"URADDRESS1", "12 MG Road"}, {"URADDRESS2", "Pune"}, {"URSTATION", "Pune"},
        {"URPHONE", "2345"},      {"URDESIG", "Clerk"},         {"URSSR", "B"},         {"URSUPER", "T"}};
    for (auto [field, value] : fields) EXPECT_EQ(shown(users->get(rt::Symbol(field))), value) << field;
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(users->get("URPASSWORD"_sym))), "\x81\x92xq");  // as stored
    ASSERT_TRUE(users->seek(Value("ADMIN"), false));
    EXPECT_EQ(shown(users->get("URNAME"_sym)), "ADMIN");  // the built-in user is kept
    users->CLOSE();

    // No second-edition table: nothing to take over.
    std::remove(dir.file("C_USER.DBF").c_str());
    users = open("USER", Value(false));
    EXPECT_TRUE(rt::is_true(rt::send(*users, "POSTCHANGE"_sym, {Value(), Value()})));
    EXPECT_EQ(codes().size(), 4u);
}
