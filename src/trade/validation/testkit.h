// What the stock repairs' tests share: a distributor's company folder of
// the first edition (products, batches, the stock ledger and the
// adjustment headers opened), rows added by hand, and the tables read back
// by dbfread.
#pragma once

#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "trade/testkit.h"

namespace validationtest {

using namespace tradetest;

// A test first adds rows with the helpers, then calls commit_all, runs its routine and compares
// the lists read back from the files. The files are read apart from the open servers, so a change
// still held by a server may not show.
class StockRepairs : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> products, stock, headers;

    // The dates make a year from 1 April 2026 to 31 March 2027 with the current date inside it, so
    // a row dated 31 March 2026 falls before the year.
    void SetUp() override {
        TradeFixture::SetUp();
        set_global("STARTFY"_sym, date(2026, 4, 1));
        set_global("ENDFY"_sym, date(2027, 3, 31));
        set_global("CURRENTDATE"_sym, date(2026, 9, 15));
        set_global("ISKNRUNNING"_sym, Value(true));
        set_sys("DEFAULTSSR"_sym, Value("A"));
        set_sys("DEFLOCATION"_sym, Value("01"));
        products = open("PRODUCT", Value(2));
        stock = open("STOCK", Value(2));
        headers = open("ADJHDR", Value(2));
        // A table that did not open is a fatal failure here, and the test body is then not run.
        for (auto* t : {&products, &stock, &headers}) ASSERT_TRUE((*t)->used());
    }
    void product(const char* code, const char* name) {
        add(*products, {{"PDCODE", Value(code)},
                        {"PDNAME", Value(name)},
                        {"PDOPQTY", Value(0)},
                        {"PDOPFRQTY", Value(0)},
                        {"PDCURQTY", Value(0)},
                        {"PDCURFRQTY", Value(0)},
                        {"PDPRINTORD", Value(0)}});
    }
    void batch_row(const char* code, const char* no, const Row& given) {
        Row row{{"BHPDCODE", Value(code)}, {"BHNO", Value(no)},       {"BHOPQTY", Value(0)},
                {"BHOPFRQTY", Value(0)},   {"BHCURQTY", Value(0)},    {"BHCURFRQTY", Value(0)}};
        // The given fields follow the defaults, so one named in both stands in the row twice, the
        // 0 first and the test's value after it: {"BHCURQTY", 5} makes seven entries.
        row.insert(row.end(), given.begin(), given.end());
        add(*batches, row);
    }
    // The rows share number 1 and series A, the value SetUp gives DEFAULTSSR. The day is a Value,
    // so a test may pass something other than a date.
    void line(const char* code, const char* no, const char* sr, double qty, Value day, double free = 0) {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(1)},
                     {"STDATE", day},
                     {"STPDCODE", Value(code)},
                     {"STBHNO", Value(no)},
                     {"STQTYIN", Value(qty)},
                     {"STFREEQTY", Value(free)}});
    }
    std::string path(const char* name) { return os::find_case_insensitive(dir.str(), name); }
    // The tables as another reader sees them.
    std::vector<std::string> read(const char* file, const char* fields) {
        auto rows = testkit::rows_by_dbfread(path(file), fields);
        if (!rows) {
            // A fatal assertion cannot stand in a function that returns a value, so the failure is
            // recorded and the empty list goes back; a missing reader is thus not taken for an
            // empty table.
            ADD_FAILURE() << "dbfread is not installed";
            return {};
        }
        return *rows;
    }
    std::vector<std::string> batch_rows() { return read("BATCH.DBF", "BHPDCODE,BHNO,BHCURQTY,BHCURFRQTY"); }
    std::vector<std::string> product_rows() {
        return read("PRODUCT.DBF", "PDCODE,PDOPQTY,PDOPFRQTY,PDCURQTY,PDCURFRQTY,PDPRINTORD,PDMODIFYDT");
    }
    std::vector<std::string> stock_rows() {
        return read("STOCK.DBF", "STSR,STSEQNO,STDATE,STPDCODE,STBHNO,STSERIES,STLOCCODE,STQTYIN,STRATE,STMRP");
    }
    std::vector<std::string> header_rows() { return read("ADJHDR.DBF", "ADSR,ADSERIES,ADSEQNO,ADDATE,ADNETAMT"); }
    // Every write of the test reaches the files before a routine runs.
    void commit_all() {
        for (auto* t : {&products, &batches, &stock, &headers}) (*t)->commit();
    }
};

}  // namespace validationtest
