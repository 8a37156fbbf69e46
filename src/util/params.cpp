#include "util/params.h"

#include <algorithm>

#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/object.h"
#include "util/context.h"
#include "util/files.h"
#include "util/names.msg.h"
#include "util/names.tag.h"
#include "util/names.upper.h"
#include "util/savefile.h"

namespace {

constexpr size_t kMaxValues = 50;
constexpr size_t kMaxVariables = 200;

std::string rep_path(const rt::Value& name) { return DEFAULTDIR(name, rt::Value(), rt::Value("REP")); }

// The values of the report-parameter file, in record order; empty when there is no file.
std::vector<rt::Value> file_values(const rt::Value& name) {
    std::vector<rt::Value> values;
    std::string path = rep_path(name);
    if (rt::find_file(path).empty()) return values;
    for (const rt::Value& pair : RESTOREFILE(rt::Value(path)))
        values.push_back(pair.is_array() ? pair.array_value().get(2) : rt::Value());
    return values;
}

// The per-user parameter table, opened on the order "UR_CN".
rt::Ref<rt::Object> user_table() {
    rt::Value t = rt::send(GOMAINWINDOW, names::util::msg::GETURFILETABLE(), {names::util::tag::UR_CN()});
    if (!t.is_object() || !t.object_value() ||
        !rt::is_instance_of(*t.object_value(), names::util::upper::URFILESERVER())) {
        rt::Error e = rt::Error::arg("GETURFILETABLE", {t}, "Argument error: object of class URFILESERVER expected");
        throw e;
    }
    return t.as_object();
}

void close_table(rt::Object& t) { rt::send(t, names::util::msg::CLOSE()); }

// Both values are of one kind as the program tells kinds apart (long and
// float numbers are both numbers).
bool same_kind(const rt::Value& a, const rt::Value& b) { return rt::kind_letter(a.kind()) == rt::kind_letter(b.kind()); }

}  // namespace

bool SAVEPARAMSREP(const rt::Value& name, rt::Args values) {
    std::vector<rt::Value> all(kMaxValues);
    std::copy_n(values.begin(), std::min(values.size(), kMaxValues), all.begin());
    SAVEFILE(rt::Value(rep_path(name)), rt::Args(all));
    return true;
}

bool RESTPARAMSREP(const rt::Value& name, const std::vector<rt::Value*>& variables) {
    std::vector<rt::Value> values = file_values(name);
    const size_t n = std::min({values.size(), variables.size(), kMaxVariables});
    for (size_t i = 0; i < n; ++i)
        if (variables[i]) *variables[i] = values[i];
    return true;
}

bool SAVEPARAMSUSER(const rt::Value& name, rt::Args values) {
    rt::Ref<rt::Object> t = user_table();
    std::vector<rt::Value> args{name};
    args.insert(args.end(), values.begin(), values.begin() + static_cast<long>(std::min(values.size(), kMaxValues)));
    rt::send(*t, names::util::msg::SAVEPARAMS(), rt::Args(args));
    close_table(*t);
    return true;
}

bool RESTPARAMSOFCLASSUSER(const rt::Value& window, const rt::Value& name, rt::Args symbols) {
    const size_t nsym = std::min(symbols.size(), kMaxValues);
    rt::Ref<rt::Object> t = user_table();
    std::vector<rt::Value> args{window, name};
    args.insert(args.end(), symbols.begin(), symbols.begin() + static_cast<long>(nsym));
    rt::Value found = rt::send(*t, names::util::msg::RESTPARAMSOFCLASS(), rt::Args(args));
    close_table(*t);
    const bool had_set = found.is_logical() && found.logical_value();
    if (had_set) return true;

    std::vector<rt::Value> values = file_values(name);
    const size_t n = std::min(values.size(), nsym);
    for (size_t i = 0; i < n; ++i) {
        const rt::Value& sym = symbols[i];
        if (!sym.is_symbol() || values[i].is_nil()) continue;
        rt::Value current = rt::access(window, sym.symbol_value());
        if (same_kind(current, values[i])) rt::assign(window, sym.symbol_value(), values[i]);
    }
    return false;
}
