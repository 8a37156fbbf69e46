/*
 * Registers a form's key values with the shared number table and gives them back later. claim
 * records a key only after ADDREC has accepted it, and release sends DELREC for each recorded key
 * and empties the list. Without an open number table claims pass and release only forgets.
 */
#include "accounts/windows/masters/masterkeys.h"

#include <algorithm>

#include "core/context.h"
#include "core/globaltable.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "ui/framework/form.h"

using rt::Value;

namespace accounts_windows {

bool HeldKeys::claim(ui::TBFORM& form, const std::string& series, const std::string& value, const Value& control) {
    if (!GOGLOBALTABLE.is_object() || rt::alltrim(value).empty()) return true;
    // The mode is kept with the key, so release sends DELREC the mode used at ADDREC even if the
    // form's mode has since changed.
    const bool adding = form.LAPPENDMODE;
    const bool ok = rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                                         {Value(form.MACHINEID), Value(adding), Value(series), Value(value), control}));
    if (!ok) return false;
    const bool known = std::any_of(held_.begin(), held_.end(), [&](const Held& h) {
        return h.series == series && h.value == value && h.adding == adding;
    });
    // A field passed twice is recorded once, so its key is released once.
    if (!known) held_.push_back({series, value, adding});
    return true;
}

void HeldKeys::release(ui::TBFORM& form, const std::vector<std::pair<std::string, std::string>>& current, bool saved) {
    if (!GOGLOBALTABLE.is_object()) {
        held_.clear();
        return;
    }
    for (const Held& h : held_) {
        // Series and value must both match: with WEST replaced by WESTERN, only WESTERN can take
        // the saved flag.
        const bool in_field =
            std::find(current.begin(), current.end(), std::make_pair(h.series, h.value)) != current.end();
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                 {Value(form.MACHINEID), Value(h.adding), Value(h.series), Value(h.value), Value(saved && in_field),
                  Value("T")});
    }
    held_.clear();
}

}  // namespace accounts_windows
