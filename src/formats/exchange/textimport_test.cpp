// Old text formats: the layout line's values, the stored blocks an old
// layout becomes, the import of real files (and of a DOS-version file
// through the converter), what a missing, comment-only or cut-short file
// leaves, the table test of a file, and the creation of a missing format.
#include "formats/exchange/textimport.h"

#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "formats/register.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"

namespace textimport_test {

using namespace exchangetest;
namespace fx = formats::exchange;

// ---- The layout line

struct Read {
    const char* name;
    const char* layout;
    double value;
};

TEST(LayoutLine, ReadsAnItemsNumber) {
    formats::register_classes();
    for (const Read& r : std::initializer_list<Read>{
             {"Lines", "{||HeadLines:=5,Lines:=2}", 2},  // the first match lies inside HeadLines
             {"LINES", "{||lines:=13,RecdHdr:=1}", 13},  // any case; the first item after "{||"
             {"RecdHdr", "{||lines:=13,RecdHdr:=1}", 1},
             {"CrLine", "{||lines:=13,;\r\nCrLine:=7}", 7},                // an item on a continued line
             {"FooterLines", "{||lines:=1,FooterLines}", 0},               // no ":="
             {"PkRtn", "{||lines:=1}", 0},                                 // not there
             {"ItemLines", "{||ItemLines:=123456789012345}", 1234567890},  // ten characters at most
             {"Printed", "{||Printed:=.t.}", 0},
             {"HeadLines", "{|| HeadLines := 8 , ItemLines:=1}", 8},  // blanks about ":=" are passed over
         }) {
        EXPECT_EQ(fx::layout_value(r.name, r.layout), r.value) << r.name << " in " << r.layout;
        EXPECT_EQ(rt::call_function("UPDATEMEMVAR"_sym, {Value(r.name), Value(r.layout)}).number_value(), r.value);
    }
}

TEST(LayoutLine, ReplacesAnItemsValue) {
    formats::register_classes();
    struct Update {
        const char* name;
        const char* layout;
        const char* value;
        const char* result;
    };
    for (const Update& u : std::initializer_list<Update>{
             {"RemFooter", "{||Lines:=24,RemFooter:=18}", "5", "{||Lines:=24,RemFooter:=5}"},
             {"Lines", "{||Lines:=24,RemFooter:=18}", "3", "{||Lines:=3,RemFooter:=18}"},
             {"ItemLines", "{||Lines:=24,RemFooter:=18}", "9", "{||Lines:=24,RemFooter:=18}"},  // not there
             {"FooterLines", "{||lines:=1,FooterLines}", "4", "{||lines:=1,FooterLines4}"},     // no ":=" put in
             // The first item is the one meant, not the later name it ends.
             {"LINES", "{||lines:=13,RecdHdr:=1,FooterLines:=3}", "2", "{||lines:=2,RecdHdr:=1,FooterLines:=3}"},
             {"Lines", "{||HeadLines:=5,Lines:=2}", "7", "{||HeadLines:=5,Lines:=7}"},
         }) {
        EXPECT_EQ(fx::set_layout_value(u.name, u.layout, u.value), u.result) << u.name;
        EXPECT_EQ(rt::string_or_empty(rt::call_function("UPDATEMEMVAR"_sym,
                                                        {Value(u.name), Value(u.layout), Value(true), Value(u.value)})),
                  u.result);
    }
}

// ---- The stored blocks of an old layout

// The rows as "block first count".
std::vector<std::string> rows_of(const rt::Array& rows) {
    std::vector<std::string> out;
    for (const Value& r : rows) {
        const rt::Array row = r.array_value();
        out.push_back(rt::string_or_empty(row.get(1)) + " " + std::to_string(row.get(2).as_int()) + " " +
                      std::to_string(row.get(3).as_int()));
    }
    return out;
}

using Texts = std::vector<std::string>;

class OldLayouts : public ExchangeFixture {};

TEST_F(OldLayouts, TheOldInvoiceReturnBlockKeepsItsRunningStart) {
    const Texts rows =
        rows_of(fx::text_format_rows("SI", "{||Topline:=3,ItemLine:=1,Sireturn:=5,SiRetDtl:=0,netline:=2}", 40));
    EXPECT_EQ(Texts(rows.begin(), rows.begin() + 9),
              (Texts{"FirstLine 1 1", "Topline 2 3", "ItemLine 5 1", "Descline 6 0", "CFLine 6 0", "BFLine 6 0",
                     "SiRetHLine 6 2", "SiRetDtl 8 1", "SiRetFLine 9 1"}));
    EXPECT_EQ(rows[9], "SiRepl 11 0");  // 6 + 5: the old block's count moves the start
    EXPECT_EQ(rows_of(fx::text_format_rows("SI", "{||Sireturn:=6,SiRetDtl:=3}", 40))[6], "SiRetHLine 2 2");
    EXPECT_EQ(rows_of(fx::text_format_rows("SI", "{||Sireturn:=6,SiRetDtl:=3}", 40))[7], "SiRetDtl 4 3");
}

TEST_F(OldLayouts, ACashMemoIsReadWithTheCashMemoList) {
    EXPECT_EQ(rows_of(fx::text_format_rows("SI",
                                           "{||Lines:=8,CMFOOTER:=3,CmReturn:=4,CmRetDtl:=1,CmRepl:=2,CmBlank:=1,"
                                           "ItemLine:=1}",
                                           30)),
              (Texts{"FirstLine 1 1", "TopLine 2 8", "BottomLine 10 3", "SiRetHLine 13 2", "SiRetDtl 15 1",
                     "SiRetFLine 16 1", "ReplHLine 17 1", "ReplDLine 18 1", "blnkline 19 1", "ItemLine 20 1"}));
}

TEST_F(OldLayouts, SplitsOfCrDrLinesByDocumentType) {
    EXPECT_EQ(rows_of(fx::text_format_rows("PI", "{||Piheader:=4,Dtlline:=1,CrLine:=7,PiFooter:=2}", 30)),
              (Texts{"FirstLine 1 1", "Piheader 2 4", "Dtlline 6 1", "PiReturn 7 0", "PiRetDtl 7 0", "CrHLine 7 3",
                     "CrDLine 10 1", "CrFLine 11 3", "PiFooter 14 2"}));
    const Texts pr = rows_of(fx::text_format_rows("PR", "{||lines:=2,CrLine:=7,ItemLines:=1}", 30));
    EXPECT_EQ(Texts(pr.begin() + 8, pr.end()), (Texts{"CRHLine 4 4", "CRDLine 8 1", "CRFLine 9 2", "ItemLines 11 1"}));
    // A split block of no lines still gives its rows, all empty.
    const Texts none = rows_of(fx::text_format_rows("PK", "{||lines:=10,PKFooter:=5,PkDetail:=1}", 18));
    EXPECT_EQ(Texts(none.begin() + 4, none.end()), (Texts{"PKRTNHEADER 18 0", "PKRTNDETAIL 20 0"}));
    EXPECT_EQ(rows_of(fx::text_format_rows("PK", "{||lines:=10,PKFooter:=5,PkDetail:=1,PkRtn:=3}", 40)).back(),
              "PKRTNDETAIL 20 1");
}

TEST_F(OldLayouts, ThePrincipalsCodesKeepTheOldNames) {
    set_kn("PCOMP"_sym, Value("2"));
    const Texts rows = rows_of(fx::text_format_rows("2S", "{||Topline:=3,Sireturn:=5,taxline:=2}", 40));
    EXPECT_EQ(rows[6], "SiReturn 5 5");
    EXPECT_EQ(rows[12], "taxline 10 2");
}

TEST_F(OldLayouts, TheLastBlockTakesTheRest) {
    // Twenty logical lines; the last block ("Lines" of a receipt) starts at 2.
    EXPECT_EQ(rows_of(fx::text_format_rows("RC", "{||Lines:=0}", 20)), (Texts{"FirstLine 1 1", "Lines 2 18"}));
    // Absent names give no lines; the last block starting at 15 of 20 gets 5.
    EXPECT_EQ(rows_of(fx::text_format_rows("RL", "{||Lines:=9,RemFooter:=4}", 20)),
              (Texts{"FirstLine 1 1", "Lines 2 9", "RemFooter 11 4", "ItemLines 15 5"}));
    EXPECT_EQ(rows_of(fx::text_format_rows("LC", "{||x:=1}", 6)),
              (Texts{"FirstLine 1 1", "PageHeader 2 0", "PageFooter 2 0", "DetailLine 2 4"}));
}

// ---- Real files

// An old return to supplier of the first edition, as kept in a text file:
// lines trimmed, comments at the heads of their blocks.
const char* const kReturnFile =
    "* Return to supplier, old layout\r\n"
    "\r\n"
    "{||lines:=2,RecdHdr:=1,RecdFooter:=1,ReplHdr:=0,CNFooter:=1,RPfooter:=0,CNFootNote:=0,CrLine:=4,SortedItems:=.f."
    "}\r\n"
    "\r\n"
    "{||ROut(mName,40)}\r\n"
    "{||ROut(\"RETURN TO SUPPLIER\",30,_CENTER)}\r\n"
    "{||ROut(\"Recd.\")}\r\n"
    "{||ROut(\"-----\")}\r\n"
    "{||ROut(FV(HTBL,\"CNNO\"))}\r\n"
    "{||ROut(\"Cr/Dr Head 1\")}\r\n"
    "* the detail of the note\r\n"
    "{||ROut(FV(DTBL,\"CDAMT\"),12,_RIGHT),;\r\n"
    "RROut(FV(DTBL,\"CDREMARK\"),30)}\r\n"
    "{||ROut(\"Total\")}\r\n"
    "{||ROut(\"Signature\")}\r\n"
    "{||ROut(FV(STOCKTBL,\"PDCODE\"),8)}\r\n";

class TextFiles : public ExchangeFixture {};

TEST_F(TextFiles, AnOldReturnBecomesTheStoredBlocks) {
    testkit::write_file(dir.file("WTCN.PRN"), kReturnFile);
    const int32_t id = new_format("PR", "RETURN TO SUPPLIER", "WTCN.PRN");
    EXPECT_TRUE(rt::is_true(rt::call_function("IMPORTTEXTFORMAT"_sym, {Value("PR"), Value(id), Value("WTCN.PRN")})));
    EXPECT_EQ(stored(id),
              (std::vector<StoredLine>{
                  {"CNFooter", 1, 1, "{||ROut(FV(HTBL,\"CNNO\"))}"},
                  {"CRDLine", 1, 1, "** the detail of the note"},
                  {"CRDLine", 2, 1, "{||ROut(FV(DTBL,\"CDAMT\"),12,_RIGHT),;\r\nRROut(FV(DTBL,\"CDREMARK\"),30)}"},
                  {"CRFLine", 1, 1, "{||ROut(\"Total\")}"},
                  {"CRFLine", 2, 1, "{||ROut(\"Signature\")}"},
                  {"CRHLine", 1, 1, "{||ROut(\"Cr/Dr Head 1\")}"},
                  {"FirstLine", 1, 1, "** Return to supplier, old layout"},
                  {"FirstLine", 2, 1,
                   "{||lines:=2,RecdHdr:=1,RecdFooter:=1,ReplHdr:=0,CNFooter:=1,RPfooter:=0,CNFootNote:=0,CrLine:=4,"
                   "SortedItems:=.f.}"},
                  {"ItemLines", 1, 1, "{||ROut(FV(STOCKTBL,\"PDCODE\"),8)}"},
                  {"lines", 1, 1, "{||ROut(mName,40)}"},
                  {"lines", 2, 1, "{||ROut(\"RETURN TO SUPPLIER\",30,_CENTER)}"},
                  {"RecdFooter", 1, 1, "{||ROut(\"-----\")}"},
                  {"RecdHdr", 1, 1, "{||ROut(\"Recd.\")}"},
              }));
    EXPECT_TRUE(boxes().empty()) << testing::PrintToString(boxes());
}

TEST_F(TextFiles, WhatIsNotStored) {
    const int32_t id = new_format("RC", "RECEIPT", "RCPT.PRN");
    add_lines(id, "RC", {{"FirstLine", 1, "{||Lines:=1}"}, {"Lines", 1, "{||ROut(\"EARLIER\")}"}});
    const std::vector<StoredLine> earlier = stored(id);

    // A missing file.
    fx::import_text_format(Value("RC"), Value(id), Value(" RCPT.PRN "));
    EXPECT_EQ(boxes(), (Texts{"error:Error:Not Converted RCPT.PRN\r\nUse Import Format Option"}));
    // Only comments: nothing stored, nothing shown.
    ui.shown.clear();
    testkit::write_file(dir.file("RCPT.PRN"), "* nothing here\r\nNOTE nor here\r\n&& nor here\r\n");
    bool stored_it = true;
    fx::import_text_format(Value("RC"), Value(id), Value("RCPT.PRN"), Value(), Value(), &stored_it);
    EXPECT_FALSE(stored_it);
    EXPECT_TRUE(boxes().empty());
    // A file cut short: the layout line gives ten lines, the file holds two.
    testkit::write_file(dir.file("RCPT.PRN"), "{||Lines:=10}\r\n{||ROut(\"ONE\")}\r\n{||ROut(\"TWO\")}\r\n");
    fx::import_text_format(Value("RC"), Value(id), Value("RCPT.PRN"), Value(), Value(), &stored_it);
    EXPECT_FALSE(stored_it);
    EXPECT_EQ(boxes(),
              (Texts{"error:Error:Not Converted RCPT.PRN\r\nThe file holds fewer lines than its first line gives"}));
    EXPECT_EQ(stored(id), earlier);
    // Whole, it replaces the earlier lines (without a question when asked not to).
    ui.shown.clear();
    testkit::write_file(dir.file("RCPT.PRN"), "{||Lines:=2}\r\n{||ROut(\"ONE\")}\r\n{||ROut(\"TWO\")}\r\n");
    fx::import_text_format(Value("RC"), Value(id), Value("RCPT.PRN"), Value(), Value(), &stored_it);
    EXPECT_TRUE(stored_it);
    EXPECT_EQ(stored(id), (std::vector<StoredLine>{{"FirstLine", 1, 1, "{||Lines:=2}"},
                                                   {"Lines", 1, 1, "{||ROut(\"ONE\")}"},
                                                   {"Lines", 2, 1, "{||ROut(\"TWO\")}"}}));
    // Asked first, and No keeps the format.
    testkit::write_file(dir.file("RCPT.PRN"), "{||Lines:=1}\r\n{||ROut(\"THREE\")}\r\n");
    const std::vector<StoredLine> two = stored(id);
    ui.yes_no_answers = {false};
    fx::import_text_format(Value("RC"), Value(id), Value("RCPT.PRN"), Value(true), Value(), &stored_it);
    EXPECT_FALSE(stored_it);
    EXPECT_EQ(stored(id), two);
    EXPECT_EQ(boxes(), (Texts{"yesno:Format:Format allready exist\r\nDo you want to overwrite it"}));
}

TEST_F(TextFiles, ADosFormatIsConvertedBesideItsFile) {
    // A DOS-version receipt: a field of the header through its alias.
    testkit::write_file(dir.file("OLDRC.FMT"), "{||Lines:=2}\r\nROut(&HDRTBL->SIDISCOUNT,12)\r\nROut(_INTRATE)\r\n");
    const int32_t id = new_format("RC", "OLD RECEIPT");
    fx::import_text_format(Value("RC"), Value(id), Value("OLDRC.FMT"), Value(), Value("D"));
    EXPECT_TRUE(dir.exists("OLDRC.Win"));
    EXPECT_EQ(stored(id), (std::vector<StoredLine>{{"FirstLine", 1, 1, "{||Lines:=2}"},
                                                   {"Lines", 1, 1, "{||ROut(FV(HDRTBL,\"SIDISCOUNT\"),12)}"},
                                                   {"Lines", 2, 1, "{||ROut(INTRATE)}"}}));
    // An empty name: the converter's own box, then the import's.
    ui.shown.clear();
    fx::import_text_format(Value("RC"), Value(id), Value(""), Value(), Value("D"));
    EXPECT_EQ(boxes(), (Texts{"error:Error:Empty Dos Format File Name",
                              "error:Error:Not Converted \r\nUse Import Format Option"}));
}

TEST_F(TextFiles, TablesAreToldFromTextFiles) {
    auto t = format_table();
    t->CLOSE();
    EXPECT_TRUE(fx::is_dbf_file(Value("FORMAT.DBF")));
    testkit::write_file(dir.file("SALE.PRN"), "{||Lines:=1}\r\n");
    EXPECT_FALSE(fx::is_dbf_file(Value("SALE")));  // ".PRN" is put on
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(rt::is_true(rt::call_function("ISDBFFILE"_sym, {Value("MISSING.PRN")})));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].starts_with("error:Error:Can not open file ")) << boxes()[0];
    EXPECT_TRUE(boxes()[0].ends_with("MISSING.PRN")) << boxes()[0];
}

TEST_F(TextFiles, AMissingFormatFromItsTextFileOrNotAtAll) {
    // Lines already there: nothing is asked or written.
    const int32_t kept = new_format("RC", "KEPT");
    add_lines(kept, "RC", {{"Lines", 1, "{||ROut(\"KEPT\")}"}});
    fx::create_default_format(Value(kept), Value("RC"), Value("KEPT"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(stored(kept).size(), 1u);

    // The description names a text file: imported on Yes.
    testkit::write_file(dir.file("RCPT BOOK.PRN"), "{||Lines:=1}\r\n{||ROut(\"FROM TEXT\")}\r\n");
    const int32_t id = new_format("RC", "RCPT BOOK");
    ui.yes_no_answers = {true};
    status_log().clear();
    rt::call_function("CREATEDEFAULTFMT"_sym, {Value(id), Value("RC"), Value("RCPT BOOK")});
    EXPECT_EQ(boxes(), (Texts{"yesno:Import Format:Do You want to Import Format\r\n from existing Text File"}));
    EXPECT_EQ(stored(id), (std::vector<StoredLine>{{"FirstLine", 1, 1, "{||Lines:=1}"},
                                                   {"Lines", 1, 1, "{||ROut(\"FROM TEXT\")}"}}));
    EXPECT_EQ(status_log().front(), "1:Import Format");

    // A table under that name: neither import nor default.
    ui.shown.clear();
    auto t = format_table();
    t->CLOSE();
    const int32_t table_named = new_format("RC", "FORMAT.DBF");
    fx::create_default_format(Value(table_named), Value("RC"), Value("FORMAT.DBF"));
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(stored(table_named).empty());

    // No text file: the built-in default of the document type.
    status_log().clear();
    const int32_t sample = new_format("SL", "SAMPLE ISSUE");
    fx::create_default_format(Value(sample), Value("SL"), Value("SAMPLE ISSUE"));
    EXPECT_EQ(status_log().front(), "1:Creating Format");
    EXPECT_FALSE(stored(sample).empty());
    EXPECT_EQ(stored(sample).front().block, "DetailLine");

    // No master row: no document type, so no default lines.
    status_log().clear();
    fx::create_default_format(Value(77), Value("RC"), Value("NOWHERE"));
    EXPECT_TRUE(stored(77).empty());
    EXPECT_EQ(status_log(), (Texts{"1:Creating Format"}));
}

}  // namespace textimport_test
