// The accounts format printing without a document print of its own: the
// run's variables (range, copies split between the device and the format,
// the company and its remarks), the saved set of sixteen values with the
// stationery and description it derives, the direct run that gives a
// format its default lines, and the placeholders of the class.
#include "formats/print/fmtreportac.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "admin/register.h"
#include "formats/register.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "util/params.h"

using rt::Value;
using namespace tablestest;

namespace fmtreportac_test {

// An accounts document print whose data loop notes what the lines would read.
class ACENVPRINT : public TBWINFMTREPORTAC {
    RT_CLASS(ACENVPRINT)
public:
    // What START read, by variable name, as text. The variables are gone once STARTPRINTING
    // returns, so the tests can check their values only through this copy.
    std::map<std::string, std::string> seen;
    // The calls in the order they arrived, for the direct run test.
    std::vector<std::string> calls;
    Value START(rt::Args) override {
        // Sent by name, so the call goes through the class table as in a real document print. It
        // has to come before the reads below, which would otherwise find the range, copies and
        // remarks not yet filled.
        rt::send(*this, "UPDATEFORFORMAT"_sym);
        // CARGO20 is the last of the numbered free variables; nothing fills it in these runs, so
        // it reads as "NIL".
        for (const char* name : {"FIRST", "LAST", "COPIES", "PREMARKS", "USEDOSLENGTH", "CARGO20"})
            seen[name] = shown(rt::dyn::get(rt::Symbol(name)));
        const Value company = rt::dyn::get("CPCOMPANY"_sym);
        // The class name tells the company from its principal, which a check for just any object
        // would not.
        seen["CPCOMPANY"] = company.is_object() ? company.object_value()->class_name().name() : "NIL";
        calls.push_back("START");
        return Value(true);
    }
    Value SETPRINTINGDEVICE(rt::Args a) override {
        // Trimming removes the padding that numbers may carry as text, so a width of 80, a length
        // of 24 and a third argument of 1 are noted as "SETPRINTINGDEVICE 80 24 1".
        calls.push_back("SETPRINTINGDEVICE " + rt::alltrim(a[0].to_text()) + " " + rt::alltrim(a[1].to_text()) + " " +
                        rt::alltrim(a[2].to_text()));
        // The base method still does its work; this override only notes the call.
        return TBWINFMTREPORTAC::SETPRINTINGDEVICE(a);
    }
    // The trailing underscore keeps this apart from the inherited field DIRECTRUN, which the tests
    // set to true. The class table binds the method under the plain name DIRECTRUN, so a send by
    // that name arrives here and goes on to STARTPRINTING.
    Value DIRECTRUN_() {
        calls.push_back("DIRECTRUN");
        return rt::send(*this, "STARTPRINTING"_sym);
    }
};

const rt::Class& ACENVPRINT::static_class() {
    using T = ACENVPRINT;
    static const rt::Class& c = rt::ClassDef<T>("ACENVPRINT", TBWINFMTREPORTAC::static_class())
                                    .creatable()
                                    .method("START", &T::START)
                                    .method("SETPRINTINGDEVICE", &T::SETPRINTINGDEVICE)
                                    .method("DIRECTRUN", &T::DIRECTRUN_)
                                    .build();
    return c;
}

// The program's main window as the per-user sets reach it.
class ACPRINTMAIN : public rt::Object {
    RT_CLASS(ACPRINTMAIN)
public:
    // Each call creates a new URFILESERVER object. The tests that save or restore a parameter set
    // put this window in GOMAINWINDOW first.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
    Value STATUSMESSAGE(rt::Args) { return Value(); }
};

const rt::Class& ACPRINTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<ACPRINTMAIN>("ACPRINTMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &ACPRINTMAIN::GETURFILETABLE)
                                    .method("STATUSMESSAGE", &ACPRINTMAIN::STATUSMESSAGE)
                                    .build();
    return c;
}

class AccountsFormatPrint : public TablesFixture {
protected:
    rt::Ref<ACENVPRINT> report;

    // The order matters: classes are registered before objects are created from their symbols, and
    // the company is in place before a print reads it.
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        formats::register_classes();
        // Called for its effect only: the class definition is built on the first call, and the
        // print is later created by its name.
        ACENVPRINT::static_class();
        ACPRINTMAIN::static_class();
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(GOCURCOMPANY, "NAME"_sym, Value("SHREE MEDICAL AGENCIES"));
        rt::assign(GOCURCOMPANY, "REMARKS"_sym, Value("Subject to Kottayam jurisdiction"));
        report = rt::ref_cast<ACENVPRINT>(rt::create("ACENVPRINT"_sym));
    }
};

}  // namespace fmtreportac_test

using namespace fmtreportac_test;

TEST_F(AccountsFormatPrint, TheRunsVariablesHoldRangeCopiesAndTheCompany) {
    report->FIRSTNO = Value(12);
    report->LASTNO = Value(15);
    // For DOS, ten copies asked leave the device at 1 and give the format COPIES 10, since the
    // text repeats itself. For Windows, three asked put 3 on the device and leave COPIES at 1. The
    // product of the two is the number asked in both cases.
    struct Case {
        bool dos;
        int32_t asked, copies, device, left;
    } cases[] = {{true, 10, 10, 1, 10}, {false, 3, 1, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dos ? "DOS " : "Windows ") + std::to_string(c.asked));
        report->DOSBASED = c.dos;
        // Set anew for each case because a run can rewrite the field: the Windows case starts with
        // 3 and ends with 1.
        report->NOOFCOPIES = c.asked;
        // Emptied so that a value noted in the previous case cannot satisfy the checks of this
        // one.
        report->seen.clear();
        EXPECT_TRUE(rt::is_true(rt::send(*report, "STARTPRINTING"_sym)));
        std::map<std::string, std::string>& s = report->seen;
        EXPECT_EQ(s["COPIES"], std::to_string(c.copies));
        EXPECT_EQ(report->NCOPIES, c.device);
        EXPECT_EQ(report->NOOFCOPIES, c.left);
        EXPECT_EQ(s["FIRST"], "12");
        EXPECT_EQ(s["LAST"], "15");
        EXPECT_EQ(s["USEDOSLENGTH"], "T");
        EXPECT_EQ(s["CARGO20"], "NIL");
        EXPECT_EQ(s["CPCOMPANY"], "CURCOMPANYCLASS");
        EXPECT_EQ(s["PREMARKS"], "Subject to Kottayam jurisdiction");
        // The run's variables must not outlive STARTPRINTING, or a later print could read the
        // values of this one.
        for (const char* name : {"FIRST", "COPIES", "PREMARKS", "USEDOSLENGTH"})
            EXPECT_FALSE(rt::dyn::exists(rt::Symbol(name))) << name;
    }
}

TEST_F(AccountsFormatPrint, TheSavedSetGivesStationeryDescriptionAndPort) {
    set_global("PRINTERPORT"_sym, Value("LPT1"));
    GOMAINWINDOW = Value(rt::create("ACPRINTMAIN"_sym));
    set_global("CUSERCODE"_sym, Value("RAVI"));
    // The first case has neither a saved description nor a format file, so type CH supplies "Issue
    // Cheque". RC has no caption and stays empty. In the third the file name CHQSBI.PRN wins over
    // the CH caption. Only the stationery "R" gives a TSTATIONARY of 1.
    struct Case {
        const char* stationery;
        const char* file;
        const char* type;
        int32_t shown;
        const char* description;
    } cases[] = {
        {"Plain", "", "CH", 0, "Issue Cheque"},
        {"Pre-Printed", "", "RC", 0, ""},
        {"R", "CHQSBI.PRN", "CH", 1, "CHQSBI.PRN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stationery) + "/" + c.type);
        // The values are matched by position with the class's saved set, so their order and number
        // must follow kSavedSet: the fifth and sixth are the page width and length, the thirteenth
        // the copies, the fifteenth the format id and the last the port.
        std::vector<Value> values{Value(c.stationery),
                                  Value(""),
                                  Value(c.file),
                                  Value(""),
                                  Value(80),
                                  Value(36),
                                  Value(true),
                                  Value("Courier New"),
                                  Value(),
                                  Value(10),
                                  Value(false),
                                  Value(1),
                                  Value(2),
                                  Value(""),
                                  Value(5),
                                  Value("LPT2")};
        SAVEPARAMSUSER(Value("CHQPRINT"), rt::Args(values));
        // A fresh print, so that what is checked below can come only from the saved set and the
        // type given to it.
        auto r = rt::ref_cast<ACENVPRINT>(rt::create("ACENVPRINT"_sym));
        r->PARAMFILENAME = "CHQPRINT";
        r->MFMTSR = c.type;
        EXPECT_TRUE(rt::is_true(rt::send(*r, "RESTOREFORMATNAME"_sym)));
        EXPECT_EQ(r->TSTATIONARY, c.shown);
        // The saved stationery text is not kept in its field: after the restore it is empty and
        // TSTATIONARY carries the choice.
        EXPECT_EQ(r->MSTATIONARY, "");
        EXPECT_EQ(r->MFMTDESC, c.description);
        EXPECT_EQ(r->PAGEWIDTH, 80);
        EXPECT_EQ(r->PAGELENGTH, 36);
        EXPECT_EQ(r->NOOFCOPIES, 2);
        EXPECT_EQ(r->MFMTID, 5);
        EXPECT_EQ(r->MPORT, "LPT2");
        // Restoring also changes shared state: the saved LPT2 reaches the global constants, though
        // the printer port was set to LPT1 above.
        EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "F2PRINTERPORT"_sym)), "LPT2");
    }
}

TEST_F(AccountsFormatPrint, ARequestIsTakenWithoutAWindowAndKeptForTheUser) {
    GOMAINWINDOW = Value(rt::create("ACPRINTMAIN"_sym));
    set_global("CUSERCODE"_sym, Value("RAVI"));
    report->PARAMFILENAME = "CHQPRINT";
    report->MFMTSR = "CH";
    // The request below names no page length, so this 40 has to survive take and be saved with the
    // rest.
    report->PAGELENGTH = 40;
    // An accounts print has no series: a series asked for changes nothing.
    EXPECT_TRUE(report->take({.stationery = 1,
                              .description = "CHEQUE SBI",
                              .series = "B",
                              .first = Value(11),
                              .last = Value(12),
                              .copies = 2,
                              .page_width = 80}));
    EXPECT_EQ(report->TSTATIONARY, 1);
    EXPECT_EQ(report->MFMTDESC, "CHEQUE SBI");
    EXPECT_EQ(report->FIRSTNO.as_long(), 11);
    EXPECT_EQ(report->LASTNO.as_long(), 12);
    EXPECT_EQ(report->NOOFCOPIES, 2);
    EXPECT_EQ(report->PAGEWIDTH, 80);
    EXPECT_EQ(report->PAGELENGTH, 40);
    // The second print shares only PARAMFILENAME, the type and the user code with the first, so
    // the values it shows must have been stored by take.
    auto again = rt::ref_cast<ACENVPRINT>(rt::create("ACENVPRINT"_sym));
    again->PARAMFILENAME = "CHQPRINT";
    again->MFMTSR = "CH";
    rt::send(*again, "RESTOREFORMATNAME"_sym);
    // A description that was saved comes before the type's caption, which would have been "Issue
    // Cheque".
    EXPECT_EQ(again->MFMTDESC, "CHEQUE SBI");
    EXPECT_EQ(again->NOOFCOPIES, 2);
    EXPECT_EQ(again->PAGEWIDTH, 80);
    EXPECT_EQ(again->PAGELENGTH, 40);
}

TEST_F(AccountsFormatPrint, ADirectRunGivesTheFormatItsLinesAndPrints) {
    check("FORMAT");
    auto formats = rt::ref_cast<FORMAT>(rt::create("FORMAT"_sym));
    const int32_t id = formats->APPENDRECORD(Value("CH"), Value("CHEQUE HDFC"), Value(""), Value(1));
    formats->COMMITANDUNLOCK();
    // The format's record is already appended, yet this is false: it turns true only after the
    // direct run has made the default lines.
    EXPECT_FALSE(formats->ISFORMATEXIST(Value(id)));
    formats->CLOSE();
    report->DIRECTRUN = true;
    report->MFMTID = id;
    report->MFMTSR = "CH";
    report->MFMTDESC = "CHEQUE HDFC";
    report->PAGEWIDTH = 80;
    report->PAGELENGTH = 24;
    // With DIRECTRUN set, EXPOSE goes all the way to printing without a parameter window.
    rt::send(*report, "EXPOSE"_sym, {Value("Cheque")});
    EXPECT_TRUE(report->DOSBASED);
    // The device is set up before the run starts, and START comes last because DIRECTRUN reaches
    // it through STARTPRINTING.
    EXPECT_EQ(report->calls, (std::vector<std::string>{"SETPRINTINGDEVICE 80 24 1", "DIRECTRUN", "START"}));
    // Opened again after the run, so the check reads what the run left in the table.
    formats = rt::ref_cast<FORMAT>(rt::create("FORMAT"_sym));
    EXPECT_TRUE(formats->ISFORMATEXIST(Value(id)));
    formats->CLOSE();
    // Nothing to print: the class's own CREATEFMT says so.
    rt::send(*report, "CREATEFMT"_sym);
    // An assertion that ends the test, since the next line reads the first message and there would
    // be none to read.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Invalid Method Call CreateFmt()");
    ui.shown.clear();
    EXPECT_TRUE(rt::is_true(rt::send(*report, "PRINTREPONAME"_sym)));
}
