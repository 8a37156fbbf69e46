#include "app/openhooks.h"

#include <optional>
#include <string>

#include "app/agent.h"
#include "app/commands.h"
#include "app/eregistration.h"
#include "app/mainwindow.h"
#include "app/names.msg.h"
#include "app/online.h"
#include "app/onlinecommands.h"
#include "app/syncjobs.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/names.upper.h"
#include "util/context.h"

using rt::Value;

// The version-table readings of the company-open checks.
namespace opencheck_parts {
long long six(const std::string& id);
std::optional<std::string> last_version(const char* package);
std::string running_id();
}  // namespace opencheck_parts

namespace app {

namespace {

// The component objects of the global settings object and the component
// each one stands for.
struct Component {
    rt::Symbol field;
    const char* prog_id;
};

const Component* components(size_t& n) {
    static const Component list[] = {{names::GLOBALCONSTCLASS::Msg::OAPPEDEMTDUPLOADS(), "RUR.OVORuzeDarerav"},
                                     {names::GLOBALCONSTCLASS::Msg::OAPPEDE2DPCO(), "VOR2.DPCO"},
                                     {names::GLOBALCONSTCLASS::Msg::OAPPEDE2INOICES(), "VOR2.Invoices"},
                                     {names::GLOBALCONSTCLASS::Msg::OAPPEDE2ORDERS(), "VOR2.Orders"},
                                     {names::GLOBALCONSTCLASS::Msg::OAPPEDE2UPCMAPPING(), "VOR2.UPCMapping"},
                                     {names::GLOBALCONSTCLASS::Msg::OAPPEDE2VERSION(), "VOR2.Version"},
                                     {names::GLOBALCONSTCLASS::Msg::OANALYSIS(), "Analysis.ShowReport"},
                                     {names::GLOBALCONSTCLASS::Msg::ODIRIVOZI(), "DirIvozi.VatForm"}};
    n = sizeof list / sizeof list[0];
    return list;
}

}  // namespace

bool RUNDLLS(bool unregister) {
    if (!GOGLOBALCONST.is_object()) return true;
    size_t n = 0;
    const Component* list = components(n);
    for (size_t i = 0; i < n; ++i) {
        Value object;
        rt::Symbol cls(list[i].prog_id);
        if (!unregister && rt::is_class(cls)) object = Value(rt::create(cls));
        rt::assign(GOGLOBALCONST, list[i].field, object);
    }
    return true;
}

bool SETOBRIXEMAILPARAMETERS(const Value& edition) {
    const char* package = rt::string_or_empty(edition) == "QX" ? "QX" : "KN";
    std::optional<std::string> last = opencheck_parts::last_version(package);
    if (!last || opencheck_parts::six(*last) < opencheck_parts::six(opencheck_parts::running_id())) RUNDLLS(true);
    return RUNDLLS(false);
}

void register_open_hooks() {
    rt::register_function("RUNDLLS", [](rt::Args a) { return Value(RUNDLLS(rt::is_true(a[0]))); });
    // The company-open checks pass (FALSE, edition); the settings page passes
    // nothing: the edition is the first text argument.
    rt::register_function("SETOBRIXEMAILPARAMETERS", [](rt::Args a) {
        Value edition;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].is_string()) {
                edition = a[i];
                break;
            }
        return Value(SETOBRIXEMAILPARAMETERS(edition));
    });
    add_ombrel_commands();
    add_ombrel_service_commands();
    add_market_research_commands();
    add_agent_commands();
    register_sync_jobs();
    auto& main_window = const_cast<rt::Class&>(MAINWINDOW::static_class());
    main_window.add_method(names::app::msg::SENDEMAILWINDOW(), [](rt::Object& o, rt::Args) {
        rt::Ref<rt::Object> w = rt::create(names::reports_windows::upper::EMAILWINDOW(), {Value(&o)});
        rt::send(*w, gui::msg::SHOW());
        return Value(true);
    });
}

}  // namespace app
