// Every table class of the program (the core's and the settings store's
// included), created in an empty company folder with
// the structure check: the file holds exactly the declared columns (read by
// this engine and by dbfread, a reader we did not write), the index file
// exactly the declared tags, and a second open finds nothing to upgrade.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/tabletools.h"
#include "core/testkit.h"
#include "platform/dbf/files.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/register.h"
#include "settings/sysconst.h"
#include "tables/register.h"

using namespace testkit;
using rt::Value;

namespace tables {
// The group's name in test listings.
void PrintTo(const Group& g, std::ostream* os) { *os << g.name; }
}  // namespace tables

namespace {

// The registered table classes (those deriving from the data-server base
// that declare fields; the bases themselves declare none), leaving out those
// in `known`.
std::vector<const rt::Class*> table_classes(const std::set<const rt::Class*>& known = {}) {
    std::vector<const rt::Class*> out;
    for (const rt::Class* c : rt::list_classes()) {
        if (known.count(c) || !c->is("DBFSERVER"_sym) || !c->creatable()) continue;
        auto s = rt::ref_cast<DBFSERVER>(
            c->create({Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
        if (!s->fielddesc().empty()) out.push_back(c);
    }
    return out;
}

// The table classes each group's registration adds, found once before any
// test runs: the groups are registered one after another after the core's
// and the settings store's classes, so that a group's test checks the same
// classes whether the binary runs whole or one test at a time.
std::map<std::string, std::vector<const rt::Class*>>& group_classes() {
    static std::map<std::string, std::vector<const rt::Class*>> by_group;
    return by_group;
}

class GroupClassesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        settings::register_library();
        std::set<const rt::Class*> before;
        for (const rt::Class* c : rt::list_classes()) before.insert(c);
        for (const tables::Group& g : tables::groups()) {
            g.register_classes();
            std::vector<const rt::Class*> added;
            for (const rt::Class* c : rt::list_classes())
                if (before.insert(c).second) added.push_back(c);
            group_classes()[g.name] = added;
        }
    }
};

const ::testing::Environment* const kGroupClasses = ::testing::AddGlobalTestEnvironment(new GroupClassesEnvironment);

std::vector<const rt::Class*> table_classes_of(const tables::Group& g) {
    std::vector<const rt::Class*> added = group_classes()[g.name];
    std::set<const rt::Class*> others;
    for (const rt::Class* c : rt::list_classes())
        if (std::find(added.begin(), added.end(), c) == added.end()) others.insert(c);
    return table_classes(others);
}

// The declared columns as the file must hold them ("NAME type length decimals").
Columns declared_columns(DBFSERVER& s) {
    Columns out;
    for (const Value& r : s.FIELDDESCSTRUCT()) {
        rt::Array row = r.array_value();
        out.push_back(rt::upper(rt::alltrim(rt::string_or_empty(row.get(1)))) + " " +
                      rt::string_or_empty(row.get(2)) + " " + std::to_string(row.get(3).as_int()) + " " +
                      std::to_string(row.get(4).as_int()));
    }
    return out;
}

// The declared tags ("NAME key [FOR condition] [UNIQUE] [DESCENDING]"); the key
// as declared, blanks included, as the index file keeps it.
std::vector<std::string> declared_tags(DBFSERVER& s) {
    std::vector<std::string> out;
    for (const Value& file : s.indexlist()) {
        for (const Value& t : file.array_value().get(3).array_value()) {
            rt::Array tag = t.array_value();
            std::string cond = rt::alltrim(rt::string_or_empty(tag.get(5)));
            out.push_back(rt::upper(rt::alltrim(rt::string_or_empty(tag.get(1)))).substr(0, 10) + " " +
                          rt::string_or_empty(tag.get(4)) + (cond.empty() ? "" : " FOR " + cond) +
                          (rt::is_true(tag.get(2)) ? "" : " UNIQUE") + (rt::is_true(tag.get(7)) ? " DESCENDING" : ""));
        }
    }
    return out;
}

class TableStructure : public CoreFixture {
protected:
    TempDir dir;

    void SetUp() override {
        settings::register_library();
        rt::settings().default_dir = dir.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    }

    // Each class created by the structure check in the empty folder holds
    // its declaration, and a second server finds nothing to upgrade.
    void check(const std::vector<const rt::Class*>& classes) {
        ASSERT_FALSE(classes.empty());
        for (const rt::Class* c : classes) {
            SCOPED_TRACE(c->name().name());
            auto s = rt::ref_cast<DBFSERVER>(
                rt::create(c->name(), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
            ASSERT_TRUE(s->used()) << "not opened";
            std::string name = rt::string_or_name(s->CNAME);
            if (name.find('.') == std::string::npos) name += ".DBF";
            const std::string file = dbf::resolve_path(s->pcomp_file(s->DBFPATH() + name));
            const std::string index = dbf::resolve_path(s->pcomp_file(s->DBFPATH() + s->INDEXFILENAME()));
            const Columns columns = declared_columns(*s);
            const std::vector<std::string> tags = declared_tags(*s);
            s->CLOSE();
            EXPECT_EQ(columns_of(file), columns);
            if (auto other = columns_by_dbfread(file)) {
                EXPECT_EQ(*other, columns);
            }
            if (!tags.empty()) {
                EXPECT_EQ(tags_of(file, index), tags);
            }
            auto again = rt::ref_cast<DBFSERVER>(
                rt::create(c->name(), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
            EXPECT_FALSE(again->ISSTRUCTURECHANGED(Value(again->GETDBSTRUCT()))) << file;
        }
    }
};

class GroupStructure : public TableStructure, public ::testing::WithParamInterface<tables::Group> {};

}  // namespace

// The tables of the application core and the settings store: every table
// class but the groups' (registered before any test runs, each checked by
// its group's own test below).
TEST_F(TableStructure, CoreAndSettingsTables) {
    std::set<const rt::Class*> in_groups;
    for (const auto& [name, classes] : group_classes()) in_groups.insert(classes.begin(), classes.end());
    check(table_classes(in_groups));
}

TEST_P(GroupStructure, EveryTableIsCreatedAsDeclaredAndFoundUnchanged) {
    check(table_classes_of(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Tables, GroupStructure, ::testing::ValuesIn(tables::groups().begin(), tables::groups().end()),
                         [](const ::testing::TestParamInfo<tables::Group>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });
