#include "admin/masters/windows/links.h"

#include <string>
#include <vector>

#include "admin/masters/links.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace CHANGECUCODEWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kUpper = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL;
constexpr uint32_t kShown = gui::WS_DISABLED | gui::ES_AUTOHSCROLL;
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMNEWCUCD", "ECUSTOMERCODESLE", ControlKind::Edit, "", {96, 48, 56, 12}, kUpper, "Branch Customer Code"},
    {101,
     "ODCMNEWCUNAME",
     "ECUSTOMERNAMESLE",
     ControlKind::Edit,
     "",
     {156, 48, 170, 12},
     kUpper,
     "Branch Customer Name"},
    {102, "ODCTXTNEWCUCD", "TBFIXEDTEXT", ControlKind::Text, "Branch Customer Code :", {6, 50, 88, 10}},
    {103, "ODCMCUNAME", "TBSINGLELINEEDIT", ControlKind::Edit, "", {96, 26, 230, 12}, kShown, "Ombrel Customer Name"},
    {104, "ODCMCUCD", "TBSINGLELINEEDIT", ControlKind::Edit, "", {96, 10, 100, 12}, kShown, "Ombrel Customer Code"},
    {105, "ODCTXTNEWCUCD1", "TBFIXEDTEXT", ControlKind::Text, "Ombrel Customer Code :", {6, 12, 88, 10}},
};
constexpr ui::WindowDecl kWindow{
    "ChangeCuCodeWindow", {0, 0, 334, 70}, "Change Customert Code", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHANGECUCODEWINDOW_decl

namespace CHANGECUCODEBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"Customer Code", "ECUST", 20, 0},
    {"Branch Customer Code", "CUCODE", 20, 0},
    {"Branch Customer Name", "CUNAME", 20, 0},
};

}  // namespace CHANGECUCODEBROWSER_decl

namespace CULINKBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"OmbrelCustomer Code", "ECUST", 20, 0},
    {"Branch Customer Code", "CUCODE", 14, 0},
    {"Branch Customer Name", "CUNAME", 20, 0},
};

}  // namespace CULINKBROWSER_decl

namespace links_win {

// The list's creation arguments followed by its configuration: width,
// height, frozen columns, grid mode and search column as the framework has
// them, then Add, Modify, Remove and Print.
std::vector<Value> lw_list_args(rt::Args a, const Value& server, bool add, bool modify, bool remove, bool print) {
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    args.resize(4);
    if (args[2].is_nil()) args[2] = server;
    for (int i = 0; i < 5; ++i) args.push_back(Value());
    for (bool on : {add, modify, remove, print}) args.push_back(Value(on));
    return args;
}

std::string lw_text(const Value& v) { return rt::string_or_text(v); }

}  // namespace links_win

using namespace links_win;

// ---- EXCUSTLIST ---------------------------------------------------------------------------

Value EXCUSTLIST::INIT(rt::Args) {
    rt::Array structure;
    for (const auto& [name, width] : {std::pair{"ECUST", 20}, {"CUCODE", 7}, {"CUNAME", 40}})
        structure.add(Value(rt::Array{Value(name), Value("C"), Value(width), Value(0)}));
    return gui::BARRAYSERVER::INIT({Value(structure), Value(rt::Array())});
}

const rt::Class& EXCUSTLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<EXCUSTLIST>("EXCUSTLIST", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .method("INIT", &EXCUSTLIST::INIT)
                                    .build();
    return c;
}

// ---- CHANGECUCODEBROWSER ------------------------------------------------------------------

Value CHANGECUCODEBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value("CHANGECUCODEWINDOW"_sym);
    DBLIBSTYLE = true;
    // The rows are the import job's: the list does not close them.
    AUTOCLOSESERVER = false;
    const Value job = a.size() > 3 ? a[3] : Value();
    Value server(rt::create("EXCUSTLIST"_sym));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, CHANGECUCODEBROWSER_decl::kColumns);
    // The fourth argument is the import job, not the list's options.
    std::vector<Value> args = lw_list_args(a, server, false, true, false, true);
    args[3] = Value();
    const Value r = ui::TBTABLE::POSTINIT(rt::Args(args));
    if (auto* s = dynamic_cast<gui::BARRAYSERVER*>(server.object_value()); s && job.is_object()) {
        const Value rows = rt::access(job, "MCUARRAY"_sym);
        if (rows.is_array()) s->use(rows.array_value());
        rt::send(server, dbf::msg::GOTOP());
    }
    OPIIMPORT = job;
    return r;
}

Value CHANGECUCODEBROWSER::TBEXIT_(rt::Args a) {
    rt::Ref<CHANGECUCODEBROWSER> keep(this);
    // An entry form still open keeps the list, as the framework has it.
    if (TBWINDOW.is_object() && rt::is_true(rt::send(TBWINDOW, gui::msg::ISVISIBLE()))) return Value(false);
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(server().object_value());
    if (!written_ && s && OPIIMPORT.is_object()) {
        const rt::Array rows = s->rows();
        rt::assign(OPIIMPORT, "MCUARRAY"_sym, Value(rows));
        std::vector<masters::LinkRow> links;
        for (const Value& row : rows) {
            if (!row.is_array()) continue;
            const rt::Array& r = row.array_value();
            links.push_back({rt::rtrim(lw_text(r.get(1))), lw_text(r.get(2)), lw_text(r.get(3))});
        }
        // Refused (and said why): the rows stay here and the import waits.
        if (!masters::write_links(masters::LinkParty::Customer, links).written) return Value(false);
        written_ = true;
        rt::send(OPIIMPORT, "RUN"_sym);
        if (!alive()) return Value(true);
    }
    return ui::TBTABLE::TBEXIT(a);
}

const rt::Class& CHANGECUCODEBROWSER::static_class() {
    using B = CHANGECUCODEBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("CHANGECUCODEBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("OPIIMPORT", &B::OPIIMPORT)
                                    .method("POSTINIT", &B::POSTINIT)
                                    .method("TBEXIT", &B::TBEXIT_)
                                    .build();
    return c;
}

// ---- CULINKBROWSER ------------------------------------------------------------------------

Value CULINKBROWSER::POSTINIT(rt::Args a) {
    Value server(tables::open_table("CUSTOMER"_sym, {Value(), Value(), Value(READONLY), Value(), Value("CU_CD")}));
    rt::assign(Value(this), gui::msg::CAPTION(), Value("Customer Link List"));
    TBWINDOWSYM = Value("CHANGECUCODEWINDOW"_sym);
    DBLIBSTYLE = true;
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), server, CULINKBROWSER_decl::kColumns);
    if (server.is_object()) rt::send(server, dbf::msg::GOTOP());
    return ui::TBTABLE::POSTINIT(rt::Args(lw_list_args(a, server, false, true, true, true)));
}

// A customer is never deleted from its link list: Remove takes its service
// code away.
Value CULINKBROWSER::TBREMOVE_(rt::Args) {
    rt::Ref<CULINKBROWSER> keep(this);
    DBFSERVER* t = tables::table_of(server());
    if (!t || !t->used() || t->eof()) return Value(false);
    const std::string code = rt::rtrim(rt::string_or_empty(t->get("ECUST"_sym)));
    if (code.empty()) return Value(false);
    const std::string name = rt::rtrim(rt::string_or_empty(t->get("CUNAME"_sym)));
    if (!util::ui().yes_no_box(Value(this), "Customer Link List",
                               "Remove the Ombrel code " + code + " from " + name + "?"))
        return Value(false);
    if (!t->RECLOCK(Value())) return Value(false);
    t->put("ECUST"_sym, Value(""));
    t->COMMITANDUNLOCK();
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return Value(true);
}

const rt::Class& CULINKBROWSER::static_class() {
    using B = CULINKBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("CULINKBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .method("POSTINIT", &B::POSTINIT)
                                    .method("TBREMOVE", &B::TBREMOVE_)
                                    .build();
    return c;
}

// ---- CHANGECUCODEWINDOW -------------------------------------------------------------------

namespace links_win {

Value lw_ctl(rt::Object& w, const char* member) { return ui::control(w, rt::Symbol(member)); }
Value lw_get(rt::Object& w, const char* member) { return rt::access(lw_ctl(w, member), gui::msg::VALUE()); }
void lw_put(rt::Object& w, const char* member, const Value& v) { rt::assign(lw_ctl(w, member), gui::msg::VALUE(), v); }
// A field of the customer whose key in `order` is `key` (trimmed; a name
// in upper case); "" when there is none.
std::string lw_customer(const Value& table, const char* order, const std::string& key, const char* key_field,
                        const char* field) {
    DBFSERVER* t = tables::table_of(table);
    const std::string wanted = rt::rtrim(key);
    if (!t || !t->used() || rt::alltrim(wanted).empty()) return "";
    t->lib_setorder(Value(order));
    if (!t->seek(Value(wanted), false) ||
        rt::upper(rt::rtrim(rt::string_or_empty(t->get(rt::Symbol(key_field))))) != rt::upper(wanted))
        return "";
    return rt::rtrim(rt::string_or_empty(t->get(rt::Symbol(field))));
}

}  // namespace links_win

Value CHANGECUCODEWINDOW::INIT(rt::Args a) {
    begin(CHANGECUCODEWINDOW_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const char* n : {"ODCTXTNEWCUCD", "ODCTXTNEWCUCD1"}) rt::assign(lw_ctl(*this, n), gui::msg::FONT(), bold);
    finish(CHANGECUCODEWINDOW_decl::kWindow, a);
    return Value();
}

Value CHANGECUCODEWINDOW::POSTINIT(rt::Args a) {
    CUSTTBL = Value(tables::open_checked("CUSTOMER"_sym, Value("CU_CD"), true));
    // The name lookup shares the code lookup's list; a lookup whose list is
    // not part of the program works as a plain edit, the partner kept by
    // the form itself.
    const Value code = lw_ctl(*this, "ODCMNEWCUCD");
    const Value list = rt::access(code, "TBTABLESYM"_sym);
    const Value name = lw_ctl(*this, "ODCMNEWCUNAME");
    if (list.is_symbol() && rt::is_class(list.symbol_value())) {
        rt::send(code, "CREATETABLE"_sym);
        rt::send(name, "CREATETABLE"_sym, {rt::access(code, "TBTABLE"_sym), Value(), Value(true)});
    } else {
        // Without a list nothing is a key of it: the texts pass, and the
        // partner is found in the customers.
        for (const Value& edit : {code, name}) rt::assign(edit, "ALLOWNEW"_sym, Value(true));
    }
    LLOCKOVERRIDE = true;
    return ui::TBFORM::POSTINIT(a);
}

Value CHANGECUCODEWINDOW::DESTROY(rt::Args a) {
    if (DBFSERVER* t = tables::table_of(CUSTTBL); t && t->used()) t->CLOSE();
    CUSTTBL = Value();
    return ui::TBFORM::DESTROY(a);
}

Value CHANGECUCODEWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<CHANGECUCODEWINDOW> keep(this);
    Value r = ui::TBFORM::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (!alive() || !f || f->gotfocus) return r;
    if (f->NAMESYM() == "MNEWCUCD"_sym) TBSLEVALID_MNEWCUCD({});
    if (f->NAMESYM() == "MNEWCUNAME"_sym) TBSLEVALID_MNEWCUNAME({});
    return r;
}

bool CHANGECUCODEWINDOW::link_mode() { return dynamic_cast<CULINKBROWSER*>(TBMASTERBROWSER.object_value()); }

Value CHANGECUCODEWINDOW::TBREAD(rt::Args a) {
    Value s = server_value();
    auto field = [&](const char* f) { return rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(f)})); };
    // From the link list the row is the customer itself: its service code
    // and its own code (the service's name is not kept).
    lw_put(*this, "ODCMCUCD", Value(field("ECUST")));
    lw_put(*this, "ODCMCUNAME", Value(""));
    const std::string code = field("CUCODE");
    lw_put(*this, "ODCMNEWCUCD", Value(code));
    lw_put(*this, "ODCMNEWCUNAME", Value(lw_customer(CUSTTBL, "CU_CD", code, "CUCODE", "CUNAME")));
    for (const char* n : {"ODCMNEWCUCD", "ODCMNEWCUNAME"})
        rt::send(lw_ctl(*this, n), link_mode() ? gui::msg::DISABLE() : gui::msg::ENABLE());
    return ui::TBFORM::TBREAD(a);
}

Value CHANGECUCODEWINDOW::TBSLEVALID_MNEWCUCD(rt::Args) {
    const std::string code = rt::string_or_text(lw_get(*this, "ODCMNEWCUCD"));
    lw_put(*this, "ODCMNEWCUNAME", Value(lw_customer(CUSTTBL, "CU_CD", code, "CUCODE", "CUNAME")));
    return Value(true);
}

Value CHANGECUCODEWINDOW::TBSLEVALID_MNEWCUNAME(rt::Args) {
    const std::string name = rt::upper(rt::string_or_text(lw_get(*this, "ODCMNEWCUNAME")));
    const std::string code = lw_customer(CUSTTBL, "CU_NM", name, "CUNAME", "CUCODE");
    if (!code.empty()) lw_put(*this, "ODCMNEWCUCD", Value(code));
    return Value(true);
}

Value CHANGECUCODEWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_text(lw_get(*this, "ODCMNEWCUCD"))).empty()) {
        rt::send(lw_ctl(*this, "ODCMNEWCUCD"), gui::msg::SETFOCUS());
        return Value("Empty Customer Code");
    }
    return Value("");
}

Value CHANGECUCODEWINDOW::TBUPDATE(rt::Args a) {
    // The link list's customer keeps its own code: its link is changed
    // only by the mapping list's leaving.
    if (!link_mode()) {
        Value s = server_value();
        rt::send(s, dbf::msg::FIELDPUT(), {Value("CUCODE"), lw_get(*this, "ODCMNEWCUCD")});
        rt::send(s, dbf::msg::FIELDPUT(), {Value("CUNAME"), lw_get(*this, "ODCMNEWCUNAME")});
    }
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& CHANGECUCODEWINDOW::static_class() {
    using W = CHANGECUCODEWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("CHANGECUCODEWINDOW", ui::TBFORM::static_class(), CHANGECUCODEWINDOW_decl::kWindow)
            .method("TbSLEValid_MNEWCUCD", &W::TBSLEVALID_MNEWCUCD)
            .method("TbSLEValid_MNEWCUNAME", &W::TBSLEVALID_MNEWCUNAME)
            .build();
    return c;
}
