/*
 * Shows the rows of a report's browse run in a parameter window and carries the window's events
 * back to the run. show builds the window from a request and makes a REPBROWSEGRID its event
 * target; the two buttons then reach PBPRINT and PBEXIT. The request's callbacks are kept until
 * DESTROY, which gives them up before calling the last one, so the run hears of the end once
 * whichever way the window closes.
 */
#include "designer/windows/report/browsegrid.h"

#include "core/names.msg.h"
#include "core/paramrows.h"
#include "designer/windows/names.control.h"
#include "designer/windows/report/browsegrid.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "reports/paramkind.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/grid/browser.names.h"

using rt::Value;

Value REPBROWSEGRID::show(const designer::BrowseGrid& g) {
    auto target = rt::ref_cast<REPBROWSEGRID>(rt::create(REPBROWSEGRID::static_class().name()));
    const Value window = core::make_param_window(g.owner, true);
    // Without a window the request is not stored, so neither of its callbacks will be called; the
    // caller learns of it from the NIL.
    if (!window.is_object()) return Value();
    target->OOWNER = g.owner;
    target->CAPTION = g.caption;
    target->OPARAMWINDOW = window;
    target->request_ = g;
    rt::send(window, names::core::msg::ADDPARAM(),
             {Value(1), Value(1), Value(""), Value(0), Value(names::designer_windows::control::MBROWSER()), Value(100),
              Value(), Value(), reports::param_kind(core::ParamKind::Browser), Value(), Value(21)});
    // The button bears the symbol of the method that answers it, so renaming PBPRINT or PBEXIT
    // changes both together.
    rt::send(window, names::core::msg::ADDPARAM(),
             {Value(21), Value(82), Value("Print"), Value(10), Value(names::REPBROWSEGRID::Msg::PBPRINT()), Value(),
              Value(), Value(), reports::param_kind(core::ParamKind::PushButton)});
    rt::send(window, names::core::msg::ADDPARAM(),
             {Value(21), Value(92), Value("Exit"), Value(10), Value(names::REPBROWSEGRID::Msg::PBEXIT()), Value(),
              Value(), Value(), reports::param_kind(core::ParamKind::PushButton)});
    rt::send(window, names::core::msg::DRAWPARAM(),
             {Value(g.caption), gui::make_point({0, 0}), Value(target), Value(false)});
    Value grid = rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                          {Value(names::designer_windows::control::MBROWSER())});
    // The grid gets its server and columns after DRAWPARAM and before SHOW, so the window does not
    // appear with an empty grid.
    if (grid.is_object()) {
        rt::send(grid, names::ui::TBBROWSER::Msg::USEWITHFS(), {g.server, Value(), Value(), Value(), Value(g.columns)});
        rt::try_send(grid, gui::msg::REFRESH());
    }
    rt::send(window, gui::msg::SHOW());
    return window;
}

Value REPBROWSEGRID::PBPRINT(rt::Args) {
    if (!OPARAMWINDOW.is_object()) return Value();
    Value grid = rt::send(OPARAMWINDOW, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(),
                          {Value(names::designer_windows::control::MBROWSER())});
    return grid.is_object() ? rt::send(grid, names::ui::TBBROWSER::Msg::TBBROWSERPRINT(), {OOWNER, Value(CAPTION)})
                            : Value();
}

Value REPBROWSEGRID::PBEXIT(rt::Args) {
    // The run is told while the window is still held. The member is then cleared before the window
    // is destroyed, so a PBPRINT arriving meanwhile returns NIL; the local w keeps the reference
    // needed for the message.
    if (request_.exit) request_.exit();
    Value w = OPARAMWINDOW;
    OPARAMWINDOW = Value();
    if (w.is_object()) rt::try_send(w, gui::msg::DESTROY());
    // A window already gone has told the run nothing: it is told now.
    DESTROY({w});
    return Value();
}

// On Exit this can run twice: from the window as it goes, then from PBEXIT. The first call takes
// the request and reports; the second finds no callback and only returns true.
Value REPBROWSEGRID::DESTROY(rt::Args a) {
    // What the run keeps goes with the window, so that neither keeps the other.
    designer::BrowseGrid told = std::move(request_);
    // A moved-from callback may still test as set, so the member is emptied explicitly, and before
    // the call below in case that leads back here.
    request_ = {};
    OPARAMWINDOW = Value();
    if (told.destroyed) told.destroyed(a[0]);
    return Value(true);
}

// creatable() is what lets show make the object by its class name.
const rt::Class& REPBROWSEGRID::static_class() {
    static const rt::Class& c = rt::ClassDef<REPBROWSEGRID>("REPBROWSEGRID").creatable().declared().build();
    return c;
}
