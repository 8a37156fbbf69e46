/*
 * Defines the core's shared globals, NIL until assigned, and reads settings through
 * util::setting_of.
 */
#include "core/context.h"

#include "platform/runtime/object.h"
#include "util/context.h"

rt::Value GOKNCONST;
rt::Value GOQXCONST;
rt::Value GOCURCOMPANY;
rt::Value GOGLOBALTABLE;

namespace core {

rt::Value setting(const rt::Value& holder, rt::Symbol name, const rt::Value& fallback) {
    return util::setting_of(holder, name, fallback);
}

bool flag(const rt::Value& holder, rt::Symbol name) {
    rt::Value v = setting(holder, name, rt::Value(false));
    // A setting that is not logical, such as the number 1, gives false.
    return v.is_logical() && v.logical_value();
}

}  // namespace core
