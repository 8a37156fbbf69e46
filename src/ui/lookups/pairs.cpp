#include "ui/lookups/pairs.h"

#include "names/ui_controls/TBLISTSLE.h"
#include "names/ui_lookups/TBTABLEBARRAYSLE.h"
#include "names/ui_window/TBTABLE.h"
#include "platform/runtime/object.h"

namespace ui {

void pair_lookups(const rt::Value& code, const rt::Value& name) {
    const rt::Value list = rt::access(code, names::ui_lookups::TBTABLEBARRAYSLE::TBTABLESYM());
    if (list.is_symbol() && rt::is_class(list.symbol_value())) {
        rt::send(code, names::ui_controls::TBLISTSLE::CREATETABLE());
        rt::send(name, names::ui_controls::TBLISTSLE::CREATETABLE(),
                 {rt::access(code, names::ui_lookups::TBTABLEBARRAYSLE::TBTABLE()), rt::Value(), rt::Value(true)});
    } else {
        // Without a list nothing is a key of it: the texts pass.
        for (const rt::Value& edit : {code, name})
            rt::assign(edit, names::ui_window::TBTABLE::ALLOWNEW(), rt::Value(true));
    }
}

}  // namespace ui
