/*
 * Builds the list of stock movement kinds for a side, shows it in a selection window and turns the
 * ticks into a string of series letters. GETSERIES takes its rows from kinds, passes them to the
 * window with a parallel array of ticks, then reads that array back and stores the results in the
 * caller's arguments. Stored text reaches it through the callable that register_series_picker
 * enters.
 */
#include "formats/windows/seriespicker.h"

#include <string>
#include <vector>

#include "formats/print/callables.h"
#include "platform/gui/messages.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "ui/dialogs/names.cls.h"

using rt::Args;
using rt::Value;

namespace seriespicker_cpp {

struct Kind {
    std::string caption, letters;
};

// The order here is the order of the rows and of the letters given back. The side is matched by
// case: "S" or "P" gives one group, "B" issues and then receipts, and text with none of these
// letters an empty list.
std::vector<Kind> kinds(const std::string& side) {
    std::vector<Kind> out;
    auto prompt = [](rt::Symbol name) { return tables::sys_text(name); };
    if (side.find_first_of("SB") != std::string::npos) {
        out.push_back({prompt(names::SYSCONSTCLASS::Msg::DISTPRMPT()), "S"});
        out.push_back({prompt(names::SYSCONSTCLASS::Msg::WSALEPRMPT()), "C"});
        // A blank prompt drops this row altogether, whereas a blank transfer prompt below only
        // falls back to "Transfer Out".
        const std::string third = prompt(names::SYSCONSTCLASS::Msg::PKINVNAME());
        if (!rt::alltrim(third).empty()) out.push_back({third, "A"});
        out.push_back({"Packing Slip", "K"});
        const std::string transfer = prompt(names::SYSCONSTCLASS::Msg::TOINVNAME());
        out.push_back({rt::alltrim(transfer).empty() ? std::string("Transfer Out") : transfer, "O"});
        out.push_back({"Shortage", "H"});
        out.push_back({"Godown Breakage", "B"});
        out.push_back({"Samples Distribution", "L"});
        out.push_back({"Hold", "D"});
        out.push_back({"Purchase Return", settings::PRETSERIES()});
        out.push_back({"Repl. Against Sales Return", settings::REPLISUSERIES()});
    }
    if (side.find_first_of("PB") != std::string::npos) {
        out.push_back({"Purchase Invoice", "P"});
        out.push_back({"Purchase Challan", "p"});
        out.push_back({"Transfer In", "I"});
        out.push_back({"Surplus", "U"});
        out.push_back({"Sales Return", settings::SRETSERIES()});
        out.push_back({"Repl. Against Purch.Return", settings::REPLRECDSERIES()});
    }
    return out;
}

}  // namespace seriespicker_cpp

namespace formats_windows {

using namespace seriespicker_cpp;

Value GETSERIES(Args a) {
    // A format's own picker: the series window is shown for the text that
    // asks for it (every other window of a stored text is refused).
    const rt::StoredWindowScope picker(rt::stored_text_running());
    const std::string side = a[0].is_nil() ? std::string("B") : rt::string_or_empty(a[0]);
    rt::Array rows, picks;
    // Both arrays are filled in the same pass, so row n and pick n are the same kind; every pick
    // starts unticked.
    for (const Kind& k : kinds(side)) {
        rows.add(Value(rt::Array{Value(k.caption), Value(k.letters)}));
        picks.add(Value(rt::Array{Value(k.letters), Value(false)}));
    }
    rt::Ref<rt::Object> window = rt::create(names::ui_dialogs::cls::SELECTIONWINDOW(), {a[4]});
    // The window widens a column of 1 to its least.
    rt::send(*window, gui::msg::SHOW(), {Value(), Value(rows), Value(picks), a[5], a[6], Value(12), Value(1)});
    // The ticks as the window left them, however it was closed.
    std::string letters;
    // One unticked row makes this false, and with no rows it stays true. For side "P" with only
    // Purchase Invoice and Transfer In ticked, the letters become "PI" and this ends false.
    bool all = true;
    for (const Value& p : picks) {
        const bool ticked = rt::is_true(p.array_value().get(2));
        all = all && ticked;
        if (ticked) letters += rt::string_or_empty(p.array_value().get(1));
    }
    rt::store(a, 1, Value(letters));
    rt::store(a, 2, Value(picks));
    rt::store(a, 3, Value(all));
    return Value(true);
}

void register_series_picker() {
    // The 7 matches the arguments GETSERIES indexes, a[0] to a[6].
    static const formats::Callable kPicker[] = {{"GETSERIES", &GETSERIES, 7}};
    formats::add_callables(kPicker);
}

}  // namespace formats_windows
