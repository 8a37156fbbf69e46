/*
 * Takes one report definition from its codes to an open parameter window, and from that window to
 * a run. EXPOSE checks and reads the definition, has DRAWWINDOW build the rows, then opens the
 * window through READPARAM. UPDATEPARAM later walks PARAMARRAY, the state shared between drawing
 * and running, to build the request that must be accepted before an output is opened. The main
 * window reaches all this through the command that add_browse_commands installs.
 */
#include "designer/windows/report/repbrowseface.h"

#include "designer/names.var.h"
#include "designer/report/repbrowse.names.h"
#include "designer/report/runcommands.h"
#include "designer/report/runcore.h"
#include "designer/windows/paramkit.h"
#include "designer/windows/report/names.cls.h"
#include "designer/windows/report/repbrowseface.names.h"
#include "designer/windows/report/runparams.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/dynvars.h"
#include "reports/names.var.h"

using rt::Value;
namespace rc = designer::runcore;
namespace rp = designer_windows::runparams;

Value REP_PRINTBROWSE::EXPOSE(rt::Args a) {
    const std::string report = rt::string_or_empty(a[0]), client = rt::string_or_empty(a[1]);
    {
        // A definition that names one of the runner's own members is not read.
        auto texts = designer::definition_scope("report", report, client);
        // This check has to come before read_definition, so a refused definition leaves before
        // anything is read into the object.
        if (!rc::definition_names_fillable(*this, report, client)) return Value();
    }
    if (!read_definition(report, client)) return Value();
    // The frame lives until EXPOSE returns, so these three names are in place both while the rows
    // are drawn and while READPARAM opens the window.
    rt::dyn::PrivateFrame frame;
    frame.declare(names::reports::var::OTBR(), Value(this));
    frame.declare(names::REP_BROWSEREPORT::Var::OFONT(), FONT);
    frame.declare(names::designer::var::GLCONST(), GOGLOBALCONST);
    bool drawn = false;
    rt::recover([&] {
        DRAWWINDOW({});
        // Reached only when DRAWWINDOW returns normally; an error raised inside it leaves the flag
        // false.
        drawn = true;
        return Value();
    });
    // A parameter row whose variable is not declared (said already) opens no window.
    if (drawn) READPARAM({Value(REPONAME), gui::make_point({0, 0})});
    return Value();
}

Value REP_PRINTBROWSE::DRAWWINDOW(rt::Args) {
    // The scope EXPOSE opened ended with its block, so drawing opens its own, which covers both
    // calls below.
    auto texts = designer::definition_scope("report", MREPCODE, MREPCLCODE);
    rp::parameter_rows(*this, MREPCLCODE);
    rp::add_parameter_rows(PARAMARRAY, Value(this));
    return Value(true);
}

Value REP_PRINTBROWSE::POSTINIT(rt::Args a) {
    rp::create_lookups(*this, [&](const Value& name) { return GETCONTROL({name}); });
    return TBREPORT::POSTINIT(a);
}

Value REP_PRINTBROWSE::PB(int n) {
    rp::pick(*this, MREPCLCODE, n, PARAMWINDOW());
    return Value();
}

Value REP_PRINTBROWSE::UPDATEPARAM(rt::Args a) {
    // The rows' values as the request; a push button's choice is in its
    // variable already (an empty one is taken as it is).
    designer::RepBrowseRequest q{.report = MREPCODE, .client = MREPCLCODE, .values = {}};
    for (const Value& e : PARAMARRAY) {
        const rt::Array p = e.array_value();
        const std::string type = rt::alltrim(rt::string_or_empty(p.get(6)));
        // Types are compared trimmed but case-sensitively; a skipped row adds no entry to the
        // request.
        if (type == "TBPushButton" || type == "TBRadioButtonGroup" || type == "TBGroupBox") continue;
        q.values.emplace_back(p.get(5).symbol_value().name(), GETPARAMVALUE({p.get(5)}));
        if (rc::on(p.get(13))) {
            const Value control = GETCONTROL({p.get(5)});
            // With element 13 on and element 4 reading cRep, the request also gets cRepRet. If the
            // control isn't an object the name is still sent, with an empty value.
            q.values.emplace_back(
                rt::string_or_empty(p.get(4)) + "Ret",
                control.is_object() ? rt::access(control, names::reports::var::RETURNVALUE()) : Value());
        }
    }
    // A request not taken stops here, before the base class deals with the output.
    if (!take(q)) return Value(false);
    // OK never closes the window itself: a started output runs the report.
    if (rt::is_true(TBREPORT::UPDATEPARAM(a))) RUN();
    return Value(false);
}

const rt::Class& REP_PRINTBROWSE::static_class() {
    using T = REP_PRINTBROWSE;
    static const rt::Class& c =
        paramkit::add_selection_buttons(
            rt::ClassDef<T>("REP_PRINTBROWSE", REP_BROWSEREPORT::static_class()).creatable().declared())
            .build();
    return c;
}

namespace designer_windows {

void add_browse_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    const rt::Symbol cls = names::designer_windows_report::cls::REP_PRINTBROWSE();
    if (main.find_method(cls)) return;
    main.add_method(cls, [](rt::Object& m, rt::Args a) {
        const rt::Symbol runner = names::designer_windows_report::cls::REP_PRINTBROWSE();
        if (!rt::is_class(runner)) return Value(&m);
        rt::Ref<rt::Object> r = designer::make_called(m, runner);
        // EXPOSE reads just the two codes; the main window goes along as a third argument.
        return rt::send(*r, gui::msg::EXPOSE(), {a[0], a[1], Value(&m)});
    });
}

}  // namespace designer_windows
