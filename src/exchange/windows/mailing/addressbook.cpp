// The address book's list, entry form and view dialog.
#include "exchange/windows/mailing/addressbook.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/paramrows.h"
#include "exchange/windows/mailing/addressbook.names.h"
#include "exchange/windows/mailing/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "tables/common/party.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/fonts.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/params.h"
#include "util/seqno.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace MAILINGLISTWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Left edges of the two columns: labels at 6 and edits at 54, then labels at 150 and edits at 190.
// Changing one moves all the controls that use it.
constexpr int kL = 6, kE = 54, kL2 = 150, kE2 = 190;
// The member names carry meaning: after "ODC" an edit has "M" and the field's name, a label has
// "TXT" and the field's name. POSTINIT cuts these off, so ODCMCSNAME and ODCTXTCSNAME both lead to
// CSNAME. A control named otherwise gets neither the caption nor the spec of its field.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMCSNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 6, 172, 12}, kEdit, "Name"},
    {101, "ODCMCSCD", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {270, 6, 36, 12}, kEdit, "Alias"},
    {102, "ODCMCSPFCD", &lkc::EPROFCODESLE, ControlKind::Edit, "", {kE, 21, 36, 12}, kEdit, "Category Code"},
    {103, "ODCMPFNAME", &lkc::EPROFNAMESLE, ControlKind::Edit, "", {94, 21, 132, 12}, kEdit, "Category Name"},
    {104, "ODCMCSADDR1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 36, 160, 12}, kEdit, ""},
    {105, "ODCMCSADDR2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 50, 160, 12}, kEdit, ""},
    {106, "ODCMCSADDR3", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 64, 160, 12}, kEdit, ""},
    {107, "ODCMCSADDR4", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 78, 160, 12}, kEdit, ""},
    {108, "ODCMCSPLNAME", &lkc::EPLACESLE, ControlKind::Edit, "", {kE, 93, 88, 12}, kEdit, "Station"},
    {109, "ODCMCSPIN", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE2, 93, 40, 12}, kEdit, ""},
    {110, "ODCMCSPHONE1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 114, 88, 12}, kEdit, ""},
    {111, "ODCMCSPHONE2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE2, 114, 88, 12}, kEdit, ""},
    {112, "ODCMCSFAX", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 128, 88, 12}, kEdit, ""},
    {113, "ODCMCSPAGER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE2, 128, 70, 12}, kEdit, ""},
    {114, "ODCMCSMOBILE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 142, 70, 12}, kEdit, ""},
    {115, "ODCMCSEMAIL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE2, 142, 120, 12}, kEdit, ""},
    {116, "ODCMCSWEB", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kE, 156, 130, 12}, kEdit, ""},
    {117, "ODCTXTCSNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Name        :", {kL, 8, 46, 10}},
    {118, "ODCTXTCSPFCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Category   :", {kL, 23, 46, 10}},
    {119, "ODCTXTCSCD", &uic::TBFIXEDTEXT, ControlKind::Text, "Alias          :", {230, 8, 38, 10}},
    {120, "ODCTXTCSADDR1", &uic::TBFIXEDTEXT, ControlKind::Text, "Address    :", {kL, 38, 46, 10}},
    {121, "ODCTXTCSADDR2", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kL, 52, 46, 10}, 0, "Address 2"},
    {122, "ODCTXTCSADDR3", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kL, 66, 46, 10}, 0, "Address 3"},
    {123, "ODCTXTCSADDR4", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kL, 80, 46, 10}, 0, "Address 4"},
    {124, "ODCTXTCSPLNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Station      :", {kL, 95, 46, 10}},
    {125, "ODCTXTCSPIN", &uic::TBFIXEDTEXT, ControlKind::Text, "Pin Code :", {kL2, 95, 38, 10}},
    {126, "ODCTXTCSPHONE1", &uic::TBFIXEDTEXT, ControlKind::Text, "Phone  (O) :", {kL, 116, 46, 10}},
    {127, "ODCTXTCSPHONE2", &uic::TBFIXEDTEXT, ControlKind::Text, "  (R) :", {kL2, 116, 38, 10}},
    {128, "ODCTXTCSFAX", &uic::TBFIXEDTEXT, ControlKind::Text, "Fax            :", {kL, 130, 46, 10}},
    {129, "ODCTXTCSPAGER", &uic::TBFIXEDTEXT, ControlKind::Text, "Pager  :", {kL2, 130, 38, 10}},
    {130, "ODCTXTCSMOBILE", &uic::TBFIXEDTEXT, ControlKind::Text, "Mobile       :", {kL, 144, 46, 10}},
    {131, "ODCTXTCSEMAIL", &uic::TBFIXEDTEXT, ControlKind::Text, "E-Mail  :", {kL2, 144, 38, 10}},
    {132, "ODCTXTCSWEB", &uic::TBFIXEDTEXT, ControlKind::Text, "Web          :", {kL, 158, 46, 10}},
    {133, "ODCTXTLINE1", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {kL, 104, 304, 10}},
    {134,
     "OCCPBEXTRAINFO",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Extra Information",
     {226, 155, 84, 14},
     0,
     "Extra Information"},
};
constexpr ui::WindowDecl kWindow{"MailingListWindow", {0, 0, 316, 176}, "Mailing List Data Entry",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_kn_masters::cls::NAME};
}  // namespace MAILINGLISTWINDOW_decl

namespace VIEWINFORMATIONWINDOW_decl {
using gui::ControlKind;
// Left edge of the captions, left edge of the values, and the width of a value that has its line
// to itself.
constexpr int kC = 6, kV = 42, kW = 200;
// The entries without a member name are plain captions that are not touched after they are made.
// Those with a name are filled by SHOW, and INIT picks them out by the name not being empty.
constexpr ui::ControlDecl kControls[] = {
    {100, "", nullptr, ControlKind::Text, "Name  :", {kC, 6, 34, 10}},
    {101, "ODCTXTCSNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 6, kW, 10}, 0, "Name"},
    {102, "ODCTXTCSADDR1", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 18, kW, 10}, 0, "Address 1"},
    {103, "ODCTXTCSADDR2", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 30, kW, 10}, 0, "Address 2"},
    {104, "ODCTXTCSADDR3", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 42, kW, 10}, 0, "Address 3"},
    {105, "ODCTXTCSADDR4", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 54, kW, 10}, 0, "Address 4"},
    {106, "ODCTXTCSPLNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 66, kW, 10}, 0, "Station"},
    {107, "", nullptr, ControlKind::Text, "Ph (O) :", {kC, 82, 34, 10}},
    {108, "ODCTXTCSPHONE1", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 82, 84, 10}, 0, "Phone (O)"},
    {109, "", nullptr, ControlKind::Text, "(R) :", {130, 82, 24, 10}},
    {110, "ODCTXTCSPHONE2", &uic::TBFIXEDTEXT, ControlKind::Text, "", {156, 82, 86, 10}, 0, "Phone (R)"},
    {111, "", nullptr, ControlKind::Text, "Pager  :", {kC, 94, 34, 10}},
    {112, "ODCTXTCSPAGER", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 94, kW, 10}, 0, "Pager"},
    {113, "", nullptr, ControlKind::Text, "Mobile :", {kC, 106, 34, 10}},
    {114, "ODCTXTCSMOBILE", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 106, kW, 10}, 0, "Mobile"},
    {115, "", nullptr, ControlKind::Text, "Fax     :", {kC, 118, 34, 10}},
    {116, "ODCTXTCSFAX", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 118, kW, 10}, 0, "Fax"},
    {117, "", nullptr, ControlKind::Text, "E-Mail :", {kC, 130, 34, 10}},
    {118, "ODCTXTCSEMAIL", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 130, kW, 10}, 0, "E-mail"},
    {119, "", nullptr, ControlKind::Text, "Web   :", {kC, 142, 34, 10}},
    {120, "ODCTXTCSWEB", &uic::TBFIXEDTEXT, ControlKind::Text, "", {kV, 142, kW, 10}, 0, "Web"},
    {121, "OCCENDDIALOG", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {100, 158, 50, 14}, 0, "OK"},
};
constexpr ui::WindowDecl kWindow{
    "ViewInformationWindow", {0, 0, 250, 178}, "Mailing List Complete Information", {"MS Shell Dlg", 8}, kControls};
}  // namespace VIEWINFORMATIONWINDOW_decl

namespace mlf = MAILINGLISTWINDOW_decl;
namespace vwd = VIEWINFORMATIONWINDOW_decl;

namespace mailing_windows {

// Builds a short code from the first letters of the words, at most five: "RAVI KUMAR SHAH" gives
// "RKS". A blank name gives an empty text. The case of the letters is kept.
std::string alias_of(const std::string& name) {
    std::string out;
    const std::string trimmed = rt::rtrim(name);
    if (trimmed.empty()) return out;
    out += trimmed[0];
    // Takes a character only where a blank is followed by something else, so several blanks
    // between two words count as one gap. The bound i + 1 keeps the look ahead inside the text.
    for (size_t i = 0; i + 1 < trimmed.size() && out.size() < 5; ++i)
        if (trimmed[i] == ' ' && trimmed[i + 1] != ' ') out += trimmed[i + 1];
    return out.substr(0, 5);
}

namespace {

// The entry form's edits of the address book's fields, in the form's order
// (the category's name, PROF's, is not the book's).
struct FormEdit {
    // Both entries are the functions that give the names, not the names themselves, and are called
    // as edit() and field(). That lets the table below be a constant.
    rt::NameConstant edit;
    rt::NameConstant field;
};
using MC = names::MAILINGLISTWINDOW::Ctl;
// TBREAD and TBUPDATE both go through this table. An edit that is added to the form but not here
// would be neither filled from the book nor written back to it.
constexpr FormEdit kEdits[] = {
    {&MC::ODCMCSNAME, &names::NAME::Fld::CSNAME},     {&MC::ODCMCSCD, &names::NAME::Fld::CSCD},
    {&MC::ODCMCSPFCD, &names::NAME::Fld::CSPFCD},     {&MC::ODCMCSADDR1, &names::NAME::Fld::CSADDR1},
    {&MC::ODCMCSADDR2, &names::NAME::Fld::CSADDR2},   {&MC::ODCMCSADDR3, &names::NAME::Fld::CSADDR3},
    {&MC::ODCMCSADDR4, &names::NAME::Fld::CSADDR4},   {&MC::ODCMCSPLNAME, &names::NAME::Fld::CSPLNAME},
    {&MC::ODCMCSPIN, &names::NAME::Fld::CSPIN},       {&MC::ODCMCSPHONE1, &names::NAME::Fld::CSPHONE1},
    {&MC::ODCMCSPHONE2, &names::NAME::Fld::CSPHONE2}, {&MC::ODCMCSFAX, &names::NAME::Fld::CSFAX},
    {&MC::ODCMCSPAGER, &names::NAME::Fld::CSPAGER},   {&MC::ODCMCSMOBILE, &names::NAME::Fld::CSMOBILE},
    {&MC::ODCMCSEMAIL, &names::NAME::Fld::CSEMAIL},   {&MC::ODCMCSWEB, &names::NAME::Fld::CSWEB},
};

// A field row holds the field's symbol, its name, its spec and, when there are four elements, its
// caption. The name is trimmed and put in capitals, so that it can be compared with the names cut
// from the controls.
std::string field_name(const rt::Array& row) { return rt::upper(rt::alltrim(rt::string_or_empty(row.get(2)))); }

// The field rows of NAME:FIELDDESC of the server.
rt::Array field_rows(const Value& server) {
    // Without a server, or with an answer that is not an array, the result is an empty array, so
    // callers can loop over it without a check of their own.
    Value rows = server.is_object() ? rt::access(server, names::DBFSERVER::Msg::FIELDDESC()) : Value();
    return rows.is_array() ? rows.array_value() : rt::Array{};
}

// A missing spec counts as length 0, not as an error.
int spec_length(const Value& spec) {
    return spec.is_object() ? static_cast<int>(rt::access(spec, dbf::msg::LENGTH()).as_long()) : 0;
}

}  // namespace
}  // namespace mailing_windows

namespace mlw = mailing_windows;

// ---- the entry form ----------------------------------------------------------------------

Value MAILINGLISTWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
std::string MAILINGLISTWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_empty(rt::access(ctl(member), gui::msg::VALUE()));
}

Value MAILINGLISTWINDOW::INIT(rt::Args a) {
    // begin comes first, because the lines after it look controls up by name; finish closes the
    // set-up once fonts and specs are given.
    begin(mlf::kWindow, a);
    const Value bold = ui::bold_font();
    for (const ui::ControlDecl& c : mlf::kControls)
        if (c.kind == gui::ControlKind::Text) rt::assign(ctl(rt::Symbol(c.member)), gui::msg::FONT(), bold);
    // The declared specs; POSTINIT gives the ones NAMEEXT changed.
    static const std::pair<const rt::Symbol*, const rt::Symbol*> specs[] = {
        {&Ctl::ODCMCSNAME(), &names::core::cls::CHARACTER40()},
        {&Ctl::ODCMCSCD(), &names::core::cls::CHARACTER5()},
        {&Ctl::ODCMCSADDR1(), &names::core::cls::CHARACTER35()},
        {&Ctl::ODCMCSADDR2(), &names::core::cls::CHARACTER35()},
        {&Ctl::ODCMCSADDR3(), &names::core::cls::CHARACTER35()},
        {&Ctl::ODCMCSADDR4(), &names::core::cls::CHARACTER35()},
        {&Ctl::ODCMCSPLNAME(), &names::core::cls::CHARACTER20()},
        {&Ctl::ODCMCSPIN(), &names::core::cls::CHARACTER7()},
        {&Ctl::ODCMCSPHONE1(), &names::core::cls::CHARACTER20()},
        {&Ctl::ODCMCSPHONE2(), &names::core::cls::CHARACTER20()},
        {&Ctl::ODCMCSFAX(), &names::core::cls::CHARACTER20()},
        {&Ctl::ODCMCSPAGER(), &names::core::cls::CHARACTER15()},
        {&Ctl::ODCMCSMOBILE(), &names::core::cls::CHARACTER15()},
        {&Ctl::ODCMCSEMAIL(), &names::core::cls::CHARACTER30()},
        {&Ctl::ODCMCSWEB(), &names::core::cls::CHARACTER30()},
    };
    // The two category edits are not in the list above and get no spec here, which is why TBINIT
    // sets their lengths by number.
    for (const auto& [member, spec] : specs) rt::assign(ctl(*member), dbf::msg::FIELDSPEC(), DBFSERVER::spec(*spec));
    finish(mlf::kWindow, a);
    return Value();
}

// Does two things after the base: it gives the look-up edits their tables, and it fits the form to
// the fields the table really has. Fields with a label on the form get their caption and spec from
// the table; the remaining ones are collected for the extra page.
Value MAILINGLISTWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    const Value code = ctl(Ctl::ODCMCSPFCD());
    const Value list = rt::access(code, names::ui::TBTABLEBARRAYSLE::Msg::TBTABLESYM());
    // Only a table whose class is registered is created; otherwise the edit is left without a
    // look-up table.
    if (list.is_symbol() && rt::is_class(list.symbol_value())) {
        rt::send(code, names::reports::msg::CREATETABLE());
        // The name edit is handed the table the code edit has just created, so both look at the
        // same categories. The code edit's CREATETABLE must therefore come first.
        rt::send(ctl(Ctl::ODCMPFNAME()), names::reports::msg::CREATETABLE(),
                 {rt::access(code, names::ui::TBTABLEBARRAYSLE::Msg::TBTABLE()), Value(), Value(true)});
    }
    const Value station = ctl(Ctl::ODCMCSPLNAME());
    const Value places = rt::access(station, names::ui::TBTABLEBARRAYSLE::Msg::TBTABLESYM());
    if (places.is_symbol() && rt::is_class(places.symbol_value()))
        rt::send(station, names::reports::msg::CREATETABLE());

    rt::Array extra;
    // Starts from 0 again, as the loop at the end only ever raises it.
    CAPTIONLEN = 0;
    const rt::Array rows = mlw::field_rows(server_value());
    std::vector<std::string> labelled;
    for (const ui::ControlDecl& c : mlf::kControls) {
        const std::string member = c.member;
        // Skips names that have nothing after the three letters of the prefix; substr(3) then
        // always has something to give.
        if (member.size() <= 3) continue;
        const std::string name = member.substr(3);  // the control's name
        // Notes each label on the form, whether or not a field of that name exists. A field found
        // here has its place on the form and is kept off the extra page.
        if (name.rfind("TXT", 0) == 0) labelled.push_back(name.substr(3));
        for (const Value& rv : rows) {
            const rt::Array row = rv.array_value();
            const std::string field = mlw::field_name(row);
            const Value caption = row.size() >= 4 ? row.get(4) : Value("");
            if (name.rfind("TXT", 0) == 0 && name.substr(3) == field) {
                rt::assign(ctl(rt::Symbol(c.member)), gui::msg::CAPTION(), caption);
            } else if (c.kind == gui::ControlKind::Edit && name.substr(1) == field) {
                // The table's own spec replaces the one declared in INIT, so a field that was made
                // longer there is entered in its full length.
                rt::assign(ctl(rt::Symbol(c.member)), dbf::msg::FIELDSPEC(), row.get(3));
                // The edit's hyper label carries a caption as well; it is changed along with the
                // visible label so that the two do not disagree.
                const Value label = rt::access(ctl(rt::Symbol(c.member)), gui::msg::HYPERLABEL());
                if (label.is_object()) rt::assign(label, gui::msg::CAPTION(), caption);
            }
        }
    }
    for (const Value& rv : rows) {
        const rt::Array row = rv.array_value();
        // A field is an extra one if no label on the form has its name; having an edit is not what
        // counts.
        if (std::find(labelled.begin(), labelled.end(), mlw::field_name(row)) != labelled.end()) continue;
        const Value caption = row.size() >= 4 ? row.get(4) : Value("");
        // The layout of an extra row: symbol, value, spec, caption. The value starts as nil, and
        // TBINIT, TBREAD and NEUPDATEPARAM write that second element.
        extra.add(Value(rt::Array{row.get(1), Value(), row.get(3), caption}));
        // Length of the longest extra caption without its outer blanks; PBEXTRAINFO gives it to
        // all rows so that their edits line up.
        CAPTIONLEN =
            std::max<int32_t>(CAPTIONLEN, static_cast<int32_t>(rt::alltrim(rt::string_or_empty(caption)).size()));
    }
    AEXTRA = Value(extra);
    return r;
}

// Prepares the form for a new entry: each edit is filled with as many blanks as its field is long,
// and the extra values are cleared.
Value MAILINGLISTWINDOW::TBINIT(rt::Args a) {
    for (const ui::ControlDecl& c : mlf::kControls) {
        if (c.kind != gui::ControlKind::Edit) continue;
        const rt::Symbol member(c.member);
        const Value spec = rt::access(ctl(member), dbf::msg::FIELDSPEC());
        int n = mlw::spec_length(spec);
        // These two edits have no spec from INIT, so the lengths are fixed here: 5 for the
        // category's code and 40 for its name.
        if (member == Ctl::ODCMCSPFCD()) n = 5;
        if (member == Ctl::ODCMPFNAME()) n = 40;
        rt::assign(ctl(member), gui::msg::VALUE(), Value(std::string(static_cast<size_t>(n), ' ')));
    }
    rt::Array extra = AEXTRA.is_array() ? AEXTRA.array_value() : rt::Array{};
    // Nil means "not entered". TBUPDATE skips such a value, so this keeps the extra values of the
    // record shown before from being written into the new one.
    for (const Value& row : extra) row.array_value().at(2) = Value();
    // TBREAD disables this edit; a new entry needs it open again.
    rt::send(ctl(Ctl::ODCMCSCD()), gui::msg::ENABLE());
    return ui::TBFORM::TBINIT(a);
}

// The counterpart of TBINIT for an existing record: the edits of kEdits and the extra rows are
// filled from the record the server stands on.
Value MAILINGLISTWINDOW::TBREAD(rt::Args a) {
    const Value s = server_value();
    for (const mlw::FormEdit& e : mlw::kEdits)
        rt::assign(ctl(e.edit()), gui::msg::VALUE(), rt::send(s, dbf::msg::FIELDGET(), {Value(e.field())}));
    // The book stores only the category's code. The name edit is therefore given that code, and
    // through RETURNVALUE instead of VALUE, as the code is not the text it shows.
    rt::assign(ctl(Ctl::ODCMPFNAME()), names::reports::var::RETURNVALUE(),
               rt::send(s, dbf::msg::FIELDGET(), {Value(names::NAME::Fld::CSPFCD())}));
    rt::Array extra = AEXTRA.is_array() ? AEXTRA.array_value() : rt::Array{};
    for (const Value& row : extra)
        row.array_value().at(2) = rt::send(s, dbf::msg::FIELDGET(), {row.array_value().get(1)});
    // The code of an existing entry cannot be edited; only TBINIT opens the edit again.
    rt::send(ctl(Ctl::ODCMCSCD()), gui::msg::DISABLE());
    return ui::TBFORM::TBREAD(a);
}

// An empty text as the answer means that the record may be saved; any other text is the message.
// The rules are tried in order, and the first edit that holds nothing but blanks gets the focus,
// so the user meets one fault at a time.
Value MAILINGLISTWINDOW::TBVALIDATERECORD(rt::Args) {
    static const std::pair<const rt::Symbol*, const char*> rules[] = {{&Ctl::ODCMCSNAME(), "Blank Name"},
                                                                      {&Ctl::ODCMCSCD(), "Blank Code"},
                                                                      {&Ctl::ODCMCSPFCD(), "Blank Category"},
                                                                      {&Ctl::ODCMCSPLNAME(), "Blank Station"}};
    for (const auto& [member, message] : rules) {
        if (!rt::alltrim(text(*member)).empty()) continue;
        rt::send(ctl(*member), gui::msg::SETFOCUS());
        return Value(message);
    }
    return Value("");
}

// Writes the form into the server's current record. Only after all fields have been put is the
// base called, with the arguments as they came.
Value MAILINGLISTWINDOW::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    auto put = [&](const rt::Symbol& field, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(field), v}); };
    put(names::NAME::Fld::CSCD(), Value(text(Ctl::ODCMCSCD())));
    put(names::NAME::Fld::CSPFCD(), Value(text(Ctl::ODCMCSPFCD())));
    put(names::NAME::Fld::CSNAME(), Value(text(Ctl::ODCMCSNAME())));
    // CSPNAME has no edit of its own. It is made from the name at each save, with the capitals set
    // by rt::proper, so it follows any change of the name.
    put(names::NAME::Fld::CSPNAME(), Value(rt::proper(text(Ctl::ODCMCSNAME()))));
    // The other edits' values as they stand (the code, category and name
    // above go as their texts).
    for (const mlw::FormEdit& e : mlw::kEdits)
        if (e.field() != names::NAME::Fld::CSCD() && e.field() != names::NAME::Fld::CSPFCD() &&
            e.field() != names::NAME::Fld::CSNAME())
            put(e.field(), rt::access(ctl(e.edit()), gui::msg::VALUE()));
    // A value never entered on the extra page leaves the field as it is.
    rt::Array extra = AEXTRA.is_array() ? AEXTRA.array_value() : rt::Array{};
    // Goes by nil and not by blank: a value that was entered and then emptied is still written,
    // and so clears the field.
    for (const Value& rv : extra) {
        const rt::Array row = rv.array_value();
        if (!row.get(2).is_nil()) rt::send(s, dbf::msg::FIELDPUT(), {row.get(1), row.get(2)});
    }
    return ui::TBFORM::TBUPDATE(a);
}

bool MAILINGLISTWINDOW::TBVALID_MCSNAME(rt::Args a) {
    // The alias is proposed only while a record is being added, and each time the name is checked,
    // which replaces what the alias edit held. For an existing record the code stays. "RAVI KUMAR"
    // gives "RK" and three blanks, the full five places.
    if (LAPPENDMODE) {
        const std::string alias = mlw::alias_of(rt::string_or_empty(a[0]));
        rt::assign(ctl(Ctl::ODCMCSCD()), gui::msg::VALUE(), Value(rt::padr(alias, 5)));
    }
    return true;
}

// Reserves a code in the global table in this machine's name while the form uses it. False means
// that the code could not be reserved, and the caller passes this on as a refusal. Without a
// global table there is nothing to reserve, and each code is accepted.
bool MAILINGLISTWINDOW::hold_code(const std::string& code, const Value& control) {
    if (!GOGLOBALTABLE.is_object()) return true;
    if (!rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                              {Value(MACHINEID), Value(LAPPENDMODE), Value(GLOBALNMCD()), Value(code), control})))
        return false;
    // The old code is given up only after the new one is held. Going from "RK" to "RKS" adds RKS
    // and then deletes RK; if adding fails, RK is still held and the three fields below are
    // unchanged. Holding the same code again deletes nothing.
    if (held_ && held_code_ != code)
        rt::send(
            GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
            {Value(MACHINEID), Value(held_adding_), Value(GLOBALNMCD()), Value(held_code_), Value(false), Value("T")});
    held_ = true;
    // The mode in which the code was added is kept, because DELREC is given the same mode when the
    // code is released later.
    held_adding_ = LAPPENDMODE;
    held_code_ = code;
    return true;
}

bool MAILINGLISTWINDOW::TBVALID_MCSCD(rt::Args a) {
    const std::string code = rt::string_or_empty(a[0]);
    // The check for duplicates in the book comes first and ends the validation when it fails, so a
    // code that is already taken is never reserved.
    if (!UNIQUECHECKNEW(Value(code), a[1], server_value(), ::names::NAME::Tag::NM_CD(), Value(true))) return false;
    return hold_code(code, a[1]);
}

// For an existing record the code is reserved as soon as the form loads, since its edit is
// disabled and the user does not enter it. A new record has no code yet; TBVALID_MCSCD reserves it
// once it is entered.
Value MAILINGLISTWINDOW::TBFORMLOAD(rt::Args) {
    if (LAPPENDMODE) return Value(true);
    return Value(hold_code(text(Ctl::ODCMCSCD()), ctl(Ctl::ODCMCSCD())));
}

// Releases the reservation, if there is one. The flag passed before "T" is true only when the
// caller's first argument is true and the form still shows the held code; hold_code passes false
// there, for a code that was given up.
Value MAILINGLISTWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (held_ && GOGLOBALTABLE.is_object())
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(MACHINEID), Value(held_adding_), Value(GLOBALNMCD()), Value(held_code_),
                  Value(rt::is_true(a[0]) && held_code_ == text(Ctl::ODCMCSCD())), Value("T")});
    // Cleared in any case, so that a second unload does not release the same code again.
    held_ = false;
    return Value(true);
}

// A category chosen by its code brings its name into the name edit. If the look-up has no server
// or stands at its end, there is no row to read and the name is left as it is.
Value MAILINGLISTWINDOW::TBSLEVALID_MCSPFCD(rt::Args) {
    const Value s = rt::access(ctl(Ctl::ODCMCSPFCD()), names::ui::TBTABLEBARRAYSLE::Msg::TBSERVER());
    if (s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())))
        rt::assign(ctl(Ctl::ODCMPFNAME()), gui::msg::VALUE(),
                   Value(rt::upper(
                       rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::PROF::Fld::PFNAME())})))));
    return Value(true);
}

// The opposite way: a category chosen by its name sets the code, which is the part the book
// stores. The code is taken over as it is, whereas the name above is put in capitals.
Value MAILINGLISTWINDOW::TBSLEVALID_MPFNAME(rt::Args) {
    const Value s = rt::access(ctl(Ctl::ODCMPFNAME()), names::ui::TBTABLEBARRAYSLE::Msg::TBSERVER());
    if (s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())))
        rt::assign(ctl(Ctl::ODCMCSPFCD()), gui::msg::VALUE(),
                   rt::send(s, dbf::msg::FIELDGET(), {Value(names::PROF::Fld::PFCD())}));
    return Value(true);
}

// Opens the window for the fields that have no place on the form, with one line for each row of
// AEXTRA. The window is kept in OPARAMWIN, from which NEUPDATEPARAM can fetch the values.
Value MAILINGLISTWINDOW::PBEXTRAINFO(rt::Args) {
    const Value owner = this->owner();
    OPARAMWIN = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    std::vector<core::ParamRow> rows;
    const rt::Array extra = AEXTRA.is_array() ? AEXTRA.array_value() : rt::Array{};
    double i = 1;
    for (const Value& rv : extra) {
        const rt::Array row = rv.array_value();
        core::ParamRow p;
        // The lines are numbered from 1 in the order of AEXTRA, which is the order of the fields
        // in the table.
        p.row = i++;
        p.col = 2;
        p.caption = row.get(4);
        p.caption_width = CAPTIONLEN;
        // The field's symbol names the parameter; NEUPDATEPARAM asks for the value by the same
        // symbol.
        p.field = core::ParamName(row.get(1).symbol_value());
        // Two places wider than the field, so a field of length 10 gets a width of 12.
        p.field_width = mlw::spec_length(row.get(3)) + 2;
        p.value = row.get(2);
        p.spec = row.get(3);
        p.actual = core::ParamName(names::ui_controls::cls::TBSINGLELINEEDIT());
        rows.push_back(std::move(p));
    }
    core::add_param_rows(OPARAMWIN, rows);
    rt::send(OPARAMWIN, names::core::msg::DRAWPARAM(),
             {Value("Extra Information"), ORIGIN_get(), Value(this), Value(true), Value("NE")});
    return rt::send(OPARAMWIN, gui::msg::SHOW());
}

Value MAILINGLISTWINDOW::NEUPDATEPARAM(rt::Args a) {
    // Uses the window given as the first argument, or else the one PBEXTRAINFO opened last.
    const Value window = a.size() > 0 && a[0].is_object() ? a[0] : OPARAMWIN;
    rt::Array extra = AEXTRA.is_array() ? AEXTRA.array_value() : rt::Array{};
    for (const Value& rv : extra) {
        rt::Array row = rv.array_value();
        // The values go only as far as AEXTRA. They reach the book in TBUPDATE, when the form
        // itself is saved, and TBINIT or TBREAD replace them if that does not happen.
        row.at(2) = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {row.get(1)});
    }
    return Value(true);
}

const rt::Class& MAILINGLISTWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<MAILINGLISTWINDOW>("MAILINGLISTWINDOW", ui::TBFORM::static_class(), mlf::kWindow)
            .declared()
            .build();
    return c;
}

// ---- the list ----------------------------------------------------------------------------

Value MAILINGLISTBROWSER::GETBROWSERCOLS(const Value& server) {
    // The columns shown when no layout is saved: one for each field, as caption, symbol and width,
    // the form that GETCOLARRAY gives too.
    rt::Array cols;
    for (const Value& rv : mlw::field_rows(server)) {
        const rt::Array row = rv.array_value();
        const Value caption = row.size() >= 4 ? row.get(4) : Value("");
        // Wide enough for the field and for its heading plus two places: a field of length 5 under
        // "Category" gets max(5, 8 + 2) = 10, while one of length 40 under "Name" keeps 40.
        const int width =
            std::max(mlw::spec_length(row.get(3)), static_cast<int>(rt::string_or_empty(caption).size()) + 2);
        cols.add(Value(rt::Array{caption, row.get(1), Value(width)}));
    }
    return Value(cols);
}

// Reads a saved layout, a text of items "caption,field,width;". "Name,CSNAME,40;Alias,CSCD,5;"
// gives two columns. An empty text gives none, and POSTINIT then falls back on the default
// columns.
Value MAILINGLISTBROWSER::GETCOLARRAY(const Value& text) {
    rt::Array cols;
    std::string rest = rt::string_or_empty(text);
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        const std::string item = rest.substr(0, end);
        // Without a further semicolon the item was the last one, and the empty rest ends the loop.
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
        const size_t c1 = item.find(',');
        // An item with fewer than two commas, or with a blank field name, is passed over and the
        // reading goes on with the next one.
        if (c1 == std::string::npos) continue;
        const size_t c2 = item.find(',', c1 + 1);
        if (c2 == std::string::npos) continue;
        const std::string field = rt::alltrim(item.substr(c1 + 1, c2 - c1 - 1));
        if (field.empty()) continue;
        // A width that does not start with a number becomes 0, as atoi gives that.
        cols.add(Value(rt::Array{Value(item.substr(0, c1)), Value(rt::Symbol(field)),
                                 Value(std::atoi(rt::alltrim(item.substr(c2 + 1)).c_str()))}));
    }
    return Value(cols);
}

Value MAILINGLISTBROWSER::POSTINIT(rt::Args a) {
    Value layout;
    // Puts the text saved by TBEXIT under the same name into `layout`; both calls must use the
    // same file name.
    RESTPARAMSREP(Value("Name.Rep"), {&layout});
    rt::Array cols = GETCOLARRAY(layout).array_value();
    // Names the class of the entry form that belongs to this list; set before the base's POSTINIT
    // is called.
    TBWINDOWSYM = Value(names::exchange_windows_mailing::cls::MAILINGLISTWINDOW());
    set_list_caption("Mailing List");
    Value s(core::create_table(names::tables_kn_masters::cls::NAME(), {.readonly = READONLY}));
    // A saved column whose field the address book no longer has is left out.
    if (!cols.empty() && s.is_object()) {
        // FIELDPOS gives a position from 1 on, so 0 means that the table has no such field.
        rt::Array kept;
        for (const Value& c : cols)
            if (rt::send(s, dbf::msg::FIELDPOS(), {Value(c.array_value().get(2).symbol_value().name())}).as_long() > 0)
                kept.add(c);
        cols = kept;
    }
    // Reached with nothing saved, but also when each saved column was dropped above, so the grid
    // does not come up without columns as long as the table describes its fields.
    if (cols.empty()) cols = GETBROWSERCOLS(s).array_value();
    if (ui::TBBROWSER* g = grid()) g->USEWITHFS({s, Value(), Value(), Value(), Value(cols)});
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], Value(), Value(), Value(3)});
}

// The counterpart of GETCOLARRAY: writes the open columns in their present order and with their
// present widths, for example "Name,CSNAME,40;". A change to the separators or the order of the
// parts has to be made in both.
std::string MAILINGLISTBROWSER::layout_text() {
    std::string out;
    ui::TBBROWSER* g = grid();
    if (!g) return out;
    for (gui::BDATACOLUMN* c : g->open_columns()) {
        // A column without a field name is saved under its own symbol instead, so the middle part
        // still names it.
        const std::string field = c->field.name().empty() ? c->namesym.name() : c->field.name();
        out += rt::alltrim(c->caption) + "," + rt::alltrim(field) + "," + std::to_string(ui::TBLENGTH(*c)) + ";";
    }
    return out;
}

Value MAILINGLISTBROWSER::TBEXIT(rt::Args a) {
    // Saved before the base ends the window, as the text is read from the grid's columns. Without
    // a grid an empty text is saved, and the next opening shows the default columns.
    SAVEPARAMSREP(Value("Name.Rep"), {Value(layout_text())});
    return ui::TBTABLE::TBEXIT(a);
}

// Chooses an index order to go with the column the cursor is in and then leaves the rest to the
// base's TBORDER. Without a grid or a server only the base runs.
Value MAILINGLISTBROWSER::TBORDER_(rt::Args a) {
    ui::TBBROWSER* g = grid();
    const Value s = server();
    if (g && s.is_object()) {
        const int col = g->current_column();
        const auto open = g->open_columns();
        core::Order tag;
        if (col == 1)
            tag = names::NAME::Tag::NM_CD();
        else if (col == 2)
            tag = names::NAME::Tag::NM_PF();
        else if (col == 3)
            tag = names::NAME::Tag::NM_NM();
        else if (col >= 1 && col <= static_cast<int>(open.size())) {
            // Columns count from 1 and the vector from 0, so column 4 is open[3]. The column's
            // symbol is then looked for among the tags.
            const std::string name = rt::upper(open[static_cast<size_t>(col - 1)]->namesym.name());
            const Value tags = rt::access(s, names::DBFSERVER::Msg::INDEXLIST());
            // The tags are the third element of the first index entry, each with its name as first
            // element. The array is checked for being empty because get(1) needs that first entry.
            if (tags.is_array() && !tags.array_value().empty())
                for (const Value& t : tags.array_value().get(1).array_value().get(3).array_value())
                    if (rt::upper(rt::alltrim(rt::string_or_empty(t.array_value().get(1)))) == name) tag = Value(name);
        }
        // A tag that is still natural means that no index fits the column; the present order is
        // then kept.
        if (!tag.natural()) rt::send(s, dbf::msg::SETORDER(), {tag.value()});
    }
    return ui::TBTABLE::TBORDER(a);
}

Value MAILINGLISTBROWSER::ADDTOOLBAR(rt::Args a) {
    // The buttons are added once; a later call finds them counted and returns, so F4 does not
    // appear twice.
    if (NTBBUTTONS > 0) return Value(true);
    ui::TBTABLE::ADDTOOLBAR(a);
    TBTOOLBARADD({Value("F4"), Value(names::MAILINGLISTBROWSER::Msg::VIEWDETAIL()), Value("View Complete Information"),
                  Value(), Value(true), Value(false)});
    TBTOOLBARSHOW({});
    return Value(true);
}

Value MAILINGLISTBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    // The base may close the window while it handles the key. This reference keeps the object
    // until the method ends, so that alive() can still be asked.
    rt::Ref<MAILINGLISTBROWSER> keep(this);
    Value r = ui::TBTABLE::KEYDOWN(e);
    // Without an event there is no key to read, and a window that has closed must not open the
    // view dialog.
    if (!e || !alive()) return r;
    gui::Model& m = gui::model();
    // Only F4 by itself opens the view. With Alt it is the usual key for closing a window, and the
    // other combinations are left to the base as well.
    if (m.key_down(gui::VK_MENU) || m.key_down(gui::VK_CONTROL) || m.key_down(gui::VK_SHIFT)) return r;
    if (e->KEYCODE() == gui::VK_F4) VIEWDETAIL({});
    return r;
}

Value MAILINGLISTBROWSER::VIEWDETAIL(rt::Args) {
    Value view(rt::create(names::exchange_windows_mailing::cls::VIEWINFORMATIONWINDOW(), {Value(this)}));
    // The dialog receives the list's own server as second argument and reads the record it stands
    // on; it opens no table of its own.
    return rt::send(view, gui::msg::SHOW(), {Value(), server()});
}

Value MAILINGLISTBROWSER::TBPRINT_(rt::Args) {
    Value print(rt::create(names::exchange_windows_mailing::cls::CSPRINT(), {Value(this), Value(false), Value(false)}));
    return rt::send(print, gui::msg::EXPOSE());
}

const rt::Class& MAILINGLISTBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<MAILINGLISTBROWSER>("MAILINGLISTBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the view dialog ---------------------------------------------------------------------

Value VIEWINFORMATIONWINDOW::INIT(rt::Args a) {
    begin(vwd::kWindow, a, true);
    const Value bold = ui::bold_font(8, "MS Sans Serif");
    for (const ui::ControlDecl& c : vwd::kControls)
        if (c.kind == gui::ControlKind::Text && *c.member)
            rt::assign(ui::control(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    // The name and the first phone number are set off in blue.
    for (const rt::Symbol* m : {&Ctl::ODCTXTCSNAME(), &Ctl::ODCTXTCSPHONE1()})
        rt::assign(ui::control(*this, *m), gui::msg::TEXTCOLOR(), gui::make_color(gui::rgb(0, 0, 255)));
    finish(vwd::kWindow, a);
    return Value();
}

// Fills the labels from the server given as second argument and only then calls the base, so the
// dialog appears with its texts. Without a server each label is emptied.
Value VIEWINFORMATIONWINDOW::SHOW(rt::Args a) {
    const Value s = a.size() > 1 ? a[1] : Value();
    auto field = [&](const rt::Symbol& f) {
        return s.is_object() ? rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(f)})) : std::string();
    };
    auto put = [&](const rt::Symbol& member, const std::string& text) {
        rt::assign(ui::control(*this, member), gui::msg::CAPTION(), Value(text));
    };
    // Each label shows the book's field of its name.
    struct Shown {
        rt::NameConstant label;
        rt::NameConstant field;
    };
    static constexpr Shown kShown[] = {
        {&Ctl::ODCTXTCSNAME, &names::NAME::Fld::CSNAME},     {&Ctl::ODCTXTCSADDR1, &names::NAME::Fld::CSADDR1},
        {&Ctl::ODCTXTCSADDR2, &names::NAME::Fld::CSADDR2},   {&Ctl::ODCTXTCSADDR3, &names::NAME::Fld::CSADDR3},
        {&Ctl::ODCTXTCSADDR4, &names::NAME::Fld::CSADDR4},   {&Ctl::ODCTXTCSPHONE1, &names::NAME::Fld::CSPHONE1},
        {&Ctl::ODCTXTCSPHONE2, &names::NAME::Fld::CSPHONE2}, {&Ctl::ODCTXTCSPAGER, &names::NAME::Fld::CSPAGER},
        {&Ctl::ODCTXTCSMOBILE, &names::NAME::Fld::CSMOBILE}, {&Ctl::ODCTXTCSFAX, &names::NAME::Fld::CSFAX},
        {&Ctl::ODCTXTCSEMAIL, &names::NAME::Fld::CSEMAIL},   {&Ctl::ODCTXTCSWEB, &names::NAME::Fld::CSWEB},
    };
    for (const Shown& l : kShown) put(l.label(), field(l.field()));
    // The pin code shares the station's line: "PUNE" and "411001" give "PUNE - 411001". If the pin
    // is blank the dash is left out too.
    const std::string pin = field(names::NAME::Fld::CSPIN());
    put(Ctl::ODCTXTCSPLNAME(),
        rt::alltrim(field(names::NAME::Fld::CSPLNAME())) + (rt::alltrim(pin).empty() ? "" : " - " + pin));
    // Only the first argument goes on to the base; the server is meant for this class alone.
    return ui::TBDIALOGWINDOW::SHOW({a.size() > 0 ? a[0] : Value()});
}

const rt::Class& VIEWINFORMATIONWINDOW::static_class() {
    static const rt::Class& c = ui::window_class<VIEWINFORMATIONWINDOW>(
                                    "VIEWINFORMATIONWINDOW", ui::TBDIALOGWINDOW::static_class(), vwd::kWindow)
                                    .build();
    return c;
}
