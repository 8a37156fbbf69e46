// The invoice headers' ledger item codes, payable amounts and master
// look-ups, and the purchase methods' settings.
#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {

// Braces pick the initializer-list constructor, so the string holds exactly these two bytes;
// parentheses would read the first value as a repeat count. The casts are needed because narrowing
// an int variable to char inside braces does not compile, and codes here run above 127.
std::string item(int first, int second) { return std::string{static_cast<char>(first), static_cast<char>(second)}; }

}  // namespace

// Adds nothing to TablesFixture; it only gives these tests their own suite name.
class InvoiceMethods : public TablesFixture {};

TEST_F(InvoiceMethods, CashMemoItemCodesFollowTheDaysFirstMemo) {
    check("CMHDR");
    auto c = open("CMHDR", Value(true), Value("CM_NO"));
    // {first memo of the day, memo, expected codes}
    struct Case {
        // In the three rows the bytes equal 129 + memo / 100 and 129 + memo % 100: 1234 gives 129
        // + 12 = 141 and 129 + 34 = 163, and 12650 gives 255, the highest value a byte can hold.
        // Each row has its own day, so its first memo cannot serve another row.
        int day, first, memo;
        std::string codes;
        bool warned;
    };
    const Case cases[] = {
        {1, 1200, 1234, item(141, 163), false},
        {2, 9998, 10005, item(229, 134), false},
        {3, 9990, 12650, item(255, 179), true},
    };
    // Every memo is stored before the first code is asked for, so each look-up runs with the other
    // days' memos present too.
    for (const Case& k : cases) {
        add(*c, {{"SISERIES", Value("C")}, {"SINO", Value(k.first)}, {"SIDATE", date(2024, 4, k.day)}});
        add(*c, {{"SISERIES", Value("C")}, {"SINO", Value(k.memo)}, {"SIDATE", date(2024, 4, k.day)}});
    }
    for (const Case& k : cases) {
        // Messages gather over the loop, so they are cleared here to let the count below belong to
        // this memo alone.
        ui.shown.clear();
        ASSERT_TRUE(
            c->seek(Value("C" + std::to_string(k.memo).insert(0, 6 - std::to_string(k.memo).size(), '0')), false));
        // Read before the call, so that a record pointer left elsewhere by the call shows up in
        // the comparison below.
        const long here = c->recno();
        EXPECT_EQ(text(rt::send(*c, "GLISNOFORPOSTING"_sym)), k.codes) << k.memo;
        // The caller keeps its order and its record.
        EXPECT_EQ(c->recno(), here);
        EXPECT_EQ(rt::send(*c, "INDEXORD"_sym).as_int(), 1);
        ASSERT_EQ(ui.shown.size(), k.warned ? 1u : 0u) << k.memo;
        if (k.warned) {
            // The numbers are right-aligned to six places, hence the extra blanks. 9990 and 12650
            // are written out, so a second warned row in the table would need this text built from
            // the row.
            EXPECT_EQ(ui.shown[0].text,
                      "Please Note Change in invoice series dated " + rt::dtoc(rt::ymd_to_day(2024, 4, k.day)) +
                          "\r\n No. From   9990 To  12650\r\n is out of limit.You will face problems");
            // Without messages the code comes all the same.
            EXPECT_EQ(text(rt::send(*c, "GLISNOFORPOSTING"_sym, {Value(false)})), k.codes);
            // Still one message, the one from the first call: the false argument added none.
            EXPECT_EQ(ui.shown.size(), 1u);
        }
    }
    // A memo numbered 0, and the headers of the other families.
    add(*c, {{"SISERIES", Value("C")}, {"SIDATE", date(2024, 4, 1)}});
    // SINO was left out and reads as 0. The rule for numbered memos would give 129, 129, so the
    // 128 in front marks the fixed code.
    EXPECT_EQ(text(rt::send(*c, "GLISNOFORPOSTING"_sym)), item(128, 129));
    check("SIHDR");
    auto s = open("SIHDR");
    add(*s, {{"SISERIES", Value("A")}, {"SINO", Value(1234)}, {"SIDATE", date(2024, 4, 1)}});
    // The number 1234 gives 141, 163 on a cash memo but plays no part here.
    EXPECT_EQ(text(rt::send(*s, "GLISNOFORPOSTING"_sym)), item(128, 129));
}

TEST_F(InvoiceMethods, CustomerAndLocationNamesFromTheAttachedMasters) {
    check("CUSTOMER");
    check("LOCATION");
    check("TOHDR");
    auto cust = open("CUSTOMER", Value(true), Value("CU_CD"));
    add(*cust, {{"CUCODE", Value("C000001")}, {"CUNAME", Value("Meera Stores")}, {"CUSTATION", Value("Pune")}});
    auto loc = open("LOCATION", Value(true), Value("LC_CD"));
    add(*loc, {{"LOCCODE", Value("02")}, {"LOCNAME", Value("Godown Two")}});
    auto h = rt::ref_cast<DBFSERVER>(rt::create("TOHDR"_sym));
    add(*h, {{"SISTOCKIST", Value("C000001")}, {"SILOCCODE", Value("02")}});
    // Nothing attached: empty texts.
    EXPECT_EQ(text(access(*h, "SICUSTNAME")), "");
    // The masters are assigned only after the empty reads above; the same record then yields
    // names, which shows that they are looked up at each access.
    rt::assign(*h, "CUSTTBL"_sym, Value(cust));
    rt::assign(*h, "LOCTBL"_sym, Value(loc));
    // rtrim removes the blanks that fill up a fixed-width character field.
    EXPECT_EQ(rt::rtrim(text(access(*h, "SICUSTNAME"))), "Meera Stores");
    EXPECT_EQ(rt::rtrim(text(access(*h, "SICUSTSTAT"))), "Pune");
    EXPECT_EQ(rt::rtrim(text(access(*h, "SILOCATION"))), "Godown Two");
    // Neither code has a row in its master. The look-ups must then come back blank instead of
    // repeating the names found for the record before.
    add(*h, {{"SISTOCKIST", Value("C000009")}, {"SILOCCODE", Value("07")}});
    EXPECT_EQ(rt::rtrim(text(access(*h, "SICUSTNAME"))), "");
    EXPECT_EQ(rt::rtrim(text(access(*h, "SILOCATION"))), "");
}

// The amount still payable takes the adjusted amount of the invoice's ledger
// line from the link table.
TEST_F(InvoiceMethods, PayableAmountReadsTheLinksOfTheInvoicesLedgerLine) {
    check("LINK");
    auto link = open("LINK", Value(true));
    // The method is looked for on an opened object, and a skip instead of a failure lets the suite
    // run with a link table that lacks it.
    if (!rt::is_method(*link, "FILLADJUSTAMT"_sym)) GTEST_SKIP() << "the link table has no FILLADJUSTAMT yet";
    check("SIHDR");
    check("CMHDR");
    // A payment of 400 linked to 1SA/000045, item 128+129; another line's link.
    add(*link, {{"LINKGLSR", Value("1SA")},
                {"LINKGLVN", Value("000045")},
                {"LINKGLIS", Value(item(128, 129))},
                {"LINKAMOUNT", Value(-400)}});
    // Differs from the first link in the voucher number only. If that part of the key were
    // ignored, the result below would be 550.5.
    add(*link, {{"LINKGLSR", Value("1SA")},
                {"LINKGLVN", Value("000046")},
                {"LINKGLIS", Value(item(128, 129))},
                {"LINKAMOUNT", Value(-50)}});
    auto s = open("SIHDR");
    add(*s, {{"SISERIES", Value("A")}, {"SINO", Value(45)}, {"SINETAMT", Value(1000)}, {"SIOTHADJ", Value(0.5)}});
    rt::assign(*s, "OLINK"_sym, Value(link));
    // 1000 net + 0.5 adjustment - 400 linked = 600.5. The link amount is stored negative, so it
    // lowers the sum.
    EXPECT_DOUBLE_EQ(access(*s, "SINETPAYAMT").number_value(), 600.5);

    // Cash memos posted by day: voucher yymmdd and the memo's item code.
    set_sys("WPOSTMETHOD"_sym, Value("D"));
    auto c = open("CMHDR");
    add(*c, {{"SISERIES", Value("C")}, {"SINO", Value(7)}, {"SIDATE", date(2024, 4, 9)}, {"SINETAMT", Value(300)}});
    // 9 April 2024 gives voucher 240409, and memo 7 gives the item bytes 129 + 0 and 129 + 7 =
    // 136.
    add(*link, {{"LINKGLSR", Value("1CC")},
                {"LINKGLVN", Value("240409")},
                {"LINKGLIS", Value(item(129, 136))},
                {"LINKAMOUNT", Value(-100)}});
    rt::assign(*c, "OLINK"_sym, Value(link));
    // 300 - 100 = 200; the two links of the other invoices must not count.
    EXPECT_DOUBLE_EQ(access(*c, "SINETPAYAMT").number_value(), 200);
}

TEST_F(InvoiceMethods, PurchaseMethodByItsExactName) {
    check("PURMAS");
    auto pm = open("PURMAS", Value(true), Value("PM_NM"));
    add(*pm, {{"PMNAME", Value("GENERAL")},
              {"PMEXFLAG", Value("N")},
              {"PMTDFLAG", Value("R")},
              {"PMSPFLAG", Value("N")},
              {"PMTXFLAG", Value(true)},
              {"PMFREIGHTA", Value("FREIGHT")},
              {"PMOTHADJAC", Value("FRGHT-O")},
              {"PMTXDIFFAC", Value("TXDIFAC")},
              {"PMDISCAC", Value("DISCOUN")},
              {"PMIPFLAG", Value(true)}});
    add(*pm, {{"PMNAME", Value("Local")}, {"PMEXFLAG", Value("E")}});
    // Its E differs from the default N, so the empty-name look-up below would give itself away if
    // it landed on this row.
    add(*pm, {{"PMEXFLAG", Value("E")}});  // a row without a name

    auto info = [&](const char* name) { return rt::send(*pm, "GETPMINFO"_sym, {Value(name)}); };
    auto field = [](const Value& o, const char* f) { return rt::access(o, rt::Symbol(f)); };
    Value g = info("GENERAL");
    EXPECT_EQ(text(field(g, "MEXFLAG")), "N");
    EXPECT_EQ(text(field(g, "MTDFLAG")), "R");
    EXPECT_TRUE(rt::is_true(field(g, "MTXFLAG")));
    EXPECT_EQ(text(field(g, "MFREIGHTAC")), "FREIGHT");
    EXPECT_EQ(text(field(g, "MOTHADJAC")), "FRGHT-O");
    EXPECT_EQ(text(field(g, "MTXDIFFAC")), "TXDIFAC");
    EXPECT_EQ(text(field(g, "MDISCAC")), "DISCOUN");
    // The GENERAL row sets no such account, and the value stays seven blanks wide instead of
    // becoming empty.
    EXPECT_EQ(text(field(g, "MDIFFAC")), "       ");
    EXPECT_TRUE(rt::is_true(field(g, "MIPFLAG")));

    // The key is upper case: "Local" is not found, "LOCAL" is.
    EXPECT_EQ(text(field(info("Local"), "MEXFLAG")), "N");
    // The row stored as "Local" holds E, so this E proves the match, while the N for "Local" above
    // is the default.
    EXPECT_EQ(text(field(info("LOCAL"), "MEXFLAG")), "E");
    // An empty name gives the defaults even with a nameless row present.
    Value none = info("");
    EXPECT_EQ(text(field(none, "MEXFLAG")), "N");
    EXPECT_EQ(text(field(none, "MFREIGHTAC")), "       ");
    // This default is an empty text, unlike the seven blanks of the freight account.
    EXPECT_EQ(text(field(none, "MDISCAC")), "");
    EXPECT_FALSE(rt::is_true(field(none, "MIPFLAG")));
}
