// The query definitions' list and forms.
#include "exchange/windows/querydefs.h"

#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "exchange/csv/queries.h"
#include "exchange/windows/csvdefs.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/names.msg.h"
#include "exchange/windows/names.value.h"
#include "exchange/windows/querydefs.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/listbox.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/query.names.h"
#include "tables/kit/byname.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "ui/window/table.names.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace RQUERYWINDOW_decl {
using gui::ControlKind;
// ES_AUTOHSCROLL lets a name longer than its box be typed to the end; without it a single-line
// edit stops taking characters at the box's edge.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// The member names must match names::RQUERYWINDOW::Ctl, through which the form finds its controls.
// The grid ends 6 short of the window's right and lower edges (6 + 330 = 336 of 342, 56 + 130 =
// 186 of 192), so a larger grid needs a larger kWindow.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_MQRYCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Sr.No.", {6, 8, 64, 10}},
    {101, "ODCMQRYCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {72, 6, 40, 12}, kEdit, "Query Code"},
    {102, "ODCSC_MQUERYTYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type", {124, 8, 30, 10}},
    {103, "ODCMQUERYTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {156, 6, 80, 60}, kList, "Type"},
    {104, "ODCSC_MQRYNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Qry Name:", {6, 24, 64, 10}},
    {105, "ODCMQRYNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {72, 22, 240, 12}, kEdit, "Qry Name"},
    {106, "ODCSC_MQRYNAME1", &uic::TBFIXEDTEXT, ControlKind::Text, "Display Name", {6, 40, 64, 10}},
    {107, "ODCMQRYNAME1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {72, 38, 240, 12}, kEdit, "Display Name"},
    {108, "ODCQUERYBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {6, 56, 330, 130}, 0, "Queries"},
};
constexpr ui::WindowDecl kWindow{"RQueryWindow", {0, 0, 342, 192}, "Query Entry", {"MS Shell Dlg", 8}, kControls};
// QRYMENUID is missing here because no control shows it: TBUPDATE writes it from MENUID.
constexpr ui::FieldBinding kBindings[] = {
    {&names::RQUERYWINDOW::Ctl::ODCMQRYCODE, &names::QUERYHDR::Fld::QRYCODE},
    {&names::RQUERYWINDOW::Ctl::ODCMQUERYTYPE, &names::QUERYHDR::Fld::QRYTYPE, ui::kNoSpec},
    {&names::RQUERYWINDOW::Ctl::ODCMQRYNAME, &names::QUERYHDR::Fld::QRYNAME},
    {&names::RQUERYWINDOW::Ctl::ODCMQRYNAME1, &names::QUERYHDR::Fld::QRYFORMAT},
};
constexpr ui::FieldsDecl kFields{&names::tables_common::cls::QUERYHDR, kBindings};
constexpr ui::ColumnDecl kColumns[] = {
    {"Code", &names::QUERYHDR::Fld::QRYCODE, 5},
    {"Type", &names::QUERYHDR::Fld::QRYTYPE, 10},
    {"Query Name", &names::QUERYHDR::Fld::QRYNAME, 50},
    {"Format", &names::QUERYHDR::Fld::QRYFORMAT, 50},
};
// POSTINIT asks the grid for column 1 to carry the total, so a change of order here can move the
// footer. The query's code needs no column, as SETSCOPE leaves the rows of one query only.
constexpr ui::ColumnDecl kTextColumns[] = {
    {"Sub.Rep.Name", &names::QUERYDTL::Fld::QRYSUB, 20},
    {"Query", &names::QUERYDTL::Fld::QRY, 50},
};
}  // namespace RQUERYWINDOW_decl

namespace RQUERYDTLWIN_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// ES_WANTRETURN makes Enter start a new line in the query text instead of pressing the form's
// default button. With no ES_AUTOHSCROLL, long lines wrap at the box's edge.
constexpr uint32_t kMulti = gui::ES_MULTILINE | gui::ES_WANTRETURN | gui::WS_VSCROLL | gui::WS_BORDER;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_MQRYSUB", &uic::TBFIXEDTEXT, ControlKind::Text, "Sub Report", {6, 8, 52, 10}},
    {101, "ODCMQRYSUB", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 6, 110, 12}, kEdit, "Sub Report"},
    {102, "ODCSC_MQUERY", &uic::TBFIXEDTEXT, ControlKind::Text, "Query", {6, 24, 52, 10}},
    {103, "ODCMQUERY", &uic::TBMULTILINEEDIT, ControlKind::MultiLineEdit, "", {60, 22, 390, 100}, kMulti, "Query"},
};
constexpr ui::WindowDecl kWindow{"RQueryDtlWin", {0, 0, 456, 128}, "Query Detail", {"MS Shell Dlg", 8}, kControls};
// A text's QRYCODE has no control and so no binding; TBUPDATE takes it from the query's form.
constexpr ui::FieldBinding kBindings[] = {
    {&names::RQUERYDTLWIN::Ctl::ODCMQRYSUB, &names::QUERYDTL::Fld::QRYSUB},
    {&names::RQUERYDTLWIN::Ctl::ODCMQUERY, &names::QUERYDTL::Fld::QRY, ui::kNoSpec},
};
constexpr ui::FieldsDecl kFields{&names::tables_common::cls::QUERYDTL, kBindings};
}  // namespace RQUERYDTLWIN_decl

namespace querydefs_cpp {

namespace rqw = RQUERYWINDOW_decl;
namespace rqd = RQUERYDTLWIN_decl;

// The members are looked up on the window, so they must name controls it already has: both INITs
// call this after begin. One font value serves all the labels passed.
void querydefs_bold(rt::Object& w, std::initializer_list<const rt::Symbol*> members) {
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol* m : members) rt::assign(ui::control(w, *m), gui::msg::FONT(), bold);
}

// A value that is not a number counts as 0, which the callers treat as an empty code; a fraction
// is cut off.
long querydefs_whole(const Value& v) { return v.is_number() ? static_cast<long>(v.number_value()) : 0; }

}  // namespace querydefs_cpp

using namespace querydefs_cpp;

// ---- the list ------------------------------------------------------------------------------

Value RQUERYBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::exchange_windows::cls::RQUERYWINDOW());
    set_list_caption("Query List");
    // A list to look at only opens the table to read; a company without the
    // table gets it, empty.
    Value s(tables::open_checked(names::tables_common::cls::QUERYHDR(), names::QUERYHDR::Tag::QH_SR(), READONLY));
    // When the table could not be opened the columns are left alone, and the base's POSTINIT still
    // runs.
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) ui::use_columns(Value(g), s, rqw::kColumns);
    return ui::TBTABLE::POSTINIT(a);
}

Value RQUERYBROWSER::ADDTOOLBAR(rt::Args a) {
    // With buttons already there, a second call would add the analysis buttons again.
    if (NTBBUTTONS > 0) return Value(true);
    // "Remove" is cut at 40 in the toolbar's font: the lists' usual width.
    TBTBWIDTH = 45;
    ui::TBTABLE::ADDTOOLBAR(a);
    // Called after the base, so that the analysis buttons join a toolbar that already has the
    // list's own.
    exchange_windows::add_analysis_buttons(*this, true);
    return Value(true);
}

// Unlike an import, an export leaves the list open whatever the hand-over returns, as the list's
// rows stay the same.
bool RQUERYBROWSER::EXPORTFORMAT() {
    exchange_windows::hand_to_analysis(*this, names::exchange_windows::msg::EXPORTQUERY(), "QQueryExport");
    return true;
}

bool RQUERYBROWSER::IMPORTFORMAT() {
    // TBEXIT may let go of the last other reference to the list; this one keeps the object until
    // the method returns. The hand-over may also have closed the list by itself, hence the alive()
    // check before TBEXIT.
    rt::Ref<RQUERYBROWSER> keep(this);
    // Opened again, the list shows the queries imported.
    if (exchange_windows::hand_to_analysis(*this, names::exchange_windows::msg::IMPORTQUERY(), "QQueryImport") &&
        alive())
        TBEXIT({});
    return true;
}

const rt::Class& RQUERYBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<RQUERYBROWSER>("RQUERYBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

// ---- the query's form ----------------------------------------------------------------------

Value RQUERYWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// Read from the control, not from the table, so it gives what the form shows, saved or not, and 0
// for a blank. The scope of the grid, the hold on the query and the code put in each text are all
// built from it.
long RQUERYWINDOW::code() { return querydefs_whole(rt::access(ctl(Ctl::ODCMQRYCODE()), gui::msg::VALUE())); }
// The letter behind the chosen line, not its caption: "F" while the box shows "Format".
std::string RQUERYWINDOW::type() {
    return rt::alltrim(rt::string_or_text(rt::access(ctl(Ctl::ODCMQUERYTYPE()), gui::msg::VALUE())));
}

Value RQUERYWINDOW::INIT(rt::Args a) {
    begin(rqw::kWindow, a);
    querydefs_bold(*this,
                   {&Ctl::ODCSC_MQRYCODE(), &Ctl::ODCSC_MQUERYTYPE(), &Ctl::ODCSC_MQRYNAME(), &Ctl::ODCSC_MQRYNAME1()});
    ui::give_field_specs(*this, rqw::kFields);
    finish(rqw::kWindow, a);
    return Value();
}

Value RQUERYWINDOW::POSTINIT(rt::Args a) {
    ISDETAIL = true;
    LISDETAILOPTIONAL = true;
    TBDETAILWINDOWSYM = Value(names::exchange_windows::cls::RQUERYDTLWIN());
    TBDETAILBROWSER = ctl(Ctl::ODCQUERYBROWSER());
    // Opened without the list's READONLY, since the text form writes its rows through this table.
    Value texts(tables::open_checked(names::tables_common::cls::QUERYDTL(), names::QUERYDTL::Tag::QD_SR()));
    if (texts.is_object()) ui::use_columns(TBDETAILBROWSER, texts, rqw::kTextColumns);
    // Kept so that UPDATEFOOTER can set the total without looking the column up each time.
    TOTITEMCOL = rt::send(TBDETAILBROWSER, gui::msg::GETCOLUMN(), {Value(1)});
    rt::assign(TBDETAILBROWSER, ::names::gui::BBROWSER::Msg::FOOTERHEIGHT(), Value(20));
    Value r = ui::TBFORM::POSTINIT(a);
    rt::send(TBDETAILBROWSER, names::ui::TBBROWSER::Msg::SETCOLUMNWIDTHTOFIT(), {Value(false)});
    // Each pair is the caption shown and the value kept: choosing "Report" gives "R", which is
    // what TBUPDATE writes.
    rt::Array types;
    for (auto [text, value] : {std::pair{"Format", "F"}, {"Report", "R"}, {"Vat Forms", "V"}})
        types.add(Value(rt::Array{Value(text), Value(value)}));
    rt::send(ctl(Ctl::ODCMQUERYTYPE()), gui::msg::FILLUSING(), {Value(types)});
    // The type a new query starts with. It comes after the list is filled, as the value must be
    // one of its lines, and TBINIT does not set it again.
    rt::assign(ctl(Ctl::ODCMQUERYTYPE()), gui::msg::VALUE(), Value("R"));
    return r;
}

// The grid shows the texts of the query on the form (none while a new one
// is not yet saved), the last one current; the footer counts them.
Value RQUERYWINDOW::SETSCOPE(rt::Args a) {
    const Value s = TBDETAILBROWSER.is_object() ? rt::access(TBDETAILBROWSER, gui::msg::SERVER()) : Value();
    if (s.is_object()) {
        // Both flags are on only while a new query has no record yet; code() then holds just a
        // proposed number.
        const bool none = LAPPENDMODE && APPENDRECORD;
        // A top of -2 above a bottom of -3 matches no key, so the grid is empty. Otherwise both
        // ends are the query's code: for query 5 the scope runs from 5 to 5, and a text of query 6
        // stays out.
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value(none ? -2L : code()));
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value(none ? -3L : code()));
        int32_t n = 0;
        // The rows are counted by walking them, so that only those inside the scope just set are
        // counted; an empty scope is at its end at once and gives 0.
        for (rt::send(s, dbf::msg::GOTOP()); !rt::is_true(rt::access(s, dbf::msg::EOF_()));
             rt::send(s, dbf::msg::SKIP(), {Value(1)}))
            ++n;
        MTOTITEMS = n;
        // The walk ends past the last row, so the table is put back on a real one before the grid
        // is drawn again.
        rt::send(s, dbf::msg::GOBOTTOM());
        rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
        UPDATEFOOTER();
    }
    return ui::TBFORM::SETSCOPE(a);
}

// Shows MTOTITEMS as it stands and counts nothing itself, so callers change the count first. A
// count of 3 is padded to four blanks and "3" and put after "Total -> ".
bool RQUERYWINDOW::UPDATEFOOTER() {
    if (TOTITEMCOL.is_object())
        rt::assign(TOTITEMCOL, names::gui::BDATACOLUMN::Msg::FOOTER(),
                   Value("Total -> " + rt::padl(std::to_string(MTOTITEMS), 5)));
    if (TBDETAILBROWSER.is_object())
        ui::send_if(TBDETAILBROWSER, names::exchange_windows::msg::REDRAW(),
                    {Value(names::exchange_windows::value::FOOTER())});
    return true;
}

Value RQUERYWINDOW::TBINIT(rt::Args a) {
    // Given the table, the block returns the code of its current row plus one: with codes 1 and 3
    // on file, the last in the QH_SR order is 3 and the new query is proposed 4.
    const Value next(rt::make_block([](rt::Args b) {
        return Value(querydefs_whole(rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::QUERYDTL::Fld::QRYCODE())})) +
                     1);
    }));
    // Undoes the DISABLE of TBREAD and TBUPDATE, as the form may have shown a saved query before.
    rt::send(ctl(Ctl::ODCMQRYCODE()), gui::msg::ENABLE());
    rt::assign(ctl(Ctl::ODCMQRYCODE()), gui::msg::VALUE(),
               GENSEQNO(server_value(), next, ::names::QUERYHDR::Tag::QH_SR()));
    // Only remembered here; it reaches the table when TBUPDATE saves the new query.
    MENUID = csvformats::GENMENUID();
    // Fifty blanks, the width the list gives the names. TBVALIDATERECORD trims them, so an
    // untouched name still counts as empty.
    rt::assign(ctl(Ctl::ODCMQRYNAME()), gui::msg::VALUE(), Value(std::string(50, ' ')));
    rt::assign(ctl(Ctl::ODCMQRYNAME1()), gui::msg::VALUE(), Value(std::string(50, ' ')));
    MTOTITEMS = 0;
    UPDATEFOOTER();
    Value r = ui::TBFORM::TBINIT(a);
    // After the base's TBINIT, so that the focus ends here: the code is already proposed, and the
    // type is the first thing to choose.
    rt::send(ctl(Ctl::ODCMQUERYTYPE()), gui::msg::SETFOCUS());
    return r;
}

Value RQUERYWINDOW::TBREAD(rt::Args a) {
    // code() reads the control, so it answers for this record only once the fields have been read.
    ui::read_fields(*this, rqw::kFields, server_value());
    // A query keeps its code.
    rt::send(ctl(Ctl::ODCMQRYCODE()), gui::msg::DISABLE());
    return ui::TBFORM::TBREAD(a);
}

Value RQUERYWINDOW::TBSETFOCUS(rt::Args a) {
    Value r = ui::TBFORM::TBSETFOCUS(a);
    // A saved query's code is disabled and cannot take the focus, so the name gets it; a new query
    // starts at the type.
    rt::send(ctl(LAPPENDMODE ? Ctl::ODCMQUERYTYPE() : Ctl::ODCMQRYNAME()), gui::msg::SETFOCUS());
    return r;
}

Value RQUERYWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    ui::write_fields(*this, rqw::kFields, s);
    // Written after the bound fields, so the trimmed letter from type() is what the record keeps.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::QUERYHDR::Fld::QRYTYPE()), Value(type())});
    // The menu id is given once, when the query is first saved.
    if (LAPPENDMODE) rt::send(s, dbf::msg::FIELDPUT(), {Value(names::QUERYHDR::Fld::QRYMENUID()), Value(MENUID)});
    Value r = ui::TBFORM::TBUPDATE(a);
    // The hold is released under the code on the form, so the code must not change once the query
    // is saved.
    rt::send(ctl(Ctl::ODCMQRYCODE()), gui::msg::DISABLE());
    return r;
}

// Takes the code in a[0] and, if given, its control in a[1]. A saved query passes at once, since
// the uniqueness check would find its own row. The hold is claimed last, so that a code already in
// the table is refused before other stations are kept from it.
bool RQUERYWINDOW::TBVALID_MQRYCODE(rt::Args a) {
    if (!LAPPENDMODE || !APPENDRECORD) return true;
    const Value control = a.size() > 1 ? a[1] : ctl(Ctl::ODCMQRYCODE());
    const long c = querydefs_whole(a[0]);
    if (c <= 0) {
        util::ui().error_box(Value(this), "Empty Query Code");
        return false;
    }
    if (!UNIQUECHECKNEW(Value(c), control, server_value(), ::names::QUERYHDR::Tag::QH_SR(), Value(true))) return false;
    return held_.claim(*this, GLOBALSR(), std::to_string(c), control);
}

// An empty string means the record may be saved; any other is the reason it may not. The focus
// goes to the control at fault before each return.
Value RQUERYWINDOW::TBVALIDATERECORD(rt::Args) {
    if (code() <= 0) {
        rt::send(ctl(Ctl::ODCMQRYCODE()), gui::msg::SETFOCUS());
        return Value("Empty Query Code");
    }
    if (rt::alltrim(rt::string_or_text(rt::access(ctl(Ctl::ODCMQRYNAME()), gui::msg::VALUE()))).empty()) {
        rt::send(ctl(Ctl::ODCMQRYNAME()), gui::msg::SETFOCUS());
        return Value("Empty Query Name");
    }
    // The proposed code, never left by the user, may have been taken at
    // another station meanwhile.
    if (LAPPENDMODE && APPENDRECORD && !TBVALID_MQRYCODE({Value(code()), ctl(Ctl::ODCMQRYCODE())})) {
        rt::send(ctl(Ctl::ODCMQRYCODE()), gui::msg::SETFOCUS());
        return Value("INVALID_NOMESSAGE");
    }
    return Value("");
}

// A saved query is held by its code, such as "RQRY" with "5", and the answer is false when the
// hold is refused. A new one has no settled code yet; TBVALID_MQRYCODE claims it.
Value RQUERYWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    return Value(held_.claim(*this, GLOBALSR(), std::to_string(code()), ctl(Ctl::ODCMQRYCODE())));
}

Value RQUERYWINDOW::TBFORMUNLOAD(rt::Args a) {
    // The name and code must be those the claim was made with, so the code is read while the form
    // still has its controls.
    held_.release(*this, {{GLOBALSR(), std::to_string(code())}}, rt::is_true(a[0]));
    return Value(true);
}

Value RQUERYWINDOW::ADDTOOLBAR(rt::Args a) {
    // Set before the base builds the buttons, which take their width from it.
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

const rt::Class& RQUERYWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<RQUERYWINDOW>("RQUERYWINDOW", ui::TBFORM::static_class(), rqw::kWindow).declared().build();
    return c;
}

// ---- the text form -------------------------------------------------------------------------

Value RQUERYDTLWIN::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// Null when there is no master window or it is of another class, so each caller tests the result.
RQUERYWINDOW* RQUERYDTLWIN::query() {
    return TBMASTERWINDOW.is_object() ? dynamic_cast<RQUERYWINDOW*>(TBMASTERWINDOW.object_value()) : nullptr;
}

Value RQUERYDTLWIN::INIT(rt::Args a) {
    begin(rqd::kWindow, a);
    querydefs_bold(*this, {&Ctl::ODCSC_MQRYSUB(), &Ctl::ODCSC_MQUERY()});
    ui::give_field_specs(*this, rqd::kFields);
    finish(rqd::kWindow, a);
    return Value();
}

Value RQUERYDTLWIN::TBINIT(rt::Args a) {
    // Twenty blanks, the width of the "Sub.Rep.Name" column.
    rt::assign(ctl(Ctl::ODCMQRYSUB()), gui::msg::VALUE(), Value(std::string(20, ' ')));
    rt::assign(ctl(Ctl::ODCMQUERY()), gui::msg::VALUE(), Value(""));
    return ui::TBFORM::TBINIT(a);
}

Value RQUERYDTLWIN::TBREAD(rt::Args a) {
    ui::read_fields(*this, rqd::kFields, server_value());
    return ui::TBFORM::TBREAD(a);
}

// A format's text is what is typed first; a report's sub-report name.
Value RQUERYDTLWIN::TBSETFOCUS(rt::Args a) {
    Value r = ui::TBFORM::TBSETFOCUS(a);
    RQUERYWINDOW* q = query();
    // Asks the query's form for its type as it stands there, saved or not. With no query form, the
    // sub-report name gets the focus.
    rt::send(ctl(q && q->type() == "F" ? Ctl::ODCMQUERY() : Ctl::ODCMQRYSUB()), gui::msg::SETFOCUS());
    return r;
}

// A text is accepted as typed, even with both fields empty.
Value RQUERYDTLWIN::TBVALIDATERECORD(rt::Args) { return Value(""); }

Value RQUERYDTLWIN::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    RQUERYWINDOW* q = query();
    // This code ties the text to its query: SETSCOPE shows a text only under the query whose code
    // it carries. It is 0 when there is no query form.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(names::QUERYDTL::Fld::QRYCODE()), Value(q ? q->code() : 0L)});
    ui::write_fields(*this, rqd::kFields, s);
    // Noted before the base's TBUPDATE, which may end append mode. Only an added text raises the
    // count; a changed one leaves it.
    const bool added = LAPPENDMODE;
    Value r = ui::TBFORM::TBUPDATE(a);
    if (q && added) {
        ++q->MTOTITEMS;
        q->UPDATEFOOTER();
    }
    return r;
}

Value RQUERYDTLWIN::TBDELETE(rt::Args a) {
    Value r = ui::TBFORM::TBDELETE(a);
    // The count is lowered without walking the rows again, from 3 to 2 for instance, and the test
    // keeps it from going below 0.
    if (RQUERYWINDOW* q = query(); q && q->MTOTITEMS > 0) {
        --q->MTOTITEMS;
        q->UPDATEFOOTER();
    }
    return r;
}

const rt::Class& RQUERYDTLWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<RQUERYDTLWIN>("RQUERYDTLWIN", ui::TBFORM::static_class(), rqd::kWindow).declared().build();
    return c;
}
