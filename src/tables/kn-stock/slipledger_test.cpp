// Packing slips against the stock ledger: the ledger row of a slip line,
// duplicate detail numbers, the invoices of a slip, a line's amounts and
// calculation array; slip amounts and the views of slips and transfers.
#include "tables/kit/values.h"
#include "tables/kn-stock/packing.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Opens the slip lines and the stock ledger anew for each test and gives helpers to add lines and
// to read the ledger back. Both tables keep a current row and an order that helpers and tests
// share, so a test that moves either must set it again before relying on it.
class SlipLedger : public CheckedTablesFixture {
protected:
    rt::Ref<DBFSERVER> pk, st;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        pk = open("PACKING");
        st = open("STOCK");
        ASSERT_TRUE(pk->used() && st->used());
        // The tests hand the ledger to SEEKSTREC in ST_NO order; a test that switches to order 0
        // has to come back to ST_NO before the next call.
        st->SETORDER(Value("ST_NO"), Value());
    }
    // The cast is to a reference, so a table of another class throws here instead of giving a null
    // pointer.
    PACKING& slips() { return dynamic_cast<PACKING&>(*pk); }
    // Series, product, rate 50 and box size 10 are fixed, so a line's amount is quantity x 50 /
    // 10. The new line stays current, which lets a test call edit() right after to change the
    // other fields.
    void line(double no, double serial, const char* bhno, double qty, double free = 0) {
        add(*pk, {{"PKSERIES", Value("A")},
                  {"PKSEQNO", Value(no)},
                  {"PKISEQNO", Value(serial)},
                  {"PKPDCODE", Value("P1")},
                  {"PKBHNO", Value(bhno)},
                  {"PKQTY", Value(qty)},
                  {"PKFREEQTY", Value(free)},
                  {"PKRATE", Value(50)},
                  {"PKBOXSIZE", Value(10)}});
    }
    // The ledger's "K" rows as "serial:batch:qty".
    std::vector<std::string> k_rows() {
        // Rows are read in order 0, the order they were added, and the former order is set again
        // afterwards. The current row isn't restored: the ledger is left at its end, so go_top()
        // must come before reading a field. STSR isn't tested, so the list is right only while the
        // ledger holds nothing but "K" rows.
        std::vector<std::string> out;
        Value order = rt::send(*st, "INDEXORD"_sym);
        st->lib_setorder(Value(0));
        for (st->go_top(); !st->eof(); st->skip(1))
            out.push_back(shown(st->get("STOSEQNO"_sym)) + ":" + rt::rtrim(text(*st, "STBHNO")) + ":" +
                          shown(st->get("STQTYIN"_sym)));
        st->lib_setorder(order);
        return out;
    }
};

}  // namespace

TEST_F(SlipLedger, LedgerRowOfASlipLineIsWrittenOnceAndRewrittenOnlyWhenItMatters) {
    line(15, 1, "B1", 10, 1.5);
    PACKING& p = slips();
    EXPECT_TRUE(p.SEEKSTREC(Value(st)));
    EXPECT_EQ(k_rows(), Texts{"1:B1:10"});
    EXPECT_TRUE(p.SEEKSTREC(Value(st)));  // found: nothing appended
    EXPECT_EQ(k_rows(), Texts{"1:B1:10"});

    // Same totals (10 + 1 against 10 + 1.00): the row keeps its rate.
    st->lib_setorder(Value(0));
    st->go_top();
    // Rate 7 is a marker, since the slip line's rate is 50: if 7 is still there after the next
    // call, the row wasn't rewritten. Free quantity 1.0 makes the totals agree with the slip's
    // 1.5, which counts as 1.
    edit(*st, {{"STFREEQTY", Value(1.0)}, {"STRATE", Value(7)}});
    st->SETORDER(Value("ST_NO"), Value());
    EXPECT_TRUE(p.SEEKSTREC(Value(st)));
    st->lib_setorder(Value(0));
    st->go_top();
    EXPECT_DOUBLE_EQ(number(*st, "STRATE"), 7);
    // Another batch: rewritten whatever the quantities.
    edit(*pk, {{"PKBHNO", Value("B2")}});
    st->SETORDER(Value("ST_NO"), Value());
    EXPECT_TRUE(p.SEEKSTREC(Value(st)));
    EXPECT_EQ(k_rows(), Texts{"1:B2:10"});
    st->go_top();
    // The slip's rate of 50 has replaced the marker 7, so the whole row was rewritten and not just
    // its batch.
    EXPECT_DOUBLE_EQ(number(*st, "STRATE"), 50);

    // Anything but a stock ledger is refused.
    EXPECT_ANY_THROW(p.SEEKSTREC(Value(pk)));
}

TEST_F(SlipLedger, DuplicateDetailNumbersAreMovedOnBy2000WithTheirLedgerRows) {
    line(15, 1, "B1", 5);
    line(15, 2, "B1", 6);
    line(15, 2, "B2", 7);
    line(15, 3, "B1", 8);
    line(16, 1, "B1", 1);  // another slip
    // The ledger has the row of the second line numbered 2 (batch B2, 7 units) only.
    add(*st, {{"STSR", Value("K")},
              {"STSERIES", Value("A")},
              {"STSEQNO", Value(15)},
              {"STOSEQNO", Value(2)},
              {"STPDCODE", Value("P1")},
              {"STBHNO", Value("B2")},
              {"STQTYIN", Value(7)}});
    // Row 5 belongs to slip 16. Standing on it while slip 15 is checked shows that the call
    // returns to the row it started from.
    pk->SETORDER(Value("PK_NO"), Value());
    pk->go_to(5);
    EXPECT_TRUE(slips().CHECKDUPLICATEPKISEQNO(Value(15), Value(st), Value("A")));
    EXPECT_EQ(pk->recno(), 5);
    // Of the two lines numbered 2, the first keeps its number and the second becomes 2 + 2000 =
    // 2002. The last 1 is slip 16's and no duplicate, as numbers need to be unique only within a
    // slip.
    EXPECT_EQ(numbers(*pk, "PKISEQNO"), (std::vector<double>{1, 2, 2002, 3, 1}));
    // The ledger row follows the line with its batch and quantity, B2 and 7. The B1 line that kept
    // number 2 gets no ledger row from this call.
    EXPECT_EQ(k_rows(), Texts{"2002:B2:7"});

    // Without a matching ledger row the renumbered line gets a new one.
    line(17, 4, "B1", 2);
    line(17, 4, "B3", 9);
    EXPECT_TRUE(slips().CHECKDUPLICATEPKISEQNO(Value(17), Value(st), Value("A")));
    EXPECT_EQ(k_rows(), (Texts{"2002:B2:7", "2004:B3:9"}));

    // A slip without duplicates is left as it is.
    EXPECT_TRUE(slips().CHECKDUPLICATEPKISEQNO(Value(15), Value(st), Value("A")));
    // Slip 15 now has 1, 2, 2002 and 3, all different, so a repeated call doesn't move 2002 on
    // again.
    EXPECT_EQ(numbers(*pk, "PKISEQNO"), (std::vector<double>{1, 2, 2002, 3, 1, 4, 2004}));
}

TEST_F(SlipLedger, InvoicesOfASlipAreListedOnceInOrderOfFirstAppearance) {
    // Two lines lead to invoice 7 and one to invoice 9, so a list without repeats has two entries
    // for three lines.
    for (auto [serial, no] : {std::pair{1.0, 7.0}, std::pair{2.0, 7.0}, std::pair{3.0, 9.0}}) {
        line(15, serial, "B1", 1);
        edit(*pk, {{"PKSTSR", Value("S")}, {"PKSTSEQNO", Value(no)}, {"PKSTSERIES", Value("A")}});
    }
    line(15, 4, "B1", 1);  // not converted
    line(16, 1, "B1", 1);
    // A different order is set on purpose: the last check expects INDEXORD to be 3 still, so the
    // call must put back the order it found.
    pk->SETORDER(Value("PK_DT"), Value());
    rt::Array list = slips().PKINVLIST(Value(15), Value("A"));
    ASSERT_EQ(list.size(), 2u);
    // Each entry is itself an array counted from 1: the invoice's series code first, then its
    // number.
    EXPECT_EQ(shown(list.get(1).array_value().get(2)), "7");
    EXPECT_EQ(shown(list.get(2).array_value().get(2)), "9");
    EXPECT_EQ(text(list.get(2).array_value().get(1)), "S");
    // Slip 16 has a line but no invoice, which gives an empty list.
    EXPECT_TRUE(slips().PKINVLIST(Value(16), Value("A")).empty());
    EXPECT_EQ(rt::send(*pk, "INDEXORD"_sym).as_int(), 3);
}

TEST_F(SlipLedger, LineAmountsAndCalculationArray) {
    set_sys("SALESINBOX"_sym, Value(true));
    // The box size of 0 is the edge case here: rates that are divided by the box must not divide
    // by zero. It is set to 10 further down to compare.
    add(*pk, {{"PKQTY", Value(25)},
              {"PKFREEQTY", Value(2.5)},
              {"PKRATE", Value(100)},
              {"PKBOXSIZE", Value(0)},
              {"PKMRP", Value(150)},
              {"PKDISCOUNT", Value(10)},
              {"PKSDISCOUN", Value(1)},
              {"PKSDISCTYP", Value("R")},
              {"PKLOTDISC", Value(2)}});
    rt::Array a = slips().PKCALCARRAY(Value(1));
    ASSERT_EQ(a.size(), 14u);
    EXPECT_DOUBLE_EQ(tables::num(a.get(3)), 0);  // no box: no unit rate
    EXPECT_DOUBLE_EQ(tables::num(a.get(13)), 150);
    EXPECT_DOUBLE_EQ(tables::num(a.get(14)), 1);
    EXPECT_EQ(text(a.get(7)), "R");
    EXPECT_DOUBLE_EQ(tables::num(a.get(11)), 2);
    // 24.5 x 100 = 2450, less 1 per unit (24.5), less 10 % = 2182.95.
    EXPECT_DOUBLE_EQ(tables::num(access(*pk, "PKDISCOUNTEDAMT")), 2182.95);
    edit(*pk, {{"PKBOXSIZE", Value(10)}});
    // 25 units in boxes of 10 are 2 boxes and 5 loose; the free 2.5 fill no box and appear as
    // loose with two decimals. The blanks are part of the expected text.
    EXPECT_EQ(text(access(*pk, "PKBOXLOOSECQTY")), "    2+    5");
    EXPECT_EQ(text(access(*pk, "PKBOXLOOSEFQTY")), "     0+  2.50");
    // With a box of 10 the same element, 0 before, is now 100 / 10 = 10.
    EXPECT_DOUBLE_EQ(tables::num(slips().PKCALCARRAY(Value(1)).get(3)), 10);
}

TEST_F(SlipLedger, SlipAmountAndTheBrowserView) {
    line(15, 1, "B1", 10);  // 10 x 50 / 10 = 50
    line(15, 2, "B1", 5);
    // Without a box size the rate isn't divided: 5 x 5.1 = 25.5.
    edit(*pk, {{"PKBOXSIZE", Value(0)}, {"PKRATE", Value(5.1)}});  // 25.5
    line(16, 1, "B1", 10);
    auto h = open("PKHDR");
    add(*h,
        {{"PHSERIES", Value("A")}, {"PHSEQNO", Value(15)}, {"PHSTOCKIST", Value("CU1")}, {"PHLOCCODE", Value("01")}});
    // 50 + 25.5 from the two lines of slip 15; the 50 of slip 16 must stay out.
    EXPECT_DOUBLE_EQ(tables::num(access(*h, "PHAMOUNT")), 75.5);
    add(*h, {{"PHSERIES", Value("A")}, {"PHSEQNO", Value(99)}});
    EXPECT_DOUBLE_EQ(tables::num(access(*h, "PHAMOUNT")), 0);
    // The view works on the same PKHDR.DBF, so the first handle is closed before the view is
    // opened.
    h->CLOSE();

    auto cust = open("CUSTOMER");
    add(*cust, {{"CUCODE", Value("CU1")}, {"CUNAME", Value("Asha Medicals")}, {"CUSTATION", Value("Pune")}});
    cust->SETORDER(Value("CU_CD"), Value());
    auto loc = open("LOCATION");
    add(*loc, {{"LOCCODE", Value("01")}, {"LOCNAME", Value("Current Billing")}});
    loc->SETORDER(Value("LC_CD"), Value());
    auto v = open("PKHDRBROWSERDETAIL_PKHDR", Value(true));
    ASSERT_TRUE(v->used());
    // The view finds names through these two tables, so they must be assigned, open and in their
    // code orders, before a name is read.
    rt::assign(Value(v), "CUSTTBL"_sym, Value(cust));
    rt::assign(Value(v), "LOCTBL"_sym, Value(loc));
    v->go_top();
    EXPECT_EQ(rt::rtrim(text(access(*v, "PHSTOCKISTNAME"))), "Asha Medicals");
    EXPECT_EQ(rt::rtrim(text(access(*v, "PHCUSTATION"))), "Pune");
    EXPECT_EQ(rt::rtrim(text(access(*v, "PHLOCATION"))), "Current Billing");
    // The second slip has no customer. The blanks show that the names found for the first slip
    // aren't carried over.
    v->skip(1);
    EXPECT_EQ(rt::rtrim(text(access(*v, "PHSTOCKISTNAME"))), "");
    EXPECT_EQ(rt::rtrim(text(access(*v, "PHCUSTATION"))), "");
}

TEST_F(SlipLedger, SlipLineViewTakesMrpAndNamesFromItsMasters) {
    set_sys("DISCTYPE"_sym, Value("W"));
    auto prod = open("PRODUCT");
    add(*prod, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Cough Syrup")}, {"PDWT", Value(4)}});
    prod->SETORDER(Value("PD_CD"), Value());
    auto batch = open("BATCH");
    add(*batch, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHMRP", Value(50)}, {"BHBOXSIZE", Value(10)}});
    batch->SETORDER(Value("BH_PB"), Value());
    // The stored price of 77 differs from anything the batch can give, so the checks below can
    // tell the computed price from the stored one.
    add(*pk, {{"PKPDCODE", Value("P1")},
              {"PKBHNO", Value("B1")},
              {"PKBOXSIZE", Value(1)},
              {"PKMRP", Value(77)},
              {"PKDISCTPR", Value(8)},
              {"PKDISCTYPE", Value("W")}});
    add(*pk, {{"PKPDCODE", Value("P1")}, {"PKBHNO", Value("B9")}, {"PKMRP", Value(77)}});
    pk->CLOSE();
    auto v = open("PKHDRDETAIL_PACKING", Value(true));
    ASSERT_TRUE(v->used());
    rt::assign(Value(v), "PRODTBL"_sym, Value(prod));
    rt::assign(Value(v), "BATCHTBL"_sym, Value(batch));
    v->go_top();
    EXPECT_DOUBLE_EQ(tables::num(access(*v, "PKMRP")), 5);  // 50 a box of 10, the line in units
    // access() goes through the view's method, number() to the field itself, so one name gives 5
    // and 77.
    EXPECT_DOUBLE_EQ(number(*v, "PKMRP"), 77);              // the stored field
    EXPECT_EQ(rt::rtrim(text(access(*v, "PKPDNAME"))), "Cough Syrup");
    // Under discount type "W" the stored 8 is divided by the product's weight: 8 / 4 = 2.
    EXPECT_DOUBLE_EQ(tables::num(access(*v, "PKDISCTPRDISP")), 2);
    v->skip(1);
    // A missing batch gives 0, not the line's stored 77.
    EXPECT_DOUBLE_EQ(tables::num(access(*v, "PKMRP")), 0);  // batch not there
}

TEST_F(SlipLedger, TransferViewsNameTheirLocationAndProduct) {
    auto loc = open("LOCATION");
    add(*loc, {{"LOCCODE", Value("02")}, {"LOCNAME", Value("Godown")}});
    loc->SETORDER(Value("LC_CD"), Value());
    auto prod = open("PRODUCT");
    add(*prod, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Cough Syrup")}, {"PDPACKING", Value("100ml")}});
    prod->SETORDER(Value("PD_CD"), Value());
    auto hdr = open("STTFHDR");
    add(*hdr, {{"TOSERIES", Value("A")}, {"TOSEQNO", Value(7)}, {"TOLOCCODE", Value("02")}});
    rt::assign(Value(hdr), "OLOCATION"_sym, Value(loc));
    EXPECT_EQ(rt::rtrim(text(access(*hdr, "LOCNAME"))), "Godown");
    auto dtl = open("STTFDTL");
    // Location "09" isn't in the table while product P1 is, so one row shows both a failed and a
    // successful lookup.
    add(*dtl, {{"STKLOCCODE", Value("09")}, {"STKPDCODE", Value("P1")}, {"STKBOXSIZE", Value(1)}});
    rt::assign(Value(dtl), "OLOCATION"_sym, Value(loc));
    rt::assign(Value(dtl), "OPRODUCT"_sym, Value(prod));
    EXPECT_EQ(rt::rtrim(text(access(*dtl, "LOCNAME"))), "");  // not a location
    EXPECT_EQ(rt::rtrim(text(access(*dtl, "STKPRODNAME"))), "Cough Syrup");
    EXPECT_EQ(rt::alltrim(text(access(*dtl, "STKPACKING"))), "100ml");
}

TEST_F(SlipLedger, PurchaseChallanViewNamesItsSupplier) {
    auto sup = open("C_SUPMST");
    add(*sup, {{"SUPCD", Value("S1")}, {"SUNAME", Value("Kiran Pharma")}});
    sup->SETORDER(Value("SU_CD"), Value());
    auto v = open("PKHDR_SUPMST");
    ASSERT_TRUE(v->used());
    // Despite its name the view reads the second edition's challan headers, not PKHDR.DBF.
    EXPECT_EQ(rt::string_or_empty(v->CNAME), "C_PKHDR.DBF");
    rt::assign(Value(v), "SUPMSTTBL"_sym, Value(sup));
    add(*v, {{"SUPCD", Value("S1")}});
    EXPECT_EQ(rt::rtrim(text(access(*v, "PARTYNAME"))), "Kiran Pharma");
    // An unknown supplier code gives a blank name, not the one found for the row before.
    add(*v, {{"SUPCD", Value("S9")}});
    EXPECT_EQ(rt::rtrim(text(access(*v, "PARTYNAME"))), "");
}
