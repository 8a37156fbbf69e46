// The conversion of packing-slip credit and debit notes over a distributor's
// note tables: notes of series "k" with returned and replacement goods,
// notes tied to a packing slip with lines of their own left behind, "k"
// notes found again by their lines, two sub-series; read back by dbfread
// against rows worked out by hand. Refused while another station enters
// documents; whole or absent after kill -9.
#include "admin/corruption/packingnotes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "admin/corruption/testkit.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/runtime/block.h"
#include "platform/runtime/functions.h"
#include "tables/testkit.h"
#include "trade/register.h"

namespace {

using namespace tablestest;

class PackingNotes : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        trade::register_classes();
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        // Whole units from 12 May on.
        set_sys("ROUNDIT"_sym, Value(true));
        set_sys("ROUNDDT"_sym, date(2026, 5, 12));
        check("TAXTYPE");
        check("BATCH");
        auto h = open("CRDRHDR", Value(2));
        auto header = [&](const char* sr, const char* ssr, int no, int day, const char* party, const char* phssr,
                          int phno) {
            add(*h, {{"CHSERIES", Value(sr)},
                     {"CHSSR", Value(ssr)},
                     {"CHSEQNO", Value(no)},
                     {"CHDATE", date(2026, 5, day)},
                     {"CHSTOCKIST", Value(party)},
                     {"CHREFNO", Value("old ref")},
                     {"CHADJ", Value(false)},
                     {"CHPOSTING", Value(true)},
                     {"CHNETAMT", Value(99)},
                     {"CHREPLBAL", Value(0)},
                     {"CHPHSSR", Value(phssr)},
                     {"CHPHSEQNO", Value(phno)}});
        };
        header("o", "A", 3, 2, "C1", "", 0);      // an ordinary note already there
        header("k", "A", 12, 10, "C1", "", 0);    // returned and replacement goods
        header("k", "A", 13, 11, "CU 7", "", 0);  // the next number of the same sub-series
        header("k", "B", 7, 12, "", "", 0);       // no lines of its own; lines carry 7 as slip number
        header("k", "B", 8, 13, "C1", "", 0);     // no lines at all
        header("s", "A", 20, 14, "C1", "P", 31);  // tied to packing slip P 31
        header("s", "B", 21, 15, "C1", "Q", 5);   // tied to slip Q 5, after P 31 in the slip order
        h->CLOSE();
        auto d = open("CRDRDTL", Value(2));
        auto line = [&](const char* sr, const char* ssr, int no, const char* type, double amount, const char* sicmsr,
                        const char* sicmseri, const char* phssr, int phno) {
            add(*d, {{"CDSERIES", Value(sr)},
                     {"CDSSR", Value(ssr)},
                     {"CDSEQNO", Value(no)},
                     {"CDDATE", date(2026, 5, 14)},
                     {"CDTYPE", Value(type)},
                     {"CDSTOCKIST", Value("C1")},
                     {"CDAMOUNT", Value(amount)},
                     {"CDSICMSR", Value(sicmsr)},
                     {"CDSICMSERI", Value(sicmseri)},
                     {"CDSICMNO", Value(no == 12 ? 41 : 0)},
                     {"CDPHSSR", Value(phssr)},
                     {"CDPHSEQNO", Value(phno)}});
        };
        line("k", "A", 12, "R", 0, "S", "A", "", 0);
        line("k", "A", 12, "M", 0, "S", "A", "", 0);
        line("k", "A", 12, "C", 150.25, "", "", "", 0);
        line("k", "A", 13, "C", 80, "", "", "", 0);
        line("s", "B", 9, "R", 0, "S", "B", "B", 7);  // found again by the "k" note B 7
        line("s", "A", 20, "R", 0, "S", "A", "P", 31);
        line("s", "A", 20, "D", 60.5, "", "", "P", 31);
        line("s", "A", 20, "C", 10, "", "", "", 0);  // not tied to the slip: stays, gets its header back
        line("s", "B", 21, "C", 25, "", "", "Q", 5);
        d->CLOSE();
        auto s = open("STOCK", Value(2));
        auto stock = [&](const char* sr, const char* series, int no, const char* code) {
            add(*s, {{"STSR", Value(sr)},
                     {"STSERIES", Value(series)},
                     {"STSEQNO", Value(no)},
                     {"STDATE", date(2026, 5, 10)},
                     {"STPDCODE", Value(code)},
                     {"STBHNO", Value("B 1")}});
        };
        stock("k", "A", 12, "P1");
        stock("l", "A", 12, "P1");
        stock("s", "B", 9, "AB 2");
        stock("s", "A", 20, "P1");
        stock("S", "A", 20, "P1");  // a sale line of the same number stays
        s->CLOSE();
        auto p = open("PKHDR", Value(2));
        auto slip = [&](const char* series, int no) {
            add(*p, {{"PHSERIES", Value(series)},
                     {"PHSEQNO", Value(no)},
                     {"PHDATE", date(2026, 5, 1)},
                     {"PHCRDRNO", Value(0)}});
        };
        slip("A", 12);
        slip("P", 31);
        slip("B", 7);
        slip("A", 13);
        p->CLOSE();
    }
    std::vector<std::string> read(const char* file, const char* fields) {
        return repairtest::read(dir.file(file), fields);
    }
    std::vector<std::string> headers() {
        return read("CRDRHDR.DBF",
                    "CHSERIES,CHSSR,CHSEQNO,CHSTOCKIST,CHREFNO,CHREFDATE,CHREPLDATE,CHADJ,CHNETAMT,"
                    "CHREPLBAL,CHPHSEQNO");
    }
    std::vector<std::string> lines() {
        return read("CRDRDTL.DBF", "CDSERIES,CDSSR,CDSEQNO,CDTYPE,CDSICMSR,CDSICMNO,CDPHSEQNO");
    }
    std::vector<std::string> stock() { return read("STOCK.DBF", "STSR,STSERIES,STSEQNO,STPDCODE"); }
    std::vector<std::string> slips() { return read("PKHDR.DBF", "PHSERIES,PHSEQNO,PHCRDRSR,PHCRDRSSR,PHCRDRNO"); }
    std::vector<std::vector<std::string>> all() { return {headers(), lines(), stock(), slips()}; }
};

TEST_F(PackingNotes, EveryOldNoteBecomesASeriesONoteWithItsLinesStockAndSlip) {
    const corruption::NoteConversion r = corruption::convert_packing_notes();
    ASSERT_TRUE(r.written) << r.error;
    EXPECT_EQ(r.converted, 5);
    EXPECT_TRUE(ui.showed("info", "All Packing Slip Cr/Dr Note(F5) Entries Converted to Cr/Dr Note"));
    // "k" A 12 and 13 take 4 and 5 after the "o" A 3; the note tied to slip
    // P 31 takes 6 and the one tied to Q 5 (no such slip) the first of
    // sub-series B; the "k" B 7 found again by its line takes 2 (one above
    // the last "o" of every sub-series); "k" B 8 stays "k"; the line of
    // "s" A 20 not tied to the slip gets its header back. Notes dated from
    // 12 May on are rounded to whole units.
    EXPECT_EQ(headers(), (std::vector<std::string>{
                             "o|A|3|C1|old ref|None|None|False|99.0|0.0|0",
                             "o|A|4|C1|Challan No. 12|2026-05-10|2026-05-10|True|150.25|0.0|0",
                             "o|A|5|CU 7|Challan No. 13|2026-05-11|None|True|80.0|0.0|0",
                             "o|B|2||Inv.No. s000007|2026-05-12|None|True|0.0|0.0|0",
                             "k|B|8|C1|old ref|None|None|False|99.0|0.0|0",
                             "o|A|6|C1|Challan No. 31|2026-05-14|None|True|61.0|0.0|0",
                             "o|B|1|C1|Challan No. 5|2026-05-15|None|True|25.0|0.0|0",
                             "s|A|20|C1||None|None|None|None|None|None",
                         }));
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "o|A|4|R||0|0",
                           "o|A|4|M||0|0",
                           "o|A|4|C||0|0",
                           "o|A|5|C||0|0",
                           "o|B|2|R|S|0|7",
                           "o|A|6|R|S|0|0",
                           "o|A|6|D||0|0",
                           "s|A|20|C||0|0",
                           "o|B|1|C||0|0",
                       }));
    EXPECT_EQ(stock(), (std::vector<std::string>{
                           "o|A|4|P1",
                           "r|A|4|P1",
                           "o|B|2|AB 2",
                           "o|A|6|P1",
                           "S|A|20|P1",
                       }));
    EXPECT_EQ(slips(), (std::vector<std::string>{
                           "A|12|o|A|4",
                           "P|31|o||6",
                           "B|7|o||2",
                           "A|13|o|A|5",
                       }));

    // A second run finds only the "k" note without lines.
    const auto after = all();
    EXPECT_TRUE(corruption::convert_packing_notes().written);
    EXPECT_EQ(all(), after);
}

// The next number of a key range over the note headers: the range's last
// row under the filter, reached through the order's key with the prefix in
// front; a range without rows gives 1, also where the row before the limit
// belongs to another range. The table's filter, order and record stay.
TEST_F(PackingNotes, TheNextNumberOfAKeyRangeIsOneAboveItsLastRowUnderTheFilter) {
    corruption::register_note_conversion_functions();
    auto h = open("CRDRHDR", Value(2));
    h->lib_setorder(Value(0));
    h->SETFILTER(Value(), Value("CHSEQNO>0"));
    h->go_to(3);
    const Value kept_order = rt::send(*h, "INDEXORD"_sym);
    struct Case {
        const char* filter;  // "" for none
        const char* key;
        const char* key_field;
        const char* prefix;
        double next;
    } cases[] = {
        {"CHSERIES=='o' .and. CHSSR=='A'", "A", "CHSSR", "o", 4},
        {"CHSERIES=='o' .and. CHSSR=='B'", "B", "CHSSR", "o", 1},  // no note "o" in B
        {"CHSERIES=='k'", "A", "CHSSR", "k", 14},
        {"CHSEQNO<13", "A", "CHSSR", "k", 13},  // the filter leaves out k A 13
        {"", "B", "CHSSR", "k", 9},
        {"", "k", "CHSERIES", "", 9},  // the last of the series, any sub-series
        {"CHSSR=='A'", "s", "CHSERIES", "", 21},
        {"", "z", "CHSERIES", "", 1},  // the row before the limit is an "s"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + "|" + c.key + "|" + c.filter);
        EXPECT_EQ(corruption::GENSEQNONEW(*h, Value("CH_NO"), *c.filter ? Value(c.filter) : Value(), c.key,
                                          rt::Symbol(c.key_field), "CHSEQNO"_sym, c.prefix),
                  c.next);
        EXPECT_EQ(h->recno(), 3);
        EXPECT_EQ(rt::send(*h, "INDEXORD"_sym).as_int(), kept_order.as_int());
        EXPECT_EQ(rt::string_or_empty(h->FILTERUSUAL()), "CHSEQNO>0");
    }
    // By name, with a condition block.
    const Value in_a(rt::make_block([&](rt::Args) { return Value(rt::string_or_empty(h->get("CHSSR"_sym)) == "A"); }));
    std::vector<Value> args{Value(h), Value("CH_NO"), in_a, Value("k"), Value("CHSERIES"_sym), Value("CHSEQNO"_sym),
                            Value()};
    EXPECT_EQ(rt::call_function("GENSEQNONEW"_sym, rt::Args(args.data(), args.size())).number_value(), 14);
    h->CLOSE();
}

TEST_F(PackingNotes, NothingIsConvertedWhileAnotherStationEntersDocuments) {
    const auto before = all();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    const corruption::NoteConversion r = corruption::convert_packing_notes();
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.error.find("Packing Slip Conversion"), std::string::npos) << r.error;
    EXPECT_EQ(all(), before);
}

// A company without a batch table: the notes' amounts are worked out
// without batches, as over an empty batch table, and the conversion is
// made, not refused as if a write had failed.
TEST_F(PackingNotes, ACompanyWithoutABatchTableIsConvertedAsWithAnEmptyOne) {
    testkit::TempDir start;
    std::filesystem::copy(dir.str(), start.str(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(corruption::convert_packing_notes().written);
    const auto with_batches = all();
    testkit::put_back(start, dir.str());
    for (const char* f : {"BATCH.DBF", "BATCH.CDX"}) std::filesystem::remove(dir.file(f));
    ui.shown.clear();
    const corruption::NoteConversion r = corruption::convert_packing_notes();
    EXPECT_TRUE(r.written) << r.error;
    EXPECT_EQ(r.converted, 5);
    EXPECT_EQ(ui.count("error"), 0u);
    EXPECT_EQ(all(), with_batches);
}

// Killed after any of its writes, the conversion is undone whole by the
// next bulk run that starts.
TEST_F(PackingNotes, AConversionKilledHalfWayIsUndoneWhole) {
    repairtest::expect_undone_after_kills<std::vector<std::vector<std::string>>>(
        {"noteconversion#1", "noteconversion#6", "noteconversion#15"},
        [] { return corruption::convert_packing_notes().written ? 0 : 1; }, [this] { return all(); });
}

}  // namespace

namespace {

// With several principals every principal's tables are converted in turn
// (principal 1's files bare, principal 2's with its code in front) and the
// current principal is given back at the end.
class PrincipalNotes : public PackingNotes {
protected:
    void SetUp() override {
        PackingNotes::SetUp();
        admin::register_classes();
        set_sys("MULTIPCOMP"_sym, Value(true));
        auto pc = open("PCOMPANY", Value(2));
        add(*pc, {{"PCCODE", Value("1")}});
        add(*pc, {{"PCCODE", Value("2")}});
        pc->CLOSE();
        set_kn("PCOMP"_sym, Value("2"));
        auto h = open("CRDRHDR", Value(2));
        add(*h, {{"CHSERIES", Value("k")},
                 {"CHSSR", Value("A")},
                 {"CHSEQNO", Value(3)},
                 {"CHDATE", date(2026, 5, 4)},
                 {"CHSTOCKIST", Value("C9")},
                 {"CHNETAMT", Value(0)},
                 {"CHREPLBAL", Value(0)}});
        h->CLOSE();
        auto d = open("CRDRDTL", Value(2));
        add(*d, {{"CDSERIES", Value("k")},
                 {"CDSSR", Value("A")},
                 {"CDSEQNO", Value(3)},
                 {"CDTYPE", Value("C")},
                 {"CDAMOUNT", Value(40)}});
        d->CLOSE();
        set_kn("PCOMP"_sym, Value("1"));
    }
};

TEST_F(PrincipalNotes, EveryPrincipalsNotesAreConvertedAndTheCurrentPrincipalComesBack) {
    const corruption::NoteConversion r = corruption::convert_packing_notes();
    ASSERT_TRUE(r.written) << r.error;
    EXPECT_EQ(r.converted, 6);
    EXPECT_EQ(read("2CRDRHDR.DBF", "CHSERIES,CHSSR,CHSEQNO,CHREFNO,CHNETAMT"),
              (std::vector<std::string>{"o|A|1|Challan No. 3|40.0"}));
    EXPECT_EQ(read("2CRDRDTL.DBF", "CDSERIES,CDSSR,CDSEQNO"), (std::vector<std::string>{"o|A|1"}));
    EXPECT_EQ(headers().at(1), "o|A|4|C1|Challan No. 12|2026-05-10|2026-05-10|True|150.25|0.0|0");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOKNCONST, "PCOMP"_sym)), "1");
}

}  // namespace


namespace {

// Killed at each of its steps and at its writes, and given a full disk
// from its writes on: the notes, lines, stock lines and slips are as
// before the conversion or as one whole conversion leaves them once the
// company is opened, and the conversion done again ends whole.
TEST_F(PackingNotes, KilledAtEachStepOrOnAFullDiskTheConversionIsWholeOrAbsent) {
    const tooltrials::Counts c = repairtest::trials_of<std::vector<std::vector<std::string>>>(
        dir.str(), [] { return corruption::convert_packing_notes().written; }, [this] { return all(); }, 4, 8);
    if (testkit::random_trials() == 0) {
        EXPECT_GT(c.steps, 3);
    }
    EXPECT_GT(c.kills + c.fulls, 6);
    ui.shown.clear();
    errors.clear();
}

}  // namespace
