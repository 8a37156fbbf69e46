// The second edition's closing steps over a small company: files checked
// and copied, discontinued patients and products left behind, the VAT
// credit, the bank lines and the invoices' latest interest lines carried;
// the new year read back by dbfread, the old one unchanged.
#include "admin/closing/qxclosing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "admin/register.h"
#include "core/testkit.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Builds a small closing year in the fixture's folder, with the new year's folder NEWYEAR created
// inside it. The tests add their own rows on top, so the rows written here also turn up in their
// tables and have to be allowed for in what they expect.
class SecondEditionClosing : public AccountsFixture {
protected:
    std::string fresh;

    void SetUp() override {
        AccountsFixture::SetUp();
        admin::register_classes();
        fresh = dir.file("NEWYEAR");
        os::make_dir(fresh);
        auto patients = open("C_PATMST");
        // A status of D is what leaves a patient behind. PT003 with a blank status stays just as
        // PT001 with A does, so a blank must not be read as discontinued.
        for (auto [code, status] : {std::pair{"PT001", "A"}, {"PT002", "D"}, {"PT003", ""}})
            add(*patients, {{"PTCD", Value(code)}, {"PTSTATUS", Value(status)}});
        patients->CLOSE();
        auto products = open("PRODUCT");
        struct P {
            const char* code;
            int m, d;
        };
        // Discontinued before, on and after the closing date, and not at all.
        for (const P& p : {P{"PA", 3, 1}, P{"PB", 3, 31}, P{"PC", 4, 1}, P{"PD", 0, 0}})
            add(*products, {{"PDCODE", Value(p.code)},
                            {"PDDISDT", p.m ? date(2014, p.m, p.d) : Value::empty_date()}});
        // The tables are closed before a closing step runs, because the steps are given folder
        // names and open the files themselves.
        products->CLOSE();
        // Interest lines of three invoices, several receipts each.
        auto interest = open("INTCRDR");
        struct I {
            const char* invoice;
            int m, d;
            const char* note;
            double due;
        };
        // The lines are chosen so that the latest date decides and not the presence of a note
        // somewhere. S00001 ends on 9 February with a note and nothing due. S00002 has a note in
        // January, but its latest line of 2 March is _NO_INT with 30 due, so the earlier note does
        // not hold it back.
        for (const I& i : {I{"S00001", 1, 5, "00000000", 40}, I{"S00001", 2, 9, "A0000012", 0},
                           I{"S00002", 1, 5, "A0000013", 25}, I{"S00002", 3, 2, "_NO_INT", 30},
                           I{"S00003", 2, 1, "00000000", 0}, I{"S00004", 3, 30, "00000000", 12.5}})
            add(*interest, {{"INVNO", Value(i.invoice)}, {"RCPTDT", date(2014, i.m, i.d)}, {"CRDRNO", Value(i.note)},
                            {"DUEAMT", Value(i.due)}});
        interest->CLOSE();
        auto vat = open("VATSUM");
        // This period runs from September 2013 to August 2014 and so reaches past a closing date
        // of 31 March 2014; its credit goes on. The one below ends on the closing date itself and
        // stays, which fixes the edge of the comparison.
        add(*vat, {{"VSDESC", Value("Input VAT 5%")}, {"VSDATE", date(2013, 9, 1)}, {"VSDATEUPTO", date(2014, 8, 31)}});
        add(*vat, {{"VSDESC", Value("Input VAT 14.5%")}, {"VSDATE", date(2013, 5, 1)}, {"VSDATEUPTO", date(2014, 3, 31)}});
        vat->CLOSE();
        auto bank = open("BLEDGER");
        // The line without GLBDATE is still open at the bank and goes on. The second has the
        // bank's date of 25 March, before the closing, so it is settled and stays in the old year.
        add(*bank, {{"GLVTSERIES", Value("BR ")}, {"GLVHNO", Value("000007")}, {"GLDATE", date(2014, 3, 29)},
                    {"GLAMOUNT", Value(-90)}});
        add(*bank, {{"GLVTSERIES", Value("BR ")}, {"GLVHNO", Value("000008")}, {"GLDATE", date(2014, 3, 20)},
                    {"GLAMOUNT", Value(-10)}, {"GLBDATE", date(2014, 3, 25)}});
        bank->CLOSE();
    }

    // Gives one string a record, the named fields joined by "|" in the order asked for. The result
    // is sorted as text, so tests do not depend on record order, and "-1" comes before "0". When
    // the reader cannot deliver, one odd row comes back in place of an empty list, so a check for
    // an empty table fails too.
    std::vector<std::string> rows(const std::string& folder, const char* table, const char* fields) {
        auto r = testkit::rows_by_dbfread(os::resolve(os::join_path(folder, table)), fields);
        if (!r) return {"no dbfread"};
        std::sort(r->begin(), r->end());
        return *r;
    }
    // The rows as dbfread reads them with the one-byte code page, a
    // character of code 128 or above shown as "#" and its code (the carried
    // series).
    std::vector<std::string> coded(const std::string& folder, const char* table, const char* fields) {
        // Under latin-1 each byte becomes the character of the same number, so ord gives back the
        // byte stored in the table: 196 prints as "#196". Trailing blanks of the fixed-width
        // fields are cut, while numbers and dates go through str, which is why a date reads
        // 2016-05-31.
        const std::string script =
            "import sys,dbfread\n"
            "def show(v):\n"
            "    if isinstance(v,str): return ''.join(c if ord(c)<128 else '#%d'%ord(c) for c in v.rstrip())\n"
            "    return str(v)\n"
            "for r in dbfread.DBF(sys.argv[1],encoding='latin-1'):\n"
            "    print('|'.join(show(r[f]) for f in sys.argv[2].split(',')))\n";
        const std::string py = dir.file("coded.py");
        // The stream is a temporary that closes at the end of this statement, so the script is
        // fully on disk before python3 is started below.
        std::ofstream(py) << script;
        const std::string cmd =
            "/usr/bin/python3 " + py + " '" + os::resolve(os::join_path(folder, table)) + "' " + fields;
        // The script takes the field list as a single argument, so callers pass names parted by
        // commas with no blanks between them.
        std::vector<std::string> out;
        if (FILE* f = ::popen(cmd.c_str(), "r")) {
            char line[4096];
            while (std::fgets(line, sizeof line, f)) {
                std::string l(line);
                while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
                out.push_back(l);
            }
            // A script that fails prints no rows, which would look just like an empty table. The
            // exit status tells the two apart, and the message shows the command to run by hand.
            EXPECT_EQ(::pclose(f), 0) << cmd;
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Makes the file list in the shape the closing's methods take, one inner array of five values
    // for a table. The tests vary the name alone; the three flags stay false and the last value
    // stays 1.
    static rt::Array list(std::initializer_list<const char*> names) {
        rt::Array l;
        for (const char* n : names) l.add(Value(rt::Array{Value(n), Value(false), Value(false), Value(false), Value(1)}));
        return l;
    }
};

}  // namespace

TEST_F(SecondEditionClosing, FilesAreCheckedThenCopiedWholeOrEmpty) {
    std::vector<std::string> missing, existing;
    // The blanks after ABSENT check that a padded name is trimmed before the extension is put on.
    // PRODUCT is in the old year and not yet in the new, so it shows up in neither list.
    EXPECT_FALSE(closing::CCLOSEDATA::CHECKEXISTENCE(dir.str(), fresh, list({"PRODUCT", "ABSENT  "}), missing, existing));
    ASSERT_EQ(missing.size(), 2u) << "ABSENT.DBF and ABSENT.CDX";
    EXPECT_EQ(missing[0], rt::padr("ABSENT.DBF", 30)) << "the name, never a path cut short";
    EXPECT_EQ(missing[0].size(), 30u);
    EXPECT_TRUE(existing.empty());

    // ABSENT has no file to copy, yet the call returns the same as for a complete copy. A table
    // that is not there is skipped here, and it is CHECKEXISTENCE that reports it.
    EXPECT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), fresh, list({"C_PATMST", "PRODUCT", "ABSENT"}), true), "");
    EXPECT_EQ(rows(fresh, "PRODUCT.DBF", "PDCODE").size(), 4u);
    EXPECT_FALSE(os::exists(os::join_path(fresh, "PRODUCT.CDX"))) << "the table only, no index";
    EXPECT_FALSE(os::exists(os::join_path(fresh, "ABSENT.DBF")));
    // With false as the last argument the new table has the structure and no rows, though the old
    // INTCRDR holds six.
    EXPECT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), fresh, list({"INTCRDR"}), false), "");
    EXPECT_EQ(rows(fresh, "INTCRDR.DBF", "INVNO"), (std::vector<std::string>{}));
    missing.clear();
    // The copy above put PRODUCT.DBF into the new folder, so the check now fails on the other
    // side. One name comes back and not two, since the index was not copied.
    EXPECT_FALSE(closing::CCLOSEDATA::CHECKEXISTENCE(dir.str(), fresh, list({"PRODUCT"}), missing, existing));
    EXPECT_EQ(existing, (std::vector<std::string>{rt::padr("PRODUCT.DBF", 30)}));
}

TEST_F(SecondEditionClosing, TheNewYearLeavesTheDiscontinuedBehindAndCarriesWhatRunsOn) {
    closing::CCLOSEDATA c(date(2014, 3, 31));
    // Two ways of carrying meet here. Patients and products are copied with their rows and then
    // thinned out inside the new folder, so those steps take that folder alone. The other three
    // tables are copied empty and filled with chosen rows from the old year. Copying them whole
    // would leave the settled rows in place beside the carried ones.
    ASSERT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), fresh, list({"C_PATMST", "PRODUCT"}), true), "");
    ASSERT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), fresh, list({"INTCRDR", "VATSUM", "BLEDGER"}), false), "");
    ASSERT_TRUE(c.TRANSFERCUSTOMERS(fresh));
    ASSERT_TRUE(c.TRANSFERPRODUCT(fresh));
    ASSERT_TRUE(c.TRANSFERVATCREDIT(dir.str(), fresh)) << c.why();
    ASSERT_TRUE(c.TRANSFERBANKRECN(dir.str(), fresh)) << c.why();
    ASSERT_TRUE(c.TRANSFERPENDINGINTCRDR(dir.str(), fresh)) << c.why();
    using V = std::vector<std::string>;
    EXPECT_EQ(rows(fresh, "C_PATMST.DBF", "PTCD"), (V{"PT001", "PT003"}));
    EXPECT_EQ(rows(fresh, "PRODUCT.DBF", "PDCODE"), (V{"PC", "PD"})) << "discontinued on the closing date itself goes";
    // Invoice 1's latest line has a note, invoice 3's nothing due: only
    // invoices 2 and 4 go on, each with its latest line.
    EXPECT_EQ(rows(fresh, "INTCRDR.DBF", "INVNO,RCPTDT,CRDRNO,DUEAMT"),
              (V{"S00002|2014-03-02|_NO_INT|30.0", "S00004|2014-03-30|00000000|12.5"}));
    EXPECT_EQ(rows(fresh, "VATSUM.DBF", "VSDESC"), (V{"Input VAT 5%"}));
    // The voucher number 000007 loses its first digit to a blank in the new year, while the amount
    // keeps its sign.
    EXPECT_EQ(rows(fresh, "BLEDGER.DBF", "GLVHNO,GLAMOUNT"), (V{" 00007|-90.0"}));
    // Removed are patient PT002 and products PA and PB. Carried are two interest lines, one VAT
    // credit and one bank line. One object ran the five steps, so both counts are sums over them.
    EXPECT_EQ(c.removed, 3);
    EXPECT_EQ(c.carried, 4);
    // The old year is only read.
    EXPECT_EQ(rows(dir.str(), "C_PATMST.DBF", "PTCD").size(), 3u);
    EXPECT_EQ(rows(dir.str(), "PRODUCT.DBF", "PDCODE").size(), 4u);
    EXPECT_EQ(rows(dir.str(), "INTCRDR.DBF", "INVNO").size(), 6u);
    EXPECT_EQ(rows(dir.str(), "BLEDGER.DBF", "GLVHNO").size(), 2u);
}

// The opening balances, table-wide: a table of the options' cases (nil and
// negative batches kept or left, an expired empty batch always left, stock
// carried or not, patients' balances carried or not).
TEST_F(SecondEditionClosing, TheStockAccountsAndPatientsOpenTheNewYear) {
    // The values already in the opening and adjustment fields (1 and 3 here, 9, 1 and 4 in the
    // batches) are leftovers of the old year. They differ from the expected results, so a step
    // that forgets to overwrite or clear them is noticed.
    auto products = open("PRODUCT");
    add(*products, {{"PDCODE", Value("PE")}, {"PDLOWUNIT", Value(10)}, {"PDCURQTY", Value(7)}, {"PDCURQTY2", Value(4)},
                    {"PDOPQTY", Value(1)}, {"ADJQTY1", Value(3)}});
    products->CLOSE();
    auto batches = open("BATCH");
    struct B {
        const char* no;
        double q1, q2, free;
        int ey;
    };
    // Stock left, nothing left, nothing left and expired long ago, strips
    // below zero.
    for (const B& b : {B{"E1", 5, 3, 2, 2015}, B{"E2", 0, 0, 0, 0}, B{"E3", 0, 0, 0, 2012}, B{"E4", -2, 5, 0, 2015}})
        add(*batches, {{"BHPDCODE", Value("PE")}, {"BHNO", Value(b.no)}, {"BHCURQTY", Value(b.q1)},
                       {"BHCURQTY2", Value(b.q2)}, {"BHCURFRQTY", Value(b.free)}, {"BHOPQTY", Value(9)},
                       {"BHOPFRQTY", Value(1)}, {"ADJQTY1", Value(4)},
                       {"BHEXPIRY", b.ey ? date(b.ey, 1, 31) : Value::empty_date()}});
    batches->CLOSE();
    auto accounts = open("ACCOUNT");
    // The account opens at zero in both cases below, whichever options are set: neither the old
    // opening 100 nor the current -40 comes through.
    add(*accounts, {{"ACISNO", Value("AC1")}, {"ACOPBAL", Value(100)}, {"ACCURBAL", Value(-40)}});
    accounts->CLOSE();
    auto patients = open("C_PATMST");
    // The balances are written under the record's lock and committed before moving on. The current
    // 1500 and the opening 200 differ, so the test can tell which of them becomes the new opening.
    for (patients->go_top(); !patients->eof(); patients->skip(1))
        if (patients->RECLOCK(Value())) {
            patients->put("CURBAL"_sym, Value(1500));
            patients->put("OPBAL"_sym, Value(200));
            patients->COMMITANDUNLOCK();
        }
    patients->CLOSE();
    using V = std::vector<std::string>;
    struct Case {
        bool stock, nil, negative, patients, discontinued;
        V batches, products, patient_rows;
    };
    // In the first case E2 is kept as a nil batch, E3 goes because it expired in 2012 and E4
    // because it is negative. PE opens with its own 7 and 4, not the 5 and 3 of batch E1. PC goes
    // as well, although TRANSFERPRODUCT keeps it: here a discontinued date after the closing does
    // not save a product. In the second case E1 stays although it opens at zero, since the nil
    // test looks at the old stock. Its opening free quantity remains the old 1.
    const Case cases[] = {
        {true, true, false, true, false, V{"E1|5|3|2.0|0.0", "E2|0|0|0.0|0.0"}, V{"PD|0|0", "PE|7|4"},
         V{"PT001|1500.0|1500.0|1500.0"}},
        {false, false, true, false, true, V{"E1|0|0|1.0|0.0", "E4|0|0|1.0|0.0"}, V{"PA|0|0", "PB|0|0", "PC|0|0", "PD|0|0", "PE|0|0"},
         V{"PT001|0.0|0.0|0.0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("stock ") + (k.stock ? "carried" : "not carried"));
        // Each case has a folder of its own, so the first cannot colour the second. The name comes
        // from the stock option alone; a further case would need another name, or it would share a
        // folder with one of these.
        const std::string folder = dir.file(k.stock ? "YEARA" : "YEARB");
        os::make_dir(folder);
        ASSERT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), folder, list({"PRODUCT", "BATCH", "ACCOUNT", "C_PATMST"}), true),
                  "");
        closing::CCLOSEDATA c(date(2014, 3, 31));
        c.TRANSFERSTOCK = k.stock;
        c.ZEROBALANCE = k.nil;
        c.NEGATIVEBAL = k.negative;
        c.TRANSFERPTBAL = k.patients;
        c.TRANSFERDISCONTPROD = k.discontinued;
        // The new year's folder comes first here and the old one second, the reverse of the
        // TRANSFER steps that take both. Swapped, the call would rewrite the balances of the old
        // year.
        ASSERT_TRUE(c.UPDATEBALANCE(folder, dir.str())) << c.why();
        EXPECT_EQ(rows(folder, "BATCH.DBF", "BHNO,BHOPQTY,BHOPQTY2,BHOPFRQTY,ADJQTY1"), k.batches);
        EXPECT_EQ(rows(folder, "PRODUCT.DBF", "PDCODE,PDOPQTY,PDOPQTY2"), k.products);
        EXPECT_EQ(rows(folder, "ACCOUNT.DBF", "ACISNO,ACOPBAL,ACCURBAL"), (V{"AC1|0.0|0.0"}));
        auto p = rows(folder, "C_PATMST.DBF", "PTCD,CURBAL,OPBAL,DUEOPBAL");
        // The rows are sorted and no patient is dropped by this step, so the first is PT001. The
        // other two patients are not compared.
        EXPECT_EQ(V(p.begin(), p.begin() + 1), k.patient_rows);
    }
    EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHNO").size(), 4u) << "the old year is only read";
}

// The batches rebuilt product by product: a table of the options' cases
// over products of the kinds a distributor has (a negative batch under a
// positive total, with receipts naming a batch the new year lacks; one
// without receipts; a batch of 1 strip and -2 tabs; a total below zero;
// none; loose tabs beyond a strip).
TEST_F(SecondEditionClosing, UpdateProductBalancesRebuildsTheBatchesProductByProduct) {
    // PDCURQTY is 7 for the six products and does not match their batches. The expected totals
    // therefore show that the product's figures are summed anew from the batches and not taken
    // over. QE has no batch at all and must come to zero.
    auto products = open("PRODUCT");
    struct P {
        const char* code;
        int strip;
    };
    for (const P& p : {P{"QA", 1}, P{"QB", 10}, P{"QC", 10}, P{"QD", 0}, P{"QE", 10}, P{"QF", 10}})
        add(*products, {{"PDCODE", Value(p.code)},
                        {"PDNAME", Value(std::string("Tab ") + p.code)},
                        {"PDLOWUNIT", Value(p.strip)},
                        {"PDCURQTY", Value(7)},
                        {"ADJQTY1", Value(2)}});
    products->CLOSE();
    auto batches = open("BATCH");
    struct B {
        const char* product;
        const char* no;
        double q1, q2, free;
    };
    // Quantities are strips and loose tabs, joined through the product's PDLOWUNIT. QB holds 2
    // strips and 5 tabs less 1 strip, 25 - 10 = 15 tabs, which reads as 1 strip and 5 tabs. QD has
    // a unit of 0, so its sum 3 - 5 = -2 stays in strips and nothing is divided by zero.
    for (const B& b :
         {B{"QA", "A1", 10, 0, 1}, B{"QA", "A2", -4, 0, 0}, B{"QA", "A3", 5, 0, 2}, B{"QB", "B2", -1, 0, 0},
          B{"QB", "B1", 2, 5, 3}, B{"QB", "B3", 0, 0, 0}, B{"QC", "C1", 1, -2, 0}, B{"QC", "C2", 0, 0, 0},
          B{"QD", "D1", 3, 0, 0}, B{"QD", "D2", -5, 0, 0}, B{"QF", "F1", 2, 3, 0}, B{"QF", "F2", 0, 12, 0}})
        add(*batches, {{"BHPDCODE", Value(b.product)},
                       {"BHNO", Value(b.no)},
                       {"BHCURQTY", Value(b.q1)},
                       {"BHCURQTY2", Value(b.q2)},
                       {"BHCURFRQTY", Value(b.free)},
                       {"BHOPQTY", Value(9)},
                       {"ADJQTY2", Value(4)}});
    batches->CLOSE();
    // PA's receipts, latest first: AX 3 (no batch row in the new year), A1
    // 6, then A3 only 2 of its 4; a sale of A2 is no receipt.
    auto stock = open("C_STOCK");
    struct S {
        const char* kind;
        const char* no;
        int m, d;
        double q1, conv, q2;
    };
    // A receipt counts as strips times CONVFACTOR plus tabs, so the K line of A1 brings 5 * 1 + 1
    // = 6. QA's batches sum to 10 - 4 + 5 = 11. Going back from the latest receipt, AX takes 3 and
    // A1 takes 6, which leaves 2 for A3. The January receipt of A1 is not reached, as nothing is
    // left to share out.
    for (const S& s : {S{"P", "A3", 2, 1, 4, 1, 0}, S{"K", "A1", 3, 20, 5, 1, 1}, S{"Q", "AX", 3, 25, 3, 1, 0},
                       S{"S", "A2", 3, 28, 9, 1, 0}, S{"P", "A1", 1, 5, 8, 1, 0}})
        add(*stock, {{"STSR", Value(s.kind)},
                     {"PDCD", Value("QA")},
                     {"BHNO", Value(s.no)},
                     {"STDATE", date(2014, s.m, s.d)},
                     {"TOTQTY1", Value(s.q1)},
                     {"CONVFACTOR", Value(s.conv)},
                     {"TOTQTY2", Value(s.q2)},
                     {"EXPIRY", date(2016, 5, 31)},
                     {"STMRP", Value(42.5)}});
    stock->CLOSE();
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        bool negative, stock;
        V batches, products;
        size_t notices;
    };
    // Batch rows give opening, current and free opening quantities. Without negative batches, QB
    // has no receipts, so B1 takes the loss itself and drops from 25 tabs to 15, while QF has
    // nothing negative and keeps its batches as they are. With negative batches kept, rows pass
    // unchanged and no batch AX is made. Without stock the same rows remain as in the first case,
    // at zero, and AX is still made and reported.
    const Case cases[] = {
        {"re-allotted", false, true,
         V{"QA|A1|6|0|6|0|0.0", "QA|A3|2|0|2|0|0.0", "QA|AX|3|0|3|0|0.0", "QB|B1|1|5|1|5|3.0", "QC|C2|0|0|0|0|0.0",
           "QD|D1|0|0|0|0|0.0", "QF|F1|2|3|2|3|0.0", "QF|F2|0|12|0|12|0.0"},
         V{"QA|11|0|11|0|0.0", "QB|1|5|1|5|0.0", "QC|0|0|0|0|0.0", "QD|0|0|0|0|0.0", "QE|0|0|0|0|0.0",
           "QF|3|5|3|5|0.0"},
         1},
        {"negative kept", true, true,
         V{"QA|A1|10|0|10|0|1.0", "QA|A2|-4|0|-4|0|0.0", "QA|A3|5|0|5|0|2.0", "QB|B1|2|5|2|5|3.0",
           "QB|B2|-1|0|-1|0|0.0", "QB|B3|0|0|0|0|0.0", "QC|C1|1|-2|1|-2|0.0", "QC|C2|0|0|0|0|0.0", "QD|D1|3|0|3|0|0.0",
           "QD|D2|-5|0|-5|0|0.0", "QF|F1|2|3|2|3|0.0", "QF|F2|0|12|0|12|0.0"},
         V{"QA|11|0|11|0|0.0", "QB|1|5|1|5|0.0", "QC|0|8|0|8|0.0", "QD|-2|0|-2|0|0.0", "QE|0|0|0|0|0.0",
           "QF|3|5|3|5|0.0"},
         0},
        {"stock not carried", false, false,
         V{"QA|A1|0|0|0|0|0.0", "QA|A3|0|0|0|0|0.0", "QA|AX|0|0|0|0|0.0", "QB|B1|0|0|0|0|0.0", "QC|C2|0|0|0|0|0.0",
           "QD|D1|0|0|0|0|0.0", "QF|F1|0|0|0|0|0.0", "QF|F2|0|0|0|0|0.0"},
         V{"QA|0|0|0|0|0.0", "QB|0|0|0|0|0.0", "QC|0|0|0|0|0.0", "QD|0|0|0|0|0.0", "QE|0|0|0|0|0.0", "QF|0|0|0|0|0.0"},
         1},
    };
    // Numbers the folders in the order of the table. The check after the loop reads YEAR1 and
    // expects the re-allotted case there, so that case has to stay first.
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string folder = dir.file("YEAR" + std::to_string(++n));
        os::make_dir(folder);
        ASSERT_EQ(closing::CCLOSEDATA::COPYFILES(dir.str(), folder, list({"PRODUCT", "BATCH"}), true), "");
        closing::CCLOSEDATA c(date(2014, 3, 31));
        c.LUPDATEBALANCEES = true;
        c.TRANSFERSTOCK = k.stock;
        c.NEGATIVEBAL = k.negative;
        c.TRANSFERDISCONTPROD = true;
        // As with UPDATEBALANCE, the new year's folder is the first argument and the old year's
        // the second.
        ASSERT_TRUE(c.UPDATEPDBATCHES(folder, dir.str())) << c.why();
        EXPECT_EQ(rows(folder, "BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHOPQTY2,BHCURQTY,BHCURQTY2,BHOPFRQTY"), k.batches);
        auto p = rows(folder, "PRODUCT.DBF", "PDCODE,PDOPQTY,PDOPQTY2,PDCURQTY,PDCURQTY2,ADJQTY1");
        // The products of SetUp, PA to PD, are in the copied table too. They are dropped here so
        // that the comparison covers the Q products of this test.
        p.erase(std::remove_if(p.begin(), p.end(), [](const std::string& r) { return r[0] != 'Q'; }), p.end());
        EXPECT_EQ(p, k.products);
        // An assertion and not an expectation, because the next lines index into the notices.
        ASSERT_EQ(c.notices.size(), k.notices);
        if (k.notices) {
            EXPECT_NE(c.notices[0].find("AX"), std::string::npos) << c.notices[0];
        }
    }
    // The batch made for the receipt takes what the receipt line knows; a
    // nil batch of a re-allotted product that no receipt names is left
    // behind like the negative one.
    EXPECT_EQ(rows(dir.file("YEAR1"), "BATCH.DBF", "BHNO,BHEXPIRY,BHMRP,ADJQTY2").at(2), "AX|2016-05-31|42.5|0.0");
    EXPECT_EQ(rows(dir.str(), "BATCH.DBF", "BHNO").size(), 12u) << "the old year is only read";
}

// Pending purchase challans, purchase returns and sale returns carried
// under the translated series (the closing year starts in 2013: "A" + 128 +
// 3), with their stock entries; what is billed, adjusted, posted, replaced
// or cancelled stays behind, and a document carried before keeps its code.
TEST_F(SecondEditionClosing, PendingPurchaseDocumentsGoOnUnderLastYearsSeries) {
    // The translated series depends on the year these globals hold, so they are set before a step
    // runs. For 2013 the shift is 3, which takes A from 65 to 196.
    set_global("STARTFY"_sym, date(2013, 4, 1));
    set_global("ENDFY"_sym, date(2014, 3, 31));
    // Code 197 is above 127, so it is already a translated one. It is read as an unsigned char in
    // the checks below, since a plain char may be signed and would compare as a negative number.
    const std::string carried_before(1, static_cast<char>(197));
    auto challans = open("C_PKHDR");
    for (auto [series, no] : {std::pair{std::string("A"), 1}, {std::string("A"), 2}, {carried_before, 3}})
        add(*challans, {{"LHSSR", Value(series)},
                        {"LHSEQNO", Value(no)},
                        {"LHDATE", date(2014, 3, 10)},
                        {"SUPCD", Value("SUP01")}});
    challans->CLOSE();
    struct L {
        std::string series;
        int no;
        const char* line;
        const char* bills;
        double pending;
    };
    auto lines = open("C_PKDTL");
    // 1: one line billed in full, one in part (two invoices), one not at
    // all; 2: billed in full; 3: carried last year, still open.
    for (const L& l : {L{"A", 1, "01", "B000011", 0}, L{"A", 1, "02", "B000012B000013", 2}, L{"A", 1, "03", "", 0},
                       L{"A", 2, "01", "B000014", 0}, L{carried_before, 3, "01", "", 0}})
        add(*lines, {{"LDSSR", Value(l.series)},
                     {"LDSEQNO", Value(l.no)},
                     {"LDISEQNO", Value(l.line)},
                     {"PDCD", Value("P1")},
                     {"TOTQTY1", Value(5)},
                     {"PHSEQNO", Value(l.bills)},
                     {"PENDQTY1", Value(l.pending)}});
    lines->CLOSE();
    auto returns = open("C_CNHDR");
    struct R {
        int no;
        bool adj, posted;
        int replaced;
    };
    // 1 waits for its replacement; 2 is not adjusted, 3 replaced, 4 posted.
    for (const R& r : {R{1, true, false, 0}, R{2, false, false, 0}, R{3, true, false, 20}, R{4, true, true, 0}})
        add(*returns, {{"CNSERIES", Value("N")},
                       {"CNSSR", Value("A")},
                       {"CNSEQNO", Value(r.no)},
                       {"CNDATE", date(2014, 3, 5)},
                       {"ADJ", Value(r.adj)},
                       {"POSTAC", Value(r.posted)},
                       {"REPLDATE", r.replaced ? date(2014, 3, r.replaced) : Value::empty_date()}});
    returns->CLOSE();
    auto return_lines = open("C_CNDTL");
    // The second line of return 1 was set against invoice 5 and stays behind while its header goes
    // on, so the lines are judged one by one and not by the header alone.
    for (auto [no, line, invoice] : {std::tuple{1, "01", 0}, {1, "02", 5}, {2, "01", 0}, {3, "01", 0}, {4, "01", 0}})
        add(*return_lines, {{"CNSERIES", Value("N")},
                            {"CDSSR", Value("A")},
                            {"CDSEQNO", Value(no)},
                            {"CDISEQNO", Value(line)},
                            {"CDINVSSR", Value(invoice ? "B" : "")},
                            {"CDINVNO", Value(invoice)}});
    return_lines->CLOSE();
    auto sales = open("C_SRHDR");
    struct SR {
        const char* series;
        int no;
        const char* patient;
        const char* posted;
        int receipt;
    };
    // Return 1 is the one that goes on. The others each differ from it in one telling way: a
    // receipt number, the name CANCL standing for a cancelled return, a posting flag of P, and
    // another series.
    for (const SR& r : {SR{"R", 1, "Asha Rao", "I", 0}, SR{"R", 2, "Ravi K", "I", 4}, SR{"R", 3, "CANCL", "I", 0},
                        SR{"R", 5, "Mohan", "P", 0}, SR{"X", 4, "Asha Rao", "I", 0}})
        add(*sales, {{"SRSERIES", Value(r.series)},
                     {"SRSSR", Value("A")},
                     {"SRNO", Value(r.no)},
                     {"PATIENT", Value(r.patient)},
                     {"POSTFLAG", Value(r.posted)},
                     {"RCNO", Value(r.receipt)}});
    sales->CLOSE();
    auto stock = open("C_STOCK");
    struct St {
        const char* kind;
        std::string series;
        int no;
        const char* line;
    };
    // These entries share numbers across kinds: K, N, R and S each have a document A 1. A match on
    // series and number alone would carry the sale S and the entries of the wrong documents, so
    // the kind has to be part of the match.
    for (const St& e :
         {St{"K", "A", 1, "01"}, St{"K", "A", 1, "02"}, St{"K", "A", 2, "01"}, St{"K", carried_before, 3, "01"},
          St{"N", "A", 1, "01"}, St{"N", "A", 1, "02"}, St{"N", "A", 2, "01"}, St{"R", "A", 1, "01"},
          St{"R", "A", 1, "02"}, St{"R", "A", 2, "01"}, St{"S", "A", 1, "01"}})
        add(*stock, {{"STSR", Value(e.kind)},
                     {"STSEQSR", Value(e.series)},
                     {"STSEQNO", Value(e.no)},
                     {"STISEQNO", Value(e.line)},
                     {"PDCD", Value("P1")},
                     {"STDATE", date(2014, 3, 10)}});
    stock->CLOSE();

    ASSERT_EQ(closing::CCLOSEDATA::COPYFILES(
                  dir.str(), fresh, list({"C_PKHDR", "C_PKDTL", "C_CNHDR", "C_CNDTL", "C_SRHDR", "C_STOCK"}), false),
              "");
    closing::CCLOSEDATA c(date(2014, 3, 31));
    // The three steps write into the same C_STOCK of the new year and add to the same count, each
    // carrying the entries of its own kind.
    ASSERT_TRUE(c.TRANSFERPENDINGPURCHASERETURN(dir.str(), fresh)) << c.why();
    ASSERT_TRUE(c.TRANSFERPENDINGPURCHASECHALLAN(dir.str(), fresh)) << c.why();
    ASSERT_TRUE(c.TRANSFERPENDINGSALESRETURN(dir.str(), fresh)) << c.why();
    using V = std::vector<std::string>;
    EXPECT_EQ(coded(fresh, "C_PKHDR.DBF", "LHSSR,LHSEQNO,SUPCD"), (V{"#196|1|SUP01", "#197|3|SUP01"}));
    // PHSEQNO holds references of seven characters side by side, B000012 and B000013. The first B,
    // code 66, becomes 66 + 128 + 3 = 197 and the second is left as it was.
    EXPECT_EQ(coded(fresh, "C_PKDTL.DBF", "LDSSR,LDSEQNO,LDISEQNO,PHSEQNO,PENDQTY1,TOTQTY1"),
              (V{"#196|1|02|#197000012B000013|2|5", "#196|1|03||0|5", "#197|3|01||0|5"}))
        << "only the first invoice reference takes the new series";
    EXPECT_EQ(coded(fresh, "C_CNHDR.DBF", "CNSERIES,CNSSR,CNSEQNO"), (V{"N|#196|1"}));
    EXPECT_EQ(coded(fresh, "C_CNDTL.DBF", "CNSERIES,CDSSR,CDSEQNO,CDISEQNO"), (V{"N|#196|1|01"}));
    EXPECT_EQ(coded(fresh, "C_SRHDR.DBF", "SRSERIES,SRSSR,SRNO,PATIENT"), (V{"R|#196|1|Asha Rao"}));
    EXPECT_EQ(coded(fresh, "C_STOCK.DBF", "STSR,STSEQSR,STSEQNO,STISEQNO"),
              (V{"K|#196|1|02", "K|#197|3|01", "N|#196|1|01", "R|#196|1|01", "R|#196|1|02"}))
        << "a challan line with no stock entry goes on without one";
    // In order: challan headers, challan lines, return header, return line, sale return and stock
    // entries, 13 rows in all.
    EXPECT_EQ(c.carried, 2 + 3 + 1 + 1 + 1 + 5);
    EXPECT_EQ(coded(dir.str(), "C_PKDTL.DBF", "LDSSR").size(), 5u) << "the old year is only read";

    // The translation: codes of 128 on stay, a code whose translation would
    // pass 255 comes round into the carried codes.
    EXPECT_EQ(static_cast<unsigned char>(CGETNEWSSR(Value("A"))[0]), 196);
    EXPECT_EQ(CGETNEWSSR(Value(carried_before)), carried_before);
    // The year is changed after the carried rows have been checked, because the steps read it too.
    // For 2019 the shift is 9: z is 122, 122 + 9 = 131, the remainder by 128 is 3, and the result
    // is 131.
    set_global("STARTFY"_sym, date(2019, 4, 1));
    EXPECT_EQ(static_cast<unsigned char>(CGETNEWSSR(Value("z"))[0]), 128 + (122 + 9) % 128);

    // Nothing to carry: the steps still succeed and write nothing.
    const std::string empty = dir.file("EMPTYYEAR");
    // The old year's folder here holds no tables at all, so the step has to take an absent challan
    // table as nothing pending and not as a failure.
    os::make_dir(empty);
    closing::CCLOSEDATA none(date(2014, 3, 31));
    EXPECT_TRUE(none.TRANSFERPENDINGPURCHASECHALLAN(empty, fresh));
    EXPECT_EQ(none.carried, 0);
}

// The first edition's wholesale tables kept beside the second edition's:
// slips with lines not billed go on (their lines marked in the old year
// only at the commit), notes not posted go on with a line adjusted against
// an entry keeping its series under the negative number; a new year that
// already holds slips refuses the slips with a word.
TEST_F(SecondEditionClosing, TheWholesaleTablesGoOnByTheFirstEditionsRules) {
    set_global("STARTFY"_sym, date(2013, 4, 1));
    set_global("ENDFY"_sym, date(2014, 3, 31));
    auto slips = open("PKHDR");
    // Slip 58 is cancelled through its party name. Its one line is not billed, so the name is what
    // keeps it out of the new year.
    for (auto [no, party] : {std::pair{57, "C01"}, {58, "CANCL"}})
        add(*slips, {{"PHSERIES", Value("A")},
                     {"PHSEQNO", Value(no)},
                     {"PHDATE", date(2014, 3, 20)},
                     {"PHSTOCKIST", Value(party)},
                     {"PHLOCCODE", Value("01")}});
    slips->CLOSE();
    auto slip_lines = open("PACKING");
    for (auto [no, line, billed] : {std::tuple{57, 1, false}, {57, 2, true}, {57, 3, false}, {58, 1, false}})
        add(*slip_lines, {{"PKSERIES", Value("A")},
                          {"PKSEQNO", Value(no)},
                          {"PKISEQNO", Value(line)},
                          {"PKSTSR", Value(billed ? "S" : "")},
                          {"PKSTSEQNO", Value(billed      ? 44
                                              : line == 3 ? -1
                                                          : 0)},
                          {"PKSTSERIES", Value(billed ? "A" : "")}});
    slip_lines->CLOSE();
    auto notes = open("CRDRHDR");
    add(*notes, {{"CHSERIES", Value("o")},
                 {"CHSSR", Value("A")},
                 {"CHSEQNO", Value(5)},
                 {"CHDATE", date(2014, 2, 10)},
                 {"CHSTOCKIST", Value("C01")},
                 {"CHADJ", Value(true)}});
    notes->CLOSE();
    auto note_lines = open("CRDRDTL");
    // N1 is not set against an entry and N2 is set against B 7. Both go on with their note, but N2
    // also has to have its reference turned to -7 so that it points to last year's entry.
    for (auto [pd, inv] : {std::pair{"N1", 0}, {"N2", 7}})
        add(*note_lines, {{"CDSERIES", Value("o")},
                          {"CDSSR", Value("A")},
                          {"CDSEQNO", Value(5)},
                          {"CDPDCODE", Value(pd)},
                          {"CDSICMSR", Value(inv ? "S" : "")},
                          {"CDSICMNO", Value(inv)},
                          {"CDSICMSERI", Value(inv ? "B" : "")}});
    note_lines->CLOSE();
    // No rows are added to these two. Opening them puts them in the old year, so that the copy has
    // a structure to take over and the slips' step finds a SERIES table to write its new series
    // in.
    open("SERIES")->CLOSE();
    open("STOCK")->CLOSE();
    ASSERT_EQ(closing::CCLOSEDATA::COPYFILES(
                  dir.str(), fresh, list({"PKHDR", "PACKING", "STOCK", "CRDRHDR", "CRDRDTL", "SERIES"}), false),
              "");
    closing::CCLOSEDATA c(date(2014, 3, 31));
    ASSERT_TRUE(c.TRANSFERPENDINGWHOLESALERETURN(dir.str(), fresh)) << c.why();
    ASSERT_TRUE(c.TRANSFERPENDINGWHOLESALECHALLAN(dir.str(), fresh)) << c.why();
    using V = std::vector<std::string>;
    // The slip keeps its number 57 and moves to series 3, the old series and number being saved in
    // the remark. This differs from the second edition's challans, where the letter is shifted to
    // a code above 127.
    EXPECT_EQ(rows(fresh, "PKHDR.DBF", "PHSERIES,PHSEQNO,PHREMARKS"), (V{"3|57|Old PS.NO : A57"}));
    EXPECT_EQ(rows(fresh, "PACKING.DBF", "PKSERIES,PKSEQNO,PKISEQNO,PKSTSEQNO"), (V{"3|57|1|0", "3|57|3|0"}));
    EXPECT_EQ(rows(fresh, "CRDRHDR.DBF", "CHSERIES,CHSSR,CHSEQNO"), (V{"o|A|-5"}));
    EXPECT_EQ(rows(fresh, "CRDRDTL.DBF", "CDPDCODE,CDSEQNO,CDSICMSERI,CDSICMNO"), (V{"N1|-5||0", "N2|-5|B|-7"}));
    // The new series gets its own row, with the location 01 that the carried slip has.
    EXPECT_EQ(rows(fresh, "SERIES.DBF", "SRSERIES,SRLOCCODE,SRDESC"), (V{"3|01|Transfered Series from Last Year"}));
    // These are the record numbers of the two carried lines in the old PACKING. They are gathered
    // here and not written, which is why the old table below still shows its -1 and 0.
    EXPECT_EQ(c.marked, (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(rows(dir.str(), "PACKING.DBF", "PKSTSEQNO"), (V{"-1", "0", "0", "44"})) << "the old year is only read";

    // A new object starts with no marks or notices, while the new folder still holds slip 57 from
    // the run above. The refused step must leave the marks empty, or a later commit would mark
    // lines that were not carried.
    closing::CCLOSEDATA again(date(2014, 3, 31));
    EXPECT_FALSE(again.TRANSFERPENDINGWHOLESALECHALLAN(dir.str(), fresh));
    EXPECT_EQ(again.notices, (V{"Packing Slip Can Not Transfered"}));
    EXPECT_TRUE(again.marked.empty());
}
