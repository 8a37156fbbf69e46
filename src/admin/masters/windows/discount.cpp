/*
 * Lets the user create or change discount entries for one category, group or party, optionally
 * narrowed by a filter on the others. PBSHOW reads the controls into a DiscountChoices, lists the
 * matching rates, keeps them in MRNGARRAY and copies them into the DISCSERVER array behind the
 * grid. PBUPDATE turns the kept rates and the current choices into a plan, asks for confirmation
 * and writes it, so Show has to come first for there to be rates. POSTINIT opens the four tables
 * that these steps and the look-ups share, and DESTROY closes them.
 */
#include "admin/masters/windows/discount.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "admin/masters/discounts.h"
#include "admin/masters/windows/discount.names.h"
#include "admin/masters/windows/names.cls.h"
#include "admin/masters/windows/names.control.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "tables/kn-masters/discmas.names.h"
#include "tables/kn-masters/names.cls.h"
#include "ui/controls/controls.h"
#include "ui/controls/listedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CREATEDISCOUNTWIN_decl {

using gui::ControlKind;
// ES_UPPERCASE turns letters into capitals as they are typed, which suits look-ups that compare
// codes and names exactly.
constexpr uint32_t kUpper = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL;
constexpr uint32_t kCombo = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// The "Discount For" and "Filter By" boxes hold the same set of edits, the filter's with a 1 at
// the end of the name; POSTINIT, EDITFOCUSCHANGE and dw_choices rely on this pairing. The two
// group name edits are disabled from the start because they only display what EDITFOCUSCHANGE
// finds for the group code.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMCMBUPDATE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {70, 5, 70, 50}, kCombo, "Option For"},
    {101,
     "ODCMCMBUPDATE1",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {262, 5, 70, 60},
     kCombo,
     "Create Discount For"},
    {102, "ODCSC_DISCFOR", &uic::TBGROUPBOX, ControlKind::GroupBox, "Discount For", {4, 24, 332, 66}},
    {103, "ODCMPDCATNAME", &lkc::EPRODUCTTYPESLE, ControlKind::Edit, "", {56, 38, 130, 12}, kUpper, "Category :"},
    {104, "ODCMMDGPCODE", &lkc::EGROUPSLE, ControlKind::Edit, "", {56, 54, 56, 12}, kUpper, "Group Code"},
    {105,
     "ODCMGPNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {116, 54, 160, 12},
     gui::WS_DISABLED | gui::ES_AUTOHSCROLL,
     "Group Name"},
    {106, "ODCMMDCUCODE", &lkc::ECUSTOMERCODESLE, ControlKind::Edit, "", {56, 70, 56, 12}, kUpper, "Customer Code"},
    {107, "ODCMMDCUNAME", &lkc::ECUSTOMERNAMESLE, ControlKind::Edit, "", {116, 70, 160, 12}, kUpper, "Customer Name"},
    {108, "ODCSC_FILTERBY", &uic::TBGROUPBOX, ControlKind::GroupBox, "Filter By", {4, 94, 332, 66}},
    {109, "ODCMPDCATNAME1", &lkc::EPRODUCTTYPESLE, ControlKind::Edit, "", {56, 108, 130, 12}, kUpper, "Category :"},
    {110, "ODCMMDGPCODE1", &lkc::EGROUPSLE, ControlKind::Edit, "", {56, 124, 56, 12}, kUpper, "Group Code"},
    {111,
     "ODCMGPNAME1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {116, 124, 160, 12},
     gui::WS_DISABLED | gui::ES_AUTOHSCROLL,
     "Group Name"},
    {112, "ODCMMDCUCODE1", &lkc::ECUSTOMERCODESLE, ControlKind::Edit, "", {56, 140, 56, 12}, kUpper, "Customer Code"},
    {113, "ODCMMDCUNAME1", &lkc::ECUSTOMERNAMESLE, ControlKind::Edit, "", {116, 140, 160, 12}, kUpper, "Customer Name"},
    {114,
     "ODCMHAVINGDISC",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {96, 168, 40, 12},
     gui::ES_AUTOHSCROLL,
     "Having Disc. >="},
    {115,
     "ODCMCHANGEDISC",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {244, 168, 40, 12},
     gui::ES_AUTOHSCROLL,
     "Change Disc. By +/-"},
    {116, "OCCPBSHOW", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Show", {290, 167, 46, 14}, 0, "&Show"},
    {117,
     "ODCDISCOUNTLISTBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 186, 332, 104},
     gui::WS_BORDER,
     "DiscountListBrowser"},
    {118, "OCCPBUPDATE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Update", {222, 296, 54, 14}, 0, "&Update"},
    {119, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {282, 296, 54, 14}, 0, "E&xit"},
    {120, "ODCSC_OPTION", &uic::TBFIXEDTEXT, ControlKind::Text, "Option For", {4, 7, 62, 10}},
    {121, "ODCSC_DISCOUNTFOR", &uic::TBFIXEDTEXT, ControlKind::Text, "Create Discount For", {150, 7, 108, 10}},
    {122, "ODCSC_CATEGORY", &uic::TBFIXEDTEXT, ControlKind::Text, "Category :", {10, 40, 44, 10}},
    {123, "ODCSC_GROUP", &uic::TBFIXEDTEXT, ControlKind::Text, "Group:", {10, 56, 44, 10}},
    {124, "ODCSC_PARTY", &uic::TBFIXEDTEXT, ControlKind::Text, "Party:", {10, 72, 44, 10}},
    {125, "ODCSC_CATEGORY1", &uic::TBFIXEDTEXT, ControlKind::Text, "Category :", {10, 110, 44, 10}},
    {126, "ODCSC_GROUP1", &uic::TBFIXEDTEXT, ControlKind::Text, "Group:", {10, 126, 44, 10}},
    {127, "ODCSC_PARTY1", &uic::TBFIXEDTEXT, ControlKind::Text, "Party:", {10, 142, 44, 10}},
    {128, "ODCSC_HAVINGDISC", &uic::TBFIXEDTEXT, ControlKind::Text, "Having Disc. >=", {4, 170, 90, 10}},
    {129, "ODCSC_CHANGEDISC", &uic::TBFIXEDTEXT, ControlKind::Text, "Change Disc. By +/-", {140, 170, 102, 10}},
};
constexpr ui::WindowDecl kWindow{"CreateDiscountWin",
                                 {0, 0, 340, 314},
                                 "Create New Discount Master Enteries Category/Group/Customer Wise",
                                 {"MS Shell Dlg", 8},
                                 kControls};

}  // namespace CREATEDISCOUNTWIN_decl

// The rows of the discount grid's array: its fields, {name, type, width, decimals}.
namespace DISCSERVER_decl {

// The order of the fields is also the order of UPDATEDATA's arguments. PBSHOW passes values for
// the first ten by position, so moving a field here means changing that call as well.
constexpr core::ArrayFieldDecl kFields[] = {
    {"PART", "C", 25, 0},   {"CASHCR", "C", 1, 0},    {"CUCODE", "C", 7, 0},  {"CATCODE", "C", 6, 0},
    {"GPCODE", "C", 7, 0},  {"DISCRATE", "N", 13, 2}, {"TRATE", "N", 13, 2},  {"CASHDISC", "N", 13, 2},
    {"CRDISC", "N", 13, 2}, {"NEWDISC", "N", 13, 2},  {"NCUCODE", "C", 7, 0}, {"NCATCODE", "C", 6, 0},
    {"NGPCODE", "C", 7, 0},
};

}  // namespace DISCSERVER_decl

namespace discount_cpp {

constexpr const auto& kColumns = DISCSERVER_decl::kFields;

// The order in which the columns' accesses and assigns are declared.
using DF = names::DISCSERVER::Fld;
// This order does not affect the data, because ds_get and ds_put find the field by name. It may
// therefore differ from the order of the columns: here NCATCODE comes before NCUCODE, there after
// it.
constexpr rt::NameConstant kPairs[] = {&DF::CUCODE,   &DF::CATCODE, &DF::GPCODE,   &DF::DISCRATE, &DF::TRATE,
                                       &DF::PART,     &DF::CASHCR,  &DF::CASHDISC, &DF::CRDISC,   &DF::NEWDISC,
                                       &DF::NCATCODE, &DF::NCUCODE, &DF::NGPCODE};

// Field numbers start at 1, so index 0 means that there is no such field, and the answer is then
// nil.
Value ds_get(gui::BARRAYSERVER& s, rt::Symbol name) {
    const int i = s.field_index(name);
    return i ? s.field(i) : Value();
}

// An unknown field name is ignored without a notification. The value is returned in either case,
// as the result of the assignment.
Value ds_put(gui::BARRAYSERVER& s, rt::Symbol name, const Value& v) {
    if (const int i = s.field_index(name)) {
        s.set_field(i, v);
        s.notify(1);
    }
    return v;
}

using DW = names::CREATEDISCOUNTWIN::Ctl;
// A control of the window, by its member's constant (ODC... ).
Value dw_control(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }
Value dw_value(rt::Object& w, const rt::Symbol& name) { return rt::access(dw_control(w, name), gui::msg::VALUE()); }
std::string dw_text(rt::Object& w, const rt::Symbol& name) {
    return rt::alltrim(rt::string_or_text(dw_value(w, name)));
}
void dw_set(rt::Object& w, const rt::Symbol& name, const Value& v) {
    rt::assign(dw_control(w, name), gui::msg::VALUE(), v);
}

// Accepts a control whose value is already a number as well as one that gives text. Text goes
// through strtod, so " 12.50" gives 12.5, while an empty or non-numeric entry gives 0.
double dw_number(rt::Object& w, const rt::Symbol& name) {
    const Value v = dw_value(w, name);
    if (v.is_number()) return v.number_value();
    return std::strtod(rt::alltrim(rt::string_or_text(v)).c_str(), nullptr);
}

// A null event counts as no Escape. Combinations with Shift, Ctrl or Alt are left out; Windows
// uses some of them itself, such as Ctrl+Esc and Alt+Esc.
bool dw_plain_escape(gui::KEYEVENT* e) {
    const gui::Model& m = gui::model();
    return e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
           !m.key_down(gui::VK_MENU);
}

// A field of the table's row whose key in `order` is `key` (trimmed); ""
// when there is none.
std::string dw_lookup(const Value& table, const core::Order& order, const std::string& key, const rt::Symbol& key_field,
                      const rt::Symbol& field) {
    auto* t = tables::table_of(table);
    const std::string wanted = rt::alltrim(key);
    // An empty key is refused before the seek, so a blank edit cannot pick up a row whose key is
    // blank.
    if (!t || wanted.empty()) return "";
    // The order is set on every call because the customer table is searched by code and by name in
    // turn. The table stays in this order and at the row found, so other users of it must set
    // their own.
    t->lib_setorder(order);
    // The whole trimmed key is compared after the seek, so a row whose key merely begins with the
    // wanted text does not count: "C1" is not answered with the row of "C12".
    if (!t->seek(Value(wanted), false) || rt::alltrim(rt::string_or_empty(t->get(key_field))) != wanted) return "";
    return rt::string_or_empty(t->get(field));
}

// The code of the category a category look-up shows; "" when it shows
// nothing or no category of that name.
std::string dw_category(CREATEDISCOUNTWIN& w, const rt::Symbol& name) {
    // The look-up shows a name, while the discount rows need a code. The comparison in dw_lookup
    // is exact, so this relies on category names being stored in capitals.
    const std::string shown = rt::upper(dw_text(w, name));
    if (shown.empty()) return "";
    return rt::alltrim(dw_lookup(w.CATTBL, names::CATMST::Tag::CT_NM(), shown, names::CATMST::Fld::PDCATNAME(),
                                 names::CATMST::Fld::PDCATCD()));
}

// Takes a snapshot of the controls for both Show and Update. The edits are read whether they are
// enabled or not, which is why ENABLEDISABLECONTROL has to empty the filter that it switches off.
masters::DiscountChoices dw_choices(CREATEDISCOUNTWIN& w) {
    masters::DiscountChoices c;
    const std::string op = dw_text(w, DW::ODCMCMBUPDATE()), dim = dw_text(w, DW::ODCMCMBUPDATE1());
    // Anything other than "U" counts as creating, and an empty dimension counts as category. These
    // match the values that POSTINIT selects at the start.
    c.operation = op == "U" ? 'U' : 'C';
    c.dimension = dim.empty() ? 'C' : dim[0];
    c.category = dw_category(w, DW::ODCMPDCATNAME());
    c.group = dw_text(w, DW::ODCMMDGPCODE());
    c.customer = dw_text(w, DW::ODCMMDCUCODE());
    c.filter_category = dw_category(w, DW::ODCMPDCATNAME1());
    c.filter_group = dw_text(w, DW::ODCMMDGPCODE1());
    c.filter_customer = dw_text(w, DW::ODCMMDCUCODE1());
    c.threshold = dw_number(w, DW::ODCMHAVINGDISC());
    c.change = dw_number(w, DW::ODCMCHANGEDISC());
    return c;
}

// Builds the counted phrase of the messages: 1 with "created." gives "1 discount entry created.",
// and 3 gives "3 discount entries created."
std::string dw_count(long n, const char* what) {
    return std::to_string(n) + (n == 1 ? " discount entry " : " discount entries ") + what;
}

}  // namespace discount_cpp

using namespace discount_cpp;

// ---- DISCSERVER ---------------------------------------------------------------------------

Value DISCSERVER::INIT(rt::Args) {
    // The arguments are ignored: the structure is fixed by kColumns and the server starts without
    // rows.
    return gui::BARRAYSERVER::INIT({Value(core::array_structure(kColumns)), Value(rt::Array())});
}

// Appends one row and fills it from the arguments by position, in the order of kColumns. The
// fields are written through ds_put, which works on the current row, so the append has to come
// first.
Value DISCSERVER::UPDATEDATA(rt::Args a) {
    const int before = last_rec();
    append(rt::Array());
    // An unchanged record count means that no row was added. Going on would overwrite the fields
    // of whichever row is current.
    if (last_rec() == before) return Value();
    notify(9);
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        Value v = i < a.size() ? a[i] : Value();
        // Missing and nil arguments become the empty value of the column's type, 0.0 for "N" and
        // "" for the rest. With PBSHOW's ten arguments the last three columns, NCUCODE, NCATCODE
        // and NGPCODE, are filled with "".
        if (v.is_nil()) v = *kColumns[i].type == 'N' ? Value(0.0) : Value("");
        ds_put(*this, rt::Symbol(kColumns[i].name), v);
    }
    commit();
    return Value();
}

const rt::Class& DISCSERVER::static_class() {
    using S = DISCSERVER;
    // The lambda runs once, at the first call, so the accesses and assigns are declared a single
    // time and later calls return the same class.
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<S> def("DISCSERVER", gui::BARRAYSERVER::static_class());
        def.creatable().declared();
        for (rt::NameConstant n : kPairs) {
            // The symbol is captured by value below because the stored functions are called long
            // after this loop variable is gone.
            const rt::Symbol sym = n();
            def.access(sym.name(), std::function<Value(S&)>([sym](S& s) { return ds_get(s, sym); }));
            def.assign(sym.name(), std::function<Value(S&, const Value&)>(
                                       [sym](S& s, const Value& v) { return ds_put(s, sym, v); }));
        }
        return def.build();
    }();
    return c;
}

// ---- CREATEDISCOUNTWIN --------------------------------------------------------------------

Value CREATEDISCOUNTWIN::INIT(rt::Args a) {
    using namespace CREATEDISCOUNTWIN_decl;
    // The controls are given their fonts and field specifications between begin and finish, which
    // both receive the same declaration.
    begin(kWindow, a);
    gui::FontSpec title;
    title.face = "Microsoft Sans Serif";
    title.point_size = 11;
    for (const rt::Symbol& m :
         {names::CREATEDISCOUNTWIN::Ctl::ODCSC_DISCFOR(), names::CREATEDISCOUNTWIN::Ctl::ODCSC_FILTERBY()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), gui::make_font(title));
    const Value small = ui::bold_font(8);
    for (const rt::Symbol& m :
         {names::CREATEDISCOUNTWIN::Ctl::OCCPBSHOW(), names::CREATEDISCOUNTWIN::Ctl::OCCPBUPDATE(),
          names::CREATEDISCOUNTWIN::Ctl::OCCPBEXIT(), names::CREATEDISCOUNTWIN::Ctl::ODCSC_CATEGORY(),
          names::CREATEDISCOUNTWIN::Ctl::ODCSC_GROUP(), names::CREATEDISCOUNTWIN::Ctl::ODCSC_PARTY(),
          names::CREATEDISCOUNTWIN::Ctl::ODCSC_CATEGORY1(), names::CREATEDISCOUNTWIN::Ctl::ODCSC_GROUP1(),
          names::CREATEDISCOUNTWIN::Ctl::ODCSC_PARTY1()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), small);
    const Value large = ui::bold_font(10);
    for (const rt::Symbol& m :
         {names::CREATEDISCOUNTWIN::Ctl::ODCSC_OPTION(), names::CREATEDISCOUNTWIN::Ctl::ODCSC_DISCOUNTFOR(),
          names::CREATEDISCOUNTWIN::Ctl::ODCSC_HAVINGDISC(), names::CREATEDISCOUNTWIN::Ctl::ODCSC_CHANGEDISC()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), large);
    // The code edits are given a seven-character specification, the same width that CUCODE and
    // GPCODE have in the grid's server.
    for (const rt::Symbol& m : {DW::ODCMMDGPCODE(), DW::ODCMMDCUCODE(), DW::ODCMMDGPCODE1(), DW::ODCMMDCUCODE1()})
        rt::assign(dw_control(*this, m), dbf::msg::FIELDSPEC(), DBFSERVER::spec(names::core::cls::CHARACTER7()));
    for (const rt::Symbol& m : {DW::ODCMGPNAME(), DW::ODCMGPNAME1()})
        rt::assign(dw_control(*this, m), dbf::msg::FIELDSPEC(), DBFSERVER::spec(names::core::cls::CHARACTER30()));
    rt::assign(dw_control(*this, DW::ODCMHAVINGDISC()), dbf::msg::FIELDSPEC(),
               DBFSERVER::spec(names::core::cls::NUMERIC6_2()));
    rt::assign(dw_control(*this, DW::ODCMCHANGEDISC()), dbf::msg::FIELDSPEC(),
               DBFSERVER::spec(names::core::cls::NUMERIC7_2()));
    finish(kWindow, a);
    return Value();
}

Value CREATEDISCOUNTWIN::POSTINIT(rt::Args a) {
    // PBUPDATE writes through the discount table, whereas the other three serve dw_lookup as
    // sources of names and codes. If the discount table cannot be used, Show and Update answer
    // false; if one of the others cannot, its look-ups find nothing.
    DISCTBL = Value(tables::open_checked(names::tables_kn_masters::cls::DISCMAS(), names::DISCMAS::Tag::MD_CD()));
    CUSTTBL = Value(tables::open_checked(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD(), true));
    GROUPTBL = Value(tables::open_checked(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD(), true));
    CATTBL = Value(tables::open_checked(names::tables_common::cls::CATMST(), names::CATMST::Tag::CT_NM(), true));
    // Builds the list for a combo box as {text, value} rows. The value is what dw_choices reads
    // later, so "Party" arrives there as "P".
    auto pairs = [](std::initializer_list<std::pair<const char*, const char*>> items) {
        rt::Array out;
        for (const auto& [text, value] : items) out.add(Value(rt::Array{Value(text), Value(value)}));
        return Value(out);
    };
    rt::send(dw_control(*this, DW::ODCMCMBUPDATE()), gui::msg::FILLUSING(),
             {pairs({{"Create", "C"}, {"Update", "U"}})});
    rt::send(dw_control(*this, DW::ODCMCMBUPDATE1()), gui::msg::FILLUSING(),
             {pairs({{"Category", "C"}, {"Group", "G"}, {"Party", "P"}})});
    // A look-up whose list is not part of the program works as a plain edit.
    auto create_list = [](const Value& edit, rt::Args args) {
        const Value list = rt::access(edit, ::names::ui::TBTABLEBARRAYSLE::Msg::TBTABLESYM());
        if (list.is_symbol() && rt::is_class(list.symbol_value()))
            rt::send(edit, ::names::ui::TBLISTSLE::Msg::CREATETABLE(), args);
    };
    // The look-ups of the discount's own box and of the filter's box.
    struct Box {
        rt::NameConstant customer_code, customer_name, group_code, category_name;
    };
    // Each box pairs the customer's code and name edits. The order inside the loop matters: the
    // code's list is created first, because the name edit is then given the table that the code
    // edit holds.
    for (const Box& box : {Box{&DW::ODCMMDCUCODE, &DW::ODCMMDCUNAME, &DW::ODCMMDGPCODE, &DW::ODCMPDCATNAME},
                           Box{&DW::ODCMMDCUCODE1, &DW::ODCMMDCUNAME1, &DW::ODCMMDGPCODE1, &DW::ODCMPDCATNAME1}}) {
        const Value code = dw_control(*this, box.customer_code());
        create_list(code, {});
        create_list(dw_control(*this, box.customer_name()),
                    {rt::access(code, ::names::ui::TBTABLEBARRAYSLE::Msg::TBTABLE()), Value(), Value(true)});
        create_list(dw_control(*this, box.group_code()), {});
        create_list(dw_control(*this, box.category_name()), {});
    }
    rt::send(dw_control(*this, DW::ODCMCMBUPDATE()), gui::msg::SETFOCUS());
    dw_set(*this, DW::ODCMCMBUPDATE(), Value("C"));
    dw_set(*this, DW::ODCMCMBUPDATE1(), Value("C"));
    // Brings the edits into line with the category just selected. Later choices by the user reach
    // the same method through LISTBOXSELECT.
    ENABLEDISABLECONTROL({Value("C")});
    // The server must exist before the grid is attached to it. It stays the same object for the
    // life of the window; PBSHOW only replaces its rows.
    OARRSERVER = Value(rt::create(names::admin_masters_windows::cls::DISCSERVER()));
    rt::send(dw_control(*this, DW::ODCDISCOUNTLISTBROWSER()), ::names::ui::TBBROWSER::Msg::USEWITHFS(),
             {OARRSERVER, Value(), Value(), Value(), GETBROWSERCOL()});
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value CREATEDISCOUNTWIN::KEYUP(gui::KEYEVENT* e) {
    // Holds a reference for the rest of the method, because the base handler or PBEXIT may destroy
    // the window while this code is still running. alive() is tested for the same reason before
    // Escape is acted on.
    rt::Ref<CREATEDISCOUNTWIN> keep(this);
    Value r = ui::TBDATAWINDOW::KEYDOWN(e);
    if (alive() && dw_plain_escape(e)) PBEXIT();
    return r;
}

// When an edit loses the focus, fills in its partner: a customer's name from the code, the code
// from the name, or a group's name from its code. Edits without a partner, such as the category
// ones, match no row of the table and pass through.
Value CREATEDISCOUNTWIN::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<CREATEDISCOUNTWIN> keep(this);
    Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (!alive() || !f || f->gotfocus) return r;
    const std::string name(f->NAMESYM().name());
    // One direction of a look-up: the edit that was left, the edit to fill, the order and key
    // field to search by, the field to fetch and the table. Customers have two rows per box, one
    // for each direction; groups have one, since their name cannot be typed.
    struct Partner {
        rt::NameConstant lost;  // its control (the event names it without the "ODC")
        rt::NameConstant partner;
        rt::Value (*order)();
        rt::NameConstant key_field;
        rt::NameConstant field;
        Value* table;
    };
    const Partner partners[] = {
        {&DW::ODCMMDCUCODE, &DW::ODCMMDCUNAME, &names::CUSTOMER::Tag::CU_CD, &names::CUSTOMER::Fld::CUCODE,
         &names::CUSTOMER::Fld::CUNAME, &CUSTTBL},
        {&DW::ODCMMDCUNAME, &DW::ODCMMDCUCODE, &names::CUSTOMER::Tag::CU_NM, &names::CUSTOMER::Fld::CUNAME,
         &names::CUSTOMER::Fld::CUCODE, &CUSTTBL},
        {&DW::ODCMMDCUCODE1, &DW::ODCMMDCUNAME1, &names::CUSTOMER::Tag::CU_CD, &names::CUSTOMER::Fld::CUCODE,
         &names::CUSTOMER::Fld::CUNAME, &CUSTTBL},
        {&DW::ODCMMDCUNAME1, &DW::ODCMMDCUCODE1, &names::CUSTOMER::Tag::CU_NM, &names::CUSTOMER::Fld::CUNAME,
         &names::CUSTOMER::Fld::CUCODE, &CUSTTBL},
        {&DW::ODCMMDGPCODE, &DW::ODCMGPNAME, &names::GROUP::Tag::GP_CD, &names::GROUP::Fld::GPCODE,
         &names::GROUP::Fld::GPNAME, &GROUPTBL},
        {&DW::ODCMMDGPCODE1, &DW::ODCMGPNAME1, &names::GROUP::Tag::GP_CD, &names::GROUP::Fld::GPCODE,
         &names::GROUP::Fld::GPNAME, &GROUPTBL},
    };
    for (const Partner& p : partners) {
        // The first three letters are cut off before comparing, so ODCMMDCUCODE matches an event
        // that names MMDCUCODE.
        if (name != p.lost().view().substr(3)) continue;
        std::string typed = dw_text(*this, p.lost());
        // An empty edit, like a key that is not found below, leaves the partner as it was.
        if (typed.empty()) break;
        // Names are searched in capitals, also when the text did not come from the keyboard. Codes
        // are searched as they stand.
        if (p.order == &names::CUSTOMER::Tag::CU_NM) typed = rt::upper(typed);
        const std::string found = dw_lookup(*p.table, p.order(), typed, p.key_field(), p.field());
        if (!found.empty()) dw_set(*this, p.partner(), Value(found));
        break;
    }
    return r;
}

Value CREATEDISCOUNTWIN::LISTBOXSELECT(gui::EVENT* e) {
    rt::Ref<CREATEDISCOUNTWIN> keep(this);
    Value r = ui::TBDATAWINDOW::LISTBOXSELECT(e);
    // Only the combo box for the dimension changes which edits can be used. The Create/Update
    // choice needs no reaction here, as dw_choices reads it when a button is pressed.
    auto* c = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (alive() && c && c->NAMESYM() == names::admin_masters_windows::control::MCMBUPDATE1())
        ENABLEDISABLECONTROL({dw_value(*this, DW::ODCMCMBUPDATE1())});
    return r;
}

// Opens the one "Discount For" edit that fits the dimension and, in the filter box, the two
// others. Filtering by the dimension itself would add nothing, as the discount already names it.
// With "G", the group code can be entered above, while category and customer can be entered as
// filters. An unknown dimension changes nothing.
Value CREATEDISCOUNTWIN::ENABLEDISABLECONTROL(rt::Args a) {
    const std::string dim = a.size() > 0 ? rt::alltrim(rt::string_or_empty(a[0])) : "";
    if (dim != "C" && dim != "G" && dim != "P") return Value();
    auto able = [&](const rt::Symbol& name, bool on) {
        rt::send(dw_control(*this, name), on ? gui::msg::ENABLE() : gui::msg::DISABLE());
    };
    // Disabling alone would not be enough: dw_choices also reads disabled edits, so an old entry
    // would go on filtering without the user being able to remove it.
    auto off_and_clear = [&](const rt::Symbol& name) {
        able(name, false);
        dw_set(*this, name, Value(""));
    };
    able(DW::ODCMPDCATNAME(), dim == "C");
    able(DW::ODCMMDGPCODE(), dim == "G");
    able(DW::ODCMMDCUCODE(), dim == "P");
    able(DW::ODCMMDCUNAME(), dim == "P");
    if (dim == "C") {
        off_and_clear(DW::ODCMPDCATNAME1());
        able(DW::ODCMMDGPCODE1(), true);
        able(DW::ODCMMDCUCODE1(), true);
        able(DW::ODCMMDCUNAME1(), true);
    } else if (dim == "G") {
        able(DW::ODCMPDCATNAME1(), true);
        off_and_clear(DW::ODCMMDGPCODE1());
        // The filter's group name is always disabled, so it only has to be emptied along with its
        // code.
        dw_set(*this, DW::ODCMGPNAME1(), Value(""));
        able(DW::ODCMMDCUCODE1(), true);
        able(DW::ODCMMDCUNAME1(), true);
    } else {
        able(DW::ODCMPDCATNAME1(), true);
        able(DW::ODCMMDGPCODE1(), true);
        off_and_clear(DW::ODCMMDCUCODE1());
        off_and_clear(DW::ODCMMDCUNAME1());
    }
    return Value();
}

// Three of the server's thirteen fields are shown: the caption, the old rate and the new one. The
// others are carried in the rows without a column.
Value CREATEDISCOUNTWIN::GETBROWSERCOL() {
    auto col = [](const char* caption, const rt::Symbol& field, int width) {
        return Value(rt::Array{Value(caption), Value(field), Value(width)});
    };
    return Value(rt::Array{col("Particular", names::DISCSERVER::Fld::PART(), 25),
                           col("Old Discount", names::DISCSERVER::Fld::DISCRATE(), 15),
                           col("New Discount", names::DISCSERVER::Fld::NEWDISC(), 15)});
}

// Lists the rates that match the choices, for the grid and for a later Update. The kept list is
// emptied first, so a failure to reach the table leaves no rates from an earlier Show behind.
Value CREATEDISCOUNTWIN::PBSHOW() {
    MRNGARRAY = Value(rt::Array());
    auto* discounts = tables::table_of(DISCTBL);
    if (!discounts) return Value(false);
    const masters::DiscountChoices c = dw_choices(*this);
    rt::Array list;
    // The positions in this row are fixed: the kind is 1, the old rate 5, the change 6, cash and
    // credit 7 and 8, the new rate 9, and the filter's codes 10 to 12. PBUPDATE reads elements 5
    // and 9, and the loop below reads 1 to 9.
    for (const masters::DiscountRateRow& r : masters::list_discount_rates(*discounts, c))
        list.add(Value(rt::Array{Value(std::string(1, r.kind)), Value(c.customer), Value(c.category), Value(c.group),
                                 Value(r.old_rate), Value(r.change), Value(r.cash), Value(r.credit), Value(r.new_rate),
                                 Value(c.filter_customer), Value(c.filter_category), Value(c.filter_group)}));
    MRNGARRAY = Value(list);
    auto* rows = dynamic_cast<DISCSERVER*>(OARRSERVER.object_value());
    if (!rows) return Value(false);
    // Gives the server an empty array, so that the rows of the previous Show do not remain above
    // the new ones.
    rt::send(OARRSERVER, gui::msg::USE(), {Value(rt::Array())});
    for (const Value& v : list.items()) {
        const rt::Array& r = v.array_value();
        // The caption takes the first column, so element n of the row lands in column n + 1. An
        // old rate of 10 and a change of 2.5, elements 5 and 6, thus go to columns 6 and 7,
        // DISCRATE and TRATE.
        rows->UPDATEDATA({Value("All Enteries Cash/Credit"), r.get(1), r.get(2), r.get(3), r.get(4), r.get(5),
                          r.get(6), r.get(7), r.get(8), r.get(9)});
    }
    const Value grid = dw_control(*this, DW::ODCDISCOUNTLISTBROWSER());
    rt::send(grid, gui::msg::REFRESH());
    // Appending has left the server on its last row; this takes it back to the first one.
    rt::send(OARRSERVER, dbf::msg::GOTOP());
    return Value(true);
}

// Goes from checking to writing in a fixed order: the target, the plan, the width of the rates,
// the user's consent, and only then the write. Each earlier exit leaves the table untouched. False
// keeps the window open for a correction, whereas the paths that answer true close it.
Value CREATEDISCOUNTWIN::PBUPDATE() {
    rt::Ref<CREATEDISCOUNTWIN> keep(this);
    auto* discounts = tables::table_of(DISCTBL);
    if (!discounts) return Value(false);
    const masters::DiscountChoices c = dw_choices(*this);
    auto& ui = util::ui();
    const char* dimension = masters::discount_dimension_name(c.dimension);
    if (masters::discount_target(c).empty()) {
        ui.error_box(Value(this), std::string("Fill in the ") + dimension + " under Discount For.");
        return Value(false);
    }
    std::vector<masters::DiscountRateRow> rates;
    if (MRNGARRAY.is_array())
        for (const Value& v : MRNGARRAY.array_value().items()) {
            // Only the old and the new rate are taken from the kept rows; the other members keep
            // the defaults of DiscountRateRow. Everything else the plan needs comes from the
            // choices and the table.
            masters::DiscountRateRow r;
            r.old_rate = v.array_value().get(5).number_value();
            r.new_rate = v.array_value().get(9).number_value();
            rates.push_back(r);
        }
    const std::vector<masters::DiscountItem> items = masters::plan_discounts(*discounts, c, rates);
    const bool create = c.operation == 'C';
    // With no entry to write there is nothing to confirm, so the window closes after the message.
    if (items.empty()) {
        ui.info_box(Value(this), "Information", "No discount entry has a listed rate: nothing was written.");
        PBEXIT();
        return Value(true);
    }
    // The answer is the name of the field that a rate does not fit, or "" when all of them fit. It
    // is tested before the question, so the user is not asked to confirm something that cannot be
    // stored.
    if (const std::string field = masters::discount_rate_misfit(items); !field.empty()) {
        ui.error_box(Value(this), "Invalid Value in " + field + " Field");
        return Value(false);
    }
    const std::string target = masters::discount_target(c);
    // For three entries and the target C1, creating gives "3 discount entries will be created for
    // the", then the dimension's name and "C1."; updating gives "3 discount entries of the", the
    // same two and "will be changed."
    const std::string ask =
        create ? dw_count(static_cast<long>(items.size()), "will be created for the ") + dimension + " " + target + "."
               : dw_count(static_cast<long>(items.size()), "of the ") + dimension + " " + target +
                     " will be changed.";
    if (!ui.yes_no_box(Value(this), "Discount Master", ask + "\r\nDo You want to Continue ?")) return Value(false);
    const masters::DiscountWrite w = masters::write_discounts(*discounts, c.operation, items);
    if (!w.written) return Value(false);  // refused or undone: said already
    std::string done = create ? dw_count(w.created, "created.") : dw_count(w.updated, "changed.");
    // Skipped entries are reported on a line of their own and are not part of the count above, so
    // the user can see that the update was not complete.
    if (w.skipped > 0) done += "\r\n" + dw_count(w.skipped, "changed on another computer meanwhile: left as they were.");
    ui.info_box(Value(this), "Information", "Updation Completed\r\n" + done);
    PBEXIT();
    return Value(true);
}

Value CREATEDISCOUNTWIN::PBEXIT() {
    DESTROY({});
    return Value(true);
}

// The tables are closed here and not in PBEXIT, so that every way of closing the window that ends
// in DESTROY releases them. This happens before the base class takes the window down.
Value CREATEDISCOUNTWIN::DESTROY(rt::Args a) {
    tables::close_held(DISCTBL);
    tables::close_held(CUSTTBL);
    tables::close_held(GROUPTBL);
    tables::close_held(CATTBL);
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& CREATEDISCOUNTWIN::static_class() {
    using W = CREATEDISCOUNTWIN;
    static const rt::Class& c =
        ui::window_class<W>("CREATEDISCOUNTWIN", ui::TBDATAWINDOW::static_class(), CREATEDISCOUNTWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
