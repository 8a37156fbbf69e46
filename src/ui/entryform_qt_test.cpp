// The entry form on the Qt backend without a screen: opened from its browse
// list on a record, its controls (the layout's own texts too) drawn where
// the dialog-unit layout puts them, showing the record, with the toolbar of the mode.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "ui/entryform_testkit.h"

namespace entryform_qt_test {

TEST(QtEntryForm, OpensOnItsLayoutWithTheRecordAndTheToolbarOfTheMode) {
    formkit::World world;
    gui::Model::reset(qtgui::make_qt_backend());
    rt::Ref<rt::Object> o = rt::create("QDOCLIST"_sym);
    rt::Ref<QDOCLIST> list(dynamic_cast<QDOCLIST*>(o.get()));
    ASSERT_TRUE(list);
    rt::send(*list, "SHOW"_sym);
    bool ran = false;
    qtgui::after(0, [&] {
        list->TBMODIFY({});
        qtgui::after(0, [&] {
            ran = true;
            auto* f = ui::as<QDOCFORM>(list->TBWINDOW);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*f));
            EXPECT_FALSE(qtgui::widget_visible(*list));
            // Every control at the pixels of its dialog units.
            for (const ui::ControlDecl& d : formkit::kControls) {
                SCOPED_TRACE(d.id);
                gui::CONTROL* c = *d.member ? f->control(rt::Symbol(d.member + 3)) : f->control(d.id);
                // The layout's own texts are there too, with their text.
                if (!*d.member && c) {
                    EXPECT_EQ(qtgui::widget_text(*c), d.text);
                }
                ASSERT_NE(c, nullptr);
                const gui::ControlTemplate* t = f->layout()->find(d.id);
                ASSERT_NE(t, nullptr);
                gui::Rect px = f->layout_rect(*t);
                EXPECT_EQ(c->rect(), px);
                EXPECT_EQ(qtgui::widget_size(*c), (gui::Size{px.width, px.height}));
                EXPECT_TRUE(qtgui::widget_visible(*c));
            }
            EXPECT_EQ(rt::rtrim(qtgui::widget_text(*f->control("PARTY"_sym))), "Apex Traders");
            EXPECT_EQ(rt::alltrim(qtgui::widget_text(*f->control("DOCNO"_sym))), "1");
            // Modify mode: OK and Cancel along the bottom, below the controls.
            for (auto [name, caption] : {std::pair{"TBOK"_sym, "Ok"}, std::pair{"TBCANCEL"_sym, "Cancel"}}) {
                auto* b = ui::as<gui::CONTROL>(f->TBTOOLBARCONTROL({rt::Value(name)}));
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(qtgui::widget_text(*b), caption);
                EXPECT_TRUE(qtgui::widget_visible(*b));
            }
            EXPECT_FALSE(f->TBTOOLBARCONTROL({rt::Value("TBDEL"_sym)}).is_object());
            f->TBCANCEL({});
            EXPECT_TRUE(qtgui::widget_visible(*list));
            list->TBEXIT({});
            gui::model().backend().quit_main_loop();
        });
    });
    // The time limit of this loop only: once the loop has ended, a late
    // timer must not end a later test's loop.
    auto current = std::make_shared<bool>(true);
    qtgui::after(10000, [current] {
        if (*current) gui::model().backend().quit_main_loop();
    });
    gui::model().backend().run_main_loop();
    *current = false;
    EXPECT_TRUE(ran) << "the list did not come up";
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace entryform_qt_test
