#include "settings/repconst.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/knparam.names.h"
#include "settings/paramtable.h"
#include "settings/paramtext.h"
#include "settings/sysconst.names.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"

namespace {

using rt::Value;

struct ReportConstant {
    rt::NameConstant setting;
    const char* stored;  // the row's name; nullptr: kept only in the user's set
    bool is_switch;
};

// In the order of the stored rows.
constexpr ReportConstant kStored[] = {
    {&names::SYSCONSTCLASS::Msg::REPCUSTLISTOPT, "REPCULSTOPT", false},
    {&names::SYSCONSTCLASS::Msg::REPPRODLISTOPT, "REPPRODLISTOPT", false},
    {&names::SYSCONSTCLASS::Msg::REPAGEINGBYDATE, "REPAGEBYDT", false},
    {&names::SYSCONSTCLASS::Msg::REPUSERRATEPROMPT, "REPUSERRT", false},
    {&names::SYSCONSTCLASS::Msg::REPUSERRATECB, "REPUSERRTCB", false},
    {&names::SYSCONSTCLASS::Msg::INCLCHLNQTY, "INCLCHLNQTY", true},
    {&names::SYSCONSTCLASS::Msg::INCLFREEQTY, "INCLFREEQTY", true},
    {&names::SYSCONSTCLASS::Msg::INCLRPLQTY, "INCLRPLQTY", true},
    {&names::SYSCONSTCLASS::Msg::ADDTAX, "ADDTAX", true},
    {&names::SYSCONSTCLASS::Msg::ADDABT, "ADDABT", true},
    {&names::SYSCONSTCLASS::Msg::LESSRTN, "LESSRTN", true},
    {&names::SYSCONSTCLASS::Msg::LESSEXPBRK, "LESSEXPBRK", true},
    {&names::SYSCONSTCLASS::Msg::LESSDISC, "LESSDISC", true},
    {&names::SYSCONSTCLASS::Msg::PRINTZEROQTY, "PRINTZEROQTY", true},
    {&names::SYSCONSTCLASS::Msg::PRINTFREEQTY, "PRINTFREEQTY", true},
    {&names::SYSCONSTCLASS::Msg::PRINTREPLQTY, "PRINTREPLQTY", true},
    {&names::SYSCONSTCLASS::Msg::NILTRANPROD, "NILTRANPROD", true},
};

// The user's own set, in its order.
const rt::Symbol kUserSet[] = {names::SYSCONSTCLASS::Msg::REPCUSTLISTOPT(),
                               names::SYSCONSTCLASS::Msg::REPAGEINGBYDATE(),
                               names::SYSCONSTCLASS::Msg::REPUSERRATEPROMPT(),
                               names::SYSCONSTCLASS::Msg::REPUSERRATECB(),
                               names::SYSCONSTCLASS::Msg::REPPRODLISTOPT(),
                               names::SYSCONSTCLASS::Msg::REPSUPLISTOPT(),
                               names::SYSCONSTCLASS::Msg::INCLCHLNQTY(),
                               names::SYSCONSTCLASS::Msg::INCLFREEQTY(),
                               names::SYSCONSTCLASS::Msg::INCLRPLQTY(),
                               names::SYSCONSTCLASS::Msg::ADDTAX(),
                               names::SYSCONSTCLASS::Msg::ADDABT(),
                               names::SYSCONSTCLASS::Msg::LESSRTN(),
                               names::SYSCONSTCLASS::Msg::LESSEXPBRK(),
                               names::SYSCONSTCLASS::Msg::LESSDISC(),
                               names::SYSCONSTCLASS::Msg::PRINTZEROQTY(),
                               names::SYSCONSTCLASS::Msg::PRINTFREEQTY(),
                               names::SYSCONSTCLASS::Msg::PRINTREPLQTY(),
                               names::SYSCONSTCLASS::Msg::NILTRANPROD()};

Value get(const Value& o, const rt::Symbol& name) { return o.is_object() ? rt::access(o, name) : Value(); }
void put(const Value& o, const rt::Symbol& name, const Value& v) {
    if (o.is_object()) rt::assign(o, name, v);
}

std::string pcomp() { return rt::string_or_empty(get(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())); }
std::string const_dbf() { return rt::string_or_empty(get(GOKNCONST, names::KNCONSTCLASS::Msg::CONSTDBF())); }
std::string principal_code() {
    return rt::is_true(get(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP())) ? pcomp() : std::string("1");
}
Value user_set_name() { return Value(pcomp() + "REPCONS.REP"); }
// The users' own sets live in the company's user table, reached through
// the main window.
bool user_sets_available() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

Value row_of(const ReportConstant& c) {
    Value v = c.is_switch ? Value(rt::is_true(get(GOGLOBALCONST, c.setting())))
                          : Value(rt::string_or_empty(get(GOSYSCONST, c.setting())));
    return Value(
        rt::Array{Value(c.stored), v, v, v, Value(c.is_switch ? "L" : "S"), Value(pcomp()), Value("REPCONS.REP")});
}

std::string element_text(const rt::Array& row, size_t i) {
    Value v = row.get(i);
    return v.is_string() ? std::string(v.string_value()) : std::string();
}

}  // namespace

rt::Array REPORTTABARRAY() {
    rt::Array rows;
    for (const ReportConstant& c : kStored) rows.add(row_of(c));
    return rows;
}

void ADDREPPARAMETERS() {
    rt::Array list;
    for (const Value& r : REPORTTABARRAY()) list.add(Value(r.array_value().clone()));
    put(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SYSCONSTARRAY(), Value(list));
}

rt::Array UPDATEREPPARAMETERS(rt::Array rows, bool write) {
    const std::string pp = principal_code();
    if (!settings::knparam_exists()) UPDATEKNSYSPARAMETERS(rt::Array());
    if (!settings::knparam_exists()) return rows;
    std::unique_ptr<settings::ParamTable> t = settings::ParamTable::open();
    if (!t) return rows;
    if (!settings::knparam_cdx_exists() || !t->has_order(names::KNPARAM::Tag::PP_FP()))
        t->create_order(names::KNPARAM::Tag::PP_FP());
    t->set_order(names::KNPARAM::Tag::PP_FP());
    if (rows.size() == 0) {
        ADDREPPARAMETERS();
        Value list = get(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SYSCONSTARRAY());
        if (list.is_array())
            for (const Value& r : list.array_value()) {
                rt::Array copy = r.array_value().clone();
                copy.at(6) = Value(pcomp());
                copy.at(7) = Value(const_dbf());
                rows.add(Value(copy));
            }
    }
    for (const Value& rv : rows) {
        if (!rv.is_array()) continue;
        rt::Array row = rv.array_value();
        const std::string name = rt::upper(element_text(row, 1));
        const std::string type = element_text(row, 5);
        const std::string text = rt::alltrim(CONVERTINTOSTR(row.get(3), type));
        if (t->find(pp, name)) {
            row.at(4) = Value(rt::alltrim(t->value_text()));
            if (write) t->write_value(text);
        } else {
            t->append(const_dbf(), pp, name, text);
            row.at(4) = Value(text);
        }
    }
    return rows;
}

void RESKNREPCONST() {
    if (GOSYSCONST.is_object() && rt::is_method(*GOSYSCONST.object_value(), names::SYSCONSTCLASS::Msg::INITREPCONST()))
        rt::send(GOSYSCONST, names::SYSCONSTCLASS::Msg::INITREPCONST());
    rt::Array rows = UPDATEREPPARAMETERS(REPORTTABARRAY(), false);
    for (const ReportConstant& c : kStored) {
        for (const Value& rv : rows) {
            rt::Array row = rv.array_value();
            if (element_text(row, 1) != c.stored) continue;
            std::string text = element_text(row, 4);
            if (c.is_switch) {
                put(GOSYSCONST, c.setting(), Value(text == "T"));
                put(GOGLOBALCONST, c.setting(), Value(text == "T"));
            } else {
                put(GOSYSCONST, c.setting(), Value(text));
            }
            break;
        }
    }
    // A switch without a row: the system copy follows the working value.
    for (const ReportConstant& c : kStored)
        if (c.is_switch && !settings::knparam_exists())
            put(GOSYSCONST, c.setting(), Value(rt::is_true(get(GOGLOBALCONST, c.setting()))));
    if (GOSYSCONST.is_object() && user_sets_available()) {
        std::vector<Value> names;
        for (const rt::Symbol& n : kUserSet) names.emplace_back(n);
        RESTPARAMSOFCLASSUSER(GOSYSCONST, user_set_name(), rt::Args(names));
    }
    SAVEKNREPCONST();
}

void SAVEKNREPCONST() {
    if (!user_sets_available()) return;
    std::vector<Value> values;
    for (const rt::Symbol& n : kUserSet) values.push_back(get(GOSYSCONST, n));
    SAVEPARAMSUSER(user_set_name(), rt::Args(values));
}

namespace settings {

void register_report_constants() {
    using rt::Args;
    rt::register_function("REPORTTABARRAY", [](Args) { return Value(REPORTTABARRAY()); });
    rt::register_function("ADDREPPARAMETERS", [](Args) {
        ADDREPPARAMETERS();
        return Value();
    });
    rt::register_function("UPDATEREPPARAMETERS", [](Args a) {
        return Value(UPDATEREPPARAMETERS(a[0].is_array() ? a[0].array_value() : rt::Array(), rt::is_true(a[1])));
    });
    rt::register_function("RESKNREPCONST", [](Args) {
        RESKNREPCONST();
        return Value();
    });
    rt::register_function("SAVEKNREPCONST", [](Args) {
        SAVEKNREPCONST();
        return Value();
    });
}

}  // namespace settings
