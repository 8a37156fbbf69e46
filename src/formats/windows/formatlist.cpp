/*
 * Runs the format list: a table window over the master rows, whose toolbar commands work on the
 * server's current row. The base class knows one current form, held in TBWINDOW and TBWINDOWSYM,
 * and CHANGEWINDOW swaps the description form and the block editor through that one slot.
 * EDITFORMAT_ switches to the editor and keeps it for later use; TBEXIT takes it down before the
 * base class closes the list. Commands that change the table refresh the grid themselves. The
 * export and import methods are added when the class is built.
 */
#include "formats/windows/formatlist.h"

#include "formats/print/fmtreportac.names.h"
#include "formats/store/loader.h"
#include "formats/store/writer.h"
#include "formats/windows/formatexchange.h"
#include "formats/windows/formatlist.names.h"
#include "formats/windows/names.cls.h"
#include "formats/windows/names.msg.h"
#include "formats/windows/names.value.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "settings/names.cls.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/grid/browser.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace FORMATDESCBROWSER_decl {

// Fld names are fields of the table and Msg names are members of FORMAT, so Description and Type
// are asked of the table object by member name. The entries point to the name functions, not to
// symbols, which lets the array be constexpr.
constexpr ui::ColumnDecl kColumns[] = {
    {"Sr.", &names::FORMAT::Fld::FMTSR, 4, 0},
    {"Description", &names::FORMAT::Msg::FMTDESC, 40, 0},
    {"ID", &names::FORMAT::Fld::FMTID, 3, 0},
    {"Type", &names::FORMAT::Msg::FMTTYPEDESC, 15, 0},
};

}  // namespace FORMATDESCBROWSER_decl

namespace formatlist_cpp {

// Prefers the main window's status line. Without a main window, or with one that has no
// STATUSMESSAGE method, the text goes to the util::Ui in force, so callers need no check of their
// own.
void status(const std::string& text) {
    if (GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.object_value(), gui::msg::STATUSMESSAGE())) {
        rt::send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {Value(text)});
        return;
    }
    util::ui().status_text(text);
}

// Nil, an object that is no gui::Element and a destroyed window all count as not visible, so
// TBEXIT can pass its values unchecked.
bool visible(const Value& w) {
    auto* e = dynamic_cast<gui::Element*>(w.is_object() ? w.object_value() : nullptr);
    return e && e->alive() && e->visible();
}

}  // namespace formatlist_cpp

// Opens a format table of its own and passes it on in place of a[2]. The caller's options in a[3]
// are used as given; only nil brings the default set, which names the same FMT_MST order that the
// table is put in here.
Value FORMATDESCBROWSER::POSTINIT(rt::Args a) {
    const Value table(rt::create(names::settings::cls::FORMAT()));
    rt::send(table, dbf::msg::SETORDER(), {names::FORMAT::Tag::FMT_MST()});
    const Value options =
        a[3].is_nil() ? Value(rt::Array{Value(true), Value(false), Value(), names::FORMAT::Tag::FMT_MST()}) : a[3];
    TBWINDOWSYM = Value(names::formats_windows::cls::FORMATDESC());
    set_list_caption("Format Desc List");
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), table, FORMATDESCBROWSER_decl::kColumns);
    return ui::TBTABLE::POSTINIT({a[0], a[1], table, options, Value(700)});
}

Value FORMATDESCBROWSER::ADDTOOLBAR(rt::Args a) {
    // A toolbar that already has buttons is left as it is, so a second call does not add them
    // twice.
    if (NTBBUTTONS > 0) return Value(true);
    // Sixteen buttons of 40 fill the list's 700 pixels, but "Remove" is
    // cut at 40 in the toolbar's font on the screens the program runs on:
    // the buttons keep the lists' usual width and the window grows to them.
    TBTBWIDTH = 45;
    ui::TBTABLE::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    struct Button {
        const char* caption;
        rt::Symbol command;
        const char* tip;
    };
    // Each command is the symbol of a method of the list. Import uses the name of the class
    // IMPORTFORMAT because add_list_exchange_methods gives the list a method of that same name.
    const Button buttons[] = {{"&Edit", ::names::FORMATDESCBROWSER::Msg::EDITFORMAT(), "Edit Format"},
                              {"Expor&t", names::formats_windows::msg::EXPORTFORMAT(), "Export Format"},
                              {"&Default", ::names::FORMATDESCBROWSER::Msg::DEFAULTFMT(), "Add Default Format"},
                              {"&Copy", ::names::FORMATDESCBROWSER::Msg::COPYFORMAT(), "Copy Format"},
                              {"&Import", names::formats_windows::cls::IMPORTFORMAT(), "Import Format"},
                              {"Var.List", ::names::FORMATDESCBROWSER::Msg::VARLIST(), "Variable List"}};
    for (const Button& b : buttons)
        TBTOOLBARADD({Value(b.caption), Value(b.command), Value(b.tip), Value(), Value(true), Value(true)});
    TBTOOLBARSHOW({});
    return Value(true);
}

Value FORMATDESCBROWSER::SHOW(rt::Args a) {
    Value r = ui::TBTABLE::SHOW(a);
    // The list keeps its order.
    TBTOOLBARDISABLE({Value(names::ui::TBTABLE::Msg::TBORDER())});
    return r;
}

// The form being left is parked in its own member if that is still empty, then the other member is
// loaded into TBWINDOW. On the first change to the editor, the description form goes to
// FORMATDESCWINDOW and TBWINDOW becomes nil, with TBWINDOWSYM naming the class to create.
void FORMATDESCBROWSER::CHANGEWINDOW(const Value& which) {
    if (which.is_symbol() && which.symbol_value() == names::formats_windows::value::FORMATEDIT()) {
        if (!FORMATDESCWINDOW.is_object() && TBWINDOW.is_object()) FORMATDESCWINDOW = TBWINDOW;
        TBWINDOW = FORMATEDITWINDOW;
        TBWINDOWSYM = Value(names::formats_windows::cls::FORMATEDITOR());
        return;
    }
    if (!FORMATEDITWINDOW.is_object() && TBWINDOW.is_object()) FORMATEDITWINDOW = TBWINDOW;
    TBWINDOW = FORMATDESCWINDOW;
    TBWINDOWSYM = Value(names::formats_windows::cls::FORMATDESC());
}

// Known to the toolbar as EDITFORMAT, without the underscore. The change of form has to come
// before TBMODIFY, which would otherwise open the description form.
bool FORMATDESCBROWSER::EDITFORMAT_() {
    CHANGEWINDOW(Value(names::formats_windows::value::FORMATEDIT()));
    ui::TBTABLE::TBMODIFY({});
    // The editor made on first use is the one kept.
    if (TBWINDOW.is_object()) FORMATEDITWINDOW = TBWINDOW;
    return true;
}

bool FORMATDESCBROWSER::DEFAULTFMT() {
    // The cast gives null for a missing server as well as for one of another class, and at end of
    // file there is no current format; both end the command with nothing changed.
    auto* table = dynamic_cast<FORMAT*>(server().is_object() ? server().object_value() : nullptr);
    if (!table || table->eof()) return false;
    formatlist_cpp::status("Creating Default Format");
    if (table->ISFORMATEXIST(table->get(names::FORMAT::Fld::FMTID())) &&
        !util::ui().yes_no_box(Value(this), "Default Format", "Format allready exist\r\nDo you want to overwrite it"))
        return false;
    // Only the symbol CREATEFMT is borrowed from the report class's names; the message goes to the
    // format table.
    rt::send(*table, names::TBWINFMTREPORTAC::Msg::CREATEFMT());
    rt::send(Value(grid()), gui::msg::REFRESH());
    formatlist_cpp::status("Completed");
    return true;
}

bool FORMATDESCBROWSER::COPYFORMAT() {
    auto* table = dynamic_cast<FORMAT*>(server().is_object() ? server().object_value() : nullptr);
    if (!table || table->eof()) return false;
    formatlist_cpp::status("Copying Format");
    // Appending moves the table to the new record, so the position is kept here for the return to
    // the original. For the same reason the type, layout, description and lines are all read
    // before APPENDRECORD.
    const int recno = table->recno();
    const Value g(grid());
    // Keeps the grid from following the table to the new record and back. Success and failure both
    // pass the matching RESETNOTIFICATION below, so no return may be put between the two.
    rt::send(g, dbf::msg::SUSPENDNOTIFICATION());
    const Value type = table->get(names::FORMAT::Fld::FMTSR());
    const Value layout = table->get(names::FORMAT::Fld::FMTLINEINO());
    // The master row keeps its description in FMTBLOCK. "Copy of " takes 8 of the 40 characters,
    // leaving 32: a description of 35 characters loses its last 3.
    const std::string description =
        ("Copy of " + rt::string_or_empty(table->get(names::FORMAT::Fld::FMTBLOCK()))).substr(0, 40);
    const rt::Array lines = formats::load_format_lines(table->get(names::FORMAT::Fld::FMTID()));
    // An id of 0 means that no record was added; the commit and the writing of the lines are then
    // skipped, and the error box below uses the same 0 to choose its text.
    const int32_t id = table->APPENDRECORD(type, Value(description), Value(""), layout);
    bool done = id != 0;
    if (done) {
        table->COMMITANDUNLOCK();
        done = formats::write_format(type, Value(id), Value(lines), Value(false)) == formats::FormatWrite::Written;
    }
    table->go_to(recno);
    rt::send(g, dbf::msg::RESETNOTIFICATION());
    rt::send(g, gui::msg::REFRESH());
    if (!done) {
        util::ui().error_box(Value(this), id == 0 ? "The format could not be copied: no new format could be added"
                                                  : "The lines of the copy could not be written");
        formatlist_cpp::status("");
        return false;
    }
    formatlist_cpp::status("Completed");
    return true;
}

bool FORMATDESCBROWSER::VARLIST() {
    const Value s = server();
    // The document type of the current row selects the variables shown. Without a server the
    // window gets an empty code.
    const Value code =
        s.is_object() ? rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTSR())}) : Value("");
    Value w(rt::create(names::formats_windows::cls::VARWINDOW(), {GOMAINWINDOW, Value(), Value(), code}));
    rt::send(w, gui::msg::SHOW());
    return true;
}

Value FORMATDESCBROWSER::TBEXIT(rt::Args a) {
    using formatlist_cpp::visible;
    const Value editor = FORMATEDITWINDOW;
    if (editor.is_object()) {
        const Value detail = rt::access(editor, names::ui::TBFORM::Msg::TBDETAILWINDOW());
        // Refuses to close the list while the editor or its detail window is still on screen.
        if (visible(editor) || visible(detail)) return Value(false);
        if (detail.is_object()) rt::send(detail, gui::msg::DESTROY());
        // The line table is reached through the editor's detail browser, so it is fetched and
        // closed before the editor is destroyed.
        const Value lines =
            rt::access(rt::access(editor, names::ui::TBFORM::Msg::TBDETAILBROWSER()), gui::msg::SERVER());
        if (AUTOCLOSESERVER && lines.is_object()) rt::send(lines, dbf::msg::CLOSE());
        if (auto* e = dynamic_cast<gui::Element*>(editor.object_value()); e && e->alive())
            rt::send(editor, gui::msg::DESTROY());
        FORMATEDITWINDOW = Value();
        // If the editor was the current form, the description form takes its place, so the base
        // class does not go on to close a window that is already destroyed.
        if (TBWINDOW.object_value() == editor.object_value()) TBWINDOW = FORMATDESCWINDOW;
    }
    return ui::TBTABLE::TBEXIT(a);
}

const rt::Class& FORMATDESCBROWSER::static_class() {
    using L = FORMATDESCBROWSER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<L> d("FORMATDESCBROWSER", ui::TBTABLE::static_class());
        d.creatable()
            .declared();
        const rt::Class& built = d.build();
        // These methods keep their state in the list's MPATH, MFILENAME and OPARAMWINDOW, which is
        // why the class declares those members though no method here uses them.
        formats_windows::add_list_exchange_methods(const_cast<rt::Class&>(built));
        return built;
    }();
    return c;
}
