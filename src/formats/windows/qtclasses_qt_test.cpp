// The classes the print formats' Qt window tests open: the window
// framework, the table classes and their windows, the pick lists, trade,
// the accounts and the report engine with their windows, and the formats.
#include "accounts/register.h"
#include "accounts/windows/register.h"
#include "admin/register.h"
#include "core/register.h"
#include "formats/register.h"
#include "formats/windows/register.h"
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
    accounts::register_classes();
    reports::register_classes();
    formats::register_classes();
    trade_windows::register_classes();
    reports_windows::register_classes();
    accounts_windows::register_classes();
    formats_windows::register_classes();
}
