#include <set>

#include "settings/ed_test_fixture.h"

using edtest::el;
using edtest::row_named;
using rt::Value;

namespace {

class GroupsTest : public edtest::EdTest {};

struct GroupCase {
    const char* name;
    rt::Array (*build)();
    size_t rows;
    bool second_edition;
};

const GroupCase kGroups[] = {
    {"SYSTEMKNTABARRAY", SYSTEMKNTABARRAY, 39, false},   {"DEFAULTKNTABARRAY", DEFAULTKNTABARRAY, 43, false},
    {"EDITKNTABARRAY", EDITKNTABARRAY, 31, false},       {"POSTINGKNTABARRAY", POSTINGKNTABARRAY, 7, false},
    {"PROMPTKNTABARRAY", PROMPTKNTABARRAY, 21, false},   {"OTHERSKNTABARRAY", OTHERSKNTABARRAY, 22, false},
    {"FASTKNTABARRAY", FASTKNTABARRAY, 5, false},        {"SYSTEMQXTABARRAY", SYSTEMQXTABARRAY, 19, true},
    {"DEFAULTQXTABARRAY", DEFAULTQXTABARRAY, 33, true},  {"POSTINGQXTABARRAY", POSTINGQXTABARRAY, 17, true},
    {"SALESQXTABARRAY", SALESQXTABARRAY, 54, true},      {"PURCHASEQXTABARRAY", PURCHASEQXTABARRAY, 33, true},
    {"FASTQXTABARRAY", FASTQXTABARRAY, 5, true},
};

char kind_letter_of(const Value& v) {
    if (v.is_logical()) return 'L';
    if (v.is_number()) return 'N';
    if (v.is_date()) return 'D';
    if (v.is_string()) return 'S';
    return '?';
}

}  // namespace

// Every group has its size, unique names within its edition, elements 2 to 4
// equal and of the kind the type letter names, and the principal code and
// file of its edition.
TEST_F(GroupsTest, EveryGroupHasItsRowsInTheDefinitionRowForm) {
    kn().PCOMP = "2";
    kn().INITFILENAME(Value("2"));
    std::set<std::string> names[2];
    size_t total[2] = {0, 0};
    for (const GroupCase& gc : kGroups) {
        SCOPED_TRACE(gc.name);
        rt::Array rows = gc.build();
        ASSERT_EQ(rows.size(), gc.rows);
        total[gc.second_edition] += rows.size();
        bool rezu = std::string(gc.name).rfind("FAST", 0) == 0;
        for (const Value& r : rows) {
            ASSERT_TRUE(r.is_array());
            ASSERT_EQ(r.array_value().size(), 7u);
            std::string name(el(r, 1).string_value());
            SCOPED_TRACE(name);
            EXPECT_TRUE(names[gc.second_edition].insert(name).second) << "row name twice";
            std::string letter(el(r, 5).string_value());
            EXPECT_EQ(std::string(1, kind_letter_of(el(r, 2))), letter);
            for (size_t i : {3, 4}) EXPECT_EQ(el(r, i).to_text(), el(r, 2).to_text());
            std::string pcode(el(r, 6).string_value());
            if (gc.second_edition) {
                EXPECT_EQ(pcode, rezu ? "" : "2");
                EXPECT_EQ(el(r, 7).string_value(), "WQXCONST.DBF");
            } else {
                EXPECT_EQ(pcode, name == "ENABLEPCUST" ? "1" : "2");
                EXPECT_EQ(el(r, 7).string_value(), "2WUCONST.DBF");
            }
        }
    }
    EXPECT_EQ(total[0], 168u);
    EXPECT_EQ(total[1], 161u);
}

// Rows named otherwise than their settings carry those settings' values.
TEST_F(GroupsTest, RowsCarryTheSettingTheyAreTakenFrom) {
    sys().PKCRLIMIT = true;
    sys().LOCKPRINTEDINVOICE = true;
    sys().DISPNETSALERATE = true;
    sys().EDTLOTDISCP = true;
    sys().EDTSCHDISCP = true;
    sys().CMASCASH = true;
    sys().POSTTRANSFEROUT = true;
    sys().ROUNDOFF = true;
    sys().ROUNDIT = false;
    sys().RNDEFFDATE = date(2014, 9, 3);
    sys().ADJQTYPROMPT = "Adj";
    sys().ALLOWADDPRODUCT = true;
    sys().SSTARTINVSRR = "Q";
    sys().PSTARTINVSR = "Z";
    sys().OVERDUEAMT = 0.5;
    g().TAXRATE12 = Value(12.5);
    g().PR3DECIMAL = Value(3);

    struct Case {
        rt::Array (*build)();
        const char* row;
        std::string text;
    };
    const Case cases[] = {
        {DEFAULTKNTABARRAY, "PKDUELOCKED", ".T."},   {DEFAULTKNTABARRAY, "LOCKSPRINT", ".T."},
        {DEFAULTKNTABARRAY, "SHOWNPRICE", ".T."},    {EDITKNTABARRAY, "PEDTLOTDISC", ".T."},
        {EDITKNTABARRAY, "PEDTSCHDISCP", ".T."},     {OTHERSKNTABARRAY, "WSCASH", ".T."},
        {OTHERSKNTABARRAY, "POSTTFROUT", ".T."},     {EDITKNTABARRAY, "ROUNDIT", ".F."},
        {SALESQXTABARRAY, "ROUNDIT", ".T."},         {SALESQXTABARRAY, "ROUNDDT", "03/09/2014"},
        {SYSTEMQXTABARRAY, "ADJQTYPRMPT", "Adj"},    {SYSTEMQXTABARRAY, "ADDPROD", ".T."},
        {SALESQXTABARRAY, "STARTRTNSR", "Q"},        {PURCHASEQXTABARRAY, "STARTPINVSR", "Z"},
        {FASTKNTABARRAY, "TXRATE12", "12.50"},       {FASTQXTABARRAY, "TXRATE12", "12.50"},
        {EDITKNTABARRAY, "PR3DECIMAL", "3"},         {SYSTEMKNTABARRAY, "OVERDUEAMT", "0.50"},
    };
    for (const Case& c : cases) {
        Value r = row_named(c.build(), c.row);
        ASSERT_TRUE(r.is_array()) << c.row;
        EXPECT_EQ(rt::alltrim(el(r, 2).to_text()), c.text) << c.row;
    }
    // The setting names themselves are no row names.
    for (const char* name : {"PKCRLIMIT", "LOCKPRINTEDINVOICE", "DISPNETSALERATE", "CMASCASH", "TAXRATE12"})
        for (const GroupCase& gc : kGroups) EXPECT_TRUE(row_named(gc.build(), name).is_nil()) << name;
    // Dates stay dates, empty ones included; floating values keep fractions.
    EXPECT_TRUE(el(row_named(EDITKNTABARRAY(), "ROUNDDTCR"), 2).is_date());
    EXPECT_EQ(el(row_named(SYSTEMKNTABARRAY(), "OVERDUEAMT"), 3).number_value(), 0.5);
}

TEST_F(GroupsTest, ItemFocusRowIsComputedFromItemByCode) {
    sys().ITEMBYCODE = true;
    Value r = row_named(OTHERSKNTABARRAY(), "SINVPDFOCUS");
    for (size_t i : {2, 3, 4}) EXPECT_EQ(el(r, i).string_value(), "C");
    EXPECT_EQ(el(r, 5).string_value(), "S");
    sys().ITEMBYCODE = false;
    EXPECT_EQ(el(row_named(OTHERSKNTABARRAY(), "SINVPDFOCUS"), 2).string_value(), "N");
}

// Each call builds new rows: changing one changes neither a setting nor
// another call's rows, and a row keeps the value it was built with.
TEST_F(GroupsTest, GroupsAreFreshCopies) {
    sys().MEDICAL = false;
    rt::Array a = SYSTEMKNTABARRAY();
    rt::Array b = SYSTEMKNTABARRAY();
    EXPECT_FALSE(a.same(b));
    Value ra = row_named(a, "MEDICAL");
    ra.array_value().at(4) = Value("changed");
    EXPECT_FALSE(el(row_named(b, "MEDICAL"), 4).is_string());
    EXPECT_FALSE(sys().MEDICAL);
    sys().MEDICAL = true;
    EXPECT_FALSE(el(ra, 2).logical_value());
    EXPECT_TRUE(el(row_named(SYSTEMKNTABARRAY(), "MEDICAL"), 2).logical_value());
    // Text settings keep their blanks.
    sys().WILDBHNO = "  x ";
    EXPECT_EQ(el(row_named(PROMPTKNTABARRAY(), "WILDBHNO"), 2).string_value(), "  x ");
}

TEST_F(GroupsTest, RowListTextFoundByName) {
    rt::Array rows = SYSTEMQXTABARRAY();
    rows.at(3).array_value().at(4) = Value("10");
    EXPECT_EQ(settings::edition_row_text(rows, " strateWIDTH "), std::optional<std::string>("10"));
    EXPECT_EQ(settings::edition_row_text(rows, "NOSUCHROW"), std::nullopt);
}

// Every row a group builds is declared under the group's routine name with
// the setting it is built from; the declaration writes that setting, of the
// system constants or of the global settings.
TEST_F(GroupsTest, EveryRowIsFoundInItsGroupsDeclaration) {
    auto letter = [](settings::RowKind k) {
        switch (k) {
            case settings::RowKind::Logic: return 'L';
            case settings::RowKind::Whole:
            case settings::RowKind::Decimal: return 'N';
            case settings::RowKind::Date: return 'D';
            case settings::RowKind::Text: return 'S';
        }
        return '?';
    };
    for (const GroupCase& gc : kGroups) {
        for (const Value& r : gc.build()) {
            const std::string name(el(r, 1).string_value());
            SCOPED_TRACE(std::string(gc.name) + " " + name);
            std::optional<settings::DeclaredRow> d = settings::declared_row(gc.name, name);
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(letter(d->kind), el(r, 5).string_value()[0]);
            EXPECT_EQ(d->get().to_text(), el(r, 2).to_text());
        }
    }
    // The row name, not the setting's, and only in its own group.
    EXPECT_FALSE(settings::declared_row("EDITKNTABARRAY", "EDTLOTDISCP"));
    EXPECT_FALSE(settings::declared_row("SYSTEMKNTABARRAY", "PEDTLOTDISC"));
    EXPECT_FALSE(settings::declared_row("NOSUCHTABARRAY", "PEDTLOTDISC"));
    std::optional<settings::DeclaredRow> lot = settings::declared_row("EDITKNTABARRAY", "PEDTLOTDISC");
    ASSERT_TRUE(lot);
    lot->set(Value(true));
    EXPECT_TRUE(sys().EDTLOTDISCP);
    std::optional<settings::DeclaredRow> decimals = settings::declared_row("EDITKNTABARRAY", "PR3DECIMAL");
    ASSERT_TRUE(decimals);
    EXPECT_EQ(decimals->kind, settings::RowKind::Whole);
    decimals->set(Value(4));
    EXPECT_EQ(g().PR3DECIMAL.long_value(), 4);
    std::optional<settings::DeclaredRow> amount = settings::declared_row("SYSTEMKNTABARRAY", "OVERDUEAMT");
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->kind, settings::RowKind::Decimal);
}
