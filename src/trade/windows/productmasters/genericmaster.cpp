/*
 * Lists the records of GENMAST in a browser and edits one of them in a form. GENERICBROWSER opens
 * the table by name or by code and names GENERICWINDOW as its form class. The form loads its
 * controls in TBINIT or TBREAD and writes them back in TBUPDATE. Alongside, it claims the code and
 * the name in the shared GOGLOBALTABLE, so that two stations do not enter the same one: TBFORMLOAD
 * and the validators claim, TBFORMUNLOAD releases, and held_ remembers what is claimed.
 */
#include "trade/windows/productmasters/genericmaster.h"

#include <algorithm>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "trade/windows/productmasters/genericmaster.names.h"
#include "trade/windows/productmasters/names.cls.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/seqno.h"

namespace guic = names::platform_gui::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace GENERICWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// A drop-down list takes no typed text, so the unit can only be one of the entries FILLCOMBO
// supplies.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;

// The combo box's height of 80 includes its dropped-down list, which is how Windows measures it;
// closed, it is as low as the price edit beside it.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMGENNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {84, 8, 200, 12},
     kEdit,
     "Generic Name",
     "Generis Name-Generic Master"},
    {101,
     "ODCMGENCODE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {84, 26, 40, 12},
     kEdit | gui::ES_UPPERCASE,
     "Generic Code",
     "Code-Generic Master"},
    {102,
     "ODCMSCHEDULE",
     &lkc::ESCH1CODESLE,
     ControlKind::Edit,
     "",
     {84, 44, 60, 12},
     kEdit | gui::ES_UPPERCASE,
     "Schedule",
     "Code-Schedule Master"},
    {103,
     "ODCMPRICE",
     &guic::SINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {84, 62, 60, 12},
     kEdit | gui::ES_RIGHT,
     "Price",
     "Price"},
    {104, "ODCMCMBUNIT", &guic::COMBOBOX, ControlKind::ComboBox, "", {200, 62, 84, 80}, kList, "Per Unit"},
    {105, "ODCSC_NAME", &guic::FIXEDTEXT, ControlKind::Text, "Name :", {8, 10, 74, 10}},
    {106, "ODCSC_GENCD", &guic::FIXEDTEXT, ControlKind::Text, "Code  :", {8, 28, 74, 10}},
    {107, "ODCSC_SCHD", &guic::FIXEDTEXT, ControlKind::Text, "Schedule", {8, 46, 74, 10}},
    {108, "ODCSC_PRICE", &guic::FIXEDTEXT, ControlKind::Text, "Control Price (Rs.)", {8, 64, 74, 10}},
    {109, "ODCSC_PERUNIT", &guic::FIXEDTEXT, ControlKind::Text, "Per Unit", {152, 64, 46, 10}},
};
constexpr ui::WindowDecl kWindow{
    "GenericWindow", {0, 0, 292, 84}, "Generic Information", {"MS Shell Dlg", 8}, kControls};

// These pairs serve INIT for the field specs and TBREAD for the values. TBUPDATE does not use them
// but writes field by field, so a new field needs a line there too. The unit is not bound here:
// TBREAD and TBUPDATE carry UNITCODE by hand.
constexpr ui::FieldBinding kBindings[] = {
    {&names::GENERICWINDOW::Ctl::ODCMGENNAME, &names::GENMAST::Fld::GENNAME},
    {&names::GENERICWINDOW::Ctl::ODCMGENCODE, &names::GENMAST::Fld::GENCODE},
    {&names::GENERICWINDOW::Ctl::ODCMSCHEDULE, &names::GENMAST::Fld::GENSHDCD},
    {&names::GENERICWINDOW::Ctl::ODCMPRICE, &names::GENMAST::Fld::CTRLPRICE},
};
constexpr ui::FieldsDecl kFields{&names::tables_common::cls::GENMAST, kBindings};

}  // namespace GENERICWINDOW_decl

namespace GENERICBROWSER_decl {

// Both sets show the same five fields; the one the list is sorted by comes first.
constexpr ui::ColumnDecl kByName[] = {
    {"Name", &names::GENMAST::Fld::GENNAME, 35, 0},      {"Gen. Code", &names::GENMAST::Fld::GENCODE, 10, 0},
    {"Schedule", &names::GENMAST::Fld::GENSHDCD, 10, 0}, {"Price", &names::GENMAST::Fld::CTRLPRICE, 10, 0},
    {"Unit", &names::GENMAST::Fld::UNITCODE, 10, 0},
};
constexpr ui::ColumnDecl kByCode[] = {
    {"Gen. Code", &names::GENMAST::Fld::GENCODE, 10, 0}, {"Name", &names::GENMAST::Fld::GENNAME, 35, 0},
    {"Schedule", &names::GENMAST::Fld::GENSHDCD, 10, 0}, {"Price", &names::GENMAST::Fld::CTRLPRICE, 10, 0},
    {"Unit", &names::GENMAST::Fld::UNITCODE, 10, 0},
};

}  // namespace GENERICBROWSER_decl

// ---- GENERICBROWSER -----------------------------------------------------------------------

Value GENERICBROWSER::POSTINIT(rt::Args a) {
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    // The arguments are copied so that they can be filled in, and padded with nil to four because
    // the third and fourth are read below whether the caller gave them or not.
    args.resize(std::max<size_t>(args.size(), 4));
    if (!args[3].is_array())
        args[3] = Value(rt::Array{Value(true), Value(false), Value(), names::GENMAST::Tag::GEN_NM()});
    rt::Array options = args[3].array_value();
    const Value order = options.size() >= 4 ? options.get(3) : Value();
    // The order may come as a tag name, in any case and with spaces around it, or as a number. "
    // gen_nm " and 2 both mean by name; 1, another tag or fewer than four options mean by code.
    const bool by_name = (order.is_string() && rt::upper(rt::alltrim(order.string_value())) == "GEN_NM") ||
                         (order.is_number() && order.number_value() == 2);
    Value server(tables::open_table(names::tables_common::cls::GENMAST(),
                                    {Value(), Value(), Value(READONLY), Value(),
                                     by_name ? names::GENMAST::Tag::GEN_NM() : names::GENMAST::Tag::GEN_CD()}));
    set_list_caption("Generic Master Information");
    TBWINDOWSYM = Value(names::trade_windows_productmasters::cls::GENERICWINDOW());
    // The columns must match the order the table was opened in, so both are chosen by the same
    // flag.
    if (ui::TBBROWSER* g = grid()) {
        if (by_name)
            ui::use_columns(Value(g), server, GENERICBROWSER_decl::kByName);
        else
            ui::use_columns(Value(g), server, GENERICBROWSER_decl::kByCode);
    }
    if (server.is_object()) rt::send(server, dbf::msg::GOBOTTOM());
    // A server passed by the caller is kept; the table opened here is handed to the base class
    // only where there was none.
    if (args[2].is_nil()) args[2] = server;
    return ui::TBTABLE::POSTINIT(rt::Args(args));
}

// ---- GENERICWINDOW ------------------------------------------------------------------------

Value GENERICWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value GENERICWINDOW::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void GENERICWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }
// Upper case makes the claims independent of how the text was typed. Padding spaces are kept, so
// claim trims before it tests for an empty value.
std::string GENERICWINDOW::upper_of(const rt::Symbol& member) { return rt::upper(rt::string_or_empty(get(member))); }

// Reserves a value of one series for this station and returns FALSE when the shared table refuses
// it. Without a shared table, or for a blank value, there is nothing to reserve and the answer is
// TRUE. Afterwards held_ has one entry for the series.
bool GENERICWINDOW::claim(const std::string& series, const std::string& value, const rt::Symbol& member) {
    if (!GOGLOBALTABLE.is_object() || rt::alltrim(value).empty()) return true;
    // The new value is claimed before the old one is let go, so a refusal leaves the earlier claim
    // in place. When AB is typed over with AC, AC is added first, and then AB is deleted from the
    // shared table and from held_.
    if (!rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                              {Value(MACHINEID), Value(LAPPENDMODE), Value(series), Value(value), ctl(member)})))
        return false;
    // A value typed over goes back to the other stations at once.
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->series == series && it->value != value) {
            rt::send(
                GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                {Value(MACHINEID), Value(it->adding), Value(it->series), Value(it->value), Value(false), Value("T")});
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    // Validating the same value again finds its entry still there and adds no second one. The
    // append mode is stored with the claim because the deletion has to name the mode the claim was
    // made under, whatever LAPPENDMODE is by then.
    if (std::none_of(held_.begin(), held_.end(), [&](const Held& h) { return h.series == series; }))
        held_.push_back({series, value, static_cast<bool>(LAPPENDMODE)});
    return true;
}

// Gives back every claim of one series. The flag passed to DELREC is TRUE only when the record was
// saved and the claimed value is the one now in the control.
bool GENERICWINDOW::release(const std::string& series, const std::string& current, bool saved) {
    if (!GOGLOBALTABLE.is_object()) return true;
    bool ok = true;
    for (auto it = held_.begin(); it != held_.end();) {
        if (it->series != series) {
            ++it;
            continue;
        }
        // The call stands before "&& ok" so that it is made even after an earlier failure. The
        // entry leaves held_ whether or not the deletion succeeded; the result only reports it.
        ok = rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                                  {Value(MACHINEID), Value(it->adding), Value(it->series), Value(it->value),
                                   Value(saved && it->value == current), Value("T")})) &&
             ok;
        it = held_.erase(it);
    }
    return ok;
}

Value GENERICWINDOW::INIT(rt::Args a) {
    begin(GENERICWINDOW_decl::kWindow, a);
    ui::give_field_specs(*this, GENERICWINDOW_decl::kFields);
    const Value bold = ui::bold_font(8);
    // Only the fixed captions are set in bold; the entry controls keep the window's font.
    for (const rt::Symbol& n : {::names::GENERICWINDOW::Ctl::ODCSC_NAME(), ::names::GENERICWINDOW::Ctl::ODCSC_GENCD(),
                                ::names::GENERICWINDOW::Ctl::ODCSC_SCHD(), ::names::GENERICWINDOW::Ctl::ODCSC_PRICE(),
                                ::names::GENERICWINDOW::Ctl::ODCSC_PERUNIT()})
        rt::assign(ctl(n), gui::msg::FONT(), bold);
    finish(GENERICWINDOW_decl::kWindow, a);
    return Value();
}

Value GENERICWINDOW::POSTINIT(rt::Args a) {
    // The combo is filled before the base class goes on, since a list without typing can only show
    // a unit that is already among its entries.
    FILLCOMBO();
    return ui::TBFORM::POSTINIT(a);
}

// Collects the distinct unit names from both unit fields of C_UNIT, in the order they are met. If
// that table cannot be opened, the combo still gets its blank entry and the answer is still TRUE.
bool GENERICWINDOW::FILLCOMBO() {
    rt::Array entries;
    // Starting with the empty name keeps blank units from adding a second blank entry. Records
    // with TAB and STRIP, then TAB and nothing, give three entries: blank, TAB, STRIP.
    std::vector<std::string> seen{""};
    entries.add(Value(rt::Array{Value(""), Value("")}));
    if (rt::Ref<DBFSERVER> units = tables::open_table(
            names::tables_common::cls::C_UNIT(), {Value(), Value(), Value(true), Value(), names::C_UNIT::Tag::UN_CD()});
        units && units->used()) {
        for (units->go_top(); !units->eof(); units->skip(1))
            for (const rt::Symbol& f : {names::C_UNIT::Fld::UNIT1(), names::C_UNIT::Fld::UNIT2()}) {
                const std::string name = tables::field_text(*units, f);
                if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
                seen.push_back(name);
                entries.add(Value(rt::Array{Value(name), Value(name)}));
            }
        units->CLOSE();
    }
    rt::send(ctl(::names::GENERICWINDOW::Ctl::ODCMCMBUNIT()), gui::msg::FILLUSING(), {Value(entries)});
    return true;
}

// Prepares the form for a new record. The code is enabled here because TBREAD disables it, and the
// same form may have shown an existing record before.
Value GENERICWINDOW::TBINIT(rt::Args a) {
    rt::send(ctl(::names::GENERICWINDOW::Ctl::ODCMGENCODE()), gui::msg::ENABLE());
    // The text controls are filled with spaces rather than left empty, which is why
    // TBVALIDATERECORD trims before it looks for a missing code or name.
    put(::names::GENERICWINDOW::Ctl::ODCMGENCODE(), Value(std::string(5, ' ')));
    put(::names::GENERICWINDOW::Ctl::ODCMGENNAME(), Value(std::string(50, ' ')));
    put(::names::GENERICWINDOW::Ctl::ODCMSCHEDULE(), Value(std::string(5, ' ')));
    put(::names::GENERICWINDOW::Ctl::ODCMPRICE(), Value(0));
    put(::names::GENERICWINDOW::Ctl::ODCMCMBUNIT(), Value(""));
    return ui::TBFORM::TBINIT(a);
}

Value GENERICWINDOW::TBREAD(rt::Args a) {
    // The code of an existing record cannot be changed; only a new one takes a code.
    rt::send(ctl(::names::GENERICWINDOW::Ctl::ODCMGENCODE()), gui::msg::DISABLE());
    Value s = server_value();
    ui::read_fields(*this, GENERICWINDOW_decl::kFields, s);
    put(::names::GENERICWINDOW::Ctl::ODCMCMBUNIT(),
        rt::send(s, dbf::msg::FIELDGET(), {Value(::names::GENMAST::Fld::UNITCODE())}));
    return ui::TBFORM::TBREAD(a);
}

Value GENERICWINDOW::TBSETFOCUS(rt::Args) {
    rt::send(ctl(::names::GENERICWINDOW::Ctl::ODCMGENNAME()), gui::msg::SETFOCUS());
    return Value(true);
}

Value GENERICWINDOW::TBFORMLOAD(rt::Args) {
    // A new record has no values to claim yet; its code and name are claimed as each is validated.
    // For an existing one both are claimed at once, and FALSE is returned if either is refused.
    if (LAPPENDMODE) return Value(true);
    if (!claim(GLOBALGENCD(), upper_of(::names::GENERICWINDOW::Ctl::ODCMGENCODE()),
               ::names::GENERICWINDOW::Ctl::ODCMGENCODE()))
        return Value(false);
    return Value(claim(GLOBALGENNM(), upper_of(::names::GENERICWINDOW::Ctl::ODCMGENNAME()),
                       ::names::GENERICWINDOW::Ctl::ODCMGENNAME()));
}

// The first argument tells whether the record was saved. Both releases are run before their
// results are joined, so a failure with the code does not leave the name claimed.
Value GENERICWINDOW::TBFORMUNLOAD(rt::Args a) {
    const bool saved = rt::is_true(a[0]);
    const bool code = release(GLOBALGENCD(), upper_of(::names::GENERICWINDOW::Ctl::ODCMGENCODE()), saved);
    const bool name = release(GLOBALGENNM(), upper_of(::names::GENERICWINDOW::Ctl::ODCMGENNAME()), saved);
    return Value(code && name);
}

bool GENERICWINDOW::TBVALID_MGENCODE(rt::Args a) {
    // The table is checked first, for a code already stored; the claim then covers codes that
    // other stations are entering and have not stored yet. The order also means that a duplicate
    // is never claimed.
    if (!UNIQUECHECKNEW(a[0], a[1], server_value(), names::GENMAST::Tag::GEN_CD(), Value(true))) return false;
    return claim(GLOBALGENCD(), rt::upper(rt::string_or_empty(a[0])), ::names::GENERICWINDOW::Ctl::ODCMGENCODE());
}

bool GENERICWINDOW::TBVALID_MGENNAME(rt::Args a) {
    // The name is put in upper case for the lookup by GEN_NM as well as for the claim. The code
    // goes to its lookup as typed, since its edit control already turns letters into capitals.
    const std::string upper = rt::upper(rt::string_or_empty(a[0]));
    if (!UNIQUECHECKNEW(Value(upper), a[1], server_value(), names::GENMAST::Tag::GEN_NM(), Value(true))) return false;
    return claim(GLOBALGENNM(), upper, ::names::GENERICWINDOW::Ctl::ODCMGENNAME());
}

// Returns the message to show, or an empty string when the record may be saved. The focus goes to
// the first control at fault, the name before the code.
Value GENERICWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(upper_of(::names::GENERICWINDOW::Ctl::ODCMGENNAME())).empty()) {
        rt::send(ctl(::names::GENERICWINDOW::Ctl::ODCMGENNAME()), gui::msg::SETFOCUS());
        return Value("Empty Name ");
    }
    if (rt::alltrim(upper_of(::names::GENERICWINDOW::Ctl::ODCMGENCODE())).empty()) {
        rt::send(ctl(::names::GENERICWINDOW::Ctl::ODCMGENCODE()), gui::msg::SETFOCUS());
        return Value("Empty Code ");
    }
    return Value("");
}

// Writes every control into the record before the base class finishes the update. The values go in
// as the controls give them, so a name keeps the case it was typed in.
Value GENERICWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    auto write = [&](rt::Symbol f, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(f), v}); };
    write(names::GENMAST::Fld::GENNAME(), get(::names::GENERICWINDOW::Ctl::ODCMGENNAME()));
    write(names::GENMAST::Fld::GENCODE(), get(::names::GENERICWINDOW::Ctl::ODCMGENCODE()));
    write(names::GENMAST::Fld::GENSHDCD(), get(::names::GENERICWINDOW::Ctl::ODCMSCHEDULE()));
    write(names::GENMAST::Fld::CTRLPRICE(), get(::names::GENERICWINDOW::Ctl::ODCMPRICE()));
    // A combo without a selection may give nil; the field is then written as an empty text.
    write(names::GENMAST::Fld::UNITCODE(), Value(rt::string_or_empty(get(::names::GENERICWINDOW::Ctl::ODCMCMBUNIT()))));
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& GENERICBROWSER::static_class() {
    // The browser has no window declaration of its own, so it is registered as a plain creatable
    // class, unlike GENERICWINDOW, whose class is built together with its layout.
    static const rt::Class& c = rt::ClassDef<GENERICBROWSER>("GENERICBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& GENERICWINDOW::static_class() {
    using W = GENERICWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("GENERICWINDOW", ui::TBFORM::static_class(), GENERICWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
