/*
 * Checks that both register servers can be created by class name, start without rows and have the
 * expected layouts, and that a detail row can be read and changed by field name.
 */
#include "trade/vatarrays.h"

#include "trade/testkit.h"

using namespace tradetest;

namespace {

class VatArrays : public TradeFixture {};

}  // namespace

TEST_F(VatArrays, EmptyServersWithTheRegisterLayouts) {
    auto hdr = rt::ref_cast<VATHDRARRAY>(rt::create("VATHDRARRAY"_sym));
    auto dtl = rt::ref_cast<VATDTLARRAY>(rt::create("VATDTLARRAY"_sym));
    EXPECT_EQ(hdr->structure().size(), 16u);
    EXPECT_EQ(dtl->structure().size(), 6u);
    EXPECT_EQ(hdr->last_rec(), 0);
    EXPECT_EQ(dtl->last_rec(), 0);
    // Rows are read and written by field name.
    dtl->append(rt::Array{Value("AB"), Value("000001"), Value("SV1"), Value(100.5), Value(5.03), Value(100.5)});
    dtl->go_top();
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(dtl), "GLTXSEQNO"_sym)), "SV1");
    rt::assign(Value(dtl), "GLTAXAMT"_sym, Value(5.02));
    EXPECT_DOUBLE_EQ(rt::access(Value(dtl), "GLTAXAMT"_sym).number_value(), 5.02);
    // Index 8 is the ninth field, so this fails when a field is put in or taken out before GLDATE.
    EXPECT_EQ(hdr->structure()[8].name, "GLDATE"_sym);
}
