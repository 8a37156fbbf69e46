// The text preview on the Qt backend without a screen: at its size with its
// text and toolbar, closed by Escape.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "core/context.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "reports/windows/preview.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace preview_qt_test {

using rt::Value;

namespace {

// A company on the toolkit; the program's folder is the company's.
struct QtPreview : ::testing::Test {
    qtcompany::Company company;
    const testkit::TempDir& program = company.folder;
};

TEST_F(QtPreview, ThePreviewShowsItsFileAtItsSizeWithItsToolbar) {
    std::ofstream(program.file("Support.txt"), std::ios::binary) << "Support line one\r\nline two\r\n";
    rt::Ref<rt::Object> o = rt::create("PREVIEWWINDOW"_sym);
    auto* w = dynamic_cast<PREVIEWWINDOW*>(o.get());
    ASSERT_NE(w, nullptr);
    rt::send(*w, "CREATE"_sym, {Value("Support Information"), Value(program.win() + "Support.txt")});
    rt::send(*w, "SHOW"_sym);
    EXPECT_TRUE(screenkit::run_on_loop([&] {
        gui::CONTROL* text = w->control("CTEXT"_sym);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(qtgui::widget_visible(*w));
        EXPECT_TRUE(qtgui::widget_visible(*text));
        EXPECT_EQ(qtgui::widget_size(*text), text->size());
        EXPECT_EQ(text->size().width, w->size().width - 20);
        EXPECT_EQ(text->size().height, w->size().height - 70);
        EXPECT_NE(qtgui::widget_text(*text).find("Support line one"), std::string::npos);
        // The text with its scroll bars lies in the client area, above the
        // toolbar's buttons, whatever scale the form was laid out at.
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        gui::Rect shown, lowest;
        for (const qtgui::DrawnControl& c : d.controls) {
            if (c.key == "CTEXT")
                shown = c.rect;
            else if (c.visible && c.rect.y > lowest.y)
                lowest = c.rect;
        }
        EXPECT_GE(shown.y, 0);
        EXPECT_LE(shown.y, 10) << "the text starts " << shown.y << " px down its window";
        EXPECT_LE(shown.bottom(), lowest.y) << "the text runs under the toolbar";
        EXPECT_LE(lowest.bottom(), d.client.height);
        // Courier New, or the face the toolkit puts in its place.
        const std::string face = qtgui::widget_font_family(*text);
        EXPECT_TRUE(face == "Courier New" || face == "Liberation Mono" || face.find("Courier") != std::string::npos)
            << face;
        for (auto [name, caption] : {std::pair{"PREVIEWPRINT"_sym, "&Print"}, std::pair{"PREVIEWEMAIL"_sym, "&Email"},
                                     std::pair{"PREVIEWDESTROY"_sym, "E&xit"}}) {
            Value bv = w->TBTOOLBARCONTROL({Value(name)});
            auto* b = bv.is_object() ? dynamic_cast<gui::CONTROL*>(bv.object_value()) : nullptr;
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*b));
            EXPECT_EQ(qtgui::widget_text(*b), caption);
        }
    },
                    // Escape once the shown window has settled its focus.
                    [] { qtgui::key(gui::VK_ESCAPE); }, [w] { return !w->alive(); }));
    EXPECT_FALSE(w->alive());
}

}  // namespace

}  // namespace preview_qt_test
