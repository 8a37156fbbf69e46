// The scheme look-up and free quantities, the scheme texts and the scheme
// view; the product's packing text and discontinuation warning; the item
// descriptions.
#include <gtest/gtest.h>

#include "platform/runtime/convert.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/scheme.h"
#include "tables/testkit.h"
#include "util/words.h"

using namespace tablestest;
using rt::Value;

class SchemeLookup : public TablesFixture {
protected:
    rt::Ref<SCHMAS> schemes;

    void SetUp() override {
        TablesFixture::SetUp();
        check("SCHMAS");
        schemes = rt::ref_cast<SCHMAS>(open("SCHMAS", Value(true), Value("SM_CD")));
        ASSERT_TRUE(schemes);
    }

    // A sale scheme row: product, base, free and what else the case names;
    // eligible for the automatic look-up unless it says otherwise.
    void scheme(const char* product, int base, double free, Row more = {}) {
        Row row{{"SMSR", Value("S")},       {"SMPDCODE", Value(product)}, {"SMBASEQTY", Value(base)},
                {"SMFREEQTY", Value(free)}, {"SMAUTO", Value(true)},      {"SMCATEGORY", Value("ABC")}};
        row.insert(row.end(), more.begin(), more.end());
        add(*schemes, row);
    }

    struct Found {
        bool found;
        int base;
        double free;
        std::string batch;
    };
    // SETSCHPTR for a party, product, batch and charged quantity on 1 May 2024.
    Found look_up(const char* customer, const char* product, const char* batch, double qty,
                  const char* categories = "ABC") {
        Value free_product;
        const Value day = date(2024, 5, 1);
        bool found = schemes->SETSCHPTR(Value(customer), Value(product), Value(batch), day, day, Value("S"), Value(qty),
                                        Value(), Value(categories), free_product);
        EXPECT_EQ(text(free_product).size(), 12u);
        return {found, static_cast<int>(number(*schemes, "SMBASEQTY")), number(*schemes, "SMFREEQTY"),
                rt::alltrim(text(*schemes, "SMBHNO"))};
    }

    // The short form of GETFREEQTY: {free boxes, free loose, discount}.
    std::vector<Value> short_form(const char* product, double boxes, double loose, double box_size,
                                  const char* customer = "C000001") {
        std::vector<Value> a(19);
        a[0] = Value(customer);
        a[1] = Value("S");
        a[2] = Value(product);
        a[3] = Value("");
        a[4] = Value("");
        a[5] = Value("");
        a[6] = date(2024, 5, 1);
        a[7] = Value(boxes);
        a[8] = Value(loose);
        a[9] = Value(-1);
        a[13] = Value(box_size);
        schemes->get_free_qty(a);
        return a;
    }
    // The long form on the total quantity (boxes and loose).
    std::vector<Value> long_form(const char* product, double total_boxes, double total_loose, double box_size) {
        std::vector<Value> a(21);
        a[0] = Value("C000001");
        a[1] = Value("S");
        a[2] = Value(product);
        a[3] = a[4] = a[5] = Value("");
        a[6] = date(2024, 5, 1);
        a[13] = Value(box_size);
        a[16] = Value(total_boxes);
        a[19] = Value(total_loose);
        a[20] = Value(-1);
        schemes->get_free_qty(a);
        return a;
    }
};

TEST_F(SchemeLookup, LargestSlabTheQuantityReachesAndProportionalFreeGoods) {
    scheme("P1", 10, 1, {{"SMSDISCOUN", Value(2.5)}, {"SMSDISCTYP", Value("%")}});
    scheme("P1", 20, 3, {{"SMSDISCOUN", Value(4)}, {"SMSDISCTYP", Value("R")}});
    scheme("P2", 10, 1.5);
    scheme("P3", 10, 1);

    std::vector<Value> a = short_form("P1", 0, 25, 1);
    EXPECT_DOUBLE_EQ(number(*schemes, "SMBASEQTY"), 20);  // the row left current
    EXPECT_DOUBLE_EQ(a[11].number_value(), 3);            // 25 / 20 * 3 = 3.75
    EXPECT_DOUBLE_EQ(a[14].number_value(), 4);
    EXPECT_EQ(text(a[15]), "R");
    EXPECT_DOUBLE_EQ(short_form("P2", 0, 25, 1)[11].number_value(), 3.8);
    // Below the only slab: nothing found, no free goods, no discount written.
    a = short_form("P3", 0, 8, 1);
    EXPECT_DOUBLE_EQ(a[11].number_value(), 0);
    EXPECT_TRUE(a[14].is_nil());

    // Boxes: 2 boxes of 10 and 5 loose are 25 units; 3 free in units.
    set_sys("SALESINBOX"_sym, Value(true));
    a = short_form("P1", 2, 5, 10);
    EXPECT_DOUBLE_EQ(a[8].number_value(), 25);
    EXPECT_DOUBLE_EQ(a[10].number_value(), 0);
    EXPECT_DOUBLE_EQ(a[11].number_value(), 3);

    // Percent basis: 5 % of 250.
    set_sys("SALESINBOX"_sym, Value(false));
    set_kn("FREEBASIS1"_sym, Value("P"));
    scheme("P4", 1, 5);
    EXPECT_DOUBLE_EQ(short_form("P4", 0, 250, 1)[11].number_value(), 12);
}

TEST_F(SchemeLookup, UnchangedLineIsNotComputedAgain) {
    scheme("P1", 10, 1);
    std::vector<Value> a(19);
    a[0] = Value("C000001");
    a[1] = Value("S");
    a[2] = a[3] = Value("P1");
    a[4] = a[5] = Value("");
    a[6] = date(2024, 5, 1);
    a[7] = Value(0);
    a[8] = Value(25);
    a[9] = Value(25);
    a[13] = Value(1);
    schemes->get_free_qty(a);
    EXPECT_TRUE(a[11].is_nil());
    EXPECT_TRUE(a[18].is_nil());
}

TEST_F(SchemeLookup, LongFormSplitsTheTotalIntoChargedAndFree) {
    scheme("P1", 10, 1);
    std::vector<Value> a = long_form("P1", 0, 25, 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Scheme Slab");
    EXPECT_EQ(ui.shown[0].text, "Order Qty    25 not in Multiple OF Scheme Slab 10+1.00");
    EXPECT_DOUBLE_EQ(a[11].number_value(), 2);
    EXPECT_DOUBLE_EQ(a[8].number_value(), 23);

    ui.shown.clear();
    set_sys("SALESINBOX"_sym, Value(true));
    a = long_form("P1", 2, 2, 10);  // 22 units: two whole slabs
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_DOUBLE_EQ(a[11].number_value(), 2);  // free loose
    EXPECT_DOUBLE_EQ(a[10].number_value(), 0);  // free boxes
    EXPECT_DOUBLE_EQ(a[7].number_value(), 2);   // charged boxes
    EXPECT_DOUBLE_EQ(a[8].number_value(), 0);   // charged loose
}

TEST_F(SchemeLookup, FreeProductAndPercentInTheLongForm) {
    // Free goods of another product: no slab warning, the free product is handed back.
    scheme("P1", 10, 1, {{"SMFRPDCODE", Value("P9")}, {"SMSDISCOUN", Value(1.5)}, {"SMSDISCTYP", Value("%")}});
    std::vector<Value> a = long_form("P1", 0, 25, 1);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(rt::rtrim(text(a[18])), "P9");
    EXPECT_DOUBLE_EQ(a[14].number_value(), 1.5);
    EXPECT_DOUBLE_EQ(a[11].number_value(), 2);
    // Percent basis: 10 % free inside a total of 110 is 10.
    set_kn("FREEBASIS1"_sym, Value("P"));
    scheme("P2", 1, 10);
    a = long_form("P2", 0, 110, 1);
    EXPECT_DOUBLE_EQ(a[11].number_value(), 10);
    EXPECT_DOUBLE_EQ(a[8].number_value(), 100);
    // Nothing found: no free goods, the whole total charged.
    a = long_form("P7", 0, 30, 1);
    EXPECT_DOUBLE_EQ(a[11].number_value(), 0);
    EXPECT_DOUBLE_EQ(a[8].number_value(), 30);
    EXPECT_EQ(text(a[18]), std::string(12, ' '));
}

TEST_F(SchemeLookup, PartyRowsComeBeforeTheGeneralOnes) {
    const Value may = date(2024, 5, 1), jan = date(2024, 1, 1), mar = date(2024, 3, 31);
    // P1: the party's product-level row has expired; a general row is valid.
    scheme("P1", 10, 1, {{"SMSTOCKIST", Value("C000001")}, {"SMIDATE", jan}, {"SMFDATE", mar}});
    scheme("P1", 10, 2);
    EXPECT_FALSE(look_up("C000001", "P1", "", 25).found);
    EXPECT_FALSE(look_up("C000001", "P1", "B1", 25).found);
    EXPECT_TRUE(look_up("C000002", "P1", "", 25).found);

    // P2: general batch row and general product row; a party without rows
    // gets the batch row for its batch, the product row for another batch.
    scheme("P2", 10, 1, {{"SMBHNO", Value("B1")}});
    scheme("P2", 10, 4);
    Found f = look_up("C000009", "P2", "B1", 25);
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.batch, "B1");
    f = look_up("C000009", "P2", "B7", 25);
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.batch, "");

    // P3: the party has a row for batch X only and buys batch Y: the latest
    // valid general row of the product, made for batch Z.
    scheme("P3", 5, 1, {{"SMSTOCKIST", Value("C000001")}, {"SMBHNO", Value("X")}});
    scheme("P3", 10, 1, {{"SMBHNO", Value("Z")}, {"SMIDATE", jan}});
    scheme("P3", 10, 2, {{"SMIDATE", date(2023, 1, 1)}});
    f = look_up("C000001", "P3", "Y", 25);
    EXPECT_TRUE(f.found);
    EXPECT_EQ(f.batch, "Z");
    // ... and with batch X, the party's own row.
    f = look_up("C000001", "P3", "X", 25);
    EXPECT_EQ(f.base, 5);

    // P4: categories; a row for A and B is passed over for C, the older
    // row for all is found; an empty category accepts it.
    scheme("P4", 10, 1, {{"SMIDATE", date(2023, 1, 1)}});
    scheme("P4", 10, 3, {{"SMCATEGORY", Value("AB")}, {"SMIDATE", jan}});
    EXPECT_DOUBLE_EQ(look_up("C000005", "P4", "", 25, "C").free, 1);
    EXPECT_DOUBLE_EQ(look_up("C000005", "P4", "", 25, "").free, 3);
    EXPECT_DOUBLE_EQ(look_up("C000005", "P4", "", 25, "A").free, 3);

    // P5: a row not for automatic issue is never found; POSITIONED accepts it.
    scheme("P5", 10, 1, {{"SMAUTO", Value(false)}});
    EXPECT_FALSE(look_up("C000005", "P5", "", 25).found);
    schemes->lib_setorder(Value("SM_CD"));
    ASSERT_TRUE(schemes->seek(Value("SP5"), true));
    EXPECT_TRUE(schemes->POSITIONED(Value("P5"), Value(""), may, may, Value()));
    EXPECT_FALSE(schemes->POSITIONED(Value("P5"), Value("B1"), may, may, Value()));
    EXPECT_FALSE(schemes->POSITIONED(Value("P5"), Value(""), may, may, Value("P")));

    // The search puts the caller's order back.
    EXPECT_EQ(rt::send(*schemes, "INDEXORD"_sym).as_int(), 1);
}

TEST_F(SchemeLookup, CodeEndingInABlankIsBoundedByTheNextCharacter) {
    // "AB" padded to 12 ends in a blank: the bound is "SAB" + 9 blanks + "!".
    scheme("AB", 10, 1);
    scheme("AB!", 10, 5);
    Found f = look_up("C000001", "AB", "", 25);
    ASSERT_TRUE(f.found);
    EXPECT_DOUBLE_EQ(f.free, 1);
}

TEST_F(SchemeLookup, SchemeTextsNewestFirst) {
    scheme("P1", 10, 1, {{"SMIDATE", date(2024, 1, 1)}, {"SMFDATE", date(2024, 3, 31)}});
    scheme("P1", 20, 3, {{"SMIDATE", date(2024, 4, 1)}, {"SMBHNO", Value("B1")}});
    scheme("P1", 5, 1, {{"SMBHNO", Value("B2")}, {"SMSTOCKIST", Value("C000001")}});
    schemes->lib_setorder(Value("SM_CD"));
    auto texts_of = [](const rt::Array& a) {
        Texts out;
        for (const Value& v : a) out.push_back(text(v));
        return out;
    };
    EXPECT_EQ(texts_of(schemes->GETTOTSCHEMES(Value("S"), Value("P1"), date(2024, 5, 1))),
              (Texts{"   5+1  ", "  20+3  "}));
    Texts all = texts_of(schemes->GETTOTSCHEMES(Value("S"), Value("P1"), Value()));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2], "  10+1   " + DTOC2(date(2024, 1, 1)) + " " + DTOC2(date(2024, 3, 31)));
    EXPECT_EQ(texts_of(schemes->GETSCHEMES(Value("S"), Value("P1"), Value("B1"), date(2024, 2, 1))),
              (Texts{"  10+1   (Product)"}));
    EXPECT_EQ(texts_of(schemes->GETSCHEMES(Value("S"), Value("P1"), Value("B1"), date(2024, 5, 1))),
              (Texts{"  20+3  "}));
    EXPECT_EQ(schemes->PRNSCHEME(Value(), Value()), "   10+1  ");
}

TEST_F(SchemeLookup, ViewNamesTheSchemesProducts) {
    check("PRODUCT");
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Paracip 500")}, {"PDPACKING", Value("TAB")}});
    scheme("P1", 10, 1, {{"SMFRPDCODE", Value("P9")}});
    auto view = open("PDSCHMAS");
    ASSERT_TRUE(view->used());
    view->go_top();
    EXPECT_EQ(text(access(*view, "SMPDNAME")), "");  // no product table attached
    rt::assign(*view, "PRODUCT"_sym, Value(products));
    EXPECT_EQ(rt::rtrim(text(access(*view, "SMPDNAME"))), "Paracip 500");
    EXPECT_EQ(rt::rtrim(text(access(*view, "SMFRPDNAME"))), "");
    EXPECT_EQ(text(access(*view, "SMPDPACKING")), "TAB       ");
}

class ProductPacking : public TablesFixture {};

TEST_F(ProductPacking, PackingTextAndDiscontinuation) {
    check("PRODUCT");
    auto p = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*p, {{"PDCODE", Value("P1")},
             {"PDPACKING", Value("TAB")},
             {"PDLOWUNIT", Value(10)},
             {"PDDISDT", date(2024, 6, 1)}});
    add(*p, {{"PDCODE", Value("P2")}, {"PDPACKING", Value("SYP")}, {"PDLOWUNIT", Value(1)}});
    auto pack = [&](double times, const char* code) {
        return text(rt::send(*p, "GETPACKSIZE"_sym, {Value(), Value(times), Value(code)}));
    };
    EXPECT_EQ(pack(5, "P1"), "TAB       ");
    set_sys("PURCHINBOX"_sym, Value(true));
    EXPECT_EQ(pack(5, "P1"), "5x10 TAB       ");
    EXPECT_EQ(pack(1, "P2"), "SYP       ");
    EXPECT_EQ(pack(1, "P7"), "          ");  // not found: blank packing

    ASSERT_TRUE(p->seek(Value("P1"), false));
    EXPECT_TRUE(rt::is_true(rt::send(*p, "CHKDISCONTINUED"_sym, {date(2024, 5, 31)})));
    EXPECT_TRUE(ui.shown.empty());
    rt::send(*p, "CHKDISCONTINUED"_sym, {date(2024, 6, 1)});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "WARNING");
    EXPECT_EQ(ui.shown[0].text, "Product already Discontinued");
    ASSERT_TRUE(p->seek(Value("P2"), false));
    rt::send(*p, "CHKDISCONTINUED"_sym, {date(2099, 1, 1)});
    EXPECT_EQ(ui.shown.size(), 1u);
    // Without a date the working date counts.
    set_global("CURRENTDATE"_sym, date(2024, 7, 1));
    ASSERT_TRUE(p->seek(Value("P1"), false));
    rt::send(*p, "CHKDISCONTINUED"_sym);
    EXPECT_EQ(ui.shown.size(), 2u);
}

TEST_F(ProductPacking, ItemDescriptionInLinesOfForty) {
    check("PRODDTL");
    auto d = open("PRODDTL", Value(true), Value("Pl_cd"));
    for (const char* line : {"01", "02", "03", "04", "05"})
        add(*d, {{"PLCD", Value(line)}, {"PLPDCODE", Value("P1")}, {"PLPDDESC", Value("old")}});
    add(*d, {{"PLCD", Value("01")}, {"PLPDCODE", Value("P2")}, {"PLPDDESC", Value("other")}});
    std::string text85;
    for (int i = 0; i < 85; ++i) text85 += static_cast<char>('a' + i % 26);
    auto update = [&](const char* code, const std::string& t) {
        EXPECT_TRUE(rt::is_true(rt::send(*d, "UPDATEITEMDESC"_sym, {Value(code), Value(t)})));
    };
    auto desc = [&](const char* code) { return text(rt::send(*d, "GETITEMDESC"_sym, {Value(code)})); };

    update("P1", text85 + "   ");
    EXPECT_EQ(desc("P1"), text85 + std::string(35, ' '));
    d->lib_setorder(Value(0));
    Texts lines;
    for (d->go_top(); !d->eof(); d->skip(1))
        if (rt::alltrim(text(*d, "PLPDCODE")) == "P1") lines.push_back(text(*d, "PLCD"));
    EXPECT_EQ(lines, (Texts{"01", "02", "03"}));
    d->lib_setorder(Value("Pl_cd"));

    // A longer text appends lines; an empty one deletes them all.
    update("P1", std::string(45, 'x') + "y");
    EXPECT_EQ(desc("P1"), std::string(40, 'x') + "xxxxxy" + std::string(34, ' '));
    update("P1", text85 + text85);
    EXPECT_EQ(rt::rtrim(desc("P1")), text85 + text85);
    update("P1", "");
    EXPECT_EQ(desc("P1"), "");
    EXPECT_EQ(rt::rtrim(desc("P2")), "other");
}

TEST_F(ProductPacking, LineLockedElsewhereKeepsItsText) {
    check("PRODDTL");
    auto d = open("PRODDTL", Value(true), Value("Pl_cd"));
    for (const char* line : {"01", "02"})
        add(*d, {{"PLCD", Value(line)}, {"PLPDCODE", Value("P1")}, {"PLPDDESC", Value(std::string("old ") + line)}});
    auto other = rt::ref_cast<DBFSERVER>(rt::Ref<rt::Object>(d->OPENNEW({}).object_value()));
    ASSERT_TRUE(other->used());
    other->go_to(2);
    ASSERT_TRUE(other->rlock_current());
    rt::send(*d, "UPDATEITEMDESC"_sym, {Value("P1"), Value(std::string(40, 'x') + std::string(40, 'y'))});
    // The user was asked and the record named; the other line took its text.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Keep Trying to lock record ?");
    EXPECT_EQ(ui.shown[1].kind, "logerror");
    other->unlock();
    EXPECT_EQ(rt::rtrim(text(rt::send(*d, "GETITEMDESC"_sym, {Value("P1")}))), std::string(40, 'x') + "old 02");
}

// The list held for a run chooses, for every line, the row the table's own
// search chooses: several schemes a product (the party's, general ones, by
// batch and for the whole product, slabs, categories, dates open or closed,
// rows not for automatic issue, purchase rows), blank and short product
// codes, and the line's day on either side of each row's dates.
TEST_F(SchemeLookup, HeldListChoosesTheRowTheTableSearchChooses) {
    const Value no_date = Value::date(0);
    struct Scheme {
        const char* party;
        const char* letter;
        const char* product;
        const char* batch;
        Value start, end;
        int base;
        double free;
        const char* categories;
        bool automatic;
    };
    const std::vector<Scheme> rows = {
        {"", "S", "P1", "", no_date, no_date, 10, 1, "ABC", true},
        {"", "S", "P1", "", date(2024, 5, 1), date(2024, 5, 31), 20, 3, "ABC", true},
        {"", "S", "P1", "B1", date(2024, 4, 30), date(2024, 5, 1), 5, 1, "A", true},
        {"", "S", "P1", "B1", date(2024, 5, 2), no_date, 12, 2, "BC", true},
        {"C000001", "S", "P1", "", no_date, date(2024, 5, 1), 8, 1, "", true},
        {"C000001", "S", "P1", "B2", date(2024, 5, 1), date(2024, 5, 1), 4, 1, "", true},
        {"C000002", "S", "P1", "B1", no_date, no_date, 6, 1, "", false},
        {"C000002", "S", "P1", "", no_date, no_date, 30, 5, "", true},
        {"", "S", "P2", "", no_date, date(2024, 4, 30), 10, 2, "ABC", true},
        {"", "S", "P2", "", date(2024, 5, 2), no_date, 10, 4, "ABC", true},
        {"", "S", "P2", "", no_date, no_date, 10, 1, "C", true},
        {"", "S", "P2", "B1", no_date, no_date, 3, 1, "ABC", false},
        {"", "P", "P2", "", no_date, no_date, 1, 1, "ABC", true},
        {"", "S", "", "", no_date, no_date, 2, 1, "ABC", true},
        {"C000001", "S", "", "", no_date, no_date, 1, 1, "", true},
        {"", "S", "P12", "", no_date, no_date, 7, 1, "ABC", true},
        {"", "S", "P1", "", no_date, no_date, 10, 1.5, "AB", true},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Scheme& r = rows[i];
        add(*schemes, {{"SMSTOCKIST", Value(r.party)},
                       {"SMSR", Value(r.letter)},
                       {"SMPDCODE", Value(r.product)},
                       {"SMBHNO", Value(r.batch)},
                       {"SMIDATE", r.start},
                       {"SMFDATE", r.end},
                       {"SMBASEQTY", Value(r.base)},
                       {"SMFREEQTY", Value(r.free)},
                       {"SMCATEGORY", Value(r.categories)},
                       {"SMAUTO", Value(r.automatic)},
                       {"SMSDISCOUN", Value(static_cast<double>(i + 1))},
                       {"SMFRPDCODE", Value(i % 3 == 0 ? "F" + std::to_string(i) : std::string())}});
    }
    const SchemeList held(*schemes);
    EXPECT_EQ(held.size(), rows.size());
    // A sale line's free goods as the export asks them of the held list,
    // against the short form over the table with the export's arguments.
    auto expect_line_free = [&](const SchemeList& list, const char* party, const char* product, const Value& day,
                                double qty, double box, const char* categories, const std::string& what) {
        std::vector<Value> a = {Value(party), Value("S"), Value(product), Value(""),  Value(""), Value(""),
                                day,          Value(0),   Value(qty),     Value(-1),  Value(0),  Value(0),
                                Value(),      Value(box), Value(0),       Value(),    Value(),   Value(categories)};
        schemes->get_free_qty(a);
        const SchemeList::LineFree f = list.sale_line_free(party, product, day.date_value(), &qty, box, categories);
        ASSERT_EQ(f.row != nullptr, !a[15].is_nil()) << what;
        if (f.row) {
            EXPECT_EQ(tables::num(f.row->sdiscoun), tables::num(a[14])) << what;
        }
        EXPECT_EQ(f.free, tables::num(a[10]) * std::max(box, 1.0) + tables::num(a[11])) << what;
    };

    size_t asked = 0, found_rows = 0;
    for (const char* party : {"C000001", "C000002", "C000009", ""})
        for (const char* product : {"P1", "P2", "P12", "P", "", "P9"})
            for (const char* batch : {"", "B1", "B2", "B3"})
                for (const Value& day : {date(2024, 4, 30), date(2024, 5, 1), date(2024, 5, 2), date(2024, 6, 1)})
                    for (double qty : {0.0, 4.0, 10.0, 25.0})
                        for (const char* categories : {"ABC", "A", "C", ""})
                            for (const char* letter : {"S", "P"}) {
                                const std::string what = std::string(party) + "/" + product + "/" + batch + "/" +
                                                         std::to_string(day.date_value()) + "/" + std::to_string(qty) +
                                                         "/" + categories + "/" + letter;
                                if (std::string_view(letter) == "S" && !*batch)
                                    expect_line_free(held, party, product, day, qty, 1, categories, what);
                                Value table_free, held_free;
                                const bool found = schemes->SETSCHPTR(Value(party), Value(product), Value(batch), day,
                                                                      day, Value(letter), Value(qty), Value(),
                                                                      Value(categories), table_free);
                                const SchemeList::Row* row =
                                    held.find(Value(party), Value(product), Value(batch), day, day, Value(letter),
                                              Value(qty), Value(), Value(categories), held_free);
                                ++asked;
                                ASSERT_EQ(found, row != nullptr) << what;
                                EXPECT_EQ(text(table_free), text(held_free)) << what;
                                if (!found) continue;
                                ++found_rows;
                                EXPECT_EQ(number(*schemes, "SMSDISCOUN"), tables::num(row->sdiscoun)) << what;

                                // The free quantity on the held list: the same results.
                                std::vector<Value> a(19), b;
                                a[0] = Value(party);
                                a[1] = Value(letter);
                                a[2] = Value(product);
                                a[3] = Value("");
                                a[4] = Value(batch);
                                a[5] = Value("");
                                a[6] = day;
                                a[7] = Value(0);
                                a[8] = Value(qty);
                                a[9] = Value(-1);
                                a[13] = Value(1);
                                a[17] = Value(categories);
                                b = a;
                                schemes->get_free_qty(a);
                                held.free_qty(b);
                                ASSERT_EQ(a.size(), b.size());
                                for (size_t k = 0; k < a.size(); ++k)
                                    EXPECT_EQ(rt::string_or_text(a[k]), rt::string_or_text(b[k])) << what << " #" << k;
                            }
    // The cases reach both sides: rows found and rows not.
    EXPECT_GT(found_rows, asked / 10);
    EXPECT_LT(found_rows, asked);

    // Sales counted in boxes: the free goods split into boxes and units.
    set_sys("SALESINBOX"_sym, Value(true));
    const SchemeList in_boxes(*schemes);
    for (const char* party : {"C000001", ""})
        for (const char* product : {"P1", "P2", ""})
            for (double qty : {4.0, 25.0, 61.0})
                for (double box : {1.0, 6.0})
                    expect_line_free(in_boxes, party, product, date(2024, 5, 2), qty, box, "ABC",
                                     std::string(party) + "/" + product + "/" + std::to_string(qty) + "/" +
                                         std::to_string(box));
}
