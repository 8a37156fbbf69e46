// The classes the designers' Qt window tests open: the window framework,
// the table classes and their windows, the pick lists, trade and the report
// engine with their windows, and the designers.
#include "admin/register.h"
#include "core/register.h"
#include "designer/register.h"
#include "designer/windows/register.h"
#include "reports/register.h"
#include "reports/windows/register.h"
#include "tables/register.h"
#include "tables/windows/register.h"
#include "trade/register.h"
#include "trade/windows/register.h"
#include "ui/picklists/register.h"
#include "ui/qtcompany_testkit.h"
#include "ui/register.h"

void qtcompany::register_classes() {
    ui::register_classes();
    core::register_classes();
    tables::register_classes();
    tables_windows::register_classes();
    ui::register_picklist_classes();
    admin::register_classes();
    trade::register_classes();
    reports::register_classes();
    trade_windows::register_classes();
    reports_windows::register_classes();
    designer::register_classes();
    designer_windows::register_classes();
}
