// The OBRIX sales file of first-edition data end to end through the export
// window's OK: scrambled and zipped, or plain for the online service; and
// runs that cannot finish.
#include "transfer/obrixkn.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/archive.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/indexkit.h"
#include "transfer/testkit.h"
#include "transfer/vrqnames.h"
#include "transfer/windows/obrix.h"
#include "util/params.h"
#include "vrqtestkit.h"

namespace {

using namespace transfertest;
using tablestest::add;
using tablestest::date;

std::string slurp_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The scramble of the OBRIX files: codes above 128 move down by 128, the
// others up by 128; a text of blanks, tabs, CR and LF alone stays.
std::string scramble(const std::string& s) {
    if (s.find_first_not_of(" \t\r\n") == std::string::npos) return s;
    std::string out = s;
    for (char& c : out) {
        const unsigned u = static_cast<unsigned char>(c);
        c = static_cast<char>(u > 128 ? u - 128 : u + 128);
    }
    return out;
}

std::string L(const std::string& s, size_t w) {
    return s.size() >= w ? s.substr(0, w) : s + std::string(w - s.size(), ' ');
}

class ObrixKn : public TransferFixture {
protected:
    std::string out;

    void SetUp() override {
        TransferFixture::SetUp();
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        out = dir.file("OBRIX");
        std::filesystem::create_directories(out);
        company();
    }

    void company() {
        auto gp = open("GROUP", Value(2));
        add(*gp, {{"GPCODE", Value("G01")}, {"GPNAME", Value("ALPHA, PHARMA")}});
        gp->CLOSE();
        auto pd = open("PRODUCT", Value(2));
        add(*pd, {{"PDCODE", Value("P1")},
                  {"PDGPCODE", Value("G01")},
                  {"PDNAME", Value("PARA, 500")},
                  {"PDPACKING", Value("10X10")},
                  {"UPC", Value("89,01")},
                  {"PDOPQTY", Value(50)},
                  {"PDSTXSEQNO", Value("T5")}});
        add(*pd, {{"PDCODE", Value("P2")},
                  {"PDGPCODE", Value("G01")},
                  {"PDNAME", Value("LATER")},
                  {"PDDISDT", date(2015, 2, 1)}});
        add(*pd, {{"PDCODE", Value("P3")}, {"PDGPCODE", Value("G01")}, {"PDNAME", Value("SYRUP")}});
        add(*pd, {{"PDCODE", Value("P5")}, {"PDGPCODE", Value("G09")}, {"PDNAME", Value("LOOSE")}});
        pd->CLOSE();
        auto tx = open("TAXTYPE", Value(2));
        add(*tx, {{"TXSEQNO", Value("T5")}, {"TXRSTRATE", Value(4.0)}, {"TXABTRATE", Value(1.0)}});
        tx->CLOSE();
        auto bh = open("BATCH", Value(2));
        add(*bh, {{"BHPDCODE", Value("P1")},
                  {"BHNO", Value("B1")},
                  {"BHOPQTY", Value(10)},
                  {"BHEXPIRY", date(2016, 3, 31)},
                  {"BHSPRICE", Value(10.0)},
                  {"BHTPRICE", Value(9.0)},
                  {"BHMRP", Value(12.0)}});
        add(*bh, {{"BHPDCODE", Value("P1")},
                  {"BHNO", Value("B2")},
                  {"BHSPRICE", Value(11.0)},
                  {"BHTPRICE", Value(10.0)},
                  {"BHMRP", Value(13.0)}});
        add(*bh, {{"BHPDCODE", Value("P3")}, {"BHNO", Value("B9")}, {"BHOPQTY", Value(7)}});
        add(*bh, {{"BHPDCODE", Value("P3")}, {"BHNO", Value("B8")}});
        bh->CLOSE();
        auto su = open("SUPPLIER", Value(2));
        add(*su, {{"SUCODE", Value("S01")}, {"SUNAME", Value("APEX, DIST")}});
        su->CLOSE();
        auto st = open("STOCK", Value(2));
        auto line = [&](const char* sr, int y, int m, int d, const char* bhno, double in, double free) {
            add(*st, {{"STSR", Value(sr)},
                      {"STSERIES", Value("A")},
                      {"STSEQNO", Value(1)},
                      {"STDATE", date(y, m, d)},
                      {"STPDCODE", Value("P1")},
                      {"STBHNO", Value(bhno)},
                      {"STQTYIN", Value(in)},
                      {"STFREEQTY", Value(free)}});
        };
        line("P", 2014, 12, 1, "B1", 30, 0);
        line("C", 2014, 12, 28, "B1", 10, 2.5);
        line("R", 2014, 12, 29, "B1", 2, 0);
        line("P", 2014, 12, 30, "B2", 5, 2.5);
        line("D", 2014, 12, 31, "B1", 1, 0);
        line("U", 2015, 1, 1, "ZZ", 1, 0);
        line("E", 2015, 1, 2, "B1", 3, 0);
        line("I", 2015, 1, 3, "B1", 4, 0);
        line("C", 2015, 1, 4, "B1", 1, 0);
        line("C", 2014, 12, 30, "B1", 100, 0);
        ASSERT_TRUE(st->RECLOCK(Value()));
        st->delete_record();  // a cancelled invoice's line
        st->COMMITANDUNLOCK();
        st->CLOSE();
        auto cd = open("CRDRDTL", Value(2));
        add(*cd,
            {{"CDPDCODE", Value("P1")}, {"CDDATE", date(2014, 12, 29)}, {"CDTYPE", Value("E")}, {"CDQTY", Value(1.5)}});
        add(*cd,
            {{"CDPDCODE", Value("P1")}, {"CDDATE", date(2014, 12, 29)}, {"CDTYPE", Value("R")}, {"CDQTY", Value(2.0)}});
        cd->CLOSE();
        auto c2 = open("CR2DTL", Value(2));
        add(*c2,
            {{"CDPDCODE", Value("P1")}, {"CDDATE", date(2015, 1, 2)}, {"CDTYPE", Value("E")}, {"CDQTY", Value(0.5)}});
        c2->CLOSE();
        auto pi = open("PIHDR", Value(2));
        add(*pi, {{"PISERIES", Value("A")},
                  {"PISEQNO", Value(7)},
                  {"PIDATE", date(2014, 12, 30)},
                  {"PISPCD", Value("S01")},
                  {"PIINVNO", Value("INV,1")},
                  {"PIINVDATE", date(2014, 12, 29)},
                  {"PINETAMT", Value(1234.5)}});
        add(*pi,
            {{"PISERIES", Value("A")}, {"PISEQNO", Value(8)}, {"PIDATE", date(2015, 1, 5)}, {"PISPCD", Value("S01")}});
        pi->CLOSE();
        auto ti = open("TIHDR", Value(2));
        add(*ti,
            {{"PISERIES", Value("A")}, {"PISEQNO", Value(3)}, {"PIDATE", date(2015, 1, 2)}, {"PISPCD", Value("S99")}});
        ti->CLOSE();
    }

    rt::Ref<transfer::OBRIXEXPORTTXTSALESSEP> window(bool ombrel) {
        auto w =
            rt::ref_cast<transfer::OBRIXEXPORTTXTSALESSEP>(rt::create("OBRIXEXPORTTXTSALESSEP"_sym, {Value(main)}));
        w->DATEFROM = date(2014, 12, 28);
        w->DATEUPTO = date(2015, 1, 3);
        w->MGLIST = "/G01/G09/";
        w->PATH = out;
        w->STKCODE = "ST,9 ";
        w->MPACKAGE = "U";
        w->LSENDOMBREL = ombrel;
        return w;
    }

    // The window shown for the transfer's stockist code "ST,9" and its
    // group picker confirmed with the groups `tick` chooses.
    Dialog pick_groups(transfer::OBRIXEXPORTTXTSALESSEP& w, bool (*tick)(const std::string& code)) {
        transfer::set_stockist_code("ST,9");
        w.SHOW({Value(false), Value("U")});
        ui.on_select = [tick](const rt::Array&, const rt::Array& rows) {
            for (const Value& r : rows) {
                rt::Array row = r.array_value();
                row.at(2) = Value(tick(rt::alltrim(rt::string_or_empty(row.get(1)))));
            }
            return true;
        };
        Dialog d = robot->driver(w);
        d.click("PBGROUPLIST");
        return d;
    }
    // The output folder as a clerk types it.
    std::string typed_out() { return drive_form("OBRIX"); }
    // The period, the folder and the scrambled file entered; OK.
    void ok_scrambled(Dialog& d) {
        d.set("ZZDATEFROM", "28/12/2014");
        d.set("ZZDATEUPTO", "03/01/2015");
        d.set("PATH", typed_out());
        d.set("LSENDOMBREL", "false");
        d.click("PUSHOKBUTTON");
    }
};

// The records of the period, written out from the rules: products of G01
// in print order (P2 is discontinued after the period), then P5 of the
// unknown group G09; the batches met on the period's lines, then those with
// opening stock; the purchase and transfer-in documents of the period.
std::vector<std::string> records(bool bar_code, const std::string& stockist = "ST 9 ") {
    const std::string upc = bar_code ? L("89 01", 16) : std::string(16, ' ');
    const std::string head = "|1.0|" + stockist + "|28122014|03012015";
    // P1: opening 50 + 30 bought before the period; sales 10 less the free
    // fraction .50; free 2.50; return 2; expiry in 1.50; tax 4 + 1; purchase
    // 5 + 2 whole free; purchase return 3; expiry out 0.50; adjustments D 1
    // and U 1; closing 80 - 12 + 2 + 7 + 1 - 3 + 4 = 79 (D leaves it alone).
    const std::string p1 = "T1|    1|" + L("G01", 10) + "|" + L("ALPHA  PHARMA", 30) + "|" + L("P1", 10) + "|" +
                           L("PARA  500", 40) + "|" + L("10X10", 10) + "|" + upc + "|" + L("11.00", 12) + "|" +
                           L("10.00", 12) + "|" + L("13.00", 12) + "|" + L("80", 9) + "|" + L("9.50", 9) + "|" +
                           L("2.50", 9) + "|" + L("2", 8) + "|" + L("1.50", 8) + "|" + L("0", 8) + "|" + L("0", 12) +
                           "|" + L("5.00000", 8) + "|" + L("7", 7) + "|" + L("3", 7) + "|" + L("0.50", 7) + "|" +
                           L("2", 7) + "|" + L("79", 7);
    auto quiet = [&](const char* serial, const char* gcode, const char* gname, const char* code, const char* name,
                     const char* price) {
        return std::string("T1|") + serial + "|" + L(gcode, 10) + "|" + L(gname, 30) + "|" + L(code, 10) + "|" +
               L(name, 40) + "|" + L("", 10) + "|" + std::string(16, ' ') + "|" + L(price, 12) + "|" + L(price, 12) +
               "|" + L(price, 12) + "|" + L("0", 9) + "|" + L("0", 9) + "|" + L("0", 9) + "|" + L("0", 8) + "|" +
               L("0", 8) + "|" + L("0", 8) + "|" + L("0", 12) + "|" + L("0", 8) + "|" + L("0", 7) + "|" + L("0", 7) +
               "|" + L("0", 7) + "|" + L("0", 7) + "|" + L("0", 7);
    };
    auto t2 = [&](const char* serial, const char* name, bool p1_batch, const char* bh, const char* expiry,
                  const char* qty) {
        return std::string("T2|") + serial + "|" + L(name, 40) + "|" + L(p1_batch ? "10X10" : "", 10) + "|" +
               L(p1_batch ? "89 01" : "", 16) + "|" + L(bh, 12) + "|" + L(expiry, 12) + "|" + L(qty, 7);
    };
    return {"H1" + head, p1, quiet("    2", "G01", "ALPHA  PHARMA", "P3", "SYRUP", "0.00"),
            quiet("    3", "", "", "P5", "LOOSE", "0"), "F1|COMPLETED", "H2" + head,
            // B1: 10 opening + 30 + 2 - 12 - 3 + 4 to the period's end.
            t2("    1", "PARA  500", true, "B1", "31032016", "31"), t2("    2", "PARA  500", true, "B2", "", "7"),
            // A line's batch missing from the batch table.
            t2("    3", "PARA  500", true, "", "", "1"), t2("    4", "SYRUP", false, "B9", "", "7"), "F2|COMPLETED",
            "H3" + head,
            "T3|    1|" + L("S01", 10) + "|" + L("APEX  DIST", 30) + "|" + L("INV,1", 15) + "|" + L("29122014", 12) +
                "|" + L("1234.50", 12),
            "T3|    2|" + L("S99", 10) + "|" + L("", 30) + "|" + L("", 15) + "|" + L("", 12) + "|" + L("0.00", 12),
            "F3|COMPLETED", "FF|KES03"};
}

bool framing(const std::string& rec) { return rec[0] == 'H' || rec[0] == 'F'; }

// The file's bytes as the rules give them for the transfer's stockist code
// "ST,9", of the records `keep` lets through: framing records scrambled
// with their line end, data records before a plain one.
std::string scrambled_records(bool (*keep)(const std::string&)) {
    std::string expected;
    for (const std::string& rec : records(false, "ST 9" + std::string(11, ' ')))
        if (keep(rec)) expected += framing(rec) ? scramble(rec + "\r\n") : scramble(rec) + "\r\n";
    return expected;
}

TEST_F(ObrixKn, ScrambledFileZippedThroughTheWindow) {
    // The window takes the transfer's stockist code, kept 15 wide.
    auto w = window(false);
    Dialog d = pick_groups(*w, [](const std::string& code) { return code == "G01"; });
    ASSERT_EQ(w->MGLIST, "/G01    /");
    w->MGLIST = "/G01    /G09    /";  // and a group code no longer in the group table
    ok_scrambled(d);
    ASSERT_FALSE(ui.shown.empty());
    // The file's product lines: the three T1 records.
    EXPECT_EQ(boxes().back(), "info: Written in " + typed_out() + "\\S2803124.zip:\r\nS2803124.TXT: 3 rows");
    const std::string expected = scrambled_records([](const std::string&) { return true; });
    EXPECT_FALSE(std::filesystem::exists(out + "/S2803124.TXT"));
    int status = 0;
    const std::string inside = vrqtest::run("unzip -p '" + out + "/S2803124.zip' S2803124.TXT", &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(inside == expected) << "archive holds " << inside.size() << " bytes, " << expected.size()
                                    << " expected";
    EXPECT_NE(inside.find("\x8d\x8a"), std::string::npos);
    recordedkit::expect_recorded("obrix-kn", {out + "/S2803124.zip"});
}

// On a full disk the run names the file it could not write and the full
// disk, in the program's form, and leaves nothing in the folder.
TEST_F(ObrixKn, AFullDiskNamesTheFileAndTheFullDisk) {
    auto w = window(false);
    Dialog d = pick_groups(*w, [](const std::string& code) { return code == "G01"; });
    ui.shown.clear();
    {
        FileSizeLimit full(64);
        ok_scrambled(d);
    }
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(boxes().back(), "error: Can not Write " + os::to_windows(out) +
                                  "\\S2803124.TXT\r\nThe disk is full.\nThe OBRIX file was not written.");
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

TEST_F(ObrixKn, OnlineServiceFileIsPlainAndHandedOver) {
    static std::vector<std::string> request;
    const_cast<rt::Class&>(TESTTRANSFERMAIN::static_class()).add_method("OMBRELMAIN"_sym, [](rt::Object&, rt::Args a) {
        request.clear();
        for (const Value& v : a) request.push_back(v.is_nil() ? "NIL" : rt::string_or_name(v));
        return Value();
    });
    auto w = window(true);
    ASSERT_TRUE(w->EXPORTSALESOMBREL()) << (ui.shown.empty() ? "" : ui.shown.back().text);
    std::string expected;
    for (const std::string& rec : records(true)) expected += rec + "\r\n";
    EXPECT_EQ(slurp_file(out + "/S2803124.CSV"), expected);
    recordedkit::expect_recorded("obrix-kn-ombrel", {out + "/S2803124.CSV"});
    ASSERT_EQ(request.size(), 8u);
    EXPECT_EQ(request[3], "MTDFileUploads_FileUpload2010Patch");
    EXPECT_EQ(request[5], "NIL");
    EXPECT_EQ(request[6], out + "\\S2803124.CSV");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ObrixKn, RunThatCannotFinishLeavesNoFile) {
    // A note table gone: said so, nothing written.
    ASSERT_TRUE(std::filesystem::remove(dir.file("CR2DTL.DBF")));
    EXPECT_FALSE(window(false)->EXPORTSALES());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_NE(ui.shown.back().text.find("CR2DTL"), std::string::npos) << ui.shown.back().text;
    EXPECT_TRUE(std::filesystem::is_empty(out));
    check("CR2DTL");
    // A folder in the way of the file's name.
    ui.shown.clear();
    std::filesystem::create_directory(out + "/S2803124.CSV");
    EXPECT_FALSE(window(true)->EXPORTSALESOMBREL());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text.rfind("Can not Create ", 0), 0u) << ui.shown.back().text;
    std::filesystem::remove(out + "/S2803124.CSV");
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// A sale added to the stock ledger by a program that left its date index
// behind: the run says to index the ledger again and writes nothing, where
// it used to leave the sale out of the month.
TEST_F(ObrixKn, StockLinesTheIndexDoesNotKnowStopTheRun) {
    indexkit::behind_the_index("STOCK",
                               {{"STSR", Value("C")},
                                {"STSERIES", Value("A")},
                                {"STSEQNO", Value(2)},
                                {"STDATE", date(2015, 1, 2)},
                                {"STPDCODE", Value("P1")},
                                {"STBHNO", Value("B1")},
                                {"STQTYIN", Value(6)}},
                               0, "STOCK");
    EXPECT_FALSE(window(false)->EXPORTSALES());
    ASSERT_FALSE(ui.shown.empty());
    const std::string said = ui.shown.back().text;
    EXPECT_NE(said.find("STOCK"), std::string::npos) << said;
    EXPECT_NE(said.find("Run Indexing"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

// The stock ledger cut short by 60 bytes (a copy broken off): its date
// index still names the last line, which the file no longer holds. The
// line lies among the product's lines of the month, after a line the
// order check's sample passes over, so only the walk meets it. The run
// ends with one box naming the table and Indexing, and the earlier
// archive stays as it was.
TEST_F(ObrixKn, AStockLedgerCutShortEndsTheRunAndLeavesTheArchive) {
    {
        // Records 11 to 100: lines of P3 after the period, and two sales of
        // P1 in it (records 50 and 100).
        auto st = open("STOCK", Value(2));
        for (long r = 11; r <= 100; ++r) {
            const bool in_month = r == 50 || r == 100;
            add(*st, {{"STSR", Value("C")},
                      {"STSERIES", Value("A")},
                      {"STSEQNO", Value(3)},
                      {"STDATE", in_month ? date(2014, 12, 29) : date(2015, 2, 20)},
                      {"STPDCODE", Value(in_month ? "P1" : "P3")},
                      {"STBHNO", Value("B1")},
                      {"STQTYIN", Value(1)}});
        }
        st->CLOSE();
    }
    const std::string path = dir.file("STOCK.DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    std::ofstream(out + "/S2803124.zip") << "earlier";
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    EXPECT_FALSE(window(false)->EXPORTSALES());
    ::alarm(0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    EXPECT_EQ(ui.shown[0].text,
              "STOCK.DBF: the index does not fit the table; run Indexing\nThe OBRIX file was not written.");
    EXPECT_EQ(slurp_file(out + "/S2803124.zip"), "earlier");
    for (const auto& e : std::filesystem::directory_iterator(out))
        EXPECT_EQ(e.path().filename().string(), "S2803124.zip") << "no other file";
    ui.shown.clear();
    errors.clear();  // the damage reported as the table opened, and the one failed move
}

// The group table cut short by 60 bytes: its code order still names the
// last group, which the file no longer holds, after group H050 that the
// order check's sample passes over. The window's group list ends with one
// box naming the table and Indexing and offers no list read in part.
TEST_F(ObrixKn, AGroupTableCutShortOffersNoGroupList) {
    {
        // Groups H<record> up to record 99, then the lost record 100.
        auto gp = open("GROUP", Value(2));
        gp->lib_setorder(Value(0));
        long r = 0;
        for (gp->go_top(); !gp->eof(); gp->skip(1)) r = gp->recno();
        while (++r < 100)
            add(*gp, {{"GPCODE", Value("H" + std::to_string(1000 + r).substr(1))}, {"GPNAME", Value("MORE")}});
        add(*gp, {{"GPCODE", Value("H050A")}, {"GPNAME", Value("LOST")}});
        ASSERT_EQ(gp->recno(), 100);
        gp->CLOSE();
    }
    const std::string path = dir.file("GROUP.DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    auto w = window(false);
    transfer::set_stockist_code("ST,9");
    w->SHOW({Value(false), Value("U")});
    bool offered = false;
    ui.on_select = [&](const rt::Array&, const rt::Array&) { return offered = true; };
    w->MGARRAY = Value();
    w->MGRNGARRAY = Value();
    ui.shown.clear();
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    EXPECT_FALSE(rt::is_true(w->PBGROUPLIST({Value(true)})));
    ::alarm(0);
    EXPECT_FALSE(offered);
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: GROUP.DBF: the index does not fit the table; run Indexing"});
    ui.shown.clear();
    errors.clear();  // the damage reported as the table opened, and the one failed move
}

TEST_F(ObrixKn, AccountingWindowZipsTheOnlineServiceFile) {
    rt::dyn::set_public("GCSTOCKIST"_sym, Value("ST,9 "));
    auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALES>(rt::create("OBRIXEXPORTTXTSALES"_sym, {Value(main)}));
    w->PATH = out;
    w->SHOW({Value(false)});
    EXPECT_EQ(w->caption(), "Export Data to OBRIX Files");
    EXPECT_TRUE(w->LSENDOMBREL);
    Dialog d = robot->driver(*w);
    d.set("ZZDATEFROM", "28/12/2014");
    d.set("ZZDATEUPTO", "03/01/2015");
    // No group chosen yet: refused, the folder kept all the same.
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes().back(), "error: Select Groups for Data Transfer");
    Value kept;
    ASSERT_TRUE(RESTPARAMSREP(Value("WOBRIX.REP"), {&kept}));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(kept)), out);
    ui.shown.clear();
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows) r.array_value().at(2) = Value(true);
        return true;
    };
    d.click("PBGROUPLIST");
    w->MGLIST = "/G01/G09/";  // and a group code no longer in the group table
    ui.shown.clear();
    d.click("PUSHOKBUTTON");
    EXPECT_FALSE(w->alive());
    // The plain records with bar codes, zipped; the product lines told, no
    // CSV file left.
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + out + "\\S2803124.zip:\r\nS2803124.csv: 3 rows"});
    EXPECT_FALSE(std::filesystem::exists(out + "/S2803124.csv"));
    int status = 0;
    const std::string inside = vrqtest::run("unzip -p '" + out + "/S2803124.zip' S2803124.csv", &status);
    EXPECT_EQ(status, 0);
    std::string expected;
    for (const std::string& rec : records(true)) expected += rec + "\r\n";
    EXPECT_TRUE(inside == expected) << inside;

    // The period again with no group ticked: a file without product lines
    // over the archive on disk asks first, and No leaves it as it was.
    const std::string archive = testkit::read_file(out + "/S2803124.zip");
    auto again = rt::ref_cast<transfer::OBRIXEXPORTTXTSALES>(rt::create("OBRIXEXPORTTXTSALES"_sym, {Value(main)}));
    again->PATH = out;
    again->SHOW({Value(false)});
    Dialog e = robot->driver(*again);
    e.set("ZZDATEFROM", "28/12/2014");
    e.set("ZZDATEUPTO", "03/01/2015");
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows) r.array_value().at(2) = Value(false);
        return true;
    };
    e.click("PBGROUPLIST");
    ui.shown.clear();
    ui.yes_no_answers = {false};
    e.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{"yesno: No product of the chosen groups found for the period 28/12/2014 "
                                                "to 03/01/2015.\r\n" + out + "\\S2803124.zip is on disk from an "
                                                "earlier export.\r\nReplace it with a file that holds no product lines?"});
    EXPECT_EQ(testkit::read_file(out + "/S2803124.zip"), archive);
    EXPECT_FALSE(std::filesystem::exists(out + "/S2803124.csv"));
}

// The serial, product name and batch number of each T2 record.
std::vector<std::string> batch_records(const std::vector<std::string>& t2) {
    std::vector<std::string> out;
    for (const std::string& rec : t2) {
        std::vector<std::string> f;
        std::stringstream fs(rec);
        for (std::string x; std::getline(fs, x, '|');) f.push_back(rt::alltrim(x));
        out.push_back(f.size() > 5 ? f[1] + "|" + f[2] + "|" + f[5] : rec);
    }
    return out;
}

// A stock line whose batch is missing from the batch table counts as the
// product's blank-numbered batch: a product that has such a batch gets one
// T2 for it, whether the batch is met first on its own line, on a line of a
// missing batch or in the batch pass, and the serials run on without a gap.
TEST_F(ObrixKn, LinesOfMissingBatchesAreTheProductsBlankBatch) {
    auto bh = open("BATCH", Value(2));
    add(*bh, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("")}, {"BHOPQTY", Value(3)}});
    add(*bh, {{"BHPDCODE", Value("P3")}, {"BHNO", Value("")}, {"BHOPQTY", Value(4)}});
    bh->CLOSE();
    auto st = open("STOCK", Value(2));
    for (const auto& [d, bhno] : {std::pair{29, ""}, std::pair{30, "qq"}})
        add(*st, {{"STSR", Value("C")},
                  {"STSERIES", Value("b")},
                  {"STSEQNO", Value(d)},
                  {"STDATE", date(2014, 12, d)},
                  {"STPDCODE", Value("P3")},
                  {"STBHNO", Value(bhno)},
                  {"STQTYIN", Value(1)}});
    st->CLOSE();
    transfer::SalesFile f;
    ASSERT_TRUE(transfer::gather_sales_kn(
        {date(2014, 12, 28).date_value(), date(2015, 1, 3).date_value(), "/G01/", "ST9"}, f, false));
    EXPECT_EQ(batch_records(f.t2),
              (std::vector<std::string>{"1|PARA  500|B1", "2|PARA  500|B2", "3|PARA  500|", "4|SYRUP|", "5|SYRUP|B9"}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ObrixKn, NoGroupAndNoDocumentsGiveTheFramingRecordsOnly) {
    auto w = window(false);
    w->MGLIST = "/";
    w->DATEFROM = date(2015, 2, 5);
    w->DATEUPTO = date(2015, 2, 20);
    ASSERT_TRUE(w->EXPORTSALES());
    std::string expected;
    for (const char* rec : {"H1", "F1|COMPLETED", "H2", "F2|COMPLETED", "H3", "F3|COMPLETED", "FF|KES03"}) {
        const std::string r = rec[0] == 'H' ? std::string(rec) + "|1.0|ST 9 |05022015|20022015" : rec;
        expected += scramble(r + "\r\n");  // each ending in bytes 141 138
    }
    int status = 0;
    EXPECT_TRUE(vrqtest::run("unzip -p '" + out + "/S0520025.zip' S0520025.TXT", &status) == expected);
    EXPECT_EQ(status, 0);
}

// The group picker confirmed with no group ticked leaves "/": the window
// takes it as a choice and the export writes the file without products,
// with the period's documents, and says that it has no product lines. Over
// an archive of the period on disk such a file asks first: No keeps it.
TEST_F(ObrixKn, WindowRunsTheExportForAConfirmedEmptyGroupChoice) {
    const std::string none =
        "No product of the chosen groups found for the period 28/12/2014 to 03/01/2015.\r\n";
    auto w = window(false);
    Dialog d = pick_groups(*w, [](const std::string&) { return false; });
    ASSERT_EQ(w->MGLIST, "/");
    ok_scrambled(d);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(boxes().back(), "info: " + none + "The file holds no product lines.");
    int status = 0;
    EXPECT_TRUE(vrqtest::run("unzip -p '" + out + "/S2803124.zip' S2803124.TXT", &status) ==
                scrambled_records([](const std::string& rec) { return rec[0] != 'T' || rec[1] == '3'; }));
    EXPECT_EQ(status, 0);

    // The period with its products, then the empty choice again.
    auto full = window(false);
    Dialog f = pick_groups(*full, [](const std::string& code) { return code == "G01"; });
    ok_scrambled(f);
    const std::string archive = out + "/S2803124.zip";
    const std::string kept = vrqtest::run("cat '" + archive + "'");
    ui.shown.clear();
    ui.yes_no_answers = {false};
    auto again = window(false);
    Dialog e = pick_groups(*again, [](const std::string&) { return false; });
    ok_scrambled(e);
    ASSERT_EQ(ui.shown.size(), 2u) << boxes().back();  // the picker, then the question
    EXPECT_EQ(boxes().back(), "yesno: " + none + typed_out() +
                                  "\\S2803124.zip is on disk from an earlier export.\r\nReplace it with a file that "
                                  "holds no product lines?");
    EXPECT_TRUE(vrqtest::run("cat '" + archive + "'") == kept);
}

}  // namespace
