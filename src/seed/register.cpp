/*
 * Publishes the seed routines to the runtime's table of functions, so that they can be called by
 * name with runtime values. Routines without parameters share one template wrapper; the others get
 * a lambda that unpacks the arguments.
 */
#include "seed/register.h"

#include <mutex>

#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "seed/brands.h"
#include "seed/generics.h"
#include "seed/locseries.h"
#include "seed/products.h"
#include "tables/register.h"

using rt::Value;

namespace seed {

namespace register_cpp {

// The routine is a template argument, so each instance is a plain function with its own address
// and carries no state. Arguments passed by the caller are ignored.
template <bool (*F)()>
Value call(rt::Args) {
    return Value(F());
}

}  // namespace register_cpp
using namespace register_cpp;

void register_seeds() {
    // Repeated or simultaneous calls register once. If the registration throws, the flag stays
    // unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        tables::register_classes();
        rt::register_function("CREATSCHEDULE", &call<CREATSCHEDULE>);
        rt::register_function("UPDGENMASTER", &call<UPDGENMASTER>);
        rt::register_function("UPDBRAND", &call<UPDBRAND>);
        rt::register_function("UPDBRAND2", &call<UPDBRAND2>);
        rt::register_function("UPDBRAND3", &call<UPDBRAND3>);
        rt::register_function("UPDBRAND4", &call<UPDBRAND4>);
        rt::register_function("UPDBRANDMAS", &call<UPDBRANDMAS>);
        rt::register_function("UPDATEFROMBRAND", &call<UPDATEFROMBRAND>);
        // The three tables are handed on as runtime values, since UPDATEPRODUCT resolves them to
        // table servers itself.
        rt::register_function("UPDATEPRODUCT", [](rt::Args a) { return Value(UPDATEPRODUCT(a[0], a[1], a[2])); });
        rt::register_function("UPDATESERIESLOCATION", &call<UPDATESERIESLOCATION>);
        rt::register_function("FILLSERIESLOCATION", [](rt::Args a) {
            return Value(FILLSERIESLOCATION(rt::string_or_empty(a[0]), rt::is_true(a[1])));
        });
        rt::register_function("GETLOCNAME", [](rt::Args a) { return Value(GETLOCNAME(rt::string_or_empty(a[0]))); });
        rt::register_function("UPDBHLOCATION", [](rt::Args a) { return Value(UPDBHLOCATION(rt::string_or_empty(a[0]))); });
    });
}

}  // namespace seed
