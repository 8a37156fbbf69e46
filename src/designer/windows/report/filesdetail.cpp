/*
 * Edits one REPFILES row through controls plus three script texts that live not here but in the
 * master REPORTWINDOW: RECORDBLOCK, LOOPBLOCK and LOOPSKIPBLOCK. TBINIT blanks all of these for a
 * new row and TBREAD fills them from the row and the master's notes. While the user works,
 * BUTTONCLICK and the file name check keep the enabled boxes, the index list and the preset
 * scripts in step with the choices. TBUPDATE then writes the row and its notes, and TBDELETE
 * empties the notes. PLEVEL carries the loop level from reading to saving, because the notes are
 * kept by level.
 */
#include "designer/windows/report/filesdetail.h"

#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "designer/lists.h"
#include "designer/report/names.cls.h"
#include "designer/report/tables.h"
#include "designer/report/tables.names.h"
#include "designer/windows/query/formkit.h"
#include "designer/windows/report/filesdetail.names.h"
#include "designer/windows/report/reportwin.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace FILESDETAILWINDOW_decl {
using gui::ControlKind;
// Each rectangle is left, top, width, height: the loop group starts at 278 and is 185 wide, so it
// ends at 463, inside the window's 465. The names must match the symbols in the Ctl scope, since
// the code finds controls by name.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCLOOPCRITERIA", &uic::TBRADIOBUTTONGROUP, ControlKind::GroupBox, "Loop Criteria", {2, 0, 70, 32}, 0, ""},
    {101, "ODCFILE", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "File", {6, 9, 60, 10}, 0, "File"},
    {102, "ODCCONDITION", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Condition", {6, 20, 60, 10}, 0, "Condition"},
    {103, "ODCFILEGROUP", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {75, 0, 200, 32}},
    {104, "ODCTXTMASTERFILE", &uic::TBFIXEDTEXT, ControlKind::Text, "File Name", {79, 4, 60, 9}},
    {105, "ODCFILENAME", &names::ui_picklists::cls::FILESLE, ControlKind::Edit, "", {79, 14, 60, 12}, 0, ""},
    {106, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "Index Order", {143, 4, 66, 9}},
    {107,
     "ODCINDEXORDER",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {143, 14, 66, 80},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     ""},
    {108, "ODCISLOOP", &uic::TBCHECKBOX, ControlKind::CheckBox, "Run Loop", {213, 14, 58, 11}, 0, "Run Loop"},
    {109, "ODCLOOPGROUP", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {278, 0, 185, 32}},
    {110,
     "OCCPBRECORDBLOCK",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Per Record  Block",
     {281, 5, 70, 12},
     0,
     ""},
    {111, "OCCPBLOOPBLOCK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Loop Condition", {281, 18, 70, 12}, 0, ""},
    {112,
     "OCCPBLOOPSKIPBLOCK",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Loop Skip Condition",
     {353, 5, 84, 12},
     0,
     ""},
    {113, "ODCFIXEDTEXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Loop Level", {353, 19, 40, 10}},
    {114, "ODCLOOPLEVEL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {396, 18, 30, 12}, 0, ""},
};
// The window is only 34 high although the index combo box is declared 80 high; for a drop-down
// list that height includes the opened list.
constexpr ui::WindowDecl kWindow{
    "FilesDetailWindow", {0, 0, 465, 34}, "Files Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace FILESDETAILWINDOW_decl

using namespace queryforms;

// The calls between begin and finish work on controls looked up by name, so they must stay between
// the two. spec gives the criterion, the loop tick and the level their field types.
Value FILESDETAILWINDOW::INIT(rt::Args a) {
    begin(FILESDETAILWINDOW_decl::kWindow, a);
    spec(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPCRITERIA(), names::core::cls::CHARACTER1());
    spec(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP(), names::core::cls::LOGICALFS());
    spec(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL(), names::core::cls::NUMERIC3());
    // Ties each radio button to the value the group takes when it is chosen. condition() compares
    // with "C", and TBINIT and TBREAD put "F" or "C", so the letters must change together.
    rt::send(
        ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPCRITERIA()), gui::msg::FILLUSING(),
        {Value(rt::Array{Value(rt::Array{ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILE()), Value("F")}),
                         Value(rt::Array{ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCCONDITION()), Value("C")})})});
    gui::FontSpec f;
    f.face = "Microsoft Sans Serif";
    f.point_size = 8;
    f.bold = true;
    // One font value is made and shared by all the controls in the list below; a name that yields
    // no object is passed over.
    const Value bold = gui::make_font(f);
    for (const rt::Symbol& m :
         {::names::FILESDETAILWINDOW::Ctl::ODCFILE(), ::names::FILESDETAILWINDOW::Ctl::ODCCONDITION(),
          ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP(), ::names::FILESDETAILWINDOW::Ctl::OCCPBRECORDBLOCK(),
          ::names::FILESDETAILWINDOW::Ctl::OCCPBLOOPBLOCK(), ::names::FILESDETAILWINDOW::Ctl::OCCPBLOOPSKIPBLOCK(),
          ::names::FILESDETAILWINDOW::Ctl::ODCTXTMASTERFILE(), ::names::FILESDETAILWINDOW::Ctl::ODCFIXEDTEXT2(),
          ::names::FILESDETAILWINDOW::Ctl::ODCFIXEDTEXT6()})
        if (Value c = ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), bold);
    finish(FILESDETAILWINDOW_decl::kWindow, a);
    return Value();
}

// Gives null when the master window is not a REPORTWINDOW, because dynamic_cast then fails.
REPORTWINDOW* FILESDETAILWINDOW::master() { return dynamic_cast<REPORTWINDOW*>(TBMASTERWINDOW.object_value()); }
bool FILESDETAILWINDOW::condition() {
    return rt::string_or_empty(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPCRITERIA())) == "C";
}
// A condition loop counts as looping whatever the tick says, so validation asks for a level and
// TBUPDATE stores notes for it even if ODCISLOOP is clear.
bool FILESDETAILWINDOW::looping() {
    return condition() || rt::is_true(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP()));
}

// Enables or disables the controls that only a looping row uses. It changes no values; whoever
// switches the loop off has to blank the scripts and the level, as BUTTONCLICK does.
void FILESDETAILWINDOW::loop_box(bool on) {
    for (const rt::Symbol& m :
         {::names::FILESDETAILWINDOW::Ctl::ODCLOOPGROUP(), ::names::FILESDETAILWINDOW::Ctl::OCCPBRECORDBLOCK(),
          ::names::FILESDETAILWINDOW::Ctl::OCCPBLOOPBLOCK(), ::names::FILESDETAILWINDOW::Ctl::OCCPBLOOPSKIPBLOCK(),
          ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL()})
        enable(*this, m, on);
}
void FILESDETAILWINDOW::file_box(bool on) {
    for (const rt::Symbol& m :
         {::names::FILESDETAILWINDOW::Ctl::ODCFILEGROUP(), ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME(),
          ::names::FILESDETAILWINDOW::Ctl::ODCINDEXORDER(), ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP()})
        enable(*this, m, on);
}

// Writes the usual walk through a table as scripts, replacing what the two texts held. For the
// file CUST, LOOPBLOCK becomes {||!oTbr:CUST:EOF} and LOOPSKIPBLOCK becomes {||oTbr:CUST:Skip()}.
// RECORDBLOCK is left alone, as what to do per record cannot be derived from the file name.
void FILESDETAILWINDOW::preset_conditions() {
    REPORTWINDOW* m = master();
    if (m == nullptr) return;
    const std::string file =
        rt::alltrim(rt::string_or_empty(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME())));
    m->LOOPBLOCK = "{||!oTbr:" + file + ":EOF" + "}";
    m->LOOPSKIPBLOCK = "{||oTbr:" + file + ":Skip()" + "}";
}

// The base form finishes its own start first; then File becomes the chosen criterion, the same
// start that TBINIT gives a new row.
Value FILESDETAILWINDOW::POSTINIT(rt::Args a) {
    ui::TBFORM::POSTINIT(a);
    put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPCRITERIA(), Value("F"));
    rt::send(ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME()), names::reports::msg::CREATETABLE(),
             {Value(), Value(), Value(true)});
    return Value(true);
}

// The base handles the click first, so the values read here are those after it. An event that is
// not a CONTROLEVENT names no control and changes nothing more.
Value FILESDETAILWINDOW::BUTTONCLICK(gui::EVENT* e) {
    ui::TBFORM::BUTTONCLICK(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce == nullptr) return Value(true);
    REPORTWINDOW* m = master();
    if (same(ce->control, ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILE()))) {
        file_box(true);
        loop_box(false);
    } else if (same(ce->control, ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCCONDITION()))) {
        file_box(false);
        loop_box(true);
    } else if (same(ce->control, ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP()))) {
        // Ticking opens the loop box and presets the scripts from the file name. Unticking blanks
        // the three scripts and sets the level to 0, so that a row that no longer loops shows no
        // leftovers.
        if (rt::is_true(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP()))) {
            loop_box(true);
            preset_conditions();
        } else {
            if (m) m->LOOPBLOCK = m->LOOPSKIPBLOCK = m->RECORDBLOCK = " ";
            put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL(), Value(0));
            loop_box(false);
        }
    }
    return Value(true);
}

// Refills the index list from the table named in ODCFILENAME, so that control must be set before
// the call. The list is cleared first and stays empty when the name is unusable; the result is
// true either way.
bool FILESDETAILWINDOW::INDEXLIST() {
    Value box = ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCINDEXORDER());
    rt::send(box, names::gui::LISTBOX::Msg::CLEAR());
    const std::string name =
        rt::alltrim(rt::string_or_empty(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME())));
    // The name becomes a class to create, so it has to be a plain name and a known class. A blank
    // or half-typed name stops here, before anything is opened.
    if (!rt::is_plain_name(name) || !rt::is_class(rt::Symbol(name))) return true;
    Value t(
        rt::create(rt::Symbol(name), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)}));
    std::vector<std::string> tags;
    // An entry of LISTALLINDEX may be an array or a plain value; from an array its first element
    // is taken, as rt::Array counts from 1. The names are copied out before the table is closed,
    // then sorted for display.
    for (const Value& tag : rt::send(t, names::DBFSERVER::Msg::LISTALLINDEX()).array_value())
        tags.push_back(rt::alltrim(rt::string_or_empty(tag.is_array() ? tag.array_value().get(1) : tag)));
    rt::send(t, dbf::msg::CLOSE());
    std::sort(tags.begin(), tags.end());
    rt::Array items;
    for (const std::string& s : tags) items.add(Value(rt::Array{Value(s)}));
    rt::send(box, gui::msg::FILLUSING(), {Value(items)});
    return true;
}

// A changed file makes the old index choice meaningless, so the list is rebuilt and its first
// entry selected. With Run Loop ticked the preset scripts are written again too, since they
// contain the file name; edits made to those two scripts are replaced.
bool FILESDETAILWINDOW::TBSLEVALID_FILENAME() {
    INDEXLIST();
    rt::assign(ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCINDEXORDER()),
               ::names::gui::LISTBOX::Msg::CURRENTITEMNO(), Value(1));
    if (rt::is_true(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP()))) preset_conditions();
    return true;
}

// The letters R, L and S are the codes under which TBREAD fetches the three notes and TBUPDATE
// stores them, so the editor, the reading and the saving must agree on them.
Value FILESDETAILWINDOW::PBRECORDBLOCK() { return master()->INFOWINDOWSHOW(Value("R")); }
Value FILESDETAILWINDOW::PBLOOPBLOCK() { return master()->INFOWINDOWSHOW(Value("L")); }
Value FILESDETAILWINDOW::PBLOOPSKIPBLOCK() { return master()->INFOWINDOWSHOW(Value("S")); }

// Starts a new row as a file that does not loop. PLEVEL goes back to 0 so that saving does not
// take the level of the row shown before as this one's earlier level. The scripts hold a single
// space, which TBUPDATE trims to empty text.
Value FILESDETAILWINDOW::TBINIT(rt::Args a) {
    REPORTWINDOW* m = master();
    put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPCRITERIA(), Value("F"));
    put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME(), Value(std::string(8, ' ')));
    rt::send(ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCINDEXORDER()), names::gui::LISTBOX::Msg::CLEAR());
    put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP(), Value(false));
    if (m) m->RECORDBLOCK = m->LOOPBLOCK = m->LOOPSKIPBLOCK = " ";
    put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL(), Value(0));
    PLEVEL = 0;
    file_box(true);
    loop_box(false);
    focus(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME());
    return ui::TBFORM::TBINIT(a);
}

// A blank FILENAME is what marks a condition loop; there is no separate field for the criterion.
// TBUPDATE writes eight spaces there for such a row, and this turns them back into "C" with the
// loop tick set.
Value FILESDETAILWINDOW::TBREAD(rt::Args a) {
    REPORTWINDOW* m = master();
    const Value s = server_value();
    const std::string file = rt::alltrim(rt::string_or_empty(field(s, names::REPFILES::Fld::FILENAME())));
    if (file.empty()) {
        put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPCRITERIA(), Value("C"));
        put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME(), Value(std::string(8, ' ')));
        rt::send(ctl(*this, ::names::FILESDETAILWINDOW::Ctl::ODCINDEXORDER()), names::gui::LISTBOX::Msg::CLEAR());
        put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP(), Value(true));
        file_box(false);
    } else {
        put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPCRITERIA(), Value("F"));
        put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME(), field(s, names::REPFILES::Fld::FILENAME()));
        // Order matters: INDEXLIST reads the file name just put in the control, and the list must
        // be filled before the stored index order is selected in it.
        INDEXLIST();
        put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCINDEXORDER(),
            Value(rt::alltrim(rt::string_or_empty(field(s, names::REPFILES::Fld::INDEXORDER())))));
        put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP(),
            Value(rt::is_true(field(s, names::REPFILES::Fld::ISLOOP()))));
        file_box(true);
    }
    put(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL(), field(s, names::REPFILES::Fld::LOOPLEVEL()));
    // Kept apart from the control, which the user may change: the notes are fetched with this
    // level below, and TBUPDATE passes it on as the level they were stored under.
    PLEVEL = whole(field(s, names::REPFILES::Fld::LOOPLEVEL()));
    // Blanked for every row, so that a row without a loop does not show the scripts of the row
    // read before it.
    if (m) m->RECORDBLOCK = m->LOOPBLOCK = m->LOOPSKIPBLOCK = " ";
    const bool loop = rt::is_true(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP()));
    loop_box(loop);
    if (loop && m) {
        const Value rep(m->report_code()), client(m->client_code()), level(PLEVEL);
        m->RECORDBLOCK = rt::string_or_empty(m->notes()->GETNOTE(rep, client, Value("R"), level));
        m->LOOPBLOCK = rt::string_or_empty(m->notes()->GETNOTE(rep, client, Value("L"), level));
        m->LOOPSKIPBLOCK = rt::string_or_empty(m->notes()->GETNOTE(rep, client, Value("S"), level));
    }
    return ui::TBFORM::TBREAD(a);
}

// The result is the message to show, and empty text means the record passes. File name and index
// order are needed only for a file row, and a level other than 0 only for a looping one. The focus
// moves before returning, to where the user has to type.
Value FILESDETAILWINDOW::TBVALIDATERECORD(rt::Args) {
    if (!condition() &&
        rt::alltrim(rt::string_or_empty(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME()))).empty()) {
        focus(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME());
        return Value("Blank File Name");
    }
    if (!condition() &&
        rt::alltrim(rt::string_or_empty(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCINDEXORDER()))).empty()) {
        focus(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME());
        return Value("Blank Index Order");
    }
    if (looping() && whole(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL())) == 0) {
        focus(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL());
        return Value("Please Enter Loop Level");
    }
    return Value("");
}

// Builds the key of the REP_CD tag: client code, report code, then the level padded to three
// digits, so level 2 ends the key with "002". The codes are joined untrimmed, client first.
// Without a master there is no key to check and the level passes.
bool FILESDETAILWINDOW::TBVALID_LOOPLEVEL(const Value& value, const Value& control) {
    REPORTWINDOW* m = master();
    if (m == nullptr) return true;
    const std::string key = m->client_code() + m->report_code() + rt::padl(std::to_string(whole(value)), 3, '0');
    return UNIQUECHECKNEW(Value(key), control, server_value(), names::REPFILES::Tag::REP_CD(), Value(true));
}

// Works from the controls, not from the row as it was read. The base's TBUPDATE comes last, after
// the fields and notes are written.
Value FILESDETAILWINDOW::TBUPDATE(rt::Args a) {
    REPORTWINDOW* m = master();
    const Value s = server_value();
    write(s, names::REPFILES::Fld::REPCODE(), Value(m->report_code()));
    write(s, names::REPFILES::Fld::REPCLCODE(), Value(m->client_code()));
    const std::string file =
        rt::alltrim(rt::string_or_empty(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCFILENAME())));
    // The criterion is stored only through these blanks and the loop flag. Eight spaces in
    // FILENAME make TBREAD show the row as a condition loop again.
    if (condition()) {
        write(s, names::REPFILES::Fld::FILENAME(), Value(std::string(8, ' ')));
        write(s, names::REPFILES::Fld::INDEXORDER(), Value(std::string(10, ' ')));
        write(s, names::REPFILES::Fld::ISLOOP(), Value(true));
    } else {
        write(s, names::REPFILES::Fld::FILENAME(), Value(file));
        write(s, names::REPFILES::Fld::INDEXORDER(),
              Value(rt::string_or_empty(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCINDEXORDER()))));
        write(s, names::REPFILES::Fld::ISLOOP(),
              Value(rt::is_true(get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCISLOOP()))));
        m->CHECKVARIABLE(Value(rt::upper(file)));
    }
    write(s, names::REPFILES::Fld::LOOPLEVEL(), get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL()));
    if (looping()) {
        const Value rep(m->report_code()), client(m->client_code()),
            level = get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL());
        const std::pair<const char*, std::string*> blocks[] = {
            {"R", &m->RECORDBLOCK}, {"L", &m->LOOPBLOCK}, {"S", &m->LOOPSKIPBLOCK}};
        // Passes both the new level and the one the row was read with: a row read at level 2 and
        // saved at 3 gives 3 as level and 2 as the last argument. For a new row the last argument
        // is 0.
        for (const auto& [code, text] : blocks)
            m->notes()->UPDATENOTE({rep, client, Value(code), level, Value(rt::alltrim(*text)), Value(PLEVEL)});
    }
    // The texts belong to the master and outlive this row, so they are emptied once the notes are
    // stored; clearing them earlier would store empty notes.
    m->RECORDBLOCK.clear();
    m->LOOPBLOCK.clear();
    m->LOOPSKIPBLOCK.clear();
    if (!condition()) m->add_fields(file);
    return ui::TBFORM::TBUPDATE(a);
}

// Refuses to delete a file that a column of the same report still uses. It reads the REPDTL rows
// through a table object of its own, so the position in the column list does not move.
Value FILESDETAILWINDOW::TBDEL(rt::Args a) {
    REPORTWINDOW* m = master();
    const std::string file = rt::alltrim(rt::string_or_empty(field(server_value(), names::REPFILES::Fld::FILENAME())));
    auto dtl = rt::ref_cast<DBFSERVER>(rt::create(names::designer_report::cls::REPDTL()));
    dtl->SETORDER(names::REPDTL::Tag::REP_CD(), Value());
    dtl->seek(Value(m->client_code() + m->report_code()), true);
    const std::string rep = rt::alltrim(m->report_code()), client = rt::alltrim(m->client_code());
    bool used = false;
    // In REP_CD order the rows of one report stand together, so the walk can end at the first row
    // with another report or client code. Both sides are trimmed because stored codes may be
    // padded with spaces.
    for (; !dtl->eof() && rt::alltrim(rt::string_or_empty(dtl->get(names::REPDTL::Fld::REPCODE()))) == rep &&
           rt::alltrim(rt::string_or_empty(dtl->get(names::REPDTL::Fld::REPCLCODE()))) == client;
         dtl->skip(1)) {
        const std::string f = rt::string_or_empty(dtl->get(names::REPDTL::Fld::FIELDNAME()));
        // Only a qualified field name counts, one that names its table; a script column without
        // one does not hold the file back.
        used |= designer::is_qualified(f) && designer::table_part(f) == file;
    }
    dtl->CLOSE();
    if (used) {
        util::error_box("Fields of this file is selected, You can't delete a File");
        return Value(false);
    }
    return ui::TBFORM::TBDEL(a);
}

// Empties the three notes at this row's level, then drops the file's fields from the master's
// AFIELDS. The file name is read from the row, so this has to come before the base deletes it.
Value FILESDETAILWINDOW::TBDELETE(rt::Args a) {
    REPORTWINDOW* m = master();
    m->RECORDBLOCK.clear();
    m->LOOPBLOCK.clear();
    m->LOOPSKIPBLOCK.clear();
    const Value rep(m->report_code()), client(m->client_code()),
        level = get(*this, ::names::FILESDETAILWINDOW::Ctl::ODCLOOPLEVEL());
    for (const char* code : {"R", "L", "S"})
        m->notes()->UPDATENOTE({rep, client, Value(code), level, Value(""), Value()});
    const std::string file = rt::alltrim(rt::string_or_empty(field(server_value(), names::REPFILES::Fld::FILENAME())));
    rt::Array kept;
    for (const Value& v : m->AFIELDS)
        if (designer::table_part(rt::string_or_empty(v)) != file) kept.add(v);
    m->AFIELDS = kept;
    return ui::TBFORM::TBDELETE(a);
}

// Adds to the declared members a TBDELETEALL that just answers false and deletes nothing, in place
// of any the base class has. The class is built once, on the first call.
const rt::Class& FILESDETAILWINDOW::static_class() {
    using T = FILESDETAILWINDOW;
    static const rt::Class& c =
        ui::window_class<T>("FILESDETAILWINDOW", ui::TBFORM::static_class(), FILESDETAILWINDOW_decl::kWindow)
            .declared()
            .method("TBDELETEALL", ui::Method<T>([](T&, rt::Args) { return Value(false); }))
            .build();
    return c;
}
