#include "ui/controls/fixedicon.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/msgbox.h"
#include "ui/dialogs/paramwin.h"

namespace ui {

void register_common_dialogs() {
    TBFIXEDICON::static_class();
    register_message_boxes();
    register_parameter_windows();
}

}  // namespace ui
