/*
 * Stores named sets of parameters per user as text in a table. PUTPARAMARR turns each value into a
 * tagged text and joins them, and PUTDESC cuts the result into rows of 80 characters; GETPARAMARR
 * goes the other way through GETDESC and decode_params. SAVEPARAMS, RESTPARAMS and
 * RESTPARAMSOFCLASS match values to variables by position alone, so callers must save and restore
 * in the same order. The parameter calls work for the session's user, while GETDESC and PUTDESC
 * take a user code.
 */
#include "admin/urfile.h"

#include "admin/oldfile.h"
#include "admin/urfile.names.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tabletools.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "util/context.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace URFILESERVER_decl {

constexpr core::FieldDecl kFields[] = {
    {"URCODE", &fsc::CHARACTER5, "Code"},
    {"URFILENAME", &fsc::CHARACTER20, "FILE NAME"},
    {"URDESCISNO", &fsc::NUMERIC3, "DESC ISNO"},
    {"URDESC", &fsc::CHARACTER80, "DESCRIPTION"},
};
// The key keeps the slices of one set together and in order; the padding puts slice 2 ("002")
// before slice 10 ("010").
constexpr core::TagDecl kTags[] = {
    {"UR_CN", "URCODE+Upper(URFILENAME)+Padl(URDESCISNO,3,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"URFILE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace URFILESERVER_decl

namespace {

// Must equal the width of URDESC, as each slice goes into one such field.
constexpr size_t kSlice = 80;
constexpr size_t kMaxData = 999;

// Name and user are padded to the 20 and 5 characters of the tag's parts, and the name is in upper
// case as in the tag, so that the joined key lines up with the index.
std::string set_key(const Value& name) { return rt::padr(rt::upper(rt::string_or_name(name)), 20); }
std::string user_key(const Value& user) { return rt::padr(rt::string_or_name(user), 5); }

// The number must be at most 999; param_to_text cuts the data before calling.
std::string three_digits(size_t n) {
    std::string s = std::to_string(n);
    return std::string(3 - s.size(), '0') + s;
}

}  // namespace

namespace admin {

std::string session_user() {
    return rt::padr(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE())), 5);
}

// Each value becomes a two-letter kind, a three-digit length and the data: true gives "LO001T",
// "abc" gives "ST003abc", 42 gives "LI00242". Arrays, objects and pointers keep just their kind,
// so they come back empty or null. Floats keep four decimals.
std::string param_to_text(const Value& v) {
    std::string kind = "VO", data;
    switch (v.kind()) {
        case rt::Kind::Logical:
            kind = "LO";
            data = v.logical_value() ? "T" : "F";
            break;
        case rt::Kind::String:
            kind = "ST";
            data = std::string(v.string_value());
            break;
        case rt::Kind::Long:
            kind = "LI";
            data = rt::alltrim(rt::str(v, 15));
            break;
        case rt::Kind::Float:
            kind = "FL";
            data = rt::alltrim(rt::str(v, 15, 4));
            break;
        case rt::Kind::Date:
            kind = "DT";
            if (v.date_value() == 0) {
                data = std::string(8, ' ');
            } else {
                rt::Ymd d = rt::day_to_ymd(v.date_value());
                data = rt::strzero(Value(d.year), 4) + rt::strzero(Value(d.month), 2) + rt::strzero(Value(d.day), 2);
            }
            break;
        case rt::Kind::Symbol:
            kind = "SY";
            data = v.symbol_value().name();
            break;
        case rt::Kind::Array:
            kind = "AR";
            break;
        case rt::Kind::Object:
            kind = "OB";
            break;
        case rt::Kind::Pointer:
            kind = "PT";
            break;
        default:
            break;
    }
    // The length has three digits: a longer text keeps its first 999 characters.
    if (data.size() > kMaxData) data.resize(kMaxData);
    return kind + three_digits(data.size()) + data;
}

Value text_to_param(const std::string& kind, const std::string& data) {
    if (kind == "LO") return Value(data == "T");
    if (kind == "ST") return Value(data);
    if (kind == "LI") {
        Value n = rt::val(data);
        double d = n.number_value();
        // A number outside the 32-bit range stays as rt::val returned it, since the cast would be
        // undefined for it.
        if (d >= -2147483648.0 && d <= 2147483647.0) return Value(static_cast<int32_t>(d));
        return n;
    }
    if (kind == "FL") {
        Value n = rt::val(data);
        return Value::number(n.number_value(), 4);
    }
    if (kind == "DT") {
        if (rt::alltrim(data).empty() || data.size() < 8) return Value::empty_date();
        int y = std::atoi(data.substr(0, 4).c_str()), m = std::atoi(data.substr(4, 2).c_str()),
            d = std::atoi(data.substr(6, 2).c_str());
        return Value::date(rt::ymd_to_day(y, m, d));
    }
    if (kind == "SY") return Value(rt::Symbol(data));
    if (kind == "AR") return Value(rt::Array());
    if (kind == "OB") return Value(static_cast<rt::Object*>(nullptr));
    if (kind == "PT") return Value::pointer(nullptr);
    return Value();
}

// Traced on "LO001TST003abc": kind LO with length 1 gives true and moves pos to 6; there ST with
// length 3 gives "abc" and moves it to 14, the end.
rt::Array decode_params(const std::string& text) {
    rt::Array out;
    size_t pos = 0;
    while (pos < text.size()) {
        std::string kind = text.substr(pos, 2);
        std::string len = pos + 2 < text.size() ? text.substr(pos + 2, 3) : std::string();
        size_t n = 0;
        bool digits = len.size() == 3;
        // Without three digits the length counts as 0, which also keeps std::stoi from throwing.
        // The position still grows by 5, so the loop ends on damaged text too, with a default
        // Value added for an unknown kind.
        for (char c : len) digits = digits && c >= '0' && c <= '9';
        if (digits) n = static_cast<size_t>(std::stoi(len));
        std::string data = pos + 5 < text.size() ? text.substr(pos + 5, n) : std::string();
        pos += 5 + n;
        out.add(text_to_param(kind, data));
    }
    return out;
}

}  // namespace admin

Value URFILESERVER::PREINIT(rt::Args a) {
    CNAME = Value("URFILE.DBF");
    return DBFSERVER::PREINIT(a);
}

Value URFILE::PREINIT(rt::Args) {
    SET_PCOMP(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()));
    return URFILESERVER::PREINIT({});
}

Value URFILESERVER::OPEN(rt::Args a) {
    CREATEIFNOTEXIST();
    return DBFSERVER::OPEN(a);
}

Value URFILESERVER::POSTCHANGENEWDBF(rt::Args) {
    admin::take_over_old_rows(*this, "USERFILE.DBF",
                              {Fld::URCODE(), Fld::URFILENAME(), Fld::URDESCISNO(), Fld::URDESC()});
    return Value(true);
}

std::string URFILESERVER::GETDESC(const Value& user, const Value& name) {
    const std::string code = user_key(user), key = set_key(name);
    std::string text;
    // The key leaves out the slice number, so the search aims at the first slice of the set; the
    // loop then checks user and name itself and joins the slices in index order.
    seek(Value(code + key), true);
    while (!eof() && rt::string_or_empty(get(::names::URFILESERVER::Fld::URCODE())) == code &&
           rt::upper(rt::string_or_empty(get(::names::URFILESERVER::Fld::URFILENAME()))) == key) {
        text += rt::string_or_empty(get(::names::URFILESERVER::Fld::URDESC()));
        skip(1);
    }
    return text;
}

// Reuses the rows the set already has, appends what is missing and deletes the surplus. A text of
// 200 characters becomes slices of 80, 80 and 40, numbered 1 to 3; if the set had five rows, 4 and
// 5 are deleted. An empty text skips the writing and leaves only the deleting.
void URFILESERVER::PUTDESC(const Value& user, const Value& name, const std::string& text) {
    const std::string code = user_key(user), key = set_key(name);
    auto ours = [&] {
        return !eof() && rt::string_or_empty(get(::names::URFILESERVER::Fld::URCODE())) == code &&
               rt::upper(rt::string_or_empty(get(::names::URFILESERVER::Fld::URFILENAME()))) == key;
    };
    std::string rest = text;
    int32_t n = 1;
    seek(Value(code + key), true);
    while (!rest.empty()) {
        bool written = true;
        if (!ours()) {
            written = APPEND(Value());
            if (written) {
                put(::names::URFILESERVER::Fld::URCODE(), Value(code));
                put(::names::URFILESERVER::Fld::URFILENAME(), Value(key));
                put(::names::URFILESERVER::Fld::URDESCISNO(), Value(n));
            }
        } else if (RECLOCK(Value())) {
            put(::names::URFILESERVER::Fld::URDESCISNO(), Value(n));
            COMMITANDUNLOCK();
        }
        if (written && RECLOCK(Value())) {
            put(::names::URFILESERVER::Fld::URDESC(), Value(rest.substr(0, kSlice)));
            COMMITANDUNLOCK();
        }
        // Shrinks the text on every round, whether or not a row was written, so that the loop
        // ends.
        rest.erase(0, std::min(kSlice, rest.size()));
        ++n;
        if (!eof()) skip(1);
    }
    // Rows left over from a longer text.
    while (ours()) {
        if (RECLOCK(Value())) {
            delete_record();
            COMMITANDUNLOCK();
        }
        skip(1);
    }
}

rt::Array URFILESERVER::GETPARAMARR(const Value& name) {
    return admin::decode_params(GETDESC(Value(admin::session_user()), Value(rt::upper(rt::string_or_name(name)))));
}

bool URFILESERVER::PUTPARAMARR(const Value& name, const rt::Array& values) {
    std::string text;
    for (const Value& v : values) text += admin::param_to_text(v);
    PUTDESC(Value(admin::session_user()), Value(rt::upper(rt::string_or_name(name))), text);
    return true;
}

Value URFILESERVER::SAVEPARAMS(rt::Args a) {
    rt::Array values;
    // The name is a[0], so the values start at 1; those after the fiftieth are left out, the same
    // limit as in RESTPARAMS.
    for (size_t i = 1; i < a.size() && i <= 50; ++i) values.add(a[i]);
    PUTPARAMARR(a[0], values);
    return Value();
}

bool URFILESERVER::RESTPARAMS(const Value& name, const std::vector<Value*>& variables) {
    rt::Array values = GETPARAMARR(name);
    for (size_t i = 0; i < variables.size() && i < 50; ++i) {
        Value* var = variables[i];
        if (!var || i + 1 > values.size()) continue;
        const Value& saved = values.get(i + 1);
        // A variable that is still nil takes whatever was saved; otherwise the kinds must match,
        // so a saved string does not replace a number. A null pointer is skipped but holds its
        // position.
        if (var->is_nil() || var->kind() == saved.kind()) *var = saved;
    }
    return !values.empty();
}

// Takes the target in a[0], the set's name in a[1] and the symbols from a[2] on, so value 1
// belongs to a[2]. A member is assigned only when its present kind equals the saved one; unlike in
// RESTPARAMS, a nil member is left as it is.
Value URFILESERVER::RESTPARAMSOFCLASS(rt::Args a) {
    rt::Array values = GETPARAMARR(a[1]);
    const Value& target = a[0];
    const size_t symbols = a.size() > 2 ? a.size() - 2 : 0;
    const size_t count = std::min(symbols, values.size());
    for (size_t i = 1; i <= count; ++i) {
        const Value& sym = a[i + 1];
        const Value& saved = values.get(i);
        if (!sym.is_symbol() || saved.is_nil() || !target.is_object()) continue;
        Value current = rt::access(target, sym.symbol_value());
        if (current.kind() == saved.kind()) rt::assign(target, sym.symbol_value(), saved);
    }
    // True means that the set held values, not that a member was changed.
    return Value(!values.empty());
}

const rt::Class& URFILESERVER::static_class() {
    using U = URFILESERVER;
    static const rt::Class& c =
        core::table_class<U>("URFILESERVER", DBFSERVER::static_class(), URFILESERVER_decl::kTable)
            .declared()
            .method("GETDESC",
                    std::function<Value(U&, rt::Args)>([](U& u, rt::Args a) { return Value(u.GETDESC(a[0], a[1])); }))
            .method("PUTDESC", std::function<Value(U&, rt::Args)>([](U& u, rt::Args a) {
                        u.PUTDESC(a[0], a[1], rt::string_or_empty(a[2]));
                        return Value();
                    }))
            .method("GETPARAMARR",
                    std::function<Value(U&, rt::Args)>([](U& u, rt::Args a) { return Value(u.GETPARAMARR(a[0])); }))
            .method("PUTPARAMARR", std::function<Value(U&, rt::Args)>([](U& u, rt::Args a) {
                        // A second argument that is not an array counts as an empty one, which
                        // makes PUTDESC delete the stored rows of the set.
                        return Value(u.PUTPARAMARR(a[0], a[1].is_array() ? a[1].array_value() : rt::Array()));
                    }))
            .method("__GETVALUETOSTR", std::function<Value(U&, rt::Args)>(
                                           [](U&, rt::Args a) { return Value(admin::param_to_text(a[0])); }))
            .method("__GETSTRTOVALUE", std::function<Value(U&, rt::Args)>([](U&, rt::Args a) {
                        // Takes kind and data apart, such as "LI" and "42", not the joined
                        // "LI00242".
                        return admin::text_to_param(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]));
                    }))
            .build();
    return c;
}

const rt::Class& URFILE::static_class() {
    static const rt::Class& c = rt::ClassDef<URFILE>("URFILE", URFILESERVER::static_class()).creatable().declared().build();
    return c;
}
