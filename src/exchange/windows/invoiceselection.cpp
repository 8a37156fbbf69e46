/*
 * Runs the "Exported Invoice List" dialog, from building its controls to handing the ticked
 * documents on. INIT makes the controls out of constant tables, POSTINIT ties the party edits to a
 * patient or supplier lookup, and SHOW brings back the last path. show_details checks the entries,
 * reads the exported table into AHEADDATA and ADTLDATA and puts array servers over them, the
 * header one feeding the grid. The tick methods change element 1 of the header rows and do nothing
 * until bound() finds a server on the grid. PBOK gives rows and structures to OINVHDRBROWSER; PBOK
 * and PBEXIT both enable that list before destroying the window.
 */
#include "exchange/windows/invoiceselection.h"

#include <vector>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "exchange/docimport/adjheaders.h"
#include "exchange/docimport/exported.h"
#include "exchange/docimport/names.file.h"
#include "exchange/docimport/xmlinput.h"
#include "exchange/windows/invoiceselection.names.h"
#include "exchange/windows/lparray.h"
#include "exchange/windows/names.cls.h"
#include "exchange/windows/names.msg.h"
#include "exchange/windows/names.var.h"
#include "exchange/xml/xmlbase.h"
#include "exchange/xml/xmlbase.names.h"
#include "formats/exchange/restparams.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/controls/listedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.value.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.names.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/params.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace INVOICESELECTIONWINDOW_decl {

using gui::ControlKind;

// The member string is the key by which isw_control finds a control, so it must stay equal to the
// symbol of the same name in the Ctl scope. The kind matters beyond creation: INIT picks the
// controls that get the bold font by it.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCPATH", &uic::TBFILEOPENDIALOGSLE, ControlKind::Edit, "", {102, 22, 152, 12}, gui::WS_BORDER, "Path"},
    {101, "ODCINVSR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {102, 36, 22, 13}, gui::WS_BORDER, "Series"},
    {102, "ODCINVDATE", &uic::TBDATESLE, ControlKind::Edit, "", {152, 37, 48, 12}, gui::WS_BORDER, "Date"},
    {103, "ODCSUPCODE", &lkc::EMPTYTBTABLESLE, ControlKind::Edit, "", {54, 54, 44, 13}, gui::WS_BORDER, "Party"},
    {104,
     "OCCPBSHOWDETAILS",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Show Details",
     {182, 67, 63, 12},
     0,
     "Show Details"},
    {105,
     "ODCINVOICESELECTIONBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {3, 80, 254, 157},
     0,
     "Invoice Selection Browser"},
    {106, "OCCPBSELECT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Select", {2, 239, 35, 15}, 0, "Select"},
    {107,
     "OCCPBSELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Select &All",
     {38, 239, 46, 15},
     0,
     "Select All"},
    {108,
     "OCCPBINVERTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Invert All",
     {85, 239, 47, 15},
     0,
     "Invert All"},
    {109,
     "OCCPBDESELECTALL",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "&Deselect All",
     {132, 239, 52, 15},
     0,
     "Deselect All"},
    {110, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {184, 239, 36, 15}, 0, "Ok"},
    {111, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {222, 239, 34, 15}, 0, "Exit"},
    {112, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "Series", {4, 38, 91, 12}},
    {113, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Party", {5, 54, 44, 13}},
    {114, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Date", {130, 37, 18, 12}},
    {115, "ODCFIXEDTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Exported File Location", {4, 22, 96, 12}},
    {116, "ODCSUPNAME", &lkc::EMPTYTBTABLESLE, ControlKind::Edit, "", {102, 54, 152, 12}, gui::WS_BORDER, "Party Name"},
    {117,
     "OCCXMLTODBF",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Convertxmltodbf",
     {180, 4, 75, 13},
     0,
     "Convertxmltodbf"},
    {118, "OCCPBINPUT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "...", {166, 4, 14, 12}, 0, "Input"},
    {119,
     "ODCSLEINPUTPATH",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {47, 4, 117, 12},
     gui::WS_BORDER,
     "Input Path"},
    {120, "ODCFIXEDTEXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Import File", {4, 4, 40, 13}},
};
// INIT passes this one declaration to begin and finish, and static_class passes it to
// window_class, so the window and its class describe the same controls.
constexpr ui::WindowDecl kWindow{
    "InvoiceSelectionWindow", {0, 0, 260, 256}, "Exported Invoice List", {"MS Shell Dlg", 8}, kControls};

// Columns of the grid over AHEADDATA, bound by field symbol and not by position. The "*" column
// shows SELECTED, the tick that set_all and PBSELECT write.
constexpr ui::ColumnDecl kColumns[] = {
    {"*", &names::exchange_docimport::file::IMPORTDOC::SELECTED, 3},
    {"Series", &names::exchange_docimport::file::IMPORTDOC::RECSR, 5},
    {"Invoice No.", &names::exchange_docimport::file::IMPORTDOC::RECSEQNO, 12},
    {"Supplier", &names::exchange_docimport::file::IMPORTDOC::PARTYCD, 10},
    {"Inv.Series", &names::exchange_docimport::file::IMPORTDOC::RECSSR, 5},
    {"Inv.Date", &names::exchange_docimport::file::IMPORTDOC::RECDATE, 12},
};

}  // namespace INVOICESELECTIONWINDOW_decl

namespace invoiceselection_cpp {

// The answer may be no object, so the helpers below test is_object() before they use it.
Value isw_control(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// A missing control and an empty edit both give "", so a caller's test for an empty entry covers
// the two cases at once.
std::string isw_text(rt::Object& w, const rt::Symbol& member) {
    const Value c = isw_control(w, member);
    return c.is_object() ? rt::string_or_empty(rt::access(c, gui::msg::TEXTVALUE())) : std::string();
}

// Does nothing when the window has no such control.
void isw_set_text(rt::Object& w, const rt::Symbol& member, const std::string& text) {
    const Value c = isw_control(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::TEXTVALUE(), Value(text));
}

// Assigns only where the target is an object whose class accepts that member. PBOK relies on this:
// a receiving list that lacks one of the members is simply not given it, and the other assignments
// go on.
void isw_set(const Value& target, const rt::Symbol& ivar, const Value& v) {
    if (target.is_object() && rt::is_assign(*target.object_value(), ivar)) rt::assign(target, ivar, v);
}

// A lookup edit over a list: its list class, field spec and orders; the
// list is made when the class is part of the program, else the edit takes
// any text.
bool isw_lookup(const Value& edit, const rt::Symbol& list, const rt::Symbol& table, const rt::Symbol& spec,
                const char* search, const char* returned, rt::Args create_args) {
    // False here, as at the end, tells POSTINIT that no list stands behind the edit.
    if (!edit.is_object()) return false;
    rt::assign(edit, ::names::ui::TBTABLEBARRAYSLE::Msg::TBTABLESYM(), Value(list));
    rt::assign(edit, dbf::msg::FIELDSPEC(), DBFSERVER::spec(spec));
    // Two orders are set: the one typed text is searched in and the one for the value given back.
    // For the supplier code edit these are SU_CD and SU_NM, for the name edit the reverse.
    rt::assign(edit, ::names::ui::TBTABLEBARRAYSLE::Msg::TBINDEXORD(), Value(search));
    rt::assign(edit, ::names::ui::TBTABLEBARRAYSLE::Msg::TBINDEXORDFORRETURNVAL(), Value(returned));
    if (rt::is_class(list)) {
        // The list's table made first when the company has none yet.
        tables::close_table(tables::open_checked(table, Value(), true));
        // create_args is empty for an edit with a list of its own; for the second supplier edit it
        // carries the first edit's table.
        rt::send(edit, ::names::ui::TBLISTSLE::Msg::CREATETABLE(), create_args);
        return true;
    }
    rt::assign(edit, ::names::ui::TBTABLE::Msg::ALLOWNEW(), Value(true));
    return false;
}

// A party edit that has validated: the other edit gets the field of the
// row its lookup list stands on. An edit without a list (the program does
// not carry it) takes any text and leaves the other edit alone.
void isw_follow(rt::Object& w, const rt::Symbol& edit_member, const rt::Symbol& field, const rt::Symbol& other) {
    const Value edit = isw_control(w, edit_member);
    if (!edit.is_object() || !rt::access(edit, ::names::ui::TBTABLESLE::Msg::TBTABLE()).is_object()) return;
    // Nothing is searched here. The value comes from the row the lookup's server already stands
    // on, so the lookup must have moved to the chosen party before this runs.
    const Value server = rt::access(edit, ::names::ui::TBTABLESLE::Msg::TBSERVER());
    if (server.is_object())
        isw_set_text(w, other, rt::string_or_text(rt::send(server, dbf::msg::FIELDGET(), {Value(field)})));
}

// Copies the outer array and each row that is an array, so a receiver can change a structure entry
// without changing this window's. An element that is not an array is added as it is.
rt::Array isw_clone_rows(const rt::Array& rows) {
    rt::Array out;
    for (const Value& r : rows) out.add(r.is_array() ? Value(r.array_value().clone()) : r);
    return out;
}

}  // namespace invoiceselection_cpp

namespace exchange_windows {

using namespace invoiceselection_cpp;

Value INVOICESELECTIONWINDOW::INIT(rt::Args a) {
    using namespace INVOICESELECTIONWINDOW_decl;
    // Must come before the loop and the assignments below, which look the controls up by name.
    begin(kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const ui::ControlDecl& c : kControls) {
        const std::string m = c.member;
        // Only push buttons and fixed texts pass, less the "..." button: edits and the grid are
        // skipped and keep their own font.
        if (m == "OCCPBINPUT" || (c.kind != ControlKind::PushButton && c.kind != ControlKind::Text)) continue;
        rt::assign(isw_control(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    }
    // The date spec goes with the later reads of VALUE: PBOK accepts the entry only when it is a
    // date.
    rt::assign(isw_control(*this, Ctl::ODCINVDATE()), dbf::msg::FIELDSPEC(),
               DBFSERVER::spec(names::platform_dbf::cls::DATEFS()));
    // The input path cannot be typed. GETFILENAME fills it together with MINPUTPATH and
    // MINPUTFILE, so the text shown and the parts XMLTODBF uses stay in step.
    rt::send(isw_control(*this, Ctl::ODCSLEINPUTPATH()), gui::msg::DISABLE());
    finish(kWindow, a);
    return Value();
}

Value INVOICESELECTIONWINDOW::POSTINIT(rt::Args a) {
    // Arguments count from 0, so a[3] is the fourth one, the import kind. A missing or blank kind
    // becomes "P", and the choice of lookup below depends on this being settled first.
    CIMPORTFLAG = rt::string_or_empty(a[3]);
    if (rt::alltrim(CIMPORTFLAG).empty()) CIMPORTFLAG = "P";
    const Value code = isw_control(*this, Ctl::ODCSUPCODE()), name = isw_control(*this, Ctl::ODCSUPNAME());
    // Three set-ups follow: patient by name; supplier by code and by name; supplier by name alone,
    // when the code edit got no list. In the first, the code edit is disabled only if the patient
    // list was made, so that without it a code can still be typed.
    if (CIMPORTFLAG != "P") {
        // The party is a patient, chosen by name.
        if (isw_lookup(name, names::ui_picklists::cls::PATIENTBROWSER(),
                       names::tables_qx_masters::cls::C_PATMST(), ::names::core::cls::CHARACTER40(), "PT_NM", "PT_CD",
                       {}))
            rt::send(code, gui::msg::DISABLE());
    } else if (isw_lookup(code, names::ui_picklists::cls::CSUPPLIERBROWSER(),
                          names::tables_common::cls::SUPPLIER(), ::names::core::cls::CHARACTER7(), "SU_CD", "SU_NM",
                          {})) {
        // The name edit is given the code edit's table, which exists only because the call in the
        // condition has succeeded. The two calls cannot change places.
        isw_lookup(name, names::ui_picklists::cls::CSUPPLIERBROWSER(), names::tables_common::cls::SUPPLIER(),
                   ::names::core::cls::CHARACTER40(), "SU_NM", "SU_CD",
                   {rt::access(code, ::names::ui::TBTABLEBARRAYSLE::Msg::TBTABLE()), Value(), Value()});
    } else {
        isw_lookup(name, names::ui_picklists::cls::CSUPPLIERBROWSER(), names::tables_common::cls::SUPPLIER(),
                   ::names::core::cls::CHARACTER40(), "SU_NM", "SU_CD", {});
    }
    // The base step runs last, when both party edits already have their lookups.
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value INVOICESELECTIONWINDOW::SHOW(rt::Args a) {
    const Value path = isw_control(*this, Ctl::ODCPATH());
    if (path.is_object()) {
        // The file filter follows LLPFLAG, which is false unless set from outside, so it has to be
        // set before SHOW.
        rt::assign(path, dbf::msg::FILTER(), Value(LLPFLAG ? "*.*" : "*.dbf"));
        rt::assign(path, ::names::ui::TBFILEOPENDIALOGSLE::Msg::FILTERDESC(),
                   Value(LLPFLAG ? "All Files" : "DBF Files"));
        // One slot for one saved value. The key comes from saved_path_name for the same source
        // that show_details saves under, so each source remembers its own path.
        std::vector<Value> kept(1);
        formats::exchange::restore_user_params(
            Value(docimport::saved_path_name(LLPFLAG ? docimport::Source::Retail : docimport::Source::FirstEdition)),
            kept);
        // With nothing saved the slot is no string and the edit keeps its text.
        if (kept[0].is_string()) rt::assign(path, gui::msg::TEXTVALUE(), kept[0]);
    }
    // The XML conversion belongs to the default mode only, so its button, label, edit and "..."
    // are hidden before the base class shows the window.
    if (LLPFLAG)
        for (const rt::Symbol* m :
             {&Ctl::OCCXMLTODBF(), &Ctl::ODCFIXEDTEXT6(), &Ctl::ODCSLEINPUTPATH(), &Ctl::OCCPBINPUT()})
            rt::send(isw_control(*this, *m), gui::msg::HIDE());
    return ui::TBDATAWINDOW::SHOW(a);
}

// The argument 1 is what makes GETFILENAME start on "*.xml"; any other value starts it with an
// empty filter.
Value INVOICESELECTIONWINDOW::PBINPUT(rt::Args) { return GETFILENAME({Value(int64_t{1})}); }

// Returns true when a file was chosen. The members and the edit change only then, all of them
// together.
Value INVOICESELECTIONWINDOW::GETFILENAME(rt::Args a) {
    const bool xml = a[0].is_number() && a[0].as_int() == 1;
    const Value dlg(rt::create(names::platform_gui::cls::OPENDIALOG(), {Value(this), Value(xml ? "*.xml" : "")}));
    rt::send(dlg, gui::msg::SHOW());
    // The name is read as soon as SHOW returns, so this depends on the dialog staying open inside
    // SHOW until the user has finished.
    const std::string file = rt::string_or_empty(rt::access(dlg, names::xmlset::XMLBASE::Msg::FILENAME()));
    if (file.empty()) return Value(false);  // cancelled: the earlier choice stays
    OINPUTSPEC = Value(rt::create(names::platform_dbf::cls::FILESPEC(), {Value(file)}));
    auto part = [&](const rt::Symbol& name) { return rt::string_or_empty(rt::access(OINPUTSPEC, name)); };
    MINPUTPATH = xmlset::ADDBACKSLASH(part(names::FILESPEC::Msg::DRIVE()) + part(names::FILESPEC::Msg::PATH()));
    MINPUTFILE = part(names::FILESPEC::Msg::FILENAME()) + part(names::FILESPEC::Msg::EXTENSION());
    MOUTPUTFILE = part(names::FILESPEC::Msg::FILENAME()) + ".XML";
    isw_set_text(*this, Ctl::ODCSLEINPUTPATH(), MINPUTPATH + rt::alltrim(MINPUTFILE));
    return Value(true);
}

// The answer says only whether a file had been chosen. A conversion that stopped is told in an
// error box and still returns true.
bool INVOICESELECTIONWINDOW::XMLTODBF() {
    util::Ui& ui = util::ui();
    // Text in this edit means GETFILENAME has run, and so MINPUTPATH and MINPUTFILE are filled.
    if (rt::alltrim(isw_text(*this, Ctl::ODCSLEINPUTPATH())).empty()) {
        ui.info_box(GOMAINWINDOW, "Error", "Please Enter Valid Filename");
        return false;
    }
    // LPARRAY is created for its DBSTRUCT, the structure handed to the converter for LPEXPO.dbf.
    rt::Ref<LPARRAY> lp = rt::ref_cast<LPARRAY>(rt::create(names::exchange_windows::cls::LPARRAY()));
    OLPSERVER = Value(lp);
    ui.status_text("Genrating Dbf Files, Please Wait");
    // The file the user chose is the one read.
    const xmlset::XMLBASE::Outcome o = docimport::IMPORTTOXML(
        MINPUTPATH, MINPUTPATH, "LPEXPO.dbf", rt::access(*lp, dbf::msg::DBSTRUCT()).array_value(), MINPUTFILE);
    // The structure has been used by now, so the server is closed whether or not the conversion
    // succeeded. OLPSERVER goes on referring to the closed object.
    rt::send(*lp, dbf::msg::CLOSE());
    ui.status_text("");
    // One report text serves both outcomes; o.done only chooses between the information and the
    // error box.
    const std::string said = docimport::import_report(o, MINPUTPATH + rt::alltrim(MINPUTFILE));
    if (o.done)
        ui.info_box(GOMAINWINDOW, "Information", said);
    else
        ui.error_box(GOMAINWINDOW, said);
    return true;
}

bool INVOICESELECTIONWINDOW::CREATEHEADER() {
    const docimport::HeaderRewrite r = docimport::create_adjustment_headers();
    if (!r.done) util::ui().error_box(GOMAINWINDOW, r.problem);
    return r.done;
}

// The three entry points do the same work: LLPFLAG, not the method called, decides which table is
// read.
bool INVOICESELECTIONWINDOW::PBSHOWDETAILS() { return show_details(); }
bool INVOICESELECTIONWINDOW::PBSHOWDETAILSKN() { return show_details(); }
bool INVOICESELECTIONWINDOW::PBSHOWDETAILSLP() { return show_details(); }

// Checks the entries, remembers the path, reads the table and fills the grid. A false answer means
// nothing was taken: the row and structure members are replaced only after a read with status
// Read, so an earlier result survives a failed one.
bool INVOICESELECTIONWINDOW::show_details() {
    using docimport::ReadStatus;
    const docimport::Source source = LLPFLAG ? docimport::Source::Retail : docimport::Source::FirstEdition;
    const std::string table = docimport::table_name(source);
    docimport::ReadRequest req;
    req.source = source;
    // Only the first character of the import kind counts for the reader, with 'P' for an empty
    // flag.
    req.kind = CIMPORTFLAG.empty() ? 'P' : CIMPORTFLAG[0];
    req.path = isw_text(*this, Ctl::ODCPATH());
    req.series = isw_text(*this, Ctl::ODCINVSR());
    req.date = rt::access(isw_control(*this, Ctl::ODCINVDATE()), gui::msg::VALUE());
    req.party = rt::rtrim(isw_text(*this, Ctl::ODCSUPCODE()));
    util::Ui& ui = util::ui();
    // The entries are checked before any read, and the first problem found ends the method.
    switch (docimport::check_request(req)) {
        // An empty path ends the method without a message, unlike the other cases.
        case ReadStatus::NoPath:
            return false;
        case ReadStatus::WrongName:
            ui.error_box(GOMAINWINDOW, "Please Select Only " + table);
            return false;
        case ReadStatus::NoSeries:
            ui.error_box(GOMAINWINDOW, "Enter Series");
            return false;
        case ReadStatus::NoDate:
            ui.error_box(GOMAINWINDOW, "Enter Date");
            return false;
        case ReadStatus::NoParty:
            ui.error_box(GOMAINWINDOW, "Enter Party");
            return false;
        // Any other status means the entries will do, and the read below decides the rest.
        default:
            break;
    }
    // Saved after the check but before the read: a path with the wrong table name is never
    // remembered, while one whose file turns out to be missing is.
    SAVEPARAMSUSER(Value(docimport::saved_path_name(source)), {Value(rt::alltrim(req.path))});
    docimport::ExportRead r = docimport::read_exported(req);
    switch (r.status) {
        case ReadStatus::Read:
            break;
        // Two messages come up here: first why the path is refused, then the same text as for a
        // missing file.
        case ReadStatus::OwnFolder:
            ui.info_box(Value(this), "Import Purchase Invoice",
                        "Path for " + table + " is not Valid\r\nIt should be other then current directory");
            ui.error_box(GOMAINWINDOW, "No Exported file at specified Path");
            return false;
        case ReadStatus::NoFile:
            ui.error_box(GOMAINWINDOW, "No Exported file at specified Path");
            return false;
        default:
            // A table that is damaged, cannot be copied or is in use: what
            // is wrong, and nothing of it taken.
            ui.error_box(GOMAINWINDOW, r.problem + "\r\nNothing was read.");
            return false;
    }
    AFIELDSMAPED = r.map.fields;
    AHEADFIELD = r.map.head;
    ADTLFIELD = r.map.lines;
    AHEADDATA = r.head_rows;
    ADTLDATA = r.line_rows;
    // The servers are built over the member arrays themselves, so a tick written into AHEADDATA is
    // also what the grid reads through ODATASERVER.
    ODATASERVER = Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(AHEADFIELD), Value(AHEADDATA)}));
    ODTLDATASERVER = Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(ADTLFIELD), Value(ADTLDATA)}));
    // PBSELECT takes the row to tick from this server's RECNO, so the server is put on the first
    // row before the grid gets it.
    rt::send(ODATASERVER, dbf::msg::GOTOP());
    const Value grid = isw_control(*this, Ctl::ODCINVOICESELECTIONBROWSER());
    // The grid is bound only when there is a header row to show. A table that was read but holds
    // no header is reported with its row count, and the answer is still true.
    if (AHEADDATA.size() > 0 && grid.is_object()) {
        ui::use_columns(grid, ODATASERVER, INVOICESELECTIONWINDOW_decl::kColumns);
    } else {
        ui.info_box(Value(this), "Exported Invoice List",
                    table + ": " + std::to_string(r.rows) + " row(s) read, no document header among them.");
    }
    return true;
}

// keep_row leaves the grid on its current row, as after a single tick; set_all, which touches
// every row, refreshes without it.
void INVOICESELECTIONWINDOW::refresh_grid(bool keep_row) {
    const Value grid = isw_control(*this, Ctl::ODCINVOICESELECTIONBROWSER());
    if (!grid.is_object()) return;
    if (keep_row)
        rt::try_send(grid, gui::msg::REFRESH(), {Value(names::ui_core::value::RETAINCURRENTROW())});
    else
        rt::try_send(grid, gui::msg::REFRESH());
}

// The grid's server, once Show Details has bound it.
namespace {
// Two conditions are needed, because a read without header rows makes ODATASERVER but does not
// bind it: the server alone does not prove that the grid has something to tick. The const_cast is
// there because ui::control takes a non-const object.
bool bound(const rt::Object& w, const Value& server) {
    const Value grid = ui::control(const_cast<rt::Object&>(w),
                                   names::exchange_windows::INVOICESELECTIONWINDOW::Ctl::ODCINVOICESELECTIONBROWSER());
    return server.is_object() && grid.is_object() && rt::access(grid, gui::msg::SERVER()).is_object();
}
}  // namespace

// With ticks yes, no, no: how = -1 gives no, yes, yes; how = 1 gives three yes, since 1 > 0; how =
// 0 gives three no.
void INVOICESELECTIONWINDOW::set_all(int how) {
    // rt::Array counts from 1, so the last row is size() itself.
    for (size_t i = 1; i <= AHEADDATA.size(); ++i) {
        // row is a second handle on the row held in AHEADDATA, not a copy, which is why writing to
        // it needs no store back.
        rt::Array row = AHEADDATA.get(i).array_value();
        row.at(1) = Value(how < 0 ? !rt::is_true(row.get(1)) : how > 0);
    }
    refresh_grid(false);
}

// False means that no list is bound and nothing was changed; PBDESELECTALL and PBINVERTALL answer
// alike.
bool INVOICESELECTIONWINDOW::PBSELECTALL() {
    if (!bound(*this, ODATASERVER)) return false;
    set_all(1);
    return true;
}
bool INVOICESELECTIONWINDOW::PBDESELECTALL() {
    if (!bound(*this, ODATASERVER)) return false;
    set_all(0);
    return true;
}
bool INVOICESELECTIONWINDOW::PBINVERTALL() {
    if (!bound(*this, ODATASERVER)) return false;
    set_all(-1);
    return true;
}

bool INVOICESELECTIONWINDOW::PBSELECT() {
    if (!bound(*this, ODATASERVER)) return false;
    // Row n of the server is element n of AHEADDATA, both counted from 1. This holds only while
    // the rows keep the order they were read in.
    const long n = static_cast<long>(rt::access(ODATASERVER, dbf::msg::RECNO()).number_value());
    // Guards the array access: with 5 rows, record numbers 0 and 6 change nothing. The answer is
    // still true, as a list is bound.
    if (n < 1 || static_cast<size_t>(n) > AHEADDATA.size()) return true;
    rt::Array row = AHEADDATA.get(static_cast<size_t>(n)).array_value();
    row.at(1) = Value(!rt::is_true(row.get(1)));
    rt::send(ODATASERVER, dbf::msg::COMMIT());
    // Keeps the current row, so the user can go on ticking from the same place.
    refresh_grid(true);
    return true;
}

Value INVOICESELECTIONWINDOW::CELLDOUBLECLICK(rt::Args) { return Value(PBSELECT()); }

// Sets up the field map for the import kind without reading a table. The rows go with the old map,
// because their elements are laid out by it; fresh arrays are assigned, so rows already given to a
// server are not emptied.
bool INVOICESELECTIONWINDOW::MAPFIELDSKN() {
    docimport::FieldMap m = docimport::map_fields_kn(CIMPORTFLAG.empty() ? 'P' : CIMPORTFLAG[0]);
    AFIELDSMAPED = m.fields;
    AHEADFIELD = m.head;
    ADTLFIELD = m.lines;
    AHEADDATA = rt::Array();
    ADTLDATA = rt::Array();
    return true;
}

// Does the same with the other map; here too rows and structures must be replaced together.
bool INVOICESELECTIONWINDOW::MAPFIELDSLP() {
    docimport::FieldMap m = docimport::map_fields_lp(CIMPORTFLAG.empty() ? 'P' : CIMPORTFLAG[0]);
    AFIELDSMAPED = m.fields;
    AHEADFIELD = m.head;
    ADTLFIELD = m.lines;
    AHEADDATA = rt::Array();
    ADTLDATA = rt::Array();
    return true;
}

// Checks the entries again, as they may have changed since the read, then hands over and closes.
// Each failed check leaves the window open and returns false.
bool INVOICESELECTIONWINDOW::PBOK() {
    // Holds a reference for the whole method: the messages sent below and DESTROY could otherwise
    // release the window while alive() and the return still need it.
    rt::Ref<INVOICESELECTIONWINDOW> keep(this);
    util::Ui& ui = util::ui();
    const docimport::Source source = LLPFLAG ? docimport::Source::Retail : docimport::Source::FirstEdition;
    // Upper case lets a path typed as docexpo.dbf match the name from table_name.
    const std::string path = rt::upper(rt::alltrim(isw_text(*this, Ctl::ODCPATH())));
    if (path.empty()) {
        ui.error_box(GOMAINWINDOW,
                     LLPFLAG ? "Please Specify LPExpo File With Path" : "Please Specify DocExpo File With Path");
        return false;
    }
    if (path.find(docimport::table_name(source)) == std::string::npos) {
        ui.error_box(GOMAINWINDOW, std::string("Please Select Only ") + docimport::table_name(source));
        return false;
    }
    if (rt::alltrim(isw_text(*this, Ctl::ODCINVSR())).empty()) {
        ui.error_box(GOMAINWINDOW, "Enter Series");
        return false;
    }
    const Value when = rt::access(isw_control(*this, Ctl::ODCINVDATE()), gui::msg::VALUE());
    // An empty date entry can still be a date with the value 0, so the type test alone would let
    // it through.
    if (!when.is_date() || when.date_value() == 0) {
        ui.error_box(GOMAINWINDOW, "Enter Date");
        return false;
    }
    if (rt::alltrim(isw_text(*this, Ctl::ODCSUPCODE())).empty()) {
        ui.error_box(GOMAINWINDOW, "Enter Party");
        return false;
    }
    // No list has been read yet. After the message the read is started for the user, but the
    // answer stays false, so that documents can be ticked before the next OK.
    if (!bound(*this, ODATASERVER)) {
        ui.error_box(GOMAINWINDOW, "Select Invoice(s) to import");
        show_details();
        return false;
    }
    // The hand-over: servers over the same rows (with their ticks), the
    // structures as copies.
    const Value list = OINVHDRBROWSER;
    isw_set(list, names::exchange_windows::INVOICESELECTIONWINDOW::Msg::ODATASERVER(),
            Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                             {Value(isw_clone_rows(AHEADFIELD)), Value(AHEADDATA)})));
    isw_set(list, names::exchange_windows::INVOICESELECTIONWINDOW::Msg::ODTLDATASERVER(),
            Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                             {Value(isw_clone_rows(ADTLFIELD)), Value(ADTLDATA)})));
    // The list gets the arrays beside the servers, and they are the same ones, so a tick seen
    // through its server is also found in its AHEADDATA.
    isw_set(list, names::exchange_windows::INVOICESELECTIONWINDOW::Msg::AHEADDATA(), Value(AHEADDATA));
    isw_set(list, names::exchange_windows::INVOICESELECTIONWINDOW::Msg::ADTLDATA(), Value(ADTLDATA));
    isw_set(list, names::exchange_windows::INVOICESELECTIONWINDOW::Msg::AHEADFIELD(),
            Value(isw_clone_rows(AHEADFIELD)));
    isw_set(list, names::exchange_windows::INVOICESELECTIONWINDOW::Msg::ADTLFIELD(), Value(isw_clone_rows(ADTLFIELD)));
    if (list.is_object()) {
        // The list is enabled, and holds all its data, before CHANGEPDCODE is sent, as that
        // message makes it work on the rows just given.
        rt::send(list, gui::msg::ENABLE());
        if (rt::is_method(*list.object_value(), names::exchange_windows::msg::CHANGEPDCODE()))
            rt::send(list, names::exchange_windows::msg::CHANGEPDCODE());
        else
            // The list keeps the rows, but has no import of its own.
            ui.info_box(GOMAINWINDOW, "Exported Invoice List",
                        "No document was imported: this list does not take exported documents yet.");
    }
    // The calls above may already have ended the window; alive() prevents a second DESTROY.
    if (alive()) DESTROY({});
    return true;
}

// The one way out without an import, shared by the button, Escape and the window's close request.
// A window opened without a list is just destroyed.
bool INVOICESELECTIONWINDOW::PBEXIT() {
    rt::Ref<INVOICESELECTIONWINDOW> keep(this);
    if (OINVHDRBROWSER.is_object()) rt::send(OINVHDRBROWSER, gui::msg::ENABLE());
    if (alive()) DESTROY({});
    return true;
}

Value INVOICESELECTIONWINDOW::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // Only a plain Escape closes. With Alt (VK_MENU) or Ctrl held the key goes to the base class,
    // as Windows uses those combinations for switching windows and the Start menu.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        PBEXIT();
        return Value();
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

// Answers false in every case: when the base class agrees to close, PBEXIT has already destroyed
// the window, so the caller must not close it again. If the base class refuses, the window stays.
Value INVOICESELECTIONWINDOW::QUERYCLOSE(gui::EVENT* e) {
    rt::Ref<INVOICESELECTIONWINDOW> keep(this);
    if (rt::is_true(ui::TBDATAWINDOW::QUERYCLOSE(e))) PBEXIT();
    return Value(false);
}

Value INVOICESELECTIONWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<INVOICESELECTIONWINDOW> keep(this);
    const Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // The base handling may have closed the window, so alive() comes first. An event of another
    // type, or one for an edit gaining the focus, needs no validation.
    if (!alive() || !f || f->gotfocus) return r;
    // The edit being left goes first in the arguments; from here the chain reaches the two
    // TBSLEVALID_ hooks below.
    LASTCONTROLVALIDATION({f->control, Value(false), Value(this)});
    return r;
}

// Fills the party name from the supplier row chosen by code. It answers true in any case, so it
// never holds the user in the edit.
Value INVOICESELECTIONWINDOW::TBSLEVALID_SUPCODE(rt::Args) {
    isw_follow(*this, Ctl::ODCSUPCODE(), names::SUPPLIER::Fld::SUNAME(), Ctl::ODCSUPNAME());
    return Value(true);
}

// The reverse direction: the name fills the code, taken from the patient table unless the kind is
// "P", then from the supplier table. The field must fit the list POSTINIT attached to the edit.
Value INVOICESELECTIONWINDOW::TBSLEVALID_SUPNAME(rt::Args) {
    isw_follow(*this, Ctl::ODCSUPNAME(),
               CIMPORTFLAG != "P" ? names::C_PATMST::Fld::PTCD() : names::SUPPLIER::Fld::SUCODE(), Ctl::ODCSUPCODE());
    return Value(true);
}

const rt::Class& INVOICESELECTIONWINDOW::static_class() {
    using W = INVOICESELECTIONWINDOW;
    // Built on the first call and kept in a static, so later calls return the same class object.
    static const rt::Class& c = ui::window_class<W>("INVOICESELECTIONWINDOW", ui::TBDATAWINDOW::static_class(),
                                                    INVOICESELECTIONWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}

}  // namespace exchange_windows
