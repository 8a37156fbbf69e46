/*
 * Shows a report's pages one at a time in a scrolling window, with a menu, a toolbar and a dialog
 * that prints all pages, the current one or a range. The current page number is kept in the
 * report's page set, not in the window: commands change it there and repaint. EXPOSE then reads it
 * back and asks the report to print that page with the window as its device, and DRAW puts the
 * objects it is given on the canvas. That canvas is set only while EXPOSE runs, so drawing at
 * other times has no effect. Scrolling past the top or bottom edge turns the page.
 */
#include "reports/windows/tbscreen.h"

#include <algorithm>
#include <cmath>

#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/canvas.h"
#include "platform/gui/drawing.h"
#include "platform/gui/edit.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/menu.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/names.value.h"
#include "platform/gui/printer.names.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "reports/names.cls.h"
#include "reports/pages/pageblocks.names.h"
#include "reports/pages/pageset.names.h"
#include "reports/tbreport.names.h"
#include "reports/tbwinreport.names.h"
#include "reports/windows/graphwindow.names.h"
#include "reports/windows/names.cls.h"
#include "reports/windows/names.value.h"
#include "reports/windows/preview.h"
#include "reports/windows/preview.names.h"
#include "reports/windows/tbscreen.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/framework/menudecl.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace TBSCREEN_decl {

// The page is drawn on the window's surface; the forms have no controls.
constexpr ui::WindowDecl kPortrait{"ScreenPortrait", {0, 0, 1600, 740}, "", {"Times New Roman", 8}, {}};
// Same width and font as the portrait form but 460 high instead of 740. INIT picks one of the two,
// so both have to be registered in static_class.
constexpr ui::WindowDecl kLandscape{"ScreenLandscape", {0, 0, 1600, 460}, "", {"Times New Roman", 8}, {}};

// Each name is the message its item stands for, and several are methods of TBSCREEN such as
// FIRSTPAGE or GOTOPAGE. The toolbar refers to these rows by id, so an id changed here must be
// changed in kTools too.
constexpr ui::MenuRow kPreview[] = {
    {.id = 16873, .caption = "&First", .name = "FIRSTPAGE"},
    {.id = 16874, .caption = "P&rev Page", .name = "PREVPAGE"},
    {.id = 16875, .caption = "&Next Page", .name = "NEXTPAGE"},
    {.id = 16876, .caption = "&Last", .name = "LASTPAGE"},
    {.id = 16877, .caption = "&Goto", .name = "GOTOPAGE"},
    {.id = 16878, .caption = "&Print", .name = "PRINT", .description = " "},
    {.id = 16879, .caption = "&Print SetUp", .name = "PRINTSETUP"},
    {.id = 16880, .caption = "E-&Mail", .name = "EMAILREP"},
    {.id = 16881, .caption = "&System", .name = "SYSTEMRESOURCES"},
    {.id = 16882, .caption = "E&xit", .name = "ENDWINDOW"},
};
constexpr ui::MenuRow kBar[] = {{.id = 16872, .caption = "Preview", .name = "_PREVIEW", .popup = kPreview}};
constexpr ui::MenuDecl kMenu{names::reports_windows::cls::TBSCREENMENU, "TbScreenMenu", kBar};

// The toolbar: the platform's stock picture, the item it sends, the tip
// (a picture of -1 is a separator).
struct Tool {
    int image;
    int item;
    const char* tip;
};
// The buttons follow their own order, not the menu's. Each item number other than the separator's
// 0 has to match an id in kPreview; 16881 has no button and is reached from the menu only.
constexpr Tool kTools[] = {
    {129, 16873, "First Page"}, {127, 16874, "Previous Page"}, {128, 16875, "Next Page"},
    {130, 16876, "Last Page"},  {90, 16877, "Go To Page No. "}, {5, 16878, "Print"},
    {123, 16880, "Mail"},       {-1, 0, ""},                    {3, 16882, "Close"},
    {112, 16879, "Page Layout"},
};

}  // namespace TBSCREEN_decl

namespace PRINTOPTWIN_decl {

using gui::ControlKind;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMUPTO", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {104, 44, 28, 12}, 0, "Upto"},
    {101, "ODCTXT5", &guic::FIXEDTEXT, ControlKind::Text, "Upto", {76, 44, 24, 10}},
    {102, "ODCMFROM", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {44, 44, 28, 12}, 0, "From"},
    {103, "ODCTXT4", &guic::FIXEDTEXT, ControlKind::Text, "From", {15, 44, 25, 11}},
    {104, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "Print Pages", {8, 33, 144, 29}, 0, "Print Pages"},
    {105,
     "OCCMSELECTED",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Selected",
     {100, 14, 44, 10},
     0,
     "Selected",
     "Page Selecton Selected"},
    {106,
     "OCCMCURRENT",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Current",
     {48, 14, 44, 10},
     0,
     "Current",
     "Page Selecton Current"},
    {107,
     "OCCMALL",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "All",
     {11, 14, 29, 10},
     0,
     "All",
     "Page Selecton All"},
    {108,
     "ODCMOPTION",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Page Selection",
     {8, 3, 144, 26},
     gui::WS_GROUP,
     "Page Selection"},
    {109, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {116, 70, 36, 13}, 0, "E&xit"},
    {110, "OCCPBPRINT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Print", {76, 70, 36, 13}, 0, "&Print"},
};
constexpr ui::WindowDecl kWindow{"PrintOptWin", {4, 3, 156, 88}, "DataDialog Caption", {"MS Shell Dlg", 8}, kControls};

}  // namespace PRINTOPTWIN_decl

namespace tbscreen_cpp {

int number(const Value& v) { return v.is_number() ? static_cast<int>(v.number_value()) : 0; }

// A field of the report by name (nil when there is no such report).
Value report_field(const Value& report, rt::Symbol name) {
    // Asks whether the field can be read before reading it, so a report of a class that lacks the
    // field yields nil just as a missing report does. Callers then need a single test on the
    // result.
    if (!report.is_object() || !rt::is_access(*report.object_value(), name)) return Value();
    return rt::access(report, name);
}

// The report's page set (nil without one).
Value page_set(const Value& report) { return report_field(report, names::TBWINREPORT::Msg::OPAGE()); }

}  // namespace tbscreen_cpp

using tbscreen_cpp::number;
using gui::OffsetCanvas;
using tbscreen_cpp::page_set;
using tbscreen_cpp::report_field;

// ---- TBSCREENMENU ----------------------------------------------------------------------------

Value TBSCREENMENU::INIT(rt::Args) {
    using namespace TBSCREEN_decl;
    // The base menu is set up from the resource before the items are registered on it, and
    // POSTINIT comes last, when both the items and the toolbar are in place.
    PREINIT({});
    gui::MENU::INIT({Value(kMenu.resource)});
    ui::register_menu_items(*this, kMenu);
    rt::Ref<rt::Object> tb = rt::create(names::platform_gui::cls::TOOLBAR());
    if (auto* t = dynamic_cast<gui::TOOLBAR*>(tb.get())) {
        t->button_style = 1;
        for (const Tool& b : kTools)
            rt::send(*tb, ::names::gui::TOOLBAR::Msg::APPENDITEM(), {Value(b.image), Value(b.item), Value(b.tip)});
    }
    // Kept in the menu because TBSCREEN::INIT fetches the bar from there and hands it to the
    // window.
    toolbar = Value(tb);
    POSTINIT({});
    return Value();
}

// The static local runs the lambda once, on the first call, so the menu layout is registered a
// single time and before the class is built.
const rt::Class& TBSCREENMENU::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        ui::register_menu_layout(TBSCREEN_decl::kMenu);
        return rt::ClassDef<TBSCREENMENU>("TBSCREENMENU", gui::MENU::static_class()).creatable().build();
    }();
    return c;
}

// ---- TBSCREEN ----------------------------------------------------------------------------------

int TBSCREEN::current_page() {
    // Read afresh on each call, because the report and the print commands also move the page set.
    // The result is 0 when the report has no page set.
    const Value ps = page_set(OREPORT);
    return ps.is_object() ? number(rt::access(ps, names::TBREPORTPAGESET::Msg::CURRENTPAGENO())) : 0;
}

int TBSCREEN::total_pages() {
    const Value ps = page_set(OREPORT);
    return ps.is_object() ? number(rt::access(ps, names::TBREPORTPAGESET::Msg::TOTALPAGE())) : 0;
}

// Does no range check: the page commands work out a valid number before they call it. It repaints
// even if the number is unchanged, and the repaint is what brings the new page and caption to the
// window through EXPOSE.
void TBSCREEN::select_page(int n) {
    const Value ps = page_set(OREPORT);
    if (ps.is_object()) rt::assign(ps, names::TBREPORTPAGESET::Msg::CURRENTPAGENO(), Value(n));
    repaint();
}

Value TBSCREEN::INIT(rt::Args a) {
    using namespace TBSCREEN_decl;
    // Stored first, since the page helpers and the later steps of INIT all read the report through
    // this field.
    OREPORT = a[0];
    const std::string caption = rt::string_or_empty(report_field(OREPORT, names::TBWINREPORT::Msg::REPONAME()));
    // The owner: the first window up the report's owner chain that is not
    // a data window.
    Value owner = report_field(OREPORT, names::GRAPHPRINTER::Msg::OOWNER());
    // Each round replaces a data window by its own owner. The walk stops at the first owner of
    // another kind, or at nil when the chain runs out; with nil the window is sized to the screen
    // further down.
    while (auto* d = owner.is_object() ? dynamic_cast<gui::DATAWINDOW*>(owner.object_value()) : nullptr) {
        gui::WINDOW* up = d->owner_window();
        owner = up ? Value(up) : Value();
    }
    // Portrait is the fallback: a report without a printing device, or a device without a readable
    // orientation, leaves this false.
    bool landscape = false;
    {
        const Value device = report_field(OREPORT, names::TBWINREPORT::Msg::OPRINTINGDEVICE());
        if (device.is_object() &&
            rt::is_access(*device.object_value(), ::names::gui::PRINTINGDEVICE::Msg::ORIENTATION()))
            landscape = number(rt::access(device, ::names::gui::PRINTINGDEVICE::Msg::ORIENTATION())) == 2;
    }
    const ui::WindowDecl& form = landscape ? kLandscape : kPortrait;
    // Creates the window itself. The menu, caption and size below all need it to exist, which is
    // why alive() is tested straight after.
    begin(form, {owner});
    if (!alive()) {
        util::ui().error_box(report_field(OREPORT, names::GRAPHPRINTER::Msg::OOWNER()),
                             "Cannot initialise output device");
        rt::break_with(Value());
    }
    // The menu comes before the toolbar because creating it also builds the bar that is read from
    // it two lines on.
    Value menu(rt::create(names::reports_windows::cls::TBSCREENMENU()));
    set_context_menu(menu);
    set_toolbar(rt::access(menu, ::names::gui::MENU::Msg::TOOLBAR()));
    set_caption(caption);
    set_hyperlabel(
        Value(rt::create(names::platform_dbf::cls::HYPERLABEL(), {Value(names::reports_windows::cls::TBSCREEN()),
                                                                  Value(caption), Value(), Value("TbScreen")})));
    if (gui::FormFrame* f = form_frame()) f->allow_scroll = true;
    // The form is far larger than a screen: the window takes its owner's
    // client area (the screen without one) and scrolls over the page.
    gui::Size room = gui::model().backend().screen_size();
    if (gui::WINDOW* o = owner.is_object() ? dynamic_cast<gui::WINDOW*>(owner.object_value()) : nullptr) {
        room = o->client_size();
        // The frame shows the preview's tool bar under its menu while the
        // preview is active: the room below it.
        if (auto* frame = dynamic_cast<gui::SHELLWINDOW*>(o)) {
            const Value shown = frame->shown_toolbar();
            auto* tb = shown.is_object() ? dynamic_cast<gui::TOOLBAR*>(shown.object_value()) : nullptr;
            // The toolbar's height is taken off only when no visible bar is shown yet. With one
            // already on display the client size is used as it stands, so the height is not
            // subtracted twice.
            if (!tb || !tb->visible) room.height -= gui::model().backend().frame_metrics().toolbar;
        }
    }
    const gui::Size now = size();
    // Only shrinks, each direction on its own, and skips an owner with no room. A window of 1600
    // by 740 in a room of 1000 by 900 becomes 1000 by 740: the width is cut and the height stays.
    if (room.width > 0 && room.height > 0 && (now.width > room.width || now.height > room.height))
        set_size({std::min(now.width, room.width), std::min(now.height, room.height)});
    POSTINIT({OREPORT});
    // A step towards the top. If the surface cannot move, UPDATESCROLLPOS tries the previous page
    // instead, which on page 1 changes nothing.
    UPDATESCROLLPOS({Value(-50), Value(names::reports_windows::value::VSCR())});
    return Value();
}

Value TBSCREEN::START(rt::Args) {
    PRINTNEWPAGE = false;
    return Value(true);
}

Value TBSCREEN::FIRSTPAGE(rt::Args) {
    // Does not repaint when the first page is already current. Unlike PREVPAGE and NEXTPAGE, the
    // result does not tell whether a page was turned.
    if (current_page() > 1) select_page(1);
    return Value(this);
}

Value TBSCREEN::PREVPAGE(rt::Args) {
    const int now = current_page();
    // On page 1 the target is max(0, 1) = 1, the page already current, so the answer is false.
    // UPDATESCROLLPOS uses that answer to decide whether to jump to the page's bottom.
    const int to = std::max(now - 1, 1);
    if (to == now) return Value(false);
    select_page(to);
    return Value(true);
}

Value TBSCREEN::NEXTPAGE(rt::Args) {
    const int now = current_page();
    // On page 3 of 3 the target is min(4, 3) = 3 and nothing is turned. With no pages the target
    // is 0, which the test for less than 1 refuses.
    const int to = std::min(now + 1, total_pages());
    if (to == now || to < 1) return Value(false);
    select_page(to);
    return Value(true);
}

Value TBSCREEN::LASTPAGE(rt::Args) {
    if (current_page() < total_pages()) select_page(total_pages());
    return Value(this);
}

Value TBSCREEN::GOTOPAGE(rt::Args) {
    rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::INPUTBOX(), {Value(this)});
    const Value answer =
        rt::send(*box, gui::msg::SHOW(),
                 {Value(), Value("Enter Page No"), Value(rt::create(names::core::cls::NUMERICFS(), {Value(5)})),
                  Value(0), Value(true)});
    // An answer that is not a number becomes 0 and is treated like a typed 0: the page stays.
    const int n = number(answer);
    if (n == 0) return Value(false);
    // Numbers out of range go to the nearest end: of 12 pages, 99 gives 12 and -4 gives 1. The
    // upper limit is raised to at least 1 because std::clamp needs a lower bound no greater than
    // the upper one.
    const int to = std::clamp(n, 1, std::max(1, total_pages()));
    if (to == current_page()) return Value(false);
    select_page(to);
    return Value(true);
}

Value TBSCREEN::PRINT(rt::Args) {
    // The screen is passed as the dialog's first argument; the dialog's POSTINIT keeps it as
    // OSCREEN and PBPRINT reaches the report through it.
    rt::Ref<rt::Object> d = rt::create(names::reports_windows::cls::PRINTOPTWIN(), {Value(this)});
    rt::send(*d, gui::msg::SHOW());
    return Value();
}

Value TBSCREEN::PRINTSETUP(rt::Args) {
    if (OREPORT.is_object()) rt::send(OREPORT, names::TBREPORT::Msg::PRINTINGDEVICESETUP());
    return Value(this);
}

Value TBSCREEN::EMAILREP(rt::Args) {
    if (!OREPORT.is_object()) return Value();
    const Value name = rt::access(OREPORT, names::TBWINREPORT::Msg::REPONAME());
    rt::Ref<rt::Object> r =
        rt::create(names::reports::cls::TBREPORTREDIRECTION(), {GOMAINWINDOW, Value(true), Value(true), Value(false)});
    // Hands this window over together with the stem "QoutRepData", which the methods
    // QOUTREPDATASTART and QOUTREPDATADEFINECOLUMNS share. The output file's name is read only
    // after this call, and an empty name means no mail is started.
    rt::send(*r, gui::msg::EXPOSE(), {name, Value(this), Value("QoutRepData"), Value(3), Value(true), Value(false)});
    const std::string file = rt::string_or_empty(rt::access(*r, names::TBWINREPORT::Msg::OUTPUTFILE()));
    if (!file.empty()) reports::EMAILFILE(name, name, Value(file));
    return Value();
}

// Writes the report's pages as text lines into the redirection object given as the first argument.
// The page set offers its lines only for the current page, so the loop moves that page from 1 to
// the total and the set then stands on the last one.
Value TBSCREEN::QOUTREPDATASTART(rt::Args a) {
    const Value redirect = a[0];
    const Value ps = page_set(OREPORT);
    if (!ps.is_object()) return Value(this);
    const int total = total_pages();
    for (int n = 1; n <= total; ++n) {
        rt::assign(ps, names::TBREPORTPAGESET::Msg::CURRENTPAGENO(), Value(n));
        const Value page = rt::access(ps, names::TBREPORTPAGESET::Msg::OCURRENTPAGE());
        if (page.is_object()) {
            const Value lines = rt::access(page, names::TBREPORTONEPAGE::Msg::ALINES());
            if (lines.is_array())
                for (const Value& e : lines.array_value())
                    rt::send(e, names::TBREPORTHZLINE::Msg::DRAWDOSDATA(), {redirect});
        }
        // Sent for each page, even one without a page object or lines, so the output keeps one
        // page break per report page.
        rt::send(redirect, names::TBWINREPORT::Msg::SKIPPAGE());
    }
    return Value(this);
}

// Takes a signed step and the bar it applies to; a negative vertical step goes towards the top.
// The base class scrolls first, and only a vertical step that moved nothing turns the page. The
// result says whether the surface scrolled, so it is false even when a page was turned.
Value TBSCREEN::UPDATESCROLLPOS(rt::Args a) {
    const bool vertical = a[1].is_symbol() && a[1].symbol_value() == names::reports_windows::value::VSCR();
    const bool moved = surface() && rt::is_true(ui::TBDATAWINDOW::UPDATESCROLLPOS(a));
    if (moved) repaint();
    if (vertical && !moved) {
        // Going back lands at the bottom of the previous page and going forward at the top of the
        // next, so reading continues where it left off. The base method is called by name for this
        // jump: calling this override could turn a further page when the jump moves nothing.
        if (number(a[0]) < 0) {
            if (rt::is_true(PREVPAGE({})))
                ui::TBDATAWINDOW::UPDATESCROLLPOS({Value(900), Value(names::reports_windows::value::VSCR())});
        } else if (rt::is_true(NEXTPAGE({}))) {
            ui::TBDATAWINDOW::UPDATESCROLLPOS({Value(-900), Value(names::reports_windows::value::VSCR())});
        }
    }
    return Value(moved);
}

Value TBSCREEN::EXPOSE(gui::EVENT* e) {
    const int page = current_page();
    const std::string name = rt::string_or_empty(report_field(OREPORT, names::TBWINREPORT::Msg::REPONAME()));
    // The caption is renewed on each paint, before the canvas is tested, so it follows page
    // changes made anywhere. For a report "Sales" it ends in " Page No.2 Of 5", twenty spaces
    // after the name.
    set_caption(name + std::string(20, ' ') + " Page No." + std::to_string(page) + " Of " +
                std::to_string(total_pages()));
    auto* x = dynamic_cast<gui::EXPOSEEVENT*>(e);
    if (!x || !x->canvas || !OREPORT.is_object()) return Value();
    // The page lies on the window's surface, its top at the surface's top
    // (y up from the page's bottom), and moves with the surface as it
    // scrolls. A page taller than the form makes the surface as tall, so
    // that every line of it can be scrolled to.
    gui::Point offset{0, 0};
    gui::Size page_size = x->canvas->size();
    if (gui::FormFrame* f = form_frame(); f && surface()) {
        // Rounded up, so a height of 740.2 asks for 741 and the last part of the page stays within
        // reach.
        const int height = static_cast<int>(std::ceil(RPAGEHEIGHT));
        const gui::Rect sr = surface()->rect();
        // The surface is made taller when needed but not shortened here for a lower page. Its size
        // is read again below because this may just have changed it.
        if (height > sr.height) surface()->set_rect({sr.x, sr.y, sr.width, height});
        const gui::Rect fr = f->rect();
        const gui::Size s = surface()->size();
        const int page_top = height > 0 ? height : s.height;
        // Window positions count down from the top and canvas positions up from the bottom, hence
        // the subtraction from the canvas height. With a canvas of 700, a page of 1000 and the
        // frame at 0, the page's bottom lies at -300 and its top at the canvas's top. Scrolled by
        // 100 it lies at -200, so the page has moved up by 100.
        offset = {fr.x - f->scroll_x, x->canvas->size().height - (fr.y - f->scroll_y) - page_top};
        page_size = s;
    }
    OffsetCanvas c(*x->canvas, offset, page_size);
    gui::Canvas* saved = painting_;
    painting_ = &c;
    // Puts the previous canvas back however the block is left, an exception included. Being
    // declared after the offset canvas, it is destroyed first, so painting_ does not outlive the
    // local canvas it points to.
    struct Restore {
        gui::Canvas*& p;
        gui::Canvas* s;
        ~Restore() { p = s; }
    } restore{painting_, saved};
    // The window passes itself as the device to print on. DRAW calls made during this call reach
    // the canvas set above.
    rt::try_send(OREPORT, names::TBWINREPORT::Msg::__PRINTPAGE(), {Value(this), Value(page)});
    return Value();
}

// Takes one object or an array of them. An array is painted in order, so later objects cover
// earlier ones, and values that are neither drawing objects nor pictures are passed over.
Value TBSCREEN::DRAW(rt::Args a) {
    if (!painting_) return Value();
    auto one = [&](const Value& v) {
        if (auto* d = v.is_object() ? dynamic_cast<gui::DRAWINGOBJECT*>(v.object_value()) : nullptr) d->draw(*painting_);
        // A picture file of the page, over its rectangle.
        else if (auto* m = v.is_object() ? dynamic_cast<gui::MULTIMEDIACONTAINER*>(v.object_value()) : nullptr)
            if (!m->FILENAME.empty()) painting_->image(m->origin, m->size, m->FILENAME);
    };
    if (a[0].is_array())
        for (const Value& v : a[0].array_value()) one(v);
    else one(a[0]);
    return Value();
}

Value TBSCREEN::SIZETEXT(rt::Args a) {
    // Measures with the window's own font, or with the form's Times New Roman 8 when none is set.
    // The backend does the measuring, so a report can ask for sizes outside a paint as well.
    const Value f = font();
    const gui::FontSpec spec = f.is_object() ? gui::to_fontspec(f) : gui::FontSpec{"Times New Roman", 8};
    return gui::make_dimension(gui::model().backend().text_extent(spec, rt::string_or_text(a[0])));
}

Value TBSCREEN::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<TBSCREEN> keep(this);  // closing may let the last holder go
    if (e && e->KEYCODE() == gui::VK_ESCAPE) ENDWINDOW({});
    // Runs after ENDWINDOW as well, so the reference held above is what keeps the object valid for
    // this call.
    return gui::DATAWINDOW::KEYUP(e);
}

// Turns keys and the mouse wheel into scroll steps or page changes, then still passes the message
// to the base class. WM_GETDLGCODE, by which Windows asks a window which keys it wants to handle
// itself, is the exception and is answered at once.
Value TBSCREEN::DISPATCH(gui::EVENT* e) {
    if (!e) return ui::TBDATAWINDOW::DISPATCH(e);
    auto scroll = [&](int step, rt::Symbol bar) { UPDATESCROLLPOS({Value(step), Value(bar)}); };
    const rt::Symbol H = names::platform_gui::value::HSCR(), V = names::reports_windows::value::VSCR();
    const int key = static_cast<int>(e->wparam);
    switch (e->msg) {
        case gui::WM_GETDLGCODE: return Value(141);
        case gui::WM_KEYDOWN:
            switch (key) {
                case gui::VK_LEFT: scroll(-50, H); break;
                case gui::VK_UP: scroll(-50, V); break;
                // Page Up and Page Down take large steps through the same path as the arrows, so
                // at the edge of the surface they turn the page. Home and End change the page
                // directly and do not scroll.
                case gui::VK_PRIOR: scroll(-400, V); break;
                case gui::VK_NEXT: scroll(400, V); break;
                case gui::VK_HOME: FIRSTPAGE({}); break;
                case gui::VK_END: LASTPAGE({}); break;
                default: break;
            }
            break;
        case gui::WM_KEYUP:
            switch (key) {
                case gui::VK_RIGHT: scroll(50, H); break;
                case gui::VK_LEFT: scroll(-50, H); break;
                case gui::VK_UP: scroll(-50, V); break;
                case gui::VK_DOWN: scroll(50, V); break;
                default: break;
            }
            break;
        case gui::WM_MOUSEWHEEL: {
            // The wheel's movement is a signed 16-bit number in the upper half of wparam. Without
            // the cast 0xFF88 would read as 65416 instead of -120, and turning the wheel towards
            // the user would scroll up instead of down.
            const int delta = static_cast<int16_t>((e->wparam >> 16) & 0xFFFF);
            if (delta < 0) scroll(40, V);
            if (delta > 0) scroll(-40, V);
            break;
        }
        default: break;
    }
    return ui::TBDATAWINDOW::DISPATCH(e);
}

Value TBSCREEN::DESTROY(rt::Args a) {
    // OREPORT is still read after the base class has destroyed the window, so the object must be
    // held until the end. The window goes first, then the report's printer, and last the report is
    // told that its preview is gone.
    rt::Ref<TBSCREEN> keep(this);
    const Value r = ui::TBDATAWINDOW::DESTROY(a);
    if (OREPORT.is_object()) {
        const Value printer = report_field(OREPORT, names::TBWINREPORT::Msg::OPRINTER());
        if (printer.is_object()) rt::send(printer, gui::msg::DESTROY());
        rt::try_send(OREPORT, names::PREVIEWWINDOW::Msg::PREVIEWDESTROY());
    }
    return r;
}

const rt::Class& TBSCREEN::static_class() {
    using S = TBSCREEN;
    static const rt::Class& c = []() -> const rt::Class& {
        // Registered separately because window_class is given only the portrait form, while INIT
        // may begin with either.
        ui::register_layout(TBSCREEN_decl::kLandscape);
        auto d = ui::window_class<S>("TBSCREEN", ui::TBDATAWINDOW::static_class(), TBSCREEN_decl::kPortrait);
        reports::add_plotter_fields(d);
        using M = std::function<Value(S&, rt::Args)>;
        // These answer what a report or a redirection may ask of its device. Starting a document
        // or a new page needs no action here, since each paint shows exactly one page.
        d.declared()
            .method("BEGINDOC", M([](S&, rt::Args) { return Value(); }))
            .method("NEWPAGE", M([](S&, rt::Args) { return Value(); }))
            .method("QOUTREPDATADEFINECOLUMNS", M([](S&, rt::Args) { return Value(true); }));
        return d.build();
    }();
    return c;
}

// ---- PRINTOPTWIN -----------------------------------------------------------------------------

namespace printoptwin_cpp {

Value option_control(PRINTOPTWIN& w, const rt::Symbol& member) { return ui::control(w, member); }

// Switches From and Upto together, so the two fields are always both usable or both greyed.
void enable_range(PRINTOPTWIN& w, bool on) {
    for (const rt::Symbol& m : {::names::PRINTOPTWIN::Ctl::ODCMFROM(), ::names::PRINTOPTWIN::Ctl::ODCMUPTO()})
        rt::send(option_control(w, m), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

}  // namespace printoptwin_cpp

using printoptwin_cpp::enable_range;
using printoptwin_cpp::option_control;

Value PRINTOPTWIN::INIT(rt::Args a) {
    begin(PRINTOPTWIN_decl::kWindow, a);
    gui::FontSpec text{"MS Sans Serif", 8};
    text.bold = true;
    gui::FontSpec radio{"Microsoft Sans Serif", 8};
    radio.bold = true;
    // The controls exist only once begin has run, so fonts, limits and values are set between
    // begin and finish.
    for (const rt::Symbol& m : {::names::PRINTOPTWIN::Ctl::ODCTXT5(), ::names::PRINTOPTWIN::Ctl::ODCTXT4()})
        rt::assign(option_control(*this, m), gui::msg::FONT(), gui::make_font(text));
    for (const rt::Symbol& m : {::names::PRINTOPTWIN::Ctl::OCCMSELECTED(), ::names::PRINTOPTWIN::Ctl::OCCMCURRENT(),
                                ::names::PRINTOPTWIN::Ctl::OCCMALL()})
        rt::assign(option_control(*this, m), gui::msg::FONT(), gui::make_font(radio));
    for (const rt::Symbol& m : {::names::PRINTOPTWIN::Ctl::ODCMFROM(), ::names::PRINTOPTWIN::Ctl::ODCMUPTO()}) {
        const Value e = option_control(*this, m);
        // Three characters to match the picture "999", so the highest page number that can be
        // typed is 999.
        if (auto* edit = e.is_object() ? dynamic_cast<gui::EDIT*>(e.object_value()) : nullptr) edit->text_limit = 3;
        rt::assign(e, names::gui::EDIT::Msg::PICTURE(), Value("999"));
        rt::assign(e, dbf::msg::FIELDSPEC(), core::make_field_spec(names::core::cls::NUMERIC3()));
    }
    // Ties each radio button to a letter. From here on the group's value is "S", "C" or "A", which
    // POSTINIT sets and BUTTONCLICK and PBPRINT compare against; a changed letter must be changed
    // there too.
    rt::send(
        option_control(*this, ::names::PRINTOPTWIN::Ctl::ODCMOPTION()), gui::msg::FILLUSING(),
        {Value(rt::Array{Value(rt::Array{option_control(*this, ::names::PRINTOPTWIN::Ctl::OCCMSELECTED()), Value("S")}),
                         Value(rt::Array{option_control(*this, ::names::PRINTOPTWIN::Ctl::OCCMCURRENT()), Value("C")}),
                         Value(rt::Array{option_control(*this, ::names::PRINTOPTWIN::Ctl::OCCMALL()), Value("A")})})});
    finish(PRINTOPTWIN_decl::kWindow, a);
    return Value();
}

Value PRINTOPTWIN::POSTINIT(rt::Args a) {
    OSCREEN = a[0];
    // Starts on "All" with the range disabled. The range is set by hand because BUTTONCLICK, which
    // otherwise keeps the two in step, has not run yet.
    rt::assign(option_control(*this, ::names::PRINTOPTWIN::Ctl::ODCMOPTION()), gui::msg::VALUE(), Value("A"));
    enable_range(*this, false);
    return ui::TBDATADIALOG::POSTINIT(a);
}

Value PRINTOPTWIN::SHOW(rt::Args) { return ui::TBDATADIALOG::SHOW({Value(3)}); }

Value PRINTOPTWIN::BUTTONCLICK(gui::EVENT* e) {
    rt::Ref<PRINTOPTWIN> keep(this);
    const Value r = ui::TBDATADIALOG::BUTTONCLICK(e);
    // The base class handles the click first, so the group already holds the new choice. That
    // click may also have been Print or Exit and have destroyed the dialog, and then the controls
    // must not be touched.
    if (alive())
        enable_range(*this,
                     rt::string_or_empty(rt::access(option_control(*this, ::names::PRINTOPTWIN::Ctl::ODCMOPTION()),
                                                    gui::msg::VALUE())) == "S");
    return r;
}

Value PRINTOPTWIN::PBPRINT(rt::Args) {
    rt::Ref<PRINTOPTWIN> keep(this);
    const std::string choice = rt::string_or_empty(
        rt::access(option_control(*this, ::names::PRINTOPTWIN::Ctl::ODCMOPTION()), gui::msg::VALUE()));
    TBSCREEN* screen = OSCREEN.is_object() ? dynamic_cast<TBSCREEN*>(OSCREEN.object_value()) : nullptr;
    const Value report = screen ? screen->OREPORT : Value();
    if (report.is_object()) {
        // The range goes to the report as entered; this method does not compare From with Upto.
        // Afterwards the preview returns to its first page, as it does after printing all.
        if (choice == "S") {
            rt::send(
                report, names::TBWINREPORT::Msg::__PRINTTOPRINTER(),
                {Value(), rt::access(option_control(*this, ::names::PRINTOPTWIN::Ctl::ODCMFROM()), gui::msg::VALUE()),
                 rt::access(option_control(*this, ::names::PRINTOPTWIN::Ctl::ODCMUPTO()), gui::msg::VALUE())});
            screen->FIRSTPAGE({});
        } else if (choice == "A") {
            rt::send(report, names::TBWINREPORT::Msg::__PRINTTOPRINTER());
            screen->FIRSTPAGE({});
        } else if (choice == "C") {
            // The number is noted before printing because printing may move the page set's current
            // page. With page 4 on view, the range 4 to 4 is printed and page 4 is selected again.
            const int page = screen->current_page();
            rt::send(report, names::TBWINREPORT::Msg::__PRINTTOPRINTER(), {Value(), Value(page), Value(page)});
            screen->select_page(page);
        }
    }
    // The dialog closes whatever was chosen, and also when there was no screen or report to print
    // from.
    return PBEXIT({});
}

Value PRINTOPTWIN::PBEXIT(rt::Args) {
    DESTROY({});
    return Value(true);
}

const rt::Class& PRINTOPTWIN::static_class() {
    using P = PRINTOPTWIN;
    static const rt::Class& c =
        ui::window_class<P>("PRINTOPTWIN", ui::TBDATADIALOG::static_class(), PRINTOPTWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
