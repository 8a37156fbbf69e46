// The page preview of a report's Windows pages on the headless backend:
// paging from the menu, the toolbar and the keys, scrolling that turns the
// page at the ends, the caption, each page's elements drawn on the
// window's surface, the page-range dialog and what it asks the report to
// print; then, through the engine's own page printing, the range and the
// copies on the printer and the pages mailed as text.
//
// The report's page set belongs to another part of the engine; here a
// twelve-page set whose pages hold one "Page n" line stands in for it,
// reached by the names the engine uses.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/context.h"
#include "core/register.h"
#include "mail/windows/register.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "reports/pages/pageset.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "reports/windows/register.h"
#include "reports/windows/tbscreen.h"
#include "settings/register.h"
#include "ui/boxes.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

class PAGEDREPORTSET : public rt::Object {
    RT_CLASS(PAGEDREPORTSET)
};
const rt::Class& PAGEDREPORTSET::static_class() {
    static const rt::Class& c = rt::ClassDef<PAGEDREPORTSET>("PAGEDREPORTSET")
                                    .creatable()
                                    .slot("CURRENTPAGENO", Value(1))
                                    .slot("TOTALPAGE", Value(12))
                                    .slot("OCURRENTPAGE")
                                    .slot("ALINES")
                                    .slot("ABITMAPS")
                                    .slot("AIMAGES")
                                    .slot("AGRIDLINES")
                                    .build();
    return c;
}

// Draws three lines of the page from the top of the device's page, and
// records each print it is asked for.
class PAGEDREPORT : public TBWINREPORT {
    RT_CLASS(PAGEDREPORT)
public:
    std::vector<std::string> prints;
    Value __PRINTPAGE(rt::Args a) override {
        rt::assign(OPAGE, "CURRENTPAGENO"_sym, a[1]);
        const int page = static_cast<int>(a[1].number_value());
        const double top = rt::access(a[0], "RPAGEHEIGHT"_sym).number_value() - 1;
        for (int line = 1; line <= 3; ++line) {
            Value t(rt::create("TEXTOBJECT"_sym,
                               {gui::make_point({20, static_cast<int>(top) - 20 * line}),
                                Value("Page " + std::to_string(page) + " line " + std::to_string(line))}));
            rt::send(a[0], "DRAW"_sym, {t});
        }
        return Value(true);
    }
    Value PRINTTOPRINTER(rt::Args a) {
        std::string s;
        for (size_t i = 0; i < 3; ++i)
            s += (i ? "," : "") +
                 (a[i].is_nil() ? std::string("nil") : std::to_string(static_cast<int>(a[i].number_value())));
        prints.push_back(s);
        return Value(true);
    }
};
const rt::Class& PAGEDREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<PAGEDREPORT>("PAGEDREPORT", TBWINREPORT::static_class())
                                    .creatable()
                                    .method("__PRINTPAGE", &PAGEDREPORT::__PRINTPAGE)
                                    .method("__PRINTTOPRINTER", &PAGEDREPORT::PRINTTOPRINTER)
                                    .build();
    return c;
}

class PagePreview : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    rt::Ref<TBWINREPORT> report;
    PAGEDREPORT& paged() { return static_cast<PAGEDREPORT&>(*report); }

    void SetUp() override {
        // Files the windows write go to a folder of this test's own: tests
        // run side by side in one working folder.
        rt::settings().default_dir = folder.win();
        rt::register_library();
        ui::register_classes();
        core::register_classes();
        settings::register_library();
        reports::register_classes();
        reports_windows::register_classes();
        mail_windows::register_classes();  // the mail window the preview's Mail button opens
        PAGEDREPORTSET::static_class();
        PAGEDREPORT::static_class();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("SHELLWINDOW"_sym));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
        report = rt::ref_cast<TBWINREPORT>(rt::create("PAGEDREPORT"_sym));
        report->REPONAME = "Stock";
        report->OOWNER = GOMAINWINDOW;
        report->OPAGE = Value(rt::create("PAGEDREPORTSET"_sym));
        report->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym));
    }
    void TearDown() override {
        report.reset();
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    rt::Ref<TBSCREEN> open() {
        rt::Ref<TBSCREEN> s = rt::ref_cast<TBSCREEN>(rt::create("TBSCREEN"_sym, {Value(report.get())}));
        s->RPAGEHEIGHT = 1500;
        rt::send(*s, "START"_sym);
        rt::send(*s, "SHOW"_sym);
        robot->run_until_idle();
        return s;
    }
    int page() { return static_cast<int>(rt::access(report->OPAGE, "CURRENTPAGENO"_sym).number_value()); }
    static std::string caption(gui::WINDOW& w) { return rt::string_or_empty(rt::access(Value(&w), "CAPTION"_sym)); }
    void d_print(TBSCREEN& s) {
        robot->driver(s).press_tool(16878);
        robot->run_until_idle();
    }
    static std::vector<std::string> texts(gui::WINDOW& w) {
        std::vector<std::string> out;
        for (const gui::DisplayItem& i : w.paint())
            if (i.kind == gui::DisplayItem::Kind::Text) out.push_back(i.text);
        return out;
    }
};

TEST_F(PagePreview, PagesThroughTheSetFromMenuToolbarAndKeysAndDrawsEachPage) {
    rt::Ref<TBSCREEN> s = open();
    Dialog d = robot->driver(*s);
    EXPECT_EQ(s->layout()->name, "ScreenPortrait");
    EXPECT_EQ(texts(*s), (std::vector<std::string>{"Page 1 line 1", "Page 1 line 2", "Page 1 line 3"}));
    EXPECT_EQ(caption(*s), "Stock" + std::string(20, ' ') + " Page No.1 Of 12");

    // On page 1 the previous page is no page.
    EXPECT_FALSE(rt::is_true(rt::send(*s, "PREVPAGE"_sym)));
    d.choose_menu(16875);  // Next Page
    EXPECT_EQ(page(), 2);
    d.press_tool(16876);  // Last Page
    EXPECT_EQ(page(), 12);
    EXPECT_FALSE(rt::is_true(rt::send(*s, "NEXTPAGE"_sym)));
    EXPECT_EQ(texts(*s).front(), "Page 12 line 1");
    EXPECT_EQ(caption(*s), "Stock" + std::string(20, ' ') + " Page No.12 Of 12");
    d.choose_menu(16874);  // Prev Page
    EXPECT_EQ(page(), 11);
    d.key(gui::VK_HOME);
    EXPECT_EQ(page(), 1);
    d.key(gui::VK_END);
    EXPECT_EQ(page(), 12);
    d.press_tool(16873);  // First Page
    EXPECT_EQ(page(), 1);
    // "System": nothing answers it, and nothing happens.
    d.choose_menu(16881);
    EXPECT_TRUE(d.is_open());
    EXPECT_EQ(page(), 1);

    // Go to page: a number past the end is the last page, 0 does nothing.
    robot->on_modal(Match::cls("INPUTBOX"), [](Dialog& box) {
        box.type("9999");
        box.key(gui::VK_RETURN);
    });
    d.press_tool(16877);
    EXPECT_EQ(page(), 12);
    robot->on_modal(Match::cls("INPUTBOX"), [](Dialog& box) { box.key(gui::VK_ESCAPE); });
    EXPECT_FALSE(rt::is_true(rt::send(*s, "GOTOPAGE"_sym)));
    EXPECT_EQ(page(), 12);
    EXPECT_TRUE(robot->all_expectations_met());

    // Esc closes the preview, and the report hears of it.
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(d.is_open());
}

TEST_F(PagePreview, ScrollingPastTheEndsTurnsThePage) {
    rt::Ref<TBSCREEN> s = open();
    // Starts at the top: scrolling up past it on page 1 does nothing.
    EXPECT_FALSE(rt::is_true(rt::send(*s, "UPDATESCROLLPOS"_sym, {Value(-50), Value("VSCR"_sym)})));
    EXPECT_EQ(page(), 1);
    // Down to the bottom, then once more: page 2 from its top.
    int steps = 0;
    while (steps < 100 && rt::is_true(rt::send(*s, "UPDATESCROLLPOS"_sym, {Value(400), Value("VSCR"_sym)}))) ++steps;
    EXPECT_GT(steps, 0);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(s->form_frame()->scroll_y, 0);
    // Up past the top of page 2: page 1 from its bottom part.
    rt::send(*s, "UPDATESCROLLPOS"_sym, {Value(-50), Value("VSCR"_sym)});
    EXPECT_EQ(page(), 1);
    EXPECT_GT(s->form_frame()->scroll_y, 0);
    // The page moves with the surface: its first line is drawn lower on
    // the window by the distance scrolled (y up).
    const int scrolled = s->form_frame()->scroll_y;
    gui::Point at;
    for (const gui::DisplayItem& i : s->paint())
        if (i.text == "Page 1 line 1") at = i.a;
    rt::send(*s, "FIRSTPAGE"_sym);
    s->form_frame()->scroll_y = 0;
    s->surface()->set_rect({0, 0, s->surface()->size().width, s->surface()->size().height});
    for (const gui::DisplayItem& i : s->paint()) {
        if (i.text == "Page 1 line 1") {
            EXPECT_EQ(at.y - i.a.y, scrolled);
        }
    }
}

TEST_F(PagePreview, ALandscapeDeviceGivesTheWideForm) {
    rt::assign(report->OPRINTINGDEVICE, "ORIENTATION"_sym, Value(2));
    rt::Ref<TBSCREEN> s = open();
    EXPECT_EQ(s->layout()->name, "ScreenLandscape");
    EXPECT_EQ(s->layout()->du.height, 460);
}

TEST_F(PagePreview, ThePageRangeDialogAsksTheReportToPrintTheChosenPages) {
    rt::Ref<TBSCREEN> s = open();
    rt::send(*s, "LASTPAGE"_sym);
    rt::send(*s, "PREVPAGE"_sym);  // page 11
    // Opens with All chosen and the range disabled; Selected enables it.
    robot->on_modal(Match::cls("PRINTOPTWIN"), [](Dialog& w) {
        EXPECT_EQ(rt::string_or_empty(w.peek("MOPTION")), "A");
        EXPECT_FALSE(w.control("MFROM").enabled());
        w.click("MCURRENT");
        EXPECT_FALSE(w.control("MFROM").enabled());
        w.click("MSELECTED");
        EXPECT_TRUE(w.control("MFROM").enabled());
        EXPECT_TRUE(w.control("MUPTO").enabled());
        w.type("MFROM", "3");
        w.type("MUPTO", "5");
        w.click("PBPRINT");
    });
    d_print(*s);
    EXPECT_EQ(page(), 1);
    // The current page stays shown.
    rt::send(*s, "LASTPAGE"_sym);
    robot->on_modal(Match::cls("PRINTOPTWIN"), [](Dialog& w) {
        w.click("MCURRENT");
        w.click("PBPRINT");
    });
    d_print(*s);
    EXPECT_EQ(page(), 12);
    // All pages, then page 1 is shown; Exit prints nothing.
    robot->on_modal(Match::cls("PRINTOPTWIN"), [](Dialog& w) { w.click("PBPRINT"); });
    d_print(*s);
    EXPECT_EQ(page(), 1);
    robot->on_modal(Match::cls("PRINTOPTWIN"), [](Dialog& w) { w.click("PBEXIT"); });
    d_print(*s);
    EXPECT_EQ(paged().prints, (std::vector<std::string>{"nil,3,5", "nil,12,12", "nil,nil,nil"}));
    EXPECT_TRUE(robot->all_expectations_met());
}

}  // namespace

namespace {

// A page set of twelve pages, each one line that prints "Page n": it
// stands in for the engine's page set, reached by the same names.
class PAGEDLINE : public rt::Object {
    RT_CLASS(PAGEDLINE)
public:
    int page = 0;
    Value DRAW(rt::Args a) {
        Value t(rt::create("TEXTOBJECT"_sym, {gui::make_point({100, 5000}), Value("Page " + std::to_string(page))}));
        rt::send(a[0], "DRAW"_sym, {t});
        return Value(true);
    }
    // Its text form, into the report given.
    Value DRAWDOSDATA(rt::Args a) {
        rt::send(a[0], "__QOUT"_sym, {Value("Page " + std::to_string(page)), Value(20)});
        return Value(true);
    }
};
const rt::Class& PAGEDLINE::static_class() {
    static const rt::Class& c = rt::ClassDef<PAGEDLINE>("PAGEDLINE")
                                    .creatable()
                                    .method("DRAW", &PAGEDLINE::DRAW)
                                    .method("DRAWDOSDATA", &PAGEDLINE::DRAWDOSDATA)
                                    .build();
    return c;
}

class PAGEDSET : public rt::Object {
    RT_CLASS(PAGEDSET)
public:
    int current = 1;
};
const rt::Class& PAGEDSET::static_class() {
    using P = PAGEDSET;
    static const rt::Class& c =
        rt::ClassDef<P>("PAGEDSET")
            .creatable()
            .access("CURRENTPAGENO", std::function<Value(P&)>([](P& p) { return Value(p.current); }))
            .assign("CURRENTPAGENO", std::function<Value(P&, const Value&)>([](P& p, const Value& v) {
                        const int n = static_cast<int>(v.number_value());
                        p.current = n >= 1 && n <= 12 ? n : 1;
                        return v;
                    }))
            .access("TOTALPAGE", std::function<Value(P&)>([](P&) { return Value(12); }))
            .access("OCURRENTPAGE", std::function<Value(P&)>([](P& p) {
                        rt::Ref<PAGEDLINE> line = rt::ref_cast<PAGEDLINE>(rt::create("PAGEDLINE"_sym));
                        line->page = p.current;
                        rt::Ref<rt::Object> page = rt::create("PAGEDREPORTSET"_sym);
                        rt::assign(*page, "ALINES"_sym, Value(rt::Array{Value(line)}));
                        return Value(page);
                    }))
            .build();
    return c;
}

class PrintFromPreview : public PagePreview {
protected:
    testkit::TempDir company;
    void SetUp() override {
        PagePreview::SetUp();
        rt::settings().default_dir = company.win();
        PAGEDLINE::static_class();
        PAGEDSET::static_class();
        gui::PrinterSettings laser;
        laser.device = "LASER";
        laser.port = "LASER";
        robot->backend().printer_list = {laser};
        // The engine's own page printing and printing to the printer.
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        report->REPONAME = "Stock";
        report->OOWNER = GOMAINWINDOW;
        report->OPAGE = Value(rt::create("PAGEDSET"_sym));
        report->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("LASER")}));
        report->NCOPIES = 2;
    }
    // The pages of the last print job, by their text.
    std::vector<std::string> printed() {
        std::vector<std::string> out;
        if (robot->backend().printed.empty()) return out;
        for (const gui::Page& p : robot->backend().printed.back().pages)
            for (const std::string& t : p.texts()) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST_F(PrintFromPreview, TheChosenRangeAndTheCopiesReachThePrinter) {
    rt::Ref<TBSCREEN> s = open();
    robot->on_modal(Match::cls("PRINTOPTWIN"), [](Dialog& w) {
        w.click("MSELECTED");
        w.type("MFROM", "3");
        w.type("MUPTO", "5");
        w.click("PBPRINT");
    });
    // Each print says where it went.
    robot->answer_box(Match::cls("TBINFOBOX").text("The report was sent to the printer LASER."), gui::test::Box::Ok);
    d_print(*s);
    ASSERT_EQ(robot->backend().printed.size(), 1u);
    EXPECT_EQ(robot->backend().printed[0].name, "Stock");
    EXPECT_EQ(robot->backend().printed[0].printer.device, "LASER");
    EXPECT_TRUE(robot->backend().printed[0].completed);
    // Each page twice in a row: copies are not collated.
    EXPECT_EQ(printed(), (std::vector<std::string>{"Page 3", "Page 3", "Page 4", "Page 4", "Page 5", "Page 5"}));
    EXPECT_EQ(page(), 1);

    // The page shown, and it stays shown.
    rt::send(*s, "LASTPAGE"_sym);
    rt::send(*s, "PREVPAGE"_sym);
    robot->on_modal(Match::cls("PRINTOPTWIN"), [](Dialog& w) {
        w.click("MCURRENT");
        w.click("PBPRINT");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("The report was sent to the printer LASER."), gui::test::Box::Ok);
    d_print(*s);
    ASSERT_EQ(robot->backend().printed.size(), 2u);
    EXPECT_EQ(printed(), (std::vector<std::string>{"Page 11", "Page 11"}));
    EXPECT_EQ(page(), 11);

    // An Upto below From prints nothing: no sheet leaves the printer.
    robot->on_modal(Match::cls("PRINTOPTWIN"), [](Dialog& w) {
        w.click("MSELECTED");
        w.type("MFROM", "5");
        w.type("MUPTO", "4");
        w.click("PBPRINT");
    });
    robot->answer_box(Match::cls("TBINFOBOX").text("nothing was printed"), gui::test::Box::Ok);
    d_print(*s);
    ASSERT_EQ(robot->backend().printed.size(), 3u);
    EXPECT_FALSE(robot->backend().printed.back().completed);

    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(PrintFromPreview, MailSendsEveryPageAsTextAndLeavesTheLastPageSelected) {
    rt::Ref<TBSCREEN> s = open();
    std::string attachment, subject;
    robot->on_modal(Match::cls("EMAILWINDOW").caption("E-Mail - [Stock]"), [&](Dialog& m) {
        attachment = m.text("MATTACHMENT");
        subject = m.text("MSUBJECT");
        m.click("DESTROY");
    });
    robot->driver(*s).press_tool(16880);
    robot->run_until_idle();
    ASSERT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(subject, "Stock");
    std::ifstream in(os::resolve(attachment), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    size_t at = 0;
    for (int n = 1; n <= 12; ++n) {
        at = text.find("Page " + std::to_string(n), at);
        ASSERT_NE(at, std::string::npos) << n << ": " << text;
    }
    EXPECT_EQ(page(), 12);
}

namespace {

// The engine's own page set and page printing: a page with a text line, a
// bitmap and a picture file shows in the preview as it prints, the picture
// over its rows and columns.
TEST_F(PagePreview, ABitmapAndAPictureOfThePageShowInThePreview) {
    report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
    report->REPONAME = "Stock";
    report->OOWNER = GOMAINWINDOW;
    report->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym));
    report->PRINTOPT = 2;  // pages kept in memory
    report->DOSBASED = false;
    report->LEFTMARGIN = 2;
    report->FONTFACE = Value("Times New Roman");
    report->OPAGE = Value(rt::create("TBREPORTPAGESET"_sym, {Value(report.get())}));
    const Value row(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
    rt::send(
        row, "ADDBLOCK"_sym,
        {Value(rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), Value("Cough Syrup"), Value(20), Value(1)}))});
    rt::send(report->OPAGE, "ADDLINE"_sym, {row});
    rt::send(report->OPAGE, "ADDBITMAP"_sym,
             {Value(rt::create("TBREPORTBITMAP"_sym,
                               {Value(2), Value(0), Value(4), Value(10), Value(), Value("BmpTbADD")}))});
    rt::send(report->OPAGE, "ADDIMAGE"_sym,
             {Value(rt::create("TBREPORTIMAGE"_sym, {Value(0), Value(0), Value(2), Value(10), Value("logo.bmp")}))});

    rt::Ref<TBSCREEN> s = rt::ref_cast<TBSCREEN>(rt::create("TBSCREEN"_sym, {Value(report.get())}));
    s->RPAGEHEIGHT = 1500;
    s->RCHRWIDTH = 8;
    s->RLINEHEIGHT = 20;
    rt::send(*s, "START"_sym);
    rt::send(*s, "SHOW"_sym);
    robot->run_until_idle();
    const gui::DisplayItem* text = nullptr;
    const gui::DisplayItem* bitmap = nullptr;
    const gui::DisplayItem* picture = nullptr;
    const std::vector<gui::DisplayItem> items = s->paint();
    for (const gui::DisplayItem& i : items) {
        if (i.kind == gui::DisplayItem::Kind::Text && i.text == "Cough Syrup") text = &i;
        if (i.kind == gui::DisplayItem::Kind::Bitmap) bitmap = &i;
        if (i.kind == gui::DisplayItem::Kind::Image) picture = &i;
    }
    ASSERT_TRUE(text && bitmap && picture);
    EXPECT_EQ(picture->text, "logo.bmp");
    // Ten characters wide, two lines high, from the left margin, as the text.
    EXPECT_EQ(picture->size, (gui::Size{80, 40}));
    EXPECT_EQ(picture->a.x, text->a.x);
    EXPECT_EQ(bitmap->size, (gui::Size{80, 40}));
    EXPECT_EQ(bitmap->a.x, text->a.x);
    // The bitmap lies two lines below the picture (y up from the bottom).
    EXPECT_EQ(picture->a.y - bitmap->a.y, 40);
}

}  // namespace
