// A window class declared as data: its layout, control members, names and
// hyperlabels, on the headless backend.
#include "ui/windecl.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/dialogwin.h"
#include "ui/register.h"

namespace uic = names::ui_controls::cls;

namespace {

class TESTDECLWIN : public ui::TBDATADIALOG {
    RT_CLASS(TESTDECLWIN)
public:
    int saved = 0;
    rt::Value INIT(rt::Args a) override {
        ui::TBDATADIALOG::INIT({a[0], rt::Value("TestDeclWin"), a[1]});
        ui::create_controls(*this, kWindow);
        return rt::Value();
    }
    rt::Value PBSAVE(rt::Args) {
        ++saved;
        return rt::Value();
    }

    static constexpr ui::ControlDecl kControls[] = {
        {100, "", nullptr, gui::ControlKind::Text, "Code:", {2, 2, 30, 10}},
        {101,
         "OCCPBSAVE",
         &uic::TBPUSHBUTTON,
         gui::ControlKind::PushButton,
         "&Save",
         {40, 20, 40, 12},
         gui::WS_GROUP,
         "Save",
         "Save the code"},
        {102, "OCCPBPLAIN", &uic::TBPUSHBUTTON, gui::ControlKind::PushButton, "Plain", {90, 20, 40, 12}},
    };
    static constexpr ui::WindowDecl kWindow{"TestDeclWin", {5, 6, 140, 40}, "Declared", {"MS Shell Dlg", 8},
                                            kControls};
};

const rt::Class& TESTDECLWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<TESTDECLWIN>("TESTDECLWIN", ui::TBDATADIALOG::static_class(), kWindow)
            .method("PBSAVE", &TESTDECLWIN::PBSAVE)
            .build();
    return c;
}

}  // namespace

TEST(WindowDecl, LayoutControlsNamesAndMembers) {
    gui::test::Robot r;
    ui::register_classes();
    TESTDECLWIN::static_class();

    // The layout is in the resources as declared, entered once.
    const gui::DialogTemplate* t = gui::resources().dialog("testdeclwin");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Declared");
    EXPECT_EQ(t->du.width, 140);
    ASSERT_NE(t->find(101), nullptr);
    EXPECT_EQ(t->find(101)->text, "&Save");
    EXPECT_TRUE(t->find(101)->style & gui::WS_GROUP);
    ui::register_layout(TESTDECLWIN::kWindow);
    EXPECT_EQ(gui::resources().dialog("TestDeclWin"), t);

    rt::Ref<rt::Object> o = rt::create("TESTDECLWIN"_sym, {});
    auto& w = static_cast<TESTDECLWIN&>(*o);
    // Each member holds its control; the name is the member without its prefix.
    rt::Value save = ui::control(w, "OCCPBSAVE"_sym);
    ASSERT_TRUE(save.is_object());
    rt::Value label = rt::access(save, "HYPERLABEL"_sym);
    EXPECT_EQ(rt::access(label, "NAMESYM"_sym).to_text(), "PBSAVE");
    EXPECT_EQ(rt::string_or_empty(rt::access(label, "CAPTION"_sym)), "Save");
    EXPECT_EQ(rt::string_or_empty(rt::access(label, "DESCRIPTION"_sym)), "Save the code");
    // A row without a caption gets no hyperlabel; a row without a member none.
    EXPECT_TRUE(ui::control(w, "OCCPBPLAIN"_sym).is_object());
    EXPECT_TRUE(rt::access(ui::control(w, "OCCPBPLAIN"_sym), "HYPERLABEL"_sym).is_nil());
    EXPECT_TRUE(ui::control(w, "NOSUCH"_sym).is_nil());
    // The named push button runs the window's method of its name.
    rt::send(save, "CLICK"_sym);
    EXPECT_EQ(w.saved, 1);
    rt::send(w, "DESTROY"_sym);
}

// Controls joined from several arrays keep each array's rows where the join
// puts them: the resource order is the tab order.
TEST(WindowDecl, JoinedControlsKeepTheOrderOfTheJoin) {
    static constexpr ui::ControlDecl kFirst[] = {
        {100, "OCCPBEXIT", &uic::TBPUSHBUTTON, gui::ControlKind::PushButton, "E&xit", {}},
        {101, "OCCPBOK", &uic::TBPUSHBUTTON, gui::ControlKind::PushButton, "&Ok", {}}};
    static constexpr ui::ControlDecl kShared[] = {
        {102, "OCCPBALL", &uic::TBPUSHBUTTON, gui::ControlKind::PushButton, "&All", {}, 0, "All"}};
    static constexpr ui::ControlDecl kLast[] = {{103, "", nullptr, gui::ControlKind::Text, "Rows", {1, 2, 3, 4}},
                                                {104, "ODCLIST", nullptr, gui::ControlKind::Custom, "", {}}};
    static constexpr auto kRows = ui::joined_controls(kFirst, kShared, kLast);
    static_assert(kRows.size() == 5);
    std::vector<int> ids;
    for (const ui::ControlDecl& c : kRows) ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<int>{100, 101, 102, 103, 104}));
    EXPECT_STREQ(kRows[2].caption, "All");
    EXPECT_EQ(kRows[3].place.width, 3);
    static constexpr auto kTwo = ui::joined_controls(kShared, kFirst);
    EXPECT_EQ(kTwo[0].id, 102);
    EXPECT_EQ(kTwo[2].id, 101);
}
