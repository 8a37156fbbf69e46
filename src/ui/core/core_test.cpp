// The application core's controls and prompts: the comparison and
// discount-type combo boxes, the ticking list box, the file dialogs and the
// date-range prompt, driven through the robot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/appid.h"
#include "core/curcompany.h"
#include "core/dbfserver.h"
#include "core/globalconst.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/core/corecontrols.h"
#include "ui/core/names.cls.h"
#include "ui/core/prompts.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"
#include "util/testkit.h"

namespace fsc = names::core::cls;
namespace uic = names::ui_controls::cls;

using namespace uitest;
using rt::Value;

namespace {

// A data window with the core's special controls and one plain combo box. It also plays the owner
// of the list box: the two item methods write down the number they are told, so a test can see
// which calls came and how often.
class TESTCOREWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTCOREWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    // The argument is the item's number counted from 1, so the first item is recorded as 1
    // although it is items()[0].
    rt::Value SELECTITEM(rt::Args a) {
        ticked.push_back(a[0].long_value());
        return rt::Value();
    }
    rt::Value DESELECTITEM(rt::Args a) {
        unticked.push_back(a[0].long_value());
        return rt::Value();
    }
    // One entry for each call in order of arrival, so a repeated notification shows up as an extra
    // element.
    std::vector<int> ticked, unticked;

    // The DISC and PLAIN rows share top 10 and height 12. The discount test relies on that when it
    // measures one top edge against the other, so the two rows have to be changed together.
    static constexpr ui::ControlDecl kControls[] = {
        {101,
         "ODCOP",
         &names::ui_core::cls::TBCOMBOBOXCOMPARISON,
         gui::ControlKind::ComboBox,
         "",
         {10, 10, 40, 60},
         gui::CBS_DROPDOWNLIST,
         "Op"},
        {102,
         "ODCDISC",
         &names::ui_core::cls::DISCTYPECOMBOBOX,
         gui::ControlKind::ComboBox,
         "",
         {60, 10, 30, 12},
         gui::CBS_DROPDOWNLIST,
         "Disc"},
        {103,
         "ODCLIST",
         &names::ui_core::cls::SELECTIONLISTBOX,
         gui::ControlKind::ListBox,
         "",
         {10, 30, 80, 60},
         0,
         "List"},
        {104,
         "ODCPLAIN",
         &uic::TBCOMBOBOX,
         gui::ControlKind::ComboBox,
         "",
         {100, 10, 30, 12},
         gui::CBS_DROPDOWNLIST,
         "Plain"},
    };
    static constexpr ui::WindowDecl kWindow{"TestCoreWin", {0, 0, 160, 100}, "Core", {"MS Shell Dlg", 8}, kControls};
};

// The two item methods are registered by name, which makes them reachable by a message sent to the
// window. The class must be built through this call before it is created by name.
const rt::Class& TESTCOREWIN::static_class() {
    using W = TESTCOREWIN;
    static const rt::Class& c = ui::window_class<W>("TESTCOREWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .method("SELECTITEM", &W::SELECTITEM)
                                    .method("DESELECTITEM", &W::DESELECTITEM)
                                    .build();
    return c;
}

// Each test gets its own shown window, so the recorded ticks start empty and no list or selection
// carries over.
class CoreWindows : public UiFixture {
protected:
    void SetUp() override {
        TESTCOREWIN::static_class();
        w = make<TESTCOREWIN>("TESTCOREWIN");
        rt::send(*w, "SHOW"_sym);
    }
    template <class C>
    C& control(const char* name) {
        // Names are given without the ODC of the layout row, so "OP" finds ODCOP. The cast is to a
        // reference: a control of another class throws and ends the test here instead of giving a
        // null pointer.
        return dynamic_cast<C&>(drive(*w).control(name));
    }
    rt::Ref<TESTCOREWIN> w;
};

TEST_F(CoreWindows, ComparisonComboBuildsFilterTerms) {
    auto& op = control<ui::TBCOMBOBOXCOMPARISON>("OP");
    // ASSERT, because the next line indexes the items and must not run on a shorter list.
    ASSERT_EQ(op.items().size(), 6u);
    // items() counts from 0 and select() from 1, so this is the operator that choice 5 selects
    // below.
    EXPECT_EQ(op.items()[4].text, "$ ");
    // Builds the term for one operator choice. A true joiner puts " .and. " in front, a false one
    // puts it behind, and an empty one leaves it out; with skip set, an empty value gives no term.
    auto term = [&](int choice, const Value& v, const char* type, const Value& joiner = {}, bool skip = false) {
        op.select(choice, false);
        return op.FILTERSTRING(v, Value("QTY"), Value(type), joiner, Value(skip));
    };
    // Choice 2 is equality with a negation around it, so the .NOT. encloses the whole comparison
    // and not just the field.
    EXPECT_EQ(term(2, Value(5), "N"), "( .NOT. (QTY =5))");
    EXPECT_EQ(term(2, Value(5), "N", Value(true)), " .and. ( .NOT. (QTY =5))");
    EXPECT_EQ(term(1, Value(5), "N", Value(false)), "(QTY==5) .and. ");
    // Containment turns the operands round: the value stands left of $ and the field right, since
    // the question is whether the field contains the text.
    EXPECT_EQ(term(5, Value("AB"), "C"), "(\"AB\"$ QTY)");
    EXPECT_EQ(term(6, Value("AB"), "C"), "( .NOT. (\"AB\" $QTY))");
    EXPECT_EQ(term(5, Value(3), "N"), "(QTY= 3)");  // containment means equality for numbers
    EXPECT_EQ(term(3, Value::date(rt::ymd_to_day(2016, 3, 31)), "D"), "(QTY>=CToD('31/03/2016'))");
    EXPECT_EQ(term(1, Value(true), "L"), "(QTY== .T. )");
    // The same empty text gives no term when skipping is on, and on the next line a real
    // comparison with "" when it is off.
    EXPECT_EQ(term(1, Value(""), "C", {}, true), "");
    EXPECT_EQ(term(1, Value(""), "C"), "(QTY==\"\")");
    // A type letter that the combo does not handle gives an empty term.
    EXPECT_EQ(term(1, Value(1), "X"), "");
    op.select(2, false);
    // The operator and its negation can also be read apart; together they make up choice 2.
    EXPECT_EQ(rt::string_or_text(rt::access(Value(&op), "VALUE"_sym)), " =");
    EXPECT_EQ(rt::string_or_text(rt::access(Value(&op), "NOT"_sym)), " .NOT. ");

    // a value holding quotes stays one literal: the term tests the whole text
    const std::string tricky = "a\" .or. .T. .or. \"'x]";
    // The text holds a double quote, a single quote and a closing bracket, so no single pair of
    // delimiters could enclose it whole.
    std::string t = term(1, Value(tricky), "C");
    // The term names QTY, so a public variable of that name stands in for the field when the term
    // is evaluated.
    rt::dyn::set_public("QTY"_sym, Value(tricky));
    EXPECT_TRUE(rt::macro(t).logical_value()) << t;
    rt::dyn::set_public("QTY"_sym, Value("other"));
    // If the text broke out of its literal, its .or. .T. would make the term true for every QTY; a
    // different value is what shows that.
    EXPECT_FALSE(rt::macro(t).logical_value()) << t;
    // Public variables outlast the test, so the name is taken away again.
    rt::dyn::release_public("QTY"_sym);
}

TEST_F(CoreWindows, DiscountTypeComboKeepsItsTopAndOffersFourTypes) {
    auto& disc = control<ui::DISCTYPECOMBOBOX>("DISC");
    EXPECT_EQ(disc.size().width, 37);
    // The height of 50 is the control's own and not the 12 dialog units of its layout row.
    EXPECT_EQ(disc.size().height, 50);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& it : disc.items()) got.emplace_back(it.text, rt::string_or_text(it.value));
    // The shown text and the stored value differ: "Rs" stores R and "Wt" stores W. "%" and "P"
    // store the same value, so the value alone cannot tell the first item from the fourth.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"%", "%"}, {"Rs", "R"}, {"Wt", "W"}, {"P", "%"}}));
    // the top edge stays where the layout put it
    auto& plain = control<ui::TBCOMBOBOX>("PLAIN");  // same row of the layout
    // The origin is the lower left corner with y growing upwards, so the top edge is y plus
    // height. A control 50 high whose top is at 180 must have its origin at 130.
    EXPECT_EQ(disc.origin().y + disc.size().height, plain.origin().y + plain.size().height);
}

TEST_F(CoreWindows, SelectionListTicksByMarkAndTellsItsOwner) {
    auto& list = control<ui::SELECTIONLISTBOX>("LIST");
    EXPECT_TRUE(list.LSENDSELECTITEM);
    list.ADDITEM_({Value("Product")});
    // Set between the two additions on purpose: it marks items added from now on, and "Product"
    // stays unticked.
    list.INITIALSELECTED = true;
    list.ADDITEM_({Value("Batch"), Value(), Value(42)});
    // The first character holds the state, a space for unticked and the byte BB for ticked, so the
    // name begins at the same place in both.
    EXPECT_EQ(list.items()[0].text, " Product");
    // The literal is split because a hex escape takes in all hex digits that follow it, and the
    // "Ba" of "Batch" would be read as part of the number.
    EXPECT_EQ(list.items()[1].text, "\xBB" "Batch");

    Dialog d = drive(*w);
    d.focus("LIST");
    list.select(2, false);
    d.key(gui::VK_SPACE);  // released on a ticked item: unticked
    EXPECT_EQ(list.items()[1].text, " Batch");
    EXPECT_EQ(w->unticked, std::vector<int>{2});
    // Ticking rewrites the item's text, and the 42 given as third argument to ADDITEM_ has to
    // survive that.
    EXPECT_EQ(list.items()[1].value.long_value(), 42);  // the item keeps its value
    list.select(1, false);
    // Enter switches the tick just as Space does; this time the item starts unticked, so the owner
    // gets SELECTITEM.
    d.key(gui::VK_RETURN);
    EXPECT_EQ(list.items()[0].text, "\xBB" "Product");
    EXPECT_EQ(w->ticked, std::vector<int>{1});
    // ticking a ticked item changes nothing and tells nobody
    list.SELECTITEM({Value(1)});
    EXPECT_EQ(w->ticked, std::vector<int>{1});
    EXPECT_TRUE(list.ISSELECTEDCHR({Value(1)}));
    EXPECT_FALSE(list.ISSELECTEDCHR({Value(2)}));
}

// The company list as the chooser reads it.
constexpr core::FieldDecl kCompanyFields[] = {{"COISNO", &fsc::CHARACTER2, "Code"},
                                              {"CONAME", &fsc::CHARACTER20, "Name"},
                                              {"COSTARTDT", &fsc::DATEFSYY, "From"},
                                              {"COENDDT", &fsc::DATEFSYY, "To"}};
constexpr core::TagDecl kCompanyTags[] = {{"CO_SR", "COISNO"}, {"CO_NM", "CONAME"}};
// The declarations build on each other: the fields and tags come first, then the index file
// holding the tags, then the table that joins them.
constexpr core::IndexDecl kCompanyIndexes[] = {{"COMPANY.CDX", kCompanyTags}};
constexpr core::TableDecl kCompanyTable{kCompanyFields, kCompanyIndexes};

// Adds nothing to DBFSERVER; its table comes from kCompanyTable when the class is built. The
// chooser test creates it by this name to write the company list.
class COMPANY : public DBFSERVER {
    RT_CLASS(COMPANY)
};

// The columns the chooser's list reads, as the companies' table gives them.
const core::CompanyColumn kCompanyColumns[] = {
    {&CURCOMPANYCLASS::ISNO, []() -> const rt::Symbol& { return "COISNO"_sym; }},
    {&CURCOMPANYCLASS::NAME, []() -> const rt::Symbol& { return "CONAME"_sym; }},
    {&CURCOMPANYCLASS::STARTDT, []() -> const rt::Symbol& { return "COSTARTDT"_sym; }},
    {&CURCOMPANYCLASS::ENDDT, []() -> const rt::Symbol& { return "COENDDT"_sym; }},
};

const rt::Class& COMPANY::static_class() {
    // Sets the columns on each call, while the class below is built once. The column array has
    // namespace scope, so it stays valid after the call.
    core::set_company_columns(kCompanyColumns);
    static const rt::Class& c = core::table_class<COMPANY>("COMPANY", DBFSERVER::static_class(), kCompanyTable).build();
    return c;
}

// Each test has its own temporary folder, so the files that one makes cannot trigger an overwrite
// question or be found by another.
class Prompts : public UiFixture {
protected:
    testkit::TempDir dir;
    std::string make_file(const std::string& name) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete on disk before its path is returned.
        std::ofstream(dir.file(name)) << "x";
        return dir.file(name);
    }
};

TEST_F(Prompts, OpenDialogAddsTheFilterExtensionAndWantsAnExistingFile) {
    // The answer below leaves the extension out, and the result must match this spelling, .Prn,
    // letter for letter.
    std::string report = make_file("REPORT.Prn");
    Value dlg(rt::create("FILEOPENDIALOG"_sym, {Value()}));
    // The answers are queued ahead of SHOW, which waits for the dialog and leaves no chance to
    // answer it afterwards.
    robot.answer_open_file(dir.file("REPORT"), Match::any().caption("Open File"));
    EXPECT_EQ(rt::string_or_text(rt::send(dlg, "SHOW"_sym)), report);

    make_file("DATA.PRN");
    Value again(rt::create("FILEOPENDIALOG"_sym, {Value()}));
    robot.answer_open_file(dir.file("DATA.PRN"));
    EXPECT_EQ(rt::string_or_text(rt::send(again, "SHOW"_sym)), dir.file("DATA.PRN"));  // no second extension

    Value missing(rt::create("FILEOPENDIALOG"_sym, {Value()}));
    robot.answer_open_file(dir.file("NONE"));
    // A missing file brings up an error box of its own; it must be dismissed before SHOW can
    // return its empty text.
    robot.on_modal(Match::any().caption("Open Error"), [](Dialog& d) { d.key(gui::VK_RETURN); });
    EXPECT_EQ(rt::string_or_text(rt::send(missing, "SHOW"_sym)), "");

    Value cancelled(rt::create("FILEOPENDIALOG"_sym, {Value()}));
    // No value stands for the user cancelling, which gives the same empty result as a missing file
    // but without the error box.
    robot.answer_open_file(std::nullopt);
    EXPECT_EQ(rt::string_or_text(rt::send(cancelled, "SHOW"_sym)), "");
    // Fails if a queued answer or an expected box was not used, for instance if the error box did
    // not appear.
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(Prompts, SaveDialogAsksBeforeOverwriting) {
    // Runs one save dialog and returns the chosen path. Without a question no overwrite box is
    // prepared for; "Y" answers the box with Esc and "N" with Alt+N.
    auto show = [&](const Value& filters, std::optional<std::string> answer, const char* question = nullptr) {
        Value dlg(rt::create("FILESAVEDIALOG"_sym, {Value()}));
        robot.answer_save_file(std::move(answer));
        if (question) robot.on_modal(Match::any().caption("File already exist!"), [question](Dialog& d) {
            if (*question == 'Y') d.key(gui::VK_ESCAPE);
            else d.key('N', gui::test::kAlt);
        });
        return rt::string_or_text(
            rt::send(dlg, "SHOW"_sym, {Value(), Value(), Value(dir.str()), filters, Value(rt::Array{Value("Any")})}));
    };
    // The pattern *.* names no extension, so the name stays as typed.
    EXPECT_EQ(show(Value(rt::Array{Value("*.*")}), dir.file("DATA")), dir.file("DATA"));
    // A name with an extension of its own keeps it, even when the pattern asks for another.
    EXPECT_EQ(show(Value(rt::Array{Value("*.Txt")}), dir.file("DATA.OLD")), dir.file("DATA.OLD"));
    // A name without a point takes the pattern's extension, a long one too.
    EXPECT_EQ(show(Value(rt::Array{Value("*.Txt")}), dir.file("DATA")), dir.file("DATA.Txt"));
    EXPECT_EQ(show(Value(rt::Array{Value("*.Xlsx")}), dir.file("SALES")), dir.file("SALES.Xlsx"));
    // A wildcard in the name is refused with an empty result, and no overwrite question is asked.
    EXPECT_EQ(show(Value(rt::Array{Value("*.*")}), dir.file("D*")), "");
    // Made only now, so that the cases above meet no existing file and need no answer to the
    // question.
    make_file("OUT.PRN");
    EXPECT_EQ(show(Value(), dir.file("OUT.PRN"), "Y"), dir.file("OUT.PRN"));  // Esc answers Yes
    EXPECT_EQ(show(Value(), dir.file("OUT.PRN"), "N"), "");
}

TEST_F(Prompts, DateRangeOffersTheYearAndReturnsWhatWasTyped) {
    auto g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    // The date window takes its proposed dates from this global object, so it must be in place
    // before the window is shown.
    GOGLOBALCONST = Value(g);
    g->STARTFY = g->SDATE = g->IDATE = Value::date(rt::ymd_to_day(2014, 4, 1));
    g->ENDFY = g->LDATE = Value::date(rt::ymd_to_day(2015, 3, 31));
    // Held in a counted reference because the same window object is shown three times, the last
    // time through a variable in compiled text.
    rt::Ref<ui::DATERANGEWINDOW> range(new ui::DATERANGEWINDOW);
    std::string shown_from, shown_upto;
    robot.on_modal(Match::any().caption("Enter Date Range"), [&](Dialog& d) {
        shown_from = d.text("MDATEFROM");
        shown_upto = d.text("MDATEUPTO");
        // Only the upper date is typed; the lower one has to come back as it was offered.
        d.set("MDATEUPTO", "30/09/2014");
        d.click("PUSHOKBUTTON");
    });
    Value from, upto;
    // Both variables start empty, so the window offers the financial year. They are filled on OK,
    // and their dates are read below, hence ASSERT.
    ASSERT_TRUE(range->show(from, upto, Value(), Value(), Value(true)));
    EXPECT_EQ(shown_from, "01/04/2014");
    EXPECT_EQ(shown_upto, "31/03/2015");
    EXPECT_EQ(from.date_value(), rt::ymd_to_day(2014, 4, 1));
    EXPECT_EQ(upto.date_value(), rt::ymd_to_day(2014, 9, 30));

    robot.on_modal(Match::any().caption("Enter Date Range"), [&](Dialog& d) { d.click("PUSHEXITBUTTON"); });
    Value keep = Value::date(rt::ymd_to_day(2014, 5, 1)), keep2 = Value::date(rt::ymd_to_day(2014, 6, 1));
    // Leaving by the exit button returns false and must not write the offered or typed dates into
    // the caller's variables.
    EXPECT_FALSE(range->show(keep, keep2, Value(), Value(), Value(true)));
    EXPECT_EQ(keep.date_value(), rt::ymd_to_day(2014, 5, 1));

    // By name from compiled text: the dates come back through the variables
    // passed by reference.
    robot.on_modal(Match::any().caption("Enter Date Range"), [&](Dialog& d) {
        d.set("MDATEFROM", "01/07/2014");
        d.click("PUSHOKBUTTON");
    });
    // The variables declared here live as long as the frame does, and the compiled text finds the
    // window and both dates by these names.
    rt::dyn::PrivateFrame frame;
    frame.declare("RANGE"_sym, Value(range));
    frame.declare("DFROM"_sym, Value());
    frame.declare("DUPTO"_sym, Value());
    // The @ passes the variables themselves, so the window can write to them. The two empty places
    // skip the third and fourth arguments, which leaves .T. as the fifth, as in the direct calls
    // above.
    EXPECT_TRUE(rt::is_true(rt::compile("RANGE:SHOW(@DFROM, @DUPTO, , , .T.)")->eval({})));
    EXPECT_EQ(rt::dyn::get("DFROM"_sym).date_value(), rt::ymd_to_day(2014, 7, 1));
    // The upper date is again the end of the year and not the 30/09/2014 typed at the first
    // showing, so earlier input does not stick.
    EXPECT_EQ(rt::dyn::get("DUPTO"_sym).date_value(), rt::ymd_to_day(2015, 3, 31));
}

TEST_F(Prompts, CompanyChooserListsCompaniesOfTheProgramFolderAndSeeksTheChoice) {
    // The table class and the chooser's columns must be known before either is used by name.
    COMPANY::static_class();
    auto app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    // The slash at the end is needed where the folder is put straight in front of a file name.
    app->SET_EXECUTABLEDIR(Value(dir.str() + "/"));
    auto g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym, {Value(app)}));
    GOGLOBALCONST = Value(g);
    {
        // Makes the table land in the temporary folder. The setting is shared by the whole
        // process, so it is cleared again below.
        rt::settings().default_dir = dir.str() + "/";
        // created with the structure check
        auto t = rt::ref_cast<DBFSERVER>(rt::create(
            "COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        auto add = [&](const char* code, const char* name, int y) {
            // An ASSERT in this lambda leaves only the lambda, so a failed append skips this
            // company's fields and the test carries on.
            ASSERT_TRUE(t->APPEND(Value()));
            t->FIELDPUT(Value("COISNO"_sym), Value(code));
            t->FIELDPUT(Value("CONAME"_sym), Value(name));
            t->FIELDPUT(Value("COSTARTDT"_sym), Value::date(rt::ymd_to_day(y, 4, 1)));
            // The year ends on 31 March of the next calendar year: 2014 gives 01/04/2014 to
            // 31/03/2015, which the chooser shows as 2014-2015.
            t->FIELDPUT(Value("COENDDT"_sym), Value::date(rt::ymd_to_day(y + 1, 3, 31)));
            rt::send(Value(t), "COMMITANDUNLOCK"_sym);
        };
        add("01", "ZETA PHARMA", 2014);
        add("02", "ALPHA DRUGS", 2013);
        // The table is closed so that the chooser can open the file on its own.
        t->CLOSE();
    }
    rt::settings().default_dir = "";  // the chooser finds the list through the program folder
    std::vector<std::string> offered;
    robot.on_modal(Match::any().caption("Pick"), [&](Dialog& d) {
        auto& combo = dynamic_cast<gui::LISTBOX&>(d.control("MCOISNO"));
        for (const auto& it : combo.items()) offered.push_back(rt::alltrim(it.text));
        // The label is the name padded to its field width of 20, a space and the two years: 11
        // letters of "ZETA PHARMA", then 10 blanks.
        d.select("MCOISNO", "ZETA PHARMA          2014-2015");
        d.click("PUSHOKBUTTON");
    });
    // The code passed in is "02" while the robot picks the company with code "01", so the "01"
    // read back below can only come from the pick.
    Value chooser(rt::create("SELECTCOMPANY"_sym,
                             {Value(), Value(), Value("Pick"), Value("02"), Value(true), Value()}));
    EXPECT_TRUE(rt::send(chooser, "SHOW"_sym).logical_value());
    // The list opens with an empty entry and follows the company codes, not the names: by name
    // ALPHA would come before ZETA.
    EXPECT_EQ(offered, (std::vector<std::string>{"", "ZETA PHARMA          2014-2015", "ALPHA DRUGS          2013-2014"}));
    EXPECT_EQ(rt::string_or_empty(rt::access(chooser, "MCOISNO"_sym)), "01");
    Value list = rt::access(chooser, "OCOMPANY"_sym);
    // The chooser's server stands on the chosen record after the dialog has closed. The field
    // comes back at its full width, 11 letters and 9 blanks.
    EXPECT_EQ(rt::string_or_empty(rt::send(list, "FIELDGET"_sym, {Value("CONAME"_sym)})), "ZETA PHARMA         ");
    // The server is still open after SHOW, so the test closes it before the temporary folder goes
    // away.
    rt::send(list, "CLOSE"_sym);
}

}  // namespace

namespace {

TEST_F(CoreWindows, BitmapClassesNameTheirPictures) {
    // The sample takes the first and last rows of the class table and one whose resource name ends
    // in capitals, which must come back in the same case.
    for (const auto& [cls, resource] :
         std::vector<std::pair<const char*, const char*>>{{"BMPSALESINVOICE", "BmpSalesInvoice"},
                                                          {"BMPVAT", "BmpVAT"},
                                                          {"BMPSTRUCTUREVERIFY", "BmpStructureVerify"}}) {
        Value b(rt::create(rt::Symbol(cls)));
        EXPECT_TRUE(is_a_class(b, "BITMAP")) << cls;
        // The bitmap classes share one C++ type, so this check shows that each object carries the
        // class it was created as, and not just BITMAP.
        EXPECT_TRUE(is_a_class(b, cls)) << cls;
        EXPECT_EQ(rt::string_or_empty(rt::access(b, "RESOURCE"_sym)), resource);
    }
}

}  // namespace
