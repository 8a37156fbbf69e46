// A first-edition document print through its real parameter window on the
// robot: the standard rows with and without the series letter, a bill
// format printed for two documents to a DOS text file that equals the
// pages worked out by hand, the rows saved per user and shown again to the
// same user only, and the copies made by the format on DOS text and by the
// printer on Windows pages; the accounts print's rows (no series letter,
// the accounts format list) and the second edition's page-size rows read
// back on OK.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <type_traits>

#include "admin/register.h"
#include "formats/print/docprint.h"
#include "formats/print/windows/fmtwindows.h"
#include "formats/store/loader.h"
#include "formats/windows/register.h"
#include "platform/gui/control.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "util/params.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;
using namespace tablestest;

namespace fmtprint_test {

// Three bills of the company; a print asks for a range of them.
struct Bill {
    int no;
    const char* party;
    double amount;
};
// The numbers rise by one, so a range picks neighbours: 1 to 2 takes the first two bills, 2 to 3
// the last two. The zero amount must still come out in its field of ten, as 0.00.
const Bill kBills[] = {{1, "SHAH MEDICALS", 1250.5}, {2, "A B AGENCIES", 310.75}, {3, "PATEL & SONS", 0}};

// The bill format: its lines as they are stored in its block "Lines",
// compiled once a run.
const char* const kLines[] = {
    "{|| OTBR:QOUT(PadC(MNAME, OTBR:PAGEWIDTH), OTBR:PAGEWIDTH, _CENTER)}",
    "{|| OTBR:QOUT('Copy ' + LTrim(Str(CARGO3)) + '/' + LTrim(Str(COPIES)) + Space(4) + 'Bill No.' + "
    "Str(CARGO1, 4))}",
    "{|| OTBR:QOUT(PadR(CARGO2, 20), 20, _LEFT), OTBR:QQOUT(Str(CARGO4, 10, 2), 10, _RIGHT)}",
    "{|| OTBR:QOUT(Replicate('-', 30))}",
};

// A bill print as the program's document prints are written: the standard
// rows and the print menu, the standard rows read back, and the document
// print's loop over the bills of the range (and, on DOS text, each copy), a
// page each.
class KNTESTBILL : public formats::DocumentPrint<KNTESTBILL, FMTREPORTWINDOWKN, Bill> {
    RT_CLASS(KNTESTBILL)
public:
    // Left empty, PRINTON hands its arguments on as they came, which is what a print to the
    // printer uses.
    std::string file;  // the File target's name
    Value page_row;    // what DRAWFMTWINDOW answered
    // The format rows are drawn first and the answered row number is kept for the test to look at.
    // TBWINREPORT is then named outright, so its window drawing runs whatever class stands in
    // between.
    Value DRAWWINDOW(rt::Args a) override {
        page_row = rt::send(*this, "DRAWFMTWINDOW"_sym, {Value(ASKFILENAME), Value(1)});
        return TBWINREPORT::DRAWWINDOW(a);
    }
    // The format rows are read back before the report's own parameters. When they are refused the
    // answer is false and the base is not called at all.
    Value UPDATEPARAM(rt::Args a) {
        if (!UPDATEFMTPARAM()) return Value(false);
        return FMTREPORTWINDOWKN::UPDATEPARAM(a[0]);
    }
    // The file name travels as the second argument behind the caller's first one, so a test that
    // sets it gets its output under a name it can read back.
    Value PRINTON(rt::Args a) override {
        return file.empty() ? TBWINREPORT::PRINTON(a) : TBWINREPORT::PRINTON({a[0], Value(file)});
    }
    // Decides whether a bill belongs to the range typed in the window. With 2 to 3 in the rows,
    // bill 1 is left out and bills 2 and 3 are printed.
    bool wanted(const Bill& b) const { return formats::in_range(*this, "", Value(b.no)); }

    KNTESTBILL() {
        // Each print fills its own list from the constant bills, so prints made one after another
        // in a test start from the same three.
        documents.assign(std::begin(kBills), std::end(kBills));
        // The stored lines know the bill only through CARGO1 to CARGO4, so all four are set before
        // the block is run. A line that reads a new value needs its variable set here too.
        run = [](KNTESTBILL& p, const Bill& b, rt::dyn::PrivateFrame&) {
            rt::dyn::set("CARGO1"_sym, Value(b.no));
            rt::dyn::set("CARGO2"_sym, Value(b.party));
            // The copy being printed, which the second line shows before the slash: copy 2 of 2
            // gives "Copy 2/2". On Windows pages it stays at 1, as the printer makes the copies
            // there.
            rt::dyn::set("CARGO3"_sym, Value(p.copy));
            rt::dyn::set("CARGO4"_sym, Value(b.amount));
            p.block("Lines");
        };
    }
};

// The class is held in a local static, so it is built on the first call and later calls return the
// same one. SetUp makes that first call, since the tests create the print by its name.
const rt::Class& KNTESTBILL::static_class() {
    using T = KNTESTBILL;
    static const rt::Class& c = define("KNTESTBILL", [](rt::ClassDef<T>& d) {
        // Entering the methods under their names lets calls sent by symbol reach the versions of
        // this class. UPDATEPARAM takes an argument list here, while its base is called with a
        // single value.
        d.method("DRAWWINDOW", &T::DRAWWINDOW).method("UPDATEPARAM", &T::UPDATEPARAM).method("PRINTON", &T::PRINTON);
    });
    return c;
}

// A print through the accounts format report's parameter window, and one
// through the second edition's: the standard rows, read back on OK, and one
// line of what the run's variables hold.
template <class Self, class Base>
class FormatRowsPrint : public Base {
public:
    std::string file;
    Value DRAWWINDOW(rt::Args a) override {
        // The two windows want different arguments: four numbers for the second edition, the ask
        // flag and a starting row for the accounts. The branch not taken is not instantiated, so a
        // base needs only the members that its own branch names.
        if constexpr (std::is_same_v<Base, FMTREPORTWINDOWQX>)
            rt::send(*this, "DRAWFMTWINDOW"_sym, {Value(1), Value(2), Value(2), Value(2)});
        else
            rt::send(*this, "DRAWFMTWINDOW"_sym, {Value(this->ASKFILENAME), Value(1)});
        return TBWINREPORT::DRAWWINDOW(a);
    }
    // UPDATEFMTPARAM is sent by name, which lets one template serve both bases. As in the bill
    // print, a refusal ends the reading before the base takes its part.
    Value UPDATEPARAM(rt::Args a) {
        if (!rt::is_true(rt::send(*this, "UPDATEFMTPARAM"_sym))) return Value(false);
        return Base::UPDATEPARAM(a[0]);
    }
    // The name is passed without a test for empty, so a test using these prints has to set it
    // before exposing the window.
    Value PRINTON(rt::Args a) override { return TBWINREPORT::PRINTON({a[0], Value(file)}); }
    // Stands in for a whole print run: one line, then PRINTOFF, whose answer becomes the answer of
    // the run. UPDATEFORFORMAT goes first, so the line shows the values as they are after it.
    Value START(rt::Args) override {
        rt::send(*this, "UPDATEFORFORMAT"_sym);
        std::string line = "Width " + std::to_string(this->PAGEWIDTH);
        // The accounts print adds the range and the copies, trimmed because numbers turned to text
        // may carry blanks. Width 40, cheques 11 to 12 and two copies give "Width 40 No. 11-12
        // x2"; the second edition stops after the width.
        if constexpr (!std::is_same_v<Base, FMTREPORTWINDOWQX>)
            line += " No. " + rt::alltrim(rt::dyn::get("FIRST"_sym).to_text()) + "-" +
                    rt::alltrim(rt::dyn::get("LAST"_sym).to_text()) + " x" +
                    rt::alltrim(rt::dyn::get("COPIES"_sym).to_text());
        rt::send(*this, "QOUT"_sym, {Value(line)});
        return rt::send(*this, "PRINTOFF"_sym);
    }
    // Registers the concrete print, Self, below the class of its window, so whatever is not listed
    // here is inherited from Base. The name given must be the one the tests pass to rt::create.
    static const rt::Class& define(const char* name) {
        return rt::ClassDef<Self>(name, Base::static_class())
            .creatable()
            .method("DRAWWINDOW", &Self::DRAWWINDOW)
            .method("UPDATEPARAM", &Self::UPDATEPARAM)
            .method("PRINTON", &Self::PRINTON)
            .method("START", static_cast<Value (Self::*)(rt::Args)>(&Self::START))
            .build();
    }
};

class ACTESTCHEQUE : public FormatRowsPrint<ACTESTCHEQUE, FMTREPORTWINDOWAC> {
    RT_CLASS(ACTESTCHEQUE)
};
const rt::Class& ACTESTCHEQUE::static_class() {
    static const rt::Class& c = define("ACTESTCHEQUE");
    return c;
}

class QXTESTBILL : public FormatRowsPrint<QXTESTBILL, FMTREPORTWINDOWQX> {
    RT_CLASS(QXTESTBILL)
};
const rt::Class& QXTESTBILL::static_class() {
    static const rt::Class& c = define("QXTESTBILL");
    return c;
}

// The program's main window as the per-user sets reach it.
class KNBILLMAIN : public rt::Object {
    RT_CLASS(KNBILLMAIN)
public:
    // A new URFILESERVER is made at each call, so rows that outlast a print are not held by this
    // object.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
    // Takes the message and answers an empty value, so status texts leave no trace in the tests.
    Value STATUSMESSAGE(rt::Args) { return Value(); }
};

const rt::Class& KNBILLMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<KNBILLMAIN>("KNBILLMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &KNBILLMAIN::GETURFILETABLE)
                                    .method("STATUSMESSAGE", &KNBILLMAIN::STATUSMESSAGE)
                                    .build();
    return c;
}

std::vector<std::string> g_created;
// Only the first argument is trimmed. The other two are noted as passed, so a description padded
// to 40 characters is seen with its padding, and the tests can tell it from an unpadded one.
Value noted_default_format(rt::Args a) {
    g_created.push_back(rt::alltrim(a[0].to_text()) + " " + rt::string_or_empty(a[1]) + " " +
                        rt::string_or_empty(a[2]));
    return Value(true);
}

class FormatPrintWindow : public TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    // True when this fixture put in its own CREATEDEFAULTFMT. If one is registered already it is
    // left in place, g_created stays empty, and the tests skip their checks of it.
    bool own_creator = false;

    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        formats_windows::register_classes();
        // These calls are made for their effect: each builds and registers a class that is later
        // created by name, KNBILLMAIN already a few lines below.
        KNTESTBILL::static_class();
        ACTESTCHEQUE::static_class();
        QXTESTBILL::static_class();
        KNBILLMAIN::static_class();
        own_creator = !rt::is_function("CREATEDEFAULTFMT"_sym);
        if (own_creator) rt::register_function("CREATEDEFAULTFMT", &noted_default_format);
        g_created.clear();
        robot = std::make_unique<gui::test::Robot>();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("LUSEDOTMATRIX"_sym, Value(true));
        // The copies test sets up its raw port under this same name; the two must agree for the
        // DOS text to arrive there.
        set_global("PRINTERPORT"_sym, Value("LPT2"));
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        // This is the name that heads each bill page. It has 22 characters, and the expected pages
        // count on that when they centre it.
        rt::assign(GOCURCOMPANY, "NAME"_sym, Value("SHREE MEDICAL AGENCIES"));
        GOMAINWINDOW = Value(rt::create("KNBILLMAIN"_sym));
        as_user("RAVI");
        // The bill format.
        auto f = open("FORMAT", Value(2));
        // The head record of the format. Its line number is -1, apart from the printed lines that
        // count from 1, and its FMTBLOCK holds the description that the format list offers, not
        // the name of a block.
        add(*f, {{"FMTSR", Value("SI")}, {"FMTID", Value(1)}, {"FMTBLOCK", Value("SALE BILL")},
                 {"FMTLINENO", Value(-1)}, {"FMTACTIVE", Value(true)}});
        // Numbered from 1 in the order of kLines. The second entry there is two literals joined
        // into one string, so four records are added, not five.
        int no = 0;
        for (const char* line : kLines)
            add(*f, {{"FMTSR", Value("SI")}, {"FMTID", Value(1)}, {"FMTBLOCK", Value("Lines")},
                     {"FMTLINENO", Value(++no)}, {"FMTLINEINO", Value(1)}, {"FMTLINE", Value(line)}});
        f->CLOSE();
    }
    void TearDown() override {
        // The robot goes first, while the tables and settings that the fixture set up for it still
        // stand.
        robot.reset();
        TablesFixture::TearDown();
    }
    // Saved parameter rows belong to this code, so changing it between two prints is enough to act
    // as another user.
    static void as_user(const char* code) { set_global("CUSERCODE"_sym, Value(code)); }
    // Makes a fresh print for format SI 1, the one SetUp stores. PARAMFILENAME is the name its
    // rows are saved under, so two prints made here share saved rows but no state of their own.
    // With ask false the format and stationery fields are left out of the window.
    rt::Ref<KNTESTBILL> bill_print(bool ask = true) {
        auto r = rt::ref_cast<KNTESTBILL>(rt::create("KNTESTBILL"_sym));
        r->PARAMFILENAME = "SIBILL";
        r->MFMTSR = "SI";
        r->MFMTID = 1;
        r->ASKFILENAME = ask;
        r->MPROMPT = "Bill No.";
        return r;
    }
    // Opened as binary so that CR LF reaches the comparison unchanged. A file that does not exist
    // reads as an empty text, which makes the comparison fail without stopping the test.
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
    static gui::Rect at(Dialog& d, const char* name) { return d.control(name).rect(); }

    // One page of a bill as its four lines and the empty lines that fill a
    // page of 8 print a bill on DOS text: every line begins with CR LF.
    static std::string page(const char* no, const char* party, const char* amount, int copy, int copies) {
        // The 22 characters of the name in a width of 30 leave four blanks on each side. The
        // number, party and amount come in already padded to 4, 20 and 10, the last two filling
        // the width. Eight CR LF pairs make the page: four that open the printed lines and four
        // for the empty ones.
        return std::string("\r\n") + "    SHREE MEDICAL AGENCIES    " + "\r\n" + "Copy " + std::to_string(copy) + "/" +
               std::to_string(copies) + "    Bill No." + no + "\r\n" + party + amount + "\r\n" +
               std::string(30, '-') + "\r\n\r\n\r\n\r\n";
    }
};

TEST_F(FormatPrintWindow, TheStandardRowsWithAndWithoutTheSeriesLetter) {
    for (bool series : {false, true}) {
        SCOPED_TRACE(series);
        // Set before the print is made and its window opened, since the setting decides whether
        // the series field is drawn.
        set_sys("MULTISERIES"_sym, Value(series));
        for (bool ask : {true, false}) {
            SCOPED_TRACE(ask);
            auto r = bill_print(ask);
            // Given in both passes, so when the field is missing it is the setting that hides it,
            // not an empty letter.
            r->MSERIES = "A";
            r->FIRSTNO = Value(12);
            r->LASTNO = Value(19);
            r->NOOFCOPIES = 2;
            // Shows that the checks inside the handler really ran; without it a window that did
            // not open could go unnoticed here.
            bool looked = false;
            // EXPOSE runs the window until it is closed, so the handler has to be in place
            // beforehand. It is called from within EXPOSE and may use the locals by reference.
            robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
                looked = true;
                EXPECT_EQ(d.has("MFMTDESC"), ask);
                EXPECT_EQ(d.has("TSTATIONARY"), ask);
                EXPECT_EQ(d.has("MSERIES"), series);
                EXPECT_EQ(rt::alltrim(d.text("NOOFCOPIES")), "2");
                EXPECT_EQ(rt::alltrim(d.text("FIRSTNO")), "12");
                EXPECT_EQ(rt::alltrim(d.text("LASTNO")), "19");
                // The print sets no page size of its own, so 79 and 72 are the values the window
                // starts with.
                EXPECT_EQ(rt::alltrim(d.text("PAGEWIDTH")), "79");
                EXPECT_EQ(rt::alltrim(d.text("PAGELENGTH")), "72");
                // Copies, range and page size, one row each; the last number
                // and the page length at column 34.
                EXPECT_LT(at(d, "NOOFCOPIES").y, at(d, "FIRSTNO").y);
                EXPECT_LT(at(d, "FIRSTNO").y, at(d, "PAGEWIDTH").y);
                EXPECT_EQ(at(d, "FIRSTNO").y, at(d, "LASTNO").y);
                EXPECT_EQ(at(d, "LASTNO").x, at(d, "PAGELENGTH").x);
                if (series) {
                    EXPECT_EQ(rt::alltrim(d.text("MSERIES")), "A");
                    // With a series the letter takes the column under the copies and the first
                    // number moves to the right of it; without one, the first number stands in
                    // that column itself.
                    EXPECT_EQ(at(d, "MSERIES").x, at(d, "NOOFCOPIES").x);
                    EXPECT_GT(at(d, "FIRSTNO").x, at(d, "MSERIES").x);
                    EXPECT_LT(at(d, "FIRSTNO").x, at(d, "LASTNO").x);
                } else {
                    EXPECT_EQ(at(d, "FIRSTNO").x, at(d, "NOOFCOPIES").x);
                }
                if (ask) {
                    EXPECT_EQ(d.control("MFMTDESC").class_name(), "EFORMATDESCSLE"_sym);
                    EXPECT_LT(at(d, "MFMTDESC").y, at(d, "NOOFCOPIES").y);
                    EXPECT_EQ(at(d, "TSTATIONARY").x, at(d, "LASTNO").x);
                    EXPECT_EQ(rt::alltrim(d.text("TSTATIONARY")), "Plain");
                }
                // The captions of the rows.
                std::vector<std::string> texts;
                // Captions are fixed texts that the test does not look up by name, so they are
                // gathered from the children of the window. The cast passes over children that are
                // not controls.
                for (gui::Element* e : d.window().control_container()->children())
                    if (auto* c = dynamic_cast<gui::CONTROL*>(e); c && c->class_name() == "TBFIXEDTEXT"_sym)
                        texts.push_back(rt::alltrim(rt::string_or_empty(rt::access(Value(c), "CAPTION"_sym))));
                // The caption of the first number is made from MPROMPT: "Bill No." becomes "Bill
                // No. From:".
                for (const char* caption :
                     {"No.of Copies", "Bill No. From:", "Upto:", "Page Width", "(Chrs)", "Page Length", "(Lines)"})
                    EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
                EXPECT_EQ(std::find(texts.begin(), texts.end(), "Format") != texts.end(), ask);
                EXPECT_EQ(std::find(texts.begin(), texts.end(), "Stationary") != texts.end(), ask);
                d.click("PUSHREPEXITBUTTON");
            });
            rt::send(*r, "EXPOSE"_sym, {Value("Sale Bill")});
            EXPECT_TRUE(looked);
            EXPECT_TRUE(robot->all_expectations_met());
            // The page-size row's number, for the print's own rows below.
            EXPECT_EQ(r->page_row.as_long(), ask ? 4 : 3);
            EXPECT_TRUE(r->DOSBASED);
        }
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(FormatPrintWindow, ABillFormatPrintsTwoBillsToDosTextAndTheRowsAreKeptForTheUser) {
    auto r = bill_print();
    r->file = "BILLS.TXT";
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        // The format row offers the description of the format's type.
        EXPECT_EQ(rt::alltrim(d.text("MFMTDESC")), "");
        // The first letter typed into the format edit pops the format list
        // up under it, on the format it finds; Enter takes that format.
        bool listed = false;
        // Set up inside the outer handler and before the letter is typed, because the list opens
        // while d.set is still running. That is also why the flag can be checked right after it.
        robot->on_modal(Match::cls("FORMATDESCBROWSER").caption("Format Desc List (Selection)"), [&](Dialog& l) {
            listed = true;
            EXPECT_EQ(l.focus_name(), "BROWSER");
            l.type("\r");
        });
        d.set("MFMTDESC", "S");
        EXPECT_TRUE(listed);
        // The chosen description comes back filled with blanks to 40 characters, and it is kept
        // and passed on in that form.
        EXPECT_EQ(d.text("MFMTDESC"), rt::padr("SALE BILL", 40));
        EXPECT_EQ(d.focus_name(), "MFMTDESC");
        d.select("TSTATIONARY", "Pre-Printed");
        d.set("NOOFCOPIES", "2");
        d.set("FIRSTNO", "1");
        d.set("LASTNO", "2");
        d.set("PAGEWIDTH", "30");
        d.set("PAGELENGTH", "8");
        d.click("ZZONFILE");
        d.click("PUSHREPOKBUTTON");
        EXPECT_FALSE(d.is_open());
    });
    // The counter runs on through the whole process, so its value before the run is kept and only
    // the difference is judged.
    const uint64_t compiled = formats::compiled_line_count();
    EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {Value("Sale Bill")})));
    EXPECT_TRUE(robot->all_expectations_met());
    // Bills 1 and 2, two copies each made by the format: four pages of 8.
    const std::string expected = page("   1", "SHAH MEDICALS       ", "   1250.50", 1, 2) +
                                 page("   1", "SHAH MEDICALS       ", "   1250.50", 2, 2) +
                                 page("   2", "A B AGENCIES        ", "    310.75", 1, 2) +
                                 page("   2", "A B AGENCIES        ", "    310.75", 2, 2);
    // The copies of one bill follow each other, so the second copy of bill 1 stands before the
    // first of bill 2. The whole file is compared, which also fixes the empty lines at the end of
    // each page.
    EXPECT_EQ(read("BILLS.TXT"), expected);
    // The lines were compiled once for the run, not once a page.
    EXPECT_EQ(formats::compiled_line_count() - compiled, 4u);
    EXPECT_EQ(r->format.loads(), 1);
    EXPECT_EQ(r->TSTATIONARY, 1);
    EXPECT_EQ(r->MFMTDESC, rt::padr("SALE BILL", 40));
    if (own_creator) {
        EXPECT_EQ(g_created, std::vector<std::string>{"1 SI " + rt::padr("SALE BILL", 40)});
    }
    expect_report_written(dir.win() + "BILLS.TXT");
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;

    // The same user finds the rows as they were left, the stationery
    // excepted, which starts from Plain; another user finds the print's own.
    for (const char* user : {"RAVI", "ASHA"}) {
        SCOPED_TRACE(user);
        as_user(user);
        const bool same = std::string(user) == "RAVI";
        // A new print, so whatever is found in its rows beyond its own start values can only have
        // come from the saved set.
        auto again = bill_print();
        robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
            EXPECT_EQ(rt::alltrim(d.text("MFMTDESC")), same ? "SALE BILL" : "");
            EXPECT_EQ(rt::alltrim(d.text("TSTATIONARY")), "Plain");
            EXPECT_EQ(rt::alltrim(d.text("NOOFCOPIES")), same ? "2" : "1");
            EXPECT_EQ(rt::alltrim(d.text("PAGEWIDTH")), same ? "30" : "79");
            EXPECT_EQ(rt::alltrim(d.text("PAGELENGTH")), same ? "8" : "72");
            // The range is not kept.
            EXPECT_EQ(rt::alltrim(d.text("FIRSTNO")), "1");
            EXPECT_EQ(rt::alltrim(d.text("LASTNO")), "1");
            d.click("PUSHREPEXITBUTTON");
        });
        rt::send(*again, "EXPOSE"_sym, {Value("Sale Bill")});
        EXPECT_TRUE(robot->all_expectations_met());
    }
}

TEST_F(FormatPrintWindow, CopiesAreTheFormatsOnDosTextAndThePrintersOnWindowsPages) {
    // Two ways out are prepared: a Windows printer on LPT1 and a raw port on LPT2. Which one
    // receives the job shows how the print was made.
    robot->backend().printer_list.push_back({"Epson LX-300", "LPT1:"});
    gui::set_raw_port("LPT2", "dotmatrix");
    for (bool dos : {true, false}) {
        SCOPED_TRACE(dos);
        // Both records are emptied at the start of a pass, so the job counts below belong to that
        // pass alone.
        robot->backend().printed.clear();
        robot->backend().raw_printed.clear();
        auto r = bill_print(false);
        // Windows pages come from the rows saved with DOS text off.
        if (!dos) {
            r->DOSBASED = false;
            r->PAGEWIDTH = 30;
            r->PAGELENGTH = 8;
            r->NOOFCOPIES = 1;
            std::vector<Value> set;
            // The values are collected in the order of kSavedSet, each read from the print by its
            // name. Building the set from that list keeps it in step when a field is added there.
            for (const auto name : FMTREPORTWINDOWKN::kSavedSet) set.push_back(rt::access(*r, name()));
            // Saved under the name that bill_print puts in PARAMFILENAME, so opening the window
            // finds this set and takes DOSBASED off from it.
            SAVEPARAMSUSER(Value("SIBILL"), rt::Args(set));
            r->ASKFILENAME = true;
        }
        robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
            d.set("NOOFCOPIES", "2");
            d.set("FIRSTNO", "2");
            d.set("LASTNO", "3");
            d.set("PAGEWIDTH", "30");
            d.set("PAGELENGTH", "8");
            d.click("ZZONPRINTER");
            d.click("PUSHREPOKBUTTON");
        });
        rt::send(*r, "EXPOSE"_sym, {Value("Sale Bill")});
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(r->DOSBASED, dos);
        if (dos) {
            // One job: the format printed each bill twice.
            EXPECT_EQ(r->NCOPIES, 1);
            // An assertion that ends the test, as the next line reads the first element and must
            // not do so on an empty list.
            ASSERT_EQ(robot->backend().raw_printed.size(), 1u);
            EXPECT_EQ(robot->backend().raw_printed[0].bytes,
                      page("   2", "A B AGENCIES        ", "    310.75", 1, 2) +
                          page("   2", "A B AGENCIES        ", "    310.75", 2, 2) +
                          page("   3", "PATEL & SONS        ", "      0.00", 1, 2) +
                          page("   3", "PATEL & SONS        ", "      0.00", 2, 2));
            EXPECT_TRUE(robot->backend().printed.empty());
        } else {
            // Each bill once on its page, each page printed twice.
            EXPECT_EQ(r->NCOPIES, 2);
            EXPECT_TRUE(robot->backend().raw_printed.empty());
            ASSERT_EQ(robot->backend().printed.size(), 1u);
            const std::vector<gui::Page>& pages = robot->backend().printed[0].pages;
            // Two bills of one page each, printed twice by the printer, make four pages.
            ASSERT_EQ(pages.size(), 4u);
            auto has = [](const gui::Page& p, const std::string& text) {
                for (const std::string& t : p.texts())
                    if (t.find(text) != std::string::npos) return true;
                return false;
            };
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_TRUE(has(pages[i], i < 2 ? "A B AGENCIES" : "PATEL & SONS")) << i;
                // The row said 2, yet the format counts one copy, because the repeating is left to
                // the printer. Had both done it, each bill would come out four times.
                EXPECT_TRUE(has(pages[i], "Copy 1/1")) << i;
                // Odd pages are compared with the one before, 1 with 0 and 3 with 2; even pages
                // are compared with themselves. So the two copies of a page lie side by side.
                EXPECT_EQ(pages[i].texts(), pages[i % 2 == 0 ? i : i - 1].texts()) << i;
            }
        }
    }
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
}

TEST_F(FormatPrintWindow, TheAccountsPrintsRowsHaveNoSeriesAndAreKeptForTheUser) {
    // Switched on so that the missing series field below is due to the accounts window and not to
    // the setting.
    set_sys("MULTISERIES"_sym, Value(true));
    auto cheques = [] {
        auto r = rt::ref_cast<ACTESTCHEQUE>(rt::create("ACTESTCHEQUE"_sym));
        r->PARAMFILENAME = "CHQPRINT";
        r->MFMTSR = "CH";
        r->MFMTID = 1;
        r->ASKFILENAME = true;
        r->MPROMPT = "Cheque No.";
        r->file = "CHEQUES.TXT";
        return r;
    };
    auto r = cheques();
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.focus_name(), "PUSHREPOKBUTTON");
        EXPECT_EQ(d.control("MFMTDESC").class_name(), "EFORMATDESCACSLE"_sym);
        // SetUp stores no format of type CH, so this description does not come from the records of
        // the test.
        EXPECT_EQ(rt::alltrim(d.text("MFMTDESC")), "Issue Cheque");
        EXPECT_FALSE(d.has("MSERIES"));
        EXPECT_EQ(at(d, "FIRSTNO").x, at(d, "NOOFCOPIES").x);
        EXPECT_EQ(at(d, "TSTATIONARY").x, at(d, "LASTNO").x);
        d.select("TSTATIONARY", "Pre-Printed");
        d.set("NOOFCOPIES", "2");
        d.set("FIRSTNO", "11");
        d.set("LASTNO", "12");
        d.set("PAGEWIDTH", "40");
        d.set("PAGELENGTH", "10");
        d.click("ZZONFILE");
        d.click("PUSHREPOKBUTTON");
        EXPECT_FALSE(d.is_open());
    });
    EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {Value("Cheques")})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(r->TSTATIONARY, 1);
    EXPECT_EQ(r->PAGELENGTH, 10);
    // Looks for the line that START prints, which shows that the typed values went from the window
    // into the variables of the run.
    EXPECT_NE(read("CHEQUES.TXT").find("Width 40 No. 11-12 x2"), std::string::npos) << read("CHEQUES.TXT");
    expect_report_written(dir.win() + "CHEQUES.TXT");
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    // The same user finds the rows as they were left, the range excepted.
    auto again = cheques();
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(rt::alltrim(d.text("NOOFCOPIES")), "2");
        EXPECT_EQ(rt::alltrim(d.text("PAGEWIDTH")), "40");
        EXPECT_EQ(rt::alltrim(d.text("FIRSTNO")), "1");
        d.click("PUSHREPEXITBUTTON");
    });
    rt::send(*again, "EXPOSE"_sym, {Value("Cheques")});
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(FormatPrintWindow, TheSecondEditionsRowsAreThePageSize) {
    auto r = rt::ref_cast<QXTESTBILL>(rt::create("QXTESTBILL"_sym));
    r->MFMTSR = "SI";
    r->MFMTID = 1;
    // This window has no format field, so the print must bring the description itself. It is
    // passed on as given, without padding, unlike the one picked from the list in the bill test.
    r->MFMTDESC = "SALE BILL";
    r->file = "QXBILL.TXT";
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.focus_name(), "PUSHREPOKBUTTON");
        for (const char* absent : {"MFMTDESC", "TSTATIONARY", "NOOFCOPIES", "FIRSTNO", "LASTNO"})
            EXPECT_FALSE(d.has(absent)) << absent;
        // Here the two sizes stand below each other in one column, where the other windows put
        // them side by side on one row.
        EXPECT_EQ(at(d, "PAGEWIDTH").x, at(d, "PAGELENGTH").x);
        EXPECT_LT(at(d, "PAGEWIDTH").y, at(d, "PAGELENGTH").y);
        d.set("PAGEWIDTH", "48");
        d.set("PAGELENGTH", "20");
        d.click("ZZONFILE");
        d.click("PUSHREPOKBUTTON");
        EXPECT_FALSE(d.is_open());
    });
    EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {Value("Sale Bill")})));
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(r->PAGELENGTH, 20);
    EXPECT_NE(read("QXBILL.TXT").find("Width 48"), std::string::npos) << read("QXBILL.TXT");
    if (own_creator) {
        EXPECT_EQ(g_created, std::vector<std::string>{"1 SI SALE BILL"});
    }
    expect_report_written(dir.win() + "QXBILL.TXT");
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
}

}  // namespace fmtprint_test
