/*
 * Runs the parameter dialog for exporting or importing vouchers and passes the user's choices to
 * the transfer functions. SHOW stores the direction in SR, restores the saved folder and series
 * and opens the dialog; POSTINIT fills its series list, and UPDATEPARAM reads the entries back,
 * runs the transfer and saves the folder and series. SR has to be set first, because it decides
 * which flag and which transfer are used. During a run, progress texts come back through status()
 * to the dialog and the application's status bar.
 */
#include "accounts/windows/transfer/vouchertransfer.h"

#include "accounts/names.control.h"
#include "accounts/windows/transfer/names.cls.h"
#include "accounts/windows/transfer/names.msg.h"
#include "accounts/windows/transfer/vouchertransfer.names.h"
#include "core/globalconst.names.h"
#include "core/paramrows.h"
#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "trade/names.control.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/params.h"

using rt::Value;

namespace transferdialog_cpp {

std::string without_closing_separator(std::string f) {
    f = rt::alltrim(f);
    if (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
    return f;
}

// Anything that is not a date, such as a field left unset, becomes day 0.
int32_t transfer_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }

}  // namespace transferdialog_cpp

using namespace transferdialog_cpp;

using accounts::transfer::TransferChoice;

// Gathers the current members into the settings for one run, so UPDATEPARAM must have stored the
// dialog's entries before this is called.
TransferChoice FASTIMPORT::choice() {
    TransferChoice c;
    // Padded to three characters to match the width of stored series: "JV" becomes "JV ".
    c.series = rt::padr(rt::string_or_empty(MVTSERIES), 3);
    c.from = transfer_day(IDATE);
    c.to = transfer_day(LDATE);
    // Only the flag of the current direction counts; the other may still hold its default. A flag
    // that is not logical is taken as false on the next line.
    const Value& flag = rt::alltrim(rt::string_or_empty(SR)) == "I" ? MIMPORTED : MEXPORTED;
    c.include = flag.is_logical() && flag.logical_value();
    c.folder = rt::string_or_empty(MFILENAME);
    // The callback holds a bare pointer to this object, so the choice must not be used after the
    // dialog object is gone.
    c.status = [this](const std::string& t) { status(t); };
    return c;
}

// Keeps the text in CCAPTION, shows it in the dialog's bottom row if that control can be found,
// and always passes it to the application's status text.
void FASTIMPORT::status(const std::string& text) {
    CCAPTION = Value(text);
    // OPARAMWINDOW is set by the made callback in SHOW; until then there is no control to update.
    if (OPARAMWINDOW.is_object()) {
        Value ctl = rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                             {Value(::names::FASTIMPORT::Msg::CCAPTION())});
        if (ctl.is_object()) rt::assign(ctl, gui::msg::CAPTION(), Value(text));
    }
    core::ui().status_text(text);
}

// Returns whether the parameter dialog ended with a true result. Any direction other than "I" is
// treated as export, here as well as in choice() and UPDATEPARAM.
bool FASTIMPORT::SHOW(const Value& direction, const Value& caption, const Value& owner) {
    // Cleared first, so that whatever the restore does not fill stays blank instead of keeping
    // values from an earlier SHOW.
    MFILENAME = Value(""), MVTSERIES = Value("");
    // The order, folder and then series, has to match the values that UPDATEPARAM saves under the
    // same name.
    RESTPARAMSOFCLASSUSER(Value(this), Value("RezuExp.Rep"),
                          {Value(::names::FASTIMPORT::Msg::MFILENAME()), Value(::names::FASTIMPORT::Msg::MVTSERIES())});
    MFILENAME = Value(without_closing_separator(rt::string_or_empty(MFILENAME)));
    SR = direction;
    const bool import = rt::alltrim(rt::string_or_empty(direction)) == "I";
    // The dates come from the global settings each time, not from the user's saved set; without a
    // setting the field starts empty.
    IDATE = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::IDATE(), Value::empty_date());
    LDATE = util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LDATE(), Value::empty_date());
    return rt::is_true(core::show_param_dialog(
        {.owner = owner,
         .rows = {{.row = 1,
                   .col = 2,
                   .caption = Value("Series :"),
                   .caption_width = 7,
                   .field = ::names::FASTIMPORT::Msg::MVTSERIES(),
                   .field_width = 25,
                   .value = MVTSERIES,
                   .kind = core::ParamKind::ComboBox},
                  {.row = 2,
                   .col = 2,
                   .caption = Value("From:"),
                   .caption_width = 7,
                   .field = names::accounts::control::IDATE(),
                   .field_width = 9,
                   .value = IDATE},
                  {.row = 2,
                   .col = 20,
                   .caption = Value("UpTo:"),
                   .caption_width = 6,
                   .field = names::trade::control::LDATE(),
                   .field_width = 9,
                   .value = LDATE},
                  {.row = 3,
                   .col = 2,
                   .caption = Value(import ? "Include Already Imported Vouchers" : "Include Already Exported Vouchers"),
                   .caption_width = 25,
                   .field = import ? ::names::FASTIMPORT::Msg::MIMPORTED() : ::names::FASTIMPORT::Msg::MEXPORTED(),
                   .field_width = 1,
                   .value = Value(false),
                   .kind = core::ParamKind::CheckBox},
                  {.row = 4,
                   .col = 2,
                   .caption = Value("Export Path"),
                   .caption_width = 12,
                   .field = ::names::FASTIMPORT::Msg::MFILENAME(),
                   .field_width = 35,
                   .value = Value(rt::padr(rt::string_or_empty(MFILENAME), 50)),
                   .kind = core::ParamKind::Edit,
                   .editor = core::ParamEditor::Folder},
                  {.row = 5,
                   .col = 2,
                   .caption = Value(" "),
                   .caption_width = 35,
                   .field = ::names::FASTIMPORT::Msg::CCAPTION(),
                   .field_width = 35,
                   .value = Value(""),
                   .kind = core::ParamKind::Text}},
         .draw = {caption, Value(rt::Array{Value(0), Value(0)}), Value(this)},
         .made = [this](const Value& w) { OPARAMWINDOW = w; }}));
}

// Fills the series box with one pair per voucher type, the name to show and the series it stands
// for, such as "Journal" and "JV ". If the control or the table is not available, the box is left
// as it is.
Value FASTIMPORT::POSTINIT(const Value& dialog) {
    Value combo =
        rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(::names::FASTIMPORT::Msg::MVTSERIES())});
    auto types = tables::open_checked(names::tables_accounts::cls::VNTYPE(), Value(), true);
    if (combo.is_object() && types && types->used()) {
        rt::Array entries;
        for (types->go_top(); !types->eof(); types->skip(1))
            entries.add(
                Value(rt::Array{types->get(names::VNTYPE::Fld::VTNAME()), types->get(names::VNTYPE::Fld::VTSERIES())}));
        rt::send(combo, gui::msg::FILLUSING(), {Value(entries)});
        // The saved series is set after the fill, when the entries it refers to are in the list.
        if (!rt::alltrim(rt::string_or_empty(MVTSERIES)).empty()) rt::assign(combo, gui::msg::VALUE(), MVTSERIES);
    }
    tables::close_table(types);
    return Value();
}

// Returning false keeps the dialog open so that the user can correct the entry; true lets it
// finish. Without a series nothing is stored, run or saved.
bool FASTIMPORT::UPDATEPARAM(const Value& dialog) {
    const Value series = rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                  {Value(::names::FASTIMPORT::Msg::MVTSERIES())});
    if (rt::alltrim(rt::string_or_empty(series)).empty()) {
        core::ui().error_box(GOMAINWINDOW, "Select Voucher Series");
        Value combo = rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                               {Value(::names::FASTIMPORT::Msg::MVTSERIES())});
        if (combo.is_object()) rt::send(combo, gui::msg::SETFOCUS());
        return false;
    }
    MVTSERIES = series;
    IDATE =
        rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(::names::FASTIMPORT::Msg::IDATE())});
    LDATE = rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(names::trade::control::LDATE())});
    // The edit was given a value padded to 50 characters, so the blanks must come off before the
    // text can serve as a folder.
    MFILENAME = Value(rt::alltrim(rt::string_or_empty(rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                                               {Value(::names::FASTIMPORT::Msg::MFILENAME())}))));
    if (rt::alltrim(rt::string_or_empty(SR)) == "I") {
        MIMPORTED = Value(rt::is_true(rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                               {Value(::names::FASTIMPORT::Msg::MIMPORTED())})));
        // The result is not looked at: after a failed run, which has shown its own message, the
        // folder and series are still saved and the dialog still finishes.
        IMPORTTRANSACTION();
    } else {
        MEXPORTED = Value(rt::is_true(rt::send(dialog, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(),
                                               {Value(::names::FASTIMPORT::Msg::MEXPORTED())})));
        EXPORTTRANSACTION();
    }
    // Done after the run, so the transfer gets the folder as typed, while the saved text has no
    // closing separator.
    MFILENAME = Value(without_closing_separator(rt::string_or_empty(MFILENAME)));
    SAVEPARAMSUSER(Value("RezuExp.Rep"), {MFILENAME, MVTSERIES});
    return true;
}

Value FASTIMPORT::EXPORTTRANSACTION() {
    const auto r = accounts::transfer::export_vouchers(choice());
    if (!r.error.empty()) core::ui().error_box(GOMAINWINDOW, r.error);
    return Value(r.error.empty());
}

// Shows up to two messages: one for an error of the run and one naming the vouchers left out.
// Vouchers left out do not make the result false; only an error does.
Value FASTIMPORT::IMPORTTRANSACTION() {
    const auto r = accounts::transfer::import_vouchers(choice());
    if (!r.error.empty()) core::ui().error_box(GOMAINWINDOW, r.error);
    if (!r.unbalanced.empty()) {
        std::string list;
        // The separator goes before every entry but the first, giving "A, B" without a trailing
        // comma.
        for (const std::string& v : r.unbalanced) list += (list.empty() ? "" : ", ") + v;
        core::ui().error_box(GOMAINWINDOW, "Vouchers not imported, their debits and credits differ: " + list);
    }
    return Value(r.error.empty());
}

// The class description is built on the first call and shared by all later ones.
const rt::Class& FASTIMPORT::static_class() {
    using F = FASTIMPORT;
    static const rt::Class& c = rt::ClassDef<F>("FASTIMPORT").creatable().declared().build();
    return c;
}

namespace accounts_windows {

// Extends a class that is already built, so that every object of the main window's class answers
// both commands. The loop handles the two directions alike; they differ only in name, direction
// letter and caption.
void add_transfer_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    for (auto [name, dir, caption] :
         {std::tuple{"EXPORTTRAN", "E", "Export Transaction"}, std::tuple{"IMPORTTRAN", "I", "Import Transaction"}}) {
        if (main.find_method(rt::Symbol(name))) continue;
        // The handler runs long after this loop has ended, so it captures its own copies of the
        // texts.
        const std::string d = dir, cap = caption;
        main.add_method(rt::Symbol(name), [d, cap](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> f = rt::try_create(names::accounts_windows_transfer::cls::FASTIMPORT(),
                                                   {Value(&m), Value(false), Value(false)});
            if (!f) return Value();
            // Assigned only where the window has such a member, and before SHOW, so the window
            // already refers to the dialog object while it is open.
            if (rt::is_access(m, names::accounts_windows_transfer::msg::CALLCLASS()))
                rt::assign(m, names::accounts_windows_transfer::msg::CALLCLASS(), Value(f));
            rt::send(*f, gui::msg::SHOW(), {Value(d), Value(cap), Value(&m)});
            return Value();
        });
    }
}

}  // namespace accounts_windows
