/*
 * Carries the two dialogs that take report definitions out to a folder and bring them back in,
 * plus the hook that puts the export command on the main window. Each INIT builds its window from
 * the constant tables at the top. In the export window PBREPCODE fills two parallel arrays, the
 * pick list sets ticks in the second, and PBOK reads those ticks, so PBREPCODE has to come first.
 * In the import window leaving the path edit runs the folder check, while PBOK reads the edits
 * again by itself. Progress text goes to the owner window through status.
 */
#include "designer/windows/report/exchangewin.h"

#include "designer/report/exchange.h"
#include "designer/report/runcommands.h"
#include "designer/windows/names.msg.h"
#include "designer/windows/report/exchangewin.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/framework/datawin.names.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace EXPORTWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kCaps = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr ui::ControlDecl kControls[] = {
    {100, "", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Path", {7, 9, 50, 10}},
    {101, "ODCEXPORTPATH", &uic::TBFOLDERDIALOGSLE, ControlKind::Edit, "", {60, 7, 170, 13}, gui::WS_BORDER, "Path"},
    {102, "", &uic::TBFIXEDTEXT, ControlKind::Text, "Client Code", {7, 27, 50, 10}},
    {103, "ODCREPCLCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 25, 40, 13}, kCaps, "Client Code"},
    {104, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Ok", {70, 48, 50, 14}, 0, "Ok"},
    {105, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Cancel", {125, 48, 50, 14}, 0, "Cancel"},
    {106,
     "OCCPBREPCODE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Report Code",
     {180, 48, 50, 14},
     0,
     "Report Code"},
};
constexpr ui::WindowDecl kWindow{"ExportWindow", {0, 0, 240, 70}, "Export Report", {"MS Shell Dlg", 8}, kControls};
}  // namespace EXPORTWINDOW_decl

namespace IMPORTWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kCaps = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr ui::ControlDecl kControls[] = {
    {100, "", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Path", {7, 9, 50, 10}},
    {101, "ODCIMPORTPATH", &uic::TBFOLDERDIALOGSLE, ControlKind::Edit, "", {60, 7, 170, 13}, gui::WS_BORDER, "Path"},
    {102, "", &uic::TBFIXEDTEXT, ControlKind::Text, "Client Code", {7, 27, 50, 10}},
    {103, "ODCREPCLCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 25, 40, 13}, kCaps, "Client Code"},
    {104, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Ok", {125, 48, 50, 14}, 0, "Ok"},
    {105, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Cancel", {180, 48, 50, 14}, 0, "Cancel"},
};
constexpr ui::WindowDecl kWindow{"ImportWindow", {0, 0, 240, 70}, "Import Data", {"MS Shell Dlg", 8}, kControls};
}  // namespace IMPORTWINDOW_decl

namespace exchangewin_cpp {

// The labels and buttons in bold, as the exchange windows show them.
void bold_labels(ui::TBDATAWINDOW& w) {
    const Value font = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& name : {names::EXPORTWINDOW::Ctl::OCCPBOK(), names::EXPORTWINDOW::Ctl::OCCPBCANCEL(),
                                   names::EXPORTWINDOW::Ctl::OCCPBREPCODE()}) {
        Value c = ui::control(w, name);
        // A control that isn't found is skipped: the import window declares no OCCPBREPCODE but
        // runs this same loop, under the names the export window gives the two buttons both have.
        if (c.is_object()) rt::assign(c, gui::msg::FONT(), font);
    }
}
std::string value(ui::TBDATAWINDOW& w, const rt::Symbol& name) {
    return rt::string_or_empty(rt::access(ui::control(w, name), gui::msg::TEXTVALUE()));
}
void status(ui::TBDATAWINDOW& w, const char* text) {
    Value owner = rt::access(w, gui::msg::OWNER());
    if (owner.is_object()) rt::try_send(owner, gui::msg::STATUSMESSAGE(), {Value(text)});
}

}  // namespace exchangewin_cpp

using namespace exchangewin_cpp;

// ---- Export -------------------------------------------------------------------------

Value EXPORTWINDOW::INIT(rt::Args a) {
    begin(EXPORTWINDOW_decl::kWindow, a);
    bold_labels(*this);
    finish(EXPORTWINDOW_decl::kWindow, a);
    return Value();
}

// Starts both arrays afresh, so ticks from an earlier pick are lost. Row n of REPARRAY and row n
// of REPRNGARRAY describe the same definition; the two must be filled together.
Value EXPORTWINDOW::PBREPCODE(rt::Args) {
    REPARRAY = rt::Array();
    REPRNGARRAY = rt::Array();
    for (const designer::DefinitionEntry& e : designer::definition_list()) {
        REPARRAY.add(Value(rt::Array{Value(e.text)}));
        REPRNGARRAY.add(Value(rt::Array{Value(e.key), Value(false)}));
    }
    if (REPARRAY.empty()) {
        util::ui().error_box(Value(this), "No Item Exist");
        return Value();
    }
    // The list shows REPARRAY and records the choice in REPRNGARRAY: a ticked row turns from {key,
    // false} into {key, true}, which is what PBOK looks for.
    util::ui().select_rows_at(Value(this), REPARRAY, REPRNGARRAY, "Report Code List", gui::make_point({0, 0}), 12, 1);
    return Value();
}

bool EXPORTWINDOW::PBOK(rt::Args) {
    std::vector<std::string> keys;
    for (const Value& r : REPRNGARRAY) {
        const rt::Array row = r.array_value();
        if (rt::is_true(row.get(2))) keys.push_back(rt::string_or_empty(row.get(1)));
    }
    // Also the way out when PBREPCODE was never run, since REPRNGARRAY is then still empty.
    if (keys.empty()) {
        util::ui().error_box(Value(this), "Select Report Code");
        return false;
    }
    status(*this, "Exporting Data");
    std::string why;
    if (!designer::export_definitions(
            designer::exchange_folder(value(*this, names::EXPORTWINDOW::Ctl::ODCEXPORTPATH())), keys,
            value(*this, names::EXPORTWINDOW::Ctl::ODCREPCLCODE()), &why)) {
        // Takes back the progress text before the reason is shown.
        status(*this, "");
        util::ui().error_box(Value(this), "The definitions could not be exported:\r\n" + why);
        return false;
    }
    status(*this, "Completed...");
    return true;
}

Value EXPORTWINDOW::PBCANCEL(rt::Args) { return DESTROY({}); }

// ---- Import -------------------------------------------------------------------------

Value IMPORTWINDOW::INIT(rt::Args a) {
    begin(IMPORTWINDOW_decl::kWindow, a);
    bold_labels(*this);
    finish(IMPORTWINDOW_decl::kWindow, a);
    return Value();
}

Value IMPORTWINDOW::SHOW(rt::Args a) {
    Value r = ui::TBDATAWINDOW::SHOW(a);
    // Cleared after the base SHOW has returned, so whatever that call does to the flag doesn't
    // outlast it.
    LEDITCHANGEOFF = false;  // STARTEDITCHANGE
    return r;
}

// Runs the check of the control being left. The base handles the event first; gaining focus ends
// there, losing it passes the control on to LASTCONTROLVALIDATION. An event of another type leaves
// f null and is validated with a nil control.
Value IMPORTWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    if (f && f->gotfocus) return Value();
    return LASTCONTROLVALIDATION({f ? f->control : Value(), Value(false), Value(this)});
}

Value IMPORTWINDOW::TBSLEVALID_IMPORTPATH(rt::Args a) {
    const std::string typed = rt::alltrim(rt::string_or_text(a[0]));
    // Forgotten before the checks, so a failed or empty path can't leave the folder of an earlier
    // success behind.
    TMREPTBL = Value();
    if (typed.empty()) return Value(false);
    const std::string folder = designer::exchange_folder(typed);
    std::string client;
    if (!designer::exchange_client_code(folder, &client)) {
        util::ui().error_box(Value(this), "No Exported File at Specified Location");
        return Value(false);
    }
    TMREPTBL = Value(folder);
    // Replaces whatever code stands in the edit; it can still be changed before PBOK, which reads
    // the edit.
    rt::assign(ui::control(*this, names::IMPORTWINDOW::Ctl::ODCREPCLCODE()), gui::msg::TEXTVALUE(), Value(client));
    return Value(true);
}

// Works from the path edit and not from TMREPTBL, so the same folder can be imported a second time
// even though the first import cleared TMREPTBL.
bool IMPORTWINDOW::PBOK(rt::Args) {
    const std::string folder = designer::exchange_folder(value(*this, names::IMPORTWINDOW::Ctl::ODCIMPORTPATH()));
    if (!designer::has_exchange_details(folder)) {
        util::ui().error_box(Value(this), "Exported Files not at Specified Location");
        return false;
    }
    status(*this, "Please Wait Importing Data...");
    Value self(this);
    // The callback decides for a definition that already exists: true overwrites it, false keeps
    // the one there.
    designer::import_definitions(
        folder, value(*this, names::IMPORTWINDOW::Ctl::ODCREPCLCODE()),
        [&](const std::string& rep, const std::string& name) { return designer::ask_overwrite(self, rep, name); });
    status(*this, "Completed...");
    TMREPTBL = Value();
    return true;
}

Value IMPORTWINDOW::PBCANCEL(rt::Args) { return DESTROY({}); }

const rt::Class& EXPORTWINDOW::static_class() {
    // Built once, on the first call; later calls return the same class.
    static const rt::Class& c =
        ui::window_class<EXPORTWINDOW>("EXPORTWINDOW", ui::TBDATAWINDOW::static_class(), EXPORTWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& IMPORTWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<IMPORTWINDOW>("IMPORTWINDOW", ui::TBDATAWINDOW::static_class(), IMPORTWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

namespace designer_windows {

void add_exchange_commands(const rt::Class& main_window) {
    // The class object itself is changed here, so main_window must refer to one that was not
    // defined const.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (main.find_method(names::designer_windows::msg::EXPORTDATA())) return;
    main.add_method(names::designer_windows::msg::EXPORTDATA(), [](rt::Object& m, rt::Args) {
        // Calling static_class first makes sure the class has been built before is_class looks it
        // up by name; if it isn't found, the main window itself is returned.
        const rt::Symbol cls = EXPORTWINDOW::static_class().name();
        if (!rt::is_class(cls)) return rt::Value(&m);
        rt::Ref<rt::Object> w = designer::make_called(m, cls);
        return rt::send(*w, gui::msg::SHOW());
    });
}

}  // namespace designer_windows
