/*
 * Checks the application object from creation to company change: the command line switches, the
 * defaults, the placing of paths, the folder mutex and the version texts. Cases get their objects
 * from new_app and then call them directly or through the runtime by symbol. Two objects in one
 * process stand for two running instances, since each owns its own mutex. The command line, the
 * current folder, the mapping of drive C and the settings objects live outside the application
 * object, so a case sets them before the step that reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/appid.h"
#include "core/appstart.h"
#include "core/testkit.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"

using namespace testkit;
using rt::Value;

namespace {

rt::Ref<APPLICATIONID> new_app() {
    APPLICATIONID::static_class();
    return rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
}

// A folder name no other test process uses for its mutex.
std::string unique_folder(const char* tag) {
    // Named mutexes are seen across processes, so test runs going on at once would refuse each
    // other on a fixed name. The tag keeps the folders of one process apart: tag "A" in process
    // 4711 gives C:\MUTEXTEST\A4711.
    return std::string("C:\\MUTEXTEST\\") + tag + std::to_string(::getpid());
}

class AppId : public CoreFixture {};

}  // namespace

// The rows fix the reading rules: switch letters and "all" count in either case, the folder is put
// in upper case, and its value may follow the letter directly or after blanks. An unknown switch
// such as /x is passed over. The company filter stays on unless /S is followed by ALL, so a bare
// /S and a missing /S give the same result.
TEST_F(AppId, CommandLineSwitches) {
    struct Case {
        const char* line;
        const char* codir;
        bool filter;
    } cases[] = {
        {"\"C:\\KN\\KN.EXE\" /dc:\\kn\\data1 /s all", "C:\\KN\\DATA1", false},
        {"\"C:\\KN\\KN.EXE\" /DC:\\KN\\DATA1 /S HIDDEN", "C:\\KN\\DATA1", true},
        {"\"C:\\KN\\KN.EXE\" /S", "", true},
        {"\"C:\\KN\\KN.EXE\"", "", true},
        {"\"C:\\KN\\KN.EXE\" /x /sAll /d  d:\\firm ", "D:\\FIRM", false},
        {"KN.EXE /DX", "X", true},  // no quoted program path: read from the second character
    };
    for (const Case& c : cases) {
        // The switches are read while the object is being created, so the line has to be in place
        // before new_app().
        core::set_command_line(c.line);
        auto app = new_app();
        EXPECT_EQ(text(app->CODIR), c.codir) << c.line;
        EXPECT_EQ(app->FILTERCOMPANY.logical_value(), c.filter) << c.line;
    }
}

// A line holding the program path alone keeps switches out of the result. These values last only
// until UPDATEVERINFO or a variant start-up replaces them: the driver DBFNTX, for one, becomes
// DBFCDX.
TEST_F(AppId, DefaultsAfterInit) {
    core::set_command_line("\"prog\"");
    auto app = new_app();
    EXPECT_EQ(text(app->CAPPNAME), "Application");
    EXPECT_EQ(text(app->CVERSION), "AP 1.1.1");
    EXPECT_EQ(text(app->CVERINFO), "Version 1.1.1 July 2001");
    EXPECT_EQ(text(app->CRDDNAME), "DBFNTX");
    EXPECT_EQ(text(app->CHELPFILENAME), "MRWL.HLP");
    EXPECT_TRUE(app->CBRESCONSTFUN.is_block());
    // The default is a real block and not NIL, so it can be evaluated with the window as it
    // stands; it gives NIL.
    EXPECT_TRUE(rt::eval(app->CBRESCONSTFUN, {Value("window")}).is_nil());
    // Creating the object claims no folder. The mutex comes with the first
    // ALREADYRUNNINGINDIRECTORY that is not refused.
    EXPECT_TRUE(app->mutex_handle().pointer_value() == nullptr);
    EXPECT_FALSE(app->YOMFLAG.logical_value());
}

// The program folder is taken from the current folder at creation, so the change of folder comes
// before new_app(). The current folder belongs to the whole process and is put back at the end.
TEST_F(AppId, ProgramFolderIsTheCurrentFolder) {
    TempDir dir;
    std::string before = os::current_dir_full();
    ASSERT_TRUE(os::change_dir(dir.str()).ok());
    auto app = new_app();
    // Compared with what the system layer reports, not with dir.str(), which may spell the same
    // folder differently.
    EXPECT_EQ(app->EXECUTABLEDIR(), os::current_dir_full());
    EXPECT_EQ(rt::access(*app, "EXECUTABLEDIR"_sym).string_value(), app->EXECUTABLEDIR());
    os::change_dir(before);
}

TEST_F(AppId, ExecutableDirAndExecPath) {
    auto app = new_app();
    // Blanks go first, then the closing backslash, which ADDEXECPATH puts back when it joins:
    // "C:\KN" and "COMPANY.DBF" give "C:\KN\COMPANY.DBF".
    EXPECT_EQ(app->SET_EXECUTABLEDIR(Value("  C:\\KN\\ ")), "C:\\KN");
    EXPECT_EQ(app->ADDEXECPATH(Value("COMPANY.DBF")), "C:\\KN\\COMPANY.DBF");
    EXPECT_EQ(app->ADDEXECPATH(Value("DATA2")), "C:\\KN\\DATA2");
    EXPECT_EQ(app->ADDEXECPATH(Value("D:\\DATA")), "D:\\DATA");
    EXPECT_EQ(app->ADDEXECPATH(Value("\\DATA")), "\\DATA");
    // An empty path counts as relative, so the result is the program folder with its joining
    // backslash.
    EXPECT_EQ(app->ADDEXECPATH(Value("")), "C:\\KN\\");
    EXPECT_EQ(app->SET_EXECUTABLEDIR(Value("\\")), "\\");  // too short to lose its backslash
    // A drive root must still join with exactly one backslash, neither "C:X" nor "C:\\X".
    app->SET_EXECUTABLEDIR(Value("C:\\"));
    EXPECT_EQ(app->ADDEXECPATH(Value("X")), "C:\\X");
    // By symbol, as the company list writes it.
    rt::assign(*app, "EXECUTABLEDIR"_sym, Value("E:\\PROG\\"));
    EXPECT_EQ(app->EXECUTABLEDIR(), "E:\\PROG");
}

// The name has two parts: the application name and folder with each backslash made "_", then " on
// " and the real folder behind the drive. With C at /tmp/x, C:\KN\DATA ends in "on
// /tmp/x/KN/DATA". Colons and dots stay. The expected text uses the canonical root because the
// temporary path may contain links.
TEST_F(AppId, MutexName) {
    auto app = new_app();
    app->CAPPNAME = Value("V.R.Q.");
    testkit::TempDir c;
    // The drive mapping outlasts the case, so the root C had is kept here and put back at the end.
    const std::optional<os::Drive> kept = os::drive('C');
    os::set_drive('C', c.str());
    EXPECT_EQ(app->mutex_name("C:\\KN\\DATA"),
              "V.R.Q._C:_KN_DATA on " + std::filesystem::weakly_canonical(c.str()).string() + "/KN/DATA");
    os::set_drive('C', kept ? kept->root : std::string());
}

// Two data folders of one user (a training copy beside the live one), each
// with its drive C: the same company path is two folders, which two
// programs hold at once; two programs on the same data still meet.
TEST_F(AppId, TheSameCompanyPathUnderTwoDataFoldersIsTwoFolders) {
    TESTSETTINGS::static_class();
    GOCURCOMPANY = make_settings();
    testkit::TempDir live, training;
    const std::optional<os::Drive> kept = os::drive('C');
    const std::string folder = unique_folder("D");
    // Points C at one data folder and then creates an instance. CODIR is emptied because a CODIR
    // equal to the requested folder would let the instance in and hide the answer looked for here.
    auto on = [&](const testkit::TempDir& data) {
        os::set_drive('C', data.str());
        auto app = new_app();
        app->CODIR = Value("");
        return app;
    };
    // The drive mapping in force at the call decides which real folder is meant, so each request
    // follows its own on(). The mutex that first takes stays with the live folder after C has
    // moved on.
    auto first = on(live);
    EXPECT_FALSE(first->ALREADYRUNNINGINDIRECTORY(Value(true), Value(folder)));
    auto beside = on(training);
    EXPECT_FALSE(beside->ALREADYRUNNINGINDIRECTORY(Value(true), Value(folder)));
    EXPECT_EQ(ui.count("info"), 0u);
    auto again = on(live);
    // C is back on the live folder, so this request meets the mutex that first still holds and
    // brings the only box of the case.
    EXPECT_TRUE(again->ALREADYRUNNINGINDIRECTORY(Value(true), Value(folder)));
    EXPECT_EQ(ui.count("info"), 1u);
    os::set_drive('C', kept ? kept->root : std::string());
}

TEST_F(AppId, OneInstancePerCompanyFolder) {
    TESTSETTINGS::static_class();
    GOCURCOMPANY = make_settings();
    std::string folder = unique_folder("A");

    auto first = new_app();
    auto second = new_app();  // stands for another running instance
    first->CODIR = Value(folder);
    set(GOCURCOMPANY, "DIR"_sym, Value(folder));

    EXPECT_FALSE(first->ALREADYRUNNINGINDIRECTORY(Value(true), Value(folder)));
    EXPECT_FALSE(first->mutex_handle().pointer_value() == nullptr);
    EXPECT_EQ(ui.count("info"), 0u);

    // The same company made current again in the same instance (picked
    // again after changing company): no box, the folder stays held, even
    // when the company row names another folder.
    set(GOCURCOMPANY, "DIR"_sym, Value(folder + "X"));
    EXPECT_FALSE(first->ALREADYRUNNINGINDIRECTORY(Value(true), Value(folder)));
    EXPECT_EQ(ui.count("info"), 0u);
    EXPECT_FALSE(first->mutex_handle().pointer_value() == nullptr);
    set(GOCURCOMPANY, "DIR"_sym, Value(folder));

    // Another instance asking for the folder is refused, with the box when asked.
    second->CODIR = Value("");
    // The first argument governs only the box; the answer is TRUE either way.
    EXPECT_TRUE(second->ALREADYRUNNINGINDIRECTORY(Value(false), Value(folder)));
    EXPECT_EQ(ui.count("info"), 0u);
    EXPECT_TRUE(second->ALREADYRUNNINGINDIRECTORY(Value(true), Value(folder)));
    ASSERT_EQ(ui.count("info"), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Application");
    EXPECT_EQ(ui.shown[0].text, "Already running in the company");
    EXPECT_TRUE(second->mutex_handle().pointer_value() == nullptr);
    // ... unless the folder was named on its command line in the same letters.
    second->CODIR = Value(folder);
    // first still holds the folder at this point, so the FALSE comes from CODIR matching the
    // request.
    EXPECT_FALSE(second->ALREADYRUNNINGINDIRECTORY(Value(false), Value(folder)));

    // When the holder ends, the folder is free again.
    second->CODIR = Value("");
    // Dropping the reference destroys the object and the mutex it owns. CODIR was emptied before,
    // so the FALSE below can come only from the freed folder.
    first.reset();
    EXPECT_FALSE(second->ALREADYRUNNINGINDIRECTORY(Value(false), Value(folder)));
    EXPECT_FALSE(second->mutex_handle().pointer_value() == nullptr);
}

// An object holds one folder at a time. app takes B1 and then B2, which frees B1 for other; when
// app asks for B1 again, it is refused like any other instance.
TEST_F(AppId, ChangingCompanyReleasesThePreviousFolder) {
    std::string a = unique_folder("B1"), b = unique_folder("B2");
    auto app = new_app();
    auto other = new_app();
    ASSERT_FALSE(app->ALREADYRUNNINGINDIRECTORY(Value(false), Value(a)));
    ASSERT_FALSE(app->ALREADYRUNNINGINDIRECTORY(Value(false), Value(b)));
    EXPECT_FALSE(other->ALREADYRUNNINGINDIRECTORY(Value(false), Value(a)));  // a was let go
    EXPECT_TRUE(app->ALREADYRUNNINGINDIRECTORY(Value(false), Value(a)));    // now other holds it
}

TEST_F(AppId, MutexIsSeenByAnotherProcess) {
    std::string folder = unique_folder("P");
    auto app = new_app();
    ASSERT_FALSE(app->ALREADYRUNNINGINDIRECTORY(Value(false), Value(folder)));
    // A child process cannot take the same name while this one holds it.
    std::string name = app->mutex_name(folder);
    // The name is worked out in the parent, so both processes ask for the same text. The child's
    // result from acquire comes back through wait_for, while app lives on and keeps the mutex
    // held.
    pid_t child = spawn([&] {
        os::NamedMutex m;
        return m.acquire(name).code;
    });
    EXPECT_EQ(wait_for(child), 183);
}

// The package letter picks the product line, and the flags pick the release within it. BRASKVAT
// changes the name under QX but leaves a KN package as KESTRUNE. A missing package gives the KN
// texts.
TEST_F(AppId, VersionTexts) {
    TESTSETTINGS::static_class();
    GOKNCONST = make_settings();
    GOQXCONST = make_settings();
    struct Case {
        const char* package;
        const char* flag_object;  // "KN" or "QX"
        const char* flag;
        const char* appname;
        const char* version;
        const char* info;
        int32_t released;
        const char* help;
    } cases[] = {
        {"QX", "QX", "BRASKVAT", "BRASK-VAT", "QZ 15.1.3", "Version #15.1.3", rt::ymd_to_day(2016, 9, 22), "Brask.Hlp"},
        {"QX", "KN", "CNFFLAG", "BRASK", "QX 15.1.3", "Version #15.1.3", rt::ymd_to_day(2016, 9, 22), "Brask.Hlp"},
        {"KN", "KN", "CNFHOFLAG", "KESTRUNE", "KN 14.1.02", "#Release 14.1.02# Feb 2015", rt::ymd_to_day(2015, 2, 21),
         "Kestrune.HLP"},
        {nullptr, "KN", "CNFFLAG", "KESTRUNE", "KN 14.1.02", "#Release 14.1.02# Feb 2015", rt::ymd_to_day(2015, 2, 21),
         "Kestrune.HLP"},
        {"KN", "KN", "VRQSALETRANSFER", "KESTRUNE", "KN 12.4", "#Release 12.4# Feb 2013", 0, "Kestrune.HLP"},
        {"KN", "QX", "BRASKVAT", "KESTRUNE", "KN 15.1.6", "#Release 15.1.6# Jan 2016", rt::ymd_to_day(2016, 1, 10),
         "Kestrune.HLP"},
    };
    for (const Case& c : cases) {
        // The settings objects are shared by the rows, so the flags are cleared before the row's
        // own is set. Otherwise CNFFLAG from the second row would still be on in the third, which
        // tests CNFHOFLAG.
        for (rt::Symbol f : {"CNFHOFLAG"_sym, "CNFFLAG"_sym, "VRQSALETRANSFER"_sym}) set(GOKNCONST, f, Value(false));
        set(GOQXCONST, "BRASKVAT"_sym, Value(false));
        set(std::string(c.flag_object) == "KN" ? GOKNCONST : GOQXCONST, rt::Symbol(c.flag), Value(true));
        auto app = new_app();
        EXPECT_TRUE(app->UPDATEVERINFO(Value(), Value(), c.package ? Value(c.package) : Value()));
        EXPECT_EQ(text(app->CAPPNAME), c.appname) << c.version;
        EXPECT_EQ(text(app->CVERSION), c.version);
        EXPECT_EQ(text(app->CVERINFO), c.info);
        EXPECT_EQ(app->DVERDELDATE.date_value(), c.released) << c.version;
        EXPECT_EQ(text(app->CHELPFILENAME), c.help);
        EXPECT_EQ(text(app->CRDDNAME), "DBFCDX");
        // The installation date is the day UPDATEVERINFO runs, whatever the release date is.
        EXPECT_EQ(app->DVERINSTDATE.date_value(), rt::today());
    }
}

TEST_F(AppId, VariantStartUps) {
    auto app = new_app();
    EXPECT_TRUE(app->INITFORRETAIL());
    EXPECT_EQ(app->SYMMAINMENU.symbol_value(), rt::Symbol()) << "no retail menu named yet";
    // Set after the object was created: INITFORRETAIL looks the menu up when it is called, so a
    // second call picks up the new one.
    core::set_retail_menu("VRQRETAILMENU"_sym);
    EXPECT_TRUE(app->INITFORRETAIL());
    // The setting is emptied before the check, which shows that the object keeps the symbol it
    // took. It also leaves no menu behind for later cases.
    core::set_retail_menu(rt::Symbol());
    EXPECT_EQ(app->SYMMAINMENU.symbol_value(), "VRQRETAILMENU"_sym);
    // Run on the same object, so the name and menu left by the retail start-up must be replaced.
    EXPECT_TRUE(app->INITFORZVT());
    EXPECT_EQ(text(app->CAPPNAME), "KESTRUNE (Z.V.T.)");
    EXPECT_EQ(app->SYMMAINMENU.symbol_value(), "ZVTMAINMENU"_sym);
    EXPECT_EQ(text(app->CVERSION), "KN 15.1.6");
}

