// The products of chosen exported documents gathered for mapping, over a
// company's product links and product master.
#include "exchange/docimport/productmap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exchange/docimport/fieldmap.h"
#include "exchange/docimport/names.file.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using docimport::ChosenDocument;

class ProductsToMap : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> links, products;
    rt::Array structure;
    rt::Array lines;
    void SetUp() override {
        TablesFixture::SetUp();
        // The field map reads the table classes, which the fixture registers.
        structure = docimport::map_fields_kn('O').lines;
        links = open("PDLINK", Value(2), Value("PDL_SP"));
        add(*links, {{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("P1")}, {"PDLMPDCODE", Value("OWN1")}});
        add(*links, {{"PDLSUPCODE", Value("S2")}, {"PDLSPDCODE", Value("P1")}, {"PDLMPDCODE", Value("OWN2")}});
        add(*links, {{"PDLSUPCODE", Value("S1")}, {"PDLSPDCODE", Value("P10")}, {"PDLMPDCODE", Value("GONE")}});
        products = open("PRODUCT", Value(2), Value("PD_CD"));
        add(*products, {{"PDCODE", Value("OWN1")}, {"PDNAME", Value("PARACIP 500")}, {"PDPACKING", Value("10'S")}});
        add(*products, {{"PDCODE", Value("OWN2")}, {"PDNAME", Value("DOLO 650")}, {"PDPACKING", Value("15'S")}});
        line("A", "1", "P1", "CROCIN");
        line("A", "1", "", "NO CODE");
        line("A", "1", "P 1", "CROCIN ADV");
        line("A", "1", "P", "CROCIN PLAIN");
        line("A", "2", "P1", "CROCIN");
        line("A", "2", "P10", "CROCIN 10");
        line("B", "1", "P1", "SARIDON");
        line("A", "3", "P99", "NOT CHOSEN");
        line("A", "4", "  ", "BLANK ONLY");
    }
    void TearDown() override {
        links->CLOSE();
        products->CLOSE();
    }
    void line(const char* sr, const char* no, const char* code, const char* name) {
        rt::Array row;
        for (const Value& f : structure) {
            const std::string n = rt::upper(rt::string_or_empty(f.array_value().get(1)));
            row.add(n == "RECSR" ? Value(sr) : n == "RECSEQNO" ? Value(no) : n == "PDCD" ? Value(code)
                    : n == "PDNAME" ? Value(name) : n == "PACKING" ? Value("10'S") : n == "MRP" ? Value(12.5)
                                                                                          : Value(""));
        }
        lines.add(Value(row));
    }
    std::vector<std::string> gathered(const std::vector<ChosenDocument>& chosen) {
        std::vector<std::string> out;
        for (const Value& r : docimport::products_to_map(chosen, lines, structure, links.get(), products.get())) {
            const rt::Array& a = r.array_value();
            std::string s;
            for (size_t i = 1; i <= a.size(); ++i) s += (i > 1 ? "|" : "") + shown(a.get(i));
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(ProductsToMap, OneRowPerProductAndSenderWithItsLinkedProduct) {
    EXPECT_EQ(gathered({{"A", "1", "S1"}, {"A", "2", "S1"}, {"B", "1", "S2"}}),
              (std::vector<std::string>{
                  "P1|CROCIN|10'S|OWN1|PARACIP 500|10'S|S1|12.50||0|L",
                  "P 1|CROCIN ADV|10'S||||S1|12.50||0|",  // no link: to be mapped
                  "P|CROCIN PLAIN|10'S||||S1|12.50||0|",  // not the link of "P1", whose code begins so
                  "P10|CROCIN 10|10'S||||S1|12.50||0|L",   // linked to a product no longer there
                  "P1|SARIDON|10'S|OWN2|DOLO 650|15'S|S2|12.50||0|L",
              }));
}

// The key is as wide as the link table declares its fields: a code as
// long as its field finds its link, one longer than the field finds
// nothing (not the link of its first characters).
TEST_F(ProductsToMap, CodesAsLongAsTheLinkFieldAndLonger) {
    const std::string full(20, 'Q');
    add(*links, {{"PDLSUPCODE", Value("S3")}, {"PDLSPDCODE", Value(full)}, {"PDLMPDCODE", Value("OWN1")}});
    line("C", "1", full.c_str(), "FULL WIDTH");
    line("C", "1", (full + "X").c_str(), "TOO LONG");
    EXPECT_EQ(gathered({{"C", "1", "S3"}}), (std::vector<std::string>{
                                                full + "|FULL WIDTH|10'S|OWN1|PARACIP 500|10'S|S3|12.50||0|L",
                                                full + "X|TOO LONG|10'S||||S3|12.50||0|",
                                            }));
}

TEST_F(ProductsToMap, NothingChosenOrOnlyBlankCodesGivesNothing) {
    EXPECT_TRUE(gathered({}).empty());
    EXPECT_TRUE(gathered({{"A", "4", "S1"}}).empty());
    EXPECT_TRUE(gathered({{"C", "9", "S1"}}).empty());  // a document without lines
}

// The columns code reads by the import's file scope are the fixed columns the
// field map gives every kind's header server, and the line server's where
// its lines carry them.
class ImportedColumns : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

TEST_F(ImportedColumns, TheFileScopeNamesTheMapsFixedColumns) {
    namespace doc = names::exchange_docimport::file::IMPORTDOC;
    const auto name_at = [](const rt::Array& structure, size_t i) {
        return rt::upper(rt::string_or_empty(structure.get(i).array_value().get(1)));
    };
    const std::vector<std::pair<size_t, const rt::Symbol*>> head{
        {1, &doc::SELECTED()}, {2, &doc::RECSR()},  {3, &doc::RECSEQNO()}, {5, &doc::RECID()},
        {6, &doc::PARTYCD()},  {7, &doc::RECSSR()}, {8, &doc::RECDATE()}};
    for (char kind : {'O', 'R', 'P'}) {
        for (const docimport::FieldMap& map : {docimport::map_fields_kn(kind), docimport::map_fields_lp(kind)}) {
            SCOPED_TRACE(std::string(1, kind));
            for (const auto& [at, column] : head) EXPECT_EQ(name_at(map.head, at), column->name());
            for (const auto& [at, column] : head)
                if (at <= 5) {
                    EXPECT_EQ(name_at(map.lines, at), column->name());
                }
        }
    }
}

}  // namespace
