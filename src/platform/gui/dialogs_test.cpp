// Common dialogs, system message boxes, painting on windows and printing
// on the recording printer.
#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/commondlg.h"
#include "platform/gui/drawing.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/library.h"
#include "platform/runtime/stored.h"

using namespace gui;
using gui::test::Box;
using gui::test::Match;
using gui::test::Robot;

namespace {

rt::Value obj(const char* cls, rt::Args a = {}) { return rt::Value(rt::create(rt::Symbol(cls), a)); }

rt::Value call(const rt::Value& o, const char* m, rt::Args a = {}) { return rt::send(o, rt::Symbol(m), a); }

rt::Value get(const rt::Value& o, const char* m) { return rt::access(o, rt::Symbol(m)); }

}  // namespace

TEST(CommonDialogs, AnsweredInOrderAndReadBack) {
    Robot r;
    register_classes();
    r.answer_box(Match::cls("TEXTBOX").text("Delete this Entry"), Box::Yes);
    r.answer_open_file("C:\\KN\\BACKUP.ZIP");
    r.answer_save_file("C:\\KN\\REPORT");
    r.answer_folder(std::nullopt);
    r.answer_font(FontSpec{"Arial", 10});
    r.answer_box(Match::cls("ERRORBOX"), Box::Ok);

    rt::Value box = obj("TEXTBOX", {rt::Value(), "Confirm", "Delete this Entry", rt::Value(int(MB_YESNO | MB_ICONQUESTION))});
    EXPECT_EQ(call(box, "SHOW").long_value(), IDYES);

    rt::Value open = obj("OPENDIALOG", {rt::Value(), "*.ZIP"});
    call(open, "SETFILTER", {rt::Value(rt::Array{"*.ZIP", "*.*"}), rt::Value(rt::Array{"Archives", "All Files"})});
    EXPECT_TRUE(call(open, "SHOW").logical_value());
    EXPECT_EQ(get(open, "FILENAME").to_text(), "C:\\KN\\BACKUP.ZIP");

    // A name saved without extension gets the chosen filter's.
    rt::Value save = obj("SAVEASDIALOG", {rt::Value(), ""});
    call(save, "SETFILTER", {rt::Value(rt::Array{"*.PRN", "*.TXT"}), rt::Value(rt::Array{"OutPut Files", "Text Files"})});
    EXPECT_TRUE(call(save, "SHOW").logical_value());
    EXPECT_EQ(get(save, "FILENAME").to_text(), "C:\\KN\\REPORT.PRN");

    rt::Value folder = obj("STANDARDFOLDERDIALOG", {rt::Value(), "Select Folder", "C:\\", rt::Value(1)});
    EXPECT_FALSE(call(folder, "SHOW").logical_value());  // cancelled
    EXPECT_EQ(get(folder, "FOLDERNAME").to_text(), "");

    rt::Value font = obj("STANDARDFONTDIALOG", {rt::Value()});
    rt::assign(font, "FONT"_sym, make_font(FontSpec{"Courier New", 8}));
    EXPECT_TRUE(call(font, "SHOW").logical_value());
    EXPECT_EQ(to_fontspec(get(font, "FONT")).face, "Arial");

    call(obj("ERRORBOX", {rt::Value(), "Disk full"}), "SHOW");
    EXPECT_TRUE(r.all_expectations_met());
    std::vector<std::string> want{"TEXTBOX \"Confirm\": Delete this Entry", "OPENDIALOG \"Open\" [*.ZIP]",
                                  "SAVEASDIALOG \"Save As\"", "STANDARDFOLDERDIALOG \"Select Folder\"",
                                  "STANDARDFONTDIALOG \"Font\"", "ERRORBOX \"Error\": Disk full"};
    EXPECT_EQ(r.transcript(), want);

    // A dialog nobody expected fails at once.
    EXPECT_THROW(call(obj("INFOBOX", {rt::Value(), "Note", "Done"}), "SHOW"), HeadlessFailure);
}

// A routine a stored text calls shows no box and opens no window for it:
// the text's run stops with the error naming what would have been shown,
// and nothing was; the same routine called by the program, or while the
// user is asked (a modal window's events), shows it.
TEST(CommonDialogs, AStoredTextShowsNoBoxAndOpensNoWindow) {
    Robot r;
    register_classes();
    rt::register_library();
    rt::dyn::PrivateFrame frame;
    frame.declare("BBOX"_sym, rt::Value(rt::make_block([](rt::Args) {
        return call(obj("ERRORBOX", {rt::Value(), "Disk full"}), "SHOW");
    })));
    frame.declare("BWINDOW"_sym, rt::Value(rt::make_block([](rt::Args) { return obj("TOPAPPWINDOW", {rt::Value()}); })));
    frame.declare("BASKED"_sym, rt::Value(rt::make_block([](rt::Args) {
        rt::StoredPause asked;
        return call(obj("ERRORBOX", {rt::Value(), "Asked"}), "SHOW");
    })));
    rt::CompileOptions stored;
    stored.stored = rt::stored_origin("print format 3, block Lines");
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"Eval(bBox)", "The message box \"Disk full\" is not allowed in print format 3, block Lines"},
        {"Eval(bWindow)", "The window TOPAPPWINDOW is not allowed in print format 3, block Lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t before = model().top_windows().size();
        try {
            rt::compile(c.text, stored)->eval({});
            ADD_FAILURE() << "not refused";
        } catch (const rt::Error& e) {
            EXPECT_TRUE(rt::is_stored_refusal(e));
            EXPECT_EQ(e.description, c.said);
        }
        EXPECT_EQ(model().top_windows().size(), before);
    }
    r.answer_box(Match::cls("ERRORBOX").text("Asked"), Box::Ok);
    r.answer_box(Match::cls("ERRORBOX").text("Disk full"), Box::Ok);
    rt::compile("Eval(bAsked)", stored)->eval({});
    rt::compile("Eval(bBox), Eval(bWindow)")->eval({});
    EXPECT_TRUE(r.all_expectations_met()) << r.unmet().front();
}

TEST(Painting, ExposeDrawsObjectsOnTheWindowCanvas) {
    Robot r;
    register_classes();
    struct PAINTED : SHELLWINDOW {
        rt::Value EXPOSE(EVENT*) override {
            DRAW({obj("TEXTOBJECT", {rt::Value(rt::Array{10, 20}), "Total", make_font(FontSpec{"Arial", 12, 0, true})})});
            DRAW({rt::Value(rt::Array{obj("LINEOBJECT", {rt::Value(rt::Array{0, 0}), rt::Value(rt::Array{100, 0})}),
                                      obj("RECTANGLEOBJECT", {rt::Value(rt::Array{5, 5}), rt::Value(rt::Array{20, 10})})})});
            return rt::Value();
        }
    };
    rt::Ref<PAINTED> w(new PAINTED);
    w->INIT({rt::Value()});
    w->client_painter = [](Canvas& c, Size s) { c.rectangle({0, 0}, s); };
    std::vector<DisplayItem> items = w->paint();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, DisplayItem::Kind::Rectangle);  // the background first
    EXPECT_EQ(items[1].describe(), "TEXT 10,20 'Total'");
    EXPECT_TRUE(items[1].font.bold);
    EXPECT_EQ(items[1].size, (Size{5 * 10, 20}));  // Arial 12 bold: 10 x 20 per character
    EXPECT_EQ(items[2].describe(), "LINE 0,0 100,0");
    EXPECT_EQ(items[3].describe(), "RECT 5,5 20x10");
    rt::send(*w, "DESTROY"_sym);
}

TEST(Printing, PagesOfAJobOnTheRecordingPrinter) {
    Robot r;
    register_classes();
    rt::Value device = obj("PRINTINGDEVICE");
    EXPECT_EQ(get(device, "DEVICE").to_text(), "Headless Printer");
    EXPECT_EQ(get(device, "PAPERSIZE").long_value(), 9);
    // A device of a printer the system has carries a handle; one naming no
    // printer has none.
    EXPECT_NE(get(device, "PRINTERHANDLE").pointer_value(), nullptr);
    EXPECT_EQ(get(rt::Value(rt::create("PRINTINGDEVICE"_sym, {rt::Value("No Such Printer")})), "PRINTERHANDLE")
                  .pointer_value(),
              nullptr);

    // A paper width or height of its own makes the paper the user's own
    // size; naming a paper again takes that paper's measures.
    rt::assign(device, "PAPERWIDTH"_sym, rt::Value(3454));
    EXPECT_EQ(get(device, "PAPERSIZE").long_value(), 256);
    EXPECT_EQ(get(device, "PAPERWIDTH").long_value(), 3454);
    rt::assign(device, "PAPERSIZE"_sym, rt::Value(9));
    EXPECT_EQ(get(device, "PAPERSIZE").long_value(), 9);
    EXPECT_EQ(get(device, "PAPERWIDTH").long_value(), 2100);

    // The set-up dialog changes the orientation; cancelling keeps it.
    PrinterSettings land = dynamic_cast<PRINTINGDEVICE&>(*device.object_value()).settings;
    land.orientation = 2;
    r.answer_print_setup(land);
    r.answer_print_setup(std::nullopt);
    EXPECT_TRUE(call(device, "SETUP").logical_value());
    EXPECT_FALSE(call(device, "SETUP").logical_value());
    EXPECT_EQ(get(device, "ORIENTATION").long_value(), 2);
    // The set-up confirmed stays for the next print: a new device starts
    // from it (a PDF file chosen in place of a printer too); one asked for
    // by name is that printer.
    EXPECT_EQ(get(obj("PRINTINGDEVICE"), "ORIENTATION").long_value(), 2);
    PrinterSettings pdf = land;
    pdf.device = kPdfFileDevice;
    pdf.port = "/tmp/out/list.pdf";
    r.answer_print_setup(pdf);
    EXPECT_TRUE(call(obj("PRINTINGDEVICE"), "SETUP").logical_value());
    rt::Value next = obj("PRINTINGDEVICE");
    EXPECT_EQ(dynamic_cast<PRINTINGDEVICE&>(*next.object_value()).settings.port, "/tmp/out/list.pdf");
    EXPECT_TRUE(dynamic_cast<PRINTINGDEVICE&>(*next.object_value()).valid);
    EXPECT_EQ(get(rt::Value(rt::create("PRINTINGDEVICE"_sym, {rt::Value("Headless Printer")})), "DEVICE").to_text(),
              "Headless Printer");

    // A printer whose page call-back prints three pages.
    struct REPORTPRINTER : PRINTER {
        rt::Value PRINTEREXPOSE(rt::Args) override {
            TEXTPRINT({rt::Value("Page No: " + std::to_string(page_number())), rt::Value(rt::Array{0, 0})});
            return rt::Value(page_number() < 3);
        }
    };
    rt::Ref<REPORTPRINTER> p(new REPORTPRINTER);
    p->INIT({"Day Book", device});
    // Landscape A4 at 600 dots per inch, less the unprintable margins.
    EXPECT_EQ(p->GETDEVICECAPS({rt::Value(PHYSICALWIDTH)}).long_value(), 2970 * 600 / 254);
    EXPECT_TRUE(p->PRINT({}).logical_value());
    ASSERT_EQ(r.printed().size(), 1u);
    const PrintJob& job = r.printed()[0];
    EXPECT_EQ(job.name, "Day Book");
    EXPECT_TRUE(job.completed);
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(job.pages[2].texts(), std::vector<std::string>{"Page No: 3"});
    EXPECT_GT(job.pages[0].size.width, job.pages[0].size.height);

    // Pages drawn by hand; a job dropped without its end is still ended.
    {
        rt::Ref<PRINTER> q(new PRINTER);
        q->INIT({"Labels"});
        q->BEGINDOC({});
        q->DRAW({obj("TEXTOBJECT", {rt::Value(rt::Array{1, 1}), "A"})});
        q->NEWPAGE({});
        q->DRAW({obj("TEXTOBJECT", {rt::Value(rt::Array{1, 1}), "B"})});
        // A picture file through the media control on the page; without a
        // printer it draws nothing.
        rt::Value media = obj("MULTIMEDIACONTAINER", {rt::Value(q.get()), 1000, rt::Value(rt::Array{10, 20}), rt::Value(rt::Array{300, 100})});
        rt::assign(media, "FILENAME"_sym, rt::Value("C:\\KN\\LOGO.BMP"));
        EXPECT_TRUE(call(media, "SHOW").logical_value());
        call(media, "DESTROY");
        rt::Value loose = obj("MULTIMEDIACONTAINER", {rt::Value(), 1000, rt::Value(rt::Array{0, 0}), rt::Value(rt::Array{5, 5})});
        rt::assign(loose, "FILENAME"_sym, rt::Value("LOGO.BMP"));
        EXPECT_FALSE(call(loose, "SHOW").logical_value());
    }
    ASSERT_EQ(r.printed().size(), 2u);
    const std::vector<Page>& pages = r.printed()[1].pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].texts(), std::vector<std::string>{"B"});
    ASSERT_EQ(pages[1].items.size(), 2u);
    EXPECT_EQ(pages[1].items[1].describe(), "IMAGE 10,20 300x100 C:\\KN\\LOGO.BMP");
}
