/*
 * Makes the format store reachable by name and through FORMAT objects. The adapters take
 * positional arguments, pass them to the typed function of the same name and wrap its answer in a
 * Value; those with by-reference results also write these back into their argument slots.
 * register_store hands the adapter table to add_callables, then attaches methods and a creation
 * hook to the FORMAT class.
 */
#include "formats/store/store.h"

#include <string>

#include "core/dbfserver.names.h"
#include "core/names.msg.h"
#include "formats/names.msg.h"
#include "formats/print/callables.h"
#include "formats/store/doctypes.h"
#include "formats/store/loader.h"
#include "formats/store/splitting.h"
#include "formats/store/writer.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "settings/format.h"

using rt::Value;

namespace formats {

namespace store_cpp {

Value fn_UPDATEFORMAT(rt::Args a) { return Value(UPDATEFORMAT(a[0], a[1], a[2], a[3])); }

Value fn_UPDATEFMTFILE(rt::Args a) { return Value(UPDATEFMTFILE(a[0], a[1], a[2], a[3], a[4])); }

Value fn_LOADONEFORMAT(rt::Args a) { return Value(LOADONEFORMAT(a[0], a[1], a[2], a[3], a[4], a[5])); }

Value fn_MYAT(rt::Args a) {
    std::string found;
    const size_t at = MYAT(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), found);
    // Slots count from zero, so the text found goes back into the caller's third argument.
    rt::store(a, 2, Value(found));
    return Value(static_cast<int32_t>(at));
}

Value fn_MYFUNNAME(rt::Args a) {
    std::string before, delimiter;
    const std::string name = MYFUNNAME(rt::string_or_empty(a[0]), before, delimiter);
    rt::store(a, 1, Value(before));
    rt::store(a, 2, Value(delimiter));
    return Value(name);
}

// Slots 1 and 6 carry text in and out and slot 3 is a flag that is only read; the other slots are
// pure outputs, whose incoming values are ignored.
Value fn_MYLOADONEEXP(rt::Args a) {
    std::string prefix, separator, group, opening;
    std::string text = rt::string_or_empty(a[1]);
    std::string closing = rt::string_or_empty(a[6]);
    const std::string inner = MYLOADONEEXP(prefix, text, group, rt::is_true(a[3]), separator, opening, closing);
    rt::store(a, 0, Value(prefix));
    rt::store(a, 1, Value(text));
    rt::store(a, 2, Value(group));
    rt::store(a, 4, Value(separator));
    rt::store(a, 5, Value(opening));
    // Left as it was when no bracketed part was taken.
    if (closing != rt::string_or_empty(a[6])) rt::store(a, 6, Value(closing));
    return Value(inner);
}

// The number equals the argument slots the adapter indexes: fn_MYLOADONEEXP reaches a[6], so it
// carries 7. Change the two together.
const Callable kStoreFunctions[] = {
    {"UPDATEFORMAT", &fn_UPDATEFORMAT, 4},   {"UPDATEFMTFILE", &fn_UPDATEFMTFILE, 5},
    {"LOADONEFORMAT", &fn_LOADONEFORMAT, 6}, {"MYAT", &fn_MYAT, 3},
    {"MYFUNNAME", &fn_MYFUNNAME, 3},         {"MYLOADONEEXP", &fn_MYLOADONEEXP, 7},
};

}  // namespace store_cpp

void register_store() {
    using namespace store_cpp;
    add_callables(kStoreFunctions);
    rt::Class& cls = const_cast<rt::Class&>(FORMAT::static_class());
    cls.add_method(names::formats::msg::GETFMTSR(), [](rt::Object&, rt::Args) { return Value(format_types()); });
    // The cast relies on the method being attached to FORMAT's own class, which makes the receiver
    // a FORMAT.
    cls.add_method(names::formats::msg::GETFMTBLOCKS(),
                   [](rt::Object& o, rt::Args a) { return Value(format_blocks_of(static_cast<FORMAT&>(o), a[0])); });
    cls.add_method(names::DBFSERVER::Msg::POSTCHANGE(), [](rt::Object& o, rt::Args a) {
        return Value(format_table_upgraded(static_cast<FORMAT&>(o), a[0]));
    });
    FORMAT::set_created(&format_table_created);
}

}  // namespace formats
