// The classes the corruption tools' Qt window tests open: the window
// framework, the table classes, the pick lists (the check window's table
// lookup), the report engine and the tools' windows.
#include "admin/corruption/windows/register.h"
#include "admin/register.h"
#include "core/register.h"
#include "reports/register.h"
#include "tables/register.h"
#include "ui/picklists/register.h"
#include "ui/qtcompany_testkit.h"
#include "ui/register.h"

void qtcompany::register_classes() {
    ui::register_classes();
    core::register_classes();
    tables::register_classes();
    ui::register_picklist_classes();
    admin::register_classes();
    reports::register_classes();
    corruption_windows::register_classes();
}
