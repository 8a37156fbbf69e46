// The page preview measured beside the report's printer: the preview gets
// its own character width and line height from its own font, its page
// height from its surface scaled for the screen's height and the paper's
// orientation, and no footer margin; the report lays its pages out on the
// printer's measures, so that the pages are the same on screen and paper.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/headless.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "reports/reportfonts.h"
#include "reports/tbwinreport.h"
#include "reports/windows/register.h"
#include "reports/windows/tbscreen.h"
#include "tables/testkit.h"

using rt::Value;

namespace {

class PreviewMeasures : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        TablesFixture::SetUp();
        reports_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        gui::PrinterSettings laser;
        laser.device = laser.port = "LASER";
        robot->backend().printer_list = {laser};
    }
    void TearDown() override {
        robot.reset();
        TablesFixture::TearDown();
    }
    static double field(const Value& o, const char* name) { return rt::access(o, rt::Symbol(name)).number_value(); }
};

TEST_F(PreviewMeasures, ThePreviewHasItsOwnMeasuresAndThePagesThePrinters) {
    const struct {
        int orientation;
        int screen_height;
        double factor;
    } cases[] = {{1, 700, 2.65}, {1, 480, 2.65 * 1.38}, {2, 1024, 1.65 * 600 / 1024 * 0.88}, {1, 768, 2.65 * 600 / 768 * 0.88}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.orientation) + " on " + std::to_string(c.screen_height));
        robot->backend().screen = {c.screen_height * 4 / 3, c.screen_height};
        auto r = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {GOMAINWINDOW}));
        r->REPONAME = "Stock Statement";
        r->PRINTOPT = 1;
        r->DOSBASED = false;
        r->PAGELENGTH = 60;
        r->PAGEWIDTH = 80;
        r->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("LASER")}));
        rt::assign(r->OPRINTINGDEVICE, "ORIENTATION"_sym, Value(c.orientation));
        const Value printer(rt::create("TBPRINTER"_sym, {Value(r.get())}));
        const Value screen(rt::create("TBSCREEN"_sym, {Value(r.get())}));
        r->OPRINTER = printer;
        r->OSCREEN = screen;
        rt::send(screen, "START"_sym);
        r->ADDDEFAULTFONTS({});
        ASSERT_TRUE(r->SETPLOTTER({printer, screen}));

        // Both devices hold the twelve fonts and have the normal one.
        EXPECT_EQ(rt::access(screen, "AFONTARR"_sym).array_value().size(), 12u);
        EXPECT_EQ(gui::to_fontspec(rt::access(screen, "FONT"_sym)).point_size, 12);
        const gui::Size text = gui::to_size(
            rt::send(screen, "SIZETEXT"_sym, {Value("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")}), "SIZETEXT");
        ASSERT_GT(text.width, 0);
        EXPECT_DOUBLE_EQ(field(screen, "RCHRWIDTH"), text.width / 36.0);
        EXPECT_DOUBLE_EQ(field(screen, "RLINEHEIGHT"), text.height + 1);
        const Value canvas = rt::access(screen, "CANVASAREA"_sym);
        ASSERT_GT(field(canvas, "HEIGHT"), 0);
        EXPECT_DOUBLE_EQ(field(screen, "RPAGEWIDTH"), field(canvas, "WIDTH"));
        EXPECT_NEAR(field(screen, "RPAGEHEIGHT"), field(canvas, "HEIGHT") * c.factor, 1e-9);
        EXPECT_DOUBLE_EQ(field(screen, "RFOOTERMARGIN"), 0);

        // The report's measures are the printer's, not the screen's.
        EXPECT_DOUBLE_EQ(r->RCHRWIDTH, field(printer, "RCHRWIDTH"));
        EXPECT_DOUBLE_EQ(r->RLINEHEIGHT, field(printer, "RLINEHEIGHT"));
        EXPECT_NE(r->RLINEHEIGHT, field(screen, "RLINEHEIGHT"));
        EXPECT_DOUBLE_EQ(field(printer, "RPAGEHEIGHT"), field(printer, "PRINTAREAVERTDPI"));

        rt::send(screen, "DESTROY"_sym);
        rt::send(printer, "ABORT"_sym);
    }
}

}  // namespace
