// The classes the trade area's Qt window tests open: the window framework,
// the table classes and their windows, the pick lists, trade and its
// windows, the print formats (the labels).
#include "admin/register.h"
#include "core/register.h"
#include "formats/register.h"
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
    formats::register_classes();
    trade_windows::register_classes();
}
