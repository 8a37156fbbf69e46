/*
 * Runs each helper against real tables, files and processes in a temporary folder and checks what
 * it answers and what it leaves behind. The fixture registers the classes and points the program
 * folder at that folder before each test. Its customers() then writes a three-row table that the
 * server tests share. A small window class records the calls made to it, and the fixture's ui
 * records each box shown, so a test can read both afterwards. Tests that reuse the ui clear its
 * list between steps, or an earlier box would satisfy a later check.
 */
#include "core/serverhelp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/globalconst.h"
#include "core/register.h"
#include "core/testkit.h"
#include "core/testtables.h"
#include "platform/gui/values.h"
#include "platform/os/process.h"
#include "platform/runtime/functions.h"
#include "util/register.h"

using namespace testkit;
using namespace testtables;
using rt::Value;

namespace {

// A window as the helpers see it: SIZE and ORIGIN, SHOW, TBVIEW, SEEK.
class TESTWIN;
// Holds the window INIT last ran on. OPENBROWSER answers only TRUE, so this is how a test reaches
// the window it made; the reference also keeps that window alive until a test or SetUp clears it.
rt::Ref<TESTWIN>& last_window() {
    static rt::Ref<TESTWIN> w;
    return w;
}

class TESTWIN : public rt::Object {
    RT_CLASS(TESTWIN)
public:
    Value SIZE = gui::make_dimension({300, 200});
    Value ORIGIN = Value(rt::Array{Value(5), Value(6)});
    Value CREATEDWITH, SEEKED;
    // Each call appends its name and a blank, so one string comparison checks both which calls
    // came and their order.
    std::string calls;
    // Runs when the class is created by name, not on a plain new TESTWIN, so the reference windows
    // the tests build by hand leave CREATEDWITH and last_window() alone.
    Value INIT(rt::Args a) {
        rt::Array args;
        for (size_t i = 0; i < a.size(); ++i) args.add(a[i]);
        CREATEDWITH = Value(args);
        last_window() = rt::Ref<TESTWIN>(this);
        return Value();
    }
    Value SHOW(rt::Args) { return calls += "SHOW ", Value(); }
    Value TBVIEW(rt::Args) { return calls += "TBVIEW ", Value(); }
    // Notes the value looked for and answers TRUE, as if the seek had found its row.
    Value SEEK(rt::Args a) { return SEEKED = a[0], Value(true); }
};

// Only what the helpers reach by name is entered here; CREATEDWITH, SEEKED and calls are read as
// plain C++ members. The class is built on the first call, which SetUp makes so that "TESTWIN" can
// be found by name.
const rt::Class& TESTWIN::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTWIN>("TESTWIN")
                                    .creatable()
                                    .ivar("SIZE", &TESTWIN::SIZE)
                                    .ivar("ORIGIN", &TESTWIN::ORIGIN)
                                    .method("INIT", &TESTWIN::INIT)
                                    .method("SHOW", &TESTWIN::SHOW)
                                    .method("TBVIEW", &TESTWIN::TBVIEW)
                                    .method("SEEK", &TESTWIN::SEEK)
                                    .build();
    return c;
}

int width_of(const Value& dim) { return static_cast<int>(rt::access(dim, "WIDTH"_sym).as_number()); }
int height_of(const Value& dim) { return static_cast<int>(rt::access(dim, "HEIGHT"_sym).as_number()); }

class Helpers : public CoreFixture {
protected:
    TempDir dir;

    void SetUp() override {
        core::register_classes();
        register_test_tables();
        TESTWIN::static_class();
        // The window is kept in a static, so one left by an earlier test would otherwise still be
        // there.
        last_window() = rt::Ref<TESTWIN>();
        rt::settings().default_dir = dir.win();
        cust_version() = 1;
    }

    // Appends C, A, B in that order, so natural order (C, A, B) differs from code order (A, B, C)
    // and a test can tell which is in force. The server is handed back open.
    Value customers() {
        Value s(rt::create("TESTCUST"_sym,
                           {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        auto& t = static_cast<DBFSERVER&>(*s.object_value());
        for (const char* code : {"C", "A", "B"}) {
            EXPECT_TRUE(t.APPEND(Value()));
            t.put("CODE"_sym, Value(code));
            // B gets 0 and the others 2, so the filter "AMT > 0" drops exactly B.
            t.put("AMT"_sym, Value(code[0] == 'B' ? 0.0 : 2.0));
            t.COMMITANDUNLOCK();
        }
        return s;
    }
    static std::string code(const Value& s) {
        return rt::alltrim(rt::send(s, "FIELDGET"_sym, {Value("CODE")}).string_value());
    }
};

TEST_F(Helpers, BorrowedServerIsGivenBackAsItWas) {
    Value s = customers();
    rt::send(s, "GOTO"_sym, {Value(3)});  // natural order, record of "B"
    rt::send(s, "SETORDER"_sym, {Value(0)});
    Value state;
    Value got = OPENIT(s, Value("CU_CODE"), Value("AMT > 0"), Value(), state);
    ASSERT_TRUE(got.is_object());
    // The very same object comes back: a borrowed server is positioned, not opened a second time.
    EXPECT_EQ(got.object_value(), s.object_value());
    EXPECT_EQ(code(s), "A");  // top of the code order, under the filter
    rt::send(s, "SKIP"_sym, {Value(1)});
    EXPECT_EQ(code(s), "C");  // B is filtered out

    EXPECT_TRUE(CLOSEIT(s, state));
    EXPECT_TRUE(rt::access(s, "USED"_sym).logical_value());
    EXPECT_EQ(rt::access(s, "INDEXORD"_sym).as_number(), 0);
    EXPECT_EQ(code(s), "B");
    EXPECT_TRUE(rt::access(s, "FILTER"_sym).is_nil());
    rt::send(s, "GOTOP"_sym);
    EXPECT_EQ(code(s), "C");  // natural order, no filter
}

TEST_F(Helpers, ServerMadeFromItsClassIsClosed) {
    // Called for the table it writes; OPENIT below makes its own server from the class.
    customers();
    Value state;
    Value s = OPENIT(Value("TESTCUST"_sym), Value("CU_CODE"), Value(), Value(), state);
    ASSERT_TRUE(s.is_object());
    // Elements count from 1, and the first says the server was made here, which is what makes
    // CLOSEIT close it rather than restore it.
    EXPECT_TRUE(state.array_value().get(1).logical_value());
    EXPECT_EQ(code(s), "A");
    EXPECT_TRUE(CLOSEIT(s, state));
    EXPECT_FALSE(rt::access(s, "USED"_sym).logical_value());

    // Not a data-server class: the box, no server, still a state array.
    for (const char* cls : {"TESTWIN", "NOSUCHCLASS"}) {
        // Emptied on each pass, so the box of the first class cannot pass for that of the second.
        ui.shown.clear();
        Value st;
        EXPECT_TRUE(OPENIT(Value(rt::Symbol(cls)), Value(), Value(), Value(), st).is_nil());
        EXPECT_TRUE(ui.showed("error", "Server Not Defined")) << cls;
        EXPECT_EQ(st.array_value().size(), 4u);
    }
}

TEST_F(Helpers, FieldOfATableByClassName) {
    customers();
    EXPECT_EQ(rt::alltrim(DBFINFO(Value("TESTCUST"), Value("CU_CODE"), Value("B"), Value("AMT")).to_text()), "0.00");
    EXPECT_DOUBLE_EQ(DBFINFO(Value("TESTCUST"), Value("CU_CODE"), Value("C"), Value("AMT")).number_value(), 2.0);
    EXPECT_TRUE(DBFINFO(Value("NOSUCHTABLE"), Value(), Value("A"), Value("AMT")).is_nil());
    EXPECT_TRUE(DBFINFO(Value("TESTWIN"), Value(), Value("A"), Value("AMT")).is_nil());  // not a table
    EXPECT_TRUE(errors.empty());
    // A class whose table is missing answers NIL too, without an error.
    std::filesystem::remove(dir.file("TESTCUST.DBF"));
    EXPECT_TRUE(DBFINFO(Value("TESTCUST"), Value(), Value("A"), Value("AMT")).is_nil());
}

TEST_F(Helpers, BrowseWindowByClassName) {
    Value ref(rt::Ref<TESTWIN>(new TESTWIN));
    rt::assign(ref, "SIZE"_sym, gui::make_dimension({500, 300}));
    rt::assign(ref, "ORIGIN"_sym, Value(rt::Array{Value(40), Value(50)}));
    // After the class name come four construction arguments (1 to 4), the seek value "K" and the
    // reference window.
    EXPECT_TRUE(OPENBROWSER(rt::Args{Value("TESTWIN"), Value(1), Value(2), Value(3), Value(4), Value("K"), ref}));
    rt::Ref<TESTWIN> w = last_window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->CREATEDWITH.array_value().size(), 4u);
    EXPECT_EQ(w->CREATEDWITH.array_value().get(4).long_value(), 4);
    EXPECT_EQ(w->SEEKED.string_value(), "K");
    EXPECT_EQ(w->calls, "SHOW TBVIEW ");
    // The wider of the two, and half the reference's height but at least 250.
    EXPECT_EQ(width_of(w->SIZE), 500);
    // Half of the reference's 300 is 150, below the least height, so 250 stands.
    EXPECT_EQ(height_of(w->SIZE), 250);
    // The origin is the reference's 40, not the 5 a new TESTWIN starts with.
    EXPECT_EQ(w->ORIGIN.array_value().get(1).long_value(), 40);
    last_window() = rt::Ref<TESTWIN>();
    // A name that no class has still answers TRUE.
    EXPECT_TRUE(OPENBROWSER(rt::Args{Value("NOSUCHBROWSER")}));
}

TEST_F(Helpers, FolderNameCheck) {
    std::filesystem::create_directories(dir.file("Firm1"));
    std::ofstream(dir.file("PLAIN")) << "x";
    // Outer blanks and case do not count: " FIRM1 " meets the folder Firm1.
    EXPECT_FALSE(CHECKDIR(Value(" FIRM1 "), Value(), Value(dir.win())));
    EXPECT_TRUE(ui.showed("warning", "Directory already exist"));
    ui.shown.clear();
    // FALSE as the second argument silences the box only; the answer stays FALSE.
    EXPECT_FALSE(CHECKDIR(Value("firm1"), Value(false), Value(dir.win())));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(CHECKDIR(Value("FIRM2"), Value(), Value(dir.win())));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(Helpers, SmallConversions) {
    EXPECT_EQ(FILEPATH(Value("C:\\KN\\DATA\\A.DBF")), "C:\\KN\\DATA\\");
    EXPECT_EQ(FILEPATH(Value("A.DBF")), "");
    EXPECT_FALSE(GETWINDIR().empty());

    EXPECT_EQ(COLORSTRING(gui::make_color(gui::rgb(255, 0, 7))), "255000007");
    // Six digits give red 255 and green 000; the missing blue reads as 0.
    Value c = COLOROBJECT(Value("255000"));
    EXPECT_EQ(gui::to_colorref(c), gui::rgb(255, 0, 0));
    // Leading zeros survive the round trip: 12, 34 and 56 are padded to three digits again.
    EXPECT_EQ(COLORSTRING(COLOROBJECT(Value("012034056"))), "012034056");

    EXPECT_TRUE(WAITSECONDS(Value()));
    EXPECT_TRUE(WAITSECONDS(Value(0.01)));
}

TEST_F(Helpers, PasswordPrompt) {
    EXPECT_EQ(GETPWD(Value(""), Value("")), "        ");  // nothing to ask
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(GETPWD(Value("ONE")), "        ");  // asked, nothing matched
    // The answers are used up in order, one a prompt, so the last call of this test finds none
    // left and gets the blanks.
    ui.password_answers = {core::PasswordMatch::First, core::PasswordMatch::Second};
    EXPECT_EQ(GETPWD(Value("ONE"), Value("TWO"), Value(), Value("Enter")), "ONE");
    EXPECT_EQ(GETPWD(Value("ONE"), Value("TWO")), "TWO");
    ASSERT_EQ(ui.shown.size(), 3u);
    // A second password not given reaches the prompt as 8 blanks.
    EXPECT_EQ(ui.shown[0].text, "ONE/        ");
    EXPECT_EQ(ui.shown[1].caption, "Enter");
    EXPECT_EQ(ui.shown[1].text, "ONE/TWO");
    EXPECT_EQ(GETPWD(Value("ONE"), Value("TWO")), "        ");
}

TEST_F(Helpers, WindowSizes) {
    Value screen = FULLWINSIZE();
    EXPECT_EQ(width_of(screen), ui.screen_width());
    EXPECT_EQ(height_of(screen), ui.screen_height());

    auto settings = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    // The global and the local reference share one settings object, so the changes made below
    // reach MYWINDOWSIZE.
    GOGLOBALCONST = Value(settings);
    Value w(rt::Ref<TESTWIN>(new TESTWIN));
    settings->LSETRESOLUTION = Value(false);
    settings->SCREENWIDTH = Value(1024);
    settings->SCREENHEIGHT = Value(768);
    EXPECT_TRUE(MYWINDOWSIZE(w));
    // With LSETRESOLUTION off the window keeps its 300, although the screen size is already set.
    EXPECT_EQ(width_of(rt::access(w, "SIZE"_sym)), 300);
    settings->LSETRESOLUTION = Value(true);
    EXPECT_TRUE(MYWINDOWSIZE(w));
    EXPECT_EQ(width_of(rt::access(w, "SIZE"_sym)), 384);   // 300 / 800 * 1024
    EXPECT_EQ(height_of(rt::access(w, "SIZE"_sym)), 256);  // 200 / 600 * 768
}

TEST_F(Helpers, OutsidePrograms) {
    // A program that writes the arguments it got.
    std::string script = dir.file("show.sh");
    std::ofstream(script) << "#!/bin/sh\necho \"$#:$*\" > \"" << dir.file("args.txt") << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    int r = DOSEXEC(rt::Args{Value(script), Value("A B")});
    EXPECT_GT(r, 31);
    // DOSEXEC does not wait for the program to end, so the file may come later; this polls for up
    // to 500 x 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && read_file(dir.file("args.txt")).empty(); ++i) os::sleep_ms(10);
    // The count 5 shows that "A B" arrived as one argument, followed by four filled in as NIL.
    EXPECT_EQ(read_file(dir.file("args.txt")), "5:A B NIL NIL NIL NIL\n");
    EXPECT_EQ(DOSEXEC(rt::Args{Value(dir.win() + "NOPROG.EXE")}), 2);
}

TEST_F(Helpers, CallableByName) {
    // Enters the util functions, as the list below holds names beyond the helpers of this header.
    util::register_functions();
    for (const char* name :
         {"REPL", "TRAN", "TRANS", "ADVDIV", "ARRAYCREATE2D", "CANCELED", "DECPART", "DTOC2", "RVAL", "TRANSFORMZ",
          "TRANSFORMN", "WAITSECONDS", "CACTTRAN", "CTOB", "NEVAL", "NEVALUATE", "AEVALRANGE", "AEVAL2D", "NMEMOLINE",
          "CHECKDIR", "ENCRYPT", "GETPWD", "GENSEQNO", "VALIDDATE", "SESSION", "DEFAULTDIR", "EXTENSION",
          "GETMAINMENU", "NEXTISNO", "OPENIT", "CLOSEIT", "DTWORDS", "COLORSTRING", "COLOROBJECT", "EMPTYDEFAULT",
          "CHECKCODE", "MAKEDIR", "ISDIREXIST", "FILEPATH", "SAVEPARAMSREP", "RESTPARAMSREP", "UNIQUECHECKNEW", "AMTW",
          "NTOW", "FILLUSINGCOMPANY", "FULLWINSIZE", "CALCDISPLAY", "ACCRDRPROMPT", "ACTTRANS", "AMTSTR", "NOOFDAYS",
          "DW2I", "NPADC", "COMPARRAYS", "SAVEARRAY", "RESTARRAY", "GETWINDIR", "ARRAYADD", "DBFINFO", "OPENBROWSER",
          "DOSEXEC", "EAN13", "ABSIFNEGATIVE", "ABSIFPOSITIVE", "NMOD", "NPROPER", "NTOCDEC"})
        EXPECT_TRUE(rt::is_function(rt::Symbol(name))) << name;
    // One real call through the table shows that a name leads to its function with the arguments
    // passed on.
    EXPECT_EQ(rt::call_function("FILEPATH"_sym, {Value("X\\Y")}).string_value(), "X\\");
}

}  // namespace
