/*
 * Tests how a company is loaded from the company table, made current, published as dynamic
 * variables and offered in a list. The fixture builds a program folder holding a two-row company
 * table, an application object, the global settings and a main window that counts its calls. The
 * tests then drive CURCOMPANYCLASS: UPDATE fills the object from the table, and SETASCURRENT
 * carries its folder and year into the default folder, the settings and the window. That state is
 * shared through globals such as GOGLOBALCONST and GOCURCOMPANY, so SetUp has to assign them
 * before a test acts and the global table is closed again in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/appid.h"
#include "core/curcompany.h"
#include "core/globalconst.h"
#include "core/globaltable.h"
#include "core/register.h"
#include "core/serverhelp.h"
#include "core/testkit.h"
#include "core/testtables.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "util/helpers.h"

using namespace testkit;
using namespace testtables;
using rt::Value;

namespace {

// The company table as the companies subsystem declares it, for these tests.
const char* const kCompanyColumns[][3] = {
    {"COISNO", "C", "5"},     {"CONAME", "C", "40"},    {"CODIR", "C", "60"},     {"COADDRESS", "C", "80"},
    {"COADDRESS1", "C", "40"}, {"COADDRESS2", "C", "40"}, {"COSTATION", "C", "20"}, {"COPHONE1", "C", "20"},
    {"COPHONE2", "C", "20"},  {"CORESPHONE", "C", "20"}, {"COMOBILE", "C", "20"},  {"COSTATE", "C", "20"},
    {"COCOUNTRY", "C", "20"}, {"COPIN", "C", "10"},      {"COTELEX", "C", "20"},   {"COFAX", "C", "20"},
    {"COEMAIL", "C", "40"},   {"COSIGNAUTH", "C", "20"}, {"COSTARTDT", "D", "8"},  {"COENDDT", "D", "8"},
    {"COPASSWORD", "C", "8"}, {"COSUPERPWD", "C", "8"},  {"CORSTNO", "C", "20"},   {"CORSTDATE", "D", "8"},
    {"COCSTNO", "C", "20"},   {"COCSTDATE", "D", "8"},   {"COLICNO", "C", "20"},   {"COLICNO2", "C", "20"},
    {"COLICDATE", "D", "8"},  {"COPANNO", "C", "10"},    {"COTDSACNO", "C", "10"}, {"COSTREGNO", "C", "30"},
    {"COCIN", "C", "50"}};

// Table server created by name as "COMPANY". The field and index descriptions are public methods,
// which static_class registers as accesses, and the lower-case overrides hand the same arrays to
// the base class, so both routes agree.
class COMPANY : public DBFSERVER {
    RT_CLASS(COMPANY)
public:
    rt::Array FIELDDESC() {
        rt::Array a;
        for (auto& c : kCompanyColumns) {
            // Date columns take the shared DATEFSYY description and their width entry is not read;
            // other columns get a character description of the width in the third entry, so CONAME
            // becomes CHARACTERFS(40).
            Value spec = std::string(c[1]) == "D" ? DBFSERVER::spec("DATEFSYY"_sym)
                                                   : Value(rt::create("CHARACTERFS"_sym, {Value(std::stoi(c[2]))}));
            a.add(row(c[0], c[0], spec));
        }
        return a;
    }
    // The order of the tags matters to the tests: order 1 is by code (CO_SR) and order 2 is by
    // name (CO_NM).
    rt::Array INDEXLIST() { return rt::Array{index_row("COMPANY.CDX", {tag("CO_SR", "COISNO"), tag("CO_NM", "CONAME")})}; }
    rt::Array fielddesc() override { return FIELDDESC(); }
    rt::Array indexlist() override { return INDEXLIST(); }
};

// The columns the stand-in gives core, as the companies' table gives its own.
#define COLUMN(member, name)                                                       \
    {                                                                              \
        &CURCOMPANYCLASS::member, []() -> const rt::Symbol& { return name##_sym; } \
    }
// Pairs a member of CURCOMPANYCLASS with the column it is filled from; the symbol comes from a
// function, so it is obtained when asked for and not when this array is initialised. Member and
// column names mostly differ by the CO prefix, but CINNO is read from COCIN.
const core::CompanyColumn kStandInColumns[] = {
    COLUMN(ISNO, "COISNO"),         COLUMN(NAME, "CONAME"),         COLUMN(DIR, "CODIR"),
    COLUMN(ADDRESS, "COADDRESS"),   COLUMN(ADDRESS1, "COADDRESS1"), COLUMN(ADDRESS2, "COADDRESS2"),
    COLUMN(STATION, "COSTATION"),   COLUMN(PHONE1, "COPHONE1"),     COLUMN(PHONE2, "COPHONE2"),
    COLUMN(RESPHONE, "CORESPHONE"), COLUMN(MOBILE, "COMOBILE"),     COLUMN(STATE, "COSTATE"),
    COLUMN(COUNTRY, "COCOUNTRY"),   COLUMN(PIN, "COPIN"),           COLUMN(TELEX, "COTELEX"),
    COLUMN(FAX, "COFAX"),           COLUMN(EMAIL, "COEMAIL"),       COLUMN(SIGNAUTH, "COSIGNAUTH"),
    COLUMN(STARTDT, "COSTARTDT"),   COLUMN(ENDDT, "COENDDT"),       COLUMN(PASSWORD, "COPASSWORD"),
    COLUMN(SUPERPWD, "COSUPERPWD"), COLUMN(RSTNO, "CORSTNO"),       COLUMN(RSTDATE, "CORSTDATE"),
    COLUMN(CSTNO, "COCSTNO"),       COLUMN(CSTDATE, "COCSTDATE"),   COLUMN(LICNO, "COLICNO"),
    COLUMN(LICNO2, "COLICNO2"),     COLUMN(LICDATE, "COLICDATE"),   COLUMN(PANNO, "COPANNO"),
    COLUMN(TDSACNO, "COTDSACNO"),   COLUMN(STREGNO, "COSTREGNO"),   COLUMN(CINNO, "COCIN"),
};
#undef COLUMN

const rt::Class& COMPANY::static_class() {
    // The initialiser runs once per process and does two things: it gives core the column pairs
    // and builds the class. Later calls do not give the columns again, so a test that takes them
    // away must put them back itself.
    static const rt::Class& c = []() -> const rt::Class& {
        core::set_company_columns(kStandInColumns);
        return rt::ClassDef<COMPANY>("COMPANY", DBFSERVER::static_class())
            .creatable()
            .access("FIELDDESC", &COMPANY::FIELDDESC)
            .access("INDEXLIST", &COMPANY::INDEXLIST)
            .build();
    }();
    return c;
}

// The main window as the company change uses it.
class TESTMAINWIN : public rt::Object {
    RT_CLASS(TESTMAINWIN)
public:
    rt::Value CAPTION;
    // Call counters, so that a test can tell one call from none or several.
    int status_updates = 0, quits = 0;
    // The counter is raised before the comparison, so the call both counts itself and returns
    // TRUE; TBQUIT does the same and quits nothing.
    bool UPDATESTATUSBAR() { return ++status_updates > 0; }
    bool TBQUIT() { return ++quits > 0; }
};

const rt::Class& TESTMAINWIN::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTMAINWIN>("TESTMAINWIN")
                                    .creatable()
                                    .ivar("CAPTION", &TESTMAINWIN::CAPTION)
                                    .method("UPDATESTATUSBAR", &TESTMAINWIN::UPDATESTATUSBAR)
                                    .method("TBQUIT", &TESTMAINWIN::TBQUIT)
                                    .build();
    return c;
}

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class CurrentCompany : public CoreFixture {
protected:
    TempDir program;
    rt::Ref<APPLICATIONID> app;
    rt::Ref<GLOBALCONSTCLASS> settings;
    rt::Ref<CURCOMPANYCLASS> company;
    rt::Ref<TESTMAINWIN> window;
    // The process id goes into the application name, so test processes running side by side do not
    // take each other for a running instance.
    std::string unique = std::to_string(::getpid());

    // The order counts: classes are registered before anything is created by name, and the
    // settings and default folder are in place before the company object and the company table are
    // made.
    void SetUp() override {
        core::register_classes();
        COMPANY::static_class();
        TESTMAINWIN::static_class();
        app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
        app->SET_EXECUTABLEDIR(Value(program.win()));
        app->CAPPNAME = Value("VRQTEST" + unique);
        settings = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym, {Value(app)}));
        // A fixed working date that lies inside the first company's year (1 April 2014 to 31 March
        // 2015) and after the end of the second's (31 March 2014); the date tests rest on both.
        settings->CURRENTDATE = Value::date(day(2014, 7, 15));
        GOGLOBALCONST = Value(settings);
        // The table is opened without a path, so this is what puts COMPANY.DBF in the program
        // folder.
        rt::settings().default_dir = program.win();
        company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        GOCURCOMPANY = Value(company);
        window = rt::Ref<TESTMAINWIN>(new TESTMAINWIN);
        // The company list in the program folder.
        auto t = open_companies();
        add(*t, "01", "ACME PHARMA", "FIRM1", day(2014, 4, 1), day(2015, 3, 31));
        add(*t, "02", "BETA DRUGS", "FIRM2", day(2013, 4, 1), day(2014, 3, 31));
        t->CLOSE();
        // The folders named in CODIR must exist before a company is made current, since its
        // GLOBAL.DBF is created there.
        std::filesystem::create_directories(program.file("FIRM1"));
        std::filesystem::create_directories(program.file("FIRM2"));
    }
    void TearDown() override {
        // SETASCURRENT can leave the global table open; it is closed before the base fixture is
        // taken down.
        GLOBALCLOSE();
        CoreFixture::TearDown();
    }

    rt::Ref<DBFSERVER> open_companies() {
        return rt::ref_cast<DBFSERVER>(rt::create(
            "COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    }
    // A failed ASSERT here leaves only this helper, not SetUp: the failure is recorded and the
    // fixture goes on. Columns not put here, such as COCSTNO, stay blank, which PublishedTexts
    // relies on.
    static void add(DBFSERVER& t, const char* code, const char* name, const char* dir, int32_t start, int32_t end) {
        ASSERT_TRUE(t.APPEND(Value()));
        t.put("COISNO"_sym, Value(code));
        t.put("CONAME"_sym, Value(name));
        t.put("CODIR"_sym, Value(dir));
        t.put("COSTARTDT"_sym, Value::date(start));
        t.put("COENDDT"_sym, Value::date(end));
        t.put("COSUPERPWD"_sym, Value(ENCRYPT(Value("SECRET"))));
        t.put("CORSTNO"_sym, Value("RST-9"));
        t.put("CORSTDATE"_sym, Value::date(day(2001, 5, 2)));
        // The leading blanks are deliberate: they show whether a licence number is published
        // trimmed or as stored.
        t.put("COLICNO2"_sym, Value("  L2"));
        t.COMMITANDUNLOCK();
    }
};

}  // namespace

TEST_F(CurrentCompany, BlankCompany) {
    // Blank texts have the width of their column (5, 40 and 50 here), whereas MOBILE is an empty
    // string.
    EXPECT_EQ(text(company->ISNO), "     ");
    EXPECT_EQ(text(company->NAME), std::string(40, ' '));
    EXPECT_EQ(text(company->CINNO).size(), 50u);
    EXPECT_EQ(text(company->MOBILE), "");
    EXPECT_EQ(company->STARTDT.date_value(), rt::today());
    rt::Ymd s = rt::day_to_ymd(rt::today());
    int32_t next = rt::ymd_to_day(s.year + 1, s.month, s.day);
    // The blank year ends one day before the same date next year: 15 July 2014 gives 14 July 2015.
    // From 29 February 2016 the date 29 February 2017 does not exist and the conversion yields 0,
    // so 1 March 2017 is taken, and less one day that is 28 February.
    if (next == 0) next = rt::ymd_to_day(s.year + 1, 3, 1);
    EXPECT_EQ(company->ENDDT.date_value(), next - 1);
    EXPECT_EQ(text(company->ENTEREDPWD), ENCRYPT(company->SUPERPWD));
}

TEST_F(CurrentCompany, LoadingFromTheCompanyTable) {
    // With no table given, UPDATE finds the company list by itself.
    EXPECT_TRUE(company->UPDATE(Value("01"), Value()));
    EXPECT_EQ(rt::alltrim(text(company->NAME)), "ACME PHARMA");
    // DIR is compared without trimming: it is loaded without the padding of its 60-character
    // column, unlike NAME above.
    EXPECT_EQ(text(company->DIR), "FIRM1");
    EXPECT_EQ(company->STARTDT.date_value(), day(2014, 4, 1));
    EXPECT_EQ(company->ENDDT.date_value(), day(2015, 3, 31));

    // A table given keeps its order; an unknown code blanks the object.
    auto t = open_companies();
    // Order 2 is by name while the search is by code, so this shows that the caller's order
    // survives the search; the table must also stay open, as it belongs to the caller.
    t->lib_setorder(Value(2));
    EXPECT_FALSE(company->UPDATE(Value("99"), Value(t)));
    EXPECT_EQ(rt::send(*t, "INDEXORD"_sym).long_value(), 2);
    EXPECT_TRUE(t->used());
    EXPECT_EQ(text(company->ISNO), "     ");
}

TEST_F(CurrentCompany, WithoutTheTablesColumnsNoCompanyIsLoaded) {
    struct GiveBack {
        // Restores the columns however the test is left, an exception included; they are
        // process-wide, and later tests would otherwise load no company.
        ~GiveBack() { core::set_company_columns(kStandInColumns); }
    } give_back;
    core::set_company_columns({});
    // Code 01 is in the table, so the refusal comes from the missing columns alone.
    EXPECT_FALSE(company->UPDATE(Value("01"), Value()));
    EXPECT_EQ(text(company->ISNO), "     ");
    core::set_company_columns(kStandInColumns);
    EXPECT_TRUE(company->UPDATE(Value("01"), Value()));
    EXPECT_EQ(rt::alltrim(text(company->NAME)), "ACME PHARMA");
}

TEST_F(CurrentCompany, CompanyFolders) {
    std::string before = os::current_dir_full();
    TempDir cwd;
    // A path such as X:DATA is relative to the current folder of drive X, so the test moves to a
    // folder of its own to have a known one. The current folder belongs to the whole process and
    // is put back at the end.
    ASSERT_TRUE(os::change_dir(cwd.str()).ok());
    char drive = os::current_drive();
    std::string d(1, drive);
    std::string current = os::current_dir(drive);
    // With drive X and current folder T, X:DATA becomes X:\T\DATA.
    EXPECT_EQ(core::complete_company_dir(d + ":DATA", "C:"), d + ":\\" + current + "\\DATA");
    EXPECT_EQ(core::complete_company_dir("Q:DATA", "C:"), "Q:\\DATA");  // no current folder there
    // The second argument supplies the drive only for a path that starts at the root. A bare name
    // stays relative and merely loses its trailing dot, and a full path is returned unchanged.
    EXPECT_EQ(core::complete_company_dir("\\DATA", "E:"), "E:\\DATA");
    EXPECT_EQ(core::complete_company_dir("DATA.", "E:"), "DATA");
    EXPECT_EQ(core::complete_company_dir("C:\\KN\\DATA", "E:"), "C:\\KN\\DATA");
    os::change_dir(before);
}

TEST_F(CurrentCompany, MakingACompanyCurrent) {
    ASSERT_TRUE(company->UPDATE(Value("01"), Value()));
    std::vector<Value> after_calls;
    Value after(rt::make_block([&](rt::Args a) {
        // Keeps the block's first argument, to check below that it ran once and was given the
        // window.
        after_calls.push_back(a[0]);
        return Value();
    }));
    EXPECT_TRUE(company->SETASCURRENT(Value(window), after, Value(true)));
    const std::string full = program.win() + "FIRM1";
    EXPECT_EQ(rt::settings().default_dir, full);
    EXPECT_EQ(text(app->CODIR), "FIRM1");
    EXPECT_EQ(settings->STARTFY.date_value(), day(2014, 4, 1));
    EXPECT_EQ(settings->SDATE.date_value(), day(2014, 4, 1));
    EXPECT_EQ(settings->IDATE.date_value(), day(2014, 4, 1));
    EXPECT_EQ(settings->ENDFY.date_value(), day(2015, 3, 31));
    // 15 July 2014 falls within the company's year, so these four dates take the working date and
    // not a year boundary.
    for (const Value* d : {&settings->STMTDATE, &settings->FDATE, &settings->LDATE, &settings->TDATE})
        EXPECT_EQ(d->date_value(), day(2014, 7, 15));
    EXPECT_EQ(settings->CURRENTDATE.date_value(), day(2014, 7, 15));
    EXPECT_TRUE(settings->SUPERPWD.logical_value());
    EXPECT_TRUE(settings->ALLOWALL.logical_value());
    EXPECT_TRUE(settings->FLAGG.logical_value());
    ASSERT_EQ(after_calls.size(), 1u);
    EXPECT_EQ(after_calls[0].object_value(), window.get());
    EXPECT_EQ(text(window->CAPTION).substr(0, 7), "#MRWL# ");
    EXPECT_NE(text(window->CAPTION).find("ACME PHARMA"), std::string::npos);
    EXPECT_EQ(window->status_updates, 1);
    EXPECT_EQ(window->quits, 0);
    EXPECT_TRUE(std::filesystem::exists(program.file("FIRM1/GLOBAL.DBF")));
    ASSERT_TRUE(GOGLOBALTABLE.is_object());

    // A working date outside the year: the year's last day.
    GLOBALCLOSE();
    // A fresh object replaces the first company as the current one, so nothing loaded for it
    // carries over.
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    auto other = rt::ref_cast<CURCOMPANYCLASS>(rt::Ref<rt::Object>(GOCURCOMPANY.object_value()));
    // The company list passes its table, which lies in the program folder.
    Value list(rt::create("COMPANY"_sym, {Value(program.win() + "COMPANY.DBF")}));
    ASSERT_TRUE(other->UPDATE(Value("02"), list));
    // Set after UPDATE and before SETASCURRENT, which is where the password decides SUPERPWD and
    // ALLOWALL.
    other->ENTEREDPWD = Value("WRONG");
    EXPECT_TRUE(other->SETASCURRENT(Value(window), Value(), Value(false)));
    for (const Value* d : {&settings->STMTDATE, &settings->FDATE, &settings->LDATE, &settings->TDATE})
        EXPECT_EQ(d->date_value(), day(2014, 3, 31));
    EXPECT_FALSE(settings->SUPERPWD.logical_value());  // the kept password does not match
    EXPECT_FALSE(settings->ALLOWALL.logical_value());
}

TEST_F(CurrentCompany, BlankFolderIsTheProgramFolder) {
    ASSERT_TRUE(company->UPDATE(Value("01"), Value()));
    // Blanks and the trailing dot are dropped, which leaves an empty folder name.
    company->DIR = Value(" . ");
    EXPECT_TRUE(company->SETASCURRENT(Value(window), Value(), Value(true)));
    EXPECT_EQ(rt::settings().default_dir, program.win());
}

TEST_F(CurrentCompany, FolderHeldByAnotherInstance) {
    ASSERT_TRUE(company->UPDATE(Value("01"), Value()));
    auto holder = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    holder->CAPPNAME = app->CAPPNAME;
    // FALSE means nobody held the folder until now; the call itself claims it for the holder, and
    // the shared application name is what makes the later attempt collide.
    ASSERT_FALSE(holder->ALREADYRUNNINGINDIRECTORY(Value(false), Value(program.win() + "FIRM1")));
    window->CAPTION = Value("before");
    EXPECT_FALSE(company->SETASCURRENT(Value(window), Value(), Value(true)));
    EXPECT_EQ(ui.count("info"), 1u);
    EXPECT_EQ(ui.shown[0].text, "Already running in the company");
    EXPECT_EQ(text(company->ISNO), "     ");  // blank again
    EXPECT_EQ(rt::settings().default_dir, program.win());
    // The refused company's year is not kept: the settings follow the blank object, whose year
    // starts today.
    EXPECT_EQ(settings->STARTFY.date_value(), rt::today());
    EXPECT_EQ(text(window->CAPTION), "before");
}

TEST_F(CurrentCompany, MaintenanceOnAnotherStationEndsTheProgram) {
    // Another station runs the reindexing of this company.
    rt::settings().default_dir = program.win() + "FIRM1";
    // The global table is opened in FIRM1 just to plant the other station's indexing entry, then
    // closed so that SETASCURRENT opens it anew.
    ASSERT_TRUE(GLOBALOPEN());
    auto* t = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value());
    ASSERT_TRUE(t->ADDINGLOBAL(Value("OTHERSTATION"), Value(true), Value("INDEX"), Value("00000")));
    GLOBALCLOSE();
    // Held open until the end of the test, so the planted entry has a live user behind it while
    // SETASCURRENT looks at it.
    auto keep = dbf::WorkArea::open(program.file("FIRM1/GLOBAL.DBF"), dbf::OpenOptions{true, true, false, "OTHER"});
    rt::settings().default_dir = program.win();

    ASSERT_TRUE(company->UPDATE(Value("01"), Value()));
    // The result is TRUE even though the program is told to quit; the signs of the stop are the
    // message, the quit call and the global table being nil again.
    EXPECT_TRUE(company->SETASCURRENT(Value(window), Value(), Value(true)));
    EXPECT_TRUE(ui.showed("info", "Software Run Indexing\r\nCan't continue"));
    EXPECT_EQ(window->quits, 1);
    EXPECT_TRUE(GOGLOBALTABLE.is_nil());
    keep->close();
}

TEST_F(CurrentCompany, PublishedTexts) {
    ASSERT_TRUE(company->UPDATE(Value("01"), Value()));
    company->LICNO2 = Value("  L2 ");
    // A nil code publishes the object's own values, so the LICNO2 set above appears, trimmed on
    // both sides.
    EXPECT_TRUE(company->GETCOMP(Value()));
    EXPECT_EQ(rt::alltrim(text(rt::dyn::get("MNAME"_sym))), "ACME PHARMA");
    // Number and date are joined into one text with the day first: 2 May 2001 reads 02/05/2001.
    // MCSTNO below has no number and stays empty, without a dangling "Dt.".
    EXPECT_EQ(text(rt::dyn::get("MRSTNO"_sym)), "RST-9 Dt. 02/05/2001");
    EXPECT_EQ(text(rt::dyn::get("MLICNO2"_sym)), "L2");
    EXPECT_EQ(text(rt::dyn::get("MCSTNO"_sym)), "");
    EXPECT_EQ(text(rt::dyn::get("MDIR"_sym)), "FIRM1");

    // Another company: from the company table, its second licence as stored.
    EXPECT_TRUE(company->GETCOMP(Value("02")));
    EXPECT_EQ(rt::alltrim(text(rt::dyn::get("MNAME"_sym))), "BETA DRUGS");
    EXPECT_EQ(text(rt::dyn::get("MLICNO2"_sym)), rt::padr("  L2", 20));
    EXPECT_EQ(text(rt::dyn::get("MRSTNO"_sym)), "RST-9 Dt. 02/05/2001");
    // An unknown code still returns TRUE; it is the blank name that shows nothing was found.
    EXPECT_TRUE(company->GETCOMP(Value("77")));
    EXPECT_EQ(rt::alltrim(text(rt::dyn::get("MNAME"_sym))), "");
}

TEST_F(CurrentCompany, PlaceholderCompanyOfTheApplication) {
    Value c = app->CURCOMPANY();
    ASSERT_TRUE(c.is_object());
    EXPECT_EQ(text(get(c, "ADDRESS"_sym)), ".");
    EXPECT_FALSE(rt::alltrim(text(get(c, "STATION"_sym))).empty());
    EXPECT_EQ(text(get(c, "PHONE1"_sym)), "");
    // The placeholder spans a hundred years, from 1 April 1990 to 31 March 2090.
    EXPECT_EQ(get(c, "STARTDT"_sym).date_value(), day(1990, 4, 1));
    EXPECT_EQ(get(c, "ENDDT"_sym).date_value(), day(2090, 3, 31));
    EXPECT_EQ(text(get(c, "NAME"_sym)), std::string(40, ' '));
}

namespace {

// A list control as the company list fills it.
class TESTLIST : public rt::Object {
    RT_CLASS(TESTLIST)
public:
    Value ITEMS;
    // The comma expression stores the rows first and then yields TRUE as the result.
    Value FILLUSING(rt::Args a) { return ITEMS = a[0], Value(true); }
};

const rt::Class& TESTLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTLIST>("TESTLIST").creatable().method("FILLUSING", &TESTLIST::FILLUSING).build();
    return c;
}

}  // namespace

TEST_F(CurrentCompany, CompanyListOfAControl) {
    app->SET_EXECUTABLEDIR(Value(program.win()));
    TempDir elsewhere;
    // The default folder is moved away from the company table, so the list can only be filled if
    // the table is looked for in the executable's folder.
    rt::settings().default_dir = elsewhere.win();
    rt::Ref<TESTLIST> list(new TESTLIST);

    EXPECT_TRUE(FILLUSINGCOMPANY(Value(list)));
    EXPECT_EQ(rt::settings().default_dir, elsewhere.win());  // the folder is given back
    rt::Array items = list->ITEMS.array_value();
    ASSERT_EQ(items.size(), 2u);
    // A row holds the shown text and then its value. The text is the name padded to 40 followed by
    // the years of the start and end dates, so 1 April 2014 to 31 March 2015 gives 2014-2015.
    EXPECT_EQ(text(items.get(1).array_value().get(1)), rt::padr("ACME PHARMA", 40) + " 2014-2015");
    EXPECT_EQ(text(items.get(1).array_value().get(2)), "01   ");
    EXPECT_EQ(text(items.get(2).array_value().get(1)), rt::padr("BETA DRUGS", 40) + " 2013-2014");

    // A blank choice first, the values and the rows chosen by blocks.
    Value name_block(rt::make_block([](rt::Args a) { return rt::send(a[0], "FIELDGET"_sym, {Value("CODIR")}); }));
    // Rows are kept when this block returns TRUE. The stored code is padded to five characters,
    // hence the trimming before it is compared.
    Value only_beta(rt::make_block([](rt::Args a) {
        return Value(rt::alltrim(rt::send(a[0], "FIELDGET"_sym, {Value("COISNO")}).string_value()) == "02");
    }));
    EXPECT_TRUE(FILLUSINGCOMPANY(Value(list), name_block, Value(true), only_beta));
    items = list->ITEMS.array_value();
    // Two rows again, but now the blank choice and BETA DRUGS: the filter drops ACME PHARMA and
    // does not touch the blank row.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(text(items.get(1).array_value().get(1)), std::string(40, ' '));
    EXPECT_EQ(rt::alltrim(text(items.get(1).array_value().get(2))), "");
    // The first block, despite being called name_block, supplies the row's value: CODIR stands
    // where the code stood before.
    EXPECT_EQ(rt::alltrim(text(items.get(2).array_value().get(2))), "FIRM2");
}
