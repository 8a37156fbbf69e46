/*
 * Makes a code edit and a name edit share one list: the code edit builds it first, because the
 * name edit is then handed that finished table.
 */
#include "ui/lookups/pairs.h"

#include "platform/runtime/object.h"
#include "ui/controls/listedit.names.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/window/table.names.h"

namespace ui {

void pair_lookups(const rt::Value& code, const rt::Value& name) {
    const rt::Value list = rt::access(code, names::ui::TBTABLEBARRAYSLE::Msg::TBTABLESYM());
    // A symbol alone is not enough: the class it names must also exist at run time.
    if (list.is_symbol() && rt::is_class(list.symbol_value())) {
        rt::send(code, names::ui::TBLISTSLE::Msg::CREATETABLE());
        rt::send(name, names::ui::TBLISTSLE::Msg::CREATETABLE(),
                 {rt::access(code, names::ui::TBTABLEBARRAYSLE::Msg::TBTABLE()), rt::Value(), rt::Value(true)});
    } else {
        // Without a list nothing is a key of it: the texts pass.
        for (const rt::Value& edit : {code, name})
            rt::assign(edit, names::ui::TBTABLE::Msg::ALLOWNEW(), rt::Value(true));
    }
}

}  // namespace ui
