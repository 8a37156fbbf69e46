// Tests only: the report definition KN / SALE1 the printed runner's tests
// run (parties at level 1, their bills at level 2, a minimum amount asked,
// optionally a push button choosing the parties) over the runners' tables,
// and the output file read back.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "designer/report/runner_testkit.h"
#include "designer/report/tables.h"

namespace reporttest {

// SetUp prepares the globals and one extra bill, then a test calls write_definition with its
// pre-report and variables texts, usually pre_report() and variables(), runs the report and
// compares what read() returns. The script texts work on names from the variables text, so the two
// arguments must match.
class SaleDefinitionFixture : public PartyBillFixture {
protected:
    void SetUp() override {
        PartyBillFixture::SetUp();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("F2PRINTERPORT"_sym, Value(""));
        auto bills = open("RPTBILL");
        // Level 2 walks the bills whose BLPTCODE equals the current party's PTCODE, so this bill
        // is counted and printed only while level 1 stands on a party Z9.
        tablestest::add(*bills, {{"BLPTCODE", Value("Z9")}, {"BLNO", Value(5)}, {"BLAMT", Value(800.0)}});
        bills->CLOSE();
    }

    // The definition KN / SALE1: parties (level 1) and their bills (level 2).
    void write_definition(const std::string& pre_report, const std::string& variables, bool choose_parties = false) {
        // Rows are added without removing earlier ones, so a second call in the same test would
        // leave SALE1 with doubled file, column and parameter rows.
        auto mast = open("REPMAST");
        tablestest::add(*mast, {{"REPCODE", Value("SALE1")},
                                {"REPCLCODE", Value("KN")},
                                {"REPNAME", Value("Party Bills")},
                                {"FONTNAME", Value("N")}});
        mast->CLOSE();
        auto files = open("REPFILES");
        // The order of the two file rows matters: runcore nests loops by their position in
        // LOOPARRAY, while LOOPLEVEL picks the R, L and S notes, so position and level must agree.
        tablestest::add(*files, {{"REPCODE", Value("SALE1")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTPARTY")},
                                 {"INDEXORDER", Value("PT_CD")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(1)}});
        // BL_PT is the order the level 1 record note seeks a party code in; level 2 stops at the
        // first bill of another party, so one party's bills must stand together.
        tablestest::add(*files, {{"REPCODE", Value("SALE1")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTBILL")},
                                 {"INDEXORDER", Value("BL_PT")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(2)}});
        files->CLOSE();
        auto cols = open("REPDTL");
        tablestest::add(*cols, {{"REPCODE", Value("SALE1")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(1)},
                                {"TYPE", Value("F")},
                                {"FIELDNAME", Value("RPTPARTY->PTNAME")},
                                {"CAPTION", Value("Party,Name")},
                                {"FIELDTYPE", Value("C")},
                                {"WIDTH", Value(20)},
                                {"ALIGNMENT", Value("L")},
                                {"CDBLOCK", Value("{||oTBR:RPTPARTY:Fieldget('PTNAME')}")},
                                {"PRINT", Value("{||.t.}")},
                                {"SHOWINGR", Value("COL")}});
        // Column numbers need not follow each other: the columns are Col0001, Col0002 ...
        tablestest::add(*cols, {{"REPCODE", Value("SALE1")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(5)},
                                {"TYPE", Value("F")},
                                {"FIELDNAME", Value("RPTBILL->BLNO")},
                                {"CAPTION", Value("Bill,No.")},
                                {"FIELDTYPE", Value("N")},
                                {"WIDTH", Value(6)},
                                {"ALIGNMENT", Value("R")},
                                {"CDBLOCK", Value("{||oTBR:RPTBILL:Fieldget('BLNO')}")},
                                {"PRINT", Value("{||.t.}")}});
        // A column of type C carries no CDBLOCK: its value comes from the note C whose level is
        // the COLUMNNO, here 7. Changing one number means changing the other.
        tablestest::add(*cols, {{"REPCODE", Value("SALE1")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(7)},
                                {"TYPE", Value("C")},
                                {"CAPTION", Value("Bill,Amount")},
                                {"FIELDTYPE", Value("N")},
                                {"WIDTH", Value(10)},
                                {"DECIMALS", Value(2)},
                                {"ALIGNMENT", Value("R")},
                                {"PRINT", Value("{||.t.}")},
                                {"PRINTTOTAL", Value(true)}});
        cols->CLOSE();
        auto params = open("REPPARAM");
        tablestest::add(*params, {{"REPCODE", Value("SALE1")},
                                  {"REPCLCODE", Value("KN")},
                                  {"ROW", Value(1.0)},
                                  {"COLUMN", Value(2.0)},
                                  {"CAPTION", Value("Minimum Amount")},
                                  {"CAPWIDTH", Value(16)},
                                  {"VARNAME", Value("nMinAmt")},
                                  {"VARTYPE", Value("TBSingleLineEdit")},
                                  {"WIDTH", Value(10)},
                                  {"FIELDSPC", Value("NUMERIC10_2")}});
        // The push button row has no VARNAME; the array it fills is the third item of UEXTRA,
        // aParties. That name is not in variables(), so a caller wanting it declared passes its
        // own text.
        if (choose_parties)
            tablestest::add(*params, {{"REPCODE", Value("SALE1")},
                                      {"REPCLCODE", Value("KN")},
                                      {"ROW", Value(2.0)},
                                      {"COLUMN", Value(2.0)},
                                      {"CAPTION", Value("Parties")},
                                      {"CAPWIDTH", Value(16)},
                                      {"VARTYPE", Value("TBPushButton")},
                                      {"WIDTH", Value(10)},
                                      {"UEXTRA", Value("RPTPARTY,PT_CD,aParties,PTNAME,PTCODE")}});
        params->CLOSE();
        auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        n->lib_setorder(Value("Rep_No"));
        // The arguments run report code, client code, block letter, level, the reverse of the
        // client-first order in runcore's key().
        n->store("SALE1", "KN", "V", 0, variables);
        n->store("SALE1", "KN", "P", 0, pre_report);
        // With three bills read and no minimum the last line is "All bills / 3 bills read, 2
        // passes"; the blanks before the numbers come from Str's width of 2.
        n->store("SALE1", "KN", "E", 0,
                 "oTBR:PrintTotals(1)\r\noTBR:QOut(oTBR:cTitle + ' /' + Str(oTBR:nCount, 2) + ' bills read,' + "
                 "Str(oTBR:nLoops, 2) + ' passes')");
        n->store("SALE1", "KN", "L", 1, "!oTBR:RPTPARTY:Eof");
        // The Seek places RPTBILL on the party's first bill before level 2 starts, so it must run
        // in both variants. Alone, its result also decides whether the party passes; with a choice
        // the AScan decides, and a chosen party without bills enters level 2 and leaves at once.
        n->store("SALE1", "KN", "R", 1,
                 choose_parties ? "oTBR:RPTBILL:Seek(oTBR:RPTPARTY:Fieldget('PTCODE'))\r\n"
                                  "AScan(oTBR:aParties, {|p| p[2] .and. p[1] == oTBR:RPTPARTY:Fieldget('PTCODE')}) > 0"
                                : "oTBR:RPTBILL:Seek(oTBR:RPTPARTY:Fieldget('PTCODE'))");
        n->store("SALE1", "KN", "S", 1, "oTBR:RPTPARTY:Skip(1)");
        n->store("SALE1", "KN", "L", 2,
                 "!oTBR:RPTBILL:Eof .and. oTBR:RPTBILL:Fieldget('BLPTCODE') == oTBR:RPTPARTY:Fieldget('PTCODE')");
        // The count goes up before the amount is tested, so nCount tells bills read, not printed:
        // with a minimum of 500, bills of 300 and 800 add 2 to it and print one row.
        n->store("SALE1", "KN", "R", 2,
                 "oTBR:nCount := oTBR:nCount + 1\r\noTBR:RPTBILL:Fieldget('BLAMT') >= oTBR:nMinAmt");
        // The skip runs after refused bills too; without it the loop would stay on the same bill.
        n->store("SALE1", "KN", "S", 2, "oTBR:RPTBILL:Skip(1)");
        n->store("SALE1", "KN", "C", 7, "oTBR:RPTBILL:Fieldget('BLAMT')");
        n->CLOSE();
    }
    // Declared variables start without a value, so nCount and nLoops are set to 0 before anything
    // is added to them. A minimum of 500 gives "Bills of 500.00 and more", the blank coming from
    // Str's width of 7. The closing GoTop puts level 1 on the first party.
    static const char* pre_report() {
        return "oTBR:nCount := 0\r\n"
               "IF oTBR:nMinAmt > 0\r\n"
               "   oTBR:cTitle := 'Bills of' + Str(oTBR:nMinAmt, 7, 2) + ' and more'\r\n"
               "ELSE\r\n"
               "   oTBR:cTitle := 'All bills'\r\n"
               "ENDIF\r\n"
               "oTBR:nLoops := 0\r\n"
               "DO WHILE oTBR:nLoops < 2\r\n"
               "   oTBR:nLoops := oTBR:nLoops + 1\r\n"
               "ENDDO\r\n"
               "oTBR:RPTPARTY:GoTop()";
    }
    // Commas, a semicolon and line breaks all separate names here, and nMinAmt stands twice, so
    // the list also exercises mixed separators and a repeated name.
    static const char* variables() { return "RPTPARTY, RPTBILL;\r\nnMinAmt, nCount,\r\ncTitle, nLoops, nMinAmt"; }

    std::string read(const std::string& name) {
        std::ostringstream s;
        // Binary mode keeps line ends and control bytes as written. A file that cannot be opened
        // gives an empty string, the same as an empty file.
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace reporttest
