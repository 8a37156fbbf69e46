/*
 * Makes the corruption scans callable by name from the runtime and hangs the check and removal
 * commands on the command class and the main window. A call by name enters by_name, which picks
 * the table, findings text and findings array out of the argument list, runs a small adapter that
 * fetches whatever else its scan needs, and stores the text back. register_corruption ties each
 * name to its adapter and argument places, once per process. add_corruption_commands runs that
 * registration first, then adds the commands and the window's forwarders, which create a command
 * object for each call.
 */
#include "admin/corruption/register.h"

#include <mutex>
#include <string>

#include "admin/corruption/datacheck.h"
#include "admin/corruption/names.msg.h"
#include "admin/corruption/packingnotes.h"
#include "admin/corruption/removal.h"
#include "admin/corruption/renumber.h"
#include "admin/corruption/scans.h"
#include "core/dbfserver.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/register.h"

using rt::Value;

namespace corruption {

namespace register_cpp {

// A scan by name: its table, findings text and findings array at the
// argument places given; the text handed back through its argument when it
// was passed by reference, rows appended to the caller's array.
using Body = bool (*)(DBFSERVER&, std::string&, rt::Array&, rt::Args);

// The argument places are template parameters, so each instantiation is a plain function whose
// address can be registered without a closure. With <0, 2, 4, checkcorruptioninsales> the table is
// a[0], the text a[2] and the rows a[4], while a[3] and a[5] are left for the adapter, which gets
// the whole argument list.
template <size_t T, size_t X, size_t R, Body B>
Value by_name(rt::Args a) {
    // An object of another class makes the cast yield null just as a non-object does: the answer
    // is then FALSE, with the caller's text and array untouched.
    auto* t = a[T].is_object() ? dynamic_cast<DBFSERVER*>(a[T].object_value()) : nullptr;
    if (!t) return Value(false);
    // The scan works on a local string, so the caller's variable changes only at the store below;
    // a scan that throws leaves it as it was.
    std::string text = rt::string_or_empty(a[X]);
    // Without an array argument the rows go into a temporary that is dropped on return, and the
    // caller is left with the text and the result.
    rt::Array rows = a[R].is_array() ? a[R].array_value() : rt::Array();
    const bool found = B(*t, text, rows, a);
    // Stored whether or not the scan answered true, since the text may matter in both cases.
    rt::store(a, X, Value(text));
    return Value(found);
}

// Anything but a number counts as 0, so a scan that takes a kind gets a defined value even when
// the caller gave something else.
int kind(rt::Args a, size_t i) { return a[i].is_number() ? static_cast<int>(a[i].as_int()) : 0; }

// The codes of a master passed as an argument (none when it is not a table).
Codes codes_arg(rt::Args a, size_t i, const rt::Symbol& field) {
    // A master that is not a table gives an empty set of codes rather than an error, and the scan
    // still runs with that empty set.
    auto* t = a[i].is_object() ? dynamic_cast<DBFSERVER*>(a[i].object_value()) : nullptr;
    if (!t) return {};
    // The master belongs to the caller, so its record number is kept before the codes are read and
    // the table is moved back to it afterwards.
    const long at = t->recno();
    Codes c = codes_of(*t, field);
    t->go_to(at);
    return c;
}

// Adapters like this one exist to give every scan the Body signature; the unnamed last parameter
// shows that the scan needs nothing beyond table, text and rows.
bool checkcorruptioninproduct(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINPRODUCT(t, x, r);
}
bool checkcorruptioninbatch(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINBATCH(t, x, r);
}
bool checkcorruptionincustomer(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINCUSTOMER(t, x, r);
}
bool checkcorruptioninsupplier(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINSUPPLIER(t, x, r);
}
bool checkcorruptioninstock(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINSTOCK(t, x, r);
}
// The kind is read from a[4], right after the rows at a[3]; it has to move along if the places
// given at the registration change.
bool checkcorruptionincrdrdtl(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args a) {
    return CHECKCORRUPTIONINCRDRDTL(t, x, r, kind(a, 4));
}
bool checkcorruptionincrdrhdr(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args a) {
    return CHECKCORRUPTIONINCRDRHDR(t, x, r, kind(a, 4));
}
// This scan takes a logical at a[3], between the text at a[2] and the rows at a[4], which pushes
// the kind to a[5].
bool checkcorruptioninsales(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args a) {
    return CHECKCORRUPTIONINSALES(t, x, rt::is_true(a[3]), r, kind(a, 5));
}
bool checkcorruptioninpurchase(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args a) {
    return CHECKCORRUPTIONINPURCHASE(t, x, r, kind(a, 4));
}
bool checkcorruptioninpackinghdr(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINPACKINGHDR(t, x, r);
}
bool checkcorruptioninpackingdtl(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINPACKINGDTL(t, x, r);
}
bool checkcorruptioninchlnhdr(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINCHLNHDR(t, x, r);
}
bool checkcorruptioninaccount(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINACCOUNT(t, x, r);
}
bool checkcorruptioningrledger(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINGRLEDGER(t, x, r);
}
bool checkcorruptioninvheader(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINVHEADER(t, x, r);
}
bool checkcorruptioninglpart(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINGLPART(t, x, r);
}
bool checkcorruptioninlink(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINLINK(t, x, r);
}
// Here a[1], which by_name passes over with <0, 2, 3>, is the product master; its PDCODE values
// are collected before the scan starts.
bool checkcorruptionincstock(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args a) {
    return CHECKCORRUPTIONINCSTOCK(t, codes_arg(a, 1, names::PRODUCT::Fld::PDCODE()), x, r);
}
bool checkcorruptionincsales(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINCSALES(t, x, r);
}
// Same layout as the stock scan above, with the supplier master at a[1] and its SUCODE values.
bool checkcorruptionincpurchase(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args a) {
    return CHECKCORRUPTIONINCPURCHASE(t, codes_arg(a, 1, names::SUPPLIER::Fld::SUCODE()), x, r);
}
bool checkcorruptioninccrdrhdr(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINCCRDRHDR(t, x, r);
}
bool checkcorruptioninccrdrdtl(DBFSERVER& t, std::string& x, rt::Array& r, rt::Args) {
    return CHECKCORRUPTIONINCCRDRDTL(t, x, r);
}

}  // namespace register_cpp
using namespace register_cpp;

// Later calls return at once and concurrent ones wait for the first. If a registration throws,
// call_once leaves the flag unset, so the next call runs the whole list again.
void register_corruption() {
    static std::once_flag once;
    std::call_once(once, [] {
        tables::register_classes();
        register_note_conversion_functions();
        register_renumber_functions();
        // Takes a single string and no table, so it goes in directly instead of through by_name.
        rt::register_function("CHECKSTRCURR",
                              [](rt::Args a) { return Value(CHECKSTRCURR(rt::string_or_empty(a[0]))); });
        rt::register_function("CHECKCORRUPTIONINPRODUCT", &by_name<0, 1, 2, checkcorruptioninproduct>);
        // The one scan whose table is not the first argument: table a[1], text a[2], rows a[3].
        rt::register_function("CHECKCORRUPTIONINBATCH", &by_name<1, 2, 3, checkcorruptioninbatch>);
        rt::register_function("CHECKCORRUPTIONINCUSTOMER", &by_name<0, 1, 2, checkcorruptionincustomer>);
        rt::register_function("CHECKCORRUPTIONINSUPPLIER", &by_name<0, 1, 2, checkcorruptioninsupplier>);
        rt::register_function("CHECKCORRUPTIONINSTOCK", &by_name<0, 2, 3, checkcorruptioninstock>);
        rt::register_function("CHECKCORRUPTIONINCRDRDTL", &by_name<0, 2, 3, checkcorruptionincrdrdtl>);
        rt::register_function("CHECKCORRUPTIONINCRDRHDR", &by_name<0, 2, 3, checkcorruptionincrdrhdr>);
        rt::register_function("CHECKCORRUPTIONINSALES", &by_name<0, 2, 4, checkcorruptioninsales>);
        rt::register_function("CHECKCORRUPTIONINPURCHASE", &by_name<0, 2, 3, checkcorruptioninpurchase>);
        rt::register_function("CHECKCORRUPTIONINPACKINGHDR", &by_name<0, 2, 3, checkcorruptioninpackinghdr>);
        rt::register_function("CHECKCORRUPTIONINPACKINGDTL", &by_name<0, 2, 3, checkcorruptioninpackingdtl>);
        rt::register_function("CHECKCORRUPTIONINCHLNHDR", &by_name<0, 2, 3, checkcorruptioninchlnhdr>);
        rt::register_function("CHECKCORRUPTIONINACCOUNT", &by_name<0, 1, 2, checkcorruptioninaccount>);
        rt::register_function("CHECKCORRUPTIONINGRLEDGER", &by_name<0, 2, 3, checkcorruptioningrledger>);
        rt::register_function("CHECKCORRUPTIONINVHEADER", &by_name<0, 2, 3, checkcorruptioninvheader>);
        rt::register_function("CHECKCORRUPTIONINGLPART", &by_name<0, 2, 3, checkcorruptioninglpart>);
        rt::register_function("CHECKCORRUPTIONINLINK", &by_name<0, 2, 3, checkcorruptioninlink>);
        rt::register_function("CHECKCORRUPTIONINCSTOCK", &by_name<0, 2, 3, checkcorruptionincstock>);
        rt::register_function("CHECKCORRUPTIONINCSALES", &by_name<0, 1, 2, checkcorruptionincsales>);
        rt::register_function("CHECKCORRUPTIONINCPURCHASE", &by_name<0, 2, 3, checkcorruptionincpurchase>);
        rt::register_function("CHECKCORRUPTIONINCCRDRHDR", &by_name<0, 1, 2, checkcorruptioninccrdrhdr>);
        rt::register_function("CHECKCORRUPTIONINCCRDRDTL", &by_name<0, 1, 2, checkcorruptioninccrdrdtl>);
    });
}

// May be called again for the same classes, because each method is added only when find_method
// does not know it. The const_casts rest on the class objects not being declared const themselves;
// changing such an object would be undefined.
void add_corruption_commands(const rt::Class& main_window, const rt::Class& command_class) {
    register_corruption();
    auto& main = const_cast<rt::Class&>(main_window);
    auto& commands = const_cast<rt::Class&>(command_class);
    if (!commands.find_method(names::admin_corruption::msg::CHECKCORRUPTION()))
        commands.add_method(names::admin_corruption::msg::CHECKCORRUPTION(), [](rt::Object&, rt::Args a) {
            // An argument that is not a string is turned into an empty string here, so
            // CHECKCORRUPTION is handed a string in every case.
            return Value(CHECKCORRUPTION(a[0].is_string() ? std::string(a[0].string_value()) : std::string()));
        });
    // Both arguments go on as they came: REMOVECORRUPTION and the removal below it do their own
    // checking of the selection and the table name.
    if (!commands.find_method(names::admin_corruption::msg::REMOVECORRUPTION()))
        commands.add_method(names::admin_corruption::msg::REMOVECORRUPTION(),
                            [](rt::Object&, rt::Args a) { return Value(REMOVECORRUPTION(a[0], a[1])); });
    // The forwarders answer the check's result: the open checks quit the
    // program on TRUE.
    const rt::Symbol cls(command_class.name());
    // The closures outlive this function, so the class symbol and the command name are captured by
    // value.
    for (rt::Symbol name :
         {names::admin_corruption::msg::CHECKCORRUPTION(), names::admin_corruption::msg::REMOVECORRUPTION()})
        if (!main.find_method(name))
            main.add_method(name, [cls, name](rt::Object& m, rt::Args a) {
                // A fresh command object is made for each call; if the class cannot be created the
                // answer is FALSE and nothing is sent.
                rt::Ref<rt::Object> o = rt::try_create(cls);
                if (!o) return Value(false);
                // The object is handed to the window only if the window has a CALLCLASS access;
                // either way the local reference keeps it alive until the send has returned.
                if (rt::is_access(m, names::admin_corruption::msg::CALLCLASS()))
                    rt::assign(m, names::admin_corruption::msg::CALLCLASS(), Value(o));
                // Whatever the command returns is reduced to a logical.
                return Value(rt::is_true(rt::send(*o, name, a)));
            });
}

}  // namespace corruption
