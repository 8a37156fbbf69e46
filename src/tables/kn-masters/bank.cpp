/*
 * Declares the tables BANKMAS and BANKLET and fills a new BANKMAS from the customers. The filling
 * opens the table in name order, walks the customers once, adds a row for each bank name not yet
 * there, and closes the table again. Its seek depends on that order, and each row is committed
 * before the next customer is looked at.
 */
#include "tables/kn-masters/bank.h"

#include "core/dbfserver.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/selftable.h"
#include "tables/kn-masters/bank.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace BANKMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"BANKNAME", &fsc::CHARACTER30, "Name"},     {"BANKADD1", &fsc::CHARACTER30, "Address1"},
    {"BANKADD2", &fsc::CHARACTER30, "Address2"}, {"BANKADD3", &fsc::CHARACTER30, "Address3"},
    {"BANKSTN", &fsc::CHARACTER15, "Station"},
};
constexpr core::TagDecl kTags[] = {{"BK_NM", "BANKNAME"}};
constexpr core::IndexDecl kIndexes[] = {{"BANKMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BANKMAS_decl

namespace BANKLET_decl {

constexpr core::FieldDecl kFields[] = {
    {"BLNO", &fsc::NUMERIC6, "No."},
    {"BLDATE", &dbfsc::DATEFS, "Date"},
    {"BLREFNO", &fsc::CHARACTER10, "Ref. No."},
    {"BLREFDT", &dbfsc::DATEFS, "Ref. Date"},
    {"BLORDNO", &fsc::CHARACTER10, "Order no."},
    {"BLSTOCKIST", &fsc::CHARACTER7, "Stockist Code"},
    {"BLINVNO", &fsc::CHARACTER60, "Inv. No."},
    {"BLCHEQUENO", &fsc::CHARACTER10, "Cheque No."},
    {"BLCHEQUEDT", &dbfsc::DATEFS, "Cheque Date"},
    {"BLAMOUNT", &fsc::NUMERIC10_2, "Amount"},
    {"BLCASES", &fsc::NUMERIC6, "Cases"},
    {"BLLOOSECS", &fsc::NUMERIC5, "Loose Cases"},
};
// DTOS turns a date into yyyymmdd text, so 5 March 2024 is 20240305 and the joined key sorts by
// date, then order number, then stockist.
constexpr core::TagDecl kTags[] = {{"BL_NO", "BLNO"}, {"BL_CD", "DTOS(BLDATE)+BLORDNO+BLSTOCKIST"}};
constexpr core::IndexDecl kIndexes[] = {{"BANKLET.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace BANKLET_decl

// A new bank table takes every bank the customers name, with the address
// and station of the first customer naming it.
Value BANKMAS::POSTCHANGENEWDBF(rt::Args) {
    // Opened in the order of the bank name, as the seek below looks the name up in the table's
    // current order.
    DBFSERVER::OPEN({names::BANKMAS::Tag::BK_NM()});
    // True is returned on this path too, so the result does not tell whether any bank was added.
    if (!used()) return Value(true);
    // Without a customer table the seeding is skipped, and the bank table is still closed below.
    if (rt::Ref<DBFSERVER> customers = core::open_table(names::tables_common::cls::CUSTOMER(), {.readonly = true})) {
        tables::each_record(*customers, [&] {
            const Value bank = customers->get(names::CUSTOMER::Fld::CUBANK());
            // Skips a customer without a bank, a bank already added, which is why the first
            // customer's address stays, and a row that could not be appended.
            if (bank.is_empty() || seek(bank, false) || !APPEND(Value())) return;
            put(names::BANKMAS::Fld::BANKNAME(), bank);
            // The customer's bank address goes to the first address field alone; BANKADD2 and
            // BANKADD3 are not filled.
            put(names::BANKMAS::Fld::BANKADD1(), customers->get(names::CUSTOMER::Fld::CUBADDRESS()));
            put(names::BANKMAS::Fld::BANKSTN(), customers->get(names::CUSTOMER::Fld::CUSTATION()));
            // Writes and releases the row before the next customer, whose seek may look for this
            // same bank.
            COMMITANDUNLOCK();
        });
        customers->CLOSE();
    }
    CLOSE();
    return Value(true);
}

const rt::Class& BANKMAS::static_class() {
    static const rt::Class& c = core::table_class<BANKMAS>("BANKMAS", DBFSERVER::static_class(), BANKMAS_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BANKLET::static_class() {
    static const rt::Class& c =
        core::table_class<BANKLET>("BANKLET", DBFSERVER::static_class(), BANKLET_decl::kTable).build();
    return c;
}
