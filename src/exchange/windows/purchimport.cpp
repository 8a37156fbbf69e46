/*
 * Drives three purchase imports from the screen: a document export, the head office's files and
 * the online service's pending documents. An importer reads its source, gathers the products into
 * MPDARRAY and, where own codes must be given, opens a mapping list over those rows. Closing that
 * list writes the rows back to the importer and sends it UPDATEPURINV, which writes the invoices
 * and reports the outcome. So an import is spread over several messages, and what one step finds
 * is kept in the importer's members for the next. The mapping list, its rows and its entry form
 * exist in two copies that share their code and differ by one settings record.
 */
#include "exchange/windows/purchimport.h"

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "exchange/purchimport/docpurchase.h"
#include "exchange/purchimport/hoimport.h"
#include "exchange/purchimport/stocklines.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/names.control.h"
#include "exchange/windows/names.upper.h"
#include "exchange/windows/purchimport.names.h"
#include "exchange/windows/tickbuttons.h"
#include "exchange/windows/ticks.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "tables/common/category.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/product.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/pairs.h"
#include "ui/windecl.h"
#include "ui/window/lists.h"
#include "util/context.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CHANGEPDCODEWINDOW_decl {

using gui::ControlKind;
// kUpper serves the two lookups the user types into, kShown the fields that only display the
// sender's product. Disabled fields cannot take the focus, so entry moves between the own code and
// the own name.
constexpr uint32_t kUpper = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL;
constexpr uint32_t kShown = gui::WS_DISABLED | gui::ES_AUTOHSCROLL;
// Both entry forms are built from this one table, so a control added, renamed or moved here
// changes the document copy and the online copy together.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMNEWPDCD", &lkc::EPRODUCTCODESLE, ControlKind::Edit, "", {96, 38, 50, 12}, kUpper, "Branch Product Code"},
    {101,
     "ODCMNEWPDNAME",
     &lkc::EPRODUCTNAMESLE,
     ControlKind::Edit,
     "",
     {150, 38, 178, 12},
     kUpper,
     "Branch Product Name"},
    {102, "ODCTXTNEWPDCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Branch Product Code :", {6, 40, 88, 10}},
    {103,
     "ODCMPDNAME",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {150, 6, 178, 12},
     kShown,
     "Supplier Product Name"},
    {104, "ODCMPDCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {96, 6, 50, 12}, kShown, "Supplier Product Code"},
    {105, "ODCTXTNEWPDCD1", &uic::TBFIXEDTEXT, ControlKind::Text, "Supplier Product Code :", {6, 8, 88, 10}},
    {106, "ODCMPACKING", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {96, 22, 50, 12}, kShown, "Packing"},
    {107, "ODCTXTPACKING", &uic::TBFIXEDTEXT, ControlKind::Text, "Packing:", {6, 24, 88, 10}},
};
constexpr ui::WindowDecl kWindow{
    "ChangePdCodeWindow", {0, 0, 333, 54}, "Change Product Code", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHANGEPDCODEWINDOW_decl

namespace MAPPDCODEWINDOW_decl {
// Because the controls are those of the other form, MappingForm can find them by the
// CHANGEPDCODEWINDOW control names whichever of the two windows it is running as.
constexpr ui::WindowDecl kWindow{
    "MapPdCodeWindow", {0, 0, 333, 53}, "Map Product Code", {"MS Shell Dlg", 8}, CHANGEPDCODEWINDOW_decl::kControls};
}  // namespace MAPPDCODEWINDOW_decl

// The mapping rows, {sender's code, name, packing, own code, own name}. The
// document-export and head-office imports' copy keeps the sender's code as
// wide as a link keeps it and the own code as wide as the product master's:
// a code is never cut. The online service's copy is wider.
namespace EXPRODLIST_decl {
// The order matters as well as the names. MappingList::TBEXIT takes element 4 of a row as the own
// code and record_link takes element 1 as the sender's code, so a column put in before NEWPDCD
// would break both without a compile error.
constexpr core::ArrayFieldDecl kFields[] = {{"PDCD", "C", 20, 0},    {"PDNAME", "C", 40, 0},
                                            {"PACKING", "C", 10, 0}, {"NEWPDCD", "C", 12, 0},
                                            {"NEWPDNAME", "C", 40, 0}};
}  // namespace EXPRODLIST_decl

namespace MAPPRODLIST_decl {
// The first five elements keep the same positions as in the other copy. The online import's rows
// run on beyond these columns: element 7 holds the supplier's service code, which the grid does
// not show but record_link and UPDATEPURINV read.
constexpr core::ArrayFieldDecl kFields[] = {{"PDCD", "C", 20, 0},    {"PDNAME", "C", 40, 0},
                                            {"PACKING", "C", 15, 0}, {"NEWPDCD", "C", 20, 0},
                                            {"NEWPDNAME", "C", 40, 0}};
}  // namespace MAPPRODLIST_decl

namespace purchimport_win {

// The mapping list's columns and the link list's.
constexpr ui::ColumnDecl kMappingColumns[] = {
    {"Prod Code", &names::C_PD1MST::Fld::PDCD, 10, 0},
    {"Prod Name", &names::C_PD1MST::Fld::PDNAME, 14, 0},
    {"Packing", &names::C_PD1MST::Fld::PACKING, 14, 0},
    {"Branch Prod Code", &names::EXPRODLIST::Fld::NEWPDCD, 14, 0},
    {"Branch Prod Name", &names::EXPRODLIST::Fld::NEWPDNAME, 14, 0},
};
constexpr ui::ColumnDecl kOnlineMappingColumns[] = {
    {"Prod Code", &names::C_PD1MST::Fld::PDCD, 20, 0},
    {"Prod Name", &names::C_PD1MST::Fld::PDNAME, 40, 0},
    {"Packing", &names::C_PD1MST::Fld::PACKING, 15, 0},
    {"Branch Prod Code", &names::MAPPRODLIST::Fld::NEWPDCD, 20, 0},
    {"Branch Prod Name", &names::MAPPRODLIST::Fld::NEWPDNAME, 40, 0},
};
// The first four columns name stored fields of the link table. The last two name messages of the
// PDLINK server instead, for the name and packing of the own product.
constexpr ui::ColumnDecl kLinkColumns[] = {
    {"Supplier Code", &names::PDLINK::Fld::PDLSUPCODE, 10, 0},
    {"Prod Code", &names::PDLINK::Fld::PDLSPDCODE, 10, 0},
    {"Prod Name", &names::PDLINK::Fld::SUPPDNAME, 30, 0},
    {"Branch Prod Code", &names::PDLINK::Fld::PDLMPDCODE, 14, 0},
    {"Branch Prod Name", &names::PDLINK::Msg::MSTPDNAME, 20, 0},
    {"Branch Prod Pack.", &names::PDLINK::Msg::MSTPDPACKING, 20, 0},
};

// What the two copies of the mapping list, its rows and its form differ in.
struct pi_Copy {
    // The names in this record are functions to be called, as in copy().rows(), and not symbols. A
    // comparison or a send needs the result of the call.
    rt::NameConstant rows;  // the rows' class
    rt::NameConstant form;  // the form class
    std::span<const core::ArrayFieldDecl> fields;  // the rows' columns
    // Used by TBREAD and TBUPDATE for the mapping rows only. When the form works on the link list
    // it uses the field names of PDLINK instead.
    rt::NameConstant own_code, own_name;           // two of them, the form's own product
    std::span<const ui::ColumnDecl> columns;
    // A reference, so the declaration has to outlive the record. Both records point at constants
    // of namespace scope.
    const ui::WindowDecl& window;
    // The link list opens the document copy's form, so it gets this focus rule too.
    bool focus_name;    // the focus to the own-name lookup at set-up and after each read
    bool records_link;  // a saved mapping is recorded as a link at once
};

// The document-export and head-office imports' copy.
const pi_Copy kDocumentCopy{&names::exchange_windows::cls::EXPRODLIST,
                            &names::exchange_windows::cls::CHANGEPDCODEWINDOW,
                            EXPRODLIST_decl::kFields,
                            &names::EXPRODLIST::Fld::NEWPDCD,
                            &names::EXPRODLIST::Fld::NEWPDNAME,
                            kMappingColumns,
                            CHANGEPDCODEWINDOW_decl::kWindow,
                            true,
                            false};
// Both flags are the reverse of the document copy's: the focus is left where the base form puts
// it, and saving one mapping also records the product link, before the list is closed.
const pi_Copy kOnlineCopy{&names::exchange_windows::cls::MAPPRODLIST,
                          &names::exchange_windows::cls::MAPPDCODEWINDOW,
                          MAPPRODLIST_decl::kFields,
                          &names::MAPPRODLIST::Fld::NEWPDCD,
                          &names::MAPPRODLIST::Fld::NEWPDNAME,
                          kOnlineMappingColumns,
                          MAPPDCODEWINDOW_decl::kWindow,
                          false,
                          true};

Value pi_ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }
// Gives the control's VALUE as it stands, padding included. The callers trim it where blanks would
// matter.
Value pi_get(rt::Object& w, const rt::Symbol& member) { return rt::access(pi_ctl(w, member), gui::msg::VALUE()); }
void pi_put(rt::Object& w, const rt::Symbol& member, const Value& v) {
    rt::assign(pi_ctl(w, member), gui::msg::VALUE(), v);
}

// The parameter window's control of a field.
Value pi_param(const Value& window, const rt::Symbol& field) {
    // The answer may be no object when the window has no control for the field, which is why
    // pi_caption and the importers test is_object before using it.
    return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}
Value pi_value(const Value& window, const rt::Symbol& field) {
    return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {Value(field)});
}
// Sets the status text beside the invoice number. Without such a control it does nothing, so it
// can be called at any point of a run.
void pi_caption(const Value& window, const std::string& text) {
    const Value c = pi_param(window, ::names::CIMPORTPURCHASE::Msg::CCAPTION());
    if (c.is_object()) rt::assign(c, gui::msg::CAPTION(), Value(text));
}

// The suppliers for the combo box: {name, code} in code order.
rt::Array pi_suppliers(const Value& table) {
    // The name comes first and the code second in each pair. The code is what the rest of the
    // import needs, since MPARTYCD is passed on as the supplier.
    rt::Array out;
    core::TableOf<SUPPLIER>* t = tables::table_of(table);
    // A table that could not be opened gives an empty list. The window still opens, and pi_checked
    // then refuses OK for want of a supplier.
    if (!t || !t->used()) return out;
    for (t->go_top(); !t->eof();) {
        out.add(Value(rt::Array{Value(rt::rtrim(rt::string_or_text(t->get(names::SUPPLIER::Fld::SUNAME())))),
                                Value(rt::rtrim(rt::string_or_text(t->get(names::SUPPLIER::Fld::SUCODE()))))}));
        // A failed skip ends the list with the suppliers read so far. Going on would risk testing
        // eof on a table that no longer moves, and the loop might not end.
        if (!t->skip(1)) break;  // the table is named to the user by its server
    }
    return out;
}

// Document series and numbers may come as numbers or as text. Both are brought to trimmed text, so
// that a label does not carry the blanks that str puts before a number.
std::string pi_text(const Value& v) {
    if (v.is_number()) return rt::alltrim(rt::str(v));
    return rt::alltrim(rt::string_or_text(v));
}

// The parameter window's rows of both importers.
std::vector<core::ParamRow> pi_rows(const Value& date, const std::string& supplier, const std::string& series,
                                    const std::string* path, const std::string& number, const std::string& caption) {
    // The row order is the order on the screen. Both importers use the field names of
    // CIMPORTPURCHASE, so pi_checked and pi_value work on either window.
    std::vector<core::ParamRow> rows;
    rows.push_back({.row = 1,
                    .col = 2,
                    .caption = Value("Current Date:"),
                    .caption_width = 12,
                    .field = ::names::CIMPORTPURCHASE::Msg::MDATE(),
                    .field_width = 9,
                    .value = date,
                    .spec = DBFSERVER::spec(::names::platform_dbf::cls::DATEFS()),
                    .kind = core::ParamKind::Edit});
    rows.push_back({.row = 2,
                    .col = 2,
                    .caption = Value("Supplier :"),
                    .caption_width = 12,
                    .field = ::names::CIMPORTPURCHASE::Msg::MPARTYCD(),
                    .field_width = 30,
                    .value = Value(supplier),
                    .spec = DBFSERVER::spec(::names::core::cls::CHARACTER7()),
                    .kind = core::ParamKind::ComboBox});
    rows.push_back({.row = 3,
                    .col = 2,
                    .caption = Value("Series"),
                    .caption_width = 12,
                    .field = ::names::CIMPORTPURCHASE::Msg::MSR(),
                    .field_width = 5,
                    .value = Value(series),
                    .spec = DBFSERVER::spec(::names::core::cls::CHARACTER1()),
                    .kind = core::ParamKind::Edit});
    // The number and the status text share the last row. Without a path that is row 4, giving five
    // entries in all; with a path, row 4 is the folder and they move to row 5, giving six.
    double last = 4;
    if (path) {
        rows.push_back({.row = 4,
                        .col = 2,
                        .caption = Value("Import Path"),
                        .caption_width = 12,
                        .field = ::names::CIMPORTPURCHASE::Msg::MPATH(),
                        .field_width = 30,
                        .value = Value(*path),
                        .spec = DBFSERVER::spec(::names::core::cls::CHARACTER80()),
                        .kind = core::ParamKind::Edit,
                        .editor = core::ParamEditor::Folder});
        last = 5;
    }
    rows.push_back({.row = last,
                    .col = 2,
                    .caption = Value(" "),
                    .caption_width = 1,
                    .field = ::names::CIMPORTPURCHASE::Msg::MINVSEQNO(),
                    .field_width = 5,
                    .value = Value(number),
                    .spec = DBFSERVER::spec(::names::core::cls::NUMERIC5()),
                    .kind = core::ParamKind::Edit});
    // The status text after the number, not over it.
    rows.push_back({.row = last,
                    .col = 10,
                    .caption = Value(" "),
                    .caption_width = 40,
                    .field = ::names::CIMPORTPURCHASE::Msg::CCAPTION(),
                    .value = Value(caption),
                    .kind = core::ParamKind::Text});
    // The status text starts at column 10 and the number at column 2 with a width of 5, so the two
    // can stand on one row.
    return rows;
}

// The checks of OK shared by both importers: a supplier, a series and a
// date of the financial year. FALSE with the box shown.
bool pi_checked(const Value& window, std::string& supplier, std::string& series, Value& date) {
    // The three results are filled one by one, so a refusal may leave some of them already
    // changed. The callers pass local variables and copy them to the importer only after TRUE. The
    // supplier is trimmed on the right only, while the series is trimmed on both sides.
    supplier = rt::rtrim(rt::string_or_text(pi_value(window, ::names::CIMPORTPURCHASE::Msg::MPARTYCD())));
    if (rt::alltrim(supplier).empty()) {
        util::ui().error_box(GOMAINWINDOW, "Select Party Name");
        rt::send(pi_param(window, ::names::CIMPORTPURCHASE::Msg::MPARTYCD()), gui::msg::SETFOCUS());
        return false;
    }
    series = rt::alltrim(rt::string_or_text(pi_value(window, ::names::CIMPORTPURCHASE::Msg::MSR())));
    if (series.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Enter Series");
        rt::send(pi_param(window, ::names::CIMPORTPURCHASE::Msg::MSR()), gui::msg::SETFOCUS());
        return false;
    }
    date = pi_value(window, ::names::CIMPORTPURCHASE::Msg::MDATE());
    // Every invoice, stock line and note takes this date.
    if (!VALIDDATE(date)) {
        // This function shows no box of its own for a refused date; it only puts the focus back on
        // the field.
        rt::send(pi_param(window, ::names::CIMPORTPURCHASE::Msg::MDATE()), gui::msg::SETFOCUS());
        return false;
    }
    return true;
}

// What a run wrote and left, told the user.
void pi_report(const std::vector<std::string>& already, const std::vector<std::string>& problems,
               const std::string& refused, bool stopped, long written, const std::string& series, long first,
               long last) {
    // Bills imported before are told one box at a time. All problems and the reason for a stop
    // then share one error box, which is left out when there is nothing in it.
    for (const std::string& a : already) util::ui().info_box(GOMAINWINDOW, "Import Purchase Invoice", a);
    std::string text;
    for (const std::string& p : problems) text += p + "\r\n";
    if (!refused.empty()) text += "The import stopped: " + refused + "\r\n";
    if (!text.empty()) util::ui().error_box(GOMAINWINDOW, text);
    std::string said;
    // With written 3, series A, first 101 and last 103 the text is "3 Purchase Invoice(s) imported
    // in series A, numbers 101 to 103." With nothing written first and last are ignored, so the
    // callers may leave them at 0.
    if (written == 0)
        said = "No Purchase Invoice was imported.";
    else
        said = std::to_string(written) + " Purchase Invoice(s) imported in series " + series + ", numbers " +
               std::to_string(first) + " to " + std::to_string(last) + ".";
    if (stopped) said += "\r\nThe import was stopped before the other bills.";
    // Shown at the end of every run, also when the user cancelled the choice of bills, so that a
    // run which wrote nothing says so.
    util::ui().info_box(GOMAINWINDOW, "Import Purchase Inv.", said);
}

}  // namespace purchimport_win

using namespace purchimport_win;

// ---- the mapping rows ---------------------------------------------------------------------

namespace purchimport_win {

// The arguments are ignored: the columns come from the copy the class belongs to, and the server
// starts with no rows.
Value MappingRows::INIT(rt::Args) {
    return gui::BARRAYSERVER::INIT({Value(core::array_structure(copy().fields)), Value(rt::Array())});
}

// ---- the mapping list ---------------------------------------------------------------------

Value MappingList::POSTINIT(rt::Args a) {
    // The form class has to be known before the list is opened over the opener's MPDARRAY.
    // OPIIMPORT is handed over in the same call; TBEXIT and record_link later use it as the
    // importer to answer to.
    TBWINDOWSYM = Value(copy().form());
    return ui::open_over_opener_rows(*this, a, copy().rows(), copy().columns, ::names::CIMPORTPURCHASE::Msg::MPDARRAY(),
                                     OPIIMPORT);
}

Value MappingList::TBEXIT(rt::Args a) {
    // Closing the list is what starts the writing of the invoices. The reference keeps this object
    // in memory while the importer runs, because the import shows windows and may close this one.
    rt::Ref<MappingList> keep(this);
    // An entry form still open over a row holds back the exit, since its mapping has not been
    // saved yet.
    if (TBWINDOW.is_object() && rt::is_true(rt::send(TBWINDOW, gui::msg::ISVISIBLE()))) return Value(false);
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(server().object_value());
    if (!written_ && s && OPIIMPORT.is_object()) {
        const rt::Array rows = s->rows();
        // The rows go back to the importer before they are checked. When a blank code keeps the
        // list open, the mappings made so far are already in the importer's MPDARRAY.
        rt::assign(OPIIMPORT, ::names::CIMPORTPURCHASE::Msg::MPDARRAY(), Value(rows));
        for (const Value& row : rows)
            if (row.is_array() && rt::alltrim(rt::string_or_text(row.array_value().get(4))).empty()) {
                // One blank own code is enough to refuse. With own codes "A1", "  " and "B7" the
                // second row trims to nothing, the box is shown, FALSE is returned and no invoice
                // is written.
                util::ui().error_box(GOMAINWINDOW, "Specify Branch Product Code for All Products");
                return Value(false);
            }
        // Set before the message and not after it: an exit that arrives while the import is
        // running then goes straight to the base class instead of importing the same bills a
        // second time.
        written_ = true;
        rt::send(OPIIMPORT, ::names::CIMPORTPURCHASE::Msg::UPDATEPURINV());
        // The import may have closed this list. The base exit is skipped then, as there is no
        // window left to close.
        if (!alive()) return Value(true);
    }
    return ui::TBTABLE::TBEXIT(a);
}

}  // namespace purchimport_win

// These six functions are what sets the two copies apart. The rows, list and form of one import
// must answer with the same record, or a form would look for columns its rows do not have.
const pi_Copy& EXPRODLIST::copy() const { return kDocumentCopy; }
const pi_Copy& MAPPRODLIST::copy() const { return kOnlineCopy; }
const pi_Copy& CHANGEPDCODEBROWSER::copy() const { return kDocumentCopy; }
const pi_Copy& MAPPDCODEBROWSER::copy() const { return kOnlineCopy; }
const pi_Copy& CHANGEPDCODEWINDOW::copy() const { return kDocumentCopy; }
const pi_Copy& MAPPDCODEWINDOW::copy() const { return kOnlineCopy; }

const rt::Class& CHANGEPDCODEBROWSER::static_class() {
    using B = CHANGEPDCODEBROWSER;
    // Built once, at the first call, and shared afterwards. OPIIMPORT is inherited from the C++
    // base, so the address has that base's member type and needs the cast. The registered parent
    // is TBTABLE, so the shared C++ base does not appear in the runtime class chain.
    static const rt::Class& c = rt::ClassDef<B>("CHANGEPDCODEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("OPIIMPORT", static_cast<Value B::*>(&B::OPIIMPORT))
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& MAPPDCODEBROWSER::static_class() {
    using B = MAPPDCODEBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("MAPPDCODEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("OPIIMPORT", static_cast<Value B::*>(&B::OPIIMPORT))
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& EXPRODLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<EXPRODLIST>("EXPRODLIST", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& MAPPRODLIST::static_class() {
    static const rt::Class& c =
        rt::ClassDef<MAPPRODLIST>("MAPPRODLIST", gui::BARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

// ---- the link list ------------------------------------------------------------------------

Value PDLINKBROWSER::POSTINIT(rt::Args a) {
    // Two tables are opened: the links, which become the list's server, and the products, which
    // are held here only to name the own products. Either may fail to open, so later uses test for
    // it.
    Value server(tables::open_checked(names::tables_common::cls::PDLINK(), names::PDLINK::Tag::PDL_SP()));
    products_ = Value(tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true));
    // The product table is handed over only if the server has an assign of that name; assigning
    // without the test would rely on every server having one.
    if (server.is_object() && rt::is_assign(*server.object_value(), ::names::CIMPORTPURCHASE::Msg::PD1MSTTBL()))
        rt::assign(server, ::names::CIMPORTPURCHASE::Msg::PD1MSTTBL(), products_);
    set_list_caption("Product Link List");
    // The link list shares the document copy's entry form. The form notices this through link_mode
    // and then reads and writes PDLINK fields.
    TBWINDOWSYM = Value(names::exchange_windows::cls::CHANGEPDCODEWINDOW());
    DBLIBSTYLE = true;
    // Columns and position are set before the base POSTINIT takes the server over in its argument
    // list.
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, kLinkColumns);
    if (server.is_object()) rt::send(server, dbf::msg::GOTOP());
    return ui::TBTABLE::POSTINIT(rt::Args(ui::list_args(a, server, false, true, true, true)));
}

Value PDLINKBROWSER::DESTROY(rt::Args a) {
    // products_ was opened by this window, so it is closed here, before the base class takes the
    // window down.
    tables::close_held(products_);
    return ui::TBTABLE::DESTROY(a);
}

const rt::Class& PDLINKBROWSER::static_class() {
    using B = PDLINKBROWSER;
    static const rt::Class& c =
        rt::ClassDef<B>("PDLINKBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

// ---- the entry form -----------------------------------------------------------------------

namespace purchimport_win {

// The labels are made bold between begin and finish: the controls are looked up by name here, so
// they must already have been created. Both copies have the same three labels.
Value MappingForm::INIT(rt::Args a) {
    begin(copy().window, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol* n :
         {&names::CHANGEPDCODEWINDOW::Ctl::ODCTXTNEWPDCD(), &names::CHANGEPDCODEWINDOW::Ctl::ODCTXTNEWPDCD1(),
          &names::CHANGEPDCODEWINDOW::Ctl::ODCTXTPACKING()})
        rt::assign(pi_ctl(*this, *n), gui::msg::FONT(), bold);
    finish(copy().window, a);
    return Value();
}

Value MappingForm::POSTINIT(rt::Args a) {
    // Opened first because reading a record, leaving a lookup and checking the record all look up
    // the own product in this table.
    products_ = Value(tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true));
    const Value name = pi_ctl(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDNAME());
    // The code lookup and the name lookup are tied together as a pair before the base class starts
    // the form.
    ui::pair_lookups(pi_ctl(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDCD()), name);
    const Value r = ui::TBFORM::POSTINIT(a);
    // Sent after the base POSTINIT so that this focus is the one that remains. The own name is
    // where entry starts in this copy.
    if (copy().focus_name) rt::send(name, gui::msg::SETFOCUS());
    return r;
}

Value MappingForm::DESTROY(rt::Args a) {
    tables::close_held(products_);
    return ui::TBFORM::DESTROY(a);
}

// Tells whether the form stands over the link table or over mapping rows, by the class of the list
// that opened it. The two servers have different field names, so TBREAD and TBUPDATE must ask
// before touching a field. With no list behind the form the answer is FALSE, meaning mapping rows.
bool MappingForm::link_mode() {
    const rt::Object* list = TBMASTERBROWSER.is_object() ? TBMASTERBROWSER.object_value() : nullptr;
    return list && list->rt_class().is(names::exchange_windows::cls::PDLINKBROWSER());
}

Value MappingForm::TBREAD(rt::Args a) {
    Value s = server_value();
    // Fields are read by name through the server, so the same helper serves a table and an array
    // server. Right trimming removes the padding of fixed width fields.
    auto field = [&](const rt::Symbol& f) {
        return rt::rtrim(rt::string_or_text(rt::send(s, dbf::msg::FIELDGET(), {Value(f.view())})));
    };
    std::string own;
    if (link_mode()) {
        pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMPDCD(), Value(field(::names::PDLINK::Fld::PDLSPDCODE())));
        pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMPDNAME(), Value(field(::names::PDLINK::Fld::SUPPDNAME())));
        // The link shows no packing in this form. The control is cleared so that the packing of
        // another record cannot remain in it.
        pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMPACKING(), Value(""));
        own = field(::names::PDLINK::Fld::PDLMPDCODE());
    } else {
        pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMPDCD(), Value(field(names::C_PD1MST::Fld::PDCD())));
        pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMPDNAME(), Value(field(names::C_PD1MST::Fld::PDNAME())));
        pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMPACKING(), Value(field(names::C_PD1MST::Fld::PACKING())));
        own = field(copy().own_code());
    }
    pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDCD(), Value(own));
    // The own name is taken from the product table by code and not from the row's stored name. A
    // code the table does not hold gives an empty name, which shows the user that the mapping
    // points to no product.
    pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDNAME(),
           Value(tables::held_field(products_, names::PRODUCT::Tag::PD_CD(), own, names::PRODUCT::Fld::PDCODE(),
                                    names::PRODUCT::Fld::PDNAME())));
    const Value r = ui::TBFORM::TBREAD(a);
    // The focus is set again here because the form may step to another record without being opened
    // anew.
    if (copy().focus_name)
        rt::send(pi_ctl(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDNAME()), gui::msg::SETFOCUS());
    return r;
}

// Fills the name from the code typed. An unknown code empties the name, but the answer is still
// TRUE: the user can leave the field, and the refusal waits for TBVALIDATERECORD.
Value MappingForm::TBSLEVALID_MNEWPDCD(rt::Args) {
    const std::string code = rt::string_or_text(pi_get(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDCD()));
    pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDNAME(),
           Value(tables::held_field(products_, names::PRODUCT::Tag::PD_CD(), code, names::PRODUCT::Fld::PDCODE(),
                                    names::PRODUCT::Fld::PDNAME())));
    return Value(true);
}

Value MappingForm::TBSLEVALID_MNEWPDNAME(rt::Args) {
    // Put in upper case before the search by product name. The lookup's style does this for typed
    // text, but a value assigned by code does not pass through the keyboard.
    const std::string name =
        rt::upper(rt::string_or_text(pi_get(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDNAME())));
    const std::string code = tables::held_field(products_, names::PRODUCT::Tag::PD_NM(), name,
                                                names::PRODUCT::Fld::PDNAME(), names::PRODUCT::Fld::PDCODE());
    // Unlike the check on the code, a name that is not found changes nothing: the code already
    // entered stays, and it is the code that decides which product is saved.
    if (!code.empty()) pi_put(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDCD(), Value(code));
    return Value(true);
}

// Runs the lookup for whichever of the two fields the focus is leaving, so that code and name
// agree before the next step reads them.
Value MappingForm::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<MappingForm> keep(this);
    Value r = ui::TBFORM::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // The base handler may close the form, so its life is tested before any control is touched. An
    // event for a field gaining the focus is passed over; only leaving one triggers the lookup.
    if (!alive() || !f || f->gotfocus) return r;
    if (f->NAMESYM() == names::exchange_windows::control::MNEWPDCD()) TBSLEVALID_MNEWPDCD({});
    if (f->NAMESYM() == names::exchange_windows::control::MNEWPDNAME()) TBSLEVALID_MNEWPDNAME({});
    return r;
}

Value MappingForm::TBVALIDATERECORD(rt::Args) {
    const std::string code =
        rt::alltrim(rt::string_or_text(pi_get(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDCD())));
    // Looking a code up to get the same code back is a test of existence. A blank code is refused
    // before any search is made, and a code missing from the product table gets the same message
    // and the same focus.
    if (code.empty() || tables::held_field(products_, names::PRODUCT::Tag::PD_CD(), code, names::PRODUCT::Fld::PDCODE(),
                                           names::PRODUCT::Fld::PDCODE())
                            .empty()) {
        rt::send(pi_ctl(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDCD()), gui::msg::SETFOCUS());
        return Value("Empty Product Code");
    }
    // An empty text means the record may be saved; other text is the message for the user.
    return Value("");
}

// The server's fields are filled here, and the base TBUPDATE follows last so that it finds them in
// place.
Value MappingForm::TBUPDATE(rt::Args a) {
    Value s = server_value();
    const std::string code =
        rt::alltrim(rt::string_or_text(pi_get(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDCD())));
    if (link_mode()) {
        // A link stores only the own code. The name is looked up from it whenever the record is
        // shown, so there is nothing else to write.
        rt::send(s, dbf::msg::FIELDPUT(), {Value(::names::PDLINK::Fld::PDLMPDCODE()), Value(code)});
    } else {
        rt::send(s, dbf::msg::FIELDPUT(), {Value(copy().own_code().view()), Value(code)});
        rt::send(
            s, dbf::msg::FIELDPUT(),
            {Value(copy().own_name().view()),
             Value(rt::rtrim(rt::string_or_text(pi_get(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMNEWPDNAME()))))});
        // The row has its new code and name by now, so trouble with the link cannot undo the
        // mapping. The sender's code comes from the disabled control that TBREAD filled.
        if (copy().records_link)
            record_link(rt::rtrim(rt::string_or_text(pi_get(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMPDCD()))), code);
    }
    return ui::TBFORM::TBUPDATE(a);
}

// Saves the product link of one mapping for the supplier whose line it came from. If the form was
// not opened from a mapping list, or the list has no importer, it returns without a message.
void MappingForm::record_link(const std::string& code, const std::string& own) {
    // The importer's row of this sender's code (codes compared trimmed)
    // names the supplier by its service code.
    auto* list = TBMASTERBROWSER.is_object() ? dynamic_cast<MappingList*>(TBMASTERBROWSER.object_value()) : nullptr;
    if (!list || !list->OPIIMPORT.is_object()) return;
    const Value opener = list->OPIIMPORT;
    const Value rows = rt::access(opener, ::names::CIMPORTPURCHASE::Msg::MPDARRAY());
    if (!rows.is_array()) return;
    // The row being edited counts first: two suppliers may send one code,
    // and the link belongs to the supplier of this row.
    std::vector<Value> candidates;
    if (auto* s = dynamic_cast<gui::BARRAYSERVER*>(server_value().object_value())) {
        const rt::Array shown = s->rows();
        // The position counts from 1 and may lie outside the rows, for instance past the last one
        // at end of file. With 5 rows a position of 6 adds no candidate, and the search goes on
        // with the importer's rows alone.
        const int at = s->recno();
        if (at >= 1 && static_cast<size_t>(at) <= shown.size())
            candidates.push_back(shown.get(static_cast<size_t>(at)));
    }
    // The edited row may now be in the list twice, at the front and in its own place. That does no
    // harm because the search ends at the first usable row.
    for (const Value& row : rows.array_value()) candidates.push_back(row);
    bool met = false;
    for (const Value& row : candidates) {
        if (!row.is_array() || rt::alltrim(rt::string_or_text(row.array_value().get(1))) != rt::alltrim(code)) continue;
        // Remembers that the code was found even if its row is too short to name a supplier. This
        // separates the box at the end from the case of a code no row holds, which is passed over
        // in silence.
        met = true;
        const rt::Array& r = row.array_value();
        // If the edited row for "A1" has five elements and a later row for "A1" has seven, with
        // "S9" in the last, the first is skipped and the link is recorded for service code S9.
        if (r.size() < 7) continue;
        const std::string problem = purchimport::record_service_link(
            rt::string_or_text(r.get(7)), code,
            rt::rtrim(rt::string_or_text(pi_get(*this, names::CHANGEPDCODEWINDOW::Ctl::ODCMPDNAME()))), own);
        // The row keeps its mapping whatever became of the link.
        if (!problem.empty())
            util::ui().error_box(GOMAINWINDOW,
                                 "The product link of " + rt::alltrim(code) + " was not saved: " + problem);
        // One link per save: the first row that names a supplier settles it, whether or not the
        // link could be stored.
        return;
    }
    if (met)
        util::ui().error_box(GOMAINWINDOW, "The product link of " + rt::alltrim(code) +
                                               " was not saved: the line names no supplier of the online service");
}

}  // namespace purchimport_win

const rt::Class& CHANGEPDCODEWINDOW::static_class() {
    using W = CHANGEPDCODEWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("CHANGEPDCODEWINDOW", ui::TBFORM::static_class(), CHANGEPDCODEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& MAPPDCODEWINDOW::static_class() {
    using W = MAPPDCODEWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("MAPPDCODEWINDOW", ui::TBFORM::static_class(), MAPPDCODEWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- the import of a supplier's document export ----------------------------------------------

Value CIMPORTPURCHASE::SHOW(rt::Args a) {
    // The window is built in a fixed order: create it, add the rows, draw, show. The rows start
    // from the importer's own members. The object passes itself along with the word "Import", the
    // word its IMPORTPOSTINIT, IMPORTUPDATEPARAM and IMPORTDESTROY begin with.
    OPARAMWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERDATAWINDOW(), {a[0]}));
    const Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // A current date that is not a date becomes an empty date, which the user must then fill in.
    // The null path leaves the folder row out.
    const std::vector<core::ParamRow> rows =
        pi_rows(today.is_date() ? today : Value::empty_date(), MPARTYCD, MSR, nullptr, MINVSEQNO, CCAPTION);
    core::add_param_rows(OPARAMWINDOW, rows);
    rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
             {Value("Import Purchase Inv."), Value(), Value(this), Value(), Value("Import"), Value(), Value(true)});
    rt::send(OPARAMWINDOW, gui::msg::SHOW());
    return Value(true);
}

Value CIMPORTPURCHASE::IMPORTPOSTINIT(rt::Args a) {
    // The window may come as the argument; otherwise the one made in SHOW is used.
    const Value window = a[0].is_object() ? a[0] : OPARAMWINDOW;
    SUPMSTTBL = Value(tables::open_checked(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD(), true));
    PD1MSTTBL = Value(tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true));
    PDLINKTBL = Value(tables::open_checked(names::tables_common::cls::PDLINK(), names::PDLINK::Tag::PDL_SP()));
    const Value box = pi_param(window, ::names::CIMPORTPURCHASE::Msg::MPARTYCD());
    // The combo box can be filled only now, once the supplier table is open.
    if (box.is_object()) rt::send(box, gui::msg::FILLUSING(), {Value(pi_suppliers(SUPMSTTBL))});
    const Value number = pi_param(window, ::names::CIMPORTPURCHASE::Msg::MINVSEQNO());
    // The number is output only: the run writes into it the number of the invoice just made.
    if (number.is_object()) rt::send(number, gui::msg::DISABLE());
    // The map from captions to fields is prepared here and used when read_bills reads the export.
    AFIELDSMAPED = purchimport::caption_map();
    return Value(true);
}

Value CIMPORTPURCHASE::IMPORTUPDATEPARAM(rt::Args a) {
    const Value window = a[0].is_object() ? a[0] : OPARAMWINDOW;
    std::string supplier, series;
    Value date;
    // Until the checks have passed, the importer's own supplier, series and date stay as they
    // were.
    if (!pi_checked(window, supplier, series, date)) return Value(false);
    MPARTYCD = supplier;
    MSR = series;
    MDATE = date;
    PURIMPORT({});
    // FALSE is returned after a started import too. The window has been hidden by then or stays
    // open with its message; UPDATEPURINV closes it later through its exit button.
    return Value(false);
}

Value CIMPORTPURCHASE::PURIMPORT(rt::Args) {
    pi_caption(OPARAMWINDOW, "Please Wait...");
    std::string problem;
    // The export is opened once and kept in DOCEXPTBL. A second press of Import after a refusal
    // finds it open and reads it again from the same table.
    if (!tables::table_of(DOCEXPTBL)) {
        rt::Ref<DBFSERVER> t = purchimport::open_document_export(problem);
        DOCEXPTBL = t ? Value(t.get()) : Value();
    }
    DBFSERVER* t = tables::table_of(DOCEXPTBL);
    if (!t) {
        pi_caption(OPARAMWINDOW, " ");
        util::ui().error_box(GOMAINWINDOW, problem);
        return Value(false);
    }
    purchimport::Bills b = purchimport::read_bills(*t, AFIELDSMAPED);
    // The waiting text is cleared on every way out, because after a refusal the window stays on
    // the screen for another try.
    if (!b.problem.empty()) {
        pi_caption(OPARAMWINDOW, " ");
        util::ui().error_box(GOMAINWINDOW, b.problem);
        return Value(false);
    }
    // The bills are parked in members because the import goes on in UPDATEPURINV, a separate
    // message sent only when the mapping list is closed.
    AHEADFIELD = b.head_fields;
    AHEADDATA = b.heads;
    ADTLFIELD = b.line_fields;
    ADTLDATA = b.lines;
    purchimport::collect_products(b, MPARTYCD, tables::table_of(PDLINKTBL), tables::table_of(PD1MSTTBL), MPDARRAY);
    pi_caption(OPARAMWINDOW, " ");
    // No products here means the export has no product lines, not that all codes are known: the
    // list is shown in this import whenever there is any product.
    if (MPDARRAY.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Import Purchase Inv.",
                            "DOCEXPO.DBF holds no product line: there is nothing to import.");
        return Value(true);
    }
    rt::send(OPARAMWINDOW, gui::msg::HIDE());
    // The list is given the owner of the parameter window and not that window itself, which has
    // just been hidden. The fourth argument is the importer the list will answer to.
    const Value owner = rt::access(OPARAMWINDOW, gui::msg::OWNER());
    Value list(rt::create(names::exchange_windows::cls::CHANGEPDCODEBROWSER(), {owner, Value(), Value(), Value(this)}));
    rt::send(list, gui::msg::SHOW());
    return Value(true);
}

Value CIMPORTPURCHASE::UPDATEPURINV(rt::Args) {
    // The exit button pressed at the end may close the window and let go of this importer, so a
    // reference is held until the method returns.
    rt::Ref<CIMPORTPURCHASE> keep(this);
    if (OPARAMWINDOW.is_object()) rt::send(OPARAMWINDOW, gui::msg::SHOW());
    // The bills are put together again from the members PURIMPORT filled.
    purchimport::Bills b;
    b.head_fields = AHEADFIELD;
    b.heads = AHEADDATA;
    b.line_fields = ADTLFIELD;
    b.lines = ADTLDATA;
    // The bills to write, all ticked to begin with.
    const size_t bill = purchimport::column(b.head_fields, "BILLNO");
    rt::Array choices, ticks;
    for (const Value& h : b.heads) {
        const rt::Array& r = h.array_value();
        // Elements 2 and 3 together tie a line to its header. Both are compared as text, so lines
        // of another bill that shares only one of them are not counted.
        long lines = 0;
        for (const Value& l : b.lines)
            if (rt::string_or_text(l.array_value().get(2)) == rt::string_or_text(r.get(2)) &&
                rt::string_or_text(l.array_value().get(3)) == rt::string_or_text(r.get(3)))
                ++lines;
        // A header with bill number 457, series A, number 12 and three lines reads "Bill No. 457
        // (A/12, 3 line(s))". Without a BILLNO column the position is 0 and the bill number is
        // left blank.
        const std::string label = "Bill No. " + (bill ? pi_text(r.get(bill)) : std::string()) + "  (" +
                                  pi_text(r.get(2)) + "/" + pi_text(r.get(3)) + ", " + std::to_string(lines) +
                                  " line(s))";
        choices.add(Value(rt::Array{Value(label)}));
        ticks.add(Value(rt::Array{Value(label), Value(true)}));
    }
    long written = 0, first = 0, last = 0;
    purchimport::WriteOutcome o;
    // With no bills, or when the choice is cancelled, nothing is written and the run goes straight
    // to the report, which then says that no invoice was imported.
    if (!b.heads.empty() && util::ui().select_rows(GOMAINWINDOW, choices, ticks, "Bills to Import", 12, 60)) {
        // The tick travels in element 1 of the header, the same element position for all bills.
        // Choices, ticks and headers were added in one order, so row i means the same bill in
        // each.
        for (size_t i = 1; i <= b.heads.size(); ++i)
            b.heads.get(i).array_value().at(1) = Value(rt::is_true(ticks.get(i).array_value().get(2)));
        purchimport::WriteRequest r;
        r.date = MDATE;
        r.supplier = MPARTYCD;
        r.series = MSR;
        // Called with an invoice number during the run. It keeps the number in the importer and
        // shows it in the disabled field, if the window still has one.
        r.numbered = [this](long n) {
            MINVSEQNO = std::to_string(n);
            const Value c = pi_param(OPARAMWINDOW, ::names::CIMPORTPURCHASE::Msg::MINVSEQNO());
            if (c.is_object()) rt::assign(c, gui::msg::VALUE(), Value(n));
        };
        util::ui().run_progress(GOMAINWINDOW, "Import Purchase Inv.", true, [&](util::Progress& p) {
            // Set inside the progress call because it refers to p, which exists only there. The
            // count starts at 0, so the first of five bills reads "Bill 1 of 5". A FALSE answer,
            // after the user cancels, asks the writer to stop.
            r.progress = [&](long done, long total) {
                p.update(done, total, "Bill " + std::to_string(done + 1) + " of " + std::to_string(total), false);
                return p.ok();
            };
            o = purchimport::write_bills(r, b, MPDARRAY);
        });
        written = static_cast<long>(o.written.size());
        // Front and back may be taken only when something was written; an empty run leaves both
        // numbers at 0.
        if (written) first = o.written.front().number, last = o.written.back().number;
    }
    pi_report(o.already, o.problems, o.refused, o.stopped, written, MSR, first, last);
    // Sent last, after the report, since it may close the window and with it run IMPORTDESTROY.
    if (OPARAMWINDOW.is_object()) rt::send(OPARAMWINDOW, names::reports::msg::PUSHEXITBUTTON());
    return Value(true);
}

Value CIMPORTPURCHASE::IMPORTDESTROY(rt::Args) {
    // The tables are closed once. A second call, by whatever way the window is taken down, finds
    // the flag set and returns.
    if (closed_) return Value();
    closed_ = true;
    for (Value* t : {&SUPMSTTBL, &PD1MSTTBL, &PDLINKTBL, &DOCEXPTBL}) tables::close_held(*t);
    return Value();
}

const rt::Class& CIMPORTPURCHASE::static_class() {
    using B = CIMPORTPURCHASE;
    static const rt::Class& c = rt::ClassDef<B>("CIMPORTPURCHASE").creatable().declared().build();
    return c;
}

// ---- the head office's invoices ------------------------------------------------------------

Value PIIMPORT::SHOW(rt::Args a) {
    OPARAMWINDOW = Value(rt::create(names::ui_dialogs::cls::PARAMETERDATAWINDOW(), {a[0]}));
    const Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // Passing the address of MPATH is what adds the folder row that the other importer does not
    // have.
    const std::vector<core::ParamRow> rows =
        pi_rows(today.is_date() ? today : Value::empty_date(), MPARTYCD, MSR, &MPATH, MINVSEQNO, CCAPTION);
    core::add_param_rows(OPARAMWINDOW, rows);
    rt::send(OPARAMWINDOW, names::core::msg::DRAWPARAM(),
             {Value("Import Purchase Inv."), Value(), Value(this), Value(), Value("Import"), Value(), Value(true)});
    rt::send(OPARAMWINDOW, gui::msg::SHOW());
    return Value(true);
}

Value PIIMPORT::IMPORTPOSTINIT(rt::Args a) {
    const Value window = a[0].is_object() ? a[0] : OPARAMWINDOW;
    SUPMSTTBL = Value(tables::open_checked(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD(), true));
    PD1MSTTBL = Value(tables::open_checked(::names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true));
    PDRELTBL =
        Value(tables::open_checked(names::tables_qx_masters::cls::PRODREL(), names::PRODREL::Tag::PDREL_CD(), true));
    const Value box = pi_param(window, ::names::CIMPORTPURCHASE::Msg::MPARTYCD());
    if (box.is_object()) rt::send(box, gui::msg::FILLUSING(), {Value(pi_suppliers(SUPMSTTBL))});
    const Value number = pi_param(window, ::names::CIMPORTPURCHASE::Msg::MINVSEQNO());
    if (number.is_object()) {
        // The field is both disabled and hidden. The number is still followed during the run, but
        // only in MINVSEQNO.
        rt::send(number, gui::msg::DISABLE());
        rt::send(number, gui::msg::HIDE());
    }
    return Value(true);
}

Value PIIMPORT::IMPORTUPDATEPARAM(rt::Args a) {
    const Value window = a[0].is_object() ? a[0] : OPARAMWINDOW;
    std::string supplier, series;
    Value date;
    if (!pi_checked(window, supplier, series, date)) return Value(false);
    std::string path = rt::alltrim(rt::string_or_text(pi_value(window, ::names::CIMPORTPURCHASE::Msg::MPATH())));
    if (path.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Please Specify Path");
        return Value(false);
    }
    // The path is known not to be empty here, so back() may be read. "D:\HO" becomes "D:\HO\",
    // while a path already ending in either slash is left alone; the file names can then simply be
    // appended.
    if (path.back() != '\\' && path.back() != '/') path += '\\';
    MPARTYCD = supplier;
    MSR = series;
    MDATE = date;
    // Stored before the files are looked for, so the importer keeps the folder last entered even
    // when the files are not there.
    MPATH = path;
    if (!purchimport::head_office_files_present(MPATH)) {
        util::ui().error_box(GOMAINWINDOW, "Exported Files not found at Specified Path");
        return Value(false);
    }
    PURIMPORT({});
    return Value(false);
}

Value PIIMPORT::PURIMPORT(rt::Args) {
    pi_caption(OPARAMWINDOW, "Please Wait...");
    const std::string problem = purchimport::copy_head_office_files(MPATH);
    if (!problem.empty()) {
        pi_caption(OPARAMWINDOW, " ");
        util::ui().error_box(GOMAINWINDOW, problem);
        return Value(false);
    }
    MPDARRAY = purchimport::head_office_products_to_map();
    pi_caption(OPARAMWINDOW, " ");
    rt::send(OPARAMWINDOW, gui::msg::HIDE());
    // The question is asked only when there are products to map. If the user agrees, the import
    // waits until the list is closed with a code on every row; if not, it goes on at once with the
    // products as they came.
    if (!MPDARRAY.empty() && util::ui().yes_no_box(GOMAINWINDOW, "NEW PRODUCTS ARE TRANSFERRED FROM H.O.",
                                                   "Do You want to Specify New Product Codes Manually.")) {
        const Value owner = rt::access(OPARAMWINDOW, gui::msg::OWNER());
        Value list(
            rt::create(names::exchange_windows::cls::CHANGEPDCODEBROWSER(), {owner, Value(), Value(), Value(this)}));
        rt::send(list, gui::msg::SHOW());
        return Value(true);
    }
    // Reached with nothing to map or after a No. The parameter window hidden above is shown again
    // by UPDATEPURINV.
    UPDATEPURINV({});
    return Value(true);
}

Value PIIMPORT::UPDATEPURINV(rt::Args) {
    rt::Ref<PIIMPORT> keep(this);
    if (OPARAMWINDOW.is_object()) rt::send(OPARAMWINDOW, gui::msg::SHOW());
    purchimport::HeadOfficeRequest r;
    r.date = MDATE;
    r.supplier = MPARTYCD;
    r.series = MSR;
    r.numbered = [this](long n) { MINVSEQNO = std::to_string(n); };
    purchimport::HeadOfficeOutcome o;
    util::ui().run_progress(GOMAINWINDOW, "Import Purchase Inv.", true, [&](util::Progress& p) {
        r.progress = [&](long done, long total) {
            p.update(done, total, "Invoice " + std::to_string(done + 1) + " of " + std::to_string(total), false);
            return p.ok();
        };
        // An error raised while writing is caught inside the progress call and becomes the reason
        // for the stop. The user then gets it in the closing report and the parameter window is
        // still closed. In that case o keeps its initial lists, as the assignment did not take
        // place.
        try {
            o = purchimport::write_head_office_invoices(r, MPDARRAY);
        } catch (const rt::Error& e) {
            o.refused = e.text();
        }
    });
    const long first = o.numbers.empty() ? 0 : o.numbers.front(), last = o.numbers.empty() ? 0 : o.numbers.back();
    pi_report(o.already, o.problems, o.refused, o.stopped, o.invoices, MSR, first, last);
    if (OPARAMWINDOW.is_object()) rt::send(OPARAMWINDOW, names::reports::msg::PUSHEXITBUTTON());
    return Value(true);
}

Value PIIMPORT::IMPORTDESTROY(rt::Args) {
    if (closed_) return Value();
    closed_ = true;
    for (Value* t : {&SUPMSTTBL, &PD1MSTTBL, &EXPRODTBL, &PDRELTBL}) tables::close_held(*t);
    return Value();
}

const rt::Class& PIIMPORT::static_class() {
    using B = PIIMPORT;
    static const rt::Class& c = rt::ClassDef<B>("PIIMPORT").creatable().declared().build();
    return c;
}

// ---- the online service's purchase documents ---------------------------------------------------

namespace OMBRELIMPORTPURCHASEWIN_decl {

using gui::ControlKind;
constexpr ui::ControlDecl kOkButtons[] = {
    {100, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {388, 236, 50, 16}, 0, "Exit"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Import", {330, 236, 50, 16}, 0, "Import"},
};
constexpr ui::ControlDecl kList[] = {
    {106, "ODCOMBRELBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 4, 436, 206}, 0, "Documents"},
    {107, "ODCTXTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Invoice Series :", {4, 218, 64, 10}},
    {108, "ODCMSERIES", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 216, 20, 12}, gui::ES_UPPERCASE, "Series"},
};
// The tick buttons come from a table kept elsewhere; joining the three makes one table for the
// window, so INIT reaches the shared buttons as well when it sets the fonts.
constexpr auto kControls = ui::joined_controls(kOkButtons, TICKBUTTONS_decl::kTickButtons, kList);
constexpr ui::WindowDecl kWindow{
    "OmbrelImportPurchaseWin", {0, 0, 444, 256}, "Ombrel Purchase Import", {"MS Shell Dlg", 8}, kControls};

// The service's documents, each row the header of its lines (INV_DTL)
// with the tick first and the count of its lines.
constexpr core::ArrayFieldDecl kFields[] = {
    {"SELECTED", "L", 1, 0, "Selected"}, {"TRANSR", "C", 4, 0},   {"TRANNO", "C", 10, 0}, {"TRANDT", "D", 8, 0},
    {"SUPNAME", "C", 40, 0},             {"SUPCODE", "C", 20, 0}, {"LINES", "N", 5, 0},   {"NETAMT", "N", 15, 2}};
// Checked at compile time, so a column spelt differently from its name constant stops the build
// instead of failing when the grid looks it up.
static_assert(core::spelt_as_named(kFields));

using F = names::OMBRELIMPORTPURCHASEWIN::Fld;
// The tick column has no heading. The columns refer to fields by name, so their order is free of
// the order of the row elements, which load must keep.
constexpr exchange_windows::TickColumn kColumns[] = {
    {"", &F::SELECTED, 5},          {"SR", &F::TRANSR, 5},           {"No", &F::TRANNO, 10},
    {"Date", &F::TRANDT, 11},       {"Supplier", &F::SUPNAME, 25},   {"Supplier Id", &F::SUPCODE, 12},
    {"Lines", &F::LINES, 6},        {"Net Amount", &F::NETAMT, 12}};

}  // namespace OMBRELIMPORTPURCHASEWIN_decl

namespace purchimport_win {

gui::BBROWSER* oi_grid(rt::Object& w) {
    const Value g = ui::control(w, names::OMBRELIMPORTPURCHASEWIN::Ctl::ODCOMBRELBROWSER());
    // Null when the control is absent or of another kind.
    return g.is_object() ? dynamic_cast<gui::BBROWSER*>(g.object_value()) : nullptr;
}

}  // namespace purchimport_win

Value OMBRELIMPORTPURCHASEWIN::INIT(rt::Args a) {
    begin(OMBRELIMPORTPURCHASEWIN_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    // The fonts are chosen by kind, so a button or label added to the control table becomes bold
    // without a change here. It has to run after begin, when the controls exist.
    for (const ui::ControlDecl& c : OMBRELIMPORTPURCHASEWIN_decl::kControls)
        if (c.kind == gui::ControlKind::PushButton || c.kind == gui::ControlKind::Text)
            rt::assign(pi_ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    finish(OMBRELIMPORTPURCHASEWIN_decl::kWindow, a);
    return Value();
}

Value OMBRELIMPORTPURCHASEWIN::POSTINIT(rt::Args a) {
    // The flag decides what load fetches, so it must be set before load is called.
    CIMPORTFLAG = Value(rt::string_or_empty(a[3]));
    load();
    return ui::TBDATAWINDOW::POSTINIT(a);
}

void OMBRELIMPORTPURCHASEWIN::load() {
    // Rebuilds the documents and the grid rows together. Row i of AOMBRELARRAY belongs to
    // documents_[i - 1], and ticked relies on it, so neither may be sorted or shortened alone.
    // Calling it drops the user's ticks and ends the life of pointers that ticked gave out
    // earlier.
    documents_.clear();
    std::string problem;
    // Only the flag "P" fetches documents. With another value the window shows an empty list and
    // no message.
    if (rt::string_or_empty(CIMPORTFLAG) == "P") documents_ = purchimport::pending_service_documents(problem);
    if (!problem.empty()) util::ui().error_box(GOMAINWINDOW, problem);
    rt::Array rows;
    // The eight elements follow the declared field order, with the tick first and off.
    for (const purchimport::ServiceDocument& d : documents_)
        rows.add(Value(rt::Array{Value(false), Value(d.series), Value(d.number), d.date, Value(d.supplier_name),
                                 Value(d.supplier), Value(static_cast<double>(d.lines)), Value(d.amount)}));
    AOMBRELARRAY = Value(rows);
    exchange_windows::show_tick_rows(oi_grid(*this), core::array_structure(OMBRELIMPORTPURCHASEWIN_decl::kFields),
                                     AOMBRELARRAY, OMBRELIMPORTPURCHASEWIN_decl::kColumns);
}

Value OMBRELIMPORTPURCHASEWIN::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value OMBRELIMPORTPURCHASEWIN::PBSELECT() {
    exchange_windows::tick_current(AOMBRELARRAY, oi_grid(*this));
    return Value(true);
}

Value OMBRELIMPORTPURCHASEWIN::PBSELECTALL() {
    // The last argument is the new state: 1 ticks all rows, 0 clears them and -1 turns each one
    // over.
    exchange_windows::tick_all(AOMBRELARRAY, oi_grid(*this), 1);
    return Value(true);
}
Value OMBRELIMPORTPURCHASEWIN::PBDESELECTALL() {
    exchange_windows::tick_all(AOMBRELARRAY, oi_grid(*this), 0);
    return Value(true);
}
Value OMBRELIMPORTPURCHASEWIN::PBINVERTALL() {
    exchange_windows::tick_all(AOMBRELARRAY, oi_grid(*this), -1);
    return Value(true);
}
Value OMBRELIMPORTPURCHASEWIN::CELLDOUBLECLICK(rt::Args) { return PBSELECT(); }

std::vector<const purchimport::ServiceDocument*> OMBRELIMPORTPURCHASEWIN::ticked() const {
    // Gives pointers into documents_, not copies. They hold only until load clears that vector, so
    // a caller must be done with them before the list is fetched again.
    std::vector<const purchimport::ServiceDocument*> out;
    const rt::Array rows = AOMBRELARRAY.array_value();
    // Rows count from 1 and documents from 0. With rows 1 and 3 ticked the result points at
    // documents_[0] and documents_[2]. The second bound keeps the index inside the documents if
    // the two should differ in length.
    for (size_t i = 1; i <= rows.size() && i <= documents_.size(); ++i)
        if (rt::is_true(rows.get(i).array_value().get(1))) out.push_back(&documents_[i - 1]);
    return out;
}

Value OMBRELIMPORTPURCHASEWIN::PBOK() {
    if (ticked().empty()) {
        util::ui().info_box(GOMAINWINDOW, "Ombrel Purchase Import", "No document is ticked: nothing was imported");
        return Value(true);
    }
    const std::string series = rt::alltrim(rt::string_or_text(pi_get(*this, Ctl::ODCMSERIES())));
    if (series.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Enter Series");
        rt::send(pi_ctl(*this, Ctl::ODCMSERIES()), gui::msg::SETFOCUS());
        return Value(true);
    }
    // Kept in a member, because UPDATEPURINV may run much later, after one or two mapping lists
    // have been closed.
    MSR = Value(series);
    // The suppliers no supplier of the company carries the service code of.
    MSUARRAY = rt::Array();
    std::set<std::string> asked;
    // An empty answer means that no supplier of the company has this service code. Three documents
    // from S1, S2 and S1, with S1 unknown, give a single row {"S1", "", ""}, since the set lets a
    // code through only the first time.
    for (const purchimport::ServiceDocument* d : ticked())
        if (purchimport::supplier_of_service_code(d->supplier).empty() && asked.insert(d->supplier).second)
            MSUARRAY.add(Value(rt::Array{Value(d->supplier), Value(""), Value("")}));
    // With all suppliers known the supplier list is passed over and the products are dealt with at
    // once.
    if (MSUARRAY.empty()) return IMPORTSTART({});
    // Created by name, and the result is tested: without the list the unknown suppliers could not
    // be mapped, so the import ends here with a message.
    rt::Ref<rt::Object> list = rt::try_create(names::exchange_windows::upper::CCHANGESUCODEBROWSER(),
                                              {Value(this), Value(), Value(), Value(this)});
    if (!list) {
        util::ui().error_box(GOMAINWINDOW, "The supplier mapping list could not be opened: nothing was imported");
        return Value(true);
    }
    rt::send(*list, gui::msg::SHOW());
    return Value(true);
}

Value OMBRELIMPORTPURCHASEWIN::IMPORTSTART(rt::Args) {
    rt::Ref<OMBRELIMPORTPURCHASEWIN> keep(this);
    // The ticks are read anew, as this step may follow a list in which the user spent some time.
    const auto docs = ticked();
    // Each service code once, with its own supplier.
    std::map<std::string, std::string> own;
    for (const purchimport::ServiceDocument* d : docs) {
        if (own.count(d->supplier)) continue;
        const std::string s = purchimport::supplier_of_service_code(d->supplier);
        // Asked again even after the supplier list, because that list may have been left with a
        // code still unmapped. One such supplier stops the whole import before anything is
        // written.
        if (s.empty()) {
            util::ui().error_box(GOMAINWINDOW, "No supplier of this company carries the service code " + d->supplier +
                                                   ": nothing was imported");
            return Value(false);
        }
        own[d->supplier] = s;
    }
    // Emptied first, so products of an earlier import in the same window do not come back.
    MPDARRAY = rt::Array();
    // Products are gathered supplier by supplier, as two suppliers may use one code for different
    // products. Documents of S1, S2 and S1 give two passes, the first with both documents of S1.
    for (const auto& [service, supplier] : own) {
        std::vector<const purchimport::ServiceDocument*> of;
        for (const purchimport::ServiceDocument* d : docs)
            if (d->supplier == service) of.push_back(d);
        purchimport::collect_service_products(purchimport::service_bills(of), service, supplier, MPDARRAY);
    }
    // The list is shown only if at least one product lacks an own code in element 4. When links
    // from earlier imports supply all of them, the writing starts at once.
    bool unmapped = false;
    for (const Value& m : MPDARRAY)
        if (rt::alltrim(rt::string_or_text(m.array_value().get(4))).empty()) unmapped = true;
    if (!unmapped) return UPDATEPURINV({});
    Value list(
        rt::create(names::exchange_windows::cls::MAPPDCODEBROWSER(), {Value(this), Value(), Value(), Value(this)}));
    rt::send(list, gui::msg::SHOW());
    return Value(true);
}

Value OMBRELIMPORTPURCHASEWIN::UPDATEPURINV(rt::Args) {
    rt::Ref<OMBRELIMPORTPURCHASEWIN> keep(this);
    // These pointers stay good through the loop because load is called only after it.
    const auto docs = ticked();
    const std::string series = rt::string_or_empty(MSR);
    std::vector<std::string> already, problems;
    std::string refused;
    bool stopped = false;
    long written = 0, first = 0, last = 0;
    util::ui().run_progress(GOMAINWINDOW, "Ombrel Purchase Import", true, [&](util::Progress& p) {
        long at = 0;
        for (const purchimport::ServiceDocument* d : docs) {
            p.update(at, static_cast<long>(docs.size()),
                     "Document " + std::to_string(at + 1) + " of " + std::to_string(docs.size()), false);
            // Cancelling is noticed between documents, so one already begun is finished and the
            // documents written before it stay counted.
            if (!p.ok()) {
                stopped = true;
                break;
            }
            ++at;
            const std::string name = "Document " + d->series + " " + d->number + " of " + d->supplier;
            // is_date is tested first, so VALIDDATE is not given a value that is no date. A
            // refused document is noted and the loop goes on with the next one, unlike a refusal
            // by the writer.
            if (!d->date.is_date() || !VALIDDATE(d->date)) {
                problems.push_back(name + ": its date is not a date of the financial year; it was not imported");
                continue;
            }
            // The rows of this supplier only: the links are saved for it.
            rt::Array mapping;
            // Element 7 is the service code the row was gathered under. With rows for S1 and S2
            // and a document of S2, only the S2 rows are passed on, so a code both suppliers use
            // keeps its own meaning for each.
            for (const Value& m : MPDARRAY)
                if (rt::alltrim(rt::string_or_text(m.array_value().get(7))) == d->supplier) mapping.add(m);
            purchimport::WriteRequest r;
            // Each document is written under its own date, whereas the other two importers use one
            // date from the parameter window for the whole run.
            r.date = d->date;
            r.supplier = purchimport::supplier_of_service_code(d->supplier);
            r.series = series;
            // The document's lines are verified with its bill, whole or not at all.
            const purchimport::WriteOutcome o = purchimport::write_service_document(r, *d, mapping);
            already.insert(already.end(), o.already.begin(), o.already.end());
            problems.insert(problems.end(), o.problems.begin(), o.problems.end());
            // The numbers run over all documents: first is set by the first bill written and last
            // by the latest. Zero stands for no bill yet.
            for (const purchimport::WrittenBill& w : o.written) {
                if (!first) first = w.number;
                last = w.number;
                ++written;
            }
            // Tested after the bills of this document have been counted, so the report includes
            // them. The documents that follow are not tried.
            if (!o.refused.empty()) {
                refused = o.refused;
                break;
            }
        }
    });
    pi_report(already, problems, refused, stopped, written, series, first, last);
    // The boxes of the report let other messages in, so the window may be gone by now. If it is
    // still there, the pending documents are fetched again and the grid is redrawn with no ticks.
    if (alive()) {
        load();
        if (gui::BBROWSER* g = oi_grid(*this)) rt::send(*g, gui::msg::REFRESH());
    }
    return Value(true);
}

Value OMBRELIMPORTPURCHASEWIN::PBEXIT() {
    DESTROY({});
    return Value(false);
}

const rt::Class& OMBRELIMPORTPURCHASEWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<OMBRELIMPORTPURCHASEWIN>("OMBRELIMPORTPURCHASEWIN", ui::TBDATAWINDOW::static_class(),
                                                  OMBRELIMPORTPURCHASEWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
