/*
 * Opens the accounts list of stored print formats in number order and runs its commands: edit,
 * default lines, copy, export and import. The toolbar sends commands as symbols, which reach the
 * C++ methods through the class's method table; register_accounts_format_list adds the exchange
 * commands to that table after the class is built. The commands work on the current row of the
 * list's server, so one that moves the cursor has to put it back. TBWINDOW and TBWINDOWSYM hold
 * the entry form in use and the class to make it from, and CHANGEWINDOW changes the two together.
 * The path and file name entered in the export window stay in MPATH and MFILENAME, where
 * EXPORTSTART reads them.
 */
#include "formats/windows/accformatlist.h"

#include "core/paramrows.h"
#include "core/ui.h"
#include "formats/exchange/exformat.h"
#include "formats/exchange/textexport.h"
#include "formats/exchange/textimport.h"
#include "formats/print/fmtreportac.names.h"
#include "formats/store/doctypes.h"
#include "formats/store/loader.h"
#include "formats/store/writer.h"
#include "formats/windows/accformatlist.names.h"
#include "formats/windows/names.cls.h"
#include "formats/windows/names.fn.h"
#include "formats/windows/names.msg.h"
#include "formats/windows/names.value.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "settings/names.cls.h"
#include "ui/core/names.value.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace FORMATDESCBROWSERAC_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"Sr.", &names::FORMAT::Fld::FMTSR, 4},
    {"Description", &names::FORMAT::Msg::FMTDESC, 40},
    {"ID", &names::FORMAT::Fld::FMTID, 3},
    // Padded: the column's width is not taken from the first row's value.
    {"Type", ui::block("{|s| PadR(s:FMTTYPEDESC, 15)}"), 15},
};

constexpr int kWidth = 625;
// COPYFORMAT cuts the copy's description to this length, the same 40 as the Description column's
// width above.
constexpr size_t kDescriptionLength = 40;

}  // namespace FORMATDESCBROWSERAC_decl

namespace accformatlist_cpp {

// A value that is not a number counts as 0.
int32_t whole(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.as_long()) : 0; }

// Nil, a value that is no GUI element and an element already destroyed all give false, so callers
// can test a window slot without checking it first and may send to the window once this is true.
bool is_kind(const Value& v, rt::Symbol cls) {
    auto* e = v.is_object() ? dynamic_cast<gui::Element*>(v.object_value()) : nullptr;
    return e && e->alive() && rt::is_instance_of(*e, cls);
}

// Reads by message, so the server need not be a FORMAT object, unlike in DEFAULTFMT and
// COPYFORMAT, which cast to it.
Value field(const Value& s, rt::Symbol name) { return rt::send(s, dbf::msg::FIELDGET(), {Value(name)}); }

}  // namespace accformatlist_cpp

Value FORMATDESCBROWSERAC::POSTINIT(rt::Args a) {
    using namespace FORMATDESCBROWSERAC_decl;
    // A server passed as the third argument is used as it is; without one the list makes its own
    // FORMAT.
    Value s = a[2].is_object() ? a[2] : Value(rt::create(names::settings::cls::FORMAT()));
    // The order is set before GOTOP, since the first record depends on the order in force.
    rt::send(s, dbf::msg::SETORDER(), {names::FORMAT::Tag::FMT_MST()});
    rt::send(s, dbf::msg::GOTOP());
    // The default options name the same order tag as SETORDER above; change the two together.
    const Value options =
        a[3].is_nil() ? Value(rt::Array{Value(true), Value(false), Value(), names::FORMAT::Tag::FMT_MST()}) : a[3];
    // The list starts with the description form as its entry form; EDITFORMAT switches to the
    // block editor when needed.
    TBWINDOWSYM = Value(names::formats_windows::cls::FORMATDESCAC());
    set_list_caption("Format Desc List");
    ui::use_columns(Value(grid()), s, kColumns);
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], options, Value(kWidth), Value(), Value(), Value(), Value(), Value(),
                                  Value(), Value(true), Value(true), Value(true)});
}

Value FORMATDESCBROWSERAC::SHOW(rt::Args a) {
    Value r = ui::TBTABLE::SHOW(a);
    // The list may no longer be alive when the base SHOW returns, so its toolbar is touched only
    // after this check.
    if (alive()) TBTOOLBARDISABLE({Value(names::ui::TBTABLE::Msg::TBORDER())});
    return r;
}

Value FORMATDESCBROWSERAC::ADDTOOLBAR(rt::Args a) {
    // A toolbar that already has buttons is left alone; a second pass would add the five commands
    // again.
    if (NTBBUTTONS > 0) return Value(true);
    // Wide enough for "Remove" and "Modify" in the toolkit's font.
    TBTBWIDTH = 43;
    ui::TBTABLE::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    auto add = [this](const char* caption, rt::Symbol command, const char* tip) {
        TBTOOLBARADD({Value(caption), Value(command), Value(tip)});
    };
    // Each symbol here must match a method name of the class, because a click sends it to the
    // list. The symbol for Import comes from the class names' scope, as the command and the import
    // window class are spelled alike; add_exchange_methods enters the method under that same
    // symbol.
    add("&Edit", ::names::FORMATDESCBROWSERAC::Msg::EDITFORMAT(), "Edit Format");
    add("Expor&t", names::formats_windows::msg::EXPORTFORMAT(), "Export Format");
    add("&Default", ::names::FORMATDESCBROWSERAC::Msg::DEFAULTFMT(), "Add Default Format");
    add("&Copy", ::names::FORMATDESCBROWSERAC::Msg::COPYFORMAT(), "Copy Format");
    add("&Import", names::formats_windows::cls::IMPORTFORMAT(), "Import Format");
    TBTOOLBARSHOW({});
    return Value(true);
}

Value FORMATDESCBROWSERAC::CHANGEWINDOW(rt::Args a) {
    using accformatlist_cpp::is_kind;
    // The form in use is kept in the slot of its own kind, so that each is
    // made once whatever the order the two are opened in.
    if (is_kind(TBWINDOW, names::formats_windows::cls::FORMATEDITORAC())) {
        FORMATEDITWINDOW = TBWINDOW;
    } else if (is_kind(TBWINDOW, names::formats_windows::cls::FORMATDESCAC())) {
        FORMATDESCWINDOW = TBWINDOW;
    }
    const bool editor = a[0].is_symbol() && a[0].symbol_value() == names::formats_windows::value::FORMATEDIT();
    // The slot is empty until its form has been made. On the first "&Edit", for example, the
    // description form moves to FORMATDESCWINDOW, TBWINDOW becomes nil and TBWINDOWSYM names
    // FORMATEDITORAC as the class to make.
    TBWINDOW = editor ? FORMATEDITWINDOW : FORMATDESCWINDOW;
    TBWINDOWSYM =
        Value(editor ? names::formats_windows::cls::FORMATEDITORAC() : names::formats_windows::cls::FORMATDESCAC());
    return Value(true);
}

Value FORMATDESCBROWSERAC::EDITFORMAT(rt::Args) {
    // The switch comes before TBMODIFY, which works with the form that TBWINDOW and TBWINDOWSYM
    // name at that moment.
    CHANGEWINDOW({Value(names::formats_windows::value::FORMATEDIT())});
    TBMODIFY({});
    // No format to open (an empty list, a form that could not be made):
    // Add, Modify and View stay with the description form.
    if (!accformatlist_cpp::is_kind(TBWINDOW, names::formats_windows::cls::FORMATEDITORAC()) ||
        !rt::is_true(rt::send(TBWINDOW, gui::msg::ISVISIBLE())))
        CHANGEWINDOW({Value(names::formats_windows::cls::FORMATDESC())});
    return Value(true);
}

bool FORMATDESCBROWSERAC::DEFAULTFMT() {
    Value s = server();
    auto* table = dynamic_cast<FORMAT*>(s.is_object() ? s.object_value() : nullptr);
    // Returns false without a message when the server is not a FORMAT or no row is current.
    if (!table || ISEOF()) return false;
    const Value id = table->get(names::FORMAT::Fld::FMTID());
    // The question is asked only if the format already has lines; one without lines gets its
    // default lines at once. Answering No leaves the stored lines untouched.
    if (table->ISFORMATEXIST(id) &&
        !util::ui().yes_no_box(Value(this), "Default Format", "Format allready exist\r\nDo you want to overwrite it"))
        return false;
    rt::send(s, names::TBWINFMTREPORTAC::Msg::CREATEFMT());
    if (ui::TBBROWSER* g = grid()) g->REFRESH({Value(names::ui_core::value::RETAINCURRENTROW())});
    return true;
}

bool FORMATDESCBROWSERAC::COPYFORMAT() {
    using namespace accformatlist_cpp;
    Value s = server();
    auto* table = dynamic_cast<FORMAT*>(s.is_object() ? s.object_value() : nullptr);
    if (!table || ISEOF()) return false;
    formats::exchange::status_message("Copying Format");
    // Appending moves the cursor to the new row, so the record number is kept to return to the
    // format that was copied.
    const Value record = rt::send(s, dbf::msg::RECNO());
    // Notifications stay off while the cursor moves, which keeps the browser from following it.
    // RESETNOTIFICATION below must be reached on every path, so failures are only noted in copy
    // and written and are reported after it; do not return in between.
    rt::send(s, dbf::msg::SUSPENDNOTIFICATION());
    // The fields and lines are read before APPENDRECORD, as get reads the current row, which
    // afterwards is the new one.
    const Value type = table->get(names::FORMAT::Fld::FMTSR());
    const Value id = table->get(names::FORMAT::Fld::FMTID());
    const Value kind = table->get(names::FORMAT::Fld::FMTLINEINO());
    // "Copy of " takes 8 characters, so a description of the full 40 keeps its first 32 and loses
    // the last 8.
    const std::string description =
        ("Copy of " + rt::rtrim(table->FMTDESC())).substr(0, FORMATDESCBROWSERAC_decl::kDescriptionLength);
    const rt::Array lines = formats::load_format_lines(id);
    // A number of 0 or less means that no row was added, as when no format number is left.
    const int32_t copy = table->APPENDRECORD(type, Value(description), Value(""), kind);
    bool written = false;
    if (copy > 0) {
        // The new master row is committed and unlocked before its lines are written under the new
        // number.
        table->COMMITANDUNLOCK();
        written = formats::UPDATEFORMAT(type, Value(copy), Value(lines));
    }
    rt::send(s, dbf::msg::GOTO(), {record});
    rt::send(s, dbf::msg::RESETNOTIFICATION());
    if (ui::TBBROWSER* g = grid()) g->REFRESH({Value(names::ui_core::value::RETAINCURRENTROW())});
    if (copy <= 0) {
        formats::exchange::status_message("");
        util::ui().error_box(Value(this), "The format could not be copied: no new format could be added");
        return false;
    }
    // The master row was committed above, so the message gives its description and ID for the user
    // to find it.
    if (!written) {
        formats::exchange::status_message("");
        util::ui().error_box(Value(this), "The lines of the format could not be written to its copy " +
                                              rt::alltrim(description) + " (ID " + std::to_string(copy) + ")");
        return false;
    }
    formats::exchange::status_message("Completed");
    return true;
}

// MPATH and MFILENAME must be set beforehand, as EXPORTUPDATEPARAM does. An empty file name
// exports to the exchange table EXFORMAT.DBF in that path; a name such as "rcpt" writes the text
// file rcpt.PRN there. Returns false when no row is current.
Value FORMATDESCBROWSERAC::EXPORTSTART(rt::Args) {
    Value s = server();
    if (ISEOF()) return Value(false);
    const Value type = accformatlist_cpp::field(s, names::FORMAT::Fld::FMTSR());
    const int id = accformatlist_cpp::whole(accformatlist_cpp::field(s, names::FORMAT::Fld::FMTID()));
    return Value(formats::exchange::export_listed_format(rt::string_or_empty(type), id, MPATH, MFILENAME,
                                                         GETFMTBLOCKSAC({type, Value(0)})));
}

rt::Array FORMATDESCBROWSERAC::GETBLOCKID(rt::Args a) { return rt::Array{Value(rt::string_or_empty(a[1]))}; }

// Text and count are passed by reference and added to, not started afresh, so a caller can collect
// several blocks by calling once for each. If the first argument is not a DBFSERVER, both stay as
// they were.
Value FORMATDESCBROWSERAC::GETONEBLOCK(rt::Args a) {
    auto* table = a[0].is_object() ? dynamic_cast<DBFSERVER*>(a[0].object_value()) : nullptr;
    if (!table) return Value();
    std::string text = rt::string_or_empty(a[4]);
    long count = a[5].is_number() ? static_cast<long>(a[5].as_long()) : 0;
    for (const Value& block : GETBLOCKID({a[1], a[3]}))
        formats::exchange::append_stored_block(*table, accformatlist_cpp::whole(a[2]), rt::string_or_empty(block), text,
                                               count);
    // The loop works on local copies; these two stores hand the results back to the caller's
    // variables.
    rt::store(a, 4, Value(text));
    rt::store(a, 5, Value(static_cast<int32_t>(count)));
    return Value();
}

Value FORMATDESCBROWSERAC::IMPORTFORMAT(rt::Args) {
    rt::Ref<rt::Object> w = rt::create(names::formats_windows::cls::IMPORTFORMATAC(), {GOMAINWINDOW});
    return rt::send(*w, gui::msg::SHOW());
}

// Closes the block editor, which the list may hold in either of two places, before the framework
// closes the form in use. False means the list stays open.
Value FORMATDESCBROWSERAC::TBEXIT(rt::Args a) {
    using accformatlist_cpp::is_kind;
    // The editor is in TBWINDOW while it is the entry form and otherwise in its slot, so both
    // places are looked at.
    Value editor = is_kind(TBWINDOW, names::formats_windows::cls::FORMATEDITORAC()) ? TBWINDOW : FORMATEDITWINDOW;
    if (is_kind(editor, names::formats_windows::cls::FORMATEDITORAC())) {
        // An editor still on the screen, or its line form, stops the exit before anything is
        // destroyed.
        if (rt::is_true(rt::send(editor, gui::msg::ISVISIBLE()))) return Value(false);
        const Value line_form = rt::access(editor, names::ui::TBFORM::Msg::TBDETAILWINDOW());
        if (is_kind(line_form, names::ui_framework::cls::TBFORM()) &&
            rt::is_true(rt::send(line_form, gui::msg::ISVISIBLE())))
            return Value(false);
        rt::send(editor, names::ui::TBFORM::Msg::TBDETAILDESTROY());
        // The server is fetched while the editor still exists, since it is reached through the
        // editor's detail browser. It is closed only if the list closes its servers itself.
        const Value data =
            rt::access(rt::access(editor, names::ui::TBFORM::Msg::TBDETAILBROWSER()), gui::msg::SERVER());
        if (AUTOCLOSESERVER && data.is_object()) rt::try_send(data, dbf::msg::CLOSE());
        rt::send(editor, gui::msg::DESTROY());
        // If the editor was the form in use, TBWINDOW is emptied so that the base TBEXIT does not
        // meet a destroyed window.
        if (TBWINDOW.is_object() && TBWINDOW.object_value() == editor.object_value()) TBWINDOW = Value();
    }
    FORMATEDITWINDOW = Value();
    // The framework closes the form in use; the description form is that
    // one whenever it exists.
    if (!TBWINDOW.is_object() && is_kind(FORMATDESCWINDOW, names::formats_windows::cls::FORMATDESCAC()))
        TBWINDOW = FORMATDESCWINDOW;
    Value r = ui::TBTABLE::TBEXIT(a);
    // If the base refuses the exit, the list lives on and keeps its description form.
    if (rt::is_true(r)) FORMATDESCWINDOW = Value();
    return r;
}

rt::Array FORMATDESCBROWSERAC::GETFMTBLOCKSAC(rt::Args a) {
    return formats_windows::accounts_format_blocks(a[0], a[1]);
}

const rt::Class& FORMATDESCBROWSERAC::static_class() {
    using L = FORMATDESCBROWSERAC;
    static const rt::Class& c = rt::ClassDef<L>("FORMATDESCBROWSERAC", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- FORMATDESCAC, EFORMATDESCACSLE, IMPORTFORMATAC -------------------------------------

const rt::Class& FORMATDESCAC::static_class() {
    // The static's initialiser runs once, so the layout is registered a single time and before the
    // class can create a form.
    static const rt::Class& c = []() -> const rt::Class& {
        ui::register_layout(formats_windows::accounts_description_layout());
        return rt::ClassDef<FORMATDESCAC>("FORMATDESCAC", FORMATDESC::static_class()).creatable().build();
    }();
    return c;
}

Value EFORMATDESCACSLE::PREINIT(rt::Args a) {
    Value r = EFORMATDESCSLE::PREINIT(a);
    // Set after the base PREINIT, so that this pick list stands whatever the base has put there.
    TBTABLESYM = Value(names::formats_windows::cls::FORMATDESCBROWSERAC());
    return r;
}

const rt::Class& EFORMATDESCACSLE::static_class() {
    static const rt::Class& c = rt::ClassDef<EFORMATDESCACSLE>("EFORMATDESCACSLE", EFORMATDESCSLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value IMPORTFORMATAC::INIT(rt::Args a) {
    // These members are set before the base INIT so that it already finds the accounts lookup,
    // list and text mode.
    description_lookup = &names::formats_windows::cls::EFORMATDESCACSLE;
    description_list = &names::formats_windows::cls::FORMATDESCBROWSERAC;
    accounts_text = true;
    return IMPORTFORMAT::INIT(a);
}

const rt::Class& IMPORTFORMATAC::static_class() {
    static const rt::Class& c = rt::ClassDef<IMPORTFORMATAC>("IMPORTFORMATAC", IMPORTFORMAT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

namespace formats_windows {

rt::Array accounts_format_blocks(const Value& doc_type, const Value&) {
    // The type is trimmed because a table field may come padded with blanks. A type without
    // blocks, such as "ZZ", gives the single row {"First Line", "FirstLine"}, so the result is not
    // empty.
    rt::Array blocks = formats::format_blocks(rt::alltrim(rt::string_or_empty(doc_type)));
    if (blocks.empty()) blocks.add(Value(rt::Array{Value("First Line"), Value("FirstLine")}));
    return blocks;
}

namespace accformatlist_cpp {

Value GETFMTBLOCKSAC(rt::Args a) { return Value(accounts_format_blocks(a[0], a[1])); }

// The exchange's own commands, and in their place the accounts list's
// export (its blocks by GETFMTBLOCKSAC, each stored under its own name)
// and import window.
void add_exchange_methods() {
    // static_class hands out a const class, and the cast allows methods to be added after it is
    // built.
    auto& c = const_cast<rt::Class&>(FORMATDESCBROWSERAC::static_class());
    // The general exchange commands go in first, so that the accounts versions added below under
    // the same names take their place.
    formats_windows::add_list_exchange_methods(c);
    using L = FORMATDESCBROWSERAC;
    // The cast relies on these methods being entered only in this class's table, so the receiver
    // is an accounts list or derived from one.
    auto self = [](rt::Object& o) -> L& { return static_cast<L&>(o); };
    c.add_method(names::formats_windows::msg::EXPORTUPDATEPARAM(), [self](rt::Object& o, rt::Args a) {
        L& list = self(o);
        // The window may be passed as an argument; otherwise the one remembered in OPARAMWINDOW is
        // read.
        const Value w = a[0].is_object() ? a[0] : list.OPARAMWINDOW;
        auto entered = [&w](rt::Symbol name) {
            return rt::string_or_empty(rt::send(w, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(name)}));
        };
        list.MPATH = entered(::names::FORMATDESCBROWSERAC::Msg::MPATH());
        list.MFILENAME = entered(::names::FORMATDESCBROWSERAC::Msg::MFILENAME());
        // A path of blanks counts as empty. Returning false leaves the export window open for
        // another try.
        if (rt::alltrim(list.MPATH).empty()) {
            core::ui().error_box(GOMAINWINDOW, "Please Specify Path");
            return Value(false);
        }
        list.EXPORTSTART({});
        return Value(true);
    });
    c.add_method(names::formats_windows::msg::EXPORTSTART(),
                 [self](rt::Object& o, rt::Args a) { return self(o).EXPORTSTART(a); });
    // GETBLOCKID returns an Array, which is wrapped here because methods in the table return a
    // Value.
    c.add_method(names::formats_windows::msg::GETBLOCKID(),
                 [self](rt::Object& o, rt::Args a) { return Value(self(o).GETBLOCKID(a)); });
    c.add_method(names::formats_windows::msg::GETONEBLOCK(),
                 [self](rt::Object& o, rt::Args a) { return self(o).GETONEBLOCK(a); });
    c.add_method(names::formats_windows::cls::IMPORTFORMAT(),
                 [self](rt::Object& o, rt::Args a) { return self(o).IMPORTFORMAT(a); });
}

}  // namespace accformatlist_cpp

void register_accounts_format_list() {
    accformatlist_cpp::add_exchange_methods();
    // A function already registered under this name is kept, so a repeated call does not enter it
    // twice.
    if (!rt::is_function(names::formats_windows::fn::GETFMTBLOCKSAC()))
        rt::register_function("GETFMTBLOCKSAC", &accformatlist_cpp::GETFMTBLOCKSAC);
}

}  // namespace formats_windows
