// The chosen product groups in every extraction that takes a group list, on
// a company whose group codes are shorter than their seven-character field,
// some with blanks before or inside them: the list holds each code as the
// group picker keeps it (blank-padded to the field's width), and exactly the
// products of the chosen groups take part.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/obrixkn.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;

namespace {

struct GroupCase {
    const char* code;
    bool chosen;
};

// Codes of one to seven characters; each unchosen one is a near miss of a
// chosen one: the same without its leading blank, a longer code it begins
// with, the same without its inner blank.
const GroupCase kGroups[] = {
    {"Z", true},      {"A", false},     {" A", true},      {"B2", true},       {"A1", false},
    {"C 3", true},    {"D4 4", true},   {"C 3X", false},   {"E 5 5", true},    {"C3", false},
    {"F6  66", true}, {"D4 45", false}, {"G 7 7 7", true}, {"F6  667", false}, {"E5 5", false},
};

class GroupCodes : public VrqFixture {
protected:
    void SetUp() override {
        VrqFixture::SetUp();
        set_global("SDATE"_sym, date(2023, 4, 1));
        set_global("STARTFY"_sym, date(2023, 4, 1));
        set_global("ENDFY"_sym, date(2024, 3, 31));
        set_global("EPSILON"_sym, Value(0.01));
        auto gp = open("GROUP", Value(2));
        auto pd = open("PRODUCT", Value(2));
        for (size_t i = 0; i < std::size(kGroups); ++i) {
            add(*gp, {{"GPCODE", Value(kGroups[i].code)}, {"GPNAME", Value("MAKER " + std::to_string(i))}});
            add(*pd, {{"PDCODE", Value(product(i))},
                      {"PDGPCODE", Value(kGroups[i].code)},
                      {"PDNAME", Value("ITEM " + std::to_string(i))}});
        }
        gp->CLOSE();
        pd->CLOSE();
        for (const char* cls : {"SIHDR", "SI2HDR", "SUPPLIER", "CRDRDTL", "CR2DTL", "PIHDR", "TIHDR"}) check(cls);
    }

    static std::string product(size_t i) { return "X" + std::to_string(10 + i); }

    // The list as the group picker builds it: each chosen code as its field
    // holds it, followed by "/".
    static std::string chosen_list() {
        std::string list = "/";
        for (const GroupCase& g : kGroups)
            if (g.chosen) list += rt::padr(g.code, 7) + "/";
        return list;
    }

    static std::set<std::string> chosen_products() {
        std::set<std::string> out;
        for (size_t i = 0; i < std::size(kGroups); ++i)
            if (kGroups[i].chosen) out.insert(product(i));
        return out;
    }

    // One March invoice of each edition with a line of every product.
    void invoices() {
        rows("CMHDR", {{{"SISERIES", Value("A")},
                        {"SINO", Value(1)},
                        {"SIDATE", date(2024, 3, 5)},
                        {"SISTOCKIST", Value("C001")}}});
        rows("C_INVHDR",
             {{{"SISSR", Value("A")}, {"SISEQNO", Value(1)}, {"SIDATE", date(2024, 3, 5)}, {"CUCD", Value("C001")}}});
        auto kn = open("STOCK", Value(2));
        auto qx = open("C_STOCK", Value(2));
        for (size_t i = 0; i < std::size(kGroups); ++i) {
            add(*kn, {{"STSR", Value("C")},
                      {"STSERIES", Value("A")},
                      {"STSEQNO", Value(1)},
                      {"STDATE", date(2024, 3, 5)},
                      {"STPDCODE", Value(product(i))},
                      {"STQTYIN", Value(1)},
                      {"STRATE", Value(10)},
                      {"STTXSEQNO", Value("T1")}});
            add(*qx, {{"STSR", Value("I")},
                      {"STSEQSR", Value("A")},
                      {"STSEQNO", Value(1)},
                      {"STDATE", date(2024, 3, 5)},
                      {"PDCD", Value(product(i))},
                      {"TOTQTY1", Value(1)},
                      {"RATE", Value(10)},
                      {"TXCD", Value("T1")}});
        }
        kn->CLOSE();
        qx->CLOSE();
    }

    // The product codes of a VRQ file's rows, its closing row left out.
    std::set<std::string> vrq_products(const std::string& name) {
        std::set<std::string> out;
        for (const std::string& row : dbfread(file(name), "STK_CODE,PROD_CODE")) {
            const size_t bar = row.find('|');
            if (row.substr(0, bar) != "9999") out.insert(row.substr(bar + 1));
        }
        return out;
    }

    // The product codes of an OBRIX file's product records (T1, fifth field).
    static std::set<std::string> obrix_products(const transfer::SalesFile& f) {
        std::set<std::string> out;
        for (const std::string& t1 : f.t1) {
            size_t at = 0;
            for (int field = 0; field < 4; ++field) at = t1.find('|', at) + 1;
            out.insert(rt::alltrim(t1.substr(at, t1.find('|', at) - at)));
        }
        return out;
    }
};

TEST_F(GroupCodes, VrqSalesTakeExactlyTheChosenGroupsInBothEditions) {
    invoices();
    const std::set<std::string> expect = chosen_products();
    ASSERT_EQ(expect.size(), 8u);
    struct Edition {
        const char* name;
        bool (*run)(const vrq::SalesRequest&, int32_t&, const vrq::Steps&);
    };
    for (const Edition& e : {Edition{"first", vrq::export_sales_kn}, Edition{"second", vrq::export_sales_qx}}) {
        int32_t upto = 0;
        ASSERT_TRUE(e.run({"A12", rt::ymd_to_day(2024, 3, 1), false, false, false, chosen_list()}, upto, {})) << e.name;
        EXPECT_EQ(vrq_products("S0A12034.Dbf"), expect) << e.name;
        EXPECT_EQ(vrq_products("P0A12034.Dbf"), expect) << e.name;
        // The product file names each product's group by its code as stored.
        std::set<std::string> groups;
        for (const std::string& row : dbfread(file("P0A12034.Dbf"), "COMP_CODE,COMP_NAME"))
            if (row.find("MAKER") != std::string::npos) groups.insert(row.substr(0, row.find('|')));
        EXPECT_EQ(groups, (std::set<std::string>{"Z", " A", "B2", "C 3", "D4 4", "E 5 5", "F6  66", "G 7 7 7"}))
            << e.name;
    }
}

TEST_F(GroupCodes, ObrixTakesExactlyTheChosenGroupsInBothEditions) {
    invoices();
    const transfer::ObrixRequest r{rt::ymd_to_day(2024, 3, 1), rt::ymd_to_day(2024, 3, 31), chosen_list(), "A12"};
    transfer::SalesFile kn, qx;
    ASSERT_TRUE(transfer::gather_sales_kn(r, kn, false));
    EXPECT_EQ(obrix_products(kn), chosen_products());
    ASSERT_TRUE(transfer::gather_sales_brask(r, qx, true));
    EXPECT_EQ(obrix_products(qx), chosen_products());
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
