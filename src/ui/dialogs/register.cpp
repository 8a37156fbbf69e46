#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/inputbox.h"
#include "ui/dialogs/msgbox.h"
#include "ui/dialogs/paramwin.h"
#include "ui/dialogs/password.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/selection.h"
#include "ui/dialogs/splash.h"
#include "ui/dialogs/waitwin.h"

namespace ui {

void register_common_dialogs() {
    register_message_boxes();
    register_parameter_windows();
    register_progress_windows();
    register_wait_window();
    register_selection_window();
    register_input_boxes();
    register_password_dialog();
    register_splash_window();
}

}  // namespace ui
