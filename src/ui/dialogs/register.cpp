/*
 * Registers the message boxes, the splash window and the parameter requests in one call.
 */
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/msgbox.h"
#include "ui/dialogs/paramrequest.h"
#include "ui/dialogs/splash.h"

namespace ui {

void register_common_dialogs() {
    register_message_boxes();
    register_splash_window();
    install_param_requests();
}

}  // namespace ui
