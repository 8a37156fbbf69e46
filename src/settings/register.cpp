#include "settings/register.h"

#include <mutex>

#include "core/register.h"
#include "declared_classes/settings.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "settings/colour.h"
#include "settings/edconst.h"
#include "settings/format.h"
#include "settings/inifile.h"
#include "settings/knparam.h"
#include "settings/paramtable.h"
#include "settings/paramtext.h"
#include "settings/printer.h"
#include "settings/repconst.h"
#include "settings/rezu.h"
#include "settings/sysconst.h"
#include "settings/version.h"

namespace settings {

namespace {

using rt::Args;
using rt::Value;

void register_all() {
    core::register_classes();
    declared_classes::register_settings();
    register_edition_constants();
    register_report_constants();

    auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };
    reg("ENCRYPT2", [](Args a) { return Value(ENCRYPT2(a[0].as_string("ENCRYPT2"), rt::is_true(a[1]))); });
    reg("CONVERTINTOSTR", [](Args a) {
        return Value(CONVERTINTOSTR(a[0], a[1].is_string() ? a[1].string_value() : std::string_view()));
    });
    reg("CVERSION2CVERID", [](Args a) {
        std::string prefix;
        Value id(CVERSION2CVERID(a[0].as_string("CVERSION2CVERID"), &prefix));
        rt::store(a, 1, Value(prefix));
        return id;
    });
    reg("CHKVERINFO", [](Args a) { return Value(CHKVERINFO(a[0].as_string("CHKVERINFO"))); });
    reg("KNPARAMCREATEORDER", [](Args) { return Value(KNPARAMCREATEORDER()); });

    // Rezu settings
    reg("FASTTABARRAY", [](Args) { return Value(FASTTABARRAY()); });
    reg("ADDFASTPARAMETERS", [](Args) { return Value(ADDFASTPARAMETERS()); });
    reg("GETFASTPARAM", [](Args) { return Value(GETFASTPARAM()); });
    reg("UPDATEFASTPARAMETERS", [](Args a) {
        return Value(
            UPDATEFASTPARAMETERS(a[0].is_array() ? a[0].array_value() : rt::Array(), !a.has(1) || rt::is_true(a[1])));
    });
    reg("SAVEFASTPARAM", [](Args) { return Value(SAVEFASTPARAM()); });
    reg("SAVEFASTCONST", [](Args a) {
        SAVEFASTCONST(!a.has(0) || rt::is_true(a[0]));
        return Value();
    });
    reg("RESFASTCONST", [](Args a) {
        RESFASTCONST(a[0]);
        return Value();
    });

    // Printer settings
    reg("RESPRNCONST", [](Args a) { return Value(RESPRNCONST(a[0])); });
    reg("RESTDOSZEROTEAR", [](Args) { return Value(RESTDOSZEROTEAR()); });
    reg("SAVEPRNCONST", [](Args a) { return Value(SAVEPRNCONST(a[0], !a.has(1) || rt::is_true(a[1]))); });
    reg("SAVEPRNPARAM", [](Args a) { return Value(SAVEPRNPARAM(a[0])); });
    reg("PRNTABARRAY", [](Args a) { return Value(PRNTABARRAY(a[0])); });
    reg("UPDATEPRNPARAMETERS", [](Args a) {
        return Value(
            UPDATEPRNPARAMETERS(a[0].is_array() ? a[0].array_value() : rt::Array(), !a.has(1) || rt::is_true(a[1])));
    });
    reg("GETPRNPARAM", [](Args a) { return Value(GETPRNPARAM(a[0])); });

    // Colour scheme
    reg("RESCOLORCONST", [](Args a) {
        RESCOLORCONST(a[0]);
        return Value();
    });
    reg("SAVECOLORCONST", [](Args) {
        SAVECOLORCONST();
        return Value();
    });
}

}  // namespace

void register_library() {
    static std::once_flag once;
    std::call_once(once, register_all);
}

}  // namespace settings
