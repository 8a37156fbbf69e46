// The stock check's question, which window a line's owner is, answered by
// the format windows: the stock and the packing window (and their kinds)
// by their classes, any other object or a value as some other window.
#include <gtest/gtest.h>

#include "formats/functions/stockfunctions.h"
#include "formats/windows/register.h"
#include "platform/runtime/object.h"

using rt::Value;

namespace stockowner_test {

class STOCKWINDOW : public rt::Object {
    RT_CLASS(STOCKWINDOW)
};
class PACKINGWINDOW : public STOCKWINDOW {
    RT_CLASS(PACKINGWINDOW)
};
class SALESLIKEWINDOW : public STOCKWINDOW {
    RT_CLASS(SALESLIKEWINDOW)
};
class ORDERWINDOW : public rt::Object {
    RT_CLASS(ORDERWINDOW)
};

const rt::Class& STOCKWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<STOCKWINDOW>("STOCKWINDOW").creatable().build();
    return c;
}
const rt::Class& PACKINGWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PACKINGWINDOW>("PACKINGWINDOW", STOCKWINDOW::static_class()).creatable().build();
    return c;
}
const rt::Class& SALESLIKEWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<SALESLIKEWINDOW>("SALESLIKEWINDOW", STOCKWINDOW::static_class()).creatable().build();
    return c;
}
const rt::Class& ORDERWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<ORDERWINDOW>("ORDERWINDOW").creatable().build();
    return c;
}

TEST(StockOwner, TheFormatWindowsTellTheStockWindowsApart) {
    formats_windows::register_classes();
    const formats::stock_owner_kind installed = formats::set_stock_owner_kind(nullptr);
    formats::set_stock_owner_kind(installed);
    ASSERT_EQ(installed, &formats_windows::stock_owner_kind);

    for (auto cls : {STOCKWINDOW::static_class, PACKINGWINDOW::static_class, SALESLIKEWINDOW::static_class,
                     ORDERWINDOW::static_class})
        cls();
    const struct {
        const char* cls;
        formats::StockOwner kind;
    } cases[] = {{"STOCKWINDOW", formats::StockOwner::stock},
                 {"SALESLIKEWINDOW", formats::StockOwner::stock},  // a kind of stock window
                 {"PACKINGWINDOW", formats::StockOwner::packing},  // packing first, though a stock window too
                 {"ORDERWINDOW", formats::StockOwner::other}};
    for (const auto& c : cases)
        EXPECT_EQ(installed(Value(rt::create(rt::Symbol(c.cls)))), c.kind) << c.cls;
    EXPECT_EQ(installed(Value()), formats::StockOwner::other);
    EXPECT_EQ(installed(Value("STOCKWINDOW")), formats::StockOwner::other);
}

}  // namespace stockowner_test
