/*
 * Registers the designer windows' classes once per process, after those of the libraries they
 * build on, and connects the report designer to its browse grid.
 */
#include "designer/windows/register.h"

#include <mutex>

#include "declared_classes/designer_windows.h"
#include "designer/register.h"
#include "designer/report/repbrowse.h"
#include "designer/windows/report/browsegrid.h"
#include "reports/windows/register.h"

namespace designer_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        reports_windows::register_classes();
        designer::register_classes();
        declared_classes::register_designer_windows();
        // show creates REPBROWSEGRID by name, so this follows the registration.
        designer::set_browse_grid_window(&REPBROWSEGRID::show);
    });
}

}  // namespace designer_windows
