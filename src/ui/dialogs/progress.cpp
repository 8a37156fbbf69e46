/*
 * Runs two progress windows, one with a single bar and one with a second bar for the whole job.
 * SHOW goes through start, which disables the owner, lays out the buttons and shows the window;
 * given a work argument, it also runs the work and closes the window before returning. The job
 * reports through UPDATEVALUE and UPDATEMAINVALUE, which redraw texts and bars and then pump
 * events, so button presses are handled between steps. Quit only clears ISOK, which the job has to
 * watch itself. DESTROY enables the owner again, so each way of closing has to pass through it.
 */
#include "ui/dialogs/progress.h"

#include <cstdio>

#include "platform/gui/app.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/event.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/runtime/block.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/progress.names.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

namespace ui {

namespace SCROLLBARPROCESS_decl {

using gui::ControlKind;

constexpr ControlDecl kControls[] = {
    {100, "ODCSUBTITLE", &uic::TBFIXEDTEXT, ControlKind::Text, "Waiting For OK", {7, 6, 186, 10}, 0, "Waiting For OK"},
    {105,
     "ODCEXTRATITLE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Waiting For OK",
     {7, 19, 186, 10},
     0,
     "Waiting For OK"},
    {104, "ODCPERCENTAGETITLE", &uic::TBFIXEDTEXT, ControlKind::Text, "0%", {7, 32, 186, 10}, 0, "0%"},
    {101, "ODCPROCESSBAR", &guic::PROGRESSBAR, ControlKind::ProgressBar, "", {7, 45, 186, 12}, 0, ""},
    {102, "OCCOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "OK", {52, 64, 44, 14}, 0, "OK"},
    {103, "OCCPBABORT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Quit", {104, 64, 44, 14}, 0, "Quit"},
};
constexpr WindowDecl kWindow{
    "ScrollBarProcess", {0, 0, 200, 84}, "Progress Indicator...", {"MS Sans Serif", 8}, kControls};

}  // namespace SCROLLBARPROCESS_decl

namespace MULTISCROLLBARWINDOW_decl {

using gui::ControlKind;

// The step's controls and the buttons bear the same member names as in the single-bar table, which
// lets the inherited start and update_step work on this window too. The numbers differ
// (ODCSUBTITLE is 105 here and 100 there), so shared code must look controls up by member name.
constexpr ControlDecl kControls[] = {
    {101, "ODCMAINTITLE", &uic::TBFIXEDTEXT, ControlKind::Text, "Waiting For OK", {7, 6, 186, 10}, 0, "Waiting For OK"},
    {100, "ODCMAINPERCENTAGETITLE", &uic::TBFIXEDTEXT, ControlKind::Text, "0%", {7, 19, 186, 10}, 0, "0%"},
    {102, "ODCMAINPROCESSBAR", &guic::PROGRESSBAR, ControlKind::ProgressBar, "", {7, 32, 186, 12}, 0, ""},
    {105, "ODCSUBTITLE", &uic::TBFIXEDTEXT, ControlKind::Text, "Waiting For OK", {7, 52, 186, 10}, 0, "Waiting For OK"},
    {108,
     "ODCEXTRATITLE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Waiting For OK",
     {7, 65, 186, 10},
     0,
     "Waiting For OK"},
    {107, "ODCPERCENTAGETITLE", &uic::TBFIXEDTEXT, ControlKind::Text, "0%", {7, 78, 186, 10}, 0, "0%"},
    {106, "ODCPROCESSBAR", &guic::PROGRESSBAR, ControlKind::ProgressBar, "", {7, 91, 186, 12}, 0, ""},
    {103, "OCCOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "OK", {52, 110, 44, 14}, 0, "OK"},
    {104, "OCCPBABORT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Quit", {104, 110, 44, 14}, 0, "Quit"},
};
constexpr WindowDecl kWindow{
    "MultiScrollBarWindow", {0, 0, 200, 130}, "Dialog Caption", {"MS Sans Serif", 8}, kControls};

}  // namespace MULTISCROLLBARWINDOW_decl

namespace {

gui::Element* bar_elem(rt::Object& w, rt::Symbol member) { return as<gui::Element>(ui::control(w, member)); }

void set_line(rt::Object& w, rt::Symbol member, const std::string& t) {
    rt::Value c = ui::control(w, member);
    // A window without this control is passed over silently.
    if (c.is_object()) rt::assign(c, gui::msg::CAPTION(), rt::Value(t));
}

void move_bar(rt::Object& w, rt::Symbol member, double pct) {
    if (auto* bar = as<gui::PROGRESSBAR>(ui::control(w, member))) {
        // The position counts tenths of a percent, cut to a whole number: 1 of 7 is 14.2857
        // percent and gives 142.
        rt::assign(rt::Value(bar), ::names::gui::MOUSEEVENT::Msg::POSITION(), rt::Value(static_cast<int>(pct * 10)));
    }
}

// The owner that a progress window disables while it is up.
rt::Value progress_owner(gui::WINDOW& w) {
    gui::WINDOW* o = w.owner_window();
    // Nil when there is no owner or it is already gone; callers test is_object before sending to
    // it.
    return o && o->alive() ? rt::Value(o) : rt::Value();
}

// Moves a button to the horizontal centre of the window.
void centre_button(gui::WINDOW& w, rt::Symbol member) {
    if (gui::Element* b = bar_elem(w, member)) {
        gui::Point p = b->origin();
        // Only x changes: in a window 200 wide, a button 44 wide goes to x = 78 and keeps its y.
        rt::assign(rt::Value(b), gui::msg::ORIGIN(), gui::make_point({(w.size().width - b->size().width) / 2, p.y}));
    }
}

// Anything but a string counts as blank, so an omitted text argument leaves the line as it was.
bool blank_text(const rt::Value& v) { return !v.is_string() || rt::alltrim(v.string_value()).empty(); }

}  // namespace

// For 1 of 7 the number prints as " 14.29", is trimmed and becomes "[ 14.29% ]". The value in pct
// stays unrounded. A total of 0 is caught before the division and gives 0. update_step cuts the
// number out of this text by position, so the brackets and spaces are part of the contract.
std::string percent_text(double done, double total, double* pct) {
    double p = total == 0 ? 0.0 : done / total * 100.0;
    if (pct) *pct = p;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%6.2f", p);
    return "[ " + rt::alltrim(buf) + "% ]";
}

// ---- SCROLLBARPROCESS --------------------------------------------------------------------

void SCROLLBARPROCESS::make(rt::Args a, const WindowDecl& w) {
    begin(w, a, false);
    gui::FontSpec bold;
    bold.face = "MS Sans Serif";
    bold.point_size = 8;
    bold.bold = true;
    rt::Value font = gui::make_font(bold);
    // Goes through the table it was handed, so it serves both windows; the bars are skipped
    // because they show no text.
    for (const ControlDecl& c : w.controls)
        if (c.kind != gui::ControlKind::ProgressBar)
            rt::assign(ui::control(*this, rt::Symbol(c.member)), gui::msg::FONT(), font);
    finish(w, a);
    // Fills CAPTIONSTR as well as the visible caption, since UPDATEVALUE builds its captions from
    // CAPTIONSTR.
    set_caption_text(w.caption);
}

rt::Value SCROLLBARPROCESS::INIT(rt::Args a) {
    make(a, SCROLLBARPROCESS_decl::kWindow);
    return rt::Value();
}

// CAPTIONSTR keeps the caption without a percentage. update_step calls set_caption directly, so
// each new percentage goes before the plain text and not before the last percentage.
void SCROLLBARPROCESS::set_caption_text(const std::string& t) {
    CAPTIONSTR = t;
    set_caption(t);
}

void SCROLLBARPROCESS::start(rt::Args a, bool two_bars) {
    // In hosted use OK destroys the window before this method returns, so a reference is held
    // until the end.
    rt::Ref<SCROLLBARPROCESS> keep(this);
    // Clears an earlier Quit, so a window shown again starts its job with ISOK true.
    ISOK = true;
    const bool quit = flag(a[6], false);
    // 1. The owner takes no input meanwhile.
    rt::Value o = progress_owner(*this);
    // DESTROY is the counterpart that enables the owner again.
    if (o.is_object()) rt::send(o, gui::msg::DISABLE());
    // 2. Empty lines.
    set_line(*this, names::ui::SCROLLBARPROCESS::Ctl::ODCSUBTITLE(), "");
    set_line(*this, names::ui::SCROLLBARPROCESS::Ctl::ODCEXTRATITLE(), "");
    // Only the two-bar window has this line.
    if (two_bars) set_line(*this, names::ui::MULTISCROLLBARWINDOW::Ctl::ODCMAINTITLE(), "");
    // 3. Centred on the screen.
    gui::Size screen = gui::model().backend().screen_size(), s = size();
    ORIGIN_set(gui::make_point({(screen.width - s.width) / 2, (screen.height - s.height) / 2}));
    // 4. The buttons.
    rt::Value abort = ui::control(*this, names::ui::SCROLLBARPROCESS::Ctl::OCCPBABORT()),
              ok = ui::control(*this, names::ui::SCROLLBARPROCESS::Ctl::OCCOK());
    if (quit) {
        rt::send(abort, gui::msg::SHOW());
    } else {
        rt::send(abort, gui::msg::HIDE());
        // With Quit hidden, OK stands alone and moves to the middle.
        centre_button(*this, names::ui::SCROLLBARPROCESS::Ctl::OCCOK());
    }
    // 5. Shown; the window paints.
    TBDIALOGWINDOW::SHOW({a[0].is_nil() ? rt::Value(0) : a[0]});
    // Lets the window paint before the work starts. Other pending events run here too, so the
    // window may be closed by the time this returns.
    gui::pump_events();
    // 6. The work, at once.
    if (!a[1].is_nil()) {
        // The work and its values are stored in members because OK, which takes no arguments of
        // its own, reads them from there.
        CBFUNCTION = a[1];
        UARG2 = a[2];
        UARG3 = a[3];
        UARG4 = a[4];
        UARG5 = a[5];
        rt::send(ok, gui::msg::HIDE());
        centre_button(*this, names::ui::SCROLLBARPROCESS::Ctl::OCCPBABORT());
        // Runs the work and closes the window, so in hosted use SHOW returns only after the job
        // has ended.
        OK({});
    } else if (alive()) {
        rt::send(ok, gui::msg::SHOW());
    }
}

rt::Value SCROLLBARPROCESS::SHOW(rt::Args a) {
    start(a, false);
    return rt::Value(true);
}

// Reached both from the OK button and from start. Without a block in CBFUNCTION it just closes the
// window.
rt::Value SCROLLBARPROCESS::OK(rt::Args) {
    rt::Ref<SCROLLBARPROCESS> keep(this);
    if (CBFUNCTION.is_block()) {
        // A job that fails still closes its window (and frees the owner)
        // before its error goes on to the caller.
        try {
            // The block gets the window first, so that it can report progress and read ISOK, then
            // the four values.
            rt::eval(CBFUNCTION, {rt::Value(this), UARG2, UARG3, UARG4, UARG5});
        } catch (...) {
            DESTROY({});
            throw;
        }
    }
    // Harmless if the block has already closed the window, as DESTROY returns at once for a dead
    // one.
    DESTROY({});
    return rt::Value();
}

rt::Value SCROLLBARPROCESS::PBABORT(rt::Args) {
    rt::Ref<SCROLLBARPROCESS> keep(this);
    rt::Value abort = ui::control(*this, names::ui::SCROLLBARPROCESS::Ctl::OCCPBABORT());
    // Keeps Quit from being pressed again while the question is open. After Yes it stays disabled;
    // only No enables it again, and only if the window still lives.
    rt::send(abort, gui::msg::DISABLE());
    rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBYESNOBOX(),
                                         {rt::Value(this), rt::Value(caption()), rt::Value("Abort"), rt::Value(false)});
    if (rt::is_true(rt::send(*box, gui::msg::SHOW())))
        ISOK = false;
    else if (alive())
        rt::send(abort, gui::msg::ENABLE());
    return rt::Value();
}

rt::Value SCROLLBARPROCESS::DESTROY(rt::Args a) {
    // A second call does nothing, so the owner is not enabled twice for one window.
    if (!alive()) return rt::Value();
    rt::Ref<SCROLLBARPROCESS> keep(this);
    // The owner is looked up through this window, so it is found and enabled before the base class
    // tears the window down.
    rt::Value o = progress_owner(*this);
    if (o.is_object()) rt::send(o, gui::msg::ENABLE());
    return TBDIALOGWINDOW::DESTROY(a);
}

void SCROLLBARPROCESS::update_step(rt::Args a, bool caption_percent, bool hide_percent) {
    // With a[3] true only the texts change; bar, percentage and caption keep their last state.
    if (!flag(a[3], false)) {
        double pct = 0;
        // A count that is not a number is taken as 0, and a total of 0 shows as 0.00%.
        std::string text =
            percent_text(a[0].is_number() ? a[0].number_value() : 0, a[1].is_number() ? a[1].number_value() : 0, &pct);
        set_line(*this, names::ui::SCROLLBARPROCESS::Ctl::ODCPERCENTAGETITLE(), text);
        move_bar(*this, names::ui::SCROLLBARPROCESS::Ctl::ODCPROCESSBAR(), pct);
        if (caption_percent) {
            // The percentage as the text shows it, before the caption text.
            std::string q = text.substr(2, text.size() - 5);
            set_caption(q + "% " + CAPTIONSTR);
        } else if (gui::Element* pt = bar_elem(*this, names::ui::SCROLLBARPROCESS::Ctl::ODCPERCENTAGETITLE())) {
            // Sent on every update, so a percentage hidden by one call comes back with the next
            // call that does not ask to hide it.
            rt::send(rt::Value(pt), hide_percent ? gui::msg::HIDE() : gui::msg::SHOW());
        }
    }
    if (!blank_text(a[2]))
        set_line(*this, names::ui::SCROLLBARPROCESS::Ctl::ODCSUBTITLE(), std::string(a[2].string_value()));
    // Unlike the line above, this one is written every time: a call without detail clears it.
    set_line(*this, names::ui::SCROLLBARPROCESS::Ctl::ODCEXTRATITLE(),
             a[5].is_nil() ? std::string() : rt::string_or_text(a[5]));
}

rt::Value SCROLLBARPROCESS::UPDATEVALUE(rt::Args a) {
    // A window the user closed meanwhile takes no more updates.
    if (alive()) update_step(a, true, false);
    // Runs even when the window is gone, so the rest of the application still gets its events
    // during the job.
    gui::pump_events();
    return rt::Value(true);
}

void SCROLLBARPROCESS::running_message(const std::string& t) {
    // Uses the same line as UPDATEVALUE's detail, so the next update replaces this message.
    if (alive()) set_line(*this, names::ui::SCROLLBARPROCESS::Ctl::ODCEXTRATITLE(), t);
    gui::pump_events();
}

// ---- MULTISCROLLBARWINDOW ----------------------------------------------------------------

rt::Value MULTISCROLLBARWINDOW::INIT(rt::Args a) {
    // Calls make and not the parent's INIT, which would build the single-bar layout.
    make(a, MULTISCROLLBARWINDOW_decl::kWindow);
    return rt::Value();
}

rt::Value MULTISCROLLBARWINDOW::SHOW(rt::Args a) {
    start(a, true);
    return rt::Value(true);
}

rt::Value MULTISCROLLBARWINDOW::UPDATEVALUE(rt::Args a) {
    // The step's percentage never goes into this window's caption; a[6] decides whether its own
    // line is shown.
    if (alive()) update_step(a, false, flag(a[6], false));
    gui::pump_events();
    return rt::Value(true);
}

// Sets the upper bar and its texts only; the step's controls are left alone, so the job calls this
// and UPDATEVALUE independently.
rt::Value MULTISCROLLBARWINDOW::UPDATEMAINVALUE(rt::Args a) {
    if (alive()) {
        if (!flag(a[3], false)) {
            double pct = 0;
            // percent_text also fills pct here, which the bar needs on the next statement.
            set_line(*this, names::ui::MULTISCROLLBARWINDOW::Ctl::ODCMAINPERCENTAGETITLE(),
                     percent_text(a[0].is_number() ? a[0].number_value() : 0,
                                  a[1].is_number() ? a[1].number_value() : 0, &pct));
            move_bar(*this, names::ui::MULTISCROLLBARWINDOW::Ctl::ODCMAINPROCESSBAR(), pct);
        }
        if (!blank_text(a[2]))
            set_line(*this, names::ui::MULTISCROLLBARWINDOW::Ctl::ODCMAINTITLE(), std::string(a[2].string_value()));
    }
    gui::pump_events();
    return rt::Value(true);
}

// ---- registration ----------------------------------------------------------------------

namespace {

template <class T>
void add_progress_members(rt::ClassDef<T>& d) {
    using S = SCROLLBARPROCESS;
    // The fields belong to SCROLLBARPROCESS, so their member pointers are cast to T's, which works
    // for this class and for classes derived from it.
    d.ivar("CBFUNCTION", static_cast<rt::Value T::*>(&S::CBFUNCTION))
        .ivar("UARG2", static_cast<rt::Value T::*>(&S::UARG2))
        .ivar("UARG3", static_cast<rt::Value T::*>(&S::UARG3))
        .ivar("UARG4", static_cast<rt::Value T::*>(&S::UARG4))
        .ivar("UARG5", static_cast<rt::Value T::*>(&S::UARG5))
        .ivar("ISOK", static_cast<bool T::*>(&S::ISOK))
        .access("CAPTIONSTR", Getter<T>([](T& w) { return rt::Value(w.CAPTIONSTR); }))
        .assign("CAPTION", Setter<T>([](T& w, const rt::Value& v) {
                    // Goes through set_caption_text so that later percentages are put before the
                    // new caption. The setter hands back the value as assigned, not the converted
                    // text.
                    w.set_caption_text(rt::string_or_empty(v));
                    return v;
                }))
        .assign("RUNNINGMSG", Setter<T>([](T& w, const rt::Value& v) {
                    w.running_message(rt::string_or_empty(v));
                    return v;
                }));
}

}  // namespace

const rt::Class& SCROLLBARPROCESS::static_class() {
    // The lambda runs once, on the first call. The definition is kept in a variable so that the
    // shared members can be added before build.
    static const rt::Class& c = []() -> const rt::Class& {
        auto d = window_class<SCROLLBARPROCESS>("SCROLLBARPROCESS", TBDIALOGWINDOW::static_class(),
                                                SCROLLBARPROCESS_decl::kWindow);
        add_progress_members(d);
        d.declared();
        return d.build();
    }();
    return c;
}

const rt::Class& MULTISCROLLBARWINDOW::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        // Names SCROLLBARPROCESS as parent, whose class is therefore built first; the fields and
        // setters added there are not registered again here.
        auto d = window_class<MULTISCROLLBARWINDOW>("MULTISCROLLBARWINDOW", SCROLLBARPROCESS::static_class(),
                                                    MULTISCROLLBARWINDOW_decl::kWindow);
        d.declared();
        return d.build();
    }();
    return c;
}

}  // namespace ui
