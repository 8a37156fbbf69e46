/*
 * Describes the fields and index orders of four location tables, binds them to their runtime
 * classes, and moves stock between locations. A call to UPDSTKLOCWISE first takes the stock's
 * turn, opens whichever tables it was not given and hands them to move_location_stock, which books
 * the quantity through add_to_location, once for each side. The seek there works only while the
 * table stands in order STK_LC, whose key expression is built here from the same batch-number
 * settings. The transfer classes also look up names in tables their user attaches.
 */
#include "tables/kn-stock/location.h"

#include <optional>
#include <string>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/turn.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/names.msg.h"
#include "util/context.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace kn_location {

// A function and not a fixed string, because the batch part of the key expression depends on the
// settings. It must keep the layout that tables::batch_key gives a sought key, or seeks miss.
std::string stkloc_pd(DBFSERVER&) { return "LCPDCODE+" + tables::batch_key_part(names::STKLOC::Fld::LCBHNO()); }
// The location leads, then product, then batch: the sequence in which add_to_location joins its
// search key.
std::string stkloc_lc(DBFSERVER&) {
    return "LCLOCCODE+LCPDCODE+" + tables::batch_key_part(names::STKLOC::Fld::LCBHNO());
}
std::string sttfdtl_pb(DBFSERVER&) { return "STKPDCODE+" + tables::batch_key_part(names::STTFDTL::Fld::STKBHNO()); }

}  // namespace kn_location

namespace LOCATION_decl {

constexpr core::FieldDecl kFields[] = {
    {"LOCCODE", &fsc::CHARACTER2, "Location Code"},
    {"LOCNAME", &fsc::CHARACTER50, "Location Name"},
    {"LOCREMARK", &fsc::CHARACTER255, "Remark"},
};
// LC_NM indexes the name in upper case, so a name sought in it must be upper-cased first.
constexpr core::TagDecl kTags[] = {
    {"LC_CD", "LOCCODE", "", core::kKeyBlock},
    {"LC_NM", "UPPER(LOCNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LOCATION.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOCATION_decl

namespace STKLOC_decl {

// LCBBOXSIZE, LCBHMRP and LCBHEXPIRY are copies from the batch, taken when add_to_location makes
// the row; later moves leave them alone. LCBHMRP holds the price divided by the box size, not the
// batch's own figure.
constexpr core::FieldDecl kFields[] = {
    {"LCPDCODE", &fsc::CHARACTER12, "PdCode"},
    {"LCBHNO", &fsc::BNOWIDTHFS, "BatchNo"},
    {"LCLOCCODE", &fsc::CHARACTER2, "Location"},
    {"OPQTY", {&fsc::QTYWIDTHFS, "3"}, "OpQty"},
    {"OPFRQTY", {&fsc::NUMERICFS, "12,4"}, "Op FreeQty"},
    {"OPQTY2", {&fsc::QTYWIDTHFS, "2"}, "OpQty2"},
    {"CURQTY", {&fsc::QTYWIDTHFS, "3"}, "CurQty"},
    {"CURFRQTY", {&fsc::NUMERICFS, "12,4"}, "CurFreeQty"},
    {"CURQTY2", &fsc::QTYWIDTHFS, "CurQty2"},
    {"LCBHMRP", &fsc::RATEFS, "Batch MRP"},
    {"LCBBOXSIZE", &fsc::BOXSIZEFS, "Boxsize"},
    {"LCBHEXPIRY", &fsc::DATEFSYY, "Expiry Date"},
};
constexpr core::TagDecl kTags[] = {
    {"STK_PD", kn_location::stkloc_pd},
    {"STK_LC", kn_location::stkloc_lc},
};
constexpr core::IndexDecl kIndexes[] = {{"STKLOC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STKLOC_decl

namespace STTFHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"TOSERIES", &fsc::CHARACTER1, "To Series"},
    {"TOSEQNO", &fsc::NUMERIC6, "SeqNo"},
    {"TODATE", &fsc::DATEFSYY, "Date"},
    {"TOLOCCODE", &fsc::CHARACTER2, "Location Code"},
    {"TOREMARK", &fsc::CHARACTER255, "Remark"},
};
// Zero padding makes text order follow number order: series A with number 42 gives A000042. STK_NO
// of the lines has the same layout, so one key finds a transfer's header and its lines.
constexpr core::TagDecl kTags[] = {{"STKTO_NO", "TOSERIES+PadL(TOSEQNO,6,\"0\")", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"STTFHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STTFHDR_decl

namespace STTFDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"STKSERIES", &fsc::CHARACTER1, "Series"},
    {"STKSEQNO", &fsc::NUMERIC6, "SeqNo"},
    {"STKDATE", &fsc::DATEFSYY, "Date"},
    {"STKLOCCODE", &fsc::CHARACTER2, "ToLocation"},
    {"STKPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"STKBHNO", &fsc::BNOWIDTHFS, "BatchNo"},
    {"STKTRNQTY", &fsc::QTYWIDTHFS, "Transfer Qty"},
    {"STKTRNQTY2", &fsc::QTYWIDTHFS, "Transfer Qty2"},
    {"STKBHMRP", &fsc::RATEFS, "Batch MRP"},
    {"STKBOXSIZE", &fsc::BOXSIZEFS, "BoxSize"},
    {"CONVFACTOR", &fsc::NUMERIC8_3, "Conversion Factor"},
    {"STKREMARK", &fsc::CHARACTER255, "Remark"},
    {"STKFRLOCCD", &fsc::CHARACTER2, "FromLoc"},
};
// STK_LC here goes by the location the stock leaves, STKFRLOCCD, and is unrelated to the order of
// the same name in STKLOC.
constexpr core::TagDecl kTags[] = {
    {"STK_NO", "STKSERIES+PADL(STKSEQNO,6,\"0\")"},
    {"STK_PB", kn_location::sttfdtl_pb},
    {"STK_LC", "STKFRLOCCD"},
};
constexpr core::IndexDecl kIndexes[] = {{"STTFDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STTFDTL_decl

// Depends on OLOCATION standing in order LC_CD: in LC_NM the code would be compared with names.
std::string STTFHDR::LOCNAME() {
    return rt::string_or_empty(
        tables::attached_field(OLOCATION, get(names::STTFHDR::Fld::TOLOCCODE()), names::LOCATION::Fld::LOCNAME()));
}

// Looks up STKLOCCODE, the destination; the source location is in STKFRLOCCD.
std::string STTFDTL::LOCNAME() {
    return rt::string_or_empty(
        tables::attached_field(OLOCATION, get(names::STTFDTL::Fld::STKLOCCODE()), names::LOCATION::Fld::LOCNAME()));
}

std::string STTFDTL::STKPRODNAME() {
    return rt::string_or_empty(
        tables::attached_field(OPRODUCT, get(names::STTFDTL::Fld::STKPDCODE()), names::C_PDMST::Fld::PDNAME()));
}

// Gives an empty text when no product table is attached. Otherwise the seek moves that table to
// the line's product, so the caller's record position in it is not kept.
Value STTFDTL::STKPACKING() {
    core::TableOf<PRODUCT>* p = tables::attached(OPRODUCT).get();
    if (!p) return Value("");
    p->seek(get(names::STTFDTL::Fld::STKPDCODE()), false);
    // GETPACKSIZE is asked first, with the line's box size; when try_send brings no value, the
    // stored PDPACKING is used.
    std::optional<Value> text =
        rt::try_send(OPRODUCT, names::PRODUCT::Msg::GETPACKSIZE(),
                     {Value(), get(names::STTFDTL::Fld::STKBOXSIZE()), get(names::STTFDTL::Fld::STKPDCODE())});
    return text ? *text : p->get(names::PRODUCT::Fld::PDPACKING());
}

namespace kn_location {

// Adds a quantity to the row of one batch in one location; a missing row is
// made unless asked not to (or when every quantity is 0). False when the row
// could not be locked or added. Each write goes through `log` when one is
// given.
bool add_to_location(DBFSERVER& rows, DBFSERVER* batches, const std::string& location, const Value& code,
                     const Value& batch_no, double qty, bool no_new_row, double op_free, double cur_free,
                     core::UndoLog* log) {
    // The key needs the product at the full width of LCPDCODE: a code of 4 characters gets 8
    // spaces, otherwise the batch part would start too early. The location is joined unpadded, so
    // it must arrive at its full field width.
    const std::string product = rt::padr(rt::string_or_empty(code), 12);
    auto put = [&](rt::Symbol field, const Value& v) {
        if (log)
            log->put(rows, field, v);
        else
            rows.put(field, v);
    };
    // For an existing row only CURQTY changes; op_free and cur_free count for a new row alone.
    if (rows.seek(Value(location + tables::batch_key(product, batch_no)), false)) {
        if (!rows.RECLOCK(Value())) return false;
        // Read after the lock is held, so the sum starts from the current figure: 10 with a qty of
        // -3 becomes 7. There is no lower limit, and the result may go below zero.
        put(names::STKLOC::Fld::CURQTY(), Value(tables::num(rows.get(names::STKLOC::Fld::CURQTY())) + qty));
        return rows.COMMITANDUNLOCK();
    }
    // Having nothing to book counts as success, so a caller cannot tell it from a written row.
    if (no_new_row || (qty == 0 && op_free == 0 && cur_free == 0)) return true;
    auto* batch_table = dynamic_cast<BATCH*>(batches);
    // The cast gives null for a null pointer or a table that is no BATCH; the row is then made
    // without box size, price and expiry.
    const bool batch_found = batch_table && batch_table->SEEKBATCH(Value(product), batch_no, Value());
    if (!(log ? log->append(rows) : rows.APPEND(Value()))) return false;
    put(names::STKLOC::Fld::LCLOCCODE(), Value(location));
    put(names::STKLOC::Fld::LCPDCODE(), code);
    put(names::STKLOC::Fld::LCBHNO(), batch_no);
    if (batch_found) {
        const Value box = batches->get(names::BATCH::Fld::BHBOXSIZE());
        put(names::STKLOC::Fld::LCBBOXSIZE(), box);
        // A box price of 120 with a box size of 10 is stored as 12; a box size of 0 stores 0 and
        // avoids the division.
        put(names::STKLOC::Fld::LCBHMRP(),
            Value(tables::num(box) == 0 ? 0.0
                                        : tables::num(batches->get(names::BATCH::Fld::BHMRP())) / tables::num(box)));
        put(names::STKLOC::Fld::LCBHEXPIRY(), batches->get(names::BATCH::Fld::BHEXPIRY()));
    }
    put(names::STKLOC::Fld::CURQTY(), Value(qty));
    put(names::STKLOC::Fld::CURQTY2(), Value(0));
    put(names::STKLOC::Fld::OPFRQTY(), Value(op_free));
    put(names::STKLOC::Fld::CURFRQTY(), Value(cur_free));
    return rows.COMMITANDUNLOCK();
}

}  // namespace kn_location

namespace tables {

// With a blank from, only the addition to the new location is made. Moving 10 from 01 to 02 books
// -10 and then +10; the free quantities go to the destination only.
bool move_location_stock(DBFSERVER& rows, DBFSERVER* batches, const std::string& from, const std::string& to,
                         const Value& code, const Value& batch_no, double qty, bool no_new_row, double op_free,
                         double cur_free, core::UndoLog* log) {
    // The quantity leaves the old location before it reaches the new one.
    if (!rt::alltrim(from).empty() &&
        !kn_location::add_to_location(rows, batches, from, code, batch_no, -qty, no_new_row, 0, 0, log))
        return false;
    // Must stay between the two bookings: here the quantity has left the old location and is not
    // yet in the new one.
    rt::stop_point("location stock left");
    return kn_location::add_to_location(rows, batches, to, code, batch_no, qty, no_new_row, op_free, cur_free, log);
}

// UPDSTKLOCWISE(old location, location, product code, batch number,
// quantity, location table, batch table, no new row, opening free qty,
// current free qty): only while stock is kept per location. The tables not
// passed are opened for the call and closed after it.
bool UPDSTKLOCWISE(rt::Args a) {
    // Checked before the turn is taken, so without stock per location the call succeeds at once
    // and waits for no recount.
    if (!sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN())) return true;
    // A writer of the stock a recount of locations sets (core/turn.h): a
    // recount under way is waited for, and what a dead one left is given
    // back before this moves anything.
    const core::StockTurn turn(core::Turn::Kind::Writer);
    if (!turn.held()) return false;
    // These hold only tables opened here, while the raw pointers below may point to the caller's.
    // Being declared after the turn, they are destroyed before it is released.
    rt::Ref<DBFSERVER> own_rows, own_batches;
    DBFSERVER* rows = table_of(a[5]);
    DBFSERVER* batches = table_of(a[6]);
    // A table passed in must already stand in order STK_LC, since no order is set on it here.
    if (!rows) {
        own_rows = open_checked(names::tables_kn_stock::cls::STKLOC(), names::STKLOC::Tag::STK_LC());
        rows = own_rows.get();
    }
    if (!batches) {
        own_batches = open_checked(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB(), true);
        batches = own_batches.get();
    }
    // Without the location table the result is false, but a null batch table does not stop the
    // move. With no change log, each write goes straight to the table.
    const bool ok =
        rows && move_location_stock(*rows, batches, rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), a[2], a[3],
                                    num(a[4]), rt::is_true(a[7]), num(a[8]), num(a[9]), nullptr);
    close_table(own_rows);
    close_table(own_batches);
    return ok;
}

// Must run before UPDSTKLOCWISE is first called by name; the lambda wraps the bool result in a
// Value.
void register_location_functions() {
    rt::register_function("UPDSTKLOCWISE", [](rt::Args a) { return Value(UPDSTKLOCWISE(a)); });
    register_stklocbal_functions();
}

}  // namespace tables

// The class is built once, on the first call, and the same object is returned afterwards. Calling
// the parent's static_class() as an argument makes sure the parent exists first.
const rt::Class& LOCATION::static_class() {
    static const rt::Class& c =
        core::table_class<LOCATION>("LOCATION", DBFSERVER::static_class(), LOCATION_decl::kTable).build();
    return c;
}

const rt::Class& STKLOC::static_class() {
    static const rt::Class& c =
        core::table_class<STKLOC>("STKLOC", PDBFSERVER::static_class(), STKLOC_decl::kTable).build();
    return c;
}

// declared() is used for the two transfer classes, which are the ones whose header lists RT_IVAR
// and RT_ACCESS members; LOCATION and STKLOC list none.
const rt::Class& STTFHDR::static_class() {
    static const rt::Class& c = core::table_class<STTFHDR>("STTFHDR", PDBFSERVER::static_class(), STTFHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STTFDTL::static_class() {
    static const rt::Class& c = core::table_class<STTFDTL>("STTFDTL", PDBFSERVER::static_class(), STTFDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
