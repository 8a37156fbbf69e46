// The VAT-forms commands: the one-time check of the tax codes and the
// window each command opens.
#include "trade/windows/vatforms.h"

#include <memory>

#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "trade/testkit.h"
#include "trade/windows/register.h"

using namespace tradetest;

namespace {

std::vector<std::string>& opened() {
    static std::vector<std::string> v;
    return v;
}

// Stand-ins for the windows the commands open: they note their SHOW.
#define VRQ_TEST_WINDOW(NAME)                                                                                  \
    class NAME : public rt::Object {                                                                           \
        RT_CLASS(NAME)                                                                                         \
    public:                                                                                                    \
        rt::Value SHOW() {                                                                                     \
            opened().push_back(#NAME);                                                                         \
            return rt::Value(true);                                                                            \
        }                                                                                                      \
    };                                                                                                         \
    const rt::Class& NAME::static_class() {                                                                    \
        static const rt::Class& c = rt::ClassDef<NAME>(#NAME).creatable().method("SHOW", &NAME::SHOW).build(); \
        return c;                                                                                              \
    }
VRQ_TEST_WINDOW(DIRIVOZI)
#undef VRQ_TEST_WINDOW

class VatForms : public TradeFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        TradeFixture::SetUp();
        trade_windows::register_classes();  // the tax-code update window the second edition opens
        robot = std::make_unique<gui::test::Robot>();
        DIRIVOZI::static_class();
        opened().clear();
    }
};

}  // namespace

TEST_F(VatForms, SecondEditionChecksTheCodesOnceThenOpensTheChooser) {
    // SV7 is not the code the scheme gives (SV1).
    tax("SV7", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    set_sys("UPDATETAX"_sym, Value(true));
    EXPECT_TRUE(trade_windows::CDIRIVOZI());
    EXPECT_FALSE(rt::is_true(rt::access(GOSYSCONST, "UPDATETAX"_sym)));
    bool told = false;
    for (const auto& s : ui.shown) told = told || s.text == "Some Tax Codes not Proper, Update Tax Codes First";
    EXPECT_TRUE(told);
    ui.shown.clear();
    // The tax-code update window stands open; the chooser is not shown.
    gui::test::Dialog update = robot->find(gui::test::Match::cls("CUPDATETAXCODE"));
    EXPECT_EQ(update.window().caption(), "Update Tax Code");
    update.click("DESTROY");
    EXPECT_TRUE(opened().empty());
    // The second use opens the chooser without looking at the codes.
    EXPECT_TRUE(trade_windows::CDIRIVOZI());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(opened(), (std::vector<std::string>{"DIRIVOZI"}));
}

TEST_F(VatForms, FirstEditionWithoutItsFormsWindowOpensNothing) {
    set_sys("UPDATETAX"_sym, Value(true));
    EXPECT_TRUE(trade_windows::DIRIVOZIFORYOM());
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(ui.shown.empty());
}
