/*
 * Lays out a small prompt with one password edit and two buttons, and checks what is typed against
 * up to two passwords. PREINIT takes the passwords from the creation arguments, INIT builds the
 * controls from the table, and OK compares and either ends the dialog or offers another try. OK
 * and QUIT both finish through end, which leaves the outcome in PASSWORD1OK and PASSWORD2OK for
 * the caller.
 */
#include "ui/dialogs/password.h"

#include "platform/gui/edit.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/dialogs/dlgkit.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/password.names.h"
#include "ui/windecl.h"

namespace guic = names::platform_gui::cls;

namespace ui {

namespace PASSWORDDIALOG_decl {

using gui::ControlKind;

// The prompt carries its question above the edit (a window manager may cut
// the caption, the only other place it shows), and so is a row taller
// than its resource.
constexpr ControlDecl kControls[] = {
    {103, "ODCPROMPT", &guic::FIXEDTEXT, ControlKind::Text, "Enter PassWord", {13, 4, 60, 8}, 0, ""},
    {100,
     "ODCMPASSWORD",
     &guic::SINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {13, 14, 57, 13},
     gui::ES_PASSWORD | gui::ES_AUTOHSCROLL | gui::WS_BORDER,
     ""},
    {101, "OCCOK", &guic::PUSHBUTTON, ControlKind::DefPushButton, "&OK", {12, 33, 29, 13}, 0, "&OK"},
    {102, "OCCQUIT", &guic::PUSHBUTTON, ControlKind::PushButton, "&Quit", {44, 33, 28, 13}, 0, "&Quit"},
};
constexpr WindowDecl kWindow{"PasswordDialog", {0, 0, 86, 51}, "Enter PassWord", {"MS Shell Dlg", 8}, kControls};

}  // namespace PASSWORDDIALOG_decl

namespace {

// Applied to the typed and the stored text alike, so " abc " and "ABC" give the same key.
std::string password_key(const std::string& t) { return rt::upper(rt::alltrim(t)); }

}  // namespace

rt::Value PASSWORDDIALOG::PREINIT(rt::Args a) {
    TBDIALOGWINDOW::PREINIT(a);
    // Without an array both passwords stay empty, and OK then accepts nothing.
    if (a[1].is_array()) {
        const rt::Array& pw = a[1].array_value();
        first_ = rt::string_or_empty(pw.get(1));
        second_ = rt::string_or_empty(pw.get(2));
    }
    return rt::Value();
}

rt::Value PASSWORDDIALOG::INIT(rt::Args a) {
    begin(PASSWORDDIALOG_decl::kWindow, a);
    if (auto* e = as<gui::EDIT>(ui::control(*this, names::ui::PASSWORDDIALOG::Ctl::ODCMPASSWORD()))) e->text_limit = 10;
    rt::Value bold = dlg::font("Microsoft Sans Serif", 8, true);
    for (rt::Symbol m : {names::ui::PASSWORDDIALOG::Ctl::OCCOK(), names::ui::PASSWORDDIALOG::Ctl::OCCQUIT()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    finish(PASSWORDDIALOG_decl::kWindow, a);
    return rt::Value();
}

void PASSWORDDIALOG::set_caption(std::string c) {
    // The base class gets a copy first; c is moved from below and must not be read after that.
    TBDIALOGWINDOW::set_caption(c);
    // The question in the client area is the caption the caller gave.
    rt::Value prompt = ui::control(*this, names::ui::PASSWORDDIALOG::Ctl::ODCPROMPT());
    if (auto* label = as<gui::CONTROL>(prompt)) label->set_caption(std::move(c));
}

void PASSWORDDIALOG::end(bool result, bool first, bool second) {
    // Both flags are set before ENDDIALOG, so they already hold the outcome when the dialog ends.
    PASSWORD1OK = first;
    PASSWORD2OK = second;
    ENDDIALOG({rt::Value(result)});
}

rt::Value PASSWORDDIALOG::OK(rt::Args) {
    // Holds the window through this call, as ending the dialog or running the box below may drop
    // other references to it.
    rt::Ref<PASSWORDDIALOG> keep(this);
    rt::Value edit = ui::control(*this, names::ui::PASSWORDDIALOG::Ctl::ODCMPASSWORD());
    std::string typed = password_key(rt::string_or_empty(rt::access(edit, gui::msg::TEXTVALUE())));
    // An empty entry never matches, even when a stored password is empty. If both passwords have
    // the same key, this branch wins and only PASSWORD1OK becomes true.
    if (!typed.empty() && password_key(first_) == typed) {
        end(true, true, false);
    } else if (!typed.empty() && password_key(second_) == typed) {
        end(true, false, true);
    } else {
        rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBRETRYCANCELBOX(),
                                             {rt::Value(this), rt::Value("Warning"), rt::Value("Invalid PassWord")});
        // A true answer means another try. The dialog may have been closed while the box was up,
        // so the focus goes back to the edit only if the window is still alive.
        if (rt::is_true(rt::send(*box, gui::msg::SHOW()))) {
            if (alive()) rt::send(edit, gui::msg::SETFOCUS());
        } else {
            end(false, false, false);
        }
    }
    return rt::Value();
}

rt::Value PASSWORDDIALOG::QUIT(rt::Args) {
    end(false, false, false);
    return rt::Value();
}

const rt::Class& PASSWORDDIALOG::static_class() {
    using D = PASSWORDDIALOG;
    static const rt::Class& c =
        window_class<D>("PASSWORDDIALOG", TBDIALOGWINDOW::static_class(), PASSWORDDIALOG_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace ui
