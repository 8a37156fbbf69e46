// The OBRIX sales file of second-edition data end to end, and the stock
// helpers it uses.
#include "transfer/obrixsales.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/dbf/workarea.h"
#include "platform/os/archive.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/obrixkn.h"
#include "transfer/testkit.h"
#include "transfer/windows/obrix.h"

namespace {

using namespace transfertest;
using tablestest::add;
using tablestest::date;

class ObrixSales : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        set_global("EPSILON"_sym, Value(0.01));
    }

    // The company, and its OBRIX export window opened from the menu for
    // the stockist 0123.
    Dialog company_window() {
        company();
        rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQEMPTYMENUBRASKSEP"_sym, {Value(main)})));
        answer_stockist("0123");
        frame().choose_menu("OBRIX Data Transfer(Brask)/Export Data For OBRIX");
        return robot->find(Match::cls("OBRIXEXPORTTXTSALESSEP"));
    }

    void company() {
        auto gp = open("GROUP", Value(2));
        add(*gp, {{"GPCODE", Value("G01")}, {"GPNAME", Value("ALPHA, PHARMA")}});
        add(*gp, {{"GPCODE", Value("G02")}, {"GPNAME", Value("BETA")}});
        gp->CLOSE();
        auto pd = open("PRODUCT", Value(2));
        add(*pd, {{"PDCODE", Value("P1")},
                  {"PDNAME", Value("PARACETAMOL, 500")},
                  {"PDPACKING", Value("10X10")},
                  {"UPC", Value("890")},
                  {"PDGPCODE", Value("G01")},
                  {"PDOPQTY", Value(100)},
                  {"PDSTXSEQNO", Value("T5")},
                  {"PDLOWUNIT", Value(10.0)}});
        add(*pd, {{"PDCODE", Value("P2")},
                  {"PDNAME", Value("OLD DROPS")},
                  {"PDGPCODE", Value("G01")},
                  {"PDDISDT", date(2014, 3, 31)}});  // discontinued before the period
        add(*pd, {{"PDCODE", Value("P3")}, {"PDNAME", Value("OTHER")}, {"PDGPCODE", Value("G02")}});
        pd->CLOSE();
        auto tx = open("TAXTYPE", Value(2));
        add(*tx, {{"TXSEQNO", Value("T5")}, {"TXRSTRATE", Value(4.0)}, {"TXABTRATE", Value(1.0)}});
        tx->CLOSE();
        auto bh = open("BATCH", Value(2));
        add(*bh, {{"BHPDCODE", Value("P1")},
                  {"BHNO", Value("B1")},
                  {"BHOPQTY", Value(100)},
                  {"BHEXPIRY", date(2016, 3, 31)},
                  {"BHSPRICE", Value(10.0)},
                  {"BHTPRICE", Value(9.0)},
                  {"BHMRP", Value(12.0)}});
        add(*bh, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHOPQTY", Value(20)}});
        add(*bh, {{"BHPDCODE", Value("P1")},
                  {"BHNO", Value("B3")},
                  {"BHSPRICE", Value(11.0)},
                  {"BHTPRICE", Value(10.0)},
                  {"BHMRP", Value(13.0)}});
        bh->CLOSE();
        auto su = open("SUPPLIER", Value(2));
        add(*su, {{"SUCODE", Value("S01")}, {"SUNAME", Value("APEX, DISTRIBUTORS")}});
        su->CLOSE();
        auto st = open("C_STOCK", Value(2));
        auto line = [&](const char* sr, int y, int m, int d, double q1, double q2, double free) {
            add(*st, {{"STSR", Value(sr)},
                      {"STSEQSR", Value("A")},
                      {"STSEQNO", Value(1)},
                      {"STDATE", date(y, m, d)},
                      {"PDCD", Value("P1")},
                      {"BHNO", Value("B1")},
                      {"TOTQTY1", Value(q1)},
                      {"TOTQTY2", Value(q2)},
                      {"CONVFACTOR", Value(10)},
                      {"STFREEQTY", Value(free)}});
        };
        line("I", 2014, 4, 10, 5, 0, 0);   // before the period: part of its opening
        line("I", 2014, 5, 2, 10, 5, 1);   // a sale of 10.5 packs and 1 free
        line("P", 2014, 5, 10, 20, 0, 0);  // a purchase
        line("R", 2014, 5, 20, 2, 0, 0);   // a sales return
        line("I", 2014, 6, 1, 7, 0, 0);    // after the period
        st->CLOSE();
        old_table("C_PIHDR.DBF",
                  {"PHSSR C 1 0", "PHSEQNO N 6 0", "PHDATE D 8 0", "SUPCD C 7 0", "BILLNO C 10 0", "BILLDT D 8 0",
                   "NETAMT N 10 2"},
                  {{{"PHSSR", Value("P")},
                    {"PHSEQNO", Value(9)},
                    {"PHDATE", date(2014, 5, 10)},
                    {"SUPCD", Value("S01")},
                    {"BILLNO", Value("INV,77")},
                    {"BILLDT", date(2014, 5, 9)},
                    {"NETAMT", Value(250.5)}},
                   {{"PHSSR", Value("P")},
                    {"PHSEQNO", Value(10)},
                    {"PHDATE", date(2014, 6, 2)},
                    {"SUPCD", Value("S01")},
                    {"BILLNO", Value("INV78")},
                    {"NETAMT", Value(10.0)}}});
        make_tag("C_PIHDR.DBF", "PH_DT", "DTOS(PHDATE)+PHSSR+Padl(PHSEQNO,6,'0')");
    }

    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find("\r\n", start);
            std::string line = text.substr(start, end - start), joined, field;
            std::stringstream fs(line);
            while (std::getline(fs, field, '|')) joined += (joined.empty() ? "" : "|") + rt::alltrim(field);
            out.push_back(joined);
            start = end == std::string::npos ? text.size() : end + 2;
        }
        return out;
    }
};

TEST_F(ObrixSales, SecondEditionSalesFileOfTheChosenGroups) {
    Dialog d = company_window();
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows) {
            rt::Array row = r.array_value();
            row.at(2) = Value(rt::alltrim(rt::string_or_empty(row.get(1))) == "G01");
        }
        return true;
    };
    d.click("PBGROUPLIST");
    d.set("ZZDATEFROM", "01/05/2014");
    d.set("ZZDATEUPTO", "31/05/2014");
    d.set("PATH", drive_form());
    d.click("PUSHOKBUTTON");
    ui.shown.erase(ui.shown.begin());  // the group list
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + drive_form() + "S0131054.zip:\r\nS0131054.TXT: 1 row"});
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("S0131054.TXT")));
    const std::string zip = dir.file("S0131054.zip");
    ASSERT_TRUE(std::filesystem::exists(zip));
    EXPECT_EQ(std::system(("unzip -tq '" + zip + "' >/dev/null").c_str()), 0);
    ASSERT_TRUE(os::extract_zip(zip, dir.file("got")).ok());
    std::ifstream in(dir.file("got/S0131054.TXT"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // Worked out by hand. Opening: 100 of the year less the 5 sold on 10
    // April = 95.00; sales 10 packs + 5 of 10 loose = 10.50 with 1 free;
    // return 2, purchase 20; closing 95 - 10.5 + 20 + 2 = 106.50. Batch B1
    // on 1 June: 100 - 5 - 10.5 + 20 + 2 = 106.5 = 106 whole packs; B2 keeps
    // its 20; B3 has none and gets no line, but its rates are the last seen.
    const std::vector<std::string> expected = {
        "H1|1.0|0123|01052014|31052014",
        "T1|1|G01|ALPHA  PHARMA|P1|PARACETAMOL  500|10X10|890|11.00|10.00|13.00|95.00|10.50|1.00|2.00|0|0|0|5.00000|"
        "20.00|0|0|0|106.50",
        "F1|COMPLETED",
        "H2|1.0|0123|01052014|31052014",
        "T2|1|PARACETAMOL  500|10X10|890|B1|31032016|106",
        "T2|2|PARACETAMOL  500|10X10|890|B2||20",
        "F2|COMPLETED",
        "H3|1.0|0123|01052014|31052014",
        "T3|1|S01|APEX  DISTRIBUTORS|INV,77|09052014|250.50",
        "F3|COMPLETED",
        "FF|KES03",
    };
    EXPECT_EQ(lines(s.str()), expected);
    recordedkit::expect_recorded("obrix-qx", {zip});
}

// On a full disk the second edition's run names the file it could not
// write and the full disk, and leaves no file of the period.
TEST_F(ObrixSales, AFullDiskNamesTheFileAndTheFullDisk) {
    Dialog d = company_window();
    ui.on_select = [](const rt::Array&, const rt::Array&) { return true; };
    d.click("PBGROUPLIST");
    d.set("ZZDATEFROM", "01/05/2014");
    d.set("ZZDATEUPTO", "31/05/2014");
    d.set("PATH", drive_form());
    ui.shown.clear();
    {
        FileSizeLimit full(64);
        d.click("PUSHOKBUTTON");
    }
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(boxes().back(), "error: The OBRIX file " + drive_form() +
                                  "S0131054.TXT could not be written; nothing was exported.\r\nThe disk is full.");
    EXPECT_FALSE(std::filesystem::exists(dir.file("S0131054.TXT")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("S0131054.zip")));
}

// A line whose batch is missing from the batch table counts as the
// product's blank-numbered batch, which this product has: one T2 for it,
// and the serials run on without a gap.
TEST_F(ObrixSales, SecondEditionLineOfAMissingBatchIsTheProductsBlankBatch) {
    company();
    auto bh = open("BATCH", Value(2));
    add(*bh, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("")}, {"BHOPQTY", Value(5)}});
    bh->CLOSE();
    auto st = open("C_STOCK", Value(2));
    add(*st, {{"STSR", Value("I")},
              {"STSEQSR", Value("b")},
              {"STSEQNO", Value(2)},
              {"STDATE", date(2014, 5, 3)},
              {"PDCD", Value("P1")},
              {"BHNO", Value("zz")},
              {"TOTQTY1", Value(1)}});
    st->CLOSE();
    transfer::SalesFile f;
    ASSERT_TRUE(transfer::gather_sales_brask(
        {date(2014, 5, 1).date_value(), date(2014, 5, 31).date_value(), "/G01/", "0123"}, f, true));
    // Serial and batch number of each record.
    std::vector<std::string> got;
    for (const std::string& rec : f.t2) {
        std::vector<std::string> fields;
        std::stringstream fs(rec);
        for (std::string x; std::getline(fs, x, '|');) fields.push_back(rt::alltrim(x));
        got.push_back(fields.size() > 5 ? fields[1] + "|" + fields[5] : rec);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"1|B1", "2|", "3|B2"}));
}

// Purchase invoices whose date index is gone, or products without their
// code order (the opening quantities look them up by code): the run says
// which table to index again and leaves no archive, where it used to give
// the month without its purchases or with conversions it could not find.
TEST_F(ObrixSales, SourcesWithoutTheOrdersTheRunNeedsStopIt) {
    company();
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* table;
    };
    // The purchase invoices are read last: their case comes first.
    const Case cases[] = {
        {"purchase invoices without their index", [&] { std::filesystem::remove(dir.file("C_PIHDR.CDX")); }, "C_PIHDR"},
        {"products without their code order",
         [&] {
             dbf::OpenOptions o;
             o.shared = false;
             auto a = dbf::WorkArea::open(dbf::table_path("PRODUCT", ".DBF"), o);
             ASSERT_TRUE(a->delete_order("PD_CD"));
             a->close();
         },
         "PRODUCT"},
    };
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQEMPTYMENUBRASKSEP"_sym, {Value(main)})));
    for (const Case& c : cases) {
        c.change();
        answer_stockist("0123");
        frame().choose_menu("OBRIX Data Transfer(Brask)/Export Data For OBRIX");
        Dialog d = robot->find(Match::cls("OBRIXEXPORTTXTSALESSEP"));
        ui.on_select = [](const rt::Array&, const rt::Array& rows) {
            for (const Value& r : rows) {
                rt::Array row = r.array_value();
                row.at(2) = Value(rt::alltrim(rt::string_or_empty(row.get(1))) == "G01");
            }
            return true;
        };
        d.click("PBGROUPLIST");
        ui.shown.clear();  // the group list
        d.set("ZZDATEFROM", "01/05/2014");
        d.set("ZZDATEUPTO", "31/05/2014");
        d.set("PATH", drive_form());
        d.click("PUSHOKBUTTON");
        const std::vector<std::string> said = boxes();
        ASSERT_FALSE(said.empty()) << c.what;
        EXPECT_NE(said.front().find(c.table), std::string::npos) << c.what << ": " << said.front();
        EXPECT_NE(said.front().find("Run Indexing"), std::string::npos) << c.what << ": " << said.front();
        EXPECT_FALSE(std::filesystem::exists(dir.file("S0131054.zip"))) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.file("S0131054.TXT"))) << c.what;
        ui.shown.clear();
        errors.clear();
    }
}

// The stock ledger cut short by 60 bytes (a copy broken off): its date
// index still names the last line, which the file no longer holds. The
// line is one of the product's in the month, after a line the order
// check's sample passes over, so only the walks meet it (the month's and
// the closing quantity's). The run ends with one box naming the table and
// Indexing, and the archive of an earlier run stays as it was.
TEST_F(ObrixSales, AStockLedgerCutShortEndsTheRunAndLeavesTheArchive) {
    company();
    const transfer::ObrixRequest may{date(2014, 5, 1).date_value(), date(2014, 5, 31).date_value(), "/G01/", "0123"};
    ASSERT_TRUE(transfer::export_obrix_sales_brask(may, dir.win()));
    ui.shown.clear();
    auto archives = [&] {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            if (e.path().extension() == ".zip" || e.path().extension() == ".TXT")
                out[e.path().filename().string()] = testkit::read_file(e.path().string());
        return out;
    };
    const auto earlier = archives();
    ASSERT_EQ(earlier.size(), 1u);
    {
        // Records 6 to 100: lines of another group's product after the
        // month, and two sales of P1 in it (records 50 and 100).
        auto st = open("C_STOCK", Value(2));
        for (long r = 6; r <= 100; ++r) {
            const bool p1 = r == 50 || r == 100;
            add(*st, {{"STSR", Value("I")},
                      {"STSEQSR", Value("A")},
                      {"STSEQNO", Value(3)},
                      {"STDATE", p1 ? date(2014, 5, 15) : date(2014, 6, 20)},
                      {"PDCD", Value(p1 ? "P1" : "P3")},
                      {"BHNO", Value("B1")},
                      {"TOTQTY1", Value(1)}});
        }
        st->CLOSE();
    }
    const std::string path = dir.file("C_STOCK.DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    EXPECT_FALSE(transfer::export_obrix_sales_brask(may, dir.win()));
    ::alarm(0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Data not Exported: C_STOCK.DBF: the index does not fit the "
                                                "table; run Indexing"});
    EXPECT_TRUE(archives() == earlier);
    ui.shown.clear();
    errors.clear();  // the damage reported as the table opened, and the one failed move
}

TEST_F(ObrixSales, PacksAndLooseUnitsAreNormalised) {
    struct Case {
        double packs, loose, factor;
        bool done;
        double out_packs, out_loose;
    } cases[] = {
        {3, 25, 10, true, 5, 5},
        {1, -15, 10, true, 0, -5},
        {-2, -5, 10, true, -2, -5},
        {4, 0, 0, false, 4, 0},
    };
    for (const Case& c : cases) {
        Value p(c.packs), l(c.loose);
        EXPECT_EQ(transfer::NCONV_STRIP_TABBRASK(Value(), p, l, c.factor ? Value(c.factor) : Value(0)), c.done);
        EXPECT_DOUBLE_EQ(p.number_value(), c.out_packs);
        EXPECT_DOUBLE_EQ(l.number_value(), c.out_loose);
    }
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    Value p(1), l(5);
    EXPECT_FALSE(transfer::NCONV_STRIP_TABBRASK(Value(), p, l, Value(0)));
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Convfactor Factor    0is negative or zero."});
}

TEST_F(ObrixSales, SecondEditionFileForTheOnlineService) {
    company();
    static std::vector<std::string> request;
    const_cast<rt::Class&>(TESTTRANSFERMAIN::static_class()).add_method("OMBRELMAIN"_sym, [](rt::Object&, rt::Args a) {
        request.clear();
        for (const Value& v : a)
            request.push_back(v.is_nil()       ? "NIL"
                              : v.is_logical() ? (v.logical_value() ? ".T." : ".F.")
                                               : rt::string_or_name(v));
        return Value();
    });
    auto w = rt::ref_cast<transfer::OBRIXEXPORTTXTSALESSEP>(rt::create("OBRIXEXPORTTXTSALESSEP"_sym, {Value(main)}));
    w->DATEFROM = date(2014, 5, 1);
    w->DATEUPTO = date(2014, 5, 31);
    w->MGLIST = "/G01/";
    w->PATH = dir.str();
    w->STKCODE = "0123";
    ASSERT_TRUE(w->EXPORTSALESBRASKOMBREL());
    const std::string csv = dir.file("S0131054.CSV");
    std::ifstream in(csv, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // As the scrambled file, but plain, with the opening as the product
    // keeps it (100) and the closing moved from it by the period's lines:
    // 100 - 10.5 + 20 + 2 = 111.50.
    const std::vector<std::string> expected = {
        "H1|1.0|0123|01052014|31052014",
        "T1|1|G01|ALPHA  PHARMA|P1|PARACETAMOL  500|10X10|890|11.00|10.00|13.00|100|10.50|1.00|2.00|0|0|0|5.00000|"
        "20.00|0|0|0|111.50",
        "F1|COMPLETED",
        "H2|1.0|0123|01052014|31052014",
        "T2|1|PARACETAMOL  500|10X10|890|B1|31032016|106",
        "T2|2|PARACETAMOL  500|10X10|890|B2||20",
        "F2|COMPLETED",
        "H3|1.0|0123|01052014|31052014",
        "T3|1|S01|APEX  DISTRIBUTORS|INV,77|09052014|250.50",
        "F3|COMPLETED",
        "FF|KES03",
    };
    EXPECT_EQ(lines(s.str()), expected);
    EXPECT_EQ(s.str().substr(s.str().size() - 10), "FF|KES03\r\n");
    for (char c : s.str()) EXPECT_LT(static_cast<unsigned char>(c), 128u);
    ASSERT_EQ(request.size(), 8u);
    EXPECT_EQ(request[3], "MTDFileUploads_FileUpload2010Patch");
    EXPECT_EQ(request[6], dir.str() + "\\S0131054.CSV");
    EXPECT_EQ(request[7], ".T.");               // even when the service is switched off
    EXPECT_TRUE(std::filesystem::exists(csv));  // left for the online-service program
    recordedkit::expect_recorded("obrix-qx-ombrel", {csv});
}

}  // namespace
