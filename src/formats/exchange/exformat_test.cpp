// Formats between companies: the exchange table and the old-layout text
// file written and read back byte for byte (the table also read by
// dbfread, a reader we did not write), the checks an import makes before it
// writes, and the earlier lines kept when another station holds the format
// table or the write breaks off.
#include "formats/exchange/exformat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "formats/exchange/exchange_testkit.h"
#include "formats/exchange/textimport.h"
#include "platform/runtime/strfuncs.h"

namespace exformat_test {

using namespace exchangetest;
namespace fx = formats::exchange;
using Texts = std::vector<std::string>;
using Lines = std::vector<StoredLine>;

// An old return to supplier of the first edition as its text file holds
// it: lines trimmed, each comment at the head of its block.
const char* const kReturnFile =
    "* Return to supplier, old layout\r\n"
    "* kept by the stockist\r\n"
    "\r\n"
    "{||lines:=2,RecdHdr:=1,RecdFooter:=1,ReplHdr:=0,CNFooter:=1,RPfooter:=0,CNFootNote:=0,CrLine:=4,SortedItems:=.f."
    ",FooterLines:=3}\r\n"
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

// Every field of every row of a table file as dbfread reads it (texts
// without their trailing blanks, the line's bytes in hexadecimal).
Texts rows_by_dbfread(const std::string& path) {
    const std::string cmd =
        "/usr/bin/python3 -c 'import sys, dbfread\n"
        "for r in dbfread.DBF(sys.argv[1], encoding=\"latin-1\", char_decode_errors=\"strict\"):\n"
        "    print(r[\"FMTSR\"], r[\"FMTID\"], r[\"FMTBLOCK\"].rstrip(), r[\"FMTLINENO\"], r[\"FMTLINEINO\"],\n"
        "          r[\"FMTLINE\"].rstrip().encode(\"latin-1\").hex(), r[\"FMTACTIVE\"], sep=\"|\")' '" +
        path + "' 2>&1";
    Texts out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        out.push_back(s);
    }
    EXPECT_EQ(::pclose(p), 0) << testing::PrintToString(out);
    return out;
}

std::string hex(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

class Exchange : public ExchangeFixture {
protected:
    // A format imported from the old return's text file.
    int32_t return_format(const char* description = "RETURN TO SUPPLIER") {
        testkit::write_file(dir.file("WTCN.PRN"), kReturnFile);
        const int32_t id = new_format("PR", description, "WTCN.PRN");
        fx::import_text_format(Value("PR"), Value(id), Value("WTCN.PRN"));
        EXPECT_FALSE(stored(id).empty());
        return id;
    }
    // A sales invoice with a line of 600 characters (three pieces) and
    // text of the program's code page (bytes above 127), as stored.
    int32_t invoice_format() {
        const int32_t id = new_format("SI", "SALE INVOICE A4");
        long_line = "{||ROut(\"" + std::string(290, 'x') + "\"),;\r\nRROut(\"" + std::string(280, 'y') + "\")}";
        add_lines(id, "SI",
                  {{"FirstLine", 1, "{|| Topline:=1, ItemLine:=1, netline:=1}"},
                   {"Topline", 1, "* the heading of the invoice"},
                   {"Topline", 2, long_line},
                   {"ItemLine", 1, "{||ROut(\"R\xfa Lakh \x9c\x80\x81\",20)}"},
                   {"netline", 1, "{||ROut(Trans(mNetAmt,\"99999999.99\"),11,_RIGHT)}"}});
        return id;
    }
    std::string long_line;
};

TEST_F(Exchange, AnOldTextFormatGoesOutAndComesBackByteForByte) {
    const int32_t a = return_format();
    // A folder typed without its final "\", a name without an extension.
    EXPECT_TRUE(fx::export_format("PR", a, dir.win() + "EXPORT", "WTCN2"));
    const std::string written = testkit::read_file(dir.file("EXPORT/WTCN2.PRN"));
    EXPECT_EQ(written, kReturnFile);
    EXPECT_EQ(status_log().back(), "1:Completed");
    // A name with its own extension is written as typed.
    EXPECT_TRUE(fx::export_format("PR", a, dir.win() + "EXPORT\\", "RET.TXT"));
    EXPECT_EQ(testkit::read_file(dir.file("EXPORT/RET.TXT")), written);

    // Read into another format, it holds the same rows, which write the
    // same file again.
    const int32_t b = new_format("PR", "RETURN COPY");
    bool ok = false;
    fx::import_text_format(Value("PR"), Value(b), Value(dir.win() + "EXPORT\\WTCN2.PRN"), Value(), Value(), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(stored(b), stored(a));
    EXPECT_TRUE(fx::export_format("PR", b, dir.win() + "EXPORT", "WTCN3"));
    EXPECT_EQ(testkit::read_file(dir.file("EXPORT/WTCN3.PRN")), written);
    EXPECT_TRUE(boxes().empty()) << testing::PrintToString(boxes());
}

TEST_F(Exchange, ACashMemoIsWrittenWithTheCashMemoBlocks) {
    const int32_t id = new_format("SI", "CASH MEMO");
    add_lines(id, "SI",
              {{"FirstLine", 1, "{||Lines:=0,CMFOOTER:=9,CmBlank:=0,ItemLine:=1}"},
               {"TopLine", 1, "{||ROut(mName)}"},
               {"BottomLine", 1, "* the foot of the memo"},
               {"BottomLine", 2, "{||ROut(\"Total\")}"},
               {"BottomLine", 3, "{||ROut(Trans(mNet,\"9999.99\"))}"},
               {"BottomLine", 4, "{||ROut(\"Thank You\")}"},
               {"ItemLine", 1, "{||ROut(FV(STOCKTBL,\"PDNAME\"),30)}"}});
    EXPECT_TRUE(fx::export_format("SI", id, dir.win(), "MEMO"));
    EXPECT_EQ(testkit::read_file(dir.file("MEMO.PRN")),
              "\r\n"
              "{||Lines:=1,CMFOOTER:=3,CmBlank:=0,ItemLine:=1}\r\n"
              "\r\n"
              "{||ROut(mName)}\r\n"
              "* the foot of the memo\r\n"
              "{||ROut(\"Total\")}\r\n"
              "{||ROut(Trans(mNet,\"9999.99\"))}\r\n"
              "{||ROut(\"Thank You\")}\r\n"
              "{||ROut(FV(STOCKTBL,\"PDNAME\"),30)}\r\n");
    // Without a first line: two empty lines, then the body.
    const int32_t bare = new_format("RC", "RECEIPT");
    add_lines(bare, "RC", {{"Lines", 1, "{||ROut(\"RECEIPT\")}"}});
    EXPECT_TRUE(fx::export_format("RC", bare, dir.win(), "BARE"));
    EXPECT_EQ(testkit::read_file(dir.file("BARE.PRN")), "\r\n\r\n{||ROut(\"RECEIPT\")}\r\n");
}

TEST_F(Exchange, TheExchangeTableHoldsTheLineRowsAsStored) {
    const int32_t id = invoice_format();
    const int32_t other = return_format();
    ASSERT_TRUE(fx::export_format("SI", other, dir.win() + "EXP", ""));
    // Exported again: the file holds the current format's rows only.
    ASSERT_TRUE(fx::export_format("SI", id, dir.win() + "EXP", ""));
    const std::string file = dir.file("EXP/EXFORMAT.DBF");
    EXPECT_EQ(testkit::columns_of(file), testkit::columns_of(format_file()));
    if (auto read = testkit::columns_by_dbfread(file)) {
        EXPECT_EQ(*read, testkit::columns_of(format_file()));
    }
    Texts want;
    for (const auto& [block, number, piece, text] : std::vector<std::tuple<const char*, int, int, std::string>>{
             {"FirstLine", 1, 1, "{|| Topline:=1, ItemLine:=1, netline:=1}"},
             {"Topline", 1, 1, "* the heading of the invoice"},
             {"Topline", 2, 1, long_line.substr(0, 255)},
             {"Topline", 2, 2, long_line.substr(255, 255)},
             {"Topline", 2, 3, long_line.substr(510)},
             {"ItemLine", 1, 1, "{||ROut(\"R\xfa Lakh \x9c\x80\x81\",20)}"},
             {"netline", 1, 1, "{||ROut(Trans(mNetAmt,\"99999999.99\"),11,_RIGHT)}"}})
        want.push_back("SI|" + std::to_string(id) + "|" + block + "|" + std::to_string(number) + "|" +
                       std::to_string(piece) + "|" + hex(rt::rtrim(text)) + "|False");
    EXPECT_EQ(rows_by_dbfread(file), want);
    // No index goes with it, and no working file is left.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("EXP")))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, Texts{"EXFORMAT.DBF"});
}

TEST_F(Exchange, ATableGoesIntoAnotherFormatByteForByte) {
    const int32_t id = invoice_format();
    ASSERT_TRUE(fx::export_format("SI", id, dir.win() + "EXP", ""));
    const int32_t target = new_format("SI", "SALE INVOICE COPY");
    add_lines(target, "SI", {{"FirstLine", 1, "{||Topline:=1}"}, {"Topline", 1, "{||ROut(\"OLD\")}"}});
    // The file's own format has lines here: asked first.
    ui.yes_no_answers = {true};
    EXPECT_EQ(fx::import_exchange_table(dir.win() + "EXP\\EXFORMAT.DBF", "SI", target), fx::ImportEnd::Stored);
    EXPECT_EQ(boxes(), (Texts{"yesno:Import Format:Format allready exist\r\nDo you want to overwrite it"}));
    EXPECT_EQ(stored(target), stored(id));
    EXPECT_EQ(status_log().back(), "1:Importing Files...........");
    // The source is only read: no index is made beside it.
    EXPECT_FALSE(dir.exists("EXP/ExFormat.CDX"));

    // No to the question: nothing is written.
    const int32_t other = new_format("SI", "THIRD");
    ui.shown.clear();
    ui.yes_no_answers = {false};
    EXPECT_EQ(fx::import_exchange_table(dir.win() + "EXP\\EXFORMAT.DBF", "SI", other), fx::ImportEnd::Stopped);
    EXPECT_TRUE(stored(other).empty());

    // Out again from the copy, in again into a company where the file's
    // format number is free: no question, the same rows.
    ASSERT_TRUE(fx::export_format("SI", target, dir.win() + "EXP2", ""));
    const Lines copied = stored(target);
    testkit::TempDir second;
    rt::settings().default_dir = second.win();
    auto t = make_server("FORMAT", Value(2));
    t->CLOSE();
    const int32_t there = new_format("SI", "SALE INVOICE A4");
    ui.shown.clear();
    EXPECT_EQ(fx::import_exchange_table(dir.win() + "EXP2\\EXFORMAT.DBF", "SI", there), fx::ImportEnd::Stored);
    EXPECT_TRUE(boxes().empty()) << testing::PrintToString(boxes());
    EXPECT_EQ(stored(there), copied);
}

TEST_F(Exchange, WhatAnImportRefusesLeavesTheTargetAsItWas) {
    const int32_t id = invoice_format();
    const int32_t target = new_format("SI", "TARGET");
    add_lines(target, "SI", {{"FirstLine", 1, "{||Topline:=1}"}, {"Topline", 1, "{||ROut(\"KEEP ME\")}"}});
    const Lines before = stored(target);
    auto refused = [&](const std::string& file, const std::string& box) {
        ui.shown.clear();
        EXPECT_EQ(fx::import_exchange_table(file, "SI", target), fx::ImportEnd::Stopped) << file;
        EXPECT_EQ(boxes(), Texts{box}) << file;
        EXPECT_EQ(stored(target), before) << file;
    };
    ASSERT_TRUE(fx::export_format("SI", id, dir.win() + "EXP", ""));
    const std::string good = testkit::read_file(dir.file("EXP/EXFORMAT.DBF"));

    // Cut short, as a copy broken off leaves it.
    testkit::write_file(dir.file("SHORT.DBF"), good.substr(0, good.size() - 300));
    refused(dir.win() + "SHORT.DBF", "error:Error:Invalid Import File");
    // A block name narrower than the format table's.
    old_file("NARROW.DBF", layout("FORMAT", {C("FMTBLOCK", 30)}),
             {{{"FMTSR", Value("SI")},
               {"FMTID", Value(3)},
               {"FMTBLOCK", Value("Topline")},
               {"FMTLINENO", Value(1)},
               {"FMTLINEINO", Value(1)},
               {"FMTLINE", Value("{||ROut(\"NARROW\")}")}}});
    refused(dir.win() + "NARROW.DBF", "error:Error:Invalid Import File");
    // No rows: it would only delete the target's lines.
    old_file("EMPTY.DBF", layout("FORMAT"), {});
    refused(dir.win() + "EMPTY.DBF", "error:Error:Invalid Import File");
}

TEST_F(Exchange, TheFirstFormatOfTheFileInKeyOrderIsImported) {
    // Two formats, the higher number first; an extra column and a wider
    // line are accepted.
    std::vector<dbf::FieldDef> fields = layout("FORMAT");
    fields.push_back(C("FMTNOTE", 20));
    auto row = [](int id, const char* block, int number, const char* text) {
        return Row{{"FMTSR", Value("RC")},           {"FMTID", Value(id)},     {"FMTBLOCK", Value(block)},
                   {"FMTLINENO", Value(number)},     {"FMTLINEINO", Value(1)}, {"FMTLINE", Value(text)},
                   {"FMTNOTE", Value("from branch")}};
    };
    old_file("TWO.DBF", fields,
             {row(7, "Lines", 1, "{||ROut(\"SEVEN\")}"), row(3, "Lines", 2, "{||ROut(\"THREE TWO\")}"),
              row(3, "FirstLine", 1, "{||Lines:=2}"), row(3, "Lines", 1, "{||ROut(\"THREE ONE\")}")});
    const int32_t target = new_format("RC", "RECEIPT");
    EXPECT_EQ(fx::import_exchange_table(dir.win() + "TWO.DBF", "RC", target), fx::ImportEnd::Stored);
    EXPECT_EQ(stored(target), (Lines{{"FirstLine", 1, 1, "{||Lines:=2}"},
                                     {"Lines", 1, 1, "{||ROut(\"THREE ONE\")}"},
                                     {"Lines", 2, 1, "{||ROut(\"THREE TWO\")}"}}));
    EXPECT_TRUE(boxes().empty()) << testing::PrintToString(boxes());
}

// The export window's OK as its request: a folder is needed; the format
// goes into the folder's text file or exchange table.
TEST_F(Exchange, TheExportRequestNeedsAFolder) {
    const int32_t id = return_format();
    for (const char* folder : {"", "   "}) {
        ui.shown.clear();
        EXPECT_EQ(fx::run_export({.doc_type = "PR", .id = id, .folder = folder, .text_file = "WTCN2"}),
                  fx::ExportEnd::Refused);
        EXPECT_EQ(boxes(), Texts{"error:Error:Please Specify Path"});
    }
    EXPECT_FALSE(dir.exists("WTCN2.PRN"));
    ui.shown.clear();
    EXPECT_EQ(fx::run_export({.doc_type = "PR", .id = id, .folder = dir.win() + "OUT", .text_file = "WTCN2"}),
              fx::ExportEnd::Written);
    EXPECT_EQ(testkit::read_file(dir.file("OUT/WTCN2.PRN")), kReturnFile);
    EXPECT_EQ(fx::run_export({.doc_type = "PR", .id = id, .folder = dir.win() + "OUT", .text_file = ""}),
              fx::ExportEnd::Written);
    EXPECT_TRUE(dir.exists("OUT/EXFORMAT.DBF"));
    EXPECT_TRUE(boxes().empty()) << testing::PrintToString(boxes());
    EXPECT_EQ(status_log().back(), "1:Completed");
    // A folder that cannot be made (a file holds its name): told, and the
    // status line does not say the export was completed.
    testkit::write_file(dir.file("TAKEN"), "x");
    for (const char* file : {"WTCN2", ""}) {
        ui.shown.clear();
        EXPECT_EQ(fx::run_export({.doc_type = "PR", .id = id, .folder = dir.win() + "TAKEN\\OUT", .text_file = file}),
                  fx::ExportEnd::NotWritten);
        ASSERT_EQ(boxes().size(), 1u) << file;
        EXPECT_EQ(boxes()[0].rfind("error:Error:Can not create the folder ", 0), 0u) << boxes()[0];
        EXPECT_EQ(status_log().back(), "1:") << file;
    }
}

// The import window's OK as its request: what is missing is said and
// nothing is read; a text file and an exchange table go in, and only a
// stored format is told "Completed".
TEST_F(Exchange, TheImportRequestIsCheckedThenCarriedOut) {
    const int32_t id = invoice_format();
    ASSERT_TRUE(fx::export_format("SI", id, dir.win() + "EXP", ""));
    const int32_t target = new_format("SI", "TARGET");
    add_lines(target, "SI", {{"FirstLine", 1, "{||Topline:=1}"}, {"Topline", 1, "{||ROut(\"KEEP ME\")}"}});
    const Lines before = stored(target);
    const std::string table = dir.win() + "EXP\\EXFORMAT.DBF";
    struct Refusal {
        std::string file, description;
        int id;
        const char* box;
    };
    for (const Refusal& r : {Refusal{"", "TARGET", target, "error:Error:Please Specify Import Path"},
                             Refusal{"  ", "TARGET", target, "error:Error:Please Specify Import Path"},
                             Refusal{table, " ", target, "error:Error:Please Specify Format Description"},
                             // typed, but no format of the list picked
                             Refusal{table, "TARGET", 0, "error:Error:Please Specify Format Description"},
                             Refusal{dir.win() + "NOSUCH.DBF", "TARGET", target, "error:Error:File not Exist"}}) {
        ui.shown.clear();
        EXPECT_FALSE(
            fx::run_import({.file = r.file, .description = r.description, .kind = "", .doc_type = "SI", .id = r.id}))
            << r.box;
        EXPECT_EQ(boxes(), Texts{r.box}) << r.file;
        EXPECT_EQ(stored(target), before);
    }
    // No to overwriting the file's own format: stopped, not completed.
    ui.shown.clear();
    ui.yes_no_answers = {false};
    EXPECT_FALSE(fx::run_import({.file = table, .description = "TARGET", .kind = "", .doc_type = "SI", .id = target}));
    EXPECT_EQ(boxes(), (Texts{"yesno:Import Format:Format allready exist\r\nDo you want to overwrite it"}));
    EXPECT_EQ(stored(target), before);

    ui.shown.clear();
    ui.yes_no_answers = {true};
    EXPECT_TRUE(fx::run_import({.file = table, .description = "TARGET", .kind = "", .doc_type = "SI", .id = target}));
    EXPECT_EQ(boxes().back(), "info:Information:Completed");
    EXPECT_EQ(stored(target), stored(id));

    // An old text file, as the Windows layout.
    testkit::write_file(dir.file("WTCN.PRN"), kReturnFile);
    const int32_t note = new_format("PR", "RETURN");
    ui.shown.clear();
    EXPECT_TRUE(fx::run_import(
        {.file = dir.win() + "WTCN.PRN", .description = "RETURN", .kind = "W", .doc_type = "PR", .id = note}));
    EXPECT_EQ(boxes(), Texts{"info:Information:Completed"});
    EXPECT_EQ(stored(note), stored(return_format("RETURN AGAIN")));
}

// Another station holds a row of the target or the whole table: the import
// stops before it writes.
TEST_F(Exchange, AnotherStationHoldingTheTableStopsTheImport) {
    const int32_t id = invoice_format();
    ASSERT_TRUE(fx::export_format("SI", id, dir.win() + "EXP", ""));
    const int32_t target = new_format("SI", "TARGET");
    add_lines(target, "SI", {{"FirstLine", 1, "{||Topline:=1}"}, {"Topline", 1, "{||ROut(\"KEEP ME\")}"}});
    const Lines before = stored(target);
    long row = 0;
    {
        auto t = format_table(names::FORMAT::Tag::FMT_DTL());
        t->seek(Value(rt::padl(std::to_string(target), 3, '0')), false);
        row = t->recno();
        t->CLOSE();
    }
    for (LockingStation::Kind kind : {LockingStation::Record, LockingStation::File}) {
        LockingStation other(format_file(), kind, static_cast<uint32_t>(row));
        ASSERT_TRUE(other.ready());
        ui.shown.clear();
        ui.yes_no_answers = {true, false};  // overwrite: yes; keep trying: no
        EXPECT_EQ(fx::import_exchange_table(dir.win() + "EXP\\EXFORMAT.DBF", "SI", target), fx::ImportEnd::Stopped);
        EXPECT_EQ(boxes(), (Texts{"yesno:Import Format:Format allready exist\r\nDo you want to overwrite it",
                                  "yesno:Network Error:Keep Trying to lock record ?",
                                  "error:Error:Format Table is in use at another station\r\nFormat not changed"}));
        EXPECT_EQ(stored(target), before);
        EXPECT_EQ(other.release(), 0);
    }
    // Once the other station has let go, the same import goes through.
    ui.shown.clear();
    ui.yes_no_answers = {true};
    EXPECT_EQ(fx::import_exchange_table(dir.win() + "EXP\\EXFORMAT.DBF", "SI", target), fx::ImportEnd::Stored);
    EXPECT_EQ(stored(target), stored(id));
}

// Another station holds the table's append lock: the writer rewrites the
// target's rows, cannot add the rest, and the earlier rows are put back.
TEST_F(Exchange, AWriteThatBreaksOffPutsTheEarlierLinesBack) {
    const int32_t id = invoice_format();
    ASSERT_TRUE(fx::export_format("SI", id, dir.win() + "EXP", ""));
    const int32_t target = new_format("SI", "TARGET");
    add_lines(target, "SI", {{"FirstLine", 1, "{||Topline:=1}"}, {"Topline", 1, "{||ROut(\"KEEP ME\")}"}});
    const Lines before = stored(target);
    LockingStation other(format_file(), LockingStation::Append);
    ASSERT_TRUE(other.ready());
    ui.yes_no_answers = {true};  // overwrite; every "keep trying" is then No
    EXPECT_EQ(fx::import_exchange_table(dir.win() + "EXP\\EXFORMAT.DBF", "SI", target), fx::ImportEnd::Stopped);
    EXPECT_EQ(stored(target), before);
    const Texts shown = boxes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "error:Error:Format could not be written completely\r\nThe earlier Format is kept");
    EXPECT_EQ(other.release(), 0);
}

// A runtime error inside the writer: the rows it changed are put back and
// the error goes on to the program's handler.
TEST_F(Exchange, ARuntimeErrorInsideTheWriteLeavesTheEarlierLines) {
    const int32_t target = new_format("RC", "TARGET");
    add_lines(target, "RC", {{"FirstLine", 1, "{||Lines:=1}"}, {"Lines", 1, "{||ROut(\"KEEP ME\")}"}});
    const Lines before = stored(target);
    auto half_write = [&]() -> bool {
        auto t = format_table(names::FORMAT::Tag::FMT_DTL());
        t->seek(Value(rt::padl(std::to_string(target), 3, '0')), false);
        EXPECT_TRUE(t->RECLOCK(Value()));
        t->put("FMTLINE"_sym, Value("{||ROut(\"HALF\")}"));
        t->COMMITANDUNLOCK();
        EXPECT_TRUE(t->APPEND(Value()));
        t->put("FMTID"_sym, Value(target));
        t->put("FMTBLOCK"_sym, Value("Lines"));
        t->put("FMTLINENO"_sym, Value(2));
        t->COMMITANDUNLOCK();
        t->CLOSE();
        throw rt::Error::make(rt::EG_WRITE, "FWRITE", "disk full");
        return true;
    };
    EXPECT_THROW(fx::guarded_write(target, {}, half_write), rt::Error);
    EXPECT_EQ(stored(target), before);
    // A write that stopped without a word: read back, it is not what was
    // to be written, and the earlier rows come back.
    ui.shown.clear();
    const fx::FormatContent wanted{{"LINES", {"{||ROut(\"HALF\")}", "{||ROut(\"SECOND\")}"}}};
    EXPECT_EQ(fx::guarded_write(target, wanted,
                                [&] {
                                    try {
                                        half_write();
                                    } catch (const rt::Error&) {
                                    }
                                    return true;
                                }),
              fx::WriteOutcome::Restored);
    EXPECT_EQ(stored(target), before);
    EXPECT_EQ(boxes(), (Texts{"error:Error:Format could not be written completely\r\nThe earlier Format is kept"}));
}

}  // namespace exformat_test
