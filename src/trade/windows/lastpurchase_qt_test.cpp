// The last purchase receipts grid on the Qt backend over a purchase entry
// window's group box, with a product's three newest receipts of a
// distributor: drawn whole at 1024 x 768 and at 1280 x 1024, and on a real
// X server: every text in its room, no control over another, the grid
// where the group box stands and the window on the screen.
#include <gtest/gtest.h>

#include <map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/values.h"
#include "platform/runtime/strfuncs.h"
#include "trade/windows/inquiryqx/lastreceipts.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/dialogwin.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

namespace lastpurchase_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_LASTRCPT_SCREEN";

using screenkit::expect_drawn_whole;

// A purchase entry window as the grid needs it: the group box it covers,
// the product being entered above it.
class QTRECEIPTHOST : public ui::TBDIALOGWINDOW {
    RT_CLASS(QTRECEIPTHOST)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a, false);
        finish(kWindow, a);
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCSC_PRODUCT", &uic::TBFIXEDTEXT, gui::ControlKind::Text, "Product", {10, 8, 40, 10}, 0, ""},
        {101, "ODCMPDNAME", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {55, 6, 150, 12}, 0, "Product"},
        {102, "ODCLASTRCPTGROUP", &uic::TBGROUPBOX, gui::ControlKind::GroupBox, "", {5, 24, 470, 70}, 0, ""},
    };
    static constexpr ui::WindowDecl kWindow{
        "QtReceiptHost", {0, 0, 480, 100}, "Purchase Entry", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& lastpurchase_qt_test::QTRECEIPTHOST::static_class() {
    using W = lastpurchase_qt_test::QTRECEIPTHOST;
    static const rt::Class& c =
        ui::window_class<W>("QTRECEIPTHOST", ui::TBDIALOGWINDOW::static_class(), kWindow).build();
    return c;
}

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(LastReceiptsOnQt, kScreenEnv, "LastReceiptsOnQt.DrawnWithTheReceipts")

TEST(LastReceiptsOnQt, DrawnWithTheReceipts) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    QTRECEIPTHOST::static_class();
    rt::assign(GOSYSCONST, "BHPRMPT"_sym, Value("Batch No."));
    rt::assign(GOSYSCONST, "PILAST3HIST"_sym, Value(true));
    rt::assign(GOSYSCONST, "LASTYEARCOIS"_sym, Value(""));

    // Three purchases of AMOXY from two suppliers (one code with an inner
    // blank), a sale between them.
    auto sups = table("SUPPLIER"_sym);
    row(*sups, {{"SUCODE", Value("S1")}, {"SUNAME", Value("SHREE BALAJI MEDICOS")}});
    row(*sups, {{"SUCODE", Value("OM 2")}, {"SUNAME", Value("OM DISTRIBUTORS PVT LTD")}});
    auto invoices = table("C_PIHDR"_sym);
    auto challans = table("C_PKHDR"_sym);
    auto stock = table("C_STOCK"_sym);
    auto batches = table("BATCH"_sym);
    row(*batches,
        {{"BHPDCODE", Value("AM01")}, {"BHNO", Value("B 01")}, {"BHMRP", Value(125.50)}, {"BHNPRICE", Value(98.75)}});
    batches->CLOSE();
    auto line = [&](const char* sr, int no, Value date, double q1, double free, double rate) {
        row(*stock, {{"STSR", Value(sr)},
                     {"STSEQSR", Value("A")},
                     {"STSEQNO", Value(no)},
                     {"STISEQNO", Value("01")},
                     {"STDATE", date},
                     {"PDCD", Value("AM01")},
                     {"BHNO", Value("B 01")},
                     {"TOTQTY1", Value(q1)},
                     {"CONVFACTOR", Value(10)},
                     {"SCHBASEQTY", Value(free > 0 ? 10.0 : 0.0)},
                     {"SCHFREEQTY", Value(free)},
                     {"DISCRT", Value(2.5)},
                     {"RATE", Value(rate)}});
    };
    row(*invoices,
        {{"SUPCD", Value("S1")}, {"PHSSR", Value("A")}, {"PHSEQNO", Value(42)}, {"PHDATE", day(2024, 5, 2)}});
    line("P", 42, day(2024, 5, 2), 120, 12, 96.40);
    line("I", 7, day(2024, 5, 9), 10, 0, 110);
    row(*challans,
        {{"SUPCD", Value("OM 2")}, {"LHSSR", Value("A")}, {"LHSEQNO", Value(3)}, {"LHDATE", day(2024, 6, 1)}});
    line("K", 3, day(2024, 6, 1), 1500, 0, 95.10);
    row(*invoices,
        {{"SUPCD", Value("OM 2")}, {"PHSSR", Value("A")}, {"PHSEQNO", Value(51)}, {"PHDATE", day(2024, 6, 20)}});
    line("P", 51, day(2024, 6, 20), 24, 0, 97.00);
    invoices->SETORDER(Value("PH_NO"), Value());
    challans->SETORDER(Value("LH_NO"), Value());
    sups->SETORDER(Value("SU_CD"), Value());

    rt::Ref<rt::Object> host_holder(rt::create("QTRECEIPTHOST"_sym, {Value(company.shell)}));
    auto* host = dynamic_cast<gui::WINDOW*>(host_holder.get());
    ASSERT_NE(host, nullptr);
    auto grid = rt::ref_cast<LASTRCPTBROWSER>(rt::create(
        "LASTRCPTBROWSER"_sym, {Value(host), Value(200), gui::make_point({0, 0}), gui::make_dimension({100, 50})}));
    ASSERT_TRUE(grid);
    rt::send(*host, "SHOW"_sym);
    ASSERT_TRUE(grid->SHOWLASTPIDTL({Value(rt::padr("AM01", 12)), Value("P"), Value(invoices), Value(challans),
                                     Value(stock), Value(sups), Value(false)}));
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*host);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Purchase Entry");
        const auto texts = grid->shown_texts();
        ASSERT_EQ(texts.size(), 3u);
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        ASSERT_TRUE(by_key.count("LASTRCPTGROUP"));
        // The grid lies in the group box's place, below the product.
        const qtgui::DrawnControl& group = by_key["LASTRCPTGROUP"];
        bool found = false;
        for (const qtgui::DrawnControl& c : d.controls) {
            if (c.element != grid.get() || !c.visible) continue;
            found = true;
            // On the group box's lower edge, the frame's top line left free.
            EXPECT_EQ(c.rect.x, group.rect.x);
            EXPECT_EQ(c.rect.width, group.rect.width);
            EXPECT_EQ(c.rect.y + c.rect.height, group.rect.y + group.rect.height);
            EXPECT_GT(c.rect.y, group.rect.y);
            EXPECT_GE(c.rect.y, by_key["MPDNAME"].rect.y + by_key["MPDNAME"].rect.height);
        }
        EXPECT_TRUE(found);
    }
    // A product never bought: the grid and its group box go.
    ASSERT_TRUE(grid->SHOWLASTPIDTL({Value(rt::padr("PC02", 12)), Value("P"), Value(invoices), Value(challans),
                                     Value(stock), Value(sups), Value(false)}));
    pump();
    EXPECT_FALSE(grid->visible());
    for (auto* t : {&sups, &invoices, &challans, &stock}) (*t)->CLOSE();
    rt::send(*host, "DESTROY"_sym);
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace lastpurchase_qt_test
