/*
 * Tests the export tables by asking their classes for declared layouts, captions and index keys,
 * and by opening real DBF and CDX files in the fixture's directory. Layout checks go through small
 * static helpers that take a class name and return plain strings or vectors, so one expectation
 * can be repeated over several classes. Widths, decimals, captions and index keys depend on
 * settings held in GOGLOBALCONST and GOSYSCONST, so a test assigns those before it asks for a
 * layout. Other tests add rows and check computed values, seeks, the upgrade of an old file and
 * the listing of notes by invoice.
 */
#include "platform/os/test_cpu.h"
#include "tables/accountsfixture.h"
#include "tables/exchange/exports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class ExportTables : public AccountsFixture {
protected:
    // "NAME type length decimals" of a declared column, and its caption.
    static std::string shape(const char* cls, const char* field) {
        dbf::FieldDef f = declared(cls, field);
        // The type is a single char, so it is made a string first; adding a literal to a bare char
        // would be pointer arithmetic. A type F column of length 10 with 2 decimals gives "F 10
        // 2".
        return std::string(1, f.type) + " " + std::to_string(f.len) + " " + std::to_string(f.dec);
    }
    static std::string caption(const char* cls, const char* field) {
        // Description rows are read by position, counted from 1: element 1 is the column name and
        // element 5 its caption. A column that isn't described gives "(none)", which makes a
        // failed comparison readable.
        for (const Value& r : open(cls, Value(false))->FIELDDESCSTRUCTWITHREMARK()) {
            rt::Array row = r.array_value();
            if (rt::string_or_empty(row.get(1)) == field) return rt::string_or_empty(row.get(5));
        }
        return "(none)";
    }
    static std::vector<std::string> names(const char* cls) {
        std::vector<std::string> out;
        // File order is kept, so callers can check a column's position as well as its presence.
        for (const dbf::FieldDef& f : layout(cls)) out.push_back(f.name);
        return out;
    }
    static std::string tag_key(const char* cls, const char* tag) {
        // Walks the first entry of the index list, whose third element holds the tags; in a tag's
        // row, element 1 is the name and element 4 the key expression. The key is returned as
        // source text, not evaluated.
        for (const Value& t : open(cls, Value(false))->indexlist().get(1).array_value().get(3).array_value())
            if (rt::string_or_empty(t.array_value().get(1)) == tag) return rt::string_or_empty(t.array_value().get(4));
        return "(none)";
    }
};

}  // namespace

TEST_F(ExportTables, TheHeaderDiscountsCombine) {
    struct Case {
        // Discounts apply one after another to what remains, they are not added. For 10, 5 and 2:
        // 100 becomes 90, then 85.5, then 83.79, so the combined discount is 16.21 rather than 17.
        // A first discount of 100 leaves nothing for the later ones to reduce.
        double first, second, third, combined;
    } cases[] = {{10, 5, 2, 16.21}, {0, 0, 0, 0}, {100, 30, 40, 100}, {0, 0, 7.5, 7.5}};
    for (const char* cls : {"SIEXPORT", "S2EXPORT", "TOEXPORT", "CMEXPORT"}) {
        SCOPED_TRACE(cls);
        auto s = open(cls);
        for (const Case& c : cases) {
            // The SI names are used for CMEXPORT as well, so this also checks that its class
            // accepts them although its file has other column names.
            add(*s, {{"SIDISCOUNT", Value(c.first)}, {"SIDISC1", Value(c.second)}, {"SIDISC2", Value(c.third)}});
            EXPECT_NEAR(rt::access(*s, "SIHDRDISC"_sym).number_value(), c.combined, 1e-9);
        }
    }
    // The wholesale layout keeps CM names in its file.
    auto t = dbf::Table::open(dir.file("CMEXPORT.DBF"), true, true);
    // A position of 0 means the file has no such column; real positions start at 1.
    EXPECT_NE(t->field_pos("CMDISCOUNT"), 0u);
    EXPECT_EQ(t->field_pos("SIDISCOUNT"), 0u);
}

TEST_F(ExportTables, SaleHeaderLayoutsDifferByKind) {
    EXPECT_EQ(names("SIEXPORT").size(), 43u);
    EXPECT_EQ(names("S2EXPORT"), names("SIEXPORT"));
    std::vector<std::string> transfer = names("TOEXPORT");
    // Fatal, because the indexing below would run past the end of a shorter vector. Index 39 is
    // the fortieth column.
    ASSERT_EQ(transfer.size(), 44u);
    EXPECT_EQ(transfer[39], "SIPOSTING");
    std::vector<std::string> wholesale = names("CMEXPORT");
    ASSERT_EQ(wholesale.size(), 41u);
    EXPECT_EQ(wholesale.front(), "CMLOCCODE");
    EXPECT_EQ(wholesale.back(), "CMCRDRNO");
    // Each keeps its tags in its own file, whatever file its list names.
    ASSERT_TRUE(open("TOEXPORT")->used());
    // The open just above creates the tag file, so these two checks must follow it.
    EXPECT_TRUE(dir.exists("TOEXPORT.CDX"));
    EXPECT_FALSE(dir.exists("TOHDR.CDX"));
}

// The distributor, third and transfer-out kinds' copies write the columns
// of the headers they copy, type, width and decimals alike.
TEST_F(ExportTables, SaleHeaderCopiesHaveTheirHeadersColumns) {
    auto columns = [](const char* cls) {
        std::vector<std::string> out;
        for (const dbf::FieldDef& f : layout(cls))
            out.push_back(f.name + " " + f.type + std::to_string(f.len) + "." + std::to_string(f.dec));
        return out;
    };
    const std::pair<const char*, const char*> copies[] = {
        {"SIEXPORT", "SIHDR"}, {"S2EXPORT", "SI2HDR"}, {"TOEXPORT", "TOHDR"}};
    for (const auto& [copy, header] : copies) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(columns(copy), columns(header));
    }
}

TEST_F(ExportTables, NoteLinesFollowTheRateDecimalsAndTheRemarkPrompt) {
    // The rate decimals widen the amount and price columns as well: 2 decimals give length 10, 3
    // give 11, leaving the room before the point unchanged. A remark width of 6 still yields a
    // CDPART of 10, while 25 is taken as it is.
    rt::assign(GOGLOBALCONST, "PR3DECIMAL"_sym, Value(2));
    rt::assign(GOGLOBALCONST, "INVREMWIDTH"_sym, Value(6));
    rt::assign(GOSYSCONST, "INVREMPROMPT"_sym, Value("Doctor"));
    for (const char* cls : {"CDEXPORT", "CD2EXPORT"}) {
        SCOPED_TRACE(cls);
        EXPECT_EQ(shape(cls, "CDAMOUNT"), "F 10 2");
        EXPECT_EQ(shape(cls, "CDPRICE"), "F 10 2");
        EXPECT_EQ(shape(cls, "CDPART"), "C 10 0");
        EXPECT_EQ(caption(cls, "CDPART"), "Doctor");
        EXPECT_EQ(shape(cls, "CDLOWUNIT"), "N 3 0");
        EXPECT_EQ(shape(cls, "CDEXTDON"), "F 9 2");
    }
    // Reassigning in the same test shows that the layout is worked out again from the current
    // settings on a later request.
    rt::assign(GOGLOBALCONST, "PR3DECIMAL"_sym, Value(3));
    rt::assign(GOGLOBALCONST, "INVREMWIDTH"_sym, Value(25));
    EXPECT_EQ(shape("CDEXPORT", "CDAMOUNT"), "F 11 3");
    EXPECT_EQ(shape("CD2EXPORT", "CDPRICE"), "F 11 3");
    EXPECT_EQ(shape("CDEXPORT", "CDPART"), "C 25 0");

    std::vector<std::string> first = names("CDEXPORT"), second = names("CD2EXPORT");
    EXPECT_EQ(second.front(), "CDSSR");
    // The two note layouts hold the same columns in a different order. Passing both end iterators
    // makes a difference in size fail too, without reading past the shorter vector.
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), second.begin(), second.end()));
    EXPECT_EQ(names("CHEXPORT")[22], "CHTXSEQNO");
    EXPECT_EQ(names("CH2EXPORT")[27], "CHTXSEQNO");
    // The trailing space is part of the expected caption.
    EXPECT_EQ(caption("CHEXPORT", "CHPMNAME"), "Purchase Method ");
}

TEST_F(ExportTables, BatchKeysFollowTheBatchWidthAndTheStockBasis) {
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
    rt::assign(GOSYSCONST, "STOCKBASIS"_sym, Value(1));
    // The batch width ends up as the PADL length, and the stock basis picks the date inside BH_PX:
    // BHEXPIRY for 1, BHSTOCKDT for 2. BH_PB carries no date.
    EXPECT_EQ(tag_key("BHEXPORT", "BH_PX"), "BHPDCODE+DTOS(BHEXPIRY)+PADL(ALLTRIM(BHNO),10)");
    EXPECT_EQ(tag_key("BHEXPORT", "BH_PB"), "BHPDCODE+PADL(ALLTRIM(BHNO),10)");
    rt::assign(GOSYSCONST, "STOCKBASIS"_sym, Value(2));
    EXPECT_EQ(tag_key("EXBHEXPO", "BH_PX"), "BHPDCODE+DTOS(BHSTOCKDT)+PADL(ALLTRIM(BHNO),10)");
    EXPECT_EQ(shape("BHEXPORT", "BHEXDUTY"), "F 9 4");

    auto s = open("EXBHEXPO");
    ASSERT_TRUE(s->used());
    EXPECT_TRUE(dir.exists("EXBHEXPO.CDX"));
    EXPECT_FALSE(dir.exists("BATCH.CDX"));
    EXPECT_EQ(layout("EXBHEXPO").size(), 35u);
    add(*s, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("A1")}});
    ASSERT_TRUE(s->SETORDER(Value("BH_PB"), Value()));
    // The sought key must match the tag's padding exactly: "P1" filled to 12 characters for the
    // product code, then "A1" padded on the left to 10, making 22 in all. The order has to be set
    // first, since the seek works on the current tag.
    EXPECT_TRUE(s->seek(Value("P1" + std::string(10, ' ') + std::string(8, ' ') + "A1"), false));
}

TEST_F(ExportTables, QuantityAndRateWidthsFollowTheSettings) {
    rt::assign(GOGLOBALCONST, "STQTYWIDTH"_sym, Value(5));
    rt::assign(GOGLOBALCONST, "PR3DECIMAL"_sym, Value(2));
    rt::assign(GOGLOBALCONST, "STRATEWIDTH"_sym, Value(8));
    EXPECT_EQ(shape("STEXPORT", "STQTYIN"), "N 5 0");
    // Product quantities are two wider than the stock width: 5 gives 7, and 7 gives 9. Batch
    // quantities don't go below 8 here, so width 5 gives 8 rather than 7, while width 7 gives 9.
    EXPECT_EQ(shape("PDEXPORT", "PDOPQTY"), "N 7 0");
    EXPECT_EQ(shape("BHEXPORT", "BHOPQTY"), "N 8 0");
    EXPECT_EQ(shape("STEXPORT", "STRATE"), "F 8 2");
    rt::assign(GOGLOBALCONST, "STQTYWIDTH"_sym, Value(7));
    rt::assign(GOGLOBALCONST, "PR3DECIMAL"_sym, Value(3));
    EXPECT_EQ(shape("STEXPORT", "STQTYOUT"), "N 7 0");
    EXPECT_EQ(shape("PDEXPORT", "PDCURQTY"), "N 9 0");
    EXPECT_EQ(shape("BHEXPORT", "BHTRANSFER"), "N 9 0");
    // STRATEWIDTH is still 8; the third decimal alone takes the length to 9.
    EXPECT_EQ(shape("STEXPORT", "STRATE"), "F 9 3");
    EXPECT_EQ(names("TIEXPORT")[24], "PIPOSTING");
    EXPECT_EQ(names("PEXPORT").size(), 33u);
}

TEST_F(ExportTables, RemarkUpgradeGivesOldRowsTheirKindAsSeries) {
    // Builds a table that lacks CSVSERIES. Opening it has to add the column and copy CSVSR into
    // it, so the rows S and C read back as "S|C".
    old_file("CSVMSG.DBF", layout("CSVMSG", {}, {"CSVSERIES"}),
             {{{"CSVSR", Value("S")}, {"CSVSEQNO", Value(12)}}, {{"CSVSR", Value("C")}, {"CSVSEQNO", Value(13)}}});
    ASSERT_TRUE(open("CSVMSG")->used());
    EXPECT_EQ(column(*open("CSVMSG", Value(true)), "CSVSERIES"), "S|C");
    EXPECT_NE(std::find(ui.status.begin(), ui.status.end(), "Updating CsvMsg series Please Wait...."), ui.status.end());

    // A file that had the series keeps it, and nothing is said.
    ui.status.clear();
    // Both the table and its tag file go, so the second case starts from a newly written file. The
    // status list was emptied too, or the earlier message would still be found.
    std::filesystem::remove(dir.file("CSVMSG.DBF"));
    std::filesystem::remove(dir.file("CSVMSG.CDX"));
    // The series B differs from the kind S on purpose: if the upgrade filled the column again, the
    // row would read S.
    old_file("CSVMSG.DBF", layout("CSVMSG", {{"REMARK", 'C', 100, 0}}),
             {{{"CSVSR", Value("S")}, {"CSVSERIES", Value("B")}}});
    ASSERT_TRUE(open("CSVMSG")->used());
    EXPECT_EQ(column(*open("CSVMSG", Value(true)), "CSVSERIES"), "B");
    EXPECT_EQ(std::find(ui.status.begin(), ui.status.end(), "Updating CsvMsg series Please Wait...."), ui.status.end());
}

TEST_F(ExportTables, TheNotesAdjustedInAnInvoiceAreListedOnceEach) {
    auto notes = rt::ref_cast<CDEXPORT>(open("CDEXPORT"));
    ASSERT_TRUE(notes->used());
    auto line = [&](const char* series, const char* sub, int no, int invoice, const char* invoice_sub) {
        add(*notes, {{"CDSERIES", Value(series)},
                     {"CDSSR", Value(sub)},
                     {"CDSEQNO", Value(no)},
                     {"CDSICMSR", Value("S")},
                     {"CDSICMNO", Value(invoice)},
                     {"CDSICMSERI", Value(invoice_sub)}});
    };
    // Five lines match invoice 15 in sub-series A, but they belong to two notes, with the repeats
    // interleaved so that comparing neighbours alone would not remove them.
    line("C", "A", 7, 15, "A");
    line("C", "A", 7, 15, "A");
    line("D", "A", 3, 15, "A");
    line("C", "A", 7, 15, "A");
    line("D", "A", 3, 15, "A");
    line("C", "B", 9, 15, "B");  // the same number in another sub-series
    line("C", "A", 8, 16, "A");  // another invoice
    // Puts the table in natural order on record 2, a state the listing must leave as it found it;
    // the record number and index order are checked afterwards.
    notes->lib_setorder(Value(0));
    notes->go_to(2);
    rt::Array keys = notes->ALLCRDRNOARRAYOFINVOICE(Value("S"), Value(15), Value("A"));
    std::vector<std::string> got;
    for (const Value& k : keys) got.push_back(rt::string_or_empty(k));
    // A key is the series, the sub-series and the number padded with zeros to six digits, so C, A
    // and 7 give "CA000007".
    EXPECT_EQ(got, (std::vector<std::string>{"CA000007", "DA000003"}));
    EXPECT_EQ(notes->recno(), 2);
    EXPECT_EQ(rt::send(*notes, "INDEXORD"_sym).as_int(), 0);
    // An invoice without notes gives an empty array.
    EXPECT_EQ(notes->ALLCRDRNOARRAYOFINVOICE(Value("S"), Value(17), Value("A")).size(), 0u);
    notes->CLOSE();
}

// An invoice adjusted by many notes, listed by a format line within the
// run's time bound: each note was sought among all listed before it, which
// took 60,000 notes far past the bound.
TEST_F(ExportTables, TheManyNotesOfAnInvoiceAreListedWithinTheRunsTimeBound) {
    // The notes are all distinct, the worst case for removing repeats: searching the growing list
    // for every note would take about 1.8 billion comparisons.
    constexpr int kNotes = 60000;
    auto notes = rt::ref_cast<CDEXPORT>(open("CDEXPORT"));
    ASSERT_TRUE(notes->used());
    for (int i = 0; i < kNotes; ++i)
        add(*notes, {{"CDSERIES", Value("C")},
                     {"CDSSR", Value("A")},
                     {"CDSEQNO", Value(i + 1)},
                     {"CDSICMSR", Value("S")},
                     {"CDSICMNO", Value(15)},
                     {"CDSICMSERI", Value("A")}});
    // The compiled text refers to oNotes by name, so the table is declared as a private variable
    // for the evaluation to find.
    rt::dyn::PrivateFrame frame;
    frame.declare("ONOTES"_sym, Value(notes));
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    // These limits are far looser than the processor bound, so a slow listing can finish and fail
    // on the measured time below.
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 16, block Lines");
    // Timing starts after the rows are added, so only compiling and evaluating the expression
    // count.
    const auto started = os::test::thread_cpu_time();
    const Value keys = rt::compile("oNotes:AllCrDrNoArrayOfInvoice('S', 15, 'A')", o)->eval({});
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    ASSERT_TRUE(keys.is_array());
    ASSERT_EQ(keys.array_value().size(), size_t(kNotes));
    // Array positions count from 1, so kNotes is the last element, and its number fills five of
    // the six digits.
    EXPECT_EQ(rt::string_or_empty(keys.array_value().get(kNotes)), "CA060000");
    notes->CLOSE();
}

TEST_F(ExportTables, TheSupplierExportHasTheSupplierMastersLayoutOnItsOwnFile) {
    EXPECT_EQ(names("SUEXPORT"), names("SUPPLIER"));
    auto s = open("SUEXPORT");
    ASSERT_TRUE(s->used());
    EXPECT_TRUE(dir.exists("SUEXPORT.DBF"));
    EXPECT_TRUE(dir.exists("SUEXPORT.CDX"));
    // SUPPLIER was only asked for its layout above, which must not leave a table behind.
    EXPECT_FALSE(dir.exists("SUPPLIER.DBF"));
    EXPECT_TRUE(s->SETORDER(Value("SU_AC"), Value()));
    s->CLOSE();
}

TEST_F(ExportTables, TheTransferInLayoutIsThePurchaseLayoutWithThePostingMark) {
    std::vector<std::string> purchase, transfer;
    for (const dbf::FieldDef& f : layout("PEXPORT"))
        purchase.push_back(f.name + " " + f.type + std::to_string(f.len) + "." + std::to_string(f.dec) + " " +
                           caption("PEXPORT", f.name.c_str()));
    // PIPOSTING is left out of the transfer layout before comparing. Names, types, sizes, captions
    // and order must then all agree, so a column added to just one of the two classes fails here.
    for (const dbf::FieldDef& f : layout("TIEXPORT", {}, {"PIPOSTING"}))
        transfer.push_back(f.name + " " + f.type + std::to_string(f.len) + "." + std::to_string(f.dec) + " " +
                           caption("TIEXPORT", f.name.c_str()));
    EXPECT_EQ(transfer, purchase);
    EXPECT_EQ(shape("TIEXPORT", "PIPOSTING"), "L 1 0");
    EXPECT_EQ(caption("TIEXPORT", "PIPOSTING"), "Posting in A/c");
}
