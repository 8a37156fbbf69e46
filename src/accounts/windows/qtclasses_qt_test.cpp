// The classes the accounts' Qt window tests open: the window framework,
// the table classes and their windows, the pick lists, trade, the report
// engine and its windows, the ledger posting and the accounts' windows, and
// the functions that texts compiled from the tables call; the company
// windows (their company lookup).
#include "accounts/register.h"
#include "accounts/windows/register.h"
#include "admin/register.h"
#include "admin/windows/register.h"
#include "core/register.h"
#include "reports/register.h"
#include "reports/windows/register.h"
#include "tables/register.h"
#include "tables/windows/register.h"
#include "trade/register.h"
#include "trade/windows/register.h"
#include "ui/picklists/register.h"
#include "ui/qtcompany_testkit.h"
#include "ui/register.h"
#include "util/register.h"

void qtcompany::register_classes() {
    ui::register_classes();
    core::register_classes();
    util::register_functions();
    tables::register_classes();
    tables_windows::register_classes();
    ui::register_picklist_classes();
    admin::register_classes();
    admin_windows::register_classes();
    trade::register_classes();
    accounts::register_classes();
    reports::register_classes();
    trade_windows::register_classes();
    reports_windows::register_classes();
    accounts_windows::register_classes();
}
