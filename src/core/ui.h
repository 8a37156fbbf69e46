// The application core reaches the windows through the utilities' Ui
// (util/ui.h): the same interface under the core's names.
#pragma once

#include "util/ui.h"

namespace core {

using util::append_error_log;
using util::PasswordMatch;
using util::Progress;
using util::set_ui;
using util::Ui;
using util::ui;
using util::UiScope;

}  // namespace core
