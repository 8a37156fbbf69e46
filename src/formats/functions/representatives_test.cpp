// The representative of a customer or station for a master group, with
// the district manager given back through arguments passed by reference;
// a product's description lines joined; a description printed on a text
// report. The company's masters carry codes shorter than their fields, an
// inner blank, and a customer code that begins another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/printcodes.h"
#include "formats/functions/valuefunctions.h"
#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "reports/tbreport.h"
#include "tables/testkit.h"

namespace representatives_test {

using namespace tablestest;

// The tests run MRNAME, GETPDDESC and PRINTDESC through the runtime, by symbol or from compiled
// expressions, against small tables filled for each test. The first fixture writes its three
// masters and closes them, because MRNAME opens its own tables. The second keeps the description
// table open, because GETPDDESC reads the table its caller hands over. Values given back by
// reference land in private variables of the frame, which are read after the call. Both fixtures
// run the base setup and register the format classes before they touch a table.
class Representatives : public TablesFixture {
protected:
    // Holds the variables that the compiled expressions name; mDm in an expression finds MDM
    // declared here.
    rt::dyn::PrivateFrame frame;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        // R1 begins R10, so a search by representative must compare whole codes. R2 names manager
        // D9, who has no row in DM, which gives the case of a known representative without a
        // manager.
        rows("MSR", {{{"MRCODE", Value("R1")}, {"MRNAME", Value("ANIL KUMAR")}, {"MRDM", Value("D1")}},
                     {{"MRCODE", Value("R2")}, {"MRNAME", Value("SUNITA RAO")}, {"MRDM", Value("D9")}},
                     {{"MRCODE", Value("R10")}, {"MRNAME", Value("VIKRAM SETH")}, {"MRDM", Value("D1")}}});
        rows("DM", {{{"DMCODE", Value("D1")},
                     {"DMNAME", Value("PRAKASH JOSHI")},
                     {"DMRM", Value("K. MENON")},
                     {"DMREGION", Value("WEST")}}});
        // C10 is mapped and C1 is not; "C 2" has one representative per
        // group; the station PUNE has two.
        rows("MS", {{{"MSCUCODE", Value("C10")}, {"MSMRCODE", Value("R10")}, {"MSMGCODE", Value("")}},
                    {{"MSCUCODE", Value("C 2")}, {"MSMRCODE", Value("R2")}, {"MSMGCODE", Value("MG1")}},
                    {{"MSCUCODE", Value("C 2")}, {"MSMRCODE", Value("R1")}, {"MSMGCODE", Value("MG2")}},
                    {{"MSSTCODE", Value("PUNE")}, {"MSMRCODE", Value("R10")}, {"MSMGCODE", Value("MG1")}},
                    {{"MSSTCODE", Value("PUNE")}, {"MSMRCODE", Value("R2")}, {"MSMGCODE", Value("MG2")}},
                    {{"MSCUCODE", Value("C3")}, {"MSMRCODE", Value("R7")}, {"MSMGCODE", Value("MG1")}}});
    }
    // Adds the rows and closes the table again. It returns nothing because ASSERT_TRUE can only
    // stand in a function returning void.
    static void rows(const char* cls, std::initializer_list<Row> list) {
        auto t = open(cls, Value(2));
        ASSERT_TRUE(t->used()) << cls;
        for (const Row& r : list) add(*t, r);
        t->CLOSE();
    }
    static std::string var(const char* name) { return rt::string_or_text(rt::dyn::get(rt::Symbol(name))); }
    // The cases pass four arguments, and MRNAME looks for a manager only when there are more than
    // four, so these calls leave DM out.
    static std::string mr(std::initializer_list<Value> args) {
        return rt::string_or_empty(rt::call_function("MRNAME"_sym, rt::Args(args)));
    }
};

TEST_F(Representatives, ByCustomerOrStationAndMasterGroup) {
    // A nil and an empty customer, station or group both count as not given; a nil kind asks for
    // the name, like 1.
    struct Case {
        Value customer, station, group, kind;
        std::string expected;
    };
    // The widths tell which answer was asked for: 30 for a name, 5 for a code, also when nothing
    // is found. For C10 with MG4, the search for the customer with that group fails, since C10 is
    // mapped with a blank group, and the second search by customer alone finds R10. Kind 3 is not
    // 1, so it gives the code width.
    const Case cases[] = {
        {Value("C10"), Value(), Value(), Value(), rt::padr("VIKRAM SETH", 30)},
        {Value("C10    "), Value(), Value("MG4"), Value(1), rt::padr("VIKRAM SETH", 30)},
        {Value("C10"), Value(), Value(), Value(2), "R10  "},
        // A code that only begins a mapped one is not mapped.
        {Value("C1"), Value(), Value(), Value(), std::string(30, ' ')},
        {Value("C1"), Value(), Value(), Value(2), std::string(5, ' ')},
        {Value("C 2"), Value(), Value("MG2"), Value(), rt::padr("ANIL KUMAR", 30)},
        {Value("C 2"), Value(), Value("MG1"), Value(), rt::padr("SUNITA RAO", 30)},
        // The asked group unmapped: the customer's first mapping.
        {Value("C 2"), Value(), Value("MG7"), Value(), rt::padr("SUNITA RAO", 30)},
        // No customer: the station.
        {Value(""), Value("PUNE"), Value("MG2"), Value(), rt::padr("SUNITA RAO", 30)},
        {Value(), Value("PUNE"), Value(), Value(2), "R10  "},
        {Value(""), Value("NASIK"), Value(), Value(), std::string(30, ' ')},
        {Value(""), Value("NASIK"), Value(), Value(3), std::string(5, ' ')},
        // Mapped to a representative who is not in the master.
        {Value("C3"), Value(), Value(), Value(), std::string(30, ' ')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mr({c.customer, c.station, c.group, c.kind}), c.expected)
            << shown(c.customer) << "/" << shown(c.station) << "/" << shown(c.group);
    // A missing mapping or representative is answered by blanks alone, with nothing shown to the
    // user.
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Representatives, TheDistrictManagerComesBackThroughTheArguments) {
    // The starting text "old" makes sure that what is read later was stored by the call.
    for (const char* name : {"MDM", "MREGION", "MRM"}) frame.declare(rt::Symbol(name), Value("old"));
    frame.declare("MCU"_sym, Value("C10"));
    // The skipped station and group arrive as nil. C10 leads to R10, whose manager D1 is in DM.
    EXPECT_EQ(rt::string_or_empty(rt::compile("MRName(mCu, , , 1, @mDm, @mRegion, @mRm)")->eval({})),
              rt::padr("VIKRAM SETH", 30));
    EXPECT_EQ(var("MDM"), std::string(rt::padr("PRAKASH JOSHI", 30)));
    EXPECT_EQ(var("MREGION"), std::string(rt::padr("WEST", 20)));
    EXPECT_EQ(var("MRM"), std::string(rt::padr("K. MENON", 30)));
    // A representative whose manager is not in the master: blanks.
    rt::compile("mrname('C 2', '', 'MG1', 2, @mDm, @mRegion, @mRm)")->eval({});
    // C 2 with MG1 leads to R2, whose manager D9 is missing. The variables still held the first
    // call's answers, so blanks here prove that they are overwritten even when no manager is
    // found.
    EXPECT_EQ(var("MDM"), std::string(std::string(30, ' ')));
    EXPECT_EQ(var("MREGION"), std::string(std::string(20, ' ')));
}

// The way invoice formats call it: the customer code alone. The manager
// table is not needed then, and not opened.
TEST_F(Representatives, TheCustomerCodeAloneLeavesTheManagersAlone) {
    // Opening the table first proves that it was there, so its absence later comes from the
    // removal below.
    auto managers = open("DM");
    ASSERT_TRUE(managers->used());
    managers->CLOSE();
    std::filesystem::remove(dir.file("DM.DBF"));
    std::filesystem::remove(dir.file("DM.CDX"));
    // With no group given, the search by customer takes the first mapping of C 2, which is R2
    // under MG1.
    EXPECT_EQ(rt::string_or_empty(rt::compile("MRName('C 2')")->eval({})), rt::padr("SUNITA RAO", 30));
    // The call must not have created the table anew either.
    EXPECT_FALSE(std::filesystem::exists(dir.file("DM.DBF")));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(errors.empty());
}

class Descriptions : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> lines;
    rt::dyn::PrivateFrame frame;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        lines = open("PRODDTL", Value(2), Value("PL_CD"));
        ASSERT_TRUE(lines->used());
        auto desc = [&](const char* code, const char* seq, const char* text) {
            add(*lines, {{"PLPDCODE", Value(code)}, {"PLCD", Value(seq)}, {"PLPDDESC", Value(text)}});
        };
        desc("P10", "01", "ZINC SULPHATE DISPERSIBLE");
        desc("P1", "02", "STRIP OF 10");
        desc("P1", "01", "PARACETAMOL 500MG TABLETS IP");
        desc("P 3", "01", "ORS POWDER");
        // The expressions reach the open table through this variable.
        frame.declare("PRODTBL"_sym, Value(lines));
    }
    static std::string var(const char* name) { return rt::string_or_text(rt::dyn::get(rt::Symbol(name))); }
};

TEST_F(Descriptions, TheLinesOfOneProductJoinedAsStored) {
    // Record 4 belongs to P 3, not to P1, so finding it current again after the call shows that
    // the position was restored and not just left there by the walk.
    lines->go_to(4);
    frame.declare("MDESC"_sym, Value("old"));
    EXPECT_TRUE(rt::is_true(rt::compile("GetPdDesc(PRODTBL, 'P1', @mDesc)")->eval({})));
    // Each line keeps its full field width of 40, so the 28 characters of the first are followed
    // by 12 blanks before the second begins.
    EXPECT_EQ(var("MDESC"), std::string(rt::padr("PARACETAMOL 500MG TABLETS IP", 40) + rt::padr("STRIP OF 10", 40)));
    // The caller's record is given back.
    EXPECT_EQ(lines->recno(), 4);
    // P begins other codes, P100 is longer than P10, and P 2 is close to P 3. None equals a stored
    // code once trimmed, so the walk adds nothing and the variable becomes empty.
    for (const char* none : {"P 2", "P", "P100"}) {
        frame.declare("MDESC"_sym, Value("old"));
        rt::compile(std::string("GETPDDESC(PRODTBL, '") + none + "', @mDesc)")->eval({});
        EXPECT_EQ(var("MDESC"), std::string("")) << none;
    }
    // Only outer blanks are trimmed from a code, so the inner one of P 3 still matches.
    rt::compile("GETPDDESC(PRODTBL, 'P 3', @mDesc)")->eval({});
    EXPECT_EQ(var("MDESC"), std::string(rt::padr("ORS POWDER", 40)));
}

// A description on a text report, normal and compressed.
TEST_F(Descriptions, PrintedWrappedAtFiftyWithBlankLinesLeftOut) {
    auto report = rt::ref_cast<TBREPORT>(rt::create("TBREPORT"_sym, {GOMAINWINDOW}));
    auto codes = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
    // The code for compressed print must not be empty, or the compressed line below would look
    // like a normal one.
    codes->set_fonts("S", "D", true, true);
    ASSERT_FALSE(codes->COMPRESS.empty());
    // PRINTDESC asks the report for this object when it compresses.
    report->FONT = Value(codes);
    const std::string spool = dir.file("DESC.PRN");
    const int handle = rt::file_create(spool);
    ASSERT_GE(handle, 0);
    report->PTRHANDLE = Value(handle);
    report->PRINTOPT = 2;
    report->LSETPRINTON = true;
    report->CHECKPAGESKIP = false;
    frame.declare("OREP"_sym, Value(report));
    // The first line has 61 characters: up to "and" it takes 46, and "Caffeine" would end at 55,
    // past the width of 50, so it wraps there. An empty line and one of three blanks follow, and
    // both must be dropped.
    frame.declare("MTEXT"_sym, Value("Each tablet contains Paracetamol IP 500 mg and Caffeine 30 mg\r\n\r\n"
                                     "   \r\nStore below 25 degrees"));
    EXPECT_TRUE(rt::is_true(rt::compile("PrintDesc(oRep, mText, .F.)")->eval({})));
    EXPECT_TRUE(rt::is_true(rt::compile("PrintDesc(oRep, 'Keep out of reach of children', .T.)")->eval({})));
    // Closed before the file is read back, so that all the output is in it.
    rt::file_close(handle);
    // Binary mode keeps the carriage returns, which the comparison counts on.
    std::ifstream in(spool, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string indent(13, ' ');
    // Each printed line begins with its line break, so the file starts with one and ends without.
    // The indent stands before the compress code and so stays in normal print.
    EXPECT_EQ(written, "\r\n" + indent + rt::padr("Each tablet contains Paracetamol IP 500 mg and", 50) +  //
                           "\r\n" + indent + rt::padr("Caffeine 30 mg", 50) +                              //
                           "\r\n" + indent + rt::padr("Store below 25 degrees", 50) +                      //
                           "\r\n" + indent + codes->COMPRESS + rt::padr("Keep out of reach of children", 50) +
                           codes->COMP_OFF);
}

}  // namespace representatives_test
