// What the transfer's tests share: a first- or second-edition company with
// the masters of a month's transfer, and readers we did not write (Debian's
// python3-dbfread for the files, unzip for the archives).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/curcompany.h"
#include "tables/testkit.h"
#include "transfer/filelimit.h"
#include "transfer/recordedkit.h"
#include "transfer/windows/register.h"
#include "transfer/vrqrun.h"

namespace vrqtest {

using transfertest_limits::FileSizeLimit;

using namespace tablestest;
using rt::Value;

// The output of a shell command (stdout), and its exit status.
inline std::string run(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int rc = pclose(p);
    if (status) *status = rc;
    return out;
}

// The rows of a DBF as python3-dbfread reads them: the named fields of each
// row joined by "|", texts as stored without trailing blanks, numbers as
// Python prints them, dates as yyyy-mm-dd, empty dates as None.
// The progress steps of a run, each as "step/steps title: text".
struct StepLog {
    std::vector<std::string> lines;
    vrq::Steps steps() {
        return [this](int step, int count, const std::string& title, const std::string& text) {
            lines.push_back(std::to_string(step) + "/" + std::to_string(count) + " " + title + ": " + text);
        };
    }
};

inline std::vector<std::string> dbfread(const std::string& path, const std::string& fields) {
    const std::string script =
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1], char_decode_errors='replace')\n"
        "names = sys.argv[2].split(',')\n"
        "for r in t:\n"
        "    print('|'.join(str(r[n]).rstrip() if r[n] is not None else 'None' for n in names))\n";
    int status = 0;
    const std::string out = run("/usr/bin/python3 -c \"" + script + "\" '" + path + "' '" + fields + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << out;
    std::vector<std::string> rows;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        rows.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

// A company folder with the masters of the transfers: groups G01 to G03,
// products P1 (G01), P2 (G02), P3 (G03), tax types T1 (local 5%) and T2
// (central 4%), batches B1 of P1 (expiry March 2027) and B2 of P2 (none),
// customers C001 and C002, the company's state KERALA.
class VrqFixture : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        transfer_windows::register_classes();
        auto company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(Value(company), "STATE"_sym, Value("KERALA"));
        GOCURCOMPANY = Value(company);
        masters();
    }

    void rows(const char* cls, std::initializer_list<Row> rs) {
        auto t = open(cls, Value(2));
        ASSERT_TRUE(t->used()) << cls;
        for (const Row& r : rs) add(*t, r);
        t->CLOSE();
    }

    // Rows appended and then deleted: cancelled documents.
    void deleted_rows(const char* cls, std::initializer_list<Row> rs) {
        auto t = open(cls, Value(2));
        ASSERT_TRUE(t->used()) << cls;
        for (const Row& r : rs) {
            add(*t, r);
            ASSERT_TRUE(t->RECLOCK(Value()));
            t->delete_record();
            t->COMMITANDUNLOCK();
        }
        t->CLOSE();
    }

    void masters() {
        rows("GROUP", {{{"GPCODE", Value("G01")}, {"GPNAME", Value("Alpha Pharma")}},
                       {{"GPCODE", Value("G02")}, {"GPNAME", Value("Beta Labs")}},
                       {{"GPCODE", Value("G03")}, {"GPNAME", Value("Gamma Foods")}}});
        rows("PRODUCT", {{{"PDCODE", Value("P1")},
                          {"PDGPCODE", Value("G01")},
                          {"PDNAME", Value("PARACETAMOL 500")},
                          {"PDPACKING", Value("10X10")}},
                         {{"PDCODE", Value("P2")},
                          {"PDGPCODE", Value("G02")},
                          {"PDNAME", Value("COUGH SYRUP")},
                          {"PDPACKING", Value("100ML")}},
                         {{"PDCODE", Value("P3")},
                          {"PDGPCODE", Value("G03")},
                          {"PDNAME", Value("RICE BRAN")},
                          {"PDPACKING", Value("1KG")}}});
        rows("TAXTYPE", {{{"TXSEQNO", Value("T1")}, {"TXRSTRATE", Value(5)}, {"TXCSTFLAG", Value(false)}},
                         {{"TXSEQNO", Value("T2")}, {"TXRSTRATE", Value(4)}, {"TXCSTFLAG", Value(true)}}});
        rows("BATCH", {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHEXPIRY", date(2027, 3, 1)}},
                       {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B2")}}});
        rows("CUSTOMER", {{{"CUCODE", Value("C001")},
                           {"CUNAME", Value("CITY MEDICALS")},
                           {"CUADDRESS1", Value("12 MG ROAD")},
                           {"CUADDRESS2", Value("NEAR BUS STAND")},
                           {"CUADDRESS3", Value("WARD 4")},
                           {"CUSTATION", Value("KOCHI")},
                           {"CUPINCODE", Value("682001")},
                           {"CUPHONE", Value("0484-222333")}},
                          {{"CUCODE", Value("C002")},
                           {"CUNAME", Value("RURAL STORES")},
                           {"CUSTATION", Value("ALUVA")},
                           {"CUPINCODE", Value("683101")},
                           {"CUPHONE", Value("0484-111")}}});
    }

    std::string file(const std::string& name) { return dir.file(name); }

    // The box of a run that found rows: the company folder, then each file
    // with its rows, the closing row not counted.
    std::string written(std::initializer_list<std::pair<const char*, long>> files) {
        std::string text = "Written in " + dir.win().substr(0, dir.win().size() - 1) + ":";
        for (const auto& [name, rows] : files)
            text += "\r\n" + std::string(name) + ": " + std::to_string(rows) + (rows == 1 ? " row" : " rows");
        return text;
    }

    // The one box of a March 2024 run of groups without sales over the
    // month's files that hold `rows` rows: the question whether to replace them.
    void expect_empty_march_asked(long rows) {
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "yesno");
        EXPECT_EQ(ui.shown[0].text, "No sales found for 03/2024 in the chosen groups.\r\nS0A12034.Dbf on disk holds " +
                                        std::to_string(rows) +
                                        " rows of that period.\r\nReplace the period's files with files that hold "
                                        "no rows?");
    }

    // The VRQ files in the company folder, each with its bytes: the files
    // of a stockist and the files a run writes aside ("~" in front).
    std::map<std::string, std::string> month_files(const std::string& stockist_part = "0A12") {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.file(""))) {
            const std::string name = e.path().filename().string();
            const bool month = name.size() > 5 && name.compare(1, stockist_part.size(), stockist_part) == 0 &&
                               std::string("SPCTDMR").find(name[0]) != std::string::npos;
            if ((!month && name[0] != '~') || name.ends_with(".LCK")) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            out[name] = bytes.str();
        }
        return out;
    }

    // The month's files of the stockist (their final names) against the
    // copies recorded under `record` (recordedkit.h).
    void expect_recorded(const std::string& record, const std::string& stockist_part = "0A12") {
        std::vector<std::string> files;
        for (const auto& [name, bytes] : month_files(stockist_part))
            if (name[0] != '~') files.push_back(dir.file(name));
        ASSERT_FALSE(files.empty());
        recordedkit::expect_recorded(record, files);
    }

    // A first-edition March 2024: invoices of the three kinds, one on the
    // first and one on the last day, one before and one after the month, a
    // cancelled one, a return line under an invoice's number, a customer
    // without code, a product of a group not chosen, and two live
    // distribution invoices that share series B and number 7.
    void first_edition_month() {
        rows("CMHDR",
             {{{"SISERIES", Value("A")},
               {"SINO", Value(1)},
               {"SIDATE", date(2024, 3, 1)},
               {"SISTOCKIST", Value("C001")}},
              {{"SISERIES", Value("A")},
               {"SINO", Value(2)},
               {"SIDATE", date(2024, 2, 29)},
               {"SISTOCKIST", Value("C002")}},
              {{"SISERIES", Value("A")}, {"SINO", Value(3)}, {"SIDATE", date(2024, 3, 31)}, {"SISTOCKIST", Value("")}},
              {{"SISERIES", Value("A")},
               {"SINO", Value(4)},
               {"SIDATE", date(2024, 4, 1)},
               {"SISTOCKIST", Value("C001")}}});
        deleted_rows("CMHDR", {{{"SISERIES", Value("A")},
                                {"SINO", Value(5)},
                                {"SIDATE", date(2024, 3, 15)},
                                {"SISTOCKIST", Value("C002")}}});
        rows("SIHDR", {{{"SISERIES", Value("B")},
                        {"SINO", Value(7)},
                        {"SIDATE", date(2024, 3, 10)},
                        {"SISTOCKIST", Value("C001")}},
                       {{"SISERIES", Value("B")},
                        {"SINO", Value(7)},
                        {"SIDATE", date(2024, 3, 20)},
                        {"SISTOCKIST", Value("C002")}}});
        rows("SI2HDR", {{{"SISERIES", Value("C")},
                         {"SINO", Value(9)},
                         {"SIDATE", date(2024, 3, 15)},
                         {"SISTOCKIST", Value("C002")}}});
        auto line = [](const char* sr, const char* series, int no, Value day, const char* pd, const char* bh,
                       double qty, double free, double disc, double rate, const char* tax) {
            return Row{{"STSR", Value(sr)},     {"STSERIES", Value(series)}, {"STSEQNO", Value(no)},
                       {"STDATE", day},         {"STPDCODE", Value(pd)},     {"STBHNO", Value(bh)},
                       {"STQTYIN", Value(qty)}, {"STFREEQTY", Value(free)},  {"STDISCOUNT", Value(disc)},
                       {"STRATE", Value(rate)}, {"STTXSEQNO", Value(tax)}};
        };
        rows("STOCK", {line("C", "A", 1, date(2024, 3, 1), "P1", "B1", 20, 5.25, 10, 12.5, "T1"),
                       line("C", "A", 1, date(2024, 3, 1), "P3", "", 4, 0, 0, 9, "T1"),
                       line("C", "A", 2, date(2024, 2, 29), "P1", "B1", 7, 0, 0, 12.5, "T1"),
                       line("C", "A", 3, date(2024, 3, 31), "P2", "B2", 3, 0, 0, 40, "T2"),
                       line("C", "A", 4, date(2024, 4, 1), "P2", "B2", 8, 0, 0, 40, "T2"),
                       line("R", "A", 1, date(2024, 3, 5), "P1", "B1", 2, 0, 0, 12.5, "T1"),
                       line("S", "B", 7, date(2024, 3, 10), "P1", "B1", 2, 0, 0, 11, "T1"),
                       line("S", "B", 7, date(2024, 3, 20), "P2", "B2", 1, 0, 0, 41, "T2"),
                       line("A", "C", 9, date(2024, 3, 15), "P1", "B1", 0, 3, 0, 12.5, "T1")});
        deleted_rows("STOCK", {line("C", "A", 5, date(2024, 3, 15), "P2", "B2", 6, 0, 0, 40, "T2")});
    }

    // The same month in a second-edition company: wholesale invoices of
    // C_INVHDR with their lines in C_STOCK.
    void second_edition_month() {
        rows("C_INVHDR",
             {{{"SISSR", Value("A")}, {"SISEQNO", Value(123)}, {"SIDATE", date(2024, 3, 1)}, {"CUCD", Value("C001")}},
              {{"SISSR", Value("A")}, {"SISEQNO", Value(124)}, {"SIDATE", date(2024, 2, 29)}, {"CUCD", Value("C002")}},
              {{"SISSR", Value("A")}, {"SISEQNO", Value(125)}, {"SIDATE", date(2024, 3, 31)}, {"CUCD", Value("")}},
              {{"SISSR", Value("A")}, {"SISEQNO", Value(126)}, {"SIDATE", date(2024, 4, 1)}, {"CUCD", Value("C001")}},
              {{"SISSR", Value("B")}, {"SISEQNO", Value(7)}, {"SIDATE", date(2024, 3, 10)}, {"CUCD", Value("C001")}},
              {{"SISSR", Value("B")}, {"SISEQNO", Value(7)}, {"SIDATE", date(2024, 3, 20)}, {"CUCD", Value("C002")}},
              {{"SISSR", Value("B")},
               {"SISEQNO", Value(123456)},
               {"SIDATE", date(2024, 3, 12)},
               {"CUCD", Value("C002")}}});
        deleted_rows(
            "C_INVHDR",
            {{{"SISSR", Value("A")}, {"SISEQNO", Value(127)}, {"SIDATE", date(2024, 3, 15)}, {"CUCD", Value("C002")}}});
        auto line = [](const char* sr, const char* series, int no, Value day, const char* pd, const char* bh,
                       double qty, double free, double disc, double rate, const char* tax) {
            return Row{{"STSR", Value(sr)},     {"STSEQSR", Value(series)}, {"STSEQNO", Value(no)},
                       {"STDATE", day},         {"PDCD", Value(pd)},        {"BHNO", Value(bh)},
                       {"TOTQTY1", Value(qty)}, {"STFREEQTY", Value(free)}, {"DISCRT", Value(disc)},
                       {"RATE", Value(rate)},   {"TXCD", Value(tax)}};
        };
        rows("C_STOCK", {line("I", "A", 123, date(2024, 3, 1), "P1", "B1", 20, 5.25, 10, 12.5, "T1"),
                         line("I", "A", 123, date(2024, 3, 1), "P3", "", 4, 0, 0, 9, "T1"),
                         line("I", "A", 124, date(2024, 2, 29), "P1", "B1", 7, 0, 0, 12.5, "T1"),
                         line("I", "A", 125, date(2024, 3, 31), "P2", "B2", 3, 0, 0, 40, "T2"),
                         line("I", "A", 126, date(2024, 4, 1), "P2", "B2", 8, 0, 0, 40, "T2"),
                         line("R", "A", 123, date(2024, 3, 5), "P1", "B1", 2, 0, 0, 12.5, "T1"),
                         line("I", "B", 7, date(2024, 3, 10), "P1", "B1", 2, 0, 0, 11, "T1"),
                         line("I", "B", 7, date(2024, 3, 20), "P2", "B2", 1, 0, 0, 41, "T2"),
                         line("I", "B", 123456, date(2024, 3, 12), "P2", "B2", 5, 1, 0, 39, "T2")});
        deleted_rows("C_STOCK", {line("I", "A", 127, date(2024, 3, 15), "P2", "B2", 6, 0, 0, 40, "T2")});
    }

    // February 1 to March 25, 2024: invoices on both ends of the range and
    // one on each side of it, a cancelled one, two live invoices B/8 of
    // different days, an excise method, a return to a supplier with a
    // product the master does not know, and a credit note's lines under the
    // return's sub-series and number.
    void purchase_period() {
        rows("ACCOUNT", {{{"ACISNO", Value("S001")}, {"ACNAME", Value("PHARMA DISTRIBUTORS")}},
                         {{"ACISNO", Value("S002")}, {"ACNAME", Value("LAB SUPPLY CO")}}});
        rows("PURMAS", {{{"PMNAME", Value("EXCISE")}, {"PMEXFLAG", Value("E")}},
                        {{"PMNAME", Value("LOCAL")}, {"PMEXFLAG", Value("")}}});
        auto head = [](const char* series, int no, Value day, const char* sup, const char* method, const char* bill) {
            return Row{{"PISERIES", Value(series)}, {"PISEQNO", Value(no)},      {"PIDATE", day},
                       {"PISPCD", Value(sup)},      {"PIPMNAME", Value(method)}, {"PIINVNO", Value(bill)}};
        };
        rows("PIHDR", {head("A", 1, date(2024, 2, 1), "S001", "Excise", "INV-77"),
                       head("A", 2, date(2024, 3, 25), "S002", "LOCAL", "B-9"),
                       head("A", 3, date(2024, 3, 26), "S002", "LOCAL", "B-10"),
                       head("A", 4, date(2024, 1, 31), "S001", "LOCAL", "B-1"),
                       head("B", 8, date(2024, 3, 5), "S001", "LOCAL", "K-5"),
                       head("B", 8, date(2024, 3, 6), "S002", "LOCAL", "K-6")});
        deleted_rows("PIHDR", {head("A", 5, date(2024, 3, 10), "S001", "LOCAL", "X-1")});
        auto line = [](const char* series, int no, Value day, const char* pd, const char* bh, double qty, double free,
                       double rate, double excise) {
            return Row{{"STSR", Value("P")},    {"STSERIES", Value(series)},
                       {"STSEQNO", Value(no)},  {"STDATE", day},
                       {"STPDCODE", Value(pd)}, {"STBHNO", Value(bh)},
                       {"STQTYIN", Value(qty)}, {"STFREEQTY", Value(free)},
                       {"STRATE", Value(rate)}, {"STEXTDON", Value(excise)}};
        };
        rows("STOCK", {line("A", 1, date(2024, 2, 1), "P1", "B1", 10, 2, 8.5, 0.75),
                       line("A", 1, date(2024, 2, 1), "P2", "B2", 5, 0, 30, 1),
                       line("A", 2, date(2024, 3, 25), "P3", "", 4, 1, 20, 2),
                       line("A", 3, date(2024, 3, 26), "P3", "", 9, 0, 20, 0),
                       line("A", 4, date(2024, 1, 31), "P1", "B1", 9, 0, 8, 0),
                       line("B", 8, date(2024, 3, 5), "P2", "B2", 1, 0, 30, 0),
                       line("B", 8, date(2024, 3, 6), "P1", "B1", 3, 0, 8.5, 0)});
        deleted_rows("STOCK", {line("A", 5, date(2024, 3, 10), "P2", "B2", 7, 0, 30, 0)});
        rows("CR2HDR", {{{"CHSERIES", Value("t")},
                         {"CHSSR", Value("X")},
                         {"CHSEQNO", Value(3)},
                         {"CHDATE", date(2024, 3, 12)},
                         {"CHSTOCKIST", Value("S002")}}});
        auto ret = [](const char* series, const char* pd, const char* bh, double qty, double price) {
            return Row{{"CDSERIES", Value(series)},   {"CDSSR", Value("X")},    {"CDSEQNO", Value(3)},
                       {"CDDATE", date(2024, 3, 12)}, {"CDPDCODE", Value(pd)},  {"CDBHNO", Value(bh)},
                       {"CDQTY", Value(qty)},         {"CDPRICE", Value(price)}};
        };
        rows("CR2DTL", {ret("t", "P1", "B1", 2, 8.5), ret("t", "P9", "", 1, 15), ret("c", "P2", "B2", 4, 30)});
    }
};

}  // namespace vrqtest
