#include "core/regsetup.h"

#include "platform/os/registry.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/strfuncs.h"
#include "util/files.h"

namespace core {

rt::Value REGSETUP::INIT(rt::Args a) {
    std::string s = rt::string_or_empty(a[0]);
    section_ = s.empty() ? "EMail" : s;
    return rt::Value(this);
}

std::string REGSETUP::QUERYSTRING(const rt::Value& name) const {
    return os::registry::get_string(section_, rt::string_or_empty(name));
}

int64_t REGSETUP::QUERYINT(const rt::Value& name) const {
    long v = os::registry::get_int(section_, rt::string_or_empty(name));
    return static_cast<int64_t>(static_cast<uint32_t>(v));
}

rt::Value REGSETUP::QUERYVALUE(const rt::Value& name) const {
    int64_t n = QUERYINT(name);
    if (n != 0) return rt::Value(n);
    return rt::Value(QUERYSTRING(name));
}

bool REGSETUP::SETSTRING(const rt::Value& name, const rt::Value& value) {
    return os::registry::set_string(section_, rt::string_or_empty(name), rt::string_or_empty(value)).ok();
}

bool REGSETUP::SETINT(const rt::Value& name, const rt::Value& value) {
    int64_t n = value.is_number() ? static_cast<int64_t>(value.number_value()) : 0;
    return os::registry::set_int(section_, rt::string_or_empty(name), static_cast<long>(static_cast<uint32_t>(n)))
        .ok();
}

const rt::Class& REGSETUP::static_class() {
    using R = REGSETUP;
    static const rt::Class& c = rt::ClassDef<R>("REGSETUP").creatable().declared().build();
    return c;
}

// ---- TIMECHECKER -----------------------------------------------------------

rt::Value TIMECHECKER::INIT(rt::Args) {
    ATIMES = rt::Value(rt::Array());
    ADDTIME(rt::Value("Starting Timer"));
    return rt::Value(this);
}

bool TIMECHECKER::ADDTIME(const rt::Value& label) {
    if (!ATIMES.is_array()) ATIMES = rt::Value(rt::Array());
    ATIMES.as_array().add(rt::Value(rt::Array{rt::Value(rt::time_of_day()), rt::Value(rt::string_or_text(label))}));
    return true;
}

bool TIMECHECKER::PRINT(const rt::Value& file) {
    ADDTIME(rt::Value("Ending Timer"));
    // Without a file, or when it cannot be made, the times are dropped
    // quietly: the recorder is a developer's tool and shows nothing.
    if (file.is_string() && !rt::alltrim(file.as_string()).empty()) {
        std::string path = DEFAULTDIR(file, rt::Value(), rt::Value(".PRN"));
        int h = rt::file_create(path);
        if (h >= 0) {
            for (const rt::Value& row : ATIMES.as_array()) {
                rt::Array r = row.as_array();
                rt::file_write(h, rt::string_or_empty(r.get(1)) + "  : " + rt::string_or_empty(r.get(2)) + "\r\n");
            }
            rt::file_close(h);
        }
    }
    ATIMES = rt::Value(rt::Array());
    return true;
}

const rt::Class& TIMECHECKER::static_class() {
    using T = TIMECHECKER;
    static const rt::Class& c = rt::ClassDef<T>("TIMECHECKER").creatable().declared().build();
    return c;
}

}  // namespace core
