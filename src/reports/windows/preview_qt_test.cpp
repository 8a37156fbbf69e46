// The text preview on the Qt backend without a screen: at its size with its
// text and toolbar, closed by Escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/context.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "reports/windows/preview.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

struct QtPreview : ::testing::Test {
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::string home = std::filesystem::current_path().string();

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        qtcompany::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
        rt::settings().default_dir = program.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    }
    void TearDown() override {
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST}) *g = Value();
        gui::Model::reset(gui::make_headless_backend());
        (void)os::change_dir(home);
    }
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
