// The classes the report area's Qt window tests open: the window framework,
// the table classes, the report engine and the report windows.
#include "admin/register.h"
#include "core/register.h"
#include "reports/register.h"
#include "reports/windows/register.h"
#include "tables/register.h"
#include "ui/qtcompany_testkit.h"
#include "ui/register.h"

void qtcompany::register_classes() {
    ui::register_classes();
    core::register_classes();
    tables::register_classes();
    admin::register_classes();
    reports::register_classes();
    reports_windows::register_classes();
}
