/*
 * Gives the bulk update windows their common steps, each working on a window or value the caller
 * passes in. A caller styles its buttons with mark_buttons, fills its two group fields through
 * pick_groups, and passes the choice field to ticked_groups for the codes to list. After editing,
 * listed_rows copies the grid's rows into plain structs for the write. Nothing is kept between
 * calls.
 */
#include "trade/windows/productmasters/bulkkit.h"

#include "core/dbfserver.h"
#include "platform/dbf/classes.names.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/kit/byname.h"
#include "trade/windows/productmasters/discontinue.names.h"
#include "ui/fonts.h"
#include "ui/picklists/grouplist.h"
#include "ui/windecl.h"

using rt::Value;

namespace bulkkit {

void mark_buttons(rt::Object& window, std::initializer_list<rt::Symbol> bold) {
    const Value font = ui::bold_font();
    for (rt::Symbol c : bold) rt::assign(ui::control(window, c), gui::msg::FONT(), font);
    // The names come from DISCONTINUEWIN's scope but serve only as symbols looked up in the window
    // passed in, so a calling window needs controls with these two names.
    for (rt::Symbol c : {names::DISCONTINUEWIN::Ctl::OCCPBGROUPLIST(), names::DISCONTINUEWIN::Ctl::OCCPBSHOW()}) {
        const Value label = rt::access(ui::control(window, c), gui::msg::HYPERLABEL());
        if (label.is_object()) rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(), Value("Delete Master"));
    }
}

bool pick_groups(rt::Object& window, bool show, Value& display_field, Value& choice_field) {
    rt::Array display, choice;
    // Emptied before the table is opened, so a failed open or a cancelled pick leaves no ticks
    // from an earlier choice.
    display_field = Value(rt::Array());
    choice_field = Value(rt::Array());
    rt::Ref<DBFSERVER> groups =
        tables::open_checked(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD(), true);
    if (!groups || !groups->used()) return false;
    // Closes the table on every way out from here, an exception included.
    struct Close {
        rt::Ref<DBFSERVER>& t;
        ~Close() { tables::close_table(t); }
    } close{groups};
    const bool chosen = ui::GETMGLIST({Value(groups), Value(display), Value(choice), Value("Group List"), Value(1),
                                       Value(show), gui::make_point({155, 8}), Value(10), Value(40), Value(&window)});
    if (chosen) {
        display_field = Value(display);
        choice_field = Value(choice);
    }
    return chosen;
}

// Choice rows hold the code first and the tick second: {"G1", true} and {"G2", false} give just
// "G1".
std::vector<std::string> ticked_groups(const Value& choice) {
    std::vector<std::string> groups;
    if (!choice.is_array()) return groups;
    for (const Value& g : choice.array_value().items())
        if (g.is_array() && rt::is_true(g.array_value().get(2)))
            groups.push_back(rt::string_or_empty(g.array_value().get(1)));
    return groups;
}

std::vector<trade::productmasters::ListedProduct> listed_rows(const Value& server) {
    std::vector<trade::productmasters::ListedProduct> out;
    auto* s = dynamic_cast<gui::BARRAYSERVER*>(server.object_value());
    if (!s) return out;
    // Fields are taken by position, so the caller's row layout must keep this order.
    for (const Value& r : s->rows().items()) {
        const rt::Array& row = r.array_value();
        out.push_back({rt::string_or_empty(row.get(1)), rt::string_or_empty(row.get(2)),
                       rt::string_or_empty(row.get(3)), rt::string_or_empty(row.get(4)),
                       rt::string_or_empty(row.get(5))});
    }
    return out;
}

}  // namespace bulkkit
