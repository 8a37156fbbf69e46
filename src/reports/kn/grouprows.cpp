// TBWINREPORTKN's customer and supplier group rows: the group kind, the
// group edit and the button that lists the group's parties.
#include <optional>
#include <string>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kn/pickers.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "reports/runwindows.h"
#include "reports/tbwinreport.h"
#include "reports/tbwinreport.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kn-masters/msr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "util/context.h"

using rt::Value;

namespace grouprows_cpp {

// One way of grouping parties: the code kept in CUSTLISTOPT or SUPLISTOPT, the text offered in the
// kind question, and what the edit row needs (prompt, width, caption, field spec and lookup). A
// null caption means that row_caption builds it from a setting.
struct Kind {
    const char* code;
    const char* option;
    const char* prompt;
    int width;
    const char* caption;
    const char* spec;
    reports::GroupLookup lookup;
};

using reports::GroupLookup;
// The first entry must stay the schedule, because kind_of falls back to it. The order is also the
// order in which the kinds are offered in the question.
constexpr Kind kKinds[] = {
    {"SC", "Schedule", "A/c Group", 40, "A/c Group ", "CHARACTER40", GroupLookup::Schedule},
    {"SN", "Station", "Station", 15, "Station ", "CHARACTER15", GroupLookup::Station},
    {"AR", "Area", "Area", 15, "Area ", "CHARACTER15", GroupLookup::Area},
    {"RG", "Region", "Region", 15, "Region ", "CHARACTER15", GroupLookup::Region},
    {"SP", "Sales Person", "Sales Person", 5, "Sales Man ", "CHARACTER5", GroupLookup::SalesPerson},
    {"LC", "Locality", "Locality", 20, "Locality ", "CHARACTER20", GroupLookup::Locality},
    {"MR", "MSR", "MSR", 30, nullptr, "CHARACTER30", GroupLookup::Msr},
};

// The kind of a code; any other code (and "UD") is shown as a schedule.
const Kind& kind_of(const std::string& code) {
    for (const Kind& k : kKinds)
        if (code == k.code) return k;
    return kKinds[0];
}
// Written as "none of the others" so that it agrees with kind_of's fallback: "SC", "UD", an empty
// code and an unknown one all count as schedules. A kind added to kKinds has to be added here too,
// or it would be handled as a schedule.
bool is_schedule(const std::string& code) {
    return code != "SN" && code != "AR" && code != "RG" && code != "SP" && code != "LC" && code != "MR";
}
std::string gr_sys_text(const rt::Symbol& name) {
    return rt::string_or_empty(util::setting_of(GOSYSCONST, name, Value("")));
}
// Only the MSR kind has no caption of its own. If the setting holds "Rep", its caption becomes
// "Rep Name ".
std::string row_caption(const Kind& k) {
    return k.caption ? k.caption : gr_sys_text(names::SYSCONSTCLASS::Msg::MSRPRMPT()) + " Name ";
}
// Anything but a logical, such as an argument left empty, gives the fallback.
bool gr_flag_or(const Value& v, bool fallback) { return v.is_logical() ? v.logical_value() : fallback; }
// Gives an empty Value when there is no object or it has no such access, so callers can read from
// a missing edit without testing it first.
Value gr_read(const Value& o, rt::Symbol name) {
    return o.is_object() && rt::is_access(*o.as_object(), name) ? rt::access(o, name) : Value();
}
// Zero, negative numbers and values that are not numbers all give 0, which stands for no schedule;
// a fraction is cut off, so 12.7 gives 12.
uint32_t gr_uint_of(const Value& v) {
    return v.is_number() && v.number_value() > 0 ? static_cast<uint32_t>(v.number_value()) : 0;
}

}  // namespace grouprows_cpp

using namespace grouprows_cpp;

// These four answer through kind_of, so while the option is still "UD" they give the schedule's
// prompt "A/c Group" and its width 40.
std::string TBWINREPORTKN::CUSTLISTGROUPPROMPT() const { return kind_of(CUSTLISTOPT).prompt; }
int32_t TBWINREPORTKN::CUSTLISTGROUPNAMEWIDTH() const { return kind_of(CUSTLISTOPT).width; }
std::string TBWINREPORTKN::SUPLISTGROUPPROMPT() const { return kind_of(SUPLISTOPT).prompt; }
int32_t TBWINREPORTKN::SUPLISTGROUPNAMEWIDTH() const { return kind_of(SUPLISTOPT).width; }

// Adds two rows to the parameter window: the group's edit and the button that lists its parties.
// Arguments 0 to 3 are the edit's row, column, caption width and field width; 4 to 6 are the
// button's row, column and caption width; 7 asks for the customer or supplier schedules; 8 turns
// the customer button into the posting accounts one and is read for customers only.
void TBWINREPORTKN::group_add_param(rt::Args a, bool customers) {
    // A reference, so the kind chosen below is stored in the report and the later steps
    // (post-init, update, listing) work with the same kind.
    std::string& option = customers ? CUSTLISTOPT : SUPLISTOPT;
    const int caption_width = a[2].is_number() ? static_cast<int>(a[2].number_value()) : 0;
    // The longer caption is used only when there is room: for stations of customers, width 20
    // gives "Station For Customer List", while width 14 or no width gives just "Station ".
    const std::string suffix =
        caption_width >= 15 ? (customers ? "For Customer List" : "For Supplier List") : std::string();
    if (option == "UD") {
        // The kind is asked once per window (a program without windows
        // takes the schedules).
        reports::GroupKindQuestion ask{.owner = GOMAINWINDOW, .customers = customers};
        for (const Kind& k : kKinds) ask.kinds.add(Value(rt::Array{Value(k.option), Value(k.code)}));
        reports::group_kind(ask);
        // A question that leaves "UD" in place ends as the schedules, so "UD" is not kept past
        // this point.
        option = ask.kind == "UD" ? std::string("SC") : ask.kind;
    }
    const Kind& k = kind_of(option);
    const bool schedules = gr_flag_or(a[7], true);
    GroupLookup lookup = k.lookup;
    // The schedule lookup is narrowed to the side's own schedules unless argument 7 is false; then
    // the general lookup from kKinds stays. The other kinds keep theirs in either case.
    if (is_schedule(option) && schedules)
        lookup = customers ? GroupLookup::CustomerSchedule : GroupLookup::SupplierSchedule;
    const bool posting = customers && gr_flag_or(a[8], false);
    // A missing row number is passed on as nullopt, a missing column becomes 2, and a missing
    // field width becomes the kind's own, such as 15 for a station. The field symbols matter:
    // group_edit finds the edit again by the same one.
    const core::ParamRow rows[] = {
        {.row = a[0].is_number() ? std::optional<double>(a[0].number_value()) : std::nullopt,
         .col = a[1].is_number() ? static_cast<int>(a[1].number_value()) : 2,
         .caption = Value(row_caption(k) + suffix),
         .caption_width = caption_width,
         .field = customers ? names::TBWINREPORTKN::Msg::CUSTLISTGROUP() : names::TBWINREPORTKN::Msg::SUPLISTGROUP(),
         .field_width = a[3].is_number() ? static_cast<int>(a[3].number_value()) : k.width,
         .value = Value(customers ? CUSTLISTGROUP : SUPLISTGROUP),
         .spec = core::make_field_spec(k.spec),
         .kind = core::ParamKind::Edit,
         .actual = reports::group_lookup(lookup)},
        {.row = a[4].is_number() ? std::optional<double>(a[4].number_value()) : std::nullopt,
         .col = a[5].is_number() ? static_cast<int>(a[5].number_value()) : 2,
         .caption = Value(!customers ? "Supplier List..."
                          : posting  ? "PostAc. List..."
                                     : "Customer List..."),
         .caption_width = a[6].is_number() ? std::optional<int>(static_cast<int>(a[6].number_value())) : std::nullopt,
         .field = !customers ? names::TBWINREPORTKN::Msg::PBSUPLISTBYGROUP()
                  : posting  ? names::TBWINREPORTKN::Msg::PBPOSTINGACLIST()
                             : names::TBWINREPORTKN::Msg::PBCUSTLISTBYGROUP(),
         .kind = core::ParamKind::PushButton},
    };
    for (const core::ParamRow& r : rows) {
        // The argument list is held in a local because rt::Args is given only its address and
        // length; it has to live until ADDPARAM returns.
        const auto args = core::param_args(r);
        ADDPARAM(rt::Args(args.data(), args.size()));
    }
}

namespace grouprows_cpp {

// Finds the edit that group_add_param placed, by asking the parameter window for the control of
// that name. Without a window, or with one that has no GETCONTROL, the result is an empty Value,
// which the callers test for or pass to gr_read.
Value group_edit(TBWINREPORTKN& r, bool customers) {
    const Value w = rt::access(r, names::TBWINREPORT::Msg::PARAMWINDOW());
    if (!w.is_object() || !rt::is_method(*w.as_object(), names::TBWINREPORT::Msg::GETCONTROL())) return Value();
    return rt::send(
        w, names::TBWINREPORT::Msg::GETCONTROL(),
        {Value(customers ? names::TBWINREPORTKN::Msg::CUSTLISTGROUP() : names::TBWINREPORTKN::Msg::SUPLISTGROUP())});
}

}  // namespace grouprows_cpp

// Prepares the edit once the window exists. Schedules start from the number kept in MSCISNO; the
// other kinds start with blanks over the kind's full width, for instance 15 spaces for an area,
// which later reads as no group chosen.
void TBWINREPORTKN::group_post_init(bool customers) {
    const Value edit = group_edit(*this, customers);
    if (!edit.is_object()) return;
    rt::try_send(edit, names::reports::msg::CREATETABLE());
    const std::string& option = customers ? CUSTLISTOPT : SUPLISTOPT;
    if (is_schedule(option))
        rt::assign(edit, names::reports::var::RETURNVALUE(), Value(static_cast<int64_t>(MSCISNO)));
    else
        rt::assign(edit, gui::msg::VALUE(), Value(std::string(static_cast<size_t>(kind_of(option).width), ' ')));
}

// Takes the user's choice back into the report. Without an edit the stored group stays as it was;
// a blank edit clears it.
void TBWINREPORTKN::group_update_param(bool customers) {
    const Value edit = group_edit(*this, customers);
    if (!edit.is_object()) return;
    const bool empty = rt::alltrim(rt::string_or_empty(gr_read(edit, gui::msg::VALUE()))).empty();
    std::string& group = customers ? CUSTLISTGROUP : SUPLISTGROUP;
    // The displayed text is stored, not the edit's VALUE, which serves here only to tell whether
    // anything was entered.
    group = empty ? std::string() : rt::string_or_empty(gr_read(edit, names::reports::var::DISPLAYVALUE()));
    if (is_schedule(customers ? CUSTLISTOPT : SUPLISTOPT)) {
        // The schedule's name and number are single fields serving both customers and suppliers,
        // so the update that runs last decides what they hold. A blank edit sets them to an empty
        // name and 0.
        MSCNAME = group;
        MSCISNO = empty ? 0 : gr_uint_of(gr_read(edit, names::reports::var::RETURNVALUE()));
    }
}

// Collects the parties of the chosen group into two parallel arrays and stores them in the report.
// With show the user picks from the list first; without it every match is taken.
void TBWINREPORTKN::list_by_group(bool customers, bool show) {
    const Value edit = group_edit(*this, customers);
    const std::string option = customers ? CUSTLISTOPT : SUPLISTOPT;
    const std::string value = rt::string_or_empty(gr_read(edit, gui::msg::VALUE()));
    const bool empty = rt::alltrim(value).empty();
    const Value window = PARAMWINDOW();
    Value origin = gui::make_point({0, 0});
    // The list's origin is as far across as the parameter window is wide, at height 0; without a
    // window it is the point 0, 0.
    if (window.is_object()) origin = gui::make_point({gui::to_size(rt::access(window, gui::msg::SIZE())).width, 0});
    rt::Array d, s;
    // Schedules are left entirely to the two library calls, which get both arrays to fill and the
    // show flag. The table walk further down serves the other kinds.
    if (is_schedule(option)) {
        reports::kn::Shown w;
        w.show = show;
        w.caption = Value(customers ? "CUSTOMER LIST" : "Supplier LIST");
        w.origin = origin;
        w.width = Value(customers ? 60 : 50);
        w.owner = window;
        const uint32_t schedule = empty ? 0 : gr_uint_of(gr_read(edit, names::reports::var::RETURNVALUE()));
        const std::string name =
            empty ? std::string() : rt::string_or_empty(gr_read(edit, names::reports::var::DISPLAYVALUE()));
        const bool ok = customers ? reports::kn::GETSCACCU(schedule, name, "", CUSTTBL, d, s, w)
                                  : reports::kn::GETSCACSU(schedule, name, "", SUPTBL, d, s, w);
        // When the call reports false, the arrays of an earlier listing stay untouched.
        if (ok) {
            (customers ? CUARRAY : SUARRAY) = Value(d);
            (customers ? CURNGARRAY : SURNGARRAY) = Value(s);
        }
        return;
    }
    std::string group = value;
    // For MSR the edit's RETURNVALUE is taken, because the loop compares the group with the code
    // in MSMRCODE. The other kinds compare with the edit's VALUE as it stands, untrimmed.
    if (customers && option == "MR")
        group = empty ? std::string() : rt::string_or_empty(gr_read(edit, names::reports::var::RETURNVALUE()));
    // The optional tells whether a table was asked for, the reference inside whether it opened;
    // both are tested before use. If the table did not open, a group that is not blank matches no
    // party.
    std::optional<rt::Ref<DBFSERVER>> stations, shares;
    if (option == "AR" || option == "RG")
        stations = tables::open_checked(names::tables_accounts::cls::STATION(), names::STATION::Tag::Sn_nm(), true);
    if (customers && option == "MR") {
        shares = tables::open_checked(names::tables_kn_masters::cls::MS(), names::MS::Tag::MS_CU(), true);
        if (*shares) (*shares)->SUSPENDNOTIFICATION({});
    }
    rt::Ref<DBFSERVER> t = tables::attached(customers ? CUSTTBL : SUPTBL);
    const char* p = customers ? "CU" : "SU";
    // Builds the field's name from the side's prefix, so "STATION" reads CUSTATION for a customer
    // and SUSTATION for a supplier. It uses t unchecked, so it may be called only inside the test
    // below.
    auto field = [&](const char* f) { return rt::string_or_empty(t->get(rt::Symbol(std::string(p) + f))); };
    if (t) {
        for (t->go_top(); !t->eof(); t->skip(1)) {
            // A blank group takes in every party.
            bool belongs = rt::alltrim(group).empty();
            if (!belongs) {
                if (option == "SN")
                    belongs = group == field("STATION");
                else if (option == "SP")
                    belongs = group == field("SPCODE");
                else if (option == "LC")
                    belongs = group == field("LOCALITY");
                else if ((option == "AR" || option == "RG") && stations && *stations) {
                    // A party holds only its station, so its area or region is found through the
                    // station's row. The name is put in upper case for the seek; a station that is
                    // not found leaves the party out.
                    core::TableOf<STATION>& st = **stations;
                    if (st.seek(Value(rt::upper(field("STATION"))), false))
                        belongs =
                            group == rt::string_or_empty(st.get(option == "AR" ? names::STATION::Fld::SNARNAME()
                                                                               : names::STATION::Fld::SNRGNAME()));
                } else if (option == "MR" && shares && *shares) {
                    core::TableOf<MS>& ms = **shares;
                    const std::string code = field("CODE");
                    // One customer can have several rows in this table. The loop starts at the
                    // first for the code, follows them while the code stays the same, and stops at
                    // the first one that carries the chosen MSR.
                    for (ms.seek(Value(code), true);
                         !ms.eof() && rt::string_or_empty(ms.get(names::MS::Fld::MSCUCODE())) == code && !belongs;
                         ms.skip(1))
                        belongs = group == rt::string_or_empty(ms.get(names::MS::Fld::MSMRCODE()));
                }
            }
            if (belongs) {
                // Both arrays grow together, so entry n of one belongs to entry n of the other.
                // The first holds the text to show, such as "SHAH( C01)PUNE" for name SHAH, code
                // C01 and station PUNE; the second holds the code, paired with true.
                d.add(Value(rt::Array{Value(field("NAME") + "( " + field("CODE") + ")" + field("STATION"))}));
                s.add(Value(rt::Array{t->get(rt::Symbol(std::string(p) + "CODE")), Value(true)}));
            }
            // Runs for each party read, matching or not, so window events are handled during a
            // long walk.
            tables::let_window_events_run();
        }
    }
    // Only the tables opened above are closed, before the list is shown; the party table was
    // already attached and is left open.
    if (stations) tables::close_table(*stations);
    if (shares) tables::close_table(*shares);
    bool ok = true;
    if (show) {
        reports::kn::Shown w;
        w.origin = origin;
        w.owner = window;
        ok = reports::kn::select(w, d, s, customers ? "CUSTOMER LIST" : "Supplier LIST", 20, 50);
    }
    // Without show, ok is still true and the matches are stored unasked, even when there are none.
    // A selection that returns false leaves the earlier arrays in place.
    if (ok) {
        (customers ? CUARRAY : SUARRAY) = Value(d);
        (customers ? CURNGARRAY : SURNGARRAY) = Value(s);
    }
}

Value TBWINREPORTKN::CUSTLISTGROUPADDPARAM(rt::Args a) {
    group_add_param(a, true);
    return Value(true);
}
Value TBWINREPORTKN::SUPLISTGROUPADDPARAM(rt::Args a) {
    std::vector<Value> v(a.begin(), a.end());
    // The shared method reads arguments up to number 7 for suppliers, so a shorter list is filled
    // up with empty values, which take the defaults, and a longer one is cut.
    v.resize(8);
    group_add_param(rt::Args(v.data(), v.size()), false);
    return Value(true);
}
Value TBWINREPORTKN::CUSTLISTGROUPPOSTINIT(rt::Args) {
    group_post_init(true);
    return Value(true);
}
Value TBWINREPORTKN::SUPLISTGROUPPOSTINIT(rt::Args) {
    group_post_init(false);
    return Value(true);
}
Value TBWINREPORTKN::CUSTLISTGROUPUPDATEPARAM(rt::Args) {
    group_update_param(true);
    return Value(true);
}
Value TBWINREPORTKN::SUPLISTGROUPUPDATEPARAM(rt::Args) {
    group_update_param(false);
    return Value(true);
}
// The second argument is the show flag; left empty, the list is shown. The first argument is not
// read.
Value TBWINREPORTKN::PBCUSTLISTBYGROUP(rt::Args a) {
    list_by_group(true, gr_flag_or(a[1], true));
    return Value();
}
Value TBWINREPORTKN::PBSUPLISTBYGROUP(rt::Args a) {
    list_by_group(false, gr_flag_or(a[1], true));
    return Value();
}
