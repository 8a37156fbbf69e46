/*
 * The one-letter code behind the drop-down drives the work here. PBMASTERLIST reads it and calls
 * the list method of that kind, which opens the table, lets the user tick rows and passes the
 * outcome to keep_list. keep_list stores the rows in MACRNGARR together with their kind in
 * MACKIND, and PBDELETE later works from these two and not from the drop-down, so a list has to be
 * built before a deletion can run. Each table is open only while its list method runs.
 * second_edition() selects the layout, the kinds offered and, for several kinds, the list builder.
 */
#include "admin/masters/windows/deletemaster.h"

#include <algorithm>

#include "admin/masters/deletion.h"
#include "admin/masters/windows/deletemaster.names.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kn/pickers.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kn-masters/msgroup.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/picklists/grouplist.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace DELETEMASTERWIN_decl {

using gui::ControlKind;

// Both window declarations below share these controls. The drop-down starts empty here, because
// its items depend on the edition and on a system flag and are added in POSTINIT.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMTYPE",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {62, 8, 96, 90},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "Type"},
    {101,
     "OCCPBMASTERLIST",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Master List",
     {62, 28, 60, 14},
     0,
     "Delete Master"},
    {102, "OCCPBDELETE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Delete", {32, 50, 50, 14}, 0, "Delete Master"},
    {103, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {92, 50, 50, 14}, 0, "Cancel"},
    {104, "ODCSC_TYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Master Type", {6, 10, 54, 10}},
};
constexpr ui::WindowDecl kWindow{"DeleteMasterWin", {0, 0, 172, 74}, "Delete Masters", {"MS Shell Dlg", 8}, kControls};
constexpr ui::WindowDecl kWindowC{
    "CDeleteMasterWin", {0, 0, 172, 74}, "Delete Masters", {"MS Shell Dlg", 8}, kControls};

}  // namespace DELETEMASTERWIN_decl

namespace deletemaster_cpp {

// One item of the drop-down. The code becomes the item's value, selects the case in PBMASTERLIST,
// is kept in MACKIND and is finally cast to masters::Kind in run_deletion, so a new code must
// agree in all of these places.
struct KindRow {
    const char* caption;
    char code;
};
// The kinds in the drop-down, in the alphabetical order of their captions
// that the sorted list shows.
constexpr KindRow kFirst[] = {{"Account", 'A'},   {"Customer", 'C'}, {"Group", 'G'},   {"Master Group", 'M'},
                              {"Principle", 'R'}, {"Product", 'P'},  {"Supplier", 'S'}};
// Patients use 'T' because 'P' already stands for products, just as 'R' stands for principals in
// the first table.
constexpr KindRow kSecond[] = {{"Account", 'A'}, {"Customer", 'C'}, {"Doctor", 'D'},  {"Group", 'G'},
                               {"Patient", 'T'}, {"Product", 'P'},  {"Supplier", 'S'}};

// The picker is shown unless the caller passes an explicit false: no argument and nil both count
// as true.
bool show_arg(rt::Args a) { return a.size() == 0 || a[0].is_nil() || rt::is_true(a[0]); }

// The window's table of a kind, opened shared in the order given; null when
// it could not be opened.
rt::Ref<DBFSERVER> open_kind(const rt::Symbol& cls, const core::Order& order) {
    // An object that was created but holds no open table is turned into a null reference, so the
    // list methods need to test nothing but the reference.
    rt::Ref<DBFSERVER> t = tables::open_checked(cls, order, true);
    if (t && !t->used()) return {};
    return t;
}

// Closes the table when the list method returns, by whichever path. It holds a reference to the
// caller's variable, so it must be declared after that variable: locals are destroyed in reverse
// order, and the reference is then still valid in the destructor.
struct Closing {
    rt::Ref<DBFSERVER>& t;
    ~Closing() { tables::close_table(t); }
};

// Collects the placement shared by the pickers: position, rows, width and owner window. A null
// caption leaves the default of Shown in place.
reports::kn::Shown picker(bool show, const char* caption, rt::Object& owner) {
    reports::kn::Shown w;
    w.show = show;
    if (caption) w.caption = Value(caption);
    w.origin = gui::make_point({155, 8});
    w.rows = Value(10);
    w.width = Value(40);
    w.owner = Value(&owner);
    return w;
}

// A list of the builders' family over the open table, shown by name.
bool family(ui::MasterListKind kind, DBFSERVER& t, rt::Array& display, rt::Array& rows,
            const reports::kn::Shown& w) {
    // The 10 and 40 repeat the rows and width that picker() sets, so a change there has to be made
    // here too. The caption in w is not passed on, which is why the callers of this function give
    // picker() a null one.
    return ui::master_list(kind, {Value(&t), Value(display), Value(rows), Value(), Value(w.show), w.origin, Value(10),
                                  Value(40), w.owner});
}

}  // namespace deletemaster_cpp

using namespace deletemaster_cpp;

// One INIT serves both classes: the virtual second_edition() picks the declaration, and the same
// one must go to begin and finish. The fonts are assigned between the two calls.
Value DELETEMASTERWIN::INIT(rt::Args a) {
    const ui::WindowDecl& decl = second_edition() ? DELETEMASTERWIN_decl::kWindowC : DELETEMASTERWIN_decl::kWindow;
    begin(decl, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    // The three buttons and the label become bold; the drop-down keeps its own font.
    for (const rt::Symbol& b :
         {names::DELETEMASTERWIN::Ctl::OCCPBMASTERLIST(), names::DELETEMASTERWIN::Ctl::OCCPBDELETE(),
          names::DELETEMASTERWIN::Ctl::OCCPBEXIT(), names::DELETEMASTERWIN::Ctl::ODCSC_TYPE()})
        rt::assign(ui::control(*this, b), gui::msg::FONT(), bold);
    finish(decl, a);
    return Value();
}

// Fills the drop-down before the base class's POSTINIT runs. The system flag is read once here, so
// a window that is already open does not follow a later change of the flag.
Value DELETEMASTERWIN::POSTINIT(rt::Args a) {
    const Value box = ui::control(*this, ::names::DELETEMASTERWIN::Ctl::ODCMTYPE());
    const bool principals = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP());
    auto fill = [&](const auto& rows) {
        for (const KindRow& k : rows) {
            // Principals are offered only when the MULTIPCOMP flag is set. Without it the first
            // edition shows six of its seven kinds. The second edition's table has no 'R' row, so
            // the flag makes no difference there.
            if (k.code == 'R' && !principals) continue;
            // The item shows the caption but carries the code, so reading the control's VALUE
            // gives "C" and not "Customer".
            rt::send(box, names::gui::LISTBOX::Msg::ADDITEM(),
                     {Value(k.caption), Value(), Value(std::string(1, k.code))});
        }
    };
    if (second_edition())
        fill(kSecond);
    else
        fill(kFirst);
    // Account is in both tables and is not subject to the flag, so this initial choice exists in
    // every case. It is set after the filling, when the item is there to be selected.
    rt::assign(box, gui::msg::VALUE(), Value("A"));
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value DELETEMASTERWIN::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Turns the chosen code into a call of the matching list method. The answer is false when the code
// is not one of this edition's, and otherwise whatever the list method returns.
bool DELETEMASTERWIN::PBMASTERLIST() {
    rt::Ref<DELETEMASTERWIN> keep(this);
    const std::string kind = rt::string_or_empty(
        rt::access(ui::control(*this, ::names::DELETEMASTERWIN::Ctl::ODCMTYPE()), gui::msg::VALUE()));
    // The codes this edition accepts. With 'M' chosen, for example, "PMGSCRA" contains it and the
    // switch is reached, while "PGSCATD" does not and the method answers false.
    const char* order = second_edition() ? "PGSCATD" : "PMGSCRA";
    // The length has to be tested first. For an empty string kind[0] is the terminating zero,
    // which strchr finds at the end of any string, so nothing chosen would otherwise pass as a
    // valid code.
    if (kind.size() != 1 || !std::strchr(order, kind[0])) return false;
    switch (kind[0]) {
        case 'A':
            return ACCOUNTLIST({});
        case 'P':
            return PRODUCTLIST({});
        case 'M':
            return MASTERGROUPLIST({});
        case 'G':
            return GROUPLIST({});
        case 'S':
            return SUPPLIERLIST({});
        case 'C':
            return CUSTOMERLIST({});
        case 'R':
            return PRINCIPLELIST({});
        case 'T':
        case 'D':
            // Patients and doctors are the second edition's lists.
            if (auto* second = dynamic_cast<CDELETEMASTERWIN*>(this))
                return kind[0] == 'T' ? second->PATIENTLIST({}) : second->DOCTORLIST({});
            // The first edition's window has neither list: its fallback answers.
            return rt::is_true(NOMETHOD(kind[0] == 'T' ? ::names::CDELETEMASTERWIN::Msg::PATIENTLIST()
                                                       : ::names::CDELETEMASTERWIN::Msg::DOCTORLIST(),
                                        {}));
        default:
            return false;
    }
}

// Checks for a list, then asks for confirmation, then deletes. It returns true on every path, so
// the result does not tell whether anything was deleted.
bool DELETEMASTERWIN::PBDELETE() {
    rt::Ref<DELETEMASTERWIN> keep(this);
    // An empty list means that none was built, that the last picker was cancelled or that it had
    // no rows. Ticks are not examined here: the rows hold unticked entries as well.
    if (!MACRNGARR.is_array() || MACRNGARR.array_value().size() == 0) {
        util::ui().info_box(GOMAINWINDOW, "Error", "Please Select in The List");
        return true;
    }
    if (!util::ui().yes_no_box(GOMAINWINDOW, "Alret Message",
                               "You Have Run Delete Master Option\r\nPlease Take Proper BackUp\r\nbefore using this "
                               "option\r\nAre You Sure To Continue"))
        return true;
    // keep_list sets the rows and the kind together. If MACRNGARR was filled in some other way,
    // MACKIND is empty and nothing runs.
    if (MACKIND.size() == 1) run_deletion(MACKIND[0]);
    return true;
}

// Can be reached from the button and from Escape; the alive() test keeps a window that is already
// destroyed from being destroyed again.
bool DELETEMASTERWIN::PBEXIT() {
    rt::Ref<DELETEMASTERWIN> keep(this);
    if (alive()) DESTROY({});
    return false;
}

Value DELETEMASTERWIN::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYDOWN(e);
    gui::Model& m = gui::model();
    // Only Escape without Alt, Ctrl or Shift closes the window. alive() is asked after the base
    // handler has run, since that handler may itself have closed the window.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT) && alive())
        PBEXIT();
    return r;
}

// The old list and kind are dropped before the builder runs, so a cancelled picker or a table that
// did not open leaves nothing for PBDELETE to work on. The result is true even then; callers learn
// the outcome from MACRNGARR.
bool DELETEMASTERWIN::keep_list(char kind, const std::function<bool(rt::Array&, rt::Array&)>& build) {
    MACARR = Value(rt::Array());
    MACRNGARR = Value(rt::Array());
    MACKIND.clear();
    // The builder fills local arrays, so rows collected before a Cancel do not reach the window's
    // fields.
    rt::Array display, rows;
    if (build(display, rows)) {
        MACARR = Value(display);
        MACRNGARR = Value(rows);
        MACKIND = std::string(1, kind);
    }
    return true;
}

// The pattern of all the list methods: open the table, arrange its closing, then build through
// keep_list. The lambda may capture locals by reference because keep_list calls it before
// returning. A null table makes it answer false, which still clears the previous list.
bool DELETEMASTERWIN::ACCOUNTLIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    Closing c{t};
    return keep_list('A', [&](rt::Array& d, rt::Array& r) {
        return t && family(ui::MasterListKind::Accounts, *t, d, r, picker(show_arg(a), nullptr, *this));
    });
}

bool DELETEMASTERWIN::PRODUCTLIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    Closing c{t};
    if (second_edition())
        return keep_list('P', [&](rt::Array& d, rt::Array& r) {
            return t && family(ui::MasterListKind::Products, *t, d, r, picker(show_arg(a), nullptr, *this));
        });
    // The first edition uses a product picker of its own, which takes its options in a ProductPick
    // instead of going through family().
    return keep_list('P', [&](rt::Array& d, rt::Array& r) {
        if (!t) return false;
        reports::kn::ProductPick p;
        p.order = 1;
        p.window = picker(show_arg(a), nullptr, *this);
        return reports::kn::GETPDLIST(Value(t), d, r, p);
    });
}

bool DELETEMASTERWIN::MASTERGROUPLIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::tables_kn_masters::cls::MSGROUP(), names::MSGROUP::Tag::MG_CD());
    Closing c{t};
    return keep_list('M', [&](rt::Array& d, rt::Array& r) {
        // GROUPLIST calls the same builder for the first edition. The two calls differ in the
        // table and in the fifth argument, 2 for master groups and 1 for groups.
        return t && ui::GETMGLIST({Value(t), Value(d), Value(r), Value("Group List"), Value(2), Value(show_arg(a)),
                                   gui::make_point({155, 8}), Value(10), Value(40), Value(this)});
    });
}

bool DELETEMASTERWIN::GROUPLIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
    Closing c{t};
    if (second_edition())
        return keep_list('G', [&](rt::Array& d, rt::Array& r) {
            return t && family(ui::MasterListKind::Groups, *t, d, r, picker(show_arg(a), nullptr, *this));
        });
    return keep_list('G', [&](rt::Array& d, rt::Array& r) {
        return t && ui::GETMGLIST({Value(t), Value(d), Value(r), Value("Group List"), Value(1), Value(show_arg(a)),
                                   gui::make_point({155, 8}), Value(10), Value(40), Value(this)});
    });
}

bool DELETEMASTERWIN::SUPPLIERLIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    Closing c{t};
    if (second_edition())
        return keep_list('S', [&](rt::Array& d, rt::Array& r) {
            return t &&
                   family(ui::MasterListKind::Suppliers, *t, d, r, picker(show_arg(a), nullptr, *this));
        });
    // The first edition's supplier and customer builders receive a caption through picker(),
    // unlike the calls that go through family().
    return keep_list('S', [&](rt::Array& d, rt::Array& r) {
        return t && reports::kn::GETSCACSUP(0, "", Value(t), d, r, false, picker(show_arg(a), "Supplier List", *this));
    });
}

bool DELETEMASTERWIN::CUSTOMERLIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
    Closing c{t};
    if (second_edition())
        return keep_list('C', [&](rt::Array& d, rt::Array& r) {
            return t &&
                   family(ui::MasterListKind::Customers, *t, d, r, picker(show_arg(a), nullptr, *this));
        });
    return keep_list('C', [&](rt::Array& d, rt::Array& r) {
        return t && reports::kn::GETSCACCU(0, "", "", Value(t), d, r, picker(show_arg(a), "Customer List", *this));
    });
}

// The MULTIPCOMP flag is not tested again here; it only decides whether the drop-down offers this
// kind.
bool DELETEMASTERWIN::PRINCIPLELIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::admin::cls::PCOMPANY(), names::PCOMPANY::Tag::PC_CD());
    Closing c{t};
    return keep_list('R', [&](rt::Array& d, rt::Array& r) {
        return t && family(ui::MasterListKind::Principals, *t, d, r, picker(show_arg(a), nullptr, *this));
    });
}

bool CDELETEMASTERWIN::PATIENTLIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
    Closing c{t};
    return keep_list('T', [&](rt::Array& d, rt::Array& r) {
        return t && family(ui::MasterListKind::Patients, *t, d, r, picker(show_arg(a), nullptr, *this));
    });
}

bool CDELETEMASTERWIN::DOCTORLIST(rt::Args a) {
    rt::Ref<DBFSERVER> t = open_kind(names::tables_qx_masters::cls::C_DOCTOR(), names::C_DOCTOR::Tag::DT_CD());
    Closing c{t};
    return keep_list('D', [&](rt::Array& d, rt::Array& r) {
        return t && family(ui::MasterListKind::Doctors, *t, d, r, picker(show_arg(a), nullptr, *this));
    });
}

// Hands the current rows to the deletion of the given kind. MACRNGARR is left as it is here, so
// the list is still there afterwards.
bool DELETEMASTERWIN::run_deletion(char kind) {
    rt::Ref<DELETEMASTERWIN> keep(this);
    // The point passed on lies at this window's own width: with a width of 300 it is {300, 0}.
    const int width = gui::to_size(SIZE_get()).width;
    masters::delete_masters(
        second_edition() ? masters::Edition::Second : masters::Edition::First, static_cast<masters::Kind>(kind),
        MACRNGARR.is_array() ? MACRNGARR.array_value() : rt::Array(), {Value(this), gui::make_point({width, 0})});
    return true;
}

// These direct routines neither ask for confirmation nor compare their kind with MACKIND. The
// caller must make sure that MACRNGARR holds a list of the same kind.
bool DELETEMASTERWIN::ACCOUNTDEL() { return run_deletion('A'); }
bool DELETEMASTERWIN::PRODUCTDEL() { return run_deletion('P'); }
bool DELETEMASTERWIN::MASTERGROUPDEL() { return run_deletion('M'); }
bool DELETEMASTERWIN::GROUPDEL() { return run_deletion('G'); }
bool DELETEMASTERWIN::SUPPLIERDEL() { return run_deletion('S'); }
bool DELETEMASTERWIN::CUSTOMERDEL() { return run_deletion('C'); }
bool DELETEMASTERWIN::PRINCIPLEDEL() { return run_deletion('R'); }
bool CDELETEMASTERWIN::PATIENTDEL() { return run_deletion('T'); }
bool CDELETEMASTERWIN::DOCTORDEL() { return run_deletion('D'); }

// The optional second argument is an array of rows whose first element is a principal's code. The
// codes are trimmed, so "P1  " is passed on as "P1", and entries that are not rows are skipped.
Value DELETEMASTERWIN::CHECKSUPPLIERTABLES(rt::Args a) {
    std::vector<std::string> principals;
    if (a.size() > 1 && a[1].is_array())
        for (const Value& row : a[1].array_value())
            if (row.is_array()) principals.push_back(rt::alltrim(rt::string_or_empty(row.array_value().get(1))));
    return Value(masters::supplier_uses(second_edition() ? masters::Edition::Second : masters::Edition::First,
                                        rt::string_or_empty(a[0]), principals));
}

Value DELETEMASTERWIN::CHECKACCOUNTTABLES(rt::Args a) {
    return Value(masters::account_uses(rt::string_or_empty(a[0])));
}

Value DELETEMASTERWIN::CHECKMASTERGROUPTABLES(rt::Args a) {
    return Value(masters::master_group_uses(rt::string_or_empty(a[0]), second_edition()));
}

Value CDELETEMASTERWIN::CHECKPATIENTTABLES(rt::Args a) {
    return Value(masters::patient_uses(rt::string_or_empty(a[0])));
}

Value CDELETEMASTERWIN::CHECKDOCTORTABLES(rt::Args a) { return Value(masters::doctor_uses(rt::string_or_empty(a[0]))); }

const rt::Class& DELETEMASTERWIN::static_class() {
    using W = DELETEMASTERWIN;
    static const rt::Class& c =
        ui::window_class<W>("DELETEMASTERWIN", ui::TBDATAWINDOW::static_class(), DELETEMASTERWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}

// Naming the parent through its static_class() makes sure that the base class is built before this
// one.
const rt::Class& CDELETEMASTERWIN::static_class() {
    using W = CDELETEMASTERWIN;
    static const rt::Class& c =
        ui::window_class<W>("CDELETEMASTERWIN", DELETEMASTERWIN::static_class(), DELETEMASTERWIN_decl::kWindowC)
            .declared()
            .build();
    return c;
}
