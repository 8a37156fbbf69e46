#include "formats/windows/register.h"

#include <mutex>

#include "accounts/windows/register.h"
#include "declared_classes/formats_windows.h"
#include "formats/register.h"
#include "formats/windows/accformatlist.h"
#include "formats/windows/seriespicker.h"
#include "reports/windows/register.h"

namespace formats_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        reports_windows::register_classes();
        accounts_windows::register_classes();
        formats::register_classes();
        declared_classes::register_formats_windows();
        register_series_picker();
        register_accounts_format_list();
    });
}

}  // namespace formats_windows
