/*
 * Turns a quantity of packs and loose units into right-aligned text. DISPQTY reads its optional
 * arguments, lets NCONV_STRIP_TABU carry full packs out of the loose units, divides the width
 * between both parts and builds the text. NCONV_STRIP_TABU changes its two quantities in place
 * and, when given no numeric factor, reads it from the product table.
 */
#include "trade/inquiryqx/dispqty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/ui.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace dispqty_cpp {

// The digits of the whole part of |n|.
std::string whole_digits(double n) {
    // Cut before printing, because %.0f rounds: 2.7 has to give "2", not "3".
    const double w = std::trunc(std::fabs(n));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", w);
    return buf;
}

}  // namespace dispqty_cpp

namespace trade {

using rt::Value;

bool NCONV_STRIP_TABU(const Value& product_code, double& packs, double& loose, const Value& factor) {
    if (loose == 0) return false;
    double f = 0;
    if (factor.is_number()) {
        f = factor.number_value();
    } else {
        // A product that is not found leaves f at 0 and so ends in the error box below.
        auto products = tables::open_checked(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD(), true);
        if (products && products->seek(product_code, false))
            f = tables::num(products->get(names::PRODUCT::Fld::PDLOWUNIT()));
        tables::close_table(products);
    }
    if (f <= 0) {
        core::ui().info_box(GOMAINWINDOW, "Error",
                            "Convfactor Factor " + rt::transform(Value(f), "9999") + "is negative or zero.");
        return false;
    }
    // 1 pack and -3 loose at factor 10 total 7, which gives 0 packs and 7 loose. The remainder
    // keeps the sign of the total: -25 gives -2 and -5.
    const double total = packs * f + loose;
    double whole = 0;
    if (std::fabs(total) >= util::epsilon()) {
        whole = std::trunc(std::fabs(total) / f);
        if (total < 0) whole = -whole;
    }
    packs = whole;
    loose = total - whole * f;
    return true;
}

std::string DISPQTY(rt::Args a) {
    double packs = a.size() > 0 ? tables::num(a[0]) : 0;
    double loose = a.size() > 1 ? tables::num(a[1]) : 0;
    const Value factor = a.size() > 2 ? a[2] : Value();
    const double f = tables::num(factor);
    const std::string sep = a.size() > 5 && a[5].is_string() ? rt::string_or_empty(a[5]) : std::string(".");
    int digits = 0;
    if (a.size() > 3 && a[3].is_number()) {
        digits = static_cast<int>(a[3].number_value());
    } else {
        digits = f <= 1 ? 0 : f <= 10 ? 1 : f <= 100 ? 2 : 3;
    }
    const bool has_width = a.size() > 4 && a[4].is_number();
    int width = has_width ? static_cast<int>(a[4].number_value()) : 0;
    bool width_in_force = has_width;

    // The factor is passed along, so no product code is needed. With a positive factor, negative
    // loose units are not carried and stay as given.
    if (factor.is_number() && loose >= f) NCONV_STRIP_TABU(Value(), packs, loose, factor);

    int pack_width = has_width ? width - 1 - digits : 4;
    const std::string pack_text = dispqty_cpp::whole_digits(packs);
    const int n = static_cast<int>(pack_text.size());
    // For 12345 packs in the default field of 4 with 2 loose digits, the total stays 7: the packs
    // get 5 places and 1 loose digit is left.
    if (n > pack_width && digits > 0) {
        width = pack_width + 1 + digits;
        width_in_force = true;
        pack_width = std::min(n, width - 1);
        digits = width - 1 - pack_width;
    }
    // A total width of 0 without loose digits would give a pack field of -1.
    pack_width = std::max(pack_width, 0);
    digits = std::max(digits, 0);

    std::string out;
    // The sign goes before the pack digits, so 0 packs and -5 loose still read as negative: "
    // -0.5". Here the separator is a point whatever was passed, and loose units are cut, not
    // rounded.
    if (packs < 0 || (packs == 0 && loose < 0)) {
        out = rt::padl("-" + pack_text, pack_width) + (digits > 0 ? "." : " ") +
              (digits > 0 ? rt::padl(dispqty_cpp::whole_digits(loose), digits, '0') : std::string());
    } else {
        const std::string loose_text = dispqty_cpp::whole_digits(std::round(loose));
        // With two loose digits, 3 packs and 5 loose read "3.05", but "3- 5" with a hyphen.
        const char fill = sep == "-" ? ' ' : '0';
        out = rt::padl(pack_text, pack_width) + (digits > 0 ? sep : std::string(" ")) +
              (digits > 0 ? rt::padl(loose_text, digits, fill) : std::string());
    }
    if (width_in_force && static_cast<int>(out.size()) < width) out = rt::padl(out, width);
    return out;
}

}  // namespace trade
