/*
 * Supplies the main window's command object, whose methods mostly forward to free functions of the
 * app, trade and trade_windows namespaces and pass their answers back. Selecting a company does
 * work of its own: it initialises the constants object of the package in force, then gives the
 * application object a block that builds the caption. That block takes its values from the shared
 * global objects when it is evaluated, not when it is installed. The class description at the end
 * ties message names to handlers and is built once.
 */
#include "app/tempclass.h"

#include <functional>

#include "app/comsettings.h"
#include "app/daybook.h"
#include "app/notify.h"
#include "app/sessionend.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/names.msg.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "trade/taxtypeupdate.h"
#include "trade/windows/vatforms.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/rtcall.h"

using rt::Value;

namespace app {

Value company_heading() {
    const Value& g = GOGLOBALCONST;
    // Trimmed before measuring, so that stored padding neither counts towards the 45 characters
    // nor shifts the centring.
    std::string name =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));
    // The cut must come before the subtraction below: the sizes are unsigned, and a longer name
    // would wrap the padding to a huge count.
    if (name.size() > 45) name.resize(45);
    size_t pad = 45 - name.size();
    // The odd blank goes to the right: a name of 10 characters leaves 35, split into 17 before and
    // 18 after, so the field stays 45 wide and what follows keeps its column.
    std::string centred = std::string(pad / 2, ' ') + name + std::string(pad - pad / 2, ' ');
    Value date = core::setting(g, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // A setting that holds no date leaves this part empty instead of failing in the conversion.
    std::string date_text = date.is_date() ? rt::dtoc(date.date_value()) : std::string();
    bool active = core::flag(g, names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()),
         net = core::flag(g, names::GLOBALCONSTCLASS::Msg::USERNETCONNECT());
    return Value(
        "#MRWL# " + centred + date_text + " * " + SESSION(core::setting(g, names::GLOBALCONSTCLASS::Msg::SDATE())) +
        std::string(8, ' ') +
        " ( Active User : " + rt::string_or_empty(core::setting(g, names::GLOBALCONSTCLASS::Msg::CUSERCODE())) +
        " Internet :" + (active ? "Active " : "InActive") + " User Rights:" + (net ? "Yes" : "No") +
        " Access :" + (active && net ? "Yes" : "No") + ")");
}

}  // namespace app

bool TEMPCLASS::COMPANYTBSELECT(rt::Args) {
    const bool qx = rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX";
    // Any package other than exactly QX, an empty setting included, takes the KN constants.
    Value constants = qx ? GOQXCONST : GOKNCONST;
    if (constants.is_object()) rt::send(constants, names::platform_runtime::msg::INIT());
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    // The block captures nothing and calls company_heading at each evaluation, so later changes to
    // the date, user or connection flags show without installing it again. With no application
    // object the step is skipped and the answer is still TRUE.
    if (app.is_object())
        core::set_caption_block(
            app, Value(rt::make_block([](rt::Args) { return app::company_heading(); }, "{|| CompanyHeading() }")));
    return true;
}

bool TEMPCLASS::ENDAPPLICATION(rt::Args) { return app::end_application(); }

// The namespace is needed: inside the class the plain name finds this member, which hides the
// function of the same name.
bool TEMPCLASS::CDIRIVOZI(rt::Args) { return trade_windows::CDIRIVOZI(); }

bool TEMPCLASS::UPDATETAXPOSTCHANGE(rt::Args) { return trade::UPDATETAXPOSTCHANGE(); }

const rt::Class& TEMPCLASS::static_class() {
    // The handlers added by name here belong to messages that the class's RT_METHOD lines don't
    // list. Each lambda adapts a free function to the signature taking object and arguments; only
    // BK_PRINT reads its arguments, passing on the first two.
    static const rt::Class& c =
        rt::ClassDef<TEMPCLASS>("TEMPCLASS")
            .creatable()
            .declared()
            .method("BK_PRINT", std::function<Value(TEMPCLASS&, rt::Args)>(
                                    [](TEMPCLASS&, rt::Args a) { return Value(app::bk_print_command(a[0], a[1])); }))
            .method("TIMER", std::function<Value(TEMPCLASS&, rt::Args)>(
                                 [](TEMPCLASS&, rt::Args) { return Value(app::timer_tick()); }))
            .method("INITKNCOMVELTVAR", std::function<Value(TEMPCLASS&, rt::Args)>(
                                            [](TEMPCLASS&, rt::Args) { return Value(app::INITKNCOMVELTVAR()); }))
            .method("INITQXCOMVELTVAR", std::function<Value(TEMPCLASS&, rt::Args)>(
                                            [](TEMPCLASS&, rt::Args) { return Value(app::INITQXCOMVELTVAR()); }))
            .method("INITKNVELTVAR", std::function<Value(TEMPCLASS&, rt::Args)>(
                                         [](TEMPCLASS&, rt::Args) { return Value(app::INITKNVELTVAR()); }))
            .method("INITQXVELTVAR", std::function<Value(TEMPCLASS&, rt::Args)>(
                                         [](TEMPCLASS&, rt::Args) { return Value(app::INITQXVELTVAR()); }))
            .method("SAVEKNCOMVELTVAR", std::function<Value(TEMPCLASS&, rt::Args)>(
                                            [](TEMPCLASS&, rt::Args) { return Value(app::SAVEKNCOMVELTVAR()); }))
            .method("SAVEQXCOMVELTVAR", std::function<Value(TEMPCLASS&, rt::Args)>(
                                            [](TEMPCLASS&, rt::Args) { return Value(app::SAVEQXCOMVELTVAR()); }))
            .build();
    return c;
}
