// Tests only: the second edition's company a purchase import writes into
// (a tax type, a supplier, two products, one batch, a product link, an
// order of the linked product) and the import of the document export of
// the folder, every bill ticked, read and written as the import window
// reads and writes them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/purchimport/docpurchase.h"
#include "exchange/purchimport/purchimport_testkit.h"
#include "exchange/register.h"
#include "tables/testkit.h"

namespace purchimport_testkit {

using namespace tablestest;

// Each entry is a field name, DBF type, width and decimals. VALUE is a character field, so a
// number or date in a row must be given as text of at most 50 characters.
inline const std::vector<Col> kDocExpo{{"DOCSR", 'C', 1, 0},    {"DOCSEQNO", 'C', 10, 0}, {"DOCISEQNO", 'N', 5, 0},
                                       {"TRNTYPE", 'C', 20, 0}, {"COLUMNID", 'C', 20, 0}, {"VALUE", 'C', 50, 0},
                                       {"FIELDID", 'C', 10, 0}, {"DOCSERIES", 'C', 1, 0}};

// SetUp seeds the masters, import_all then calls read to get bills and product mapping, completes
// the mapping and writes the bills, and dbfread shows what reached the disk. A test must put the
// document export in place before it calls read or import_all.
class ImportCompany : public tablestest::TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        // Fixed to the day import_all puts in its request, so results don't follow the clock: the
        // order below is nine days old and the batch has not expired.
        set_global("CURRENTDATE"_sym, date(2026, 12, 29));
        set_global("MACHINEID"_sym, Value("ST1"));
        set_global("CUSERCODE"_sym, Value("ADM"));
        // Commits and closes each table after adding its rows, so no server of the fixture still
        // holds it when the import opens its own.
        auto w = [](const char* cls, const char* order, std::initializer_list<Row> rows) {
            auto t = open(cls, Value(2), Value(order));
            for (const Row& r : rows) add(*t, r);
            t->commit();
            t->CLOSE();
        };
        w("TAXTYPE", "TX_NO", {{{"TXSEQNO", Value("P5")}, {"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}}});
        w("SUPPLIER", "SU_CD", {{{"SUCODE", Value("S1")}, {"SUNAME", Value("MEDI DISTRIBUTORS")}}});
        // OWN1 is the beginning of OWN10, so a lookup that compares only part of the code would
        // confuse the two.
        w("PRODUCT", "PD_CD",
          {{{"PDCODE", Value("OWN1")}, {"PDNAME", Value("PARACIP 500")}, {"PDLOWUNIT", Value(10)},
            {"PDPTXSEQNO", Value("P5")}},
           {{"PDCODE", Value("OWN10")}, {"PDNAME", Value("DOLO 650")}, {"PDLOWUNIT", Value(10)},
            {"PDPTXSEQNO", Value("P5")}, {"LOTNO", Value(555)}}});
        // The batch number is padded on the left to ten characters. Its quantities start at zero,
        // so any stock found later was added by the test.
        w("BATCH", "BH_PB",
          {{{"BHNO", Value("        B0")}, {"BHPDCODE", Value("OWN1")}, {"BHMRP", Value(30)},
            {"BHPPRICE", Value(18)}, {"BHEXPIRY", date(2028, 5, 31)}, {"BHCURQTY", Value(0)},
            {"BHCURQTY2", Value(0)}, {"BHCURFRQTY", Value(0)}, {"LOTNO", Value(0)}}});
        w("PDLINK", "PDL_SP",
          {{{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("P1")}, {"PDLMPDCODE", Value("OWN1")}}});
        w("C_FDDTL", "FD_PD",
          {{{"FDSR", Value("F")}, {"FDSSR", Value("A")}, {"PDCD", Value("OWN1")}, {"ORDERED", Value(true)},
            {"SUPPLIED", Value(false)}, {"FDDATE", date(2026, 12, 20)}, {"SUPCD", Value("S1")}}});
        for (const char* c : {"C_PIHDR", "C_STOCK", "C_CNHDR", "C_CNDTL"}) check(c);
    }

    purchimport::Bills read(rt::Array& mapping) {
        std::string problem;
        rt::Ref<DBFSERVER> t = purchimport::open_document_export(problem);
        // EXPECT, since ASSERT cannot be used in a function that returns a value; the return below
        // then leaves the mapping untouched.
        EXPECT_TRUE(t) << problem;
        if (!t) return {};
        purchimport::Bills b = purchimport::read_bills(*t, purchimport::caption_map());
        t->CLOSE();
        auto links = open("PDLINK", Value(2), Value("PDL_SP"));
        auto products = open("PRODUCT", Value(2), Value("PD_CD"));
        purchimport::collect_products(b, "S1", links.get(), products.get(), mapping);
        links->CLOSE();
        products->CLOSE();
        return b;
    }

    purchimport::WriteOutcome import_all(const std::string& series = "C",
                                         std::function<bool(long, long)> progress = {}) {
        rt::Array mapping;
        purchimport::Bills b = read(mapping);
        // Element 4 (counted from 1) is the company's own product code. A row that already has one
        // keeps it, a blank one gets OWN10, and the reference makes the change land in the mapping
        // passed to write_bills.
        for (Value& m : mapping.items())
            if (rt::alltrim(rt::string_or_empty(m.array_value().get(4))).empty())
                m.array_value().at(4) = Value("OWN10");
        purchimport::tick_all(b);
        purchimport::WriteRequest r;
        r.date = date(2026, 12, 29);
        r.supplier = "S1";
        r.series = series;
        r.progress = std::move(progress);
        return purchimport::write_bills(r, b, mapping);
    }

    // Takes field names separated by commas. Without the reader the test fails and gets an empty
    // list.
    std::vector<std::string> dbfread(const char* file, const char* fields) {
        auto rows = testkit::rows_by_dbfread(dir.file(file), fields);
        EXPECT_TRUE(rows) << "python3-dbfread is needed";
        return rows ? *rows : std::vector<std::string>{};
    }
};

}  // namespace purchimport_testkit
