#include "ui/controls/fixedicon.h"

#include "platform/gui/messages.h"

namespace ui {

rt::Value TBFIXEDICON::SETICON(rt::Args a) {
    set_icon(a[0]);
    return rt::Value(this);
}

const rt::Class& TBFIXEDICON::static_class() {
    static const rt::Class& c = rt::ClassDef<TBFIXEDICON>("TBFIXEDICON", gui::FIXEDICON::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
