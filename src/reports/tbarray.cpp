/*
 * Keeps values in a shared rt::Array beside a count of its own; GET, PUT and DEL check a position
 * against that count before touching the array. position_of turns a value that is no number in
 * range into 0, which those checks refuse. Methods that replace the list or change the count first
 * call keep_for_run, so that a stored run can put both back. PUT and SORT change only what the
 * array holds and leave the keeping to it.
 */
#include "reports/tbarray.h"

#include <cmath>

#include "platform/runtime/arrayfuncs.h"
#include "platform/runtime/stored.h"
#include "reports/tbarray.names.h"
#include "util/arrayscan.h"

namespace tbarray_cpp {

// A position as the list takes it: a number cut to a whole number; anything
// else is no position (0).
int64_t position_of(const rt::Value& v) {
    if (!v.is_number()) return 0;
    double d = std::trunc(v.number_value());
    // Written as a negation so that NaN fails it too, and placed before the cast, which is
    // undefined beyond the range of int64_t. 1e12 gives 0.
    if (!(d > -2147483648.0 && d < 2147483648.0)) return 0;
    return static_cast<int64_t>(d);
}

}  // namespace tbarray_cpp

using namespace tbarray_cpp;

TBARRAY::TBARRAY() : ALISTITEMS(rt::Array()) {}

// Must run before the change: the block copies the list handle and the count as they stand, and
// its Ref keeps the object alive until then.
void TBARRAY::keep_for_run() {
    // What the array holds keeps itself (its own mutators); the list and
    // its count are the list's.
    if (rt::stored_keeps(*this) && rt::stored_keeping(this))
        rt::stored_keep(this, [self = rt::Ref<TBARRAY>(this), items = ALISTITEMS, count = NITEMCOUNT] {
            self->ALISTITEMS = items;
            self->NITEMCOUNT = count;
        });
}

rt::Value TBARRAY::INIT(rt::Args) {
    keep_for_run();
    ALISTITEMS = rt::Value(rt::Array());
    NITEMCOUNT = 0;
    return rt::Value(this);
}

bool TBARRAY::CLEAR() {
    keep_for_run();
    ALISTITEMS = rt::Value(rt::Array());
    NITEMCOUNT = 0;
    return true;
}

bool TBARRAY::DEL(const rt::Value& item) {
    // A value that is not found gives 0 from SCAN, which the next check refuses.
    int64_t pos = item.is_number() ? position_of(item) : SCAN(item);
    if (pos < 1 || pos > NITEMCOUNT || !ALISTITEMS.is_array()) return false;
    keep_for_run();
    --NITEMCOUNT;
    rt::Array a = ALISTITEMS.as_array();
    // a shares the list's storage, so the erase and the resize to the lowered count act on the
    // list itself.
    if (static_cast<size_t>(pos) <= a.size()) a.erase(static_cast<size_t>(pos));
    a.resize(static_cast<size_t>(NITEMCOUNT));
    return true;
}

rt::Value TBARRAY::DESTRUCT() {
    keep_for_run();
    // The count stays as it is; GET, PUT and DEL then refuse through their is_array test.
    ALISTITEMS = rt::Value();
    return {};
}

bool TBARRAY::PUT(const rt::Value& index, const rt::Value& value) {
    int64_t pos = position_of(index);
    if (pos < 1 || pos > NITEMCOUNT || !ALISTITEMS.is_array()) return false;
    rt::Array a = ALISTITEMS.as_array();
    if (static_cast<size_t>(pos) > a.size()) return false;  // the array was shrunk behind the list's back
    a.at(static_cast<size_t>(pos)) = value;
    return true;
}

bool TBARRAY::ADD(const rt::Value& value) {
    keep_for_run();
    if (!ALISTITEMS.is_array()) ALISTITEMS = rt::Value(rt::Array());
    ALISTITEMS.as_array().add(value);
    ++NITEMCOUNT;
    return true;
}

rt::Value TBARRAY::GET(const rt::Value& index) const {
    int64_t pos = position_of(index);
    if (pos < 1 || pos > NITEMCOUNT || !ALISTITEMS.is_array()) return {};
    return ALISTITEMS.as_array().get(static_cast<size_t>(pos));
}

int32_t TBARRAY::SCAN(const rt::Value& what) const { return ARRAYSCAN(ALISTITEMS, what); }

const TBARRAY* TBARRAY::plain(const rt::Value& list) {
    if (!list.is_object()) return nullptr;
    static const rt::SameEntries own(static_class(), {::names::TBARRAY::Msg::COUNT()},
                                     {::names::TBARRAY::Msg::COUNT(), ::names::TBARRAY::Msg::GET()});
    rt::Object& o = *list.object_value();
    // A class that replaces COUNT or GET fails here, so its versions are not bypassed.
    if (!own.hold(o)) return nullptr;
    return dynamic_cast<const TBARRAY*>(&o);
}

rt::Value TBARRAY::LASTITEM() const { return GET(rt::Value(NITEMCOUNT)); }

rt::Value TBARRAY::SORT(const rt::Value& start, const rt::Value& count, const rt::Value& order) {
    if (!ALISTITEMS.is_array()) return ALISTITEMS;
    // Without numbers, start is 1 and count is -1, with which asort runs to the end.
    int64_t from = start.is_number() ? position_of(start) : 1;
    int64_t n = count.is_number() ? position_of(count) : -1;
    rt::asort(ALISTITEMS.as_array(), from, n, order);
    return ALISTITEMS;
}

rt::Value TBARRAY::AXIT() { return DESTRUCT(); }

const rt::Class& TBARRAY::static_class() {
    using T = TBARRAY;
    static const rt::Class& c = rt::ClassDef<T>("TBARRAY")
                                    .creatable()
                                    .declared()
                                    // the properties answer as methods too
                                    .build();
    return c;
}
