// The master exports of the transaction consolidation: the branch's chart
// of accounts (M1, with the accounts' opening balances in T2), doctors
// (M4), customers and vendors (M6, one after the other), the branch's own
// patients (M2) and the tax types (T3), each copied whole into its work
// table, rows dated with the period's last day. Each empties its table
// first, so a table holds only its last filling; each says how it ended
// ("" when the table holds the rows).
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "platform/runtime/value.h"

namespace consolidation {

std::string EXPORT_ACCOUNT(const rt::Value& last_day);
std::string EXPORT_DOCTOR(const rt::Value& last_day);
std::string EXPORT_CUSTOMER(const rt::Value& last_day);
std::string EXPORT_VENDOR(const rt::Value& last_day);
std::string EXPORT_PATIENT(const rt::Value& last_day);
std::string EXPORT_TAX(const rt::Value& last_day);

// The opening-balance row of the account the account table stands on, in
// T2, when its opening balance is not zero (the schedule table standing on
// its group); TRUE.
bool EXPORT_ACOPBAL(DBFSERVER& schedules, DBFSERVER& accounts, DBFSERVER& t2, const std::string& branch);
// G of the doctor row just added to M4: "DOB " and the birth date, then
// "DMA " and the anniversary date, each only when set; TRUE.
bool INSERTDOB(DBFSERVER& m4, DBFSERVER& doctors);

}  // namespace consolidation
