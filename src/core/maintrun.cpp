/*
 * Gates a maintenance run: the lock comes first, then the log, opened once and kept for later
 * calls.
 */
#include "core/maintrun.h"

#include "core/ui.h"
#include "util/context.h"

namespace core {

bool MaintenanceRun::ready(const std::string& what) {
    if (!lock_.held_or_said()) return false;
    if (!log_) log_.emplace();
    if (!log_->ok()) {
        ui().error_box(GOMAINWINDOW, log_->refused(what));
        return false;
    }
    return true;
}

}  // namespace core
