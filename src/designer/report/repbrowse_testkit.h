// Tests only: the report definition KN / SALE2 the browse and grid
// runners' tests run (parties at level 1, their bills of a minimum amount at
// level 2; a name cut to its column, a number column whose caption is split
// over two lines, an amount by script and a counting column that is not
// printed) over the runners' tables, the rows worked out by hand and the
// output file read back.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "designer/report/runner_testkit.h"
#include "designer/report/tables.h"
#include "platform/runtime/strfuncs.h"

namespace reporttest {

// Each test starts with the definition already written to the tables; a test that needs a
// variation stores a block again or edits the column rows before it makes its report, since the
// runner reads the definition when it takes a request.
class BrowseDefinitionFixture : public PartyBillFixture {
protected:
    // The base fixture goes first: the definition is written into tables under the folder it
    // prepares.
    void SetUp() override {
        PartyBillFixture::SetUp();
        write_definition();
    }

    // Adds one column row. A column with a field gets its value block built here; one with an
    // empty field gets no CDBLOCK, and its script is stored apart as a "C" block under the
    // column's number.
    void column(int no, const char* type, const char* field, const char* caption, const char* ftype, int width, int dec,
                const char* print) {
        auto cols = open("REPDTL");
        Row r{{"REPCODE", Value("SALE2")}, {"REPCLCODE", Value("KN")},  {"COLUMNNO", Value(no)},
              {"TYPE", Value(type)},       {"CAPTION", Value(caption)}, {"FIELDTYPE", Value(ftype)},
              {"WIDTH", Value(width)},     {"DECIMALS", Value(dec)},    {"PRINT", Value(print)}};
        if (*field) {
            const std::string f(field);
            r.push_back({"FIELDNAME", Value(f)});
            // The field must be written FILE->NAME: "RPTPARTY->PTNAME" splits into RPTPARTY and
            // PTNAME and gives {||oTBR:RPTPARTY:Fieldget('PTNAME')}.
            const std::string file = f.substr(0, f.find("->")), name = f.substr(f.find("->") + 2);
            r.push_back({"CDBLOCK", Value("{||oTBR:" + file + ":Fieldget('" + name + "')}")});
        }
        tablestest::add(*cols, r);
        cols->CLOSE();
    }
    // The level is the loop level for the L, R and S blocks, the column number for C, and 0 for
    // the blocks of the whole report.
    void store(const char* block, int level, const std::string& text) {
        auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        n->lib_setorder(Value("Rep_No"));
        n->store("SALE2", "KN", block, level, text);
        n->CLOSE();
    }
    // KN / SALE2, as above.
    void write_definition() {
        auto mast = open("REPMAST");
        tablestest::add(*mast, {{"REPCODE", Value("SALE2")},
                                {"REPCLCODE", Value("KN")},
                                {"REPNAME", Value("Party Bills")},
                                {"FONTNAME", Value("N")}});
        mast->CLOSE();
        auto files = open("REPFILES");
        tablestest::add(*files, {{"REPCODE", Value("SALE2")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTPARTY")},
                                 {"INDEXORDER", Value("PT_CD")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(1)}});
        tablestest::add(*files, {{"REPCODE", Value("SALE2")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTBILL")},
                                 {"INDEXORDER", Value("BL_PT")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(2)}});
        files->CLOSE();
        column(1, "F", "RPTPARTY->PTNAME", "Party Name", "C", 12, 0, "{||.t.}");
        // The caption has 11 characters against a width of 6, which is what makes the heading
        // split it over two lines.
        column(2, "F", "RPTBILL->BLNO", "Bill Number", "N", 6, 0, "{||.t.}");
        column(4, "C", "", "Amount", "N", 10, 2, "{||.t.}");
        // The print block is false, yet the column's script still runs once a row, so nSeen counts
        // the rows.
        column(6, "C", "", "Seen Count", "N", 5, 0, "{||.f.}");
        auto params = open("REPPARAM");
        tablestest::add(*params, {{"REPCODE", Value("SALE2")},
                                  {"REPCLCODE", Value("KN")},
                                  {"ROW", Value(1.0)},
                                  {"COLUMN", Value(2.0)},
                                  {"CAPTION", Value("Minimum Amount")},
                                  {"CAPWIDTH", Value(16)},
                                  {"VARNAME", Value("nMinAmt")},
                                  {"VARTYPE", Value("TBSingleLineEdit")},
                                  {"WIDTH", Value(10)},
                                  {"FIELDSPC", Value("NUMERIC10_2")}});
        params->CLOSE();
        store("V", 0, "RPTPARTY, RPTBILL, nMinAmt, nSeen, cNote");
        // Resetting the count and going back to the first party lets the same runner be run again
        // with the same result.
        store("P", 0, "oTBR:nSeen := 0\r\noTBR:RPTPARTY:GoTop()");
        // With four rows Str(4, 3) gives two blanks and the digit, so cNote ends as "Seen  4".
        store("E", 0, "oTBR:cNote := 'Seen' + Str(oTBR:nSeen, 3)");
        store("L", 1, "!oTBR:RPTPARTY:Eof");
        // The seek puts RPTBILL on the party's first bill, where the level 2 loop starts; that
        // loop relies on the BL_PT order keeping a party's bills together.
        store("R", 1, "oTBR:RPTBILL:Seek(oTBR:RPTPARTY:Fieldget('PTCODE'))");
        store("S", 1, "oTBR:RPTPARTY:Skip(1)");
        store("L", 2, "!oTBR:RPTBILL:Eof .and. oTBR:RPTBILL:Fieldget('BLPTCODE') == oTBR:RPTPARTY:Fieldget('PTCODE')");
        // The limit is inclusive: at nMinAmt 100 the bill of 100.00 is kept.
        store("R", 2, "oTBR:RPTBILL:Fieldget('BLAMT') >= oTBR:nMinAmt");
        store("S", 2, "oTBR:RPTBILL:Skip(1)");
        store("C", 4, "oTBR:RPTBILL:Fieldget('BLAMT')");
        store("C", 6, "oTBR:nSeen := oTBR:nSeen + 1");
    }
    std::string read(const std::string& name) {
        std::ostringstream s;
        // Binary mode keeps the line ends as written, so tests can look for "\r\n". A file that
        // can't be opened reads as an empty string.
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
    static Value var(const rt::Array& vars, const char* name) {
        for (const Value& v : vars)
            if (v.array_value().get(1).symbol_value() == rt::Symbol(name)) return v.array_value().get(2);
        // A text instead of NIL, so that a missing variable can't pass for a declared one that is
        // still empty.
        return Value("undeclared");
    }
    // The bills of 100.00 and more, parties in code order (the blank code
    // first); the Z9 bill has no party and is never read.
    static std::vector<std::string> browse_rows() {
        auto row = [](const char* name, const char* no, const char* amount) {
            // The widths are those of the printed columns, 12, 6 and 10, so a row is 28
            // characters, with the numbers set to the right.
            return rt::padr(name, 12) + rt::padl(no, 6) + rt::padl(amount, 10);
        };
        return {row("CASH", "1", "500.00"), row("SHAH  MEDICA", "12", "1250.50"), row("SHAH  MEDICA", "20", "100.00"),
                row("A B AGENCIES", "9", "310.75")};
    }
};

}  // namespace reporttest
