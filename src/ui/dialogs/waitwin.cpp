/*
 * Shows progress text for a running job and passes on the user's wish to stop it. INIT builds the
 * controls from the layout and makes the text lines bold, POSTINIT stores the attached object and
 * blanks the message lines, and SHOW centres the window without making it modal. The job then
 * writes its lines through the MESSAGE1 to MESSAGE3 properties that static_class defines, while
 * WAITQUIT records the stop in CONTINUE and either notifies the attached object or destroys the
 * window.
 */
#include "ui/dialogs/waitwin.h"

#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/dlgkit.h"
#include "ui/dialogs/waitwin.names.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

namespace ui {

namespace WAITWINDOW_decl {

using gui::ControlKind;

constexpr ControlDecl kControls[] = {
    {100, "OCCWAITQUIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Quit", {112, 50, 54, 12}, 0, "Quit"},
    {101, "ODCMESSAGE1", &uic::TBFIXEDTEXT, ControlKind::Text, "First Line of the message", {3, 14, 272, 12}, 0, ""},
    {102,
     "ODCWAITMESSAGE",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Please Wait...",
     {3, 2, 273, 12},
     0,
     "Please Wait..."},
    {103, "ODCMESSAGE2", &uic::TBFIXEDTEXT, ControlKind::Text, "Second Line of the message", {3, 26, 273, 12}, 0, ""},
    {104, "ODCMESSAGE3", &uic::TBFIXEDTEXT, ControlKind::Text, "Third Line of the message", {3, 38, 272, 12}, 0, ""},
};
constexpr WindowDecl kWindow{
    "WaitWindow", {0, 0, 279, 64}, "Processing is going on ......", {"MS Shell Dlg", 8}, kControls};

// The member of message line 1, 2 or 3.
inline rt::Symbol line_member(int line) {
    return line == 1   ? names::ui::WAITWINDOW::Ctl::ODCMESSAGE1()
           : line == 2 ? names::ui::WAITWINDOW::Ctl::ODCMESSAGE2()
                       : names::ui::WAITWINDOW::Ctl::ODCMESSAGE3();
}

}  // namespace WAITWINDOW_decl

rt::Value WAITWINDOW::INIT(rt::Args a) {
    begin(WAITWINDOW_decl::kWindow, a);
    // One font value serves all four text lines; the Quit button keeps its own font.
    rt::Value bold = dlg::font("MS Sans Serif", 8, true);
    for (rt::Symbol m : {names::ui::WAITWINDOW::Ctl::ODCWAITMESSAGE(), names::ui::WAITWINDOW::Ctl::ODCMESSAGE1(),
                         names::ui::WAITWINDOW::Ctl::ODCMESSAGE2(), names::ui::WAITWINDOW::Ctl::ODCMESSAGE3()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    finish(WAITWINDOW_decl::kWindow, a);
    return rt::Value();
}

rt::Value WAITWINDOW::POSTINIT(rt::Args a) {
    if (!a[3].is_nil()) OATTECHEDCLASS = a[3];
    // Blanks the sample texts of the layout, so the job's lines start empty.
    for (int i = 1; i <= 3; ++i) set_message(i, "");
    ENABLEBORDER({rt::Value(2)});
    // No system menu, so no close box: the job or Quit ends the window.
    ENABLESYSTEMMENU({rt::Value(false)});
    return TBDATAWINDOW::POSTINIT(a);
}

rt::Value WAITWINDOW::SHOW(rt::Args a) {
    // WAITQUIT may have hidden the button, so a window shown again gets it back.
    rt::send(ui::control(*this, names::ui::WAITWINDOW::Ctl::OCCWAITQUIT()), gui::msg::SHOW());
    SHOWINCENTER({});
    // The job goes on while the window is up, whatever its owner.
    ASDIALOG = false;
    return TBDATAWINDOW::SHOW(a);
}

rt::Value WAITWINDOW::WAITQUIT(rt::Args) {
    // The attached object's WAITQUIT may destroy this window, and the reference keeps the C++
    // object valid for the alive() test after the call.
    rt::Ref<WAITWINDOW> keep(this);
    // Cleared before the object is told, so its handler already sees the stop.
    CONTINUE = false;
    if (OATTECHEDCLASS.is_object()) {
        rt::send(OATTECHEDCLASS, names::ui::WAITWINDOW::Msg::WAITQUIT());
        if (alive()) rt::send(ui::control(*this, names::ui::WAITWINDOW::Ctl::OCCWAITQUIT()), gui::msg::HIDE());
    } else {
        DESTROY({});
    }
    return rt::Value();
}

std::string WAITWINDOW::message(int line) { return dlg::text(*this, WAITWINDOW_decl::line_member(line)); }

void WAITWINDOW::set_message(int line, const std::string& t) {
    // A job may still report progress after Quit has destroyed the window; such a late text is
    // dropped.
    if (alive()) dlg::set_text(*this, WAITWINDOW_decl::line_member(line), t);
}

void WAITWINDOW::set_button_caption(const std::string& t) {
    dlg::set_text(*this, names::ui::WAITWINDOW::Ctl::OCCWAITQUIT(), t);
}

const rt::Class& WAITWINDOW::static_class() {
    using W = WAITWINDOW;
    // The lambda runs once, on the first call, and lets the loop below add properties before the
    // class is built.
    static const rt::Class& c = []() -> const rt::Class& {
        auto d = window_class<W>("WAITWINDOW", TBDATAWINDOW::static_class(), WAITWINDOW_decl::kWindow);
        // CAPTIONOFBUTTON gets a setter only. Each setter here returns the value it was given, as
        // the result of the assignment.
        d.declared()
            .assign("CAPTIONOFBUTTON", Setter<W>([](W& w, const rt::Value& v) {
                        w.set_button_caption(rt::string_or_empty(v));
                        return v;
                    }));
        const char* names[] = {"MESSAGE1", "MESSAGE2", "MESSAGE3"};
        for (int i = 1; i <= 3; ++i) {
            d.access(names[i - 1], Getter<W>([i](W& w) { return rt::Value(w.message(i)); }))
                .assign(names[i - 1], Setter<W>([i](W& w, const rt::Value& v) {
                            w.set_message(i, rt::string_or_empty(v));
                            return v;
                        }));
        }
        return d.build();
    }();
    return c;
}

}  // namespace ui
