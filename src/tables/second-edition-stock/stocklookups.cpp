// The smaller stock tables' look-ups and writes: short items, names and
// figures from the masters their views' users assign, the order forms'
// list columns, and the printed form of a quantity held as packs.
#include <algorithm>
#include <cmath>

#include "core/browsecolumn.h"
#include "names/tables_common/C_PDMST.h"
#include "names/tables_common/PRODUCT.h"
#include "names/tables_common/SUPPLIER.h"
#include "names/tables_kn_documents/TTRAN.h"
#include "names/tables_second_edition_stock/C_FHHDR.h"
#include "names/tables_second_edition_stock/C_OPSTK.h"
#include "names/tables_second_edition_stock/C_PKDTL.h"
#include "names/tables_second_edition_stock/C_SPKDTL.h"
#include "names/tables_second_edition_stock/C_SRTSTK.h"
#include "names/tables_second_edition_stock/C_SVDTL1.h"
#include "names/tables_second_edition_stock/FHHDR_SUPMST.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/cstock.h"
#include "tables/second-edition-stock/smallstock.h"
#include "util/words.h"

using rt::Value;
using second_edition::field_of;
using second_edition::seek_field;

namespace qx_stocklookups {

Value party_name(const Value& master, const Value& code) {
    if (!master.is_object()) return Value();
    rt::send(master, dbf::msg::SEEK(), {code});
    return rt::access(master, ::names::tables_kn_documents::TTRAN::field::PARTYNAME());
}

}  // namespace qx_stocklookups

bool C_SRTSTK::SHORTITEM(rt::Args a) {
    if (!APPEND(Value())) return true;
    put(::names::tables_second_edition_stock::C_SRTSTK::field::SSTSR(), a[0]);
    put(::names::tables_second_edition_stock::C_SRTSTK::field::SSTSSR(), a[1]);
    put(::names::tables_second_edition_stock::C_SRTSTK::field::SSTINVNO(), tables::entry_number(a[2]));
    put(::names::tables_second_edition_stock::C_SRTSTK::field::SSDATE(), a[3]);
    put(::names::tables_second_edition_stock::C_OPSTK::field::PDCD(), a[4]);
    put(::names::tables_second_edition_stock::C_SRTSTK::field::INVQTY(), a[5]);
    put(::names::tables_second_edition_stock::C_SRTSTK::field::STOCKQTY(), a[6]);
    COMMITANDUNLOCK();
    return true;
}

rt::Array C_FHHDR::PURCHORDERBROWSERCOLS() {
    constexpr auto column = core::browse_column;
    rt::Array cols;
    for (Value c : {column("Series", ::names::tables_second_edition_stock::C_FHHDR::field::FHSSR(), 10),
                    column("Entry No.", ::names::tables_second_edition_stock::C_FHHDR::field::FHSEQNO(), 10),
                    column("Date", ::names::tables_second_edition_stock::C_FHHDR::field::FHDATE(), 12),
                    column("Code", ::names::tables_second_edition_stock::C_FHHDR::field::SUPCD(), 10),
                    column("Name", ::names::tables_second_edition_stock::FHHDR_SUPMST::SUPNAME(), 30),
                    column("Document Name", ::names::tables_second_edition_stock::C_FHHDR::field::DOCNAME(), 18),
                    column("Address1", ::names::tables_second_edition_stock::C_FHHDR::field::ADDR1(), 15),
                    column("Address2", ::names::tables_second_edition_stock::C_FHHDR::field::ADDR2(), 15),
                    column("Ref.No.", ::names::tables_second_edition_stock::C_FHHDR::field::REFNO(), 10),
                    column("Ref.Date", ::names::tables_second_edition_stock::C_FHHDR::field::REFDATE(), 12),
                    column("Value by", ::names::tables_second_edition_stock::C_FHHDR::field::RATEFLAG(), 12),
                    column("Add/Less", ::names::tables_second_edition_stock::C_FHHDR::field::AL1TYPE(), 10),
                    column("Desc.", ::names::tables_second_edition_stock::C_FHHDR::field::AL1DESC(), 15),
                    column("Amount", ::names::tables_second_edition_stock::C_FHHDR::field::AL1AMT(), 10),
                    column(" %/Rs. ", ::names::tables_second_edition_stock::C_FHHDR::field::AL1RSPER(), 8),
                    column("Add/Less", ::names::tables_second_edition_stock::C_FHHDR::field::AL2TYPE(), 10),
                    column("Desc.", ::names::tables_second_edition_stock::C_FHHDR::field::AL2DESC(), 15),
                    column("Amount", ::names::tables_second_edition_stock::C_FHHDR::field::AL2AMT(), 10),
                    column(" %/Rs. ", ::names::tables_second_edition_stock::C_FHHDR::field::AL2RSPER(), 8),
                    column("User Id", ::names::tables_second_edition_stock::C_FHHDR::field::URCD(), 10),
                    column("Time", ::names::tables_second_edition_stock::C_FHHDR::field::FHTIME(), 10),
                    column("Modi.Date", ::names::tables_second_edition_stock::C_FHHDR::field::FHMODIFYDT(), 10),
                    column("Modi.Time", ::names::tables_second_edition_stock::C_FHHDR::field::FHMODIFYTM(), 10)})
        cols.add(c);
    return cols;
}

Value FHHDR_SUPMST::SUPNAME() {
    return qx_stocklookups::party_name(SUPMSTTBL, get(::names::tables_second_edition_stock::C_FHHDR::field::SUPCD()));
}

Value SPKHDR_CUMST::PARTYNAME() {
    return qx_stocklookups::party_name(CUMSTTBL, get(::names::tables_second_edition_stock::C_SPKDTL::field::CUCD()));
}

Value OPSTK_PDSUP::PDNAME() {
    return seek_field(PD1MSTTBL, get(::names::tables_second_edition_stock::C_OPSTK::field::PDCD()),
                      ::names::tables_common::C_PDMST::field::PDNAME());
}
Value OPSTK_PDSUP::PACKING() {
    return seek_field(PD1MSTTBL, get(::names::tables_second_edition_stock::C_OPSTK::field::PDCD()),
                      ::names::tables_common::PRODUCT::field::PDPACKING());
}
Value OPSTK_PDSUP::SUPNAME() {
    return seek_field(SUPMSTTBL, get(::names::tables_second_edition_stock::C_FHHDR::field::SUPCD()),
                      ::names::tables_common::SUPPLIER::field::SUNAME());
}
Value OPSTK_PDSUP::STATION() {
    return seek_field(SUPMSTTBL, get(::names::tables_second_edition_stock::C_FHHDR::field::SUPCD()),
                      ::names::tables_common::SUPPLIER::field::SUSTATION());
}
Value OPSTK_PDSUP::STREGNO() {
    return seek_field(SUPMSTTBL, get(::names::tables_second_edition_stock::C_FHHDR::field::SUPCD()),
                      ::names::tables_common::SUPPLIER::field::SUSTNO());
}

Value CSVHDRDETAIL_SVDTL1::SV1PDNAME() { return field_of(PD1MSTTBL, ::names::tables_common::C_PDMST::field::PDNAME()); }
Value CSVHDRDETAIL_SVDTL1::SV1PACKING() {
    return field_of(PD1MSTTBL, ::names::tables_common::PRODUCT::field::PDPACKING());
}
std::string CSVHDRDETAIL_SVDTL1::SV1PRNQTY() {
    return PRNQTY(get(::names::tables_second_edition_stock::C_SVDTL1::field::QTY()),
                  get(::names::tables_second_edition_stock::C_PKDTL::field::CONVFACTOR()));
}
std::string CSVDTL1DETAIL_SVDTL2::SV2PRNQTY() {
    return PRNQTY(get(::names::tables_second_edition_stock::C_SVDTL1::field::QTY()),
                  field_of(PD1MSTTBL, ::names::tables_common::PRODUCT::field::PDLOWUNIT()));
}

std::string PRNQTY(const Value& qty, const Value& factor) {
    constexpr int kLooseWidth = 3, kWidth = 11;
    const double q = tables::num(qty), f = tables::num(factor);
    double packs = std::trunc(q);
    double loose = tables::num(DECPART(Value(q))) * f;
    // A loose count that reaches a pack is carried into the packs.
    if (f > 0 && std::fabs(loose) >= f) {
        const double total = packs * f + loose;
        packs = std::trunc(total / f);
        loose = total - packs * f;
    }
    const bool negative = packs < 0 || (packs == 0 && loose < 0);
    const std::string digits = rt::format_number(std::fabs(packs), 0, 0);
    int packs_width = kWidth - 1 - kLooseWidth, loose_width = kLooseWidth;
    const int needed = static_cast<int>(digits.size()) + (negative ? 1 : 0);
    if (needed > packs_width) {
        packs_width = std::min(needed, kWidth - 1);
        loose_width = kWidth - 1 - packs_width;
    }
    std::string out = rt::padl((negative ? "-" : "") + digits, packs_width);
    if (loose_width > 0) {
        out += ".";
        out += rt::padl(rt::format_number(std::trunc(std::fabs(loose)), 0, 0), loose_width, '0');
    } else {
        out += " ";
    }
    return rt::padl(out, kWidth);
}

namespace tables {

void register_prnqty_function() {
    rt::register_function(
        "PRNQTY", [](rt::Args a) { return Value(PRNQTY(a[0], a[1])); }, 2, 2);
}

}  // namespace tables
