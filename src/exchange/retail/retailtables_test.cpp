// The twelve tables of the retail data set written from a company folder
// into an export folder and read back by dbfread: the layouts, the values
// carried by name, the key and patient numbers and the date floor.
#include "exchange/retail/retailtables.h"

#include <gtest/gtest.h>

#include "exchange/retail/files.h"
#include "platform/os/files.h"
#include "exchange/retail/retail_testkit.h"

namespace {

using namespace retailtest;
using namespace exchange_retail;

// Checks the two number functions on their own, without tables, including input that is too short
// or holds ordinary text.
TEST(RetailNumbers, KeyAndPatientNumbers) {
    struct Key {
        std::string key;
        size_t pos;
        int64_t number;
    };
    // The pair \xfe\xfe gives 126 * 128 + 126 * 16384 + 2 = 2080514. A hex escape takes in every
    // hex digit that follows it, so a character such as "0" or "A" can't be written straight after
    // one.
    for (const Key& k : std::vector<Key>{{"\x80\x80", 0, 2},
                                         {"\x80\x81", 0, 16386},
                                         {"\x81\x80", 0, 130},
                                         {"\xfe\xfe", 0, 2080514},
                                         {"  ", 0, -1585150},
                                         {"", 0, -1585150},
                                         {"00000045", 6, -1238526}})
        EXPECT_EQ(key_number(k.key, k.pos), k.number) << k.key;
    struct Code {
        std::string code;
        int64_t number;
    };
    // The fourth code holds the largest last three digits: 1 + 126 * 128 + 126 * 16384 + 126 *
    // 2097152 = 266321665. The last one is refused for its length, although both of its characters
    // are valid.
    for (const Code& c : std::vector<Code>{{"\xff\xff\x80\x80\x81", 2097153},
                                           {"\xff\xff\x81\x80\x80", 129},
                                           {"\xff\xff\x80\x80\x80", 1},
                                           {"\xff\xff\xfe\xfe\xfe", 266321665},
                                           {"\x81\x82\x80\x80\x80", 4},
                                           {"P0001", 0},
                                           {"     ", 0},
                                           {"\xff\xff", 0}})
        EXPECT_EQ(patient_number(c.code), c.number);
}

class RetailTables : public retailtest::RetailFixture {
protected:
    // Each record is here for a particular rule, and each table is closed before the conversion
    // reads it. The two challan tables, C_CNDTL and C_SRHDR get no records from this method.
    void company() {
        auto pt = open("C_PATMST", Value(2));
        // ISSUEDT and EXPIRYDT sit on either side of the floor: the first is one day too early and
        // is raised, the second is the floor itself and stays.
        add(*pt, {{"PTCD", Value("\xff\xff\x80\x80\x81")}, {"PTNAME", Value("D'SOUZA & SONS <A>")},
                  {"DATEOFB", date(1890, 8, 15)}, {"ISSUEDT", date(1899, 12, 31)}, {"EXPIRYDT", date(1900, 1, 1)},
                  {"OPBAL", Value(125.5)}});
        add(*pt, {{"PTCD", Value("\xff\xff\x81\x80\x80")}, {"PTNAME", Value("RAMA")}});
        // This record is deleted right after it is added, so it must be missing from the exported
        // patients.
        add(*pt, {{"PTCD", Value("GONE ")}, {"PTNAME", Value("DELETED ONE")}});
        ASSERT_TRUE(pt->RECLOCK(Value()));
        pt->delete_record();
        pt->COMMITANDUNLOCK();
        pt->CLOSE();

        auto st = open("C_STOCK", Value(2));
        // The order number has nine characters, so the test can tell whether its number comes from
        // the cut text, ending in "45", or from the full one, ending in "51".
        add(*st, {{"STSR", Value("S")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(12)}, {"STDATE", date(2026, 5, 1)},
                  {"STOSEQNO", Value("000000451")}, {"PDCD", Value("PCM")}, {"BHNO", Value("B1")},
                  {"STISEQNO", Value("\x80\x81")}, {"RATE", Value(12.25)}});
        // Both sequence keys are left blank to show the difference between them: the order number
        // stays 0 while the line key is still numbered.
        add(*st, {{"STSR", Value("P")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(3)}, {"STDATE", date(1899, 3, 1)},
                  {"PDCD", Value("PCM")}, {"BHNO", Value("B1")}});
        st->CLOSE();

        auto si = open("C_SIHDR", Value(2));
        add(*si, {{"SHSSR", Value("A")}, {"SHINVNO", Value(1)}, {"SHDATE", date(2026, 5, 1)},
                  {"PATIENT", Value("\xff\xff\x80\x80\x81")}});
        // A typed name instead of a code, whose first five characters match no patient.
        add(*si, {{"SHSSR", Value("A")}, {"SHINVNO", Value(2)}, {"SHDATE", date(2026, 5, 1)},
                  {"PATIENT", Value("WALK-IN CUSTOMER")}});
        si->CLOSE();

        auto rc = open("C_RCHDR", Value(2));
        // The code is that of the second patient, with the number 129; it shows that the lookup
        // works although this PTCD column is wider than the patient table's.
        add(*rc, {{"RCNO", Value(7)}, {"RCDATE", date(2026, 5, 2)}, {"PTCD", Value("\xff\xff\x81\x80\x80")},
                  {"CHEQUEDT", date(1899, 1, 1)}});
        add(*rc, {{"RCNO", Value(8)}, {"RCDATE", date(2026, 5, 2)}, {"PTCD", Value("NOONE")}});
        rc->CLOSE();

        auto gl = open("GRLEDGER", Value(2));
        // The series and the reference are both longer than their export columns, which are 2 and
        // 10 wide.
        add(*gl, {{"GLVTSERIES", Value("CB ")}, {"GLVHNO", Value("000001")}, {"GLISNO", Value("\x80\x81")},
                  {"GLREFVNO", Value("123456789012")}, {"GLAMOUNT", Value(-50.0)}, {"GLDATE", date(2026, 5, 2)}});
        gl->CLOSE();
        auto lk = open("LINK", Value(2));
        add(*lk, {{"LINKGLSR", Value("CB")}, {"LINKGLIS", Value("\x80\x81")}, {"LINKEDGLSR", Value("SA")},
                  {"LINKEDGLIS", Value("  ")}});
        // The key is filled but its series is blank, so no number may be given.
        add(*lk, {{"LINKGLSR", Value("  ")}, {"LINKGLIS", Value("\x80\x81")}});
        lk->CLOSE();
        auto gp = open("GLPART", Value(2));
        add(*gp, {{"GPVTSERIES", Value("CB")}, {"GPISNO", Value("  ")}, {"GPPART", Value("VOUCHER TEXT")}});
        add(*gp, {{"GPVTSERIES", Value("CB")}, {"GPISNO", Value("\x80\x81")}, {"GPPART", Value("LINE TEXT")}});
        gp->CLOSE();

        auto bh = open("BATCH", Value(2));
        add(*bh, {{"BHPDCODE", Value("PCM")}, {"BHNO", Value("B1")}, {"BHMFG", date(1850, 1, 1)},
                  {"BHMRP", Value(25.5)}});
        bh->CLOSE();
    }
};

TEST_F(RetailTables, LayoutsValuesAndCorrections) {
    company();
    // Set explicitly, because the column counts below hold only without PART in the two challan
    // tables.
    set_sys("EXTRAFWIDTH"_sym, Value(0));
    StepOutcome done;
    convert_tables(out.win(), done);
    EXPECT_TRUE(done.ok()) << done.problems.front();

    const char* finals[] = {"C_PatMst.dbf", "C_STOCK.dbf", "C_PKDTL.dbf", "C_CNDTL.dbf", "C_SPKDTL.dbf",
                            "GrLedger.dbf", "GLPART.dbf",  "Link.dbf",    "C_SiHdr.dbf", "C_SrHdr.dbf",
                            "C_Rchdr.dbf",  "Batch.dbf"};
    // These run parallel to the names above, so the two lists must be changed together. The counts
    // come from the layout functions, and a column added there must be added here too.
    const size_t counts[] = {27, 44, 31, 22, 32, 13, 6, 10, 27, 24, 17, 36};
    for (size_t i = 0; i < 12; ++i) {
        ASSERT_TRUE(os::is_file(out.file(finals[i]))) << finals[i];
        EXPECT_EQ(columns(finals[i]).size(), counts[i]) << finals[i];
    }
    // Nothing of the run is left under a temporary name, and no index.
    EXPECT_EQ(files_out(), 12u);

    // Columns are checked by index, so these lines fail on a changed order as well as on a changed
    // type or width.
    EXPECT_EQ(columns("C_STOCK.dbf")[4], "STOSEQNO C 8 0");
    EXPECT_EQ(columns("C_STOCK.dbf")[23], "PART C 50 0");
    EXPECT_EQ(columns("Batch.dbf").back(), "REMARKS C 255 0");
    EXPECT_EQ(columns("C_PatMst.dbf")[20], "DATEOFB D 8 0");

    // Patients: the deleted one left out, names as typed, the numbers of
    // the codes, dates raised to 01/01/1900 only when earlier.
    EXPECT_EQ(rows("C_PatMst.dbf", "PTNAME,PTCD1,DATEOFB,ISSUEDT,EXPIRYDT,DATEOFMA,OPBAL"),
              (Texts{"D'SOUZA & SONS <A>|2097153|1900-01-01|1900-01-01|1900-01-01|None|125.5",
                     "RAMA|129|None|None|None|None|0.0"}));
    // Stock: characters 7 and 8 of the cut order number, the line key, the
    // blank order number left at 0, an early date raised.
    EXPECT_EQ(rows("C_STOCK.dbf", "STOSEQNO,STOSEQNO1,STISEQNO1,STDATE,RATE,STOSEQNO2"),
              (Texts{"00000045|-1238526|16386|2026-05-01|12.25|", "|0|-1585150|1900-01-01|0.0|"}));
    // Headers: the patient named by the first five characters of the code.
    EXPECT_EQ(rows("C_SiHdr.dbf", "SHINVNO,PATIENT1"), (Texts{"1|2097153", "2|0"}));
    EXPECT_EQ(rows("C_Rchdr.dbf", "RCNO,PATIENT1,CHEQUEDT"), (Texts{"7|129|1900-01-01", "8|0|None"}));
    // Ledger: series and reference cut to the data set's widths; links
    // numbered by the series of their side; voucher-level text keeps 0.
    EXPECT_EQ(rows("GrLedger.dbf", "GLVTSERIES,GLREFVNO,GLISNO1,GLAMOUNT"), (Texts{"CB|1234567890|16386|-50.0"}));
    // In the first link the second side has series SA and a blank key, hence -1585150. In the
    // second both series are blank, so both numbers stay 0 although one key is filled.
    EXPECT_EQ(rows("Link.dbf", "LINKGLIS1,LINKEGLIS1"), (Texts{"16386|-1585150", "0|0"}));
    EXPECT_EQ(rows("GLPART.dbf", "GPPART,GPISNO1"), (Texts{"VOUCHER TEXT|0", "LINE TEXT|16386"}));
    // WSALRT was never set in the company record; it comes out as 0.0, not as an empty field.
    EXPECT_EQ(rows("Batch.dbf", "BHNO,BHMFG,BHMRP,WSALRT,REMARKS"), (Texts{"B1|1900-01-01|25.5|0.0|"}));
}

// Runs the conversion twice into one folder, with a new stock record and a changed setting in
// between, so leftovers of the first run would show.
TEST_F(RetailTables, ASecondRunReplacesTheFirstAndTheExtraFieldShowsPart) {
    company();
    set_sys("EXTRAFWIDTH"_sym, Value(0));
    StepOutcome first;
    convert_tables(out.win(), first);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(columns("C_PKDTL.dbf").size(), 31u);
    // Index 27 holds SISEQNO for now; the same index is checked again once PART is switched on.
    EXPECT_EQ(columns("C_SPKDTL.dbf")[27], "SISEQNO C 70 0");

    auto st = open("C_STOCK", Value(true));
    add(*st, {{"STSR", Value("S")}, {"PDCD", Value("NEW")}});
    st->CLOSE();
    // An index file left beside the old table goes with it.
    {
        FILE* f = std::fopen(out.file("C_STOCK.cdx").c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
    }
    set_sys("EXTRAFWIDTH"_sym, Value(30));
    StepOutcome second;
    convert_tables(out.win(), second);
    EXPECT_TRUE(second.ok());
    // Two stock records come from company() and one was added since. Appending to the old file
    // instead of replacing it would give five.
    EXPECT_EQ(rows("C_STOCK.dbf", "PDCD").size(), 3u);
    EXPECT_FALSE(os::is_file(out.file("tStock.dbf")));
    EXPECT_FALSE(os::is_file(out.file("C_STOCK.cdx")));
    EXPECT_EQ(columns("C_PKDTL.dbf")[30], "PART C 50 0");
    // PART takes index 30, where LDISEQNO1 stood before, and brings the count from 31 to 32.
    EXPECT_EQ(columns("C_PKDTL.dbf").size(), 32u);
    EXPECT_EQ(columns("C_SPKDTL.dbf")[27], "PART C 250 0");
}

TEST_F(RetailTables, AValueTooWideIsNamedAndAMissingTableIsWrittenEmpty) {
    auto bh = open("BATCH", Value(2));
    // BHEXDUTY is 9 wide with 4 decimals, and 12345.5000 needs ten characters.
    add(*bh, {{"BHPDCODE", Value("PCM")}, {"BHNO", Value("B1")}, {"BHEXDUTY", Value(12345.5)}});
    bh->CLOSE();
    StepOutcome done;
    convert_tables(out.win(), done);
    // Exactly one problem is expected, so tables that are missing must not be reported.
    ASSERT_EQ(done.problems.size(), 1u);
    EXPECT_NE(done.problems[0].find("BHEXDUTY"), std::string::npos) << done.problems[0];
    // The batch is still exported; only the value that did not fit is replaced by 0.
    EXPECT_EQ(rows("Batch.dbf", "BHNO,BHEXDUTY"), (Texts{"B1|0.0"}));
    EXPECT_TRUE(rows("C_STOCK.dbf", "PDCD").empty());
}

}  // namespace
