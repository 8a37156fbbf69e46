// The letters' list, heading form and parameter page.
#include "exchange/windows/mailing/letters.h"

#include <algorithm>
#include <cstdio>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "core/paramrows.h"
#include "exchange/mailing/names.cls.h"
#include "exchange/windows/mailing/letters.names.h"
#include "exchange/windows/mailing/names.cls.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"
#include "util/ui.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;
using lm = names::LETMAST::Fld;

namespace LETMASTWINDOW_decl {
using gui::ControlKind;
// Shared by all the edit boxes: the text may scroll sideways past the width of the box, and the
// box has a border.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// The handlers below find the controls by the names given here. A code box and its name box share
// a line: the client code starts at 64 and is 40 wide, so it ends at 104 and the name starts at
// 108.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSC_LMNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Letter No ", {6, 8, 54, 10}},
    {101, "ODCMLMNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 6, 40, 12}, kEdit, "Letter No"},
    {102, "ODCSC_LMDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date", {128, 8, 30, 10}},
    {103, "ODCMLMDATE", &uic::TBDATESLE, ControlKind::Edit, "", {160, 6, 56, 12}, kEdit, "Date"},
    {104, "ODCSC_SENDBY", &uic::TBFIXEDTEXT, ControlKind::Text, "Send By", {6, 24, 54, 10}},
    {105, "ODCMSENDBY", &lkc::EUSERNAMESLE, ControlKind::Edit, "", {64, 22, 120, 12}, kEdit, "Send By"},
    {106, "ODCSC_LMCLCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Client Code", {6, 40, 54, 10}},
    {107, "ODCMLMCLCODE", &lkc::ECODESLE, ControlKind::Edit, "", {64, 38, 40, 12}, kEdit, "Client Code"},
    {108, "ODCMCLNAME", &lkc::ENAMESLE, ControlKind::Edit, "", {108, 38, 170, 12}, kEdit, "Client Name"},
    {109, "ODCSC_LMLHCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Letter Type", {6, 56, 54, 10}},
    {110, "ODCMLMLHCODE", &lkc::ELETTERCODESLE, ControlKind::Edit, "", {64, 54, 52, 12}, kEdit, "Letter Type"},
    {111, "ODCMLHNAME", &lkc::ELETTERNAMESLE, ControlKind::Edit, "", {120, 54, 120, 12}, kEdit, "Letter Type Name"},
    {112, "ODCSC_LMREMARK", &uic::TBFIXEDTEXT, ControlKind::Text, "Remarks", {6, 72, 54, 10}},
    {113, "ODCMLMREMARK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 70, 170, 12}, kEdit, "Remarks"},
};
constexpr ui::WindowDecl kWindow{"LetMastWindow",     {0, 0, 286, 90}, "Letter Entry",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_kn_masters::cls::LETMAST};
// These pairs serve both reading and writing the record. The sender is left out because its value
// goes through the lookup box's RETURNVALUE, which TBREAD and TBUPDATE handle themselves. The
// client and letter type names are left out because they are looked up from their codes.
constexpr ui::FieldBinding kBindings[] = {
    {&names::LETMASTWINDOW::Ctl::ODCMLMNO, &names::LETMAST::Fld::LMNO},
    {&names::LETMASTWINDOW::Ctl::ODCMLMDATE, &names::LETMAST::Fld::LMDATE},
    {&names::LETMASTWINDOW::Ctl::ODCMLMCLCODE, &names::LETMAST::Fld::LMCLCODE, ui::kNoSpec},
    {&names::LETMASTWINDOW::Ctl::ODCMLMLHCODE, &names::LETMAST::Fld::LMLHCODE, ui::kNoSpec},
    {&names::LETMASTWINDOW::Ctl::ODCMLMREMARK, &names::LETMAST::Fld::LMREMARK},
};
constexpr ui::FieldsDecl kFields{&names::tables_kn_masters::cls::LETMAST, kBindings};
constexpr ui::ColumnDecl kColumns[] = {
    {"Letter No.", &names::LETMAST::Fld::LMNO, 10},      {"Date", &names::LETMAST::Fld::LMDATE, 11},
    {"Client Code", &names::LETMAST::Fld::LMCLCODE, 12}, {"Letter Type", &names::LETMAST::Fld::LMLHCODE, 12},
    {"Remark", &names::LETMAST::Fld::LMREMARK, 30},
};
}  // namespace LETMASTWINDOW_decl

namespace lmw = LETMASTWINDOW_decl;

namespace letters_cpp {

// Gives an empty value when the control is not an object, so callers test the result with
// is_object() before they use it as a table.
Value lookup_server(const Value& edit) {
    return edit.is_object() ? rt::access(edit, names::ui::TBTABLESLE::Msg::TBSERVER()) : Value();
}

// A lookup whose list is not part of the program works as a plain edit.
void create_list(const Value& edit, rt::Args args) {
    const Value list = rt::access(edit, names::ui::TBTABLESLE::Msg::TBTABLESYM());
    if (list.is_symbol() && rt::is_class(list.symbol_value()))
        rt::send(edit, names::ui::TBTABLESLE::Msg::CREATETABLE(), args);
}

// The type's data table opened for this window, ordered on its number; an
// empty reference when the type has none.
rt::Ref<DBFSERVER> open_data(const std::string& code, bool read_only) {
    // The file is checked first, so a type without a table gives an empty reference instead of a
    // failed open. The order set at the end bears the trimmed type code as its name, and
    // seek_letter depends on it. The caller must CLOSE the table it gets.
    const std::string file = mailing::letters::type_file(code, ".DBF");
    if (file.empty() || !os::is_file(file)) return {};
    rt::Ref<DBFSERVER> t = tables::table_by_name(
        names::core::cls::DBFSERVER(),
        {Value(file), Value(true), Value(read_only), Value(), Value(), Value(), Value(), Value(true)});
    if (!t || !t->used()) return {};
    t->lib_setorder(Value(rt::alltrim(code)));
    return t;
}

// A row marked as deleted counts as missing. When an existing letter is saved again, such a row is
// therefore not reused and a new one is appended.
bool seek_letter(DBFSERVER& t, long number) {
    return t.seek(Value(static_cast<double>(number)), false) && !t.deleted();
}

// The page's field of entry i (from 0): F01, F02, ...
rt::Symbol entry_field(size_t i) {
    // Entry 0 gives F01 and entry 9 gives F10. Two digits are a minimum, not a limit: entry 99
    // gives F100, and the buffer has room for the longest size_t.
    char name[24];
    std::snprintf(name, sizeof name, "F%02zu", i + 1);
    return rt::Symbol(name);
}

}  // namespace letters_cpp

using namespace letters_cpp;

// The entries keep the order of the type's parameters, and that order matters: the page stores
// entry i in field i + 2 of the data table, so dropping or reordering entries would shift the
// values.
std::vector<LetterEntry> letter_entries(const std::string& code) {
    std::vector<LetterEntry> out;
    for (const mailing::letters::Parameter& p : mailing::letters::parameters(code)) {
        LetterEntry e{p, Value(), Value()};
        if (p.type == "C") {
            // The spec stays within 1 to 40 characters: a width of 60 gives CHARACTER40 and a
            // width of 0 gives CHARACTER1. LETTYPEWINDOW::SHOW cuts stored text to the same 40.
            const int w = std::clamp(p.width, 1, 40);
            e.spec = core::make_field_spec("CHARACTER" + std::to_string(w));
            e.initial = Value(std::string(static_cast<size_t>(std::max(p.width, 0)), ' '));
        } else if (p.type == "D") {
            e.spec = core::make_field_spec(names::platform_dbf::cls::DATEFS());
            e.initial = Value::date(util::current_date());
        } else if (p.type == "L") {
            e.spec = core::make_field_spec(names::core::cls::LOGICALFS());
            e.initial = Value(true);
            e.check_box = true;
        } else {
            // Every type other than C, D and L ends here. Width 8 with 2 decimals gives
            // "NUMERIC8_2", without decimals "NUMERIC8"; a width below 1 is taken as 1.
            const std::string s = "NUMERIC" + std::to_string(std::max(p.width, 1)) +
                                  (p.decimals > 0 ? "_" + std::to_string(p.decimals) : std::string());
            e.spec = core::make_field_spec(s);
            e.initial = Value(0);
        }
        out.push_back(std::move(e));
    }
    return out;
}

// ---- the heading form ----------------------------------------------------------------------

Value LETMASTWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
Value LETMASTWINDOW::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void LETMASTWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }

// Gives 0 when the box holds no number, so callers need not deal with an empty value.
long LETMASTWINDOW::number() {
    const Value n = get(Ctl::ODCMLMNO());
    return n.is_number() ? static_cast<long>(n.number_value()) : 0;
}

// The box is filled with blanks up to eight characters, so the code is trimmed before it is used
// to find files or to name an order. A blank box gives an empty string.
std::string LETMASTWINDOW::type_code() { return rt::alltrim(rt::string_or_empty(get(Ctl::ODCMLMLHCODE()))); }

// Called once the page has saved its values. They lie in the table of this letter type, and
// another type chosen afterwards would leave them behind in the wrong table.
void LETMASTWINDOW::fix_type() {
    for (const rt::Symbol* m : {&Ctl::ODCMLMLHCODE(), &Ctl::ODCMLHNAME()}) rt::send(ctl(*m), gui::msg::DISABLE());
}

// Looks up the text of one box in its list and gives the wanted field of the row found. No list,
// an empty box and no match all give an empty string, which the callers pad to blanks. The tag
// must be the order on what the box holds: code order for a code box, name order for a name box.
// The key is trimmed and put in upper case, so "a0001 " seeks "A0001".
std::string LETMASTWINDOW::list_field(const rt::Symbol& member, const core::Order& tag, rt::Symbol field) {
    const Value s = lookup_server(ctl(member));
    const std::string key = rt::alltrim(rt::string_or_empty(get(member)));
    if (!s.is_object() || key.empty()) return {};
    // The list is put on the row of the box's text in the box's own order.
    const Value old = rt::access(s, dbf::msg::INDEXORD());
    rt::send(s, dbf::msg::SETORDER(), {tag.value()});
    const bool found = rt::is_true(rt::send(s, dbf::msg::SEEK(), {Value(rt::upper(key)), Value(false)}));
    // The former order is put back before the result is tested, so that a failed search does not
    // leave the list sorted differently.
    rt::send(s, dbf::msg::SETORDER(), {old});
    if (!found || rt::is_true(rt::access(s, dbf::msg::EOF_()))) return {};
    return rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(field)}));
}

Value LETMASTWINDOW::INIT(rt::Args a) {
    begin(lmw::kWindow, a);
    const Value bold = ui::bold_font();
    for (const rt::Symbol* m : {&Ctl::ODCSC_LMNO(), &Ctl::ODCSC_LMDATE(), &Ctl::ODCSC_SENDBY(), &Ctl::ODCSC_LMCLCODE(),
                                &Ctl::ODCSC_LMLHCODE(), &Ctl::ODCSC_LMREMARK()})
        rt::assign(ctl(*m), gui::msg::FONT(), bold);
    ui::give_field_specs(*this, lmw::kFields);
    finish(lmw::kWindow, a);
    return Value();
}

Value LETMASTWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    const Value party = ctl(Ctl::ODCMLMCLCODE());
    create_list(party, {});
    // The name box is handed the table of the code box, so the code box must have created its list
    // first. The letter type pair below follows the same order.
    create_list(ctl(Ctl::ODCMCLNAME()), {rt::access(party, names::ui::TBTABLESLE::Msg::TBTABLE())});
    const Value type = ctl(Ctl::ODCMLMLHCODE());
    create_list(type, {});
    create_list(ctl(Ctl::ODCMLHNAME()), {rt::access(type, names::ui::TBTABLESLE::Msg::TBTABLE())});
    // The sender may stay blank: without the user list (a main window that
    // does not give it) the sender box is a plain edit and the letter can
    // still be written.
    try {
        create_list(ctl(Ctl::ODCMSENDBY()), {});
    } catch (const rt::Error&) {
    }
    return r;
}

Value LETMASTWINDOW::TBINIT(rt::Args a) {
    // The block turns a row into the number that follows it: a row with LMNO 41 gives 42, and one
    // whose LMNO is not a number gives 1. GENSEQNO gets it together with the order on the letter
    // number.
    Value next(rt::make_block([](rt::Args b) {
        const Value n = rt::send(b[0], dbf::msg::FIELDGET(), {Value(lm::LMNO())});
        return Value((n.is_number() ? n.as_long() : 0) + 1);
    }));
    put(Ctl::ODCMLMNO(), GENSEQNO(server_value(), next, ::names::LETMAST::Tag::LM_NO()));
    put(Ctl::ODCMLMDATE(), Value::date(util::current_date()));
    // The blanks clear whatever the last letter left in the boxes. For the client and letter type
    // boxes the lengths 6, 40, 8 and 25 are the ones to which the TBSLEVALID methods pad.
    put(Ctl::ODCMSENDBY(), Value(std::string(25, ' ')));
    put(Ctl::ODCMLMCLCODE(), Value(std::string(6, ' ')));
    put(Ctl::ODCMCLNAME(), Value(std::string(40, ' ')));
    put(Ctl::ODCMLMLHCODE(), Value(std::string(8, ' ')));
    put(Ctl::ODCMLHNAME(), Value(std::string(25, ' ')));
    put(Ctl::ODCMLMREMARK(), Value(std::string(40, ' ')));
    // TBREAD and fix_type disable these boxes, so a new letter has to enable them again.
    for (const rt::Symbol* m : {&Ctl::ODCMLMNO(), &Ctl::ODCMLMLHCODE(), &Ctl::ODCMLHNAME()})
        rt::send(ctl(*m), gui::msg::ENABLE());
    Value r = ui::TBFORM::TBINIT(a);
    rt::send(ctl(Ctl::ODCMLMNO()), gui::msg::SETFOCUS());
    return r;
}

Value LETMASTWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    ui::read_fields(*this, lmw::kFields, s);
    // For a letter already saved, the type tells which data table holds its values and the number
    // tells which row. Changing either here would cut the letter off from them.
    for (const rt::Symbol* m : {&Ctl::ODCMLMNO(), &Ctl::ODCMLMLHCODE(), &Ctl::ODCMLHNAME()})
        rt::send(ctl(*m), gui::msg::DISABLE());
    // The names are shown by the codes the row holds.
    const Value sender = rt::send(s, dbf::msg::FIELDGET(), {Value(lm::LMSENDBY())});
    const Value user = ctl(Ctl::ODCMSENDBY());
    if (lookup_server(user).is_object())
        rt::assign(user, names::ui::TBTABLESLE::Msg::RETURNVALUE(), sender);
    else
        put(Ctl::ODCMSENDBY(), Value(std::string(25, ' ')));
    // The validators are called directly to fill the name boxes. They read the code boxes, so they
    // must run after read_fields has filled those.
    TBSLEVALID_MLMCLCODE({});
    TBSLEVALID_MLMLHCODE({});
    Value r = ui::TBFORM::TBREAD(a);
    rt::send(ctl(Ctl::ODCMLMDATE()), gui::msg::SETFOCUS());
    return r;
}

// Without a global table there is nothing to register and the form simply loads. A new letter asks
// for a number to be generated; an existing one is entered under the number it already has.
Value LETMASTWINDOW::TBFORMLOAD(rt::Args) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    if (LAPPENDMODE)
        return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::GENERATENO(),
                        {Value(MACHINEID), ctl(Ctl::ODCMLMNO()), Value(GLOBALSR())});
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                    {Value(MACHINEID), Value(false), Value(GLOBALSR()), get(Ctl::ODCMLMNO()), ctl(Ctl::ODCMLMNO())});
}

// The counterpart of the entry made in TBFORMLOAD or TBVALID_MLMNO, with the same machine, series
// and number. The result of DELREC is not looked at, so it cannot keep the form from unloading.
Value LETMASTWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (GOGLOBALTABLE.is_object())
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALSR()), get(Ctl::ODCMLMNO()), a[0], Value("T")});
    return Value(true);
}

// The letter table is checked first, and only a number that passes goes on to the global table, so
// a duplicate is never entered there. Without a global table the first check decides alone.
bool LETMASTWINDOW::TBVALID_MLMNO(rt::Args a) {
    if (!rt::is_true(GLOBALUNIQUECHECK({a[0], a[1], Value(true), names::LETMAST::Tag::LM_NO()}))) return false;
    if (!GOGLOBALTABLE.is_object()) return true;
    return rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                                {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALSR()), a[0], a[1]}));
}

// The code fills the name, and TBSLEVALID_MCLNAME works the other way round. A code not in the
// list clears the name box to 40 blanks but is not refused here.
Value LETMASTWINDOW::TBSLEVALID_MLMCLCODE(rt::Args) {
    put(Ctl::ODCMCLNAME(),
        Value(rt::padr(list_field(Ctl::ODCMLMCLCODE(), names::NAME::Tag::NM_CD(), names::NAME::Fld::CSNAME()), 40)));
    return Value(true);
}

// A name not in the list clears the code to six blanks. The method still returns true; it is
// TBVALIDATERECORD that then stops the letter with "Blank Client Code".
Value LETMASTWINDOW::TBSLEVALID_MCLNAME(rt::Args) {
    put(Ctl::ODCMLMCLCODE(),
        Value(rt::padr(list_field(Ctl::ODCMCLNAME(), names::NAME::Tag::NM_NM(), names::NAME::Fld::CSCD()), 6)));
    return Value(true);
}

Value LETMASTWINDOW::TBSLEVALID_MLMLHCODE(rt::Args) {
    put(Ctl::ODCMLHNAME(),
        Value(
            rt::padr(list_field(Ctl::ODCMLMLHCODE(), names::LETHDR::Tag::LH_CD(), names::LETHDR::Fld::LHNAME()), 25)));
    return Value(true);
}

// An unknown type name clears the type code in the same way, and TBVALIDATERECORD reports "Blank
// Letter Type".
Value LETMASTWINDOW::TBSLEVALID_MLHNAME(rt::Args) {
    put(Ctl::ODCMLMLHCODE(),
        Value(rt::padr(list_field(Ctl::ODCMLHNAME(), names::LETHDR::Tag::LH_NM(), names::LETHDR::Fld::LHCODE()), 8)));
    return Value(true);
}

// Stops at the first blank box, moves the focus there and returns its message; an empty string
// means that all three are filled. With a date set and a client code of six blanks the result is
// "Blank Client Code".
Value LETMASTWINDOW::TBVALIDATERECORD(rt::Args) {
    struct Check {
        const rt::Symbol* control;
        const char* message;
    };
    for (const Check& c :
         {Check{&Ctl::ODCMLMDATE(), "Blank Letter Date"}, Check{&Ctl::ODCMLMCLCODE(), "Blank Client Code"},
          Check{&Ctl::ODCMLMLHCODE(), "Blank Letter Type"}}) {
        const Value v = get(*c.control);
        // A date is blank when its value is 0, any other value when nothing is left after
        // trimming; the code boxes hold blanks rather than an empty string.
        const bool empty = v.is_date() ? v.date_value() == 0 : rt::alltrim(rt::string_or_empty(v)).empty();
        if (empty) {
            rt::send(ctl(*c.control), gui::msg::SETFOCUS());
            return Value(c.message);
        }
    }
    return Value("");
}

// The parameter page comes up only after the base checks have passed, and not while deleting or
// viewing. Its result becomes the result of the validation, so a page that ends without success
// holds the letter back.
Value LETMASTWINDOW::TBVALID(rt::Args a) {
    rt::Ref<LETMASTWINDOW> keep(this);
    Value r = ui::TBFORM::TBVALID(a);
    if (!rt::is_true(r) || !rt::is_true(a[0]) || LDELETEMODE || LVIEWMODE) return r;
    return GETLETDATA({});
}

Value LETMASTWINDOW::GETLETDATA(rt::Args) {
    // Holds the form while the page is shown, so that the code after SHOW can still ask whether
    // its window is alive.
    rt::Ref<LETMASTWINDOW> keep(this);
    const std::string code = type_code();
    // A type whose form was never completed has no table to keep the values.
    const std::string file = mailing::letters::type_file(code, ".DBF");
    if (file.empty() || !os::is_file(file)) {
        util::ui().error_box(Value(this), "The Letter Type " + code +
                                              " has no data table: complete the Letter Type first.\r\n"
                                              "The Letter was not saved.");
        return Value(false);
    }
    Value page(rt::create(names::exchange_windows_mailing::cls::LETTYPEWINDOW(), {Value(this)}));
    auto* p = dynamic_cast<LETTYPEWINDOW*>(page.object_value());
    if (!p) return Value(false);
    // The entries must be set before SHOW, which draws one row for each of them and later fills or
    // saves them by position.
    p->entries = letter_entries(code);
    const bool ok = rt::is_true(rt::send(page, gui::msg::SHOW()));
    // Either window may already be gone when SHOW returns, so each is asked before a message is
    // sent to it.
    if (p->alive()) rt::send(page, gui::msg::DESTROY());
    if (alive()) rt::send(ctl(Ctl::ODCMLMREMARK()), gui::msg::SETFOCUS());
    return Value(ok);
}

Value LETMASTWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    // Taken before the base update runs, so the test at the end goes by the mode in which the save
    // began, whatever the update does to LAPPENDMODE.
    const bool adding = LAPPENDMODE;
    ui::write_fields(*this, lmw::kFields, s);
    const Value user = ctl(Ctl::ODCMSENDBY());
    const Value sender = lookup_server(user).is_object() ? rt::access(user, names::ui::TBTABLESLE::Msg::RETURNVALUE())
                                                         : Value(std::string(5, ' '));
    // The sender goes into the row by hand, as the code behind the box, padded to five characters.
    // Like write_fields, it has to come before the base TBUPDATE.
    rt::send(s, dbf::msg::FIELDPUT(), {Value(lm::LMSENDBY()), Value(rt::padr(rt::string_or_empty(sender), 5))});
    Value r = ui::TBFORM::TBUPDATE(a);
    // Only a newly added letter is printed straight away, and only when the update succeeded and
    // the form was opened from a list.
    if (adding && rt::is_true(r) && TBMASTERBROWSER.is_object())
        rt::send(TBMASTERBROWSER, names::LETMASTBROWSER::Msg::TBPRINT());
    return r;
}

// Removes the letter file and the row of values before the base class deletes the record, while
// the boxes still tell the number and type. A part that cannot be removed does not stop the
// deletion: the names are collected in one text, separated by commas, and shown in a single
// message.
Value LETMASTWINDOW::TBDELETE(rt::Args a) {
    const long n = number();
    const std::string letter = mailing::letters::letter_file(n);
    std::string left;
    if (!letter.empty() && os::is_file(letter) && !os::erase_file(letter)) left = letter;
    if (rt::Ref<DBFSERVER> t = open_data(type_code(), false)) {
        if (seek_letter(*t, n)) {
            // The table is shared with other stations, so the row is deleted only under a lock. If
            // another station holds it, the row stays and is named in the message.
            if (t->rlock()) {
                t->delete_record();
                t->commit();
                t->unlock();
            } else {
                left += (left.empty() ? "" : ", ") + std::string("the row of values of letter ") + std::to_string(n);
            }
        }
        t->CLOSE();
    }
    if (!left.empty()) util::ui().error_box(Value(this), "These parts of the Letter could not be removed: " + left);
    return ui::TBFORM::TBDELETE(a);
}

const rt::Class& LETMASTWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<LETMASTWINDOW>("LETMASTWINDOW", ui::TBFORM::static_class(), lmw::kWindow).declared().build();
    return c;
}

// ---- the parameter page --------------------------------------------------------------------

LETMASTWINDOW* LETTYPEWINDOW::letter() { return dynamic_cast<LETMASTWINDOW*>(owner().object_value()); }

// Needs the heading form as owner and returns false without it. The rows are declared first,
// DRAWPARAM then makes the controls, and only after that can stored values be assigned to them;
// the base SHOW comes last, with the page complete.
Value LETTYPEWINDOW::SHOW(rt::Args) {
    LETMASTWINDOW* form = letter();
    if (!form) return Value(false);
    std::vector<core::ParamRow> rows;
    for (size_t i = 0; i < entries.size(); ++i) {
        const LetterEntry& e = entries[i];
        // Entry 0 becomes row 1 with field F01. The box is five wider than the value, which counts
        // for at most 40: width 10 gives 15, width 60 gives 45.
        rows.push_back({.row = static_cast<double>(i + 1),
                        .col = 2,
                        .caption = Value(rt::alltrim(e.parameter.prompt)),
                        .caption_width = 15,
                        .field = core::ParamName(entry_field(i)),
                        .field_width = std::min(e.parameter.width, 40) + 5,
                        .value = e.initial,
                        .spec = e.spec,
                        .kind = e.check_box ? core::ParamKind::CheckBox : core::ParamKind::Edit,
                        .extra = e.check_box ? Value() : Value(false)});
    }
    core::add_param_rows(Value(this), rows);
    DRAWPARAM(
        {Value("Parameters"), Value(rt::Array{Value(0), Value(0)}), Value(), Value(), Value(""), Value(), Value()});
    // An existing letter shows the values it was saved with.
    if (!form->LAPPENDMODE)
        if (rt::Ref<DBFSERVER> t = open_data(form->type_code(), true)) {
            // When the letter has no row yet, the page keeps the initial values from
            // letter_entries.
            if (seek_letter(*t, form->number()))
                for (size_t i = 0; i < entries.size(); ++i) {
                    // Field 1 of the data table holds the letter number, so the values start at
                    // field 2: entry 0 is read from field 2, entry 3 from field 5.
                    Value v = t->field_get(Value(static_cast<double>(i + 2)));
                    if (entries[i].parameter.type == "C") v = Value(rt::left(rt::string_or_empty(v), 40));
                    rt::assign(control_named(Value(entry_field(i))), gui::msg::VALUE(), v);
                }
            // Closed before the page is shown, so the table is not held open while the user types.
            // PUSHOKBUTTON opens it again for writing.
            t->CLOSE();
        }
    return PARAMETERWINDOW::SHOW({});
}

// Writes the values to the type's data table at once, before the heading form saves its own
// record. On each failure the method returns false without running the base handler, and the user
// is told when the table cannot be opened or the row cannot be locked.
Value LETTYPEWINDOW::PUSHOKBUTTON(rt::Args a) {
    rt::Ref<LETTYPEWINDOW> keep(this);
    LETMASTWINDOW* form = letter();
    if (!form) return Value(false);
    const long n = form->number();
    rt::Ref<DBFSERVER> t = open_data(form->type_code(), false);
    if (!t) {
        util::ui().error_box(Value(this), "The data table of the Letter Type " + form->type_code() +
                                              " could not be opened: the values were not saved.");
        return Value(false);
    }
    // An existing letter whose row is missing gets one, so that its values
    // are kept.
    const bool found = !form->LAPPENDMODE && seek_letter(*t, n);
    // Either way the row is held for writing: a found row is locked, an appended one comes locked
    // from APPEND. The single unlock below serves both.
    const bool locked = found ? t->rlock() : t->APPEND(Value());
    if (!locked) {
        t->CLOSE();
        util::ui().error_box(Value(this), "The values of letter " + std::to_string(n) +
                                              " are in use at another station: they were not saved.");
        return Value(false);
    }
    // The number is what seek_letter later finds the row by, so an appended row needs it. The loop
    // then uses the same shift by two as SHOW.
    t->FIELDPUT(Value(1.0), Value(static_cast<double>(n)));
    for (size_t i = 0; i < entries.size(); ++i)
        t->FIELDPUT(Value(static_cast<double>(i + 2)),
                    rt::access(control_named(Value(entry_field(i))), gui::msg::VALUE()));
    // The commit comes before the unlock, so that another station cannot take the row before the
    // new values are written out.
    t->commit();
    t->unlock();
    t->CLOSE();
    form->fix_type();
    return PARAMETERWINDOW::PUSHOKBUTTON(a);
}

// Gives one array of prompt, field, initial value and width per entry, in page order. The third
// element is the value the page started from, not what the user typed.
Value LETTYPEWINDOW::AGETARR(rt::Args) {
    rt::Array out;
    for (const LetterEntry& e : entries)
        out.add(
            Value(rt::Array{Value(e.parameter.prompt), Value(e.parameter.field), e.initial, Value(e.parameter.width)}));
    return Value(out);
}

const rt::Class& LETTYPEWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<LETTYPEWINDOW>("LETTYPEWINDOW", ui::PARAMETERWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the list ------------------------------------------------------------------------------

Value LETMASTBROWSER::POSTINIT(rt::Args a) {
    // The form class, caption and columns are set before the base POSTINIT runs. The table is
    // opened in letter number order, on which the move to the last row below depends.
    TBWINDOWSYM = Value(names::exchange_windows_mailing::cls::LETMASTWINDOW());
    set_list_caption("Letter Entry");
    Value s(tables::open_table(names::tables_kn_masters::cls::LETMAST(),
                               {Value(), Value(), Value(), Value(), names::LETMAST::Tag::LM_NO()}));
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) ui::use_columns(Value(g), s, lmw::kColumns);
    Value r = ui::TBTABLE::POSTINIT(a);
    if (s.is_object()) {
        // In number order the last row is the letter with the highest number, so the list opens on
        // it. The grid is refreshed because the table was moved after the grid had been set up.
        rt::send(s, dbf::msg::GOBOTTOM());
        if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    }
    return r;
}

// Prints the letter on which the list's table now stands. An empty list is at its end, so it
// returns false before any number is read or a print is created.
Value LETMASTBROWSER::TBPRINT_(rt::Args) {
    const Value s = server();
    if (!s.is_object() || rt::is_true(rt::access(s, dbf::msg::EOF_()))) return Value(false);
    const Value n = rt::send(s, dbf::msg::FIELDGET(), {Value(lm::LMNO())});
    Value print(rt::create(names::exchange_mailing::cls::LMPRINT(), {Value(this), Value(true), Value(true)}));
    return rt::send(print, gui::msg::EXPOSE(), {n});
}

const rt::Class& LETMASTBROWSER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<LETMASTBROWSER>("LETMASTBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}
