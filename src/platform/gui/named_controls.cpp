// Control classes the program declares over the library but never
// creates: they exist by name (creatable, instances of CONTROL) and have
// no behaviour of their own.
#include "platform/gui/control.h"

namespace gui {

#define GUI_NAMED_CONTROL(NAME)                                                                    \
    class NAME : public CONTROL {                                                                  \
        RT_CLASS(NAME)                                                                             \
    };                                                                                             \
    const rt::Class& NAME::static_class() {                                                        \
        static const rt::Class& c = rt::ClassDef<NAME>(#NAME, CONTROL::static_class()).creatable().build(); \
        return c;                                                                                  \
    }

namespace {
GUI_NAMED_CONTROL(HORIZONTALSLIDER)
GUI_NAMED_CONTROL(VERTICALSLIDER)
GUI_NAMED_CONTROL(VERTICALSPINNER)
GUI_NAMED_CONTROL(HORIZONTALSPINNER)
GUI_NAMED_CONTROL(ANIMATIONCONTROL)
GUI_NAMED_CONTROL(HOTKEYEDIT)
GUI_NAMED_CONTROL(COMBOBOXEX)
GUI_NAMED_CONTROL(IPADDRESS)
GUI_NAMED_CONTROL(DATALISTVIEW)
GUI_NAMED_CONTROL(DATETIMEPICKER)
GUI_NAMED_CONTROL(MONTHCALENDAR)
}  // namespace

#undef GUI_NAMED_CONTROL

void register_named_controls() {
    HORIZONTALSLIDER::static_class();
    VERTICALSLIDER::static_class();
    VERTICALSPINNER::static_class();
    HORIZONTALSPINNER::static_class();
    ANIMATIONCONTROL::static_class();
    HOTKEYEDIT::static_class();
    COMBOBOXEX::static_class();
    IPADDRESS::static_class();
    DATALISTVIEW::static_class();
    DATETIMEPICKER::static_class();
    MONTHCALENDAR::static_class();
}

}  // namespace gui
