// What the party tables give other windows: the mailing-list import
// record, the discontinued-party warning and the pick-list columns.
#include <gtest/gtest.h>

#include "tables/common/party.h"
#include "tables/qx-masters/party.h"
#include "tables/second-edition-sales/returns.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

// Opens the tables as their own classes where a method is called directly. The helpers turn
// records and column lists into plain strings, so a failed comparison shows the whole value.
class PartyServices : public TablesFixture {
protected:
    static std::string field(const Value& rec, const char* name) {
        return rt::string_or_empty(rt::access(rec, rt::Symbol(name)));
    }
    // "caption/field/width[/align]" of each column.
    static Texts described(const rt::Array& cols) {
        Texts out;
        for (const Value& c : cols) {
            // Parts of an entry count from 1, and the fourth, the alignment, may be absent. The
            // resulting Texts counts from 0, so cols[0] is the first column.
            rt::Array e = c.array_value();
            std::string d = shown(e.get(1)) + "/" + shown(e.get(2)) + "/" + shown(e.get(3));
            if (e.size() > 3) d += "/" + shown(e.get(4));
            out.push_back(d);
        }
        return out;
    }
};

TEST_F(PartyServices, ImportRecordsOfCustomersAndSuppliers) {
    check("SCHEDULE");
    auto sched = open("SCHEDULE");
    // Only schedule 7 gets a row, so number 8 has no name to find later.
    add(*sched, {{"SCISNO", Value(7)}, {"SCNAME", Value("Sundry Debtors")}});
    sched->CLOSE();
    check("CUSTOMER");
    auto cu = rt::ref_cast<CUSTOMER>(open("CUSTOMER"));
    add(*cu, {{"CUCODE", Value("C1")},
              {"CUNAME", Value("Apex Stores")},
              {"CUPNAME", Value("Apex")},
              {"CUADDRESS1", Value("Lane 1")},
              {"CUPERSON", Value("Mr. Rao")},
              {"CUSTATION", Value("Pune")},
              {"CUPHONE", Value("123")},
              {"CUSCISNO", Value(7)},
              {"PAGERNO", Value("999")}});
    Value rec = cu->PAIMPORT();
    // Compared without trimming: the code keeps its column width of 7, C1 and five blanks.
    EXPECT_EQ(field(rec, "CSCD"), "C1     ");
    EXPECT_EQ(rt::rtrim(field(rec, "CSNAME")), "Apex Stores");
    // The fourth address line carries the contact person from CUPERSON.
    EXPECT_EQ(rt::rtrim(field(rec, "CSADDR4")), "Mr. Rao");
    EXPECT_EQ(field(rec, "CSPFCD"), "00007");
    EXPECT_EQ(rt::rtrim(field(rec, "CSPFNAME")), "Sundry Debtors");
    // The customer has 999 in PAGERNO, yet the record's pager stays empty.
    EXPECT_EQ(field(rec, "CSPAGER"), "");
    // With no row for schedule 8 the number is still formatted, and only the name comes out empty.
    edit(*cu, {{"CUSCISNO", Value(8)}});
    rec = cu->PAIMPORT();
    EXPECT_EQ(field(rec, "CSPFCD"), "00008");
    EXPECT_EQ(rt::rtrim(field(rec, "CSPFNAME")), "");

    check("SUPPLIER");
    auto su = rt::ref_cast<SUPPLIER>(open("SUPPLIER"));
    add(*su, {{"SUCODE", Value("S1")},
              {"SUNAME", Value("Big Pharma")},
              {"SUPNAME", Value("")},
              {"SUPPNAME", Value("Big Pharma Ltd")},
              {"SUSCISNO", Value(7)},
              {"SUEMAIL", Value("a@b.c")}});
    rec = su->PAIMPORT();
    EXPECT_EQ(rt::rtrim(field(rec, "CSNAME")), "");  // the second print name, empty here
    EXPECT_EQ(rt::rtrim(field(rec, "CSPNAME")), "Big Pharma Ltd");
    // SUEMAIL is set on this supplier but is not carried into the record.
    EXPECT_EQ(field(rec, "CSEMAIL"), "");
    EXPECT_EQ(rt::rtrim(field(rec, "CSPFNAME")), "Sundry Debtors");
    cu->CLOSE();
    su->CLOSE();
}

TEST_F(PartyServices, DiscontinuedPartiesAreWarnedOnce) {
    check("CUSTOMER");
    check("SUPPLIER");
    auto cu = rt::ref_cast<CUSTOMER>(open("CUSTOMER"));
    add(*cu, {{"CUCODE", Value("C1")}, {"CUSTATUS", Value("D")}});
    // With no status passed, the current row's own one counts, here D.
    EXPECT_TRUE(cu->CHKSTATUS(Value()));
    ASSERT_TRUE(ui.showed_only("warning", "Warning", "Customer is Discontinued, Check for Billing"));
    // A status passed in goes before the row's D, so no second message appears and the count stays
    // at 1. The result is TRUE with or without a warning, so it doesn't hold the caller up.
    EXPECT_TRUE(cu->CHKSTATUS(Value("C")));
    EXPECT_EQ(ui.shown.size(), 1u);
    auto su = rt::ref_cast<SUPPLIER>(open("SUPPLIER"));
    // No supplier row is added here: the D passed in is enough for the warning.
    EXPECT_TRUE(su->CHKSTATUS(Value("D")));
    EXPECT_EQ(ui.shown.back().text, "Supplier is Discontinued");
    cu->CLOSE();
    su->CLOSE();
}

TEST_F(PartyServices, PickListColumns) {
    auto su = rt::ref_cast<SUPPLIER>(open("SUPPLIER", Value(false)));
    // TRUE puts the name before the code, FALSE the code before the name.
    Texts cols = described(su->PARTYBROWSERCOLS(Value(true)));
    ASSERT_EQ(cols.size(), 20u);
    EXPECT_EQ(cols[0], "Name/SUNAME/30/1");
    EXPECT_EQ(cols[1], "Code/SUCODE/8/1");
    EXPECT_EQ(cols[10], "Pager No/PAGERNO/18/2");
    EXPECT_EQ(cols[18], "Round Off/RNDOFF/12/3");
    cols = described(su->PARTYBROWSERCOLS(Value(false)));
    EXPECT_EQ(cols[0], "Code/SUCODE/8/1");
    EXPECT_EQ(cols[1], "Name/SUNAME/30/1");

    auto cust = rt::ref_cast<PARTYMAST>(make_server("C_CUMST", Value(false)));
    cols = described(cust->PARTYBROWSERCOLS(Value(false), Value(false)));
    ASSERT_EQ(cols.size(), 20u);
    EXPECT_EQ(cols[0], "Code/CUCD/8/1");
    EXPECT_EQ(cols[3], "Food Lic No./CUFOODLIC/20/2");
    EXPECT_EQ(cols[14], "Status/CUSTATUS/10/2");
    EXPECT_EQ(cols[19], "Ombrel ID/ECUST/20/2");
    // With both flags TRUE the code moves to second place and the fields are the supplier's: SUPCD
    // instead of CUCD, SUPSTATUS instead of CUSTATUS.
    cols = described(cust->PARTYBROWSERCOLS(Value(true), Value(true)));
    EXPECT_EQ(cols[1], "Code/SUPCD/8/1");
    EXPECT_EQ(cols[14], "Status/SUPSTATUS/10/2");

    auto returns = rt::ref_cast<RETURNHDRSERVER>(make_server("C_RETHDR", Value(false)));
    // The first argument selects the column set: 3 gives 14 columns with Repl.No., 1 gives 17 with
    // Cr/Dr No. and Adjust. The entries compared here have three parts, so no alignment follows
    // the width.
    cols = described(returns->GETBROWSERCOLS(Value(3), Value(false), Value(false)));
    ASSERT_EQ(cols.size(), 14u);
    EXPECT_EQ(cols[1], "Repl.No./SRETSEQNO/10");
    EXPECT_EQ(cols[3], "Code/CUCD/10");
    cols = described(returns->GETBROWSERCOLS(Value(1), Value(), Value()));
    ASSERT_EQ(cols.size(), 17u);
    EXPECT_EQ(cols[1], "Cr/Dr No./CNSEQNO/10");
    EXPECT_EQ(cols[4], "Name/PARTYNAME/30");
    EXPECT_EQ(cols[6], "Adjust/ADJ/8");
}
