/*
 * Lists units in which an upper unit contains a number of lower ones, edits them in a form and
 * offers them as an array-based list for a unit edit. UNITBROWSER opens C_UNIT by UN_NM and names
 * UNITWINDOW as its form; UNITARRAYBROWSER builds a UNITDTLSERVER over two opens of the same
 * table. The form keeps the unit code in a hidden control: TBREAD brings a saved one, TBUPDATE
 * makes a new one, and held_ remembers the claim in GOGLOBALTABLE until TBFORMUNLOAD gives it
 * back. TBVALIDATERECORD must pass before TBUPDATE, which repeats none of its checks.
 */
#include "trade/windows/productmasters/unitmaster.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/globaltable.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "trade/windows/productmasters/names.cls.h"
#include "trade/windows/productmasters/unitmaster.names.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/arrays.names.h"
#include "ui/grid/browser.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace UNITWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// The code edit is disabled and overlaps the upper unit's edit, which does no harm because INIT
// hides it. It cannot be dropped: TBFORMLOAD, TBUPDATE and TBDEL read the unit code from it.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMUNITCD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {0, 0, 30, 12},
     kEdit | gui::ES_UPPERCASE | gui::WS_DISABLED,
     "Unit Code"},
    {101, "ODCMUNIT1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {2, 2, 56, 12}, kEdit, "Upper Unit Name"},
    {102,
     "ODCMCONVFACTOR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {60, 2, 56, 12},
     kEdit | gui::ES_RIGHT,
     "Conversion Factor"},
    {103, "ODCMUNIT2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {118, 2, 56, 12}, kEdit, "Lower Unit Name"},
    {104, "ODCMSELL_LOOSE", &guic::CHECKBOX, ControlKind::CheckBox, "Sell Loose", {178, 3, 56, 10}, 0, "Sell Loose"},
};
constexpr ui::WindowDecl kWindow{"UnitWindow", {0, 0, 238, 16}, "Unit Master", {"MS Shell Dlg", 8}, kControls};

// Serves give_field_specs in INIT and read_fields in TBREAD. Saving does not use it: TBUPDATE
// hands the values to UPDATEDATA one by one, so a field added here needs a change there too.
constexpr ui::FieldBinding kBindings[] = {
    {&names::UNITWINDOW::Ctl::ODCMUNITCD, &names::C_UNIT::Fld::UNITCD},
    {&names::UNITWINDOW::Ctl::ODCMUNIT1, &names::C_UNIT::Fld::UNIT1},
    {&names::UNITWINDOW::Ctl::ODCMCONVFACTOR, &names::C_UNIT::Fld::CONVFACTOR},
    {&names::UNITWINDOW::Ctl::ODCMUNIT2, &names::C_UNIT::Fld::UNIT2},
    {&names::UNITWINDOW::Ctl::ODCMSELL_LOOSE, &names::C_UNIT::Fld::SELL_LOOSE},
};
constexpr ui::FieldsDecl kFields{&names::tables_common::cls::C_UNIT, kBindings};

}  // namespace UNITWINDOW_decl

namespace UNITBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"Upper Unit", &names::C_UNIT::Fld::UNIT1, 10, 0},
    {"Contains", &names::C_UNIT::Fld::CONVFACTOR, 10, 0},
    {"Lower Unit", &names::C_UNIT::Fld::UNIT2, 10, 0},
    {"Sell Loose", &names::C_UNIT::Fld::SELL_LOOSE, 10, 0},
};

}  // namespace UNITBROWSER_decl

// ---- UNITBROWSER --------------------------------------------------------------------------

Value UNITBROWSER::POSTINIT(rt::Args a) {
    set_list_caption("Unit Master");
    TBWINDOWSYM = Value(names::trade_windows_productmasters::cls::UNITWINDOW());
    Value server(tables::open_table(names::tables_common::cls::C_UNIT(),
                                    {Value(), Value(), Value(READONLY), Value(), names::C_UNIT::Tag::UN_NM()}));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, UNITBROWSER_decl::kColumns);
    // Puts the table on its last record in UN_NM order before the base class receives it.
    if (server.is_object()) rt::send(server, dbf::msg::GOBOTTOM());
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    // Missing arguments become nil, so index 2 can be tested; the table opened above goes there
    // only if the caller gave no server.
    args.resize(std::max<size_t>(args.size(), 4));
    if (args[2].is_nil()) args[2] = server;
    return ui::TBTABLE::POSTINIT(rt::Args(args));
}

bool UNITBROWSER::TBWINDOWATTOP() { return !FOREIGNSLE.is_object(); }

// ---- UNITARRAYBROWSER, UNITDTLSERVER ------------------------------------------------------

rt::Array UNITARRAYBROWSER::BROWSERCOLS() {
    // A column is an array of caption, field symbol and width, in that order. The captions and
    // fields repeat those of UNITBROWSER's kColumns, but the widths are separate: changing one
    // list leaves the other as it is.
    auto col = [](const char* caption, const rt::Symbol& field, int width) {
        return Value(rt::Array{Value(caption), Value(field), Value(width)});
    };
    return rt::Array{
        col("Upper Unit", names::C_UNIT::Fld::UNIT1(), 12), col("Contains", names::C_UNIT::Fld::CONVFACTOR(), 10),
        col("Lower Unit", names::C_UNIT::Fld::UNIT2(), 10), col("Sell Loose", names::C_UNIT::Fld::SELL_LOOSE(), 10)};
}

namespace UNITARRAYBROWSER_decl {

// The unit edit the list is made for reads the units by the unit table's fields.
constexpr ui::EUNITCODENEWSLE::UnitFields kUnitFields{&names::C_UNIT::Fld::UNITCD, &names::C_UNIT::Fld::UNIT1,
                                                      &names::C_UNIT::Fld::UNIT2};

}  // namespace UNITARRAYBROWSER_decl

// The edit receives a pointer to kUnitFields, not a copy; the constant lives as long as the
// program, so the pointer stays valid after this list is gone. The servers and columns are set
// before the base POSTINIT is called.
Value UNITARRAYBROWSER::POSTINIT(rt::Args a) {
    // The edit comes third among the list's settings.
    if (a[3].is_array())
        if (auto* edit = ui::as<ui::EUNITCODENEWSLE>(a[3].array_value().get(3)))
            edit->units = &UNITARRAYBROWSER_decl::kUnitFields;
    ODBFSERVER = Value(tables::open_table(names::tables_common::cls::C_UNIT(),
                                          {Value(), Value(), Value(true), Value(), names::C_UNIT::Tag::UN_CD()}));
    // A second open of the same table in the same order gives the detail server a record position
    // of its own, apart from that of ODBFSERVER.
    Value second(tables::open_table(names::tables_common::cls::C_UNIT(),
                                    {Value(), Value(), Value(true), Value(), names::C_UNIT::Tag::UN_CD()}));
    OARRAYSERVER = Value(rt::create(names::trade_windows_productmasters::cls::UNITDTLSERVER(), {ODBFSERVER, second}));
    ABROWSERCOL = Value(BROWSERCOLS());
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    // Exactly four, unlike the other lists, so that the 580 lands in fifth place whatever the
    // caller passed: later arguments are dropped and missing ones become nil.
    args.resize(4);
    args.push_back(Value(580));
    return ui::FILTERARRAYBROWSER::POSTINIT(rt::Args(args));
}

Value UNITDTLSERVER::INIT(rt::Args a) {
    // The second server stays here, and only the first goes to the base class. This class must
    // therefore close UNITTBL itself.
    UNITTBL = a[1];
    if (UNITTBL.is_object()) rt::send(UNITTBL, dbf::msg::SETORDER(), {names::C_UNIT::Tag::UN_CD()});
    return ui::FILTERARRAYSERVER::INIT({a[0]});
}

Value UNITDTLSERVER::CLOSE() {
    if (UNITTBL.is_object()) rt::send(UNITTBL, dbf::msg::CLOSE());
    // Set to nil after closing, so a second CLOSE does not send to a table that is already closed.
    UNITTBL = Value();
    return ui::FILTERARRAYSERVER::CLOSE();
}

// ---- UNITWINDOW ---------------------------------------------------------------------------

Value UNITWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value UNITWINDOW::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void UNITWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }
std::string UNITWINDOW::text(const rt::Symbol& member) { return rt::string_or_empty(get(member)); }
double UNITWINDOW::factor() { return tables::num(get(::names::UNITWINDOW::Ctl::ODCMCONVFACTOR())); }

Value UNITWINDOW::INIT(rt::Args a) {
    begin(UNITWINDOW_decl::kWindow, a);
    // The field specs, the hiding and the font act on the window's controls, so they come after
    // begin().
    ui::give_field_specs(*this, UNITWINDOW_decl::kFields);
    rt::send(ctl(::names::UNITWINDOW::Ctl::ODCMUNITCD()), gui::msg::HIDE());
    rt::assign(ctl(::names::UNITWINDOW::Ctl::ODCMSELL_LOOSE()), gui::msg::FONT(), ui::bold_font(8));
    finish(UNITWINDOW_decl::kWindow, a);
    return Value();
}

Value UNITWINDOW::TBINIT(rt::Args a) {
    // Blank until TBUPDATE picks a code for the new unit.
    put(::names::UNITWINDOW::Ctl::ODCMUNITCD(), Value(std::string(5, ' ')));
    put(::names::UNITWINDOW::Ctl::ODCMUNIT1(), Value(std::string(10, ' ')));
    put(::names::UNITWINDOW::Ctl::ODCMUNIT2(), Value(std::string(10, ' ')));
    // The least value TBVALID_MCONVFACTOR accepts. Being whole, it also passes the fraction check
    // that applies while Sell Loose is ticked, as it is below.
    put(::names::UNITWINDOW::Ctl::ODCMCONVFACTOR(), Value(1));
    put(::names::UNITWINDOW::Ctl::ODCMSELL_LOOSE(), Value(true));
    return ui::TBFORM::TBINIT(a);
}

Value UNITWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, UNITWINDOW_decl::kFields, server_value());
    return ui::TBFORM::TBREAD(a);
}

Value UNITWINDOW::TBFORMAT(rt::Args a) {
    rt::send(ctl(::names::UNITWINDOW::Ctl::ODCMUNIT1()), gui::msg::SETFOCUS());
    // Units are kept whatever the lock date.
    LLOCKOVERRIDE = true;
    return ui::TBFORM::TBFORMAT(a);
}

Value UNITWINDOW::TBFORMLOAD(rt::Args) {
    // Only a saved unit has a code to claim at this point; a new one is claimed in TBUPDATE, when
    // its code is made.
    if (LAPPENDMODE || !GOGLOBALTABLE.is_object()) return Value(true);
    const std::string code = text(::names::UNITWINDOW::Ctl::ODCMUNITCD());
    const bool ok = rt::is_true(rt::send(GOGLOBALTABLE, names::ui::FILTERARRAYSERVER::Msg::ADDREC(),
                                         {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALUNCD()), Value(code),
                                          ctl(::names::UNITWINDOW::Ctl::ODCMUNITCD())}));
    // Recorded only when ADDREC agrees, so unloading a refused form releases nothing.
    if (ok) held_ = code;
    return Value(ok);
}

Value UNITWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (held_.empty() || !GOGLOBALTABLE.is_object()) return Value(true);
    const std::string held = held_;
    held_.clear();
    // The caller's flag goes through as it came, without the schedule form's comparison with the
    // edit: the code control is hidden and disabled, so the user cannot have typed over the
    // claimed code.
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                    {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALUNCD()), Value(held), a[0], Value("T")});
}

bool UNITWINDOW::TBVALID_MCONVFACTOR(rt::Args a) {
    // Judges the value passed in, not the one in the control. 0.5 is refused, while 1 and 1.5
    // pass; whether a fraction above 1 is allowed depends on Sell Loose and is settled in
    // TBVALIDATERECORD.
    if (tables::num(a[0]) < 1) {
        util::ui().error_box(GOMAINWINDOW, "Conversion Factor should not be less than 1");
        return false;
    }
    return true;
}

bool UNITWINDOW::TBVALID_MUNIT2(rt::Args a) {
    // This check never refuses a name, it only presets the box: "ml" or " Ml " typed for a new
    // unit ticks Sell Loose. A saved unit keeps its stored choice.
    if (LAPPENDMODE && rt::upper(rt::alltrim(rt::string_or_empty(a[0]))) == "ML")
        put(::names::UNITWINDOW::Ctl::ODCMSELL_LOOSE(), Value(true));
    return true;
}

Value UNITWINDOW::TBVALIDATERECORD(rt::Args) {
    // Trimmed copies serve the blank tests and the messages. The key for the duplicate search is
    // built from the full edit text further down.
    const std::string upper = rt::alltrim(text(::names::UNITWINDOW::Ctl::ODCMUNIT1())),
                      lower = rt::alltrim(text(::names::UNITWINDOW::Ctl::ODCMUNIT2()));
    if (upper.empty()) {
        rt::send(ctl(::names::UNITWINDOW::Ctl::ODCMUNIT1()), gui::msg::SETFOCUS());
        return Value("Empty Upper Unit Value");
    }
    if (lower.empty()) {
        rt::send(ctl(::names::UNITWINDOW::Ctl::ODCMUNIT2()), gui::msg::SETFOCUS());
        return Value("Empty Lower Unit Value");
    }
    const double f = factor();
    if (f == 0) {
        rt::send(ctl(::names::UNITWINDOW::Ctl::ODCMCONVFACTOR()), gui::msg::SETFOCUS());
        return Value(upper + " must contain some thing");
    }
    // Only two decimals count. A factor of 10.5 leaves 0.5 and is refused while Sell Loose is
    // ticked, but 10.004 leaves 0.004, which rounds to 0 and passes as whole. With the box clear a
    // fraction is accepted.
    const double fraction = std::round((f - std::trunc(f)) * 100) / 100;
    if (rt::is_true(get(::names::UNITWINDOW::Ctl::ODCMSELL_LOOSE())) && std::fabs(fraction) > 0)
        return Value(upper + " Contains " + lower + " in fractions\r\nwhich is not allowed to sale loose");
    char number[32];
    // A fixed width keeps the factor comparable as text: 10 becomes two blanks followed by
    // "10.0000".
    std::snprintf(number, sizeof number, "%9.4f", f);
    // Ten characters for each name and nine for the factor, sought in the UN_NM order. Strip, Tab
    // and 10 give "STRIP" with five blanks, "TAB" with seven and the number, 29 characters in all.
    // The loop below builds the same text from each row, so a change of width, case or number
    // format must be made in both places or equal units no longer match.
    const std::string key = rt::upper(rt::padr(text(::names::UNITWINDOW::Ctl::ODCMUNIT1()), 10)) +
                            rt::upper(rt::padr(text(::names::UNITWINDOW::Ctl::ODCMUNIT2()), 10)) + number;
    // DBF record numbers start at 1, so 0 excludes no row while adding. For a saved unit this is
    // its own record, which must not count as its duplicate.
    const long own = LAPPENDMODE ? 0 : tables::num(rt::send(server_value(), dbf::msg::RECNO()));
    bool duplicate = false;
    if (rt::Ref<DBFSERVER> all = tables::open_table(
            names::tables_common::cls::C_UNIT(), {Value(), Value(), Value(true), Value(), names::C_UNIT::Tag::UN_NM()});
        all && all->used()) {
        // Rows with equal keys are neighbours in this order, so the walk ends at the first
        // different key. One match is not enough to decide: it may be the unit being edited, with
        // a duplicate right after it. The result of seek is not used, because the comparison with
        // the key also settles the case where no row matches.
        for (all->seek(Value(key), true); !all->eof(); all->skip(1)) {
            const std::string found = rt::upper(tables::field_text(*all, names::C_UNIT::Fld::UNIT1())) +
                                      rt::upper(tables::field_text(*all, names::C_UNIT::Fld::UNIT2()));
            char n[32];
            std::snprintf(n, sizeof n, "%9.4f", tables::num(all->get(names::C_UNIT::Fld::CONVFACTOR())));
            if (found + n != key) break;
            if (all->recno() != own) duplicate = true;
        }
        all->CLOSE();
    }
    if (duplicate) {
        rt::send(ctl(::names::UNITWINDOW::Ctl::ODCMUNIT1()), gui::msg::SETFOCUS());
        return Value("Duplicate Entry");
    }
    return Value("");
}

Value UNITWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    auto* units = dynamic_cast<C_UNIT*>(s.object_value());
    if (LAPPENDMODE && units) {
        // The code after the highest saved, passed over while another
        // station holds it in the number table for a unit it is saving.
        std::string code = units->NEWUNITCD();
        // If GOGLOBALTABLE holds no GLOBALTABLE the cast gives null, and the code from NEWUNITCD
        // is used as it is.
        if (auto* numbers = dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value())) {
            for (int tries = 0; tries < 100; ++tries) {
                const Value user(MACHINEID), series(GLOBALUNCD()), no(code);
                // ADDINGLOBAL runs only if SEEKINGLOBAL returned true. When both agree the code
                // goes into held_, so that TBFORMUNLOAD can release it; otherwise the next number
                // is tried, for at most a hundred rounds.
                if (numbers->SEEKINGLOBAL(user, Value(true), series, no, ctl(::names::UNITWINDOW::Ctl::ODCMUNITCD()),
                                          Value(false)) &&
                    numbers->ADDINGLOBAL(user, Value(true), series, no)) {
                    held_ = code;
                    break;
                }
                // The next number, again as five digits: "00041" is read as 41 and becomes
                // "00042". Without the zeros the code would be shorter than the others and sort
                // apart from them as text.
                code = rt::padl(std::to_string(std::atol(code.c_str()) + 1), 5, '0');
            }
        }
        // Must come before UPDATEDATA, which is given the code from this control and would
        // otherwise get the blanks set by TBINIT.
        put(::names::UNITWINDOW::Ctl::ODCMUNITCD(), Value(code));
    }
    if (units)
        units->UPDATEDATA(get(::names::UNITWINDOW::Ctl::ODCMUNITCD()), get(::names::UNITWINDOW::Ctl::ODCMUNIT1()),
                          get(::names::UNITWINDOW::Ctl::ODCMUNIT2()), get(::names::UNITWINDOW::Ctl::ODCMCONVFACTOR()),
                          get(::names::UNITWINDOW::Ctl::ODCMSELL_LOOSE()));
    return ui::TBFORM::TBUPDATE(a);
}

Value UNITWINDOW::TBDEL(rt::Args a) {
    const std::string code = text(::names::UNITWINDOW::Ctl::ODCMUNITCD());
    bool used = false;
    if (rt::Ref<DBFSERVER> products =
            tables::open_table(names::tables_common::cls::PRODUCT(), {Value(), Value(), Value(true)});
        products && products->used()) {
        // One product with this unit is enough to refuse, so the scan ends at the first hit. With
        // no hit it reads the whole product table, and the status line shows how far it has come.
        for (products->go_top(); !used && !products->eof(); products->skip(1)) {
            STATUSMESSAGE({Value("Checking Product " + tables::field_text(*products, names::PRODUCT::Fld::PDNAME()))});
            // The comparison takes the text as it stands, padding included, so the control has to
            // hold the code just as TBREAD fetched it.
            used = tables::field_text(*products, names::PRODUCT::Fld::UNITCD()) == code;
        }
        products->CLOSE();
    }
    STATUSMESSAGE({Value("")});
    if (used) {
        util::ui().info_box(GOMAINWINDOW, "Message", "Products Exist for this Unit. Can't Delete");
        // Returns before the base TBDEL is reached, so a unit in use is not deleted.
        return Value(false);
    }
    return ui::TBFORM::TBDEL(a);
}

const rt::Class& UNITBROWSER::static_class() {
    using B = UNITBROWSER;
    // A function-local static: the class is built on the first call, and later calls return the
    // same object.
    static const rt::Class& c = rt::ClassDef<B>("UNITBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& UNITARRAYBROWSER::static_class() {
    using B = UNITARRAYBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("UNITARRAYBROWSER", ui::FILTERARRAYBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& UNITDTLSERVER::static_class() {
    using S = UNITDTLSERVER;
    // UNITARRAYBROWSER makes this server by name through rt::create, so the string here has to
    // match the symbol UNITDTLSERVER() and the class has to stay creatable.
    static const rt::Class& c = rt::ClassDef<S>("UNITDTLSERVER", ui::FILTERARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& UNITWINDOW::static_class() {
    using W = UNITWINDOW;
    // Uses the same kWindow that INIT passes to begin() and finish(), so the class and its
    // instances share one declaration.
    static const rt::Class& c = ui::window_class<W>("UNITWINDOW", ui::TBFORM::static_class(), UNITWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
