// C_BATCH: the second edition's names for the batch master's columns (the
// file both editions share, BATCH.DBF, which its users open as "Batch"):
// PDCD, EXPIRY, MRP, PURRT, CURQTY1 and their kin over the stored BHPDCODE,
// BHEXPIRY, BHMRP, BHPPRICE, BHCURQTY ... Quantities come in pairs: whole
// strips ("Qty.") and the loose units beyond them ("Qty.2").
//
// The expiry tests are the one definition of an expired and a near-expiry
// batch for the batch tables of both editions.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "tables/qx-masters/batch.names.h"

class C_BATCH : public DBFSERVER {
    RT_CLASS(C_BATCH)
    RT_ACCESS(INDEXLIST, CURQTY, EXPDT)
    RT_METHOD(EXPIREDBATCH, HAVINGQTY)
    RT_ACCESS(MFGDT)
    RT_METHOD(NEAREXPIREDBATCH)
    RT_ACCESS(OPQTY)
    RT_METHOD(PRECHANGE)
public:
    // The tags: five by expiry date, or two by stock date (FIFO), as the
    // stock basis of the system settings says.
    rt::Value INDEXLIST();
    rt::Array indexlist() override { return rows_of(INDEXLIST()); }
    // "CURQTY1 - CURQTY2" and "OPQTY1 - OPQTY2", six characters each side.
    std::string CURQTY();
    std::string OPQTY();
    // Expiry and manufacturing month as "MM/YY".
    std::string EXPDT();
    std::string MFGDT();
    // (as-on date, message flag): the current batch has expired / expires
    // within the near-expiry days; the box is shown only when asked.
    bool EXPIREDBATCH(const rt::Value& as_on, const rt::Value& message);
    bool NEAREXPIREDBATCH(const rt::Value& as_on, const rt::Value& message);
    // (message flag): the batch has stock in either unit.
    bool HAVINGQTY(const rt::Value& message);
    // Packs the old file of one of the two older layouts before its rows move.
    rt::Value PRECHANGE(rt::Args a);
};

// (expiry date, as-on date or NIL): expiry in use, the expiry set and on or
// before the as-on date (the first of the working date's month when NIL).
// The expiry month's day is the first, the 15th or the last by the settings.
bool ISCEXPIREDBH(const rt::Value& expiry, const rt::Value& as_on = {});
// The same against the as-on date plus the near-expiry days.
bool ISCNEAREXPIREDBH(const rt::Value& expiry, const rt::Value& as_on = {});
// The days of the date's month (February by the year divisible by 4; 31 for
// an empty date).
int32_t NTOTDAYOFMONTH(const rt::Value& date);

namespace tables {
// Registers the plain functions above by name.
void register_expiry_functions();
}  // namespace tables
