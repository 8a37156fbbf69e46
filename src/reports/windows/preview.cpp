/*
 * Shows a text file in a window, either to read, print and mail or to edit and save, and hands
 * files to the e-mail window. CREATE loads the file named by CFILENAME into the text control and
 * picks the buttons for the mode; SHOW then brings the window up with the caret at the top. The
 * graph, print and exit commands reach ATTACHEDCLASS when it holds an object, while mailing goes
 * through EMAILFILE. The exit paths share closed_ and set it before they tell the attached object
 * of the end.
 */
#include "reports/windows/preview.h"

#include <mutex>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/values.h"
#include "platform/gui/winapi.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/names.upper.h"
#include "reports/windows/names.var.h"
#include "reports/windows/preview.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace PREVIEWWINDOW_decl {

using gui::ControlKind;
// Enter breaks the line in the editable mode, both scroll bars, a border.
constexpr uint32_t kTextStyle =
    gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_VSCROLL | gui::WS_HSCROLL | gui::WS_BORDER;

// The rectangle is only the starting layout: CREATE sizes and places the control again. The name
// must stay the one that text_control looks up.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCCTEXT", &uic::RICHEDIT20, ControlKind::RichEdit, "", {3, 3, 394, 230}, kTextStyle, "Text"},
};
constexpr ui::WindowDecl kWindow{"PreviewWindow", {0, 0, 400, 260}, "Preview Window", {"MS Sans Serif", 8}, kControls};

}  // namespace PREVIEWWINDOW_decl

namespace preview_cpp {

Value text_control(PREVIEWWINDOW& w) { return ui::control(w, ::names::PREVIEWWINDOW::Ctl::ODCCTEXT()); }

// An Up and a Down to the text: the caret on the first line, in view.
void caret_to_top(const Value& text, bool post) {
    // Anything that is not a GUI element, nil included, is passed over quietly, so callers need
    // not test first.
    auto* c = text.is_object() ? dynamic_cast<gui::Element*>(text.object_value()) : nullptr;
    if (!c) return;
    for (int key : {gui::VK_UP, gui::VK_DOWN}) {
        if (post) {
            // Posted keys wait in the message queue until the loop takes them, so SHOW can leave
            // them behind before the window is up. The sent key below is handled before the call
            // returns.
            gui::win::post_message(c->handle(), gui::WM_KEYDOWN, static_cast<uintptr_t>(key), 0);
            gui::win::post_message(c->handle(), gui::WM_KEYUP, static_cast<uintptr_t>(key), 0);
        } else {
            gui::win::send_message(c->handle(), gui::WM_KEYDOWN, static_cast<uintptr_t>(key), 0);
        }
    }
}

}  // namespace preview_cpp

Value PREVIEWWINDOW::INIT(rt::Args a) {
    begin(PREVIEWWINDOW_decl::kWindow, a);
    gui::FontSpec f;
    f.face = "Courier New";
    f.point_size = 9;
    // The text gets a fixed-pitch face in place of the window's MS Sans Serif, so that columns
    // made with spaces line up.
    rt::assign(preview_cpp::text_control(*this), gui::msg::FONT(), gui::make_font(f));
    finish(PREVIEWWINDOW_decl::kWindow, a);
    return Value();
}

Value PREVIEWWINDOW::CREATE(rt::Args a) {
    set_caption(rt::string_or_empty(a[0]));
    LEDITABLE = rt::is_true(a[3]);
    // The name is kept even when the read below fails, and EDITSAVE writes to this same name.
    CFILENAME = rt::string_or_empty(a[1]);
    const bool graph = rt::is_true(a[4]);
    Value text = preview_cpp::text_control(*this);
    // A file that is not there shows an empty text.
    auto data = os::read_file(CFILENAME);
    rt::assign(text, gui::msg::TEXTVALUE(), Value(data.ok() ? data.value : std::string()));
    // Screen less a margin, with a ceiling: 1024 by 768 gives min(800, 1016) = 800 and min(510,
    // 672) = 510, while 640 by 480 gives 632 by 384.
    const int width = std::min(800, util::ui().screen_width() - 8);
    const int height = std::min(510, util::ui().screen_height() - 96);
    set_size({width, height});
    // Sized first: its origin (its lower left corner, counted up from the
    // foot of the client area) then leaves the toolbar's band under it.
    // Placed first, the taller text would run down under the toolbar with
    // its horizontal scroll bar out of sight.
    rt::assign(text, gui::msg::SIZE(), gui::make_dimension({width - 20, height - 70}));
    // In a window of 800 by 510 the text is 780 by 440, so it reaches from 35 to 475 above the
    // foot.
    rt::assign(text, gui::msg::ORIGIN(), gui::make_point({5, 35}));
    // The command symbol is the name of one of this class's methods. Only the two Exit buttons
    // pass true for no_validation.
    auto add = [&](const char* caption, rt::Symbol cmd, const char* tip, bool no_validation) {
        TBTOOLBARADD({Value(caption), Value(cmd), Value(tip), Value(), Value(true), Value(no_validation)});
    };
    if (LEDITABLE) {
        add("&Ok", ::names::PREVIEWWINDOW::Msg::EDITSAVE(), "Save && Exit", false);
        add("E&xit", ::names::PREVIEWWINDOW::Msg::EDITQUIT(), "Exit Without Save", true);
    } else {
        if (graph) add("&Graph", ::names::PREVIEWWINDOW::Msg::PREVIEWGRAPH(), "Show Graph", false);
        add("&Print", ::names::PREVIEWWINDOW::Msg::PREVIEWPRINT(), "Print on Printer", false);
        add("&Email", ::names::PREVIEWWINDOW::Msg::PREVIEWEMAIL(), "Email Report", false);
        add("E&xit", ::names::PREVIEWWINDOW::Msg::PREVIEWDESTROY(), "Exit from Preview", true);
    }
    rt::assign(text, gui::msg::READONLY(), Value(!LEDITABLE));
    // With nil the field keeps its value, nil in a new window. The commands test for an object
    // before they send to it.
    if (!a[2].is_nil()) ATTACHEDCLASS = a[2];
    return Value(true);
}

Value PREVIEWWINDOW::SHOW(rt::Args a) {
    SHOWINCENTER({});
    TBTOOLBARSHOW({});
    Value text = preview_cpp::text_control(*this);
    rt::send(text, gui::msg::SETFOCUS());
    // Posted, not sent: the keys are handled after this call, once messages are processed again.
    preview_cpp::caret_to_top(text, true);
    return ui::TBDATAWINDOW::SHOW(a);
}

Value PREVIEWWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    const Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    const Value text = preview_cpp::text_control(*this);
    // Whenever a read-only text gains the focus, its caret goes back to the top. An editable text
    // is left alone, so the clerk keeps his place. The two objects are compared by identity, so
    // focus on another control does nothing here.
    if (f && f->gotfocus && !LEDITABLE && text.is_object() && f->control.object_value() == text.object_value())
        preview_cpp::caret_to_top(text, false);
    return r;
}

Value PREVIEWWINDOW::KEYDOWN(gui::KEYEVENT* e) {
    // Holds a reference to the window, since the inherited handler may run code that drops others,
    // and this is still used after it.
    rt::Ref<PREVIEWWINDOW> keep(this);
    const Value r = ui::TBDATAWINDOW::KEYDOWN(e);
    const gui::Model& m = gui::model();
    // CALCDISPLAY stands last in the chain, so it runs only for Alt+F1 without Shift or Control. A
    // result of 31 or less brings up the message.
    if (e && e->KEYCODE() == gui::VK_F1 && m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_SHIFT) &&
        !m.key_down(gui::VK_CONTROL) && CALCDISPLAY() <= 31)
        util::ui().info_box(Value(this), "Calculator",
                            "No calculator is installed on this computer (looked for the desktop's calculator).");
    return r;
}

Value PREVIEWWINDOW::KEYUP(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    // Acts when the key is released. Escape with Alt or Control goes to the inherited handler, as
    // those combinations have meanings of their own in Windows.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        PREVIEWDESTROY({});
        return Value();
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

Value PREVIEWWINDOW::QUERYCLOSE(gui::EVENT* e) {
    rt::Ref<PREVIEWWINDOW> keep(this);
    ui::TBDATAWINDOW::QUERYCLOSE(e);
    if (!closed_) {
        // Set before the messages go out: if the attached object answers by calling PREVIEWDESTROY
        // or EDITQUIT, that call finds the flag and returns at once.
        closed_ = true;
        if (LEDITABLE && ATTACHEDCLASS.is_object())
            rt::try_send(ATTACHEDCLASS, ::names::PREVIEWWINDOW::Msg::EDITQUIT());
        if (ATTACHEDCLASS.is_object()) rt::try_send(ATTACHEDCLASS, ::names::PREVIEWWINDOW::Msg::PREVIEWDESTROY());
    }
    // The window may close whatever the inherited method answered; its result is not used.
    return Value(true);
}

std::string PREVIEWWINDOW::PORTNAME() {
    std::string port =
        rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTERPORT())));
    // A setting of blanks only is trimmed to nothing and so gives "PRN" too.
    return port.empty() ? "PRN" : port;
}

Value PREVIEWWINDOW::PREVIEWGRAPH(rt::Args) {
    if (ATTACHEDCLASS.is_object()) rt::try_send(ATTACHEDCLASS, ::names::PREVIEWWINDOW::Msg::PREVIEWGRAPH());
    return Value(true);
}

Value PREVIEWWINDOW::PREVIEWPRINT(rt::Args) {
    // The attached object prints in its own way; the file is not sent from here as well.
    if (ATTACHEDCLASS.is_object()) {
        rt::try_send(ATTACHEDCLASS, ::names::PREVIEWWINDOW::Msg::PREVIEWPRINT());
        return Value();
    }
    const std::string error = gui::send_raw_file(PORTNAME(), CFILENAME, rt::string_or_empty(rt::Value(caption())));
    // A port that takes nothing is said, not passed over.
    if (!error.empty()) util::ui().error_box(Value(this), error);
    return Value();
}

Value PREVIEWWINDOW::PREVIEWEMAIL(rt::Args) {
    Value caption = rt::Value(this->caption());
    // What goes is the report as the preview shows it, its pages written
    // out as text: a print from the preview may have written its printer's
    // pages into the report's file since.
    const std::string shown =
        rt::string_or_empty(rt::access(preview_cpp::text_control(*this), gui::msg::TEXTVALUE()));
    const os::Result<std::string> on_disk = os::read_file(CFILENAME);
    // The file is rewritten only when it can be read and differs. One that cannot be read goes on
    // to EMAILFILE, which shows an error box if it is not there.
    if (on_disk.ok() && on_disk.value != shown) {
        if (const os::Status s = os::write_file(CFILENAME, shown); !s.ok()) {
            util::ui().error_box(Value(this), "The report could not be written to " + CFILENAME +
                                                  " for the mail; nothing was mailed.");
            return Value();
        }
    }
    reports::EMAILFILE(caption, caption, Value(CFILENAME));
    return Value();
}

Value PREVIEWWINDOW::PREVIEWDESTROY(rt::Args) {
    rt::Ref<PREVIEWWINDOW> keep(this);
    if (closed_) return Value();
    closed_ = true;
    // Here the attached object hears first and the window ends after; EDITSAVE and EDITQUIT do it
    // the other way round.
    if (ATTACHEDCLASS.is_object()) rt::try_send(ATTACHEDCLASS, ::names::PREVIEWWINDOW::Msg::PREVIEWDESTROY());
    ENDWINDOW({});
    return Value();
}

Value PREVIEWWINDOW::EDITSAVE(rt::Args) {
    rt::Ref<PREVIEWWINDOW> keep(this);
    // The text is taken while the control still exists, before ENDWINDOW.
    const std::string text =
        rt::string_or_empty(rt::access(preview_cpp::text_control(*this), gui::msg::TEXTVALUE()));
    const os::Status s = os::write_file(CFILENAME, text);
    if (!s.ok()) {
        // The window stays open with what was typed.
        util::ui().error_box(Value(this), "The file " + CFILENAME + " could not be written.");
        return Value(false);
    }
    // Set only after the write succeeded, so a failed save leaves the exits working and the clerk
    // can try again.
    closed_ = true;
    ENDWINDOW({});
    // Told last, so the attached object finds the new text already in the file. The reference in
    // keep lets the field be read after the window has ended.
    if (ATTACHEDCLASS.is_object()) rt::try_send(ATTACHEDCLASS, ::names::PREVIEWWINDOW::Msg::EDITSAVE());
    return Value(true);
}

Value PREVIEWWINDOW::EDITQUIT(rt::Args) {
    rt::Ref<PREVIEWWINDOW> keep(this);
    if (closed_) return Value();
    // What was typed is dropped: nothing is written on this path.
    closed_ = true;
    ENDWINDOW({});
    if (ATTACHEDCLASS.is_object()) rt::try_send(ATTACHEDCLASS, ::names::PREVIEWWINDOW::Msg::EDITQUIT());
    return Value(true);
}

const rt::Class& PREVIEWWINDOW::static_class() {
    using P = PREVIEWWINDOW;
    // Built on the first call and shared by later ones; the parent's class is obtained first, as
    // an argument.
    static const rt::Class& c =
        ui::window_class<P>("PREVIEWWINDOW", ui::TBDATAWINDOW::static_class(), PREVIEWWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

namespace preview_cpp {

// What came of the mail once its window is closed, as the transfers say it
// of their archives: "Completed" only for a mail the server took. A mail
// that was queued and did not go was explained by the mail window itself,
// and one the clerk closed the window on was never sent.
void tell_mailed(rt::Object& mail, const std::string& title, const std::string& file) {
    // A member the mail object does not have reads as nil, so a missing DELIVERY becomes an empty
    // string and no message is shown.
    auto member = [&mail](rt::Symbol m) { return rt::is_access(mail, m) ? rt::access(Value(&mail), m) : Value(); };
    const std::string delivery = rt::string_or_empty(member(names::reports_windows::var::DELIVERY()));
    const std::string report = title.empty() ? "The report " + file : "The report " + title + " (" + file + ")";
    if (delivery != "SENT") return;
    // The rows that went with it: {receiver, attachment} each.
    size_t others = 0;
    // Rows naming this file are not counted, whatever their case. For C:\R.TXT, the attachments
    // c:\r.txt and C:\OLD.TXT give one other mail.
    const Value rows = member(names::reports_windows::var::DELIVERED());
    if (rows.is_array())
        for (const Value& r : rows.array_value())
            if (r.is_array() && rt::upper(rt::alltrim(rt::string_or_empty(r.array_value().get(2)))) != rt::upper(file))
                ++others;
    std::string text = "Completed\r\n" + report + " was mailed.";
    if (others > 0)
        text += "\r\n" + std::to_string(others) +
                (others == 1 ? " other mail that waited in the queue went with it."
                             : " other mails that waited in the queue went with it.");
    util::ui().info_box(GOMAINWINDOW, "Information", text);
}

}  // namespace preview_cpp

namespace reports {

// True comes back on every path, so the result does not tell whether a mail went.
bool EMAILFILE(const Value& title, const Value& subject, const Value& file) {
    const std::string name = DEFAULTDIR(file);
    if (!os::is_file(name)) {
        util::ui().error_box(GOMAINWINDOW, name + " file not found.");
        return true;
    }
    // Without a registered e-mail window class nothing is shown and nothing is mailed.
    if (!rt::is_class(names::reports_windows::upper::EMAILWINDOW())) return true;
    // The reference keeps the mail object alive past SHOW, because tell_mailed reads its delivery
    // result afterwards.
    rt::Ref<rt::Object> w = rt::create(names::reports_windows::upper::EMAILWINDOW(), {GOMAINWINDOW});
    // The mail window captions itself "E-Mail - [" + title + "]".
    rt::send(*w, gui::msg::SHOW(), {title, subject, Value(name), Value(), Value()});
    preview_cpp::tell_mailed(*w, rt::alltrim(rt::string_or_empty(title)), name);
    return true;
}

void register_preview() {
    // Makes the function callable by name from the runtime, with title, subject and file in that
    // order.
    rt::register_function("EMAILFILE", [](rt::Args a) { return Value(EMAILFILE(a[0], a[1], a[2])); });
}

}  // namespace reports
