/*
 * Runs a modal editor for the text of one letter type and stores it in the data folder. SHOW takes
 * the type's code, prepare and GETLETTXT load the saved text and build three lists of
 * placeholders, and the buttons choose which of them fills the single list box. A click in that
 * box puts the placeholder into the text. Saving writes the text as .TXT and the script made from
 * it as .DBT. RTNVAL carries the outcome back to the caller of SHOW: true only after a save.
 */
#include "exchange/windows/mailing/lettext.h"

#include <fstream>
#include <sstream>

#include "exchange/mailing/letters/script.h"
#include "exchange/mailing/letters/types.h"
#include "exchange/windows/mailing/lettext.names.h"
#include "exchange/windows/mailing/names.cls.h"
#include "platform/gui/edit.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/menudecl.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace LETTEXTWINDOW_decl {
using gui::ControlKind;
// Rectangles are left, top, width, height: the text area ends at 4 + 262 = 266 and the right
// column runs from 270 to 372, inside a window 376 wide. A control moved or widened must keep
// within these bounds. ES_WANTRETURN lets Enter start a new line in the text instead of pressing a
// default button.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMTEXTAREA",
     &uic::TBRICHEDIT,
     ControlKind::RichEdit,
     "",
     {4, 4, 262, 206},
     gui::WS_BORDER | gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_VSCROLL,
     "Letter Text"},
    {101,
     "ODCMDISPLIST",
     &uic::TBLISTBOX,
     ControlKind::ListBox,
     "",
     {270, 4, 102, 146},
     gui::WS_BORDER | gui::WS_VSCROLL,
     "Placeholders"},
    {102,
     "OCCPBCLIENTDTL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "F11->Client Detail",
     {270, 154, 102, 13},
     0,
     "Client Detail"},
    {103,
     "OCCPBPARAMETER",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "F10->Parameter  ",
     {270, 168, 102, 13},
     0,
     "Parameter"},
    {104,
     "OCCPBPRINTERCODE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "F9->PrinterCode  ",
     {270, 182, 102, 13},
     0,
     "Printer Code"},
    {105, "OCCPBSAVE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Save", {270, 197, 50, 13}, 0, "Save"},
    {106, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {322, 197, 50, 13}, 0, "Exit"},
};
constexpr ui::WindowDecl kWindow{"LetTextWindow", {0, 0, 376, 214}, "Letter Format", {"MS Shell Dlg", 8}, kControls};
constexpr ui::MenuRow kEdit[] = {{.id = 14462, .caption = "Cut", .name = "CUT"},
                                 {.id = 14463, .caption = "Copy", .name = "COPY"},
                                 {.id = 14464, .caption = "Paste", .name = "PASTE"}};
constexpr ui::MenuRow kBar[] = {{.id = 14461, .caption = "&Edit ", .name = "_EDIT", .popup = kEdit}};
constexpr ui::MenuDecl kMenu{names::exchange_windows_mailing::cls::LETTERMENU, "LetterMenu", kBar, false};
}  // namespace LETTEXTWINDOW_decl

namespace lettext_cpp {

// The file written aside and given its name only once whole; FALSE when it
// could not be.
bool write_whole(const std::string& file, const std::string& text) { return os::write_file_whole(file, text).ok(); }

}  // namespace lettext_cpp

using namespace lettext_cpp;

Value LETTEXTWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

Value LETTERMENU::INIT(rt::Args) {
    gui::MENU::INIT({Value(LETTEXTWINDOW_decl::kMenu.resource)});
    ui::register_menu_items(*this, LETTEXTWINDOW_decl::kMenu);
    return Value();
}

// The function-local static makes the registration run once, on the first call, with the menu's
// layout registered before the class is built.
const rt::Class& LETTERMENU::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        ui::register_menu_layout(LETTEXTWINDOW_decl::kMenu);
        return rt::ClassDef<LETTERMENU>("LETTERMENU", gui::MENU::static_class()).creatable().build();
    }();
    return c;
}

Value LETTEXTWINDOW::INIT(rt::Args a) {
    begin(LETTEXTWINDOW_decl::kWindow, a, true);
    // The text area's context menu is a LETTERMENU created for this window; its rows bear the
    // names of the CUT, COPY and PASTE methods below.
    rt::assign(ctl(Ctl::ODCMTEXTAREA()), gui::msg::CONTEXTMENU(),
               Value(rt::create(names::exchange_windows_mailing::cls::LETTERMENU())));
    finish(LETTEXTWINDOW_decl::kWindow, a);
    return Value();
}

// The order matters: GETLETTXT reads PRINTCL and MFILENAME, so both are set before it. RTNVAL
// starts as false, so a window closed by any way other than a save does not report an earlier one.
void LETTEXTWINDOW::prepare(bool print_client, const std::string& code) {
    RTNVAL = false;
    PRINTCL = print_client;
    MFILENAME = code;
    if (!PRINTCL) rt::send(ctl(Ctl::OCCPBCLIENTDTL()), gui::msg::HIDE());
    GETLETTXT({});
}

// Each list holds pairs of caption and value. A parameter F01 with the prompt Product becomes
// {Product, &_F01_&}, the holder that goes into the text.
Value LETTEXTWINDOW::GETLETTXT(rt::Args) {
    DPROMPTARR = rt::Array();
    for (const mailing::letters::Parameter& p : mailing::letters::parameters(MFILENAME))
        DPROMPTARR.add(Value(rt::Array{Value(p.prompt), Value("&_" + p.field + "_&")}));
    PPROMPTARR = rt::Array();
    for (auto [caption, holder] :
         {std::pair{"Expended On ", "&_EXP_&"}, std::pair{"Expended Off ", "&_EXP_OFF_&"},
          std::pair{"Compress On ", "&_COMPRESS_&"}, std::pair{"Compress Off ", "&_COMP_OFF_&"},
          std::pair{"UnderLine On", "&_UL_&"}, std::pair{"UnderLine Off", "&_UL_OFF_&"}})
        PPROMPTARR.add(Value(rt::Array{Value(caption), Value(holder)}));
    // Both arrays are emptied even without client data, so nothing stays from an earlier call. A
    // client prompt's value is its position counted from 1, not a holder; insert_current looks the
    // field up at that position in CSFIELDARR, so prompts and fields must keep the same order.
    CSPROMPTARR = rt::Array();
    CSFIELDARR = rt::Array();
    if (PRINTCL) {
        const auto& prompts = mailing::letters::client_prompts();
        for (size_t i = 0; i < prompts.size(); ++i)
            CSPROMPTARR.add(Value(rt::Array{Value(prompts[i]), Value(static_cast<int64_t>(i + 1))}));
        for (const mailing::letters::ClientField& f : mailing::letters::client_fields())
            CSFIELDARR.add(Value(rt::Array{Value(f.name), Value(f.type), Value(f.width), Value(f.decimals)}));
    }
    std::string text;
    const std::string file = mailing::letters::type_file(MFILENAME, ".TXT");
    if (!file.empty() && os::is_file(file)) {
        // Binary mode keeps the CR LF line ends exactly as they were saved.
        std::ifstream in(os::resolve(file), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    // Assigned even when no file was found: a new type then starts with an empty text rather than
    // the one shown before.
    rt::assign(ctl(Ctl::ODCMTEXTAREA()), gui::msg::TEXTVALUE(), Value(text));
    return Value(true);
}

// a[0] goes on to the base dialog, a[1] tells whether client fields are offered and a[3] is the
// type's code. The result is RTNVAL, read after the dialog has ended, not the number given to
// ENDDIALOG.
Value LETTEXTWINDOW::SHOW(rt::Args a) {
    prepare(rt::is_true(a[1]), rt::string_or_empty(a[3]));
    ui::TBDIALOGWINDOW::SHOW({a[0]});
    return Value(RTNVAL);
}

// Replaces whatever list was shown. The second element of each pair, a text or a number, becomes
// the item's value, and insert_current tells the lists apart by that kind alone.
void LETTEXTWINDOW::fill(const rt::Array& pairs) {
    auto* list = ui::as<gui::LISTBOX>(ctl(Ctl::ODCMDISPLIST()));
    if (!list) return;
    list->CLEAR({});
    for (const Value& p : pairs) list->add_item(rt::string_or_empty(p.array_value().get(1)), p.array_value().get(2));
}

Value LETTEXTWINDOW::PBPARAMETER(rt::Args) {
    fill(DPROMPTARR);
    return Value(true);
}
Value LETTEXTWINDOW::PBCLIENTDTL(rt::Args) {
    fill(CSPROMPTARR);
    return Value(true);
}
Value LETTEXTWINDOW::PBPRINTERCODE(rt::Args) {
    fill(PPROMPTARR);
    return Value(true);
}

void LETTEXTWINDOW::insert_current() {
    auto* list = ui::as<gui::LISTBOX>(ctl(Ctl::ODCMDISPLIST()));
    auto* area = ui::as<gui::EDIT>(ctl(Ctl::ODCMTEXTAREA()));
    // current() counts from 1, and below 1 no item is chosen; items() is indexed from 0, hence the
    // minus one.
    if (!list || !area || list->current() < 1) return;
    const Value v = list->items()[static_cast<size_t>(list->current() - 1)].value;
    std::string holder;
    // A number is a client field's position: 2 takes the second row of CSFIELDARR, and a field
    // named CITY there would give &_CSCITY_&. A position outside the array leaves the holder empty
    // and the text untouched.
    if (v.is_number()) {
        const size_t n = static_cast<size_t>(v.number_value());
        if (n >= 1 && n <= CSFIELDARR.size())
            holder = "&_CS" + rt::string_or_empty(CSFIELDARR.get(n).array_value().get(1)) + "_&";
    } else {
        holder = rt::string_or_empty(v);
    }
    if (!holder.empty()) area->replace_selection(holder);
}

// The base handles the click first, and its result is what the caller gets, whether or not a
// placeholder was inserted.
Value LETTEXTWINDOW::LISTBOXCLICK(gui::EVENT* e) {
    const Value r = ui::TBDIALOGWINDOW::LISTBOXCLICK(e);
    insert_current();
    return r;
}

// Every refusal returns before RTNVAL is set and before the dialog ends, so the user keeps the
// window and the typed text.
Value LETTEXTWINDOW::PBSAVE(rt::Args) {
    CSTR = rt::string_or_empty(rt::access(ctl(Ctl::ODCMTEXTAREA()), gui::msg::TEXTVALUE()));
    const std::string txt = mailing::letters::type_file(MFILENAME, ".TXT"),
                      dbt = mailing::letters::type_file(MFILENAME, ".DBT");
    // An empty path means the code cannot name a file; code_path_fault supplies the message.
    if (txt.empty()) {
        util::ui().error_box(Value(this), mailing::letters::code_path_fault(MFILENAME));
        return Value(false);
    }
    if (!CSTR.empty()) {
        std::vector<mailing::letters::ClientField> fields;
        // Turns the rows back into the records GETCODESTR takes, in the order GETLETTXT stored
        // them: name, type, width, decimals. Without client data the list is empty.
        for (const Value& f : CSFIELDARR) {
            const rt::Array r = f.array_value();
            fields.push_back({rt::string_or_empty(r.get(1)), rt::string_or_empty(r.get(2)),
                              static_cast<int>(r.get(3).number_value()), static_cast<int>(r.get(4).number_value())});
        }
        // Both files or the user is told: a type is never stored with a
        // template its letters cannot print.
        if (!write_whole(txt, CSTR) || !write_whole(dbt, mailing::letters::GETCODESTR(CSTR, MFILENAME, fields))) {
            util::ui().error_box(Value(this), "The letter text of " + rt::alltrim(MFILENAME) +
                                                  " could not be saved in the data folder.");
            return Value(false);
        }
    } else {
        // Saving an empty text removes both files and still counts as a save. Blanks or line ends
        // alone are not empty and are written.
        for (const std::string& f : {txt, dbt})
            if (os::is_file(f)) os::erase_file(f);
    }
    // Set before the dialog ends, since SHOW hands this value to its caller.
    RTNVAL = true;
    if (alive()) ENDDIALOG({Value(1)});
    return Value(true);
}

Value LETTEXTWINDOW::CUT(rt::Args) {
    auto* area = ui::as<gui::EDIT>(ctl(Ctl::ODCMTEXTAREA()));
    return Value(area && area->cut());
}

Value LETTEXTWINDOW::COPY(rt::Args) {
    auto* area = ui::as<gui::EDIT>(ctl(Ctl::ODCMTEXTAREA()));
    return Value(area && area->copy());
}

Value LETTEXTWINDOW::PASTE(rt::Args) {
    auto* area = ui::as<gui::EDIT>(ctl(Ctl::ODCMTEXTAREA()));
    return Value(area && area->paste());
}

// Leaves both files as they are and drops the changes without asking; the false result tells the
// caller that nothing was saved.
Value LETTEXTWINDOW::PBEXIT(rt::Args) {
    RTNVAL = false;
    if (alive()) ENDDIALOG({Value(0)});
    return Value(true);
}

const rt::Class& LETTEXTWINDOW::static_class() {
    static const rt::Class& c = ui::window_class<LETTEXTWINDOW>("LETTEXTWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                                                LETTEXTWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
