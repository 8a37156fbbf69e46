/*
 * Shows a small dialog of store settings, passes them to a companion program and stores them in
 * the global constants. INIT builds the controls from the tables below and POSTINIT fills them
 * from GOGLOBALCONST. PBEXPORT reads them back, tries to start the companion, saves the values
 * whether or not it started, and closes the window. PBEXIT closes it without saving.
 */
#include "exchange/windows/exppelldata.h"

#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "exchange/windows/exppelldata.names.h"
#include "exchange/windows/names.fn.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/rezu.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace EXPPELLDATA_decl {

using gui::ControlKind;
// Store id and name are turned to capitals as they are typed, and the text scrolls sideways when
// it is longer than the field.
constexpr uint32_t kEdit = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// A pure drop-down list: the user can pick an entry but not type one.
constexpr uint32_t kCombo = gui::CBS_DROPDOWNLIST;

// The second entry of each row is the member name by which the code finds the control, so it must
// match the names used through Ctl. The kind matters beyond creation: INIT chooses by it which
// controls get the bold font.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMSTOREID", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {54, 3, 66, 15}, kEdit, "Store Id"},
    {101, "ODCMSTORENAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {54, 22, 66, 14}, kEdit, "Store Name"},
    {102, "ODCMCMBQTY", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {56, 40, 64, 35}, kCombo, ""},
    {103,
     "ODCMONLYMASTER",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Upload Master Data",
     {8, 62, 84, 11},
     0,
     "Upload Master Data"},
    {104, "OCCPBEXPORT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Export", {40, 77, 40, 14}, 0, ""},
    {105, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {84, 77, 40, 14}, 0, ""},
    {106, "ODCSC_BHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Store ID", {8, 4, 46, 12}},
    {107, "ODCSC_BHNO1", &uic::TBFIXEDTEXT, ControlKind::Text, "Store Name", {8, 23, 46, 11}},
    {108, "ODCTXTOPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Qty Format", {8, 44, 44, 10}},
};
constexpr ui::WindowDecl kWindow{"EXPPELLDATA", {0, 0, 134, 101}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};

}  // namespace EXPPELLDATA_decl

namespace exppelldata_cpp {

Value ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// A missing control gives an empty Value, which PBEXPORT then turns into an empty string or false.
Value value_of(const Value& c) { return c.is_object() ? rt::access(c, gui::msg::VALUE()) : Value(); }

void set_value(const Value& c, const Value& v) {
    if (c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
}

}  // namespace exppelldata_cpp

namespace exchange_windows {

// The work on single controls stands between begin and finish: it looks them up by member name, so
// begin has to come first.
Value EXPPELLDATA::INIT(rt::Args a) {
    using namespace exppelldata_cpp;
    begin(EXPPELLDATA_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    // Buttons, labels and the check box become bold; the edit fields and the combo box keep the
    // font they have.
    for (const ui::ControlDecl& c : EXPPELLDATA_decl::kControls)
        if (c.kind == gui::ControlKind::PushButton || c.kind == gui::ControlKind::Text ||
            c.kind == gui::ControlKind::CheckBox)
            rt::assign(ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    // The combo box is tied to a one-character field, matching its codes "C" and "Q", and the
    // check box to a logical one.
    rt::assign(ctl(*this, Ctl::ODCMCMBQTY()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(names::core::cls::CHARACTER1()));
    rt::assign(ctl(*this, Ctl::ODCMONLYMASTER()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(names::core::cls::LOGICALFS()));
    finish(EXPPELLDATA_decl::kWindow, a);
    return Value();
}

// Fills the controls with the stored settings before the base class finishes its own part.
Value EXPPELLDATA::POSTINIT(rt::Args a) {
    using namespace exppelldata_cpp;
    // The list is filled before the value is set, so that a stored code has an entry to match: "C"
    // shows as "Cur.Qty".
    rt::send(ctl(*this, Ctl::ODCMCMBQTY()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{Value("Cur.Qty"), Value("C")}),
                              Value(rt::Array{Value("Qty Yes/No"), Value("Q")})})});
    set_value(ctl(*this, Ctl::ODCMCMBQTY()), core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::QTYFMT()));
    set_value(ctl(*this, Ctl::ODCMSTOREID()), core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STOREID()));
    set_value(ctl(*this, Ctl::ODCMSTORENAME()),
              core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STORENAME()));
    // Made a plain true or false first, so the check box is never handed an empty setting.
    set_value(ctl(*this, Ctl::ODCMONLYMASTER()),
              Value(rt::is_true(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MEDONLYMAST()))));
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value EXPPELLDATA::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value EXPPELLDATA::DESTROY(rt::Args a) { return ui::TBDATAWINDOW::DESTROY(a); }

// Leaves the global constants as they were; anything typed is dropped.
Value EXPPELLDATA::PBEXIT() {
    DESTROY({});
    return Value(true);
}

// If the export function is not registered it is not called, and this counts as not started, just
// like a call that answers false.
Value EXPPELLDATA::PBEXPORT() {
    using namespace exppelldata_cpp;
    // All four values are taken out of the controls up front, as both the companion's arguments
    // and the settings saved below come from them.
    const Value store_id(rt::string_or_empty(value_of(ctl(*this, Ctl::ODCMSTOREID()))));
    const Value store_name(rt::string_or_empty(value_of(ctl(*this, Ctl::ODCMSTORENAME()))));
    const Value qty(rt::string_or_empty(value_of(ctl(*this, Ctl::ODCMCMBQTY()))));
    const Value master(rt::is_true(value_of(ctl(*this, Ctl::ODCMONLYMASTER()))));
    // The companion is the program's own (EXPORTPELLUCORDATA, started with
    // its arguments one by one, never through a shell); it answers whether
    // it started one.
    const bool started = rt::find_function(names::exchange_windows::fn::EXPORTPELLUCORDATA()) &&
                         rt::is_true(rt::call_function(names::exchange_windows::fn::EXPORTPELLUCORDATA(),
                                                       {store_id, store_name, qty, master}));
    // Saved without regard to started, which is what the error text below tells the user.
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STOREID(), store_id);
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STORENAME(), store_name);
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MEDONLYMAST(), master);
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::QTYFMT(), qty);
    // Comes after the four assignments, so whatever it takes from GOGLOBALCONST is already the new
    // value.
    UPDATEFASTPARAMETERS(FASTTABARRAY(), true);
    if (!started)
        util::ui().error_box(GOMAINWINDOW,
                             "The store data program Pellucor.exe could not be started from the program folder; "
                             "the store settings were kept");
    // The window closes in both cases, and the answer is true even when the companion did not
    // start; the error box is the only sign of that.
    DESTROY({});
    return Value(true);
}

// Built once, on the first call, from the same window declaration that INIT uses.
const rt::Class& EXPPELLDATA::static_class() {
    static const rt::Class& c =
        ui::window_class<EXPPELLDATA>("EXPPELLDATA", ui::TBDATAWINDOW::static_class(), EXPPELLDATA_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace exchange_windows
