/*
 * Builds the argument list that TBTABLE::POSTINIT reads by position, and uses it to open a list
 * over rows held by another object. The opener travels in the fourth argument and is taken out
 * before the base set-up runs. Its rows go into the new server only afterwards.
 */
#include "ui/window/lists.h"

#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/runtime/object.h"
#include "ui/grid/browser.h"
#include "ui/window/table.h"

namespace ui {

std::vector<rt::Value> list_args(rt::Args a, const rt::Value& server, bool add, bool modify, bool remove, bool print) {
    std::vector<rt::Value> args(a.begin(), a.begin() + a.size());
    // Pads or cuts to four, so the five blanks land at 4 to 8 and the flags at 9 to 12.
    args.resize(4);
    if (args[2].is_nil()) args[2] = server;
    for (int i = 0; i < 5; ++i) args.push_back(rt::Value());
    for (bool on : {add, modify, remove, print}) args.push_back(rt::Value(on));
    return args;
}

rt::Value open_over_opener_rows(TBTABLE& list, rt::Args a, rt::Symbol rows_class, std::span<const ColumnDecl> columns,
                                rt::Symbol rows, rt::Value& opener) {
    list.DBLIBSTYLE = true;
    list.AUTOCLOSESERVER = false;
    const rt::Value from = a.size() > 3 ? a[3] : rt::Value();
    rt::Value server(rt::create(rows_class));
    if (TBBROWSER* g = list.grid()) use_columns(rt::Value(g), server, columns);
    std::vector<rt::Value> args = list_args(a, server, false, true, false, true);
    args[3] = rt::Value();
    // The qualified call skips virtual dispatch, so an override that calls this helper is not
    // entered again.
    const rt::Value r = list.TBTABLE::POSTINIT(rt::Args(args));
    if (auto* s = dynamic_cast<gui::BARRAYSERVER*>(server.object_value()); s && from.is_object()) {
        const rt::Value held = rt::access(from, rows);
        if (held.is_array()) s->use(held.array_value());
        rt::send(server, dbf::msg::GOTOP());
    }
    opener = from;
    return r;
}

}  // namespace ui
