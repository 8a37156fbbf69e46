#include "util/arrayscan.h"

#include <cmath>

#include "platform/runtime/block.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"

namespace {

// A number argument as a whole number, kept within a range that cannot overflow.
int64_t whole(const rt::Value& v) {
    double d = std::trunc(v.number_value());
    if (!(d > -4e18)) return -4000000000000000000LL;
    if (d > 4e18) return 4000000000000000000LL;
    return static_cast<int64_t>(d);
}

}  // namespace

int32_t ARRAYSCAN(const rt::Value& array, const rt::Value& search, const rt::Value& start, const rt::Value& count) {
    if (!array.is_array()) return 0;
    rt::Array a = array.array_value();
    const int64_t len = static_cast<int64_t>(a.size());
    if (len == 0) return 0;

    int64_t n = count.is_number() ? whole(count) : len;
    int64_t pos;
    if (start.is_number()) {
        pos = whole(start);
        if (pos > len) return 0;
        if (pos < 1) return 0;  // there is no element before the first
    } else {
        pos = n < 0 ? len : 1;
    }
    const bool backward = n < 0;
    if (backward) n = -n;

    enum class How { Block, Exact, Plain };
    const How how = search.is_block() ? How::Block : rt::settings().exact ? How::Exact : How::Plain;
    auto matches = [&](const rt::Value& element) {
        switch (how) {
            case How::Block: {
                rt::Value r = rt::eval(search, {element});
                return r.is_logical() && r.logical_value();
            }
            case How::Exact: return rt::exact_equal(element, search);
            case How::Plain: return rt::equal(element, search);
        }
        return false;
    };

    const int64_t step = backward ? -1 : 1;
    for (int64_t i = pos; backward ? i >= 1 : i <= len; i += step) {
        if (n == 0) return 0;
        if (matches(a.get(static_cast<size_t>(i)))) return static_cast<int32_t>(i);
        --n;
    }
    return 0;
}
