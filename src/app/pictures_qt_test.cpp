// The program's pictures on the Qt backend without a screen: every picture
// class the program carries (the quick-launch panels' bitmaps, the toolbar
// pictures, the key pictures) shows a picture on a push button and in a
// picture control, and a name the program does not know shows none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/vrqfirstwin.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/runtime/functions.h"

namespace pictures_qt_test {

namespace {

struct PicturesOnQt : ::testing::Test {
    void SetUp() override {
        rt::register_library();
        app::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
        gui::resources().add(gui::DialogTemplate("PictureTestForm", 0, 0, 160, 60)
                                 .with_caption("Pictures")
                                 .control(100, gui::ControlKind::PushButton, "&Add", 5, 5, 70, 20)
                                 .named("PBPICTURE")
                                 .control(101, gui::ControlKind::Bitmap, "", 90, 5, 24, 24)
                                 .named("FBPICTURE"));
    }
    void TearDown() override { gui::Model::reset(gui::make_headless_backend()); }
};

TEST_F(PicturesOnQt, EveryPictureClassShowsOnAButtonAndInAPictureControl) {
    rt::Ref<gui::DIALOGWINDOW> form(new gui::DIALOGWINDOW);
    form->INIT({rt::Value(), rt::Value("PictureTestForm"), rt::Value(false)});
    form->build_layout_controls();
    rt::send(*form, "SHOW"_sym);
    gui::CONTROL* button = form->control(100);
    auto* picture = dynamic_cast<gui::FIXEDBITMAP*>(form->control(101));
    ASSERT_TRUE(button && picture);
    EXPECT_EQ(qtgui::widget_picture_size(*button), (gui::Size{0, 0}));  // a plain button

    auto is_picture = [](const rt::Class* c) {
        for (const rt::Class* b = c->base(); b; b = b->base())
            if (b == &gui::BITMAP::static_class()) return true;
        return false;
    };
    std::vector<std::string> names;
    for (const rt::Class* c : rt::list_classes())
        if (is_picture(c)) names.push_back(c->name().name());
    // The quick-launch panels', the toolbars' and the keys' pictures.
    ASSERT_GT(names.size(), 39u + 16u + 48u);
    for (const std::string& cls : names) {
        rt::Value bitmap(rt::create(rt::Symbol(cls)));
        rt::assign(rt::Value(button), "IMAGE"_sym, bitmap);
        rt::assign(rt::Value(static_cast<gui::CONTROL*>(picture)), "BITMAP"_sym, bitmap);
        const gui::Size on_button = qtgui::widget_picture_size(*button);
        EXPECT_GT(on_button.width, 0) << cls;
        EXPECT_LE(on_button.height, qtgui::widget_size(*button).height) << cls;
        EXPECT_GT(qtgui::widget_picture_size(*picture).width, 0) << cls;
    }
    // A picture the program does not know, and none.
    rt::Value unknown(rt::create("BITMAP"_sym, {rt::Value("NOSUCHPICTURE")}));
    rt::assign(rt::Value(button), "IMAGE"_sym, unknown);
    EXPECT_EQ(qtgui::widget_picture_size(*button), (gui::Size{0, 0}));
    rt::assign(rt::Value(button), "IMAGE"_sym, rt::Value());
    EXPECT_EQ(qtgui::widget_picture_size(*button), (gui::Size{0, 0}));
    rt::send(*form, "DESTROY"_sym);
}

}  // namespace

}  // namespace pictures_qt_test
