/*
 * Puts up the export and import dialogs for stored formats and hands what was entered to
 * formats::exchange, which does the actual work. The export side is a set of functions added to a
 * list class at run time, with the list itself holding their state: the dialog's window, the
 * folder and the file name. Accepted values are copied from the window into the list first, and
 * the request is then built from the list and its server's current row. The import side is an
 * object of its own: INIT takes the owner, SHOW opens the dialog, the description check records
 * the format picked, and PUSHOKBUTTON gathers everything for the import run.
 */
#include "formats/windows/formatexchange.h"

#include "accounts/names.var.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "formats/exchange/exformat.h"
#include "formats/exchange/textexport.h"
#include "formats/names.msg.h"
#include "formats/windows/accformatlist.h"
#include "formats/windows/accformatlist.names.h"
#include "formats/windows/formatexchange.names.h"
#include "formats/windows/formatlist.names.h"
#include "formats/windows/names.cls.h"
#include "formats/windows/names.control.h"
#include "formats/windows/names.msg.h"
#include "formats/windows/register.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "settings/format.names.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/framework/datawin.names.h"
#include "util/context.h"

namespace formats_windows {

namespace formatexchange_cpp {

using rt::Value;

// A value that is no number, such as an empty one, counts as 0, so callers need no check of their
// own before using a field or an argument as an int.
int whole(const Value& v) { return v.is_number() ? static_cast<int>(v.as_int()) : 0; }

// What the window holds in the field of that name.
std::string entered(const Value& window, rt::Symbol field) {
    // The symbol must be the one the row was declared with under .field, since the window finds
    // the value by it.
    return rt::string_or_empty(rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(field)}));
}

// The member the list keeps its export folder in: either side's format
// list's own (a list of another class given these methods names it alike).
const rt::Symbol& path_member(const rt::Object& list) {
    // A class derived from FORMATDESCBROWSERAC matches the cast too. The symbol serves both as the
    // list's member and as the dialog's field name, so opening, reading back and exporting must
    // all get it from here.
    return dynamic_cast<const FORMATDESCBROWSERAC*>(&list) ? names::FORMATDESCBROWSERAC::Msg::MPATH()
                                                           : names::FORMATDESCBROWSER::Msg::MPATH();
}

// Only opens the dialog. The window is modeless, so nothing entered is known on return;
// list_export_update_param fetches the values later. Both edits start from the list's members, so
// a second export offers the folder and file name accepted before. The .made step keeps the window
// in the list's OPARAMWINDOW, where the update finds it when it is handed none.
Value list_export_format(rt::Object& list, rt::Args) {
    return core::show_param_dialog(
        {.owner = rt::access(list, gui::msg::OWNER()),
         .modeless = true,
         .rows = {{.row = 1,
                   .col = 2,
                   .caption = Value("Export Path"),
                   .caption_width = 12,
                   .field = path_member(list),
                   .field_width = 35,
                   .value = Value(rt::string_or_empty(rt::access(list, path_member(list)))),
                   .spec = DBFSERVER::spec(names::core::cls::CHARACTER50()),
                   .kind = core::ParamKind::Edit,
                   .editor = core::ParamEditor::Folder},
                  {.row = 2,
                   .col = 2,
                   .caption = Value("File Name (If want to Export as Text File)"),
                   .caption_width = 35,
                   .field = ::names::IMPORTFORMAT::Msg::MFILENAME(),
                   .field_width = 15,
                   .value = Value(rt::string_or_empty(rt::access(list, ::names::IMPORTFORMAT::Msg::MFILENAME()))),
                   .spec = DBFSERVER::spec(names::core::cls::CHARACTER12()),
                   .kind = core::ParamKind::Edit}},
         .draw = {Value("Export Format"), gui::make_point({0, 1}), Value(&list), Value(), Value("Export")},
         .made = [&list](const Value& w) { rt::assign(list, ::names::IMPORTFORMAT::Msg::OPARAMWINDOW(), w); }});
}

// The format the list's server stands on, into the list's folder and file.
formats::exchange::FormatExport export_request(rt::Object& list) {
    // The server is asked at the time of the request, not when the dialog opened: if the list has
    // moved from format 12 to format 15 in between, 15 is exported.
    const Value server = rt::access(list, gui::msg::SERVER());
    auto field = [&](rt::Symbol name) { return rt::send(server, dbf::msg::FIELDGET(), {Value(name)}); };
    return {.doc_type = rt::string_or_empty(field(names::FORMAT::Fld::FMTSR())),
            .id = whole(field(names::FORMAT::Fld::FMTID())),
            .folder = rt::string_or_empty(rt::access(list, path_member(list))),
            .text_file = rt::string_or_empty(rt::access(list, ::names::IMPORTFORMAT::Msg::MFILENAME()))};
}

// Exports at once from what the list already holds: no window is read, so the folder and file name
// must have been set before. It calls export_format directly, where the update goes through
// run_export, and answers true in every case.
Value list_export_start(rt::Object& list, rt::Args) {
    const formats::exchange::FormatExport r = export_request(list);
    formats::exchange::export_format(r.doc_type, r.id, r.folder, r.text_file);
    return Value(true);
}

Value list_export_update_param(rt::Object& list, rt::Args a) {
    // The window passed in wins; without one, the window kept when the dialog was made is used.
    const Value w = a[0].is_object() ? a[0] : rt::access(list, ::names::IMPORTFORMAT::Msg::OPARAMWINDOW());
    // Both members must be written before export_request runs, because it reads the folder and
    // file name from the list and not from the window. Built earlier, the request would carry the
    // previous values.
    rt::assign(list, path_member(list), Value(entered(w, path_member(list))));
    rt::assign(list, ::names::IMPORTFORMAT::Msg::MFILENAME(),
               Value(entered(w, ::names::IMPORTFORMAT::Msg::MFILENAME())));
    // Only a refused export answers false; every other ending counts as done.
    return Value(formats::exchange::run_export(export_request(list)) != formats::exchange::ExportEnd::Refused);
}

// Needs nothing from the list: the two strings go straight to the lookup, and an argument that is
// no string goes as an empty one.
Value list_get_block_id(rt::Object&, rt::Args a) {
    return Value(formats::exchange::stored_blocks_of(rt::string_or_empty(a[0]), rt::string_or_empty(a[1])));
}

// Arguments 4 and 5 run both ways: they bring the text and count so far and take back the new
// ones, so a caller can gather several blocks by passing the same two variables each time. If the
// first argument is no DBFSERVER, the answer is empty and both stay untouched.
Value list_get_one_block(rt::Object&, rt::Args a) {
    auto* server = a[0].is_object() ? dynamic_cast<DBFSERVER*>(a[0].object_value()) : nullptr;
    if (!server) return Value();
    std::string text = rt::string_or_empty(a[4]);
    // A caller that has not set its count yet starts from 0.
    long count = a[5].is_number() ? static_cast<long>(a[5].as_int()) : 0;
    formats::exchange::append_old_block(*server, rt::string_or_empty(a[1]), whole(a[2]), rt::string_or_empty(a[3]),
                                        text, count);
    // The call above worked on local copies; without these two stores the caller would keep its
    // old text and count.
    rt::store(a, 4, Value(text));
    rt::store(a, 5, Value(static_cast<int32_t>(count)));
    return Value();
}

Value list_import_format(rt::Object&, rt::Args) {
    // The owner is the main window, not the list the message was sent to. INIT receives it as its
    // first argument.
    rt::Ref<rt::Object> w = rt::create(names::formats_windows::cls::IMPORTFORMAT(), {GOMAINWINDOW});
    return rt::send(*w, gui::msg::SHOW());
}

}  // namespace formatexchange_cpp

// The functions take a plain rt::Object, so any list class can be given them, provided it answers
// SERVER, OWNER, MFILENAME, OPARAMWINDOW and the member path_member names.
void add_list_exchange_methods(rt::Class& list_class) {
    using namespace formatexchange_cpp;
    list_class.add_method(names::formats_windows::msg::EXPORTFORMAT(), &list_export_format);
    list_class.add_method(names::formats_windows::msg::EXPORTUPDATEPARAM(), &list_export_update_param);
    list_class.add_method(names::formats_windows::msg::EXPORTSTART(), &list_export_start);
    list_class.add_method(names::formats_windows::msg::GETBLOCKID(), &list_get_block_id);
    list_class.add_method(names::formats_windows::msg::GETONEBLOCK(), &list_get_one_block);
    // The class's symbol doubles as the message name here: sending IMPORTFORMAT to a list opens
    // that class's dialog.
    list_class.add_method(names::formats_windows::cls::IMPORTFORMAT(), &list_import_format);
}

void add_main_window_commands(const rt::Class& main_window) {
    // add_method changes the class, while the reference arrives const, hence the cast.
    const_cast<rt::Class&>(main_window)
        .add_method(names::formats_windows::cls::IMPORTFORMAT(), [](rt::Object& w, rt::Args) {
            // Where the class is not registered, the command does nothing; the window is returned
            // either way.
            if (rt::is_class(names::formats_windows::cls::IMPORTFORMAT()))
                rt::send(Value(rt::create(names::formats_windows::cls::IMPORTFORMAT(), {Value(&w)})), gui::msg::SHOW());
            return Value(&w);
        });
}

}  // namespace formats_windows

// ---- IMPORTFORMAT --------------------------------------------------------------------------

using rt::Value;

const rt::Class& IMPORTFORMAT::static_class() {
    using I = IMPORTFORMAT;
    // Built once, on the first call. The message UPDATEPARAM is bound to PUSHOKBUTTON, so a search
    // for a C++ method of the message's name finds none.
    static const rt::Class& c =
        rt::ClassDef<I>("IMPORTFORMAT").creatable().declared().method("UPDATEPARAM", &I::PUSHOKBUTTON).build();
    return c;
}

Value IMPORTFORMAT::INIT(rt::Args a) {
    // Must run before SHOW, which passes OWNER on to the dialog.
    OWNER = a[0];
    return Value(this);
}

// Opens the dialog with empty edits and Windows preselected. The group's values follow the order
// of its buttons, "D" for DOS and "W" for Windows, so the two lists must be changed together.
Value IMPORTFORMAT::SHOW(rt::Args) {
    using core::ParamKind;
    // The description's lookup opens the format list as its pick list: a
    // plain edit while the program has no format list.
    const bool with_lookup = description_lookup && description_list && rt::is_class(description_lookup()) &&
                             rt::is_class(description_list());
    // The radio buttons come before their group, which takes the buttons
    // drawn before it.
    return core::show_param_dialog(
        {.owner = OWNER,
         .modeless = true,
         .rows = {{.row = 1,
                   .col = 2,
                   .caption = Value("Import From"),
                   .caption_width = 12,
                   .field = ::names::IMPORTFORMAT::Msg::MFILENAME(),
                   .field_width = 35,
                   .value = Value(""),
                   .spec = DBFSERVER::spec(names::core::cls::CHARACTER80()),
                   .kind = ParamKind::Edit,
                   .editor = core::ParamEditor::FileOpen},
                  {.row = 2,
                   .col = 2,
                   .caption = Value("Import As"),
                   .caption_width = 12,
                   .field = ::names::IMPORTFORMAT::Msg::MFMTDESC(),
                   .field_width = 35,
                   .value = Value(""),
                   .spec = DBFSERVER::spec(names::core::cls::CHARACTER40()),
                   .kind = ParamKind::Edit,
                   .actual = with_lookup ? core::ParamName(description_lookup()) : core::ParamName()},
                  {.row = 4,
                   .col = 2,
                   .caption = Value("DOS"),
                   .caption_width = 7,
                   .field = names::formats_windows::control::MDOSFORMAT(),
                   .field_width = 1,
                   .value = Value(false),
                   .spec = DBFSERVER::spec(names::core::cls::LOGICALFS()),
                   .kind = ParamKind::RadioButton},
                  {.row = 4,
                   .col = 11,
                   .caption = Value("Windows"),
                   .caption_width = 10,
                   .field = names::formats_windows::control::MWINFORMAT(),
                   .field_width = 1,
                   .value = Value(true),
                   .spec = DBFSERVER::spec(names::core::cls::LOGICALFS()),
                   .kind = ParamKind::RadioButton},
                  {.row = 3,
                   .col = 1,
                   .caption = Value("Import From"),
                   .caption_width = 5,
                   .field = ::names::IMPORTFORMAT::Msg::MFORMATTYPE(),
                   .field_width = 20,
                   .value = Value(""),
                   .spec = DBFSERVER::spec(names::core::cls::CHARACTER1()),
                   .kind = ParamKind::RadioGroup,
                   .extra = Value(rt::Array{Value("D"), Value("W")}),
                   .extra_lines = 1}},
         .draw = {Value("Import Format"), gui::make_point({0, 1}), Value(this), Value(), Value("")},
         .made = [this](const Value& w) { OPARAMWINDOW = w; },
         .drawn =
             [](const Value& w) {
                 // Sent with try_send because the control is a plain edit when there is no lookup,
                 // and such an edit need not know CREATETABLE.
                 Value lookup = rt::send(w, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                                         {Value(::names::IMPORTFORMAT::Msg::MFMTDESC())});
                 if (lookup.is_object()) rt::try_send(lookup, names::reports::msg::CREATETABLE());
                 rt::try_send(w, names::ui::TBDATAWINDOW::Msg::STARTEDITCHANGE());
                 // The assignment is made only where the window's class accepts it; other windows
                 // are left as they are.
                 if (w.is_object() && rt::is_assign(*w.as_object(), names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK()))
                     rt::assign(w, names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK(), Value(true));
             }});
}

// Remembers which format the description was picked from, taken from the row the pick list's
// server stands on. Without a server the earlier type, number and blocks stay as they were. It
// never rejects the entry.
Value IMPORTFORMAT::TBSLEVALID_MFMTDESC(rt::Args a) {
    Value server = a[1].is_object() ? rt::access(a[1], names::accounts::var::TBSERVER()) : Value();
    if (server.is_object()) {
        MFMTSR = rt::string_or_empty(rt::send(server, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTSR())}));
        Value id = rt::send(server, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTID())});
        MFMTID = id.is_number() ? static_cast<int32_t>(id.as_int()) : 0;
        Value blocks = rt::try_send(server, names::formats::msg::GETFMTBLOCKS()).value_or(Value());
        // Replaced on each pick, with an empty array if the server gives no blocks, so those of an
        // earlier format do not linger.
        BLOCKSARRAY = blocks.is_array() ? blocks.array_value() : rt::Array();
    }
    return Value(true);
}

bool IMPORTFORMAT::PUSHOKBUTTON(const Value& window) {
    const Value w = window.is_object() ? window : OPARAMWINDOW;
    MFILENAME = formats_windows::formatexchange_cpp::entered(w, ::names::IMPORTFORMAT::Msg::MFILENAME());
    MFMTDESC = formats_windows::formatexchange_cpp::entered(w, ::names::IMPORTFORMAT::Msg::MFMTDESC());
    // The kind comes from the radio group alone; the fields of the two buttons are not read.
    MFORMATTYPE = formats_windows::formatexchange_cpp::entered(w, ::names::IMPORTFORMAT::Msg::MFORMATTYPE());
    // Type and number are not in the window: they are those TBSLEVALID_MFMTDESC last stored. The
    // result of the import run is the method's answer.
    return formats::exchange::run_import({.file = MFILENAME,
                                          .description = MFMTDESC,
                                          .kind = MFORMATTYPE,
                                          .doc_type = MFMTSR,
                                          .id = MFMTID,
                                          .accounts_text = accounts_text});
}
