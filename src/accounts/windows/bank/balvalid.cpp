/*
 * Runs the balance validation from a command and shows what it finds. The main window's command
 * creates a BAL_VALID and sends it SHOW, which either runs at once or opens a parameter window
 * whose OK button leads through PUSHOKBUTTON and UPDATEPARAM to the same run. UPDATEBAL and
 * UPDATELINK carry the chosen parts to the validation, so they must be set before run or
 * RUNBALVALIDATION is called. Findings take a separate path: the installed viewer receives each
 * list and puts it into a new BALVALIDWINDOW.
 */
#include "accounts/windows/bank/balvalid.h"

#include "accounts/bank/balvalid.h"
#include "accounts/names.msg.h"
#include "accounts/windows/bank/balvalid.names.h"
#include "accounts/windows/bank/names.cls.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/dlgkit.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace BALVALIDWINDOW_decl {

using gui::ControlKind;

// Rectangles are x, y, width and height. The list ends at 6 + 98 = 104, the text runs from 108 to
// 120 and the button from 136 to 148, inside the window's height of 151. A taller list must push
// the other two down.
constexpr ui::ControlDecl kControls[] = {
    {102,
     "ODCDETAILLIST",
     &uic::TBLISTBOX,
     ControlKind::ListBox,
     "",
     {4, 6, 364, 98},
     gui::WS_VSCROLL | gui::WS_HSCROLL},
    {100, "ODCTXTINFO", &uic::TBFIXEDTEXT, ControlKind::Text, "", {12, 108, 356, 12}},
    {101, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {132, 136, 54, 12}, 0, "Ok"},
};
constexpr ui::WindowDecl kWindow{"BalValidWindow", {0, 0, 372, 151}, "", {"MS Shell Dlg", 8}, kControls};

}  // namespace BALVALIDWINDOW_decl

namespace balvalidwin_cpp {

// The progress window a caller hands RUNBALVALIDATION, as the run sees it.
struct SentProgress : util::Progress {
    // The caller's window, or NIL when none was sent; update then drops its messages and the
    // validation runs without showing progress.
    Value shown;
    void update(long done, long total, const std::string& text, bool no_bar) override {
        if (!shown.is_object()) return;
        // The text sits in a different place in the two forms of the message: sixth when there is
        // no bar, with NIL left in the third place, and third when there is one.
        if (no_bar)
            rt::send(shown, names::core::msg::UPDATEVALUE(),
                     {Value(done), Value(total), Value(), Value(false), Value(1), Value(text)});
        else
            rt::send(shown, names::core::msg::UPDATEVALUE(), {Value(done), Value(total), Value(text), Value(false)});
    }
    // A run reported into a caller's window goes on to its end; this side does not ask it to stop.
    bool ok() override { return true; }
    Value window() override { return shown; }
};

}  // namespace balvalidwin_cpp

using namespace balvalidwin_cpp;

// The fonts are set between begin and finish, when the controls can already be looked up by name.
Value BALVALIDWINDOW::INIT(rt::Args a) {
    begin(BALVALIDWINDOW_decl::kWindow, a);
    rt::assign(ui::control(*this, names::BALVALIDWINDOW::Ctl::ODCDETAILLIST()), gui::msg::FONT(),
               ui::dlg::font("Courier New", 8, false));
    rt::assign(ui::control(*this, names::BALVALIDWINDOW::Ctl::ODCTXTINFO()), gui::msg::FONT(),
               ui::dlg::font("Microsoft Sans Serif", 10, true));
    rt::assign(ui::control(*this, names::BALVALIDWINDOW::Ctl::OCCDESTROY()), gui::msg::FONT(),
               ui::dlg::font("Microsoft Sans Serif", 8, true));
    finish(BALVALIDWINDOW_decl::kWindow, a);
    return Value();
}

// Meant for a window just created: the lines are added to whatever the list holds, so a second
// call would put its lines after the first ones.
void BALVALIDWINDOW::fill(const std::string& title, const std::string& text, const std::vector<std::string>& lines) {
    set_caption(title);
    rt::assign(ui::control(*this, names::BALVALIDWINDOW::Ctl::ODCTXTINFO()), gui::msg::CAPTION(), Value(text));
    const Value list = ui::control(*this, names::BALVALIDWINDOW::Ctl::ODCDETAILLIST());
    // Each line is sent with its number, counted from 1, so three lines go in with 1, 2 and 3.
    long at = 1;
    for (const std::string& line : lines)
        rt::send(list, names::gui::LISTBOX::Msg::ADDITEM(), {Value(line), Value(at++)});
}

// With the run-now flag the other two flags choose the parts: neither gives balances only,
// repost-links gives balances and links, and links-only gives links only, whatever repost-links
// says. Without it the parts are chosen in the parameter window.
Value BAL_VALID::SHOW(rt::Args a) {
    const bool run_now = rt::is_true(a[1]), repost_links = rt::is_true(a[2]), links_only = rt::is_true(a[3]);
    LDIRECTUPDATELINK = Value(links_only);
    if (run_now) {
        UPDATEBAL = Value(!links_only);
        UPDATELINK = Value(repost_links || links_only);
        return Value(run(GOMAINWINDOW));
    }
    // Both parts stay off until the user confirms, so a cancelled parameter window leaves nothing
    // selected.
    UPDATEBAL = Value(false);
    UPDATELINK = Value(false);
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {a[0]}));
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = Value("Validate Current Balances in Accounts    "),
                                      .caption_width = 28,
                                      .field = ::names::BAL_VALID::Msg::UPDATEBAL(),
                                      .field_width = 1,
                                      .value = Value(false),
                                      .spec = DBFSERVER::spec(::names::core::cls::LOGICALFS()),
                                      .kind = core::ParamKind::CheckBox}});
    // This object is handed to the parameter window as the one that answers its OK button.
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Balance Validation"), Value(rt::Array{Value(0), Value(0)}), Value(this)});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

// Returns false, which keeps the parameter window open, when the box is not ticked or the question
// is answered with no. Once the run has started the answer is true whatever its outcome, because
// run has shown its own error by then.
bool BAL_VALID::UPDATEPARAM(const Value& window) {
    const Value ticked = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                  {Value(::names::BAL_VALID::Msg::UPDATEBAL())});
    if (!rt::is_true(ticked)) {
        core::ui().error_box(window, "Please Select Option");
        return false;
    }
    if (!core::ui().yes_no_box(window, "Balance Validation", "It will take time. Do you want to Continue ? "))
        return false;
    UPDATEBAL = Value(true);
    UPDATELINK = Value(false);
    run(window);
    return true;
}

Value BAL_VALID::PUSHOKBUTTON(rt::Args) {
    if (OPARAMWIN.is_object() && UPDATEPARAM(OPARAMWIN)) rt::send(OPARAMWIN, gui::msg::DESTROY());
    return Value(true);
}

// Takes its parts from UPDATEBAL and UPDATELINK as they stand, so the sender must set both first.
// The outcome is left in done, as the method itself returns NIL.
Value BAL_VALID::RUNBALVALIDATION(rt::Args a) {
    SentProgress p;
    p.shown = a[0];
    std::string error;
    done = accounts::bank::balance_validation(rt::is_true(UPDATEBAL), rt::is_true(UPDATELINK), &error, &p);
    if (!done) core::ui().error_box(GOMAINWINDOW, error);
    return Value();
}

bool BAL_VALID::run(const Value& owner) {
    std::string error;
    // Cleared first so that the outcome of an earlier run on the same object cannot be taken for
    // this one. The callback below writes done and error by reference.
    done = false;
    core::ui().run_progress(owner, "Running Balance Validation...", false, [&](util::Progress& p) {
        done = accounts::bank::balance_validation(rt::is_true(UPDATEBAL), rt::is_true(UPDATELINK), &error, &p);
    });
    if (!done) {
        core::ui().error_box(owner, error);
        return false;
    }
    core::ui().status_text("Completed");
    core::ui().status_text("");
    return true;
}

const rt::Class& BALVALIDWINDOW::static_class() {
    static const rt::Class& c = ui::window_class<BALVALIDWINDOW>("BALVALIDWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                                                 BALVALIDWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BAL_VALID::static_class() {
    using B = BAL_VALID;
    static const rt::Class& c = rt::ClassDef<B>("BAL_VALID")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace accounts_windows {

// The class is reached as const but gets a new method, hence the cast.
void add_balance_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    auto command = [](rt::Object& m, rt::Args a) {
        // FLAGG is set only if the global object exists and accepts that assignment, so a smaller
        // setup without it can still use the command.
        if (GOGLOBALCONST.is_object() &&
            rt::is_assign(*GOGLOBALCONST.object_value(), names::GLOBALCONSTCLASS::Msg::FLAGG()))
            rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::FLAGG(), Value(true));
        rt::Ref<rt::Object> o = rt::try_create(names::accounts_windows_bank::cls::BAL_VALID(), {Value(&m)});
        if (!o) return Value(true);
        // The command's arguments 0, 1 and 2 become SHOW's 1, 2 and 3, behind the owner. Anything
        // that is not a logical counts as FALSE, so a plain menu call with no flags opens the
        // parameter window.
        auto flag = [&](size_t i, bool missing) { return a[i].is_logical() ? a[i] : Value(missing); };
        return rt::send(*o, gui::msg::SHOW(), {Value(&m), flag(0, false), flag(1, false), flag(2, false)});
    };
    if (!main.find_method(names::accounts::msg::BAL_VALID()))
        main.add_method(names::accounts::msg::BAL_VALID(),
                        [command](rt::Object& m, rt::Args a) { return command(m, a); });
}

void install_findings_viewer() {
    // Called by the validation for each list of findings. It makes a new window every time, which
    // keeps the lines of one list out of the next, and it must fill the window before SHOW,
    // because that call is modal.
    accounts::bank::set_findings_viewer([](const accounts::bank::FindingsList& list) {
        rt::Ref<BALVALIDWINDOW> w = rt::ref_cast<BALVALIDWINDOW>(
            rt::create(names::accounts_windows_bank::cls::BALVALIDWINDOW(), {GOMAINWINDOW}));
        if (!w) return;
        w->fill(list.title, list.text, list.lines);
        rt::send(*w, gui::msg::SHOW());
    });
}

}  // namespace accounts_windows
