// The functions that format lines, report code blocks and the code blocks
// kept in the day-book and voucher-type tables call by name: each is found
// under its name in the runtime's function table with the parameters it
// declares. (Calls in mixed case and with arguments left out are tried by
// the output and helper tests through compiled lines.)
#include "formats/print/callables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/register.h"
#include "platform/runtime/functions.h"
#include "ui/picklists/grouplist.h"

namespace callables_test {

struct Entry {
    const char* name;
    int declared;  // 0: any number of arguments
};

// The print functions and the domain functions of this library, the
// register entries and ledger opener of both editions among them.
const Entry kFormatFunctions[] = {
    {"ROUT", 6},
    {"RROUT", 7},
    {"PAGEWIDTH", 1},
    {"PAGECOUNT", 1},
    {"PAGELENGTH", 1},
    {"ROUTUNDERLINE", 6},
    {"FV", 2},
    {"CV", 3},
    {"BAROUT", 6},
    {"_ROUT", 0},
    {"_RROUT", 0},
    {"_DBSEEK", 3},
    {"SI_ADSCAMT", 1},
    {"SI_CRNOTEAMT", 1},
    {"SI_FMRPVALUE", 1},
    {"SI_FTAXABLEAMT", 1},
    {"SI_FTAXAMT", 1},
    {"SI_INVDISCAMT", 1},
    {"SI_MRPVALUE", 1},
    {"SI_NETAMT", 1},
    {"SI_PRODDISCAMT", 1},
    {"SI_SALEAMT", 1},
    {"SI_SCAMT", 1},
    {"SI_TAXABLEAMT", 1},
    {"SI_TAXAMT", 1},
    {"CMSALEREG", 6},
    {"CMPURCREG", 6},
    {"CMVATSUMMARY", 6},
    {"DISCOUNTEDAMT", 9},
    {"NETDISCRATE", 3},
    {"CALCSTDISCOUNT", 10},
    {"CALCPDDISC", 1},
    {"GETPINETRT", 27},
    {"BOXLOOSEARR", 0},
    {"ASSIGNBOXSIZE", 11},
    {"GETPRNQTYFMT", 10},
    {"GETPSFACTOR", 5},
    {"PRNCDQTY", 2},
    {"GETSRDESC", 4},
    {"PRINTBOTTOM", 8},
    {"CHKMONTH", 2},
    {"RATIOSCAN", 2},
    {"GETSLCSVAL", 6},
    {"SALESAMT", 16},
    {"PRINTPFDTL", 10},
    {"VALIDQTY", 28},
    {"CHECKBHSTATE", 8},
    {"GETFQTY", 4},
    {"GETLASTTRANS", 12},
    {"GETBHCURQTY", 7},
    {"GETPDPURCHRATE", 9},
    {"MRNAME", 7},
    {"GETPDDESC", 3},
    {"PRINTDESC", 3},
    {"SSLIST", 5},
    {"GETPYMTCOMM", 18},
    {"PRINTSTENTRY", 8},
    {"ADVINT", 1},
    {"ZEROVAL", 1},
    {"EPADL", 3},
    {"CACTTRAN", 2},
    {"EXPIRYPRINT", 2},
    {"PRINTOSDTL", 16},
    {"OSAGEINGARRAY", 11},
    {"SISALEREG", 6},
    {"QXSALEREG", 6},
    {"QXWSALEREG", 6},
    {"QXPURCREG", 6},
    {"QXVATSUMMARY", 6},
    {"OPENGLQXBROWSER", 6},
};

// Functions of the libraries below that format text calls as well.
const Entry kLibraryFunctions[] = {
    {"ARRAYADD", 18},   {"GETMGLIST", 12},      {"NMOD", 2},       {"DBFINFO", 4},
    {"NPROPER", 1},     {"GETRATES", 31},       {"GETCDPRICE", 7}, {"GETDISCTYPE", 1},
    {"PCALCAMT", 34},   {"DECCDQTY", 2},        {"SIACPOST", 21},  {"PIACPOST", 22},
    {"DIRCHANGE", 1},   {"GETBOXLOOSEQTY", 4},  {"GETSR", 3},      {"GETPRNQTYREP", 7},
    {"GETLOOSEQTY", 3}, {"GETBOXLOOSEFLAG", 2}, {"GETBOXQTY", 3},
};

class Callables : public ::testing::Test {
protected:
    void SetUp() override {
        formats::register_classes();
        // The group-list picker is a window; the pick lists enter it.
        ui::register_group_list();
    }

    static std::vector<std::string> wrong(const Entry* begin, const Entry* end, bool counts) {
        std::vector<std::string> out;
        for (const Entry* e = begin; e != end; ++e) {
            const rt::Function* f = rt::find_function(rt::Symbol(e->name));
            if (!f) {
                out.push_back(std::string(e->name) + ": missing");
                continue;
            }
            const int max = e->declared > 0 ? e->declared : -1;
            if (counts && f->max_args != max)
                out.push_back(std::string(e->name) + ": declares " + std::to_string(f->max_args));
        }
        return out;
    }
};

TEST_F(Callables, EveryFormatFunctionIsFoundByNameWithItsDeclaredParameters) {
    EXPECT_EQ(wrong(std::begin(kFormatFunctions), std::end(kFormatFunctions), true), std::vector<std::string>{});
}

// The series-letter choice serves the program's own code only; stored text
// cannot reach it.
TEST_F(Callables, TheSeriesLetterChoiceIsNotCallableByName) { EXPECT_FALSE(rt::is_function("SERIESCHOICE"_sym)); }

TEST_F(Callables, TheLibraryFunctionsThatFormatsCallAreThereWithTheirDeclaredParameters) {
    EXPECT_EQ(wrong(std::begin(kLibraryFunctions), std::end(kLibraryFunctions), true), std::vector<std::string>{});
}

}  // namespace callables_test
