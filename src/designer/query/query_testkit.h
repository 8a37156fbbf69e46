// Tests only: a first-edition company with a few product groups and
// products as a distributor keeps them (codes shorter than their field, a
// blank group code, a name with inner blanks), the five query tables
// created, and writers of a query definition row by row.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "designer/query/tables.h"
#include "designer/register.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/boxes.h"
#include "ui/register.h"

namespace querytest {

using rt::Value;
using tablestest::add;
using tablestest::Row;

class QueryFixture : public tablestest::TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        ui::register_classes();
        designer::register_classes();
        for (const char* t : {"QRYMAST", "QRYFILES", "QRYDTL", "QRYPARAM", "QRYNOTE"}) check(t);
        auto g = open("GROUP", Value(2));
        add(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("CIPLA LTD")}});
        add(*g, {{"GPCODE", Value("G2")}, {"GPNAME", Value("SUN PHARMA")}});
        add(*g, {{"GPCODE", Value("G10")}, {"GPNAME", Value("ALKEM LABS")}});
        g->CLOSE();
        auto p = open("PRODUCT", Value(2));
        add(*p, {{"PDCODE", Value("P05")}, {"PDNAME", Value("AZEE 500 TAB")}, {"PDGPCODE", Value("G1")}});
        add(*p, {{"PDCODE", Value("P01")}, {"PDNAME", Value("CROCIN  650")}, {"PDGPCODE", Value("G2")}});
        add(*p, {{"PDCODE", Value("P03")}, {"PDNAME", Value("DOLO 650")}, {"PDGPCODE", Value("G10")}});
        add(*p, {{"PDCODE", Value("P02")}, {"PDNAME", Value("BANDAGE ROLL")}, {"PDGPCODE", Value("")}});
        add(*p, {{"PDCODE", Value("P04")}, {"PDNAME", Value("ECOSPRIN 75")}, {"PDGPCODE", Value("G1")}});
        add(*p, {{"PDCODE", Value("P10")}, {"PDNAME", Value("ZINCOVIT")}, {"PDGPCODE", Value("G2")}});
        p->CLOSE();
    }

    static void header(const char* code, const char* name) {
        auto t = open("QRYMAST");
        add(*t, {{"QRYCODE", Value(code)}, {"QRYNAME", Value(name)}});
        t->CLOSE();
    }
    static void file(const char* code, const char* name, const char* tag, int level, const char* parent = "",
                     const char* relation = "") {
        auto t = open("QRYFILES");
        add(*t, {{"QRYCODE", Value(code)},
                 {"FILENAME", Value(name)},
                 {"INDEXORDER", Value(tag)},
                 {"FILELEVEL", Value(level)},
                 {"RELATION", Value(parent)},
                 {"CBRELATION", Value(relation)}});
        t->CLOSE();
    }
    static void column(const char* code, int no, const char* field, const char* caption, const char* type, int width,
                       const char* kind = "F") {
        auto t = open("QRYDTL");
        add(*t, {{"QRYCODE", Value(code)},
                 {"COLUMNNO", Value(no)},
                 {"TYPE", Value(kind)},
                 {"FIELDNAME", Value(field)},
                 {"CAPTION", Value(caption)},
                 {"FIELDTYPE", Value(type)},
                 {"WIDTH", Value(width)},
                 {"PRINT", Value("{||.t.}")}});
        t->CLOSE();
    }
    static void prompt(const char* code, double row, const char* caption, const char* var, const char* kind,
                       const char* cls = "TBSingleLineEdit", const char* spec = "CHARACTER12", int width = 12) {
        auto t = open("QRYPARAM");
        add(*t, {{"QRYCODE", Value(code)},
                 {"ROW", Value(row)},
                 {"COLUMN", Value(2)},
                 {"CAPTION", Value(caption)},
                 {"CAPWIDTH", Value(12)},
                 {"VARNAME", Value(var)},
                 {"VARTYPE", Value(cls)},
                 {"WIDTH", Value(width)},
                 {"FIELDSPC", Value(spec)},
                 {"PARAMTYPE", Value(kind)}});
        t->CLOSE();
    }
    static void note(const char* code, const char* kind, int level, const std::string& text) {
        auto t = rt::ref_cast<QRYNOTE>(open("QRYNOTE"));
        t->SETORDER(Value("Qry_No"), Value());
        t->UPDATENOTE({Value(code), Value(kind), Value(level), Value(text), Value()});
        t->CLOSE();
    }

    // The products query: products in code order with their group's name
    // through a relation, a range of product codes and a group code.
    static void products_query(const char* code = "PQ") {
        header(code, "PRODUCTS BY GROUP");
        file(code, "PRODUCT", "PD_CD", 1);
        file(code, "GROUP", "GP_CD", 2, "PRODUCT", "{||PDGPCODE}");
        column(code, 1, "PRODUCT->PDCODE", "Code", "C", 12);
        column(code, 2, "PRODUCT->PDNAME", "Product Name", "C", 30);
        column(code, 3, "GROUP->GPNAME", "Company", "C", 30);
        prompt(code, 1, "Product Code", "PRODUCT->PDCODE", "R");
        prompt(code, 4, "Group Code", "PRODUCT->PDGPCODE", "S", "TBSingleLineEdit", "CHARACTER7", 7);
        note(code, "V", 0, "PRODUCT,GROUP,LPDCODE,GPDCODE,LPDGPCODE");
    }
};

}  // namespace querytest
