// Invoice packages in FILEMAP: the list of package ids, the two record
// checks, the clash of an import field within a package (case and short
// codes), the rules as written (read back by dbfread), the field lists of
// a table named by a clerk, and a package removed with its rules only.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/purchimport/packages.h"
#include "exchange/register.h"
#include "platform/runtime/symbol.h"
#include "tables/qx-masters/groups.names.h"
#include "tables/testkit.h"

namespace packages_test {

using namespace tablestest;
using purchimport::MapRule;

class Packages : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> map;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        map = open("FILEMAP", Value(2), Value("MAP_NO"));
        ASSERT_TRUE(map && map->used());
    }
    void TearDown() override {
        if (map) map->CLOSE();
        TablesFixture::TearDown();
    }
    void rule(const MapRule& r) { ASSERT_EQ(purchimport::save_rule(*map, r, true), ""); }
    std::vector<std::string> stored() {
        map->commit();
        auto rows = testkit::rows_by_dbfread(dir.file("FILEMAP.DBF"), "PACKID,IMPFILE,IMPFIELD,EXPFILE,EXPFIELD,EXPBLOCK");
        EXPECT_TRUE(rows) << "python3-dbfread is needed";
        return rows ? *rows : std::vector<std::string>{};
    }
    long recno_of(const char* packid, const char* impfield) {
        for (map->go_top(); !map->eof(); map->skip(1))
            if (rt::rtrim(rt::string_or_empty(map->get("PACKID"_sym))) == packid &&
                rt::rtrim(rt::string_or_empty(map->get("IMPFIELD"_sym))) == impfield)
                return map->recno();
        return 0;
    }
};

TEST_F(Packages, IdsOncePerPackageInKeyOrder) {
    EXPECT_TRUE(purchimport::package_ids(*map).empty());
    rule({"P2", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", ""});
    rule({"P1", "C_STOCK", "RATE", "C_STOCK", "", "RATE*0.9"});
    rule({"P10", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", ""});
    rule({"P1", "C_PIHDR", "BILLDT", "C_INVHDR", "IHDATE", ""});
    rule({"p3", "C_PIHDR", "BILLDT", "C_INVHDR", "IHDATE", ""});
    map->go_to(3);
    EXPECT_EQ(purchimport::package_ids(*map),
              (std::vector<std::string>{"P1        ", "P10       ", "P2        ", "p3        "}));
    EXPECT_EQ(map->recno(), 3);  // the grid's row is given back
}

TEST_F(Packages, RecordChecksFirstFailureWins) {
    struct Case {
        MapRule r;
        const char* message;
        rt::NameConstant field;
    };
    const Case cases[] = {
        {{"P1", "", "", "", "", ""}, "Empty Import File Name", &names::FILEMAP::Fld::IMPFILE},
        {{"P1", "C_PIHDR ", "", "  ", "", ""}, "Empty Export File Name", &names::FILEMAP::Fld::EXPFILE},
        {{"P1", "C_PIHDR", "          ", "C_INVHDR", "IHNO", ""}, "Empty Import Field", &names::FILEMAP::Fld::IMPFIELD},
        {{"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "  ", "   "},
         "Both Export Field and Export Block should not be Empty",
         &names::FILEMAP::Fld::EXPFIELD},
        {{"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", "IHNO+'X'"},
         "Please delete Export Field or Export Block Value",
         &names::FILEMAP::Fld::EXPFIELD},
        {{"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "", "IHNO+'X'"}, "", nullptr},
        {{"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", ""}, "", nullptr},
    };
    for (const Case& c : cases) {
        const auto p = purchimport::check_rule(c.r);
        EXPECT_EQ(p.message, c.message) << c.r.impfile << "/" << c.r.impfield;
        EXPECT_EQ(p.field, c.field) << c.message;
    }
    EXPECT_EQ(purchimport::check_package("          "), "Empty Package Id");
    EXPECT_EQ(purchimport::check_package("P1"), "");
    // A refused rule writes nothing.
    EXPECT_EQ(purchimport::save_rule(*map, {"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", "X"}, true),
              "Please delete Export Field or Export Block Value");
    EXPECT_EQ(purchimport::save_rule(*map, {"", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", ""}, true), "Empty Package Id");
    EXPECT_TRUE(stored().empty());
}

TEST_F(Packages, ImportFieldOnceWithinAPackage) {
    rule({"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", ""});
    rule({"P1", "C_PIHDR", "BILLDT", "C_INVHDR", "IHDATE", ""});
    rule({"P10", "C_PIHDR", "NETAMT", "C_INVHDR", "IHNETAMT", ""});
    // In any case and with blanks after it, the same field of the same file
    // is refused; another package, another file or a code that merely
    // begins the same is not.
    EXPECT_TRUE(purchimport::import_field_taken(*map, {"p1", "c_pihdr", "billno ", "", "", ""}, 0));
    EXPECT_FALSE(purchimport::import_field_taken(*map, {"P10", "C_PIHDR", "BILLNO", "", "", ""}, 0));
    EXPECT_FALSE(purchimport::import_field_taken(*map, {"P1", "C_PIHDR", "NETAMT", "", "", ""}, 0));
    EXPECT_FALSE(purchimport::import_field_taken(*map, {"P1", "C_STOCK", "BILLNO", "", "", ""}, 0));
    EXPECT_FALSE(purchimport::import_field_taken(*map, {"P1", "C_PIHDR", "BILL", "", "", ""}, 0));
    EXPECT_FALSE(purchimport::import_field_taken(*map, {"P1", "C_PIHDR", "", "", "", ""}, 0));
    EXPECT_EQ(purchimport::save_rule(*map, {"P1", "C_PIHDR", "BillNo", "C_INVHDR", "", "IHNO"}, true),
              "Package P1 already replaces BillNo of C_PIHDR");

    // Changing a rule: its own key is no clash, another rule's is.
    const long billdt = recno_of("P1", "BILLDT");
    ASSERT_NE(billdt, 0);
    EXPECT_FALSE(purchimport::import_field_taken(*map, {"P1", "C_PIHDR", "BILLDT", "", "", ""}, billdt));
    map->go_to(billdt);
    EXPECT_EQ(purchimport::save_rule(*map, {"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "IHDATE", ""}, false),
              "Package P1 already replaces BILLNO of C_PIHDR");
    map->go_to(billdt);
    EXPECT_EQ(purchimport::save_rule(*map, {"P1", "C_PIHDR", "BILLDT", "C_INVHDR", "", "CTOD(IHDATE)"}, false), "");
    EXPECT_EQ(stored(), (std::vector<std::string>{"P1|C_PIHDR|BILLNO|C_INVHDR|IHNO|",
                                                  "P1|C_PIHDR|BILLDT|C_INVHDR||CTOD(IHDATE)",
                                                  "P10|C_PIHDR|NETAMT|C_INVHDR|IHNETAMT|"}));
}

TEST_F(Packages, FieldListsOfATableNamed) {
    const rt::Array with_blank = purchimport::FILLFIELDLIST("FILEMAP ", true);
    ASSERT_EQ(with_blank.size(), 7u);
    auto item = [](const rt::Array& a, size_t i) {
        const rt::Array it = a.get(i).array_value();
        return rt::string_or_empty(it.get(1)) + "=" + rt::string_or_empty(it.get(2));
    };
    EXPECT_EQ(item(with_blank, 1), "=");
    EXPECT_EQ(item(with_blank, 2), "PACKID=PACKID");
    EXPECT_EQ(item(with_blank, 7), "EXPBLOCK=EXPBLOCK");
    // Blanks inside the name are removed; no blank item unless asked.
    const rt::Array plain = purchimport::FILLFIELDLIST(" FILE MAP", false);
    ASSERT_EQ(plain.size(), 6u);
    EXPECT_EQ(item(plain, 1), "PACKID=PACKID");
    EXPECT_EQ(item(plain, 3), "IMPFIELD=IMPFIELD");
    // No table class of that name, or a class that is no table: no items,
    // and nothing else is made from the typed name.
    EXPECT_TRUE(purchimport::FILLFIELDLIST("NOSUCH", true).empty());
    EXPECT_TRUE(purchimport::FILLFIELDLIST("        ", true).empty());
    EXPECT_TRUE(purchimport::FILLFIELDLIST("APPLICATIONID", true).empty());
}

TEST_F(Packages, RemovingAPackageTakesItsRulesOnly) {
    rule({"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", ""});
    rule({"P10", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", ""});
    rule({"P1", "C_STOCK", "RATE", "C_STOCK", "", "RATE*0.9"});
    rule({"P2", "C_PIHDR", "BILLDT", "C_INVHDR", "IHDATE", ""});
    EXPECT_EQ(purchimport::delete_package(*map, "p1").deleted, 2);
    EXPECT_EQ(stored(), (std::vector<std::string>{"P10|C_PIHDR|BILLNO|C_INVHDR|IHNO|",
                                                  "P2|C_PIHDR|BILLDT|C_INVHDR|IHDATE|"}));
    EXPECT_EQ(purchimport::package_ids(*map), (std::vector<std::string>{"P10       ", "P2        "}));
    const purchimport::PackageDeletion none = purchimport::delete_package(*map, "P3");
    EXPECT_EQ(none.deleted, 0);
    EXPECT_EQ(none.refusal, "");
}

// A package none of whose rules was deleted says why, the causes apart: a
// rule another station holds; a table cut short (a copy broken off, its
// index naming the last rule the file no longer holds), met by a step from
// a rule of the package or by the seek of its first (the removal the table
// refuses is the window's road, tried there). Every rule stays.
TEST_F(Packages, APackageNotDeletedSaysWhetherARuleIsHeldOrTheTableIsUnreadable) {
    rule({"P1", "C_PIHDR", "BILLNO", "C_INVHDR", "IHNO", ""});
    rule({"P1", "C_STOCK", "RATE", "C_STOCK", "", "RATE*0.9"});
    rule({"P2", "C_PIHDR", "BILLDT", "C_INVHDR", "IHDATE", ""});
    const std::vector<std::string> all = stored();
    {
        auto other = open("FILEMAP", Value(2), Value("MAP_NO"));
        other->go_to(2);
        ASSERT_TRUE(other->rlock_current());
        const purchimport::PackageDeletion held = purchimport::delete_package(*map, "P1");
        EXPECT_EQ(held.deleted, 0);
        EXPECT_EQ(held.refusal, "a rule of it is in use on another station");
        other->unlock();
        other->CLOSE();
    }
    EXPECT_EQ(stored(), all);
    map->CLOSE();
    const std::string file = dir.file("FILEMAP.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    map = open("FILEMAP", Value(2), Value("MAP_NO"));
    ASSERT_TRUE(map && map->used());
    for (const char* id : {"P1", "P2"}) {
        SCOPED_TRACE(id);
        const purchimport::PackageDeletion unread = purchimport::delete_package(*map, id);
        EXPECT_EQ(unread.deleted, 0);
        EXPECT_EQ(unread.refusal, "FILEMAP.DBF: the index does not fit the table; run Indexing");
    }
    for (long r : {1, 2}) {
        ASSERT_TRUE(map->go_to(r));
        EXPECT_FALSE(map->area()->deleted()) << r;
    }
    EXPECT_EQ(ui.count("error"), 0u) << "the refusal is the caller's to show";
}

}  // namespace packages_test
