// GETMGLIST, the picker of product groups or master groups: the group rows
// read once into the caller's arrays (by name, with the groups chosen
// before marked) and shown in the multi-selection window.
#include "ui/lookups/grouplist.h"

#include <algorithm>
#include <string>
#include <vector>

#include "names/ui_dialogs.h"
#include "names/ui_lookups.h"
#include "platform/dbf/messages.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "ui/classdef.h"

namespace ui {

// Fills the two lists from the group table when either comes in empty, hands them back through the
// caller's arguments, and then, if asked, opens the selection window on them. Lists that are both
// filled are used as they are: the table is not touched, and the chosen codes and the initial mark
// have no effect. The result is true when no window is shown, otherwise the window's own answer.
bool GETMGLIST(rt::Args a) {
    rt::Value table = a[0];
    rt::Array display = a[1].is_array() ? a[1].array_value() : rt::Array();
    rt::Array data = a[2].is_array() ? a[2].array_value() : rt::Array();
    rt::Value caption = a[3].is_string() ? a[3] : rt::Value("GROUP LIST");
    // Product groups need a number other than 2 here; 2, or an argument that is no number, gives
    // master groups.
    bool product_groups = a[4].is_number() && a[4].as_long() != 2;
    bool show = a[5].is_logical() && a[5].logical_value();
    rt::Value position = a[6].is_object() ? a[6] : gui::make_point({200, 15});
    rt::Value rows = a[7].is_number() ? a[7] : rt::Value(20);
    rt::Value width = a[8].is_number() ? a[8] : rt::Value(40);
    rt::Value owner = a[9];
    bool initial = a[10].is_logical() && a[10].logical_value();
    std::string chosen = rt::string_or_empty(a[11]);

    if (display.empty() || data.empty()) {
        display.clear();
        data.clear();
        rt::Symbol cls = product_groups ? names::ui_lookups::upper::GROUP() : names::ui_lookups::upper::MSGROUP();
        // The table is checked only when the lists must be read, so a caller passing two filled
        // lists may leave it out.
        if (!table.is_object() || !rt::is_instance_of(*table.object_value(), cls))
            throw rt::Error::make(rt::EG_ARG, "GETMGLIST", "The group list needs an open " + cls.name() + " table");
        rt::Symbol code_field =
            product_groups ? names::ui_lookups::field::GPCODE() : names::ui_lookups::field::MGCODE();
        rt::Symbol name_field =
            product_groups ? names::ui_lookups::field::GPNAME() : names::ui_lookups::field::MGNAME();
        std::vector<rt::Value> read;
        for (rt::send(table, dbf::msg::GOTOP()); !truthy(prop(table, dbf::msg::EOF_()));
             rt::send(table, dbf::msg::SKIP(), {rt::Value(1)})) {
            rt::Value code = rt::send(table, dbf::msg::FIELDGET(), {rt::Value(code_field)});
            rt::Value name = rt::send(table, dbf::msg::FIELDGET(), {rt::Value(name_field)});
            // A non-empty chosen list overrides the initial mark. The slashes on both sides make
            // the match whole: with "/A1/B2/" code A1 is marked, while A or B is not.
            bool mark =
                chosen.empty() ? initial : chosen.find("/" + rt::string_or_empty(code) + "/") != std::string::npos;
            read.push_back(rt::Value(rt::Array{code, rt::Value(mark), name}));
            // A long table: the screen stays live.
            gui::pump_events();
        }
        // Array positions count from 1, so get(3) is the name in {code, mark, name}. Groups of
        // equal name keep the table's order.
        std::stable_sort(read.begin(), read.end(), [](const rt::Value& x, const rt::Value& y) {
            return rt::string_or_empty(x.array_value().get(3)) < rt::string_or_empty(y.array_value().get(3));
        });
        // Both lists are filled in one pass, so row n of the display list belongs to row n of the
        // data.
        for (const rt::Value& r : read) {
            data.add(r);
            display.add(rt::Value(rt::Array{r.array_value().get(3)}));
        }
    }
    // The lists go to the arguments passed by reference.
    rt::store(a, 1, rt::Value(display));
    rt::store(a, 2, rt::Value(data));
    if (!show) return true;
    rt::Ref<rt::Object> w = rt::create(names::ui_dialogs::cls::SELECTIONWINDOW(), {owner});
    return truthy(rt::send(*w, gui::msg::SHOW(),
                           {rt::Value(), rt::Value(display), rt::Value(data), caption, position, rows, width}));
}

// The check lets this run again without registering the name twice. The 12 matches the arguments
// a[0] to a[11].
void register_group_list() {
    if (!rt::is_function(names::ui_lookups::fn::GETMGLIST()))
        rt::register_function(
            "GETMGLIST", [](rt::Args a) { return rt::Value(GETMGLIST(a)); }, 0, 12);
}

}  // namespace ui
