/*
 * Fills a caller's parameters from a saved set, trying the per-user table first and the
 * report-parameter file second. RESTPARAMSUSER copies its arguments into a vector, lets
 * restore_user_params fill it, and stores the values back by reference only after success.
 */
#include "formats/exchange/restparams.h"

#include <algorithm>

#include "admin/urfile.h"
#include "admin/urfile.names.h"
#include "formats/print/callables.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/files.h"
#include "platform/runtime/object.h"
#include "util/context.h"
#include "util/files.h"
#include "util/names.msg.h"
#include "util/params.h"

namespace formats::exchange {

namespace restparams_cpp {

using rt::Value;

constexpr size_t kMaxParams = 50;

// The user's set, through the per-user table the main window opens (and
// this closes again).
bool from_user_table(const Value& name, std::vector<Value>& params) {
    // No answer, an answer that is not an object, or an object of another class counts as "no user
    // set", so the search goes on to the file.
    std::optional<Value> t =
        rt::try_send(GOMAINWINDOW, names::util::msg::GETURFILETABLE(), {names::URFILESERVER::Tag::UR_CN()});
    if (!t || !t->is_object()) return false;
    auto* table = dynamic_cast<URFILESERVER*>(t->object_value());
    if (!table) return false;
    // The slots point into params, so RESTPARAMS changes the caller's vector directly; it must not
    // be resized while they are in use.
    std::vector<Value*> slots;
    for (Value& p : params) slots.push_back(&p);
    const bool found = table->RESTPARAMS(name, slots);
    table->CLOSE();
    return found;
}

Value RESTPARAMSUSER(rt::Args a) {
    const size_t n = a.size() > 1 ? std::min(a.size() - 1, kMaxParams) : 0;
    // Argument 0 is the name, so parameter i of the vector belongs to argument i + 1.
    std::vector<Value> params(a.begin() + (a.empty() ? 0 : 1), a.begin() + 1 + static_cast<long>(n));
    const bool done = restore_user_params(a[0], params);
    if (done)
        for (size_t i = 0; i < params.size(); ++i) rt::store(a, i + 1, params[i]);
    return Value(done);
}

const Callable kRestParams[] = {{"RESTPARAMSUSER", &RESTPARAMSUSER, 1 + kMaxParams}};

}  // namespace restparams_cpp

bool restore_user_params(const rt::Value& name, std::vector<rt::Value>& params) {
    using namespace restparams_cpp;
    if (params.size() > kMaxParams) params.resize(kMaxParams);
    if (from_user_table(name, params)) return true;
    const std::string file = DEFAULTDIR(name, Value(), Value("REP"));
    if (rt::find_file(file).empty()) return false;
    // The file is read into fresh NIL values, so what the caller passed has no influence on the
    // result.
    std::vector<Value> values(kMaxParams);
    std::vector<Value*> slots;
    for (Value& v : values) slots.push_back(&v);
    RESTPARAMSREP(Value(file), slots);
    for (size_t i = 0; i < params.size(); ++i) params[i] = values[i];
    return true;
}

void register_restparams() { add_callables(restparams_cpp::kRestParams); }

}  // namespace formats::exchange
