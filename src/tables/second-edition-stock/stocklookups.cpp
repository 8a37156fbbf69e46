// The smaller stock tables' look-ups and writes: short items, names and
// figures from the masters their views' users assign, the order forms'
// list columns, and the printed form of a quantity held as packs.
#include <algorithm>
#include <cmath>

#include "core/browsecolumn.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/ttran.names.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"
#include "tables/second-edition-stock/smallstock.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "util/words.h"

using rt::Value;
using second_edition::field_of;
using second_edition::seek_field;

namespace qx_stocklookups {

Value party_name(const Value& master, const Value& code) {
    if (!master.is_object()) return Value();
    rt::send(master, dbf::msg::SEEK(), {code});
    return rt::access(master, names::TTRAN::Fld::PARTYNAME());
}

}  // namespace qx_stocklookups

bool C_SRTSTK::SHORTITEM(rt::Args a) {
    if (!APPEND(Value())) return true;
    put(names::C_SRTSTK::Fld::SSTSR(), a[0]);
    put(names::C_SRTSTK::Fld::SSTSSR(), a[1]);
    put(names::C_SRTSTK::Fld::SSTINVNO(), tables::entry_number(a[2]));
    put(names::C_SRTSTK::Fld::SSDATE(), a[3]);
    put(names::C_SRTSTK::Fld::PDCD(), a[4]);
    put(names::C_SRTSTK::Fld::INVQTY(), a[5]);
    put(names::C_SRTSTK::Fld::STOCKQTY(), a[6]);
    COMMITANDUNLOCK();
    return true;
}

rt::Array C_FHHDR::PURCHORDERBROWSERCOLS() {
    constexpr auto column = core::browse_column;
    rt::Array cols;
    for (Value c : {column("Series", names::C_FHHDR::Fld::FHSSR(), 10),
                    column("Entry No.", names::C_FHHDR::Fld::FHSEQNO(), 10),
                    column("Date", names::C_FHHDR::Fld::FHDATE(), 12),
                    column("Code", names::C_FHHDR::Fld::SUPCD(), 10),
                    column("Name", names::FHHDR_SUPMST::Msg::SUPNAME(), 30),
                    column("Document Name", names::C_FHHDR::Fld::DOCNAME(), 18),
                    column("Address1", names::C_FHHDR::Fld::ADDR1(), 15),
                    column("Address2", names::C_FHHDR::Fld::ADDR2(), 15),
                    column("Ref.No.", names::C_FHHDR::Fld::REFNO(), 10),
                    column("Ref.Date", names::C_FHHDR::Fld::REFDATE(), 12),
                    column("Value by", names::C_FHHDR::Fld::RATEFLAG(), 12),
                    column("Add/Less", names::C_FHHDR::Fld::AL1TYPE(), 10),
                    column("Desc.", names::C_FHHDR::Fld::AL1DESC(), 15),
                    column("Amount", names::C_FHHDR::Fld::AL1AMT(), 10),
                    column(" %/Rs. ", names::C_FHHDR::Fld::AL1RSPER(), 8),
                    column("Add/Less", names::C_FHHDR::Fld::AL2TYPE(), 10),
                    column("Desc.", names::C_FHHDR::Fld::AL2DESC(), 15),
                    column("Amount", names::C_FHHDR::Fld::AL2AMT(), 10),
                    column(" %/Rs. ", names::C_FHHDR::Fld::AL2RSPER(), 8),
                    column("User Id", names::C_FHHDR::Fld::URCD(), 10),
                    column("Time", names::C_FHHDR::Fld::FHTIME(), 10),
                    column("Modi.Date", names::C_FHHDR::Fld::FHMODIFYDT(), 10),
                    column("Modi.Time", names::C_FHHDR::Fld::FHMODIFYTM(), 10)})
        cols.add(c);
    return cols;
}

Value FHHDR_SUPMST::SUPNAME() { return qx_stocklookups::party_name(SUPMSTTBL, get(names::C_FHHDR::Fld::SUPCD())); }

Value SPKHDR_CUMST::PARTYNAME() { return qx_stocklookups::party_name(CUMSTTBL, get(names::C_SPKHDR::Fld::CUCD())); }

Value OPSTK_PDSUP::PDNAME() {
    return seek_field(PD1MSTTBL, get(names::C_OPSTK::Fld::PDCD()), names::C_PDMST::Fld::PDNAME());
}
Value OPSTK_PDSUP::PACKING() {
    return seek_field(PD1MSTTBL, get(names::C_OPSTK::Fld::PDCD()), names::PRODUCT::Fld::PDPACKING());
}
Value OPSTK_PDSUP::SUPNAME() {
    return seek_field(SUPMSTTBL, get(names::C_OPSTK::Fld::SUPCD()), names::SUPPLIER::Fld::SUNAME());
}
Value OPSTK_PDSUP::STATION() {
    return seek_field(SUPMSTTBL, get(names::C_OPSTK::Fld::SUPCD()), names::SUPPLIER::Fld::SUSTATION());
}
Value OPSTK_PDSUP::STREGNO() {
    return seek_field(SUPMSTTBL, get(names::C_OPSTK::Fld::SUPCD()), names::SUPPLIER::Fld::SUSTNO());
}

Value CSVHDRDETAIL_SVDTL1::SV1PDNAME() { return field_of(PD1MSTTBL, names::C_PDMST::Fld::PDNAME()); }
Value CSVHDRDETAIL_SVDTL1::SV1PACKING() { return field_of(PD1MSTTBL, names::PRODUCT::Fld::PDPACKING()); }
std::string CSVHDRDETAIL_SVDTL1::SV1PRNQTY() {
    return PRNQTY(get(names::C_SVDTL1::Fld::QTY()), get(names::C_SVDTL1::Fld::CONVFACTOR()));
}
std::string CSVDTL1DETAIL_SVDTL2::SV2PRNQTY() {
    return PRNQTY(get(names::C_SVDTL2::Fld::QTY()), field_of(PD1MSTTBL, names::PRODUCT::Fld::PDLOWUNIT()));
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
