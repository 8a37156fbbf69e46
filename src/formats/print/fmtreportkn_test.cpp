// The first edition's format printing without its window: the private
// variables of one run and what they hold (range, copies split between the
// device and the format, principal texts and remarks, settings), the saved
// parameter set read back per user with the stationery and description it
// derives, the direct run, and the placeholders of the class.
#include "formats/print/fmtreportkn.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "admin/curpcompany.h"
#include "admin/register.h"
#include "formats/register.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "util/params.h"

using rt::Value;
using namespace tablestest;

namespace fmtreportkn_test {

// A document print whose data loop notes what the format lines would read.
class KNENVPRINT : public TBWINFMTREPORTKN {
    RT_CLASS(KNENVPRINT)
public:
    // Filled inside START because the run's variables are gone once STARTPRINTING returns; the
    // tests compare these copies afterwards.
    std::map<std::string, std::string> seen;
    // Keeps the noted steps in the order they were reached, so a test can check the sequence as
    // well as the arguments.
    std::vector<std::string> calls;
    Value START(rt::Args) override {
        // The update is sent from inside the run, when the variables are already declared. Reading
        // them before this line would miss whatever the update sets.
        rt::send(*this, "UPDATEFORFORMAT"_sym);
        for (const char* name :
             {"FIRST", "LAST", "COPIES", "USEDOSLENGTH", "LDOSBASED", "_USELESS", "CARGO20", "PCOALIAS", "PADDRESS1",
              "PADDRESS2", "PREMARKS", "MULTIPCOMP", "PDCODEWIDTH", "STD_MSG", "ROUNDDT", "INTRATE", "NCMNOWIDTH",
              "DOSNORMAL"})
            seen[name] = shown(rt::dyn::get(rt::Symbol(name)));
        // These five hold objects, so the class name is noted in place of a text, and "NIL" stands
        // for a variable that holds no object.
        for (const char* name : {"OTBR", "SCONST", "UCONST", "CPCOMPANY", "GCONST"}) {
            const Value v = rt::dyn::get(rt::Symbol(name));
            seen[name] = v.is_object() ? v.object_value()->class_name().name() : "NIL";
        }
        // The font's symbol sits in the third element. An array of another size is noted as "?",
        // so the comparison fails with a visible value and no element beyond the end is read.
        const rt::Array zip = rt::dyn::get("_ZIPBARFONT"_sym).array_value();
        seen["_ZIPBARFONT"] = zip.size() == 3 ? zip.get(3).symbol_value().name() : "?";
        calls.push_back("START");
        return Value(true);
    }
    // Notes the width, length and orientation it is given, for example "SETPRINTINGDEVICE 96 36
    // 2", and then lets the parent do the work. Trimming takes any padding out of the numbers'
    // text.
    Value SETPRINTINGDEVICE(rt::Args a) override {
        calls.push_back("SETPRINTINGDEVICE " + rt::alltrim(a[0].to_text()) + " " + rt::alltrim(a[1].to_text()) +
                        " " + rt::alltrim(a[2].to_text()));
        return TBWINFMTREPORTKN::SETPRINTINGDEVICE(a);
    }
    // This hides the parent's method and does not override it: the parent returns a plain value
    // that is wrapped here. It is reached through the name registered in static_class, so a call
    // sent as a message is noted, while a direct C++ call inside the parent would go past it.
    Value RESTOREFORMATNAME() {
        calls.push_back("RESTOREFORMATNAME");
        return Value(TBWINFMTREPORTKN::RESTOREFORMATNAME());
    }
    // Stands in for the parent's DIRECTRUN method and goes straight on to STARTPRINTING. The
    // underscore keeps the C++ name apart from the DIRECTRUN flag, which a test sets on the same
    // object.
    Value DIRECTRUN_() {
        calls.push_back("DIRECTRUN");
        return rt::send(*this, "STARTPRINTING"_sym);
    }
};

const rt::Class& KNENVPRINT::static_class() {
    using T = KNENVPRINT;
    // Registering the four names lets rt::send find these versions; other names are looked up
    // through the parent class. The local static builds the description once, on the first call.
    static const rt::Class& c = rt::ClassDef<T>("KNENVPRINT", TBWINFMTREPORTKN::static_class())
                                    .creatable()
                                    .method("START", &T::START)
                                    .method("SETPRINTINGDEVICE", &T::SETPRINTINGDEVICE)
                                    .method("RESTOREFORMATNAME", &T::RESTOREFORMATNAME)
                                    .method("DIRECTRUN", &T::DIRECTRUN_)
                                    .build();
    return c;
}

// The program's main window as the per-user sets reach it.
class KNPRINTMAIN : public rt::Object {
    RT_CLASS(KNPRINTMAIN)
public:
    // Each request gets a newly created file server, so no state is carried from one reading of a
    // set to the next in this object.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
    Value STATUSMESSAGE(rt::Args) { return Value(); }
};

const rt::Class& KNPRINTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<KNPRINTMAIN>("KNPRINTMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &KNPRINTMAIN::GETURFILETABLE)
                                    .method("STATUSMESSAGE", &KNPRINTMAIN::STATUSMESSAGE)
                                    .build();
    return c;
}

// What a label printer attaches as its label device.
class KNLABELDEVICE : public rt::Object {
    RT_CLASS(KNLABELDEVICE)
public:
    // The report asks for these two by name. The last test finds them again in the font entry, the
    // name as element 5 and the size as element 4.
    std::string BARFONTNAME = "IDAutomationHC39M";
    int32_t BARFONTSIZE = 16;
};

const rt::Class& KNLABELDEVICE::static_class() {
    using T = KNLABELDEVICE;
    static const rt::Class& c = rt::ClassDef<T>("KNLABELDEVICE")
                                    .creatable()
                                    .ivar("BARFONTNAME", &T::BARFONTNAME)
                                    .ivar("BARFONTSIZE", &T::BARFONTSIZE)
                                    .build();
    return c;
}

// The default-format creator is the format import's; where it is not part
// of the program yet, a function of its name notes the calls.
std::vector<std::string> g_created;
// Joins the format's number, series and description with spaces, so number 4, "SI" and "SALE
// INVOICE" are noted as "4 SI SALE INVOICE". A nil series or description becomes an empty text.
Value noted_default_format(rt::Args a) {
    g_created.push_back(rt::alltrim(a[0].to_text()) + " " + rt::string_or_empty(a[1]) + " " +
                        rt::string_or_empty(a[2]));
    return Value(true);
}

// Gives every test registered classes, a company, a principal and a fresh report. It names no
// user, so a test that saves or restores parameter sets calls as_user first.
class FirstEditionFormatPrint : public TablesFixture {
protected:
    rt::Ref<KNENVPRINT> report;
    // True when this SetUp registered the noting function itself. The checks of g_created depend
    // on it, because a real creator would leave that list empty.
    bool own_creator = false;

    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        formats::register_classes();
        // Calling static_class makes the test classes known, which has to happen before rt::create
        // can find them by name.
        KNENVPRINT::static_class();
        KNPRINTMAIN::static_class();
        KNLABELDEVICE::static_class();
        own_creator = !rt::is_function("CREATEDEFAULTFMT"_sym);
        if (own_creator) rt::register_function("CREATEDEFAULTFMT", &noted_default_format);
        // The list is global and would otherwise still hold the calls of an earlier test.
        g_created.clear();
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(GOCURCOMPANY, "NAME"_sym, Value("SHREE MEDICAL AGENCIES"));
        GOCURPCOMPANY = Value(rt::create("CURPCOMPANYCLASS"_sym));
        // The alias, address lines and remarks set here are what the tests expect to read back
        // through PCOALIAS, PADDRESS1, PADDRESS2 and PREMARKS.
        rt::assign(GOCURPCOMPANY, "ALIAS"_sym, Value("HESTREL"));
        rt::assign(GOCURPCOMPANY, "ADDR1"_sym, Value("14 Industrial Estate"));
        rt::assign(GOCURPCOMPANY, "ADDR2"_sym, Value("Thane"));
        rt::assign(GOCURPCOMPANY, "REMARKS"_sym, Value("Principal's terms"));
        report = rt::ref_cast<KNENVPRINT>(rt::create("KNENVPRINT"_sym));
    }
    void TearDown() override {
        // This global outlives the fixture object, so it is emptied here before the base fixture
        // takes down the rest.
        GOCURPCOMPANY = Value();
        TablesFixture::TearDown();
    }
    // Sets the main window, which leads to the file server, and the user code under which the sets
    // are kept. Calling it again with another code switches the user in the middle of a test.
    void as_user(const char* code) {
        GOMAINWINDOW = Value(rt::create("KNPRINTMAIN"_sym));
        set_global("CUSERCODE"_sym, Value(code));
    }
    // Saves a parameter set of the seventeen values for the session user.
    static void save_set(const char* name, std::vector<Value> values) {
        // Pads a shorter list with nil values and cuts a longer one, so a saved set has exactly
        // seventeen positions.
        values.resize(17);
        SAVEPARAMSUSER(Value(name), rt::Args(values));
    }
};

TEST_F(FirstEditionFormatPrint, TheRunsVariablesHoldRangeCopiesPrincipalAndSettings) {
    // The values differ in type on purpose of coverage: logical, number, text and date. They come
    // back as text, so true reads "T" and 1 April 2014 reads "20140401".
    set_sys("MULTIPCOMP"_sym, Value(true));
    set_sys("PDCODEWIDTH"_sym, Value(8));
    set_sys("STD_MSG"_sym, Value("Goods once sold"));
    set_sys("ROUNDDT"_sym, date(2014, 4, 1));
    set_global("INTRATE"_sym, Value(18));
    report->FIRSTNO = Value(101);
    report->LASTNO = Value(104);
    // The company's own variables are published for the session when it is
    // first read (the run's update reads it): they are the company's, not the
    // run's, so the count below starts with them.
    rt::send(GOCURCOMPANY, "GETCOMP"_sym, {rt::access(GOCURCOMPANY, "ISNO"_sym)});
    // For each run: the copies asked for, then those in COPIES for the format, those in NCOPIES
    // for the device, and what NOOFCOPIES holds afterwards. Three copies in DOS mode are repeated
    // by the format (3 and 1), in Windows mode by the device (1 and 3); the product stays 3 either
    // way.
    struct Case {
        bool dos;
        int32_t asked, copies, device, left;
    } cases[] = {{true, 3, 3, 1, 3}, {false, 3, 1, 3, 1}, {true, 1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dos ? "DOS " : "Windows ") + std::to_string(c.asked));
        report->DOSBASED = c.dos;
        // Set anew in each round, because the Windows case leaves 1 in this field.
        report->NOOFCOPIES = c.asked;
        report->seen.clear();
        // Taken after GETCOMP and just before the run, so a difference afterwards can come from
        // the run alone.
        const size_t publics = rt::dyn::public_count();
        EXPECT_TRUE(rt::is_true(rt::send(*report, "STARTPRINTING"_sym)));
        // None of the run's variables outlives it.
        EXPECT_EQ(rt::dyn::public_count(), publics);
        std::map<std::string, std::string>& s = report->seen;
        EXPECT_EQ(s["COPIES"], std::to_string(c.copies));
        EXPECT_EQ(report->NCOPIES, c.device);
        EXPECT_EQ(report->NOOFCOPIES, c.left);
        EXPECT_EQ(s["FIRST"], "101");
        EXPECT_EQ(s["LAST"], "104");
        EXPECT_EQ(s["USEDOSLENGTH"], "T");
        EXPECT_EQ(s["LDOSBASED"], c.dos ? "T" : "F");
        EXPECT_EQ(s["_USELESS"], "0");
        EXPECT_EQ(s["CARGO20"], "NIL");
        EXPECT_EQ(s["PCOALIAS"], "HESTREL");
        EXPECT_EQ(s["PADDRESS1"], "14 Industrial Estate");
        EXPECT_EQ(s["PADDRESS2"], "Thane");
        EXPECT_EQ(s["MULTIPCOMP"], "T");
        EXPECT_EQ(s["PDCODEWIDTH"], "8");
        EXPECT_EQ(s["STD_MSG"], "Goods once sold");
        EXPECT_EQ(s["ROUNDDT"], "20140401");
        EXPECT_EQ(s["INTRATE"], "18");
        EXPECT_EQ(s["NCMNOWIDTH"], "6");
        EXPECT_EQ(s["OTBR"], "KNENVPRINT");
        EXPECT_EQ(s["SCONST"], "SYSCONSTCLASS");
        EXPECT_EQ(s["UCONST"], "KNCONSTCLASS");
        EXPECT_EQ(s["GCONST"], "GLOBALCONSTCLASS");
        EXPECT_EQ(s["CPCOMPANY"], "CURPCOMPANYCLASS");
        EXPECT_EQ(s["_ZIPBARFONT"], "ZIPBARFONT");
        // The variables end with the run.
        for (const char* name : {"FIRST", "COPIES", "CARGO1", "PCOALIAS", "USEDOSLENGTH", "NCMNOWIDTH", "_USELESS"})
            EXPECT_FALSE(rt::dyn::exists(rt::Symbol(name))) << name;
    }
}

// Two conditions must hold for the company's remarks to be printed: the flag is on and the text is
// not blank. The third case has the flag on but three spaces as remarks, and falls back to the
// principal's.
TEST_F(FirstEditionFormatPrint, TheRemarksAreTheCompanysForACAndFAgentElseThePrincipals) {
    struct Case {
        bool agent;
        const char* company;
        const char* expected;
    } cases[] = {{false, "Subject to Thane jurisdiction", "Principal's terms"},
                 {true, "Subject to Thane jurisdiction", "Subject to Thane jurisdiction"},
                 {true, "   ", "Principal's terms"}};
    for (const Case& c : cases) {
        // The report is the same in all three rounds, so the flag and the company's remarks are
        // both set again before each run.
        set_kn("CNFFLAG"_sym, Value(c.agent));
        rt::assign(GOCURCOMPANY, "REMARKS"_sym, Value(c.company));
        rt::send(*report, "STARTPRINTING"_sym);
        EXPECT_EQ(report->seen["PREMARKS"], c.expected) << c.agent << " '" << c.company << "'";
    }
}

TEST_F(FirstEditionFormatPrint, TheSavedSetGivesStationeryAndDescriptionPerUser) {
    // The port to fall back on. The saved sets below name LPT2, so the two sources can be told
    // apart.
    set_global("PRINTERPORT"_sym, Value("LPT1"));
    // "R" and the unlisted "X" give stationery row 1, while "P", "Plain" and an empty text give
    // row 0. The description is the saved file name if there is one; otherwise it follows the
    // type, as "CH" gives "Issue Cheque", and "SI" without a file stays empty.
    struct Case {
        const char* stationery;  // saved in the older form
        const char* file;
        const char* type;
        int32_t shown;            // the stationery row
        const char* description;  // the format row
    } cases[] = {
        {"R", "", "SI", 1, ""},
        {"P", "", "CH", 0, "Issue Cheque"},
        {"Plain", "", "PI", 0, "Purchase Invoice"},
        {"", "INVPLN.PRN", "SI", 0, "INVPLN.PRN"},
        {"X", "", "OG", 1, "Sales Order Form"},
    };
    as_user("RAVI");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stationery) + "/" + c.type);
        // The position in the list decides the meaning. Width and length are the fifth and sixth
        // values, the DOS flag the seventh, the font size the tenth, the format number the
        // fifteenth, the port the sixteenth and the left margin the last. The two neighbouring 2s
        // cover orientation and copies.
        save_set("SIPRINT", {Value(c.stationery), Value(""), Value(c.file), Value(""), Value(96), Value(66),
                             Value(false), Value("Courier New"), Value(), Value(10), Value(true), Value(2), Value(2),
                             Value(""), Value(7), Value("LPT2"), Value(3)});
        // A new print for each case, so that a value left by the previous restore cannot satisfy
        // the checks.
        auto r = rt::ref_cast<KNENVPRINT>(rt::create("KNENVPRINT"_sym));
        r->PARAMFILENAME = "SIPRINT";
        r->MFMTSR = c.type;
        EXPECT_TRUE(rt::is_true(rt::send(*r, "RESTOREFORMATNAME"_sym)));
        EXPECT_EQ(r->TSTATIONARY, c.shown);
        // The older letter is turned into the row number and then cleared, so the stationery is
        // held in one place.
        EXPECT_EQ(r->MSTATIONARY, "");
        EXPECT_EQ(r->MFMTDESC, c.description);
        EXPECT_EQ(r->PAGEWIDTH, 96);
        EXPECT_EQ(r->PAGELENGTH, 66);
        EXPECT_FALSE(r->DOSBASED);
        EXPECT_EQ(rt::string_or_empty(r->FONTFACE), "Courier New");
        EXPECT_EQ(r->FONTSIZE, 10);
        EXPECT_TRUE(r->LPRNPROMOLINE);
        EXPECT_EQ(r->NORIENTATION, 2);
        EXPECT_EQ(r->NOOFCOPIES, 2);
        EXPECT_EQ(r->MFMTID, 7);
        EXPECT_EQ(r->LEFTMARGIN, 3);
        // The saved port wins over the printer port, and becomes the print's.
        EXPECT_EQ(r->MPORT, "LPT2");
        EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "F2PRINTERPORT"_sym)), "LPT2");
    }
    // Another user has no set: the print keeps its own values and the
    // printer port of the settings.
    as_user("ASHA");
    auto other = rt::ref_cast<KNENVPRINT>(rt::create("KNENVPRINT"_sym));
    other->PARAMFILENAME = "SIPRINT";
    other->MFMTSR = "SI";
    // A width the saved set of the other user does not have (96 there), which shows that nothing
    // of it leaks in.
    other->PAGEWIDTH = 80;
    rt::send(*other, "RESTOREFORMATNAME"_sym);
    EXPECT_EQ(other->PAGEWIDTH, 80);
    EXPECT_EQ(other->MFMTID, 0);
    EXPECT_EQ(other->MFMTDESC, "");
    EXPECT_EQ(other->MPORT, "LPT1");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "F2PRINTERPORT"_sym)), "LPT1");

    // Without a set name nothing is read and the ports stay.
    as_user("RAVI");
    // A port that occurs nowhere else in this test; finding it again at the end proves that it was
    // not written.
    set_global("F2PRINTERPORT"_sym, Value("COM1"));
    auto unnamed = rt::ref_cast<KNENVPRINT>(rt::create("KNENVPRINT"_sym));
    unnamed->MFMTSR = "CH";
    unnamed->MFMTDESC = "CHEQUE SBI";
    unnamed->MSTATIONARY = "R";
    rt::send(*unnamed, "RESTOREFORMATNAME"_sym);
    EXPECT_EQ(unnamed->MFMTDESC, "CHEQUE SBI");
    EXPECT_EQ(unnamed->MSTATIONARY, "R");
    // The stationery letter "R" would give row 1 if it were converted; without a set name the row
    // keeps its 0.
    EXPECT_EQ(unnamed->TSTATIONARY, 0);
    EXPECT_EQ(unnamed->MPORT, "");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "F2PRINTERPORT"_sym)), "COM1");
}

// Covers a request in two sizes, a range alone and a complete one, and then reads the kept set
// back through a second print of the same user.
TEST_F(FirstEditionFormatPrint, ARequestIsTakenWithoutAWindowAndKeptForTheUser) {
    as_user("RAVI");
    set_global("F2PRINTERPORT"_sym, Value("LPT3"));
    // The set name, type and format number are given before the request: the first two lead to the
    // kept set, and the number and type go to the format creator.
    auto r = rt::ref_cast<KNENVPRINT>(rt::create("KNENVPRINT"_sym));
    r->PARAMFILENAME = "SIPRINT";
    r->MFMTSR = "SI";
    r->MFMTID = 4;
    r->NOOFCOPIES = 2;
    r->PAGEWIDTH = 80;
    // A request of the range alone leaves the rest as the print has it.
    EXPECT_TRUE(r->take({.first = Value(7), .last = Value(9)}));
    // Members left out of the request stay unset, which is why the two copies and the width of 80
    // survive.
    EXPECT_EQ(r->FIRSTNO.as_long(), 7);
    EXPECT_EQ(r->LASTNO.as_long(), 9);
    EXPECT_EQ(r->NOOFCOPIES, 2);
    EXPECT_EQ(r->PAGEWIDTH, 80);
    EXPECT_EQ(r->MFMTDESC, "");
    // A whole request: every value taken, the format made to exist under its
    // description, the set kept for the user with the print's port.
    g_created.clear();
    EXPECT_TRUE(r->take({.stationery = 1,
                         .description = "SALE INVOICE",
                         .series = "B",
                         .first = Value(101),
                         .last = Value(104),
                         .copies = 3,
                         .page_width = 96,
                         .page_length = 36}));
    EXPECT_EQ(r->TSTATIONARY, 1);
    EXPECT_EQ(r->MFMTDESC, "SALE INVOICE");
    EXPECT_EQ(r->MSERIES, "B");
    EXPECT_EQ(r->FIRSTNO.as_long(), 101);
    EXPECT_EQ(r->LASTNO.as_long(), 104);
    EXPECT_EQ(r->NOOFCOPIES, 3);
    EXPECT_EQ(r->PAGEWIDTH, 96);
    EXPECT_EQ(r->PAGELENGTH, 36);
    // The request names no port; the print takes the one in F2PRINTERPORT, and the second print
    // below gets it from the set.
    EXPECT_EQ(r->MPORT, "LPT3");
    if (own_creator) {
        EXPECT_EQ(g_created, std::vector<std::string>{"4 SI SALE INVOICE"});
    }
    // A separate object with the same set name and type, so its values can come from the kept set
    // and not from the request.
    auto again = rt::ref_cast<KNENVPRINT>(rt::create("KNENVPRINT"_sym));
    again->PARAMFILENAME = "SIPRINT";
    again->MFMTSR = "SI";
    rt::send(*again, "RESTOREFORMATNAME"_sym);
    EXPECT_EQ(again->MFMTDESC, "SALE INVOICE");
    EXPECT_EQ(again->NOOFCOPIES, 3);
    EXPECT_EQ(again->PAGEWIDTH, 96);
    EXPECT_EQ(again->PAGELENGTH, 36);
    EXPECT_EQ(again->MPORT, "LPT3");
    // The range is not kept in the set.
    EXPECT_EQ(again->FIRSTNO.as_long(), 1);
}

// Checks the order of the steps in a direct run as well as their effect. The order matters because
// the device is set up with the page size and orientation that stand after the restore.
TEST_F(FirstEditionFormatPrint, ADirectRunMakesTheFormatSetsTheDeviceAndPrintsAsText) {
    report->DIRECTRUN = true;
    // Starts as false so that the check after EXPOSE shows the direct run itself turning text mode
    // on.
    report->DOSBASED = false;
    // This flag is what brings RESTOREFORMATNAME into the sequence. No set name is given, so the
    // restore leaves the format and page values below as they are.
    report->ASKFILENAME = true;
    report->MFMTID = 4;
    report->MFMTSR = "SI";
    report->MFMTDESC = "SALE INVOICE";
    report->PAGEWIDTH = 96;
    report->PAGELENGTH = 36;
    report->NORIENTATION = 2;
    EXPECT_TRUE(rt::is_true(rt::send(*report, "EXPOSE"_sym, {})));
    EXPECT_TRUE(report->DOSBASED);
    EXPECT_EQ(report->calls, (std::vector<std::string>{"RESTOREFORMATNAME", "SETPRINTINGDEVICE 96 36 2",
                                                       "DIRECTRUN", "START"}));
    if (own_creator) {
        EXPECT_EQ(g_created, std::vector<std::string>{"4 SI SALE INVOICE"});
    }
    // Without the format row nothing is restored.
    report->calls.clear();
    report->ASKFILENAME = false;
    rt::send(*report, "EXPOSE"_sym, {});
    EXPECT_EQ(report->calls.front(), "SETPRINTINGDEVICE 96 36 2");
    // No message box may appear in either of the two direct runs.
    EXPECT_TRUE(ui.shown.empty());
}

// Walks through three smaller duties: the bar-code font with and without a label device, the
// heading step, and CREATEFMT with and without format lines.
TEST_F(FirstEditionFormatPrint, TheBarCodeFontTheHeadingAndTheFormatWithoutLines) {
    const rt::Array zip = rt::access(*report, "_ZIPBARFONT"_sym).array_value();
    ASSERT_EQ(zip.size(), 3u);
    EXPECT_EQ(rt::string_or_empty(zip.get(1)), "");
    EXPECT_EQ(rt::string_or_empty(zip.get(2)), "");
    EXPECT_EQ(zip.get(3).symbol_value(), "ZIPBARFONT"_sym);
    // No label device: no font of its own.
    ASSERT_TRUE(rt::is_true(rt::send(*report, "ADDDEFAULTFONTS"_sym)));
    // The number of fonts without a label device is measured, not written down, so the test holds
    // if the standard list changes.
    const size_t standard = report->AFONTARR.size();
    EXPECT_TRUE(rt::is_true(rt::send(*report, "ADDBARFONT"_sym)));
    EXPECT_EQ(report->AFONTARR.size(), standard);
    // A label device adds its bar-code font after the standard ones.
    report->OBLD = Value(rt::create("KNLABELDEVICE"_sym));
    ASSERT_TRUE(rt::is_true(rt::send(*report, "ADDDEFAULTFONTS"_sym)));
    // The sum is the standard count plus one although the fonts were added before, so
    // ADDDEFAULTFONTS begins a new list and does not append to the old one.
    ASSERT_EQ(report->AFONTARR.size(), standard + 1);
    const rt::Array font = report->AFONTARR.get(report->AFONTARR.size()).array_value();
    EXPECT_EQ(font.get(2).symbol_value(), "ZIPBARFONT"_sym);
    EXPECT_EQ(font.get(4).as_long(), 16);
    EXPECT_EQ(rt::string_or_empty(font.get(5)), "IDAutomationHC39M");

    EXPECT_TRUE(rt::is_true(rt::send(*report, "PRINTREPONAME"_sym)));
    // CREATEFMT answers true even when it reports the missing lines, so the box is the sign to
    // check.
    EXPECT_TRUE(rt::is_true(rt::send(*report, "CREATEFMT"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Error");
    EXPECT_EQ(ui.shown[0].text, "Invalid Method Call CreateFmt()");
    // One line is enough to make the call valid; the count of boxes therefore stays at one.
    report->PRINTARRAY.add(Value("ROut(MNAME)"));
    rt::send(*report, "CREATEFMT"_sym);
    EXPECT_EQ(ui.shown.size(), 1u);
}

}  // namespace fmtreportkn_test
