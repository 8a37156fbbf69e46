// PCOMPANYWINDOW: the entry form of a principal, opened by the principal
// list's Add, Modify, View and Remove.
#include "app/principalform.h"

#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "app/principalform.names.h"
#include "core/companyfile.h"
#include "core/companypath.h"
#include "core/context.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace PCOMPANYWINDOW_decl {

using gui::ControlKind;
// Declares the principal's entry form as constant tables and supplies the behaviour behind it. The
// tables give the layout and tie seven controls to fields of PCOMPANY; the ui helpers use that one
// binding list to blank, read and write the record. INIT builds the window, then TBINIT prepares a
// new record or TBREAD loads a stored one. The TBVALID methods check single values,
// TBVALIDATERECORD the whole record, and TBUPDATE and TBDEL do their own part before handing over
// to the base form.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// Each row gives id, name, class, kind, caption, rectangle, style and description. The three radio
// buttons lie inside the group's rectangle: it spans x 62 to 272, and they run from 66 to 238. The
// doubled ampersand in "C && F" displays as one, where a single one would mark a shortcut letter.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMPCNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 6, 150, 12}, kEdit, "Name"},
    {101,
     "ODCMPCCODE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {62, 22, 20, 12},
     kEdit | gui::ES_UPPERCASE,
     "Code"},
    {102, "ODCMPCADDR1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 38, 150, 12}, kEdit, "Address"},
    {103, "ODCMPCADDR2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 54, 150, 12}, kEdit, "Address"},
    {104,
     "ODCMPCALIAS",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {62, 70, 40, 12},
     kEdit | gui::ES_UPPERCASE,
     "Code (Printing)"},
    {105, "ODCMPCREMARKS", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 86, 210, 12}, kEdit, "Remarks"},
    {106,
     "ODCMPCDCFLAG",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "",
     {62, 100, 210, 22},
     gui::WS_GROUP,
     "Flag"},
    {107,
     "OCCMDFLAF",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Distribution",
     {66, 108, 60, 10},
     0,
     "Distribution"},
    {108, "OCCMCFLAG", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "C && F", {132, 108, 50, 10}, 0, "C && F"},
    {109, "OCCMRFLAG", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Retail", {188, 108, 50, 10}, 0, "Retail"},
    {110, "ODCSC_PCCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Code:", {4, 24, 56, 10}},
    {111, "ODCSC_PCALIAS", &uic::TBFIXEDTEXT, ControlKind::Text, "Code (Printing):", {4, 72, 56, 10}},
    {112, "ODCSC_PCNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Name:", {4, 8, 56, 10}},
    {113, "ODCSC_PCADDR", &uic::TBFIXEDTEXT, ControlKind::Text, "Address:", {4, 40, 56, 10}},
    {114, "ODCSC_PCREMARKS", &uic::TBFIXEDTEXT, ControlKind::Text, "Remarks:", {4, 88, 56, 10}},
};
// The size has to hold the lowest and widest controls: the group box ends at 100 + 22 = 122 of
// 130, and the remarks field at 62 + 210 = 272 of 280.
constexpr ui::WindowDecl kWindow{
    "PCompanyWindow", {0, 0, 280, 130}, "Edit Principal Information", {"MS Shell Dlg", 8}, kControls};

// The seven edited fields, each edited at its stored width.
constexpr ui::FieldBinding kBindings[] = {
    {&names::PCOMPANYWINDOW::Ctl::ODCMPCNAME, &names::PCOMPANY::Fld::PCNAME},
    {&names::PCOMPANYWINDOW::Ctl::ODCMPCCODE, &names::PCOMPANY::Fld::PCCODE},
    {&names::PCOMPANYWINDOW::Ctl::ODCMPCADDR1, &names::PCOMPANY::Fld::PCADDR1},
    {&names::PCOMPANYWINDOW::Ctl::ODCMPCADDR2, &names::PCOMPANY::Fld::PCADDR2},
    {&names::PCOMPANYWINDOW::Ctl::ODCMPCALIAS, &names::PCOMPANY::Fld::PCALIAS},
    {&names::PCOMPANYWINDOW::Ctl::ODCMPCREMARKS, &names::PCOMPANY::Fld::PCREMARKS},
    {&names::PCOMPANYWINDOW::Ctl::ODCMPCDCFLAG, &names::PCOMPANY::Fld::PCDCFLAG},
};
// Shared by INIT, TBINIT, TBREAD and TBUPDATE, so a field added to the bindings is handled by all
// four.
constexpr ui::FieldsDecl kFields{&names::admin::cls::PCOMPANY, kBindings};

}  // namespace PCOMPANYWINDOW_decl

using namespace PCOMPANYWINDOW_decl;

Value PCOMPANYWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// The work on the controls stands between begin and finish, which both take the same declaration
// and arguments.
Value PCOMPANYWINDOW::INIT(rt::Args a) {
    begin(kWindow, a);
    ui::give_field_specs(*this, kFields);
    gui::FontSpec spec;
    spec.face = "Microsoft Sans Serif";
    spec.point_size = 8;
    spec.bold = true;
    const Value bold = gui::make_font(spec);
    // Only the radio buttons and the labels turn bold; the edit fields and the group itself are
    // left out.
    for (const rt::Symbol* m :
         {&Ctl::OCCMDFLAF(), &Ctl::OCCMCFLAG(), &Ctl::OCCMRFLAG(), &Ctl::ODCSC_PCCODE(), &Ctl::ODCSC_PCALIAS(),
          &Ctl::ODCSC_PCNAME(), &Ctl::ODCSC_PCADDR(), &Ctl::ODCSC_PCREMARKS()})
        rt::assign(ctl(*m), gui::msg::FONT(), bold);
    // Pairs each button with the letter the group takes as its value: D for Distribution, C for C
    // && F, R for Retail. That letter is what the binding carries to and from PCDCFLAG.
    rt::send(ctl(Ctl::ODCMPCDCFLAG()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{ctl(Ctl::OCCMDFLAF()), Value("D")}),
                              Value(rt::Array{ctl(Ctl::OCCMCFLAG()), Value("C")}),
                              Value(rt::Array{ctl(Ctl::OCCMRFLAG()), Value("R")})})});
    finish(kWindow, a);
    return Value();
}

Value PCOMPANYWINDOW::TBINIT(rt::Args) {
    // Undoes the disabling done by TBREAD, as the code of a new principal has to be typed.
    rt::send(ctl(Ctl::ODCMPCCODE()), gui::msg::ENABLE());
    ui::blank_fields(*this, kFields);
    // Must follow the blanking, which covers the flag too, so a new principal starts as
    // Distribution.
    rt::assign(ctl(Ctl::ODCMPCDCFLAG()), gui::msg::VALUE(), Value("D"));
    rt::send(ctl(Ctl::ODCMPCNAME()), gui::msg::SETFOCUS());
    return Value();
}

Value PCOMPANYWINDOW::TBREAD(rt::Args) {
    // Locks the code of a stored principal; TBDEL uses this code to find the principal's tables.
    rt::send(ctl(Ctl::ODCMPCCODE()), gui::msg::DISABLE());
    Value s = server_value();
    ui::read_fields(*this, kFields, s);
    return Value();
}

Value PCOMPANYWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    // The controls go into the server before the base form carries on with the update, so it works
    // with the new values.
    ui::write_fields(*this, kFields, s);
    return ui::TBFORM::TBUPDATE(a);
}

Value PCOMPANYWINDOW::TBVALID_MPCCODE(rt::Args a) {
    const std::string code = rt::alltrim(rt::string_or_empty(a[0]));
    // A blank code passes here and is refused later by TBVALIDATERECORD, so leaving the field
    // empty does not raise a box.
    if (code.empty()) return Value(true);
    // Compared after trimming, so "D " is refused while "DA" goes on to the uniqueness check.
    // Capitals are enough because the field itself turns typed letters into upper case.
    if (code == "D" || code == "R" || code == "1") {
        util::ui().error_box(Value(this), "Code ' D ' , ' R ' and ' 1 ' are not Allowed");
        return Value(false);
    }
    return Value(UNIQUECHECKNEW(a[0], a[1], server_value(), ::names::PCOMPANY::Tag::PC_CD(), Value(true)));
}

Value PCOMPANYWINDOW::TBVALID_MPCNAME(rt::Args a) {
    // The name is raised to upper case for the lookup by the PC_NM tag; the text in the control
    // stays as typed.
    return Value(UNIQUECHECKNEW(Value(rt::upper(rt::string_or_empty(a[0]))), a[1], server_value(),
                                ::names::PCOMPANY::Tag::PC_NM(), Value(true)));
}

// Returns the message to show, or an empty string when the record may be stored. The code is
// tested first, so with both fields blank the answer is "Blank Code" and the focus goes there.
Value PCOMPANYWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_empty(rt::access(ctl(Ctl::ODCMPCCODE()), gui::msg::VALUE()))).empty()) {
        rt::send(ctl(Ctl::ODCMPCCODE()), gui::msg::SETFOCUS());
        return Value("Blank Code");
    }
    if (rt::alltrim(rt::string_or_empty(rt::access(ctl(Ctl::ODCMPCNAME()), gui::msg::VALUE()))).empty()) {
        rt::send(ctl(Ctl::ODCMPCNAME()), gui::msg::SETFOCUS());
        return Value("Blank Name");
    }
    return Value("");
}

Value PCOMPANYWINDOW::TBDEL(rt::Args a) {
    // Holds a reference to the window for the whole call, so it can't be freed while a box or the
    // base removal runs.
    rt::Ref<PCOMPANYWINDOW> keep(this);
    const std::string code = rt::alltrim(rt::string_or_empty(rt::access(ctl(Ctl::ODCMPCCODE()), gui::msg::VALUE())));
    // Kept as read, untrimmed, because this value is put back further down; only the comparison
    // uses a trimmed copy.
    const Value current = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    if (code == rt::alltrim(rt::string_or_empty(current))) {
        util::ui().error_box(Value(this), "This is current Principle, Can't delete");
        return Value(false);
    }
    // Looks for the file name built with the code being removed, without touching the current
    // principal's setting.
    auto here = [&code](const core::CompanyFile& file) {
        return os::exists(DEFAULTDIR(file.prefixed(code), Value(), Value("")));
    };
    // Both files must be there before the tables are opened, since the creation below makes the
    // two together.
    if (here(core::CompanyFile::dbf(names::tables_kn_stock::cls::STOCK())) &&
        here(core::CompanyFile::dbf(names::tables_common::cls::PRODUCT()))) {
        // The principal's own tables, opened under its code.
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), Value(code));
        Value stock(rt::create(names::tables_kn_stock::cls::STOCK())),
            product(rt::create(names::tables_common::cls::PRODUCT()));
        // Restored as soon as both tables are created, so the counting, the boxes and the base
        // removal run under the current principal again.
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), current);
        auto count = [](const Value& t) {
            // A table that is not in use counts as 0, and its record count is not asked for.
            return rt::is_true(rt::send(t, dbf::msg::USED())) ? rt::send(t, dbf::msg::RECCOUNT()).number_value() : 0.0;
        };
        const double stocks = count(stock), products = count(product);
        // Both tables are closed before the counts are judged, so neither refusal below returns
        // with one open.
        rt::send(stock, dbf::msg::CLOSE());
        rt::send(product, dbf::msg::CLOSE());
        // Stock is judged first: with 5 stock records and 3 products the user sees only the
        // message about transactions.
        if (stocks > 0) {
            util::ui().error_box(Value(this), "Transactions Exist For This Principle, Can't delete");
            return Value(false);
        }
        if (products > 0) {
            util::ui().error_box(Value(this), "Product Exist For This Principle, Can't delete");
            return Value(false);
        }
    }
    return ui::TBFORM::TBDEL(a);
}

const rt::Class& PCOMPANYWINDOW::static_class() {
    using P = PCOMPANYWINDOW;
    // Built once, on the first call. The base form's class is an argument, so it exists before
    // this one is made.
    static const rt::Class& c =
        ui::window_class<P>("PCOMPANYWINDOW", ui::TBFORM::static_class(), kWindow).declared().build();
    return c;
}
