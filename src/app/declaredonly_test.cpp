// The classes this program carries without operations of their own, as
// their commands and callers meet them: the lists of generic names answer
// SHOW with nothing (no runtime error), the second edition's window is a
// plain dialog that closes, the older copy-user layout's buttons do
// nothing, and the main window's background dialog takes another picture.
#include <gtest/gtest.h>

#include "app/background.h"
#include "app/mainwindow_testkit.h"
#include "platform/gui/control.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/runtime/object.h"
#include "ui/framework/pictures.h"
#include "ui/windecl.h"

using rt::Value;
using gui::test::Dialog;
using gui::test::Match;

namespace declaredonly_test {

class DeclaredOnly : public appkit::MainWindowAlone {};

}  // namespace declaredonly_test

using namespace declaredonly_test;

TEST_F(DeclaredOnly, TheGenericListsAnswerTheirCommandsWithNothing) {
    // The first edition's command returns TRUE, the second's NIL; neither
    // opens a window or raises an error.
    const size_t windows = gui::model().top_windows().size();
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "PDGENLIST"_sym)));
    EXPECT_TRUE(rt::send(GOMAINWINDOW, "CPDGENLIST"_sym).is_nil());
    EXPECT_EQ(gui::model().top_windows().size(), windows);
    for (const char* cls : {"PDGENLIST", "CPDGENLIST", "PDGPLIST"}) {
        rt::Ref<rt::Object> o = rt::create(rt::Symbol(cls));
        EXPECT_TRUE(rt::send(*o, "SHOW"_sym, {GOMAINWINDOW}).is_nil()) << cls;
    }
}

TEST_F(DeclaredOnly, TheSecondEditionsWindowIsAPlainDialogThatCloses) {
    bool shown = false;
    robot->on_modal(Match::cls("PERININVOICEWINDOW"), [&](Dialog& d) {
        shown = true;
        d.close();
    });
    EXPECT_EQ(rt::send(GOMAINWINDOW, "PERININVOICEWINDOW"_sym).object_value(), GOMAINWINDOW.object_value());
    EXPECT_TRUE(shown);
}

TEST_F(DeclaredOnly, TheOlderCopyUserLayoutHasItsControlsAndItsButtonsDoNothing) {
    bool shown = false;
    robot->on_modal(Match::cls("COPYUSERWINOLD").caption("Copy User Window"), [&](Dialog& d) {
        shown = true;
        for (const char* c : {"MURNAME", "MURCODE", "MURPASSWORD", "MUMCOPYNAME"}) EXPECT_TRUE(d.has(c)) << c;
        d.type("MURNAME", "RAVI");
        d.click("PBCOPY");
        EXPECT_TRUE(d.is_open());
        d.close();
    });
    rt::Ref<rt::Object> w = rt::create("COPYUSERWINOLD"_sym, {GOMAINWINDOW});
    rt::send(*w, "SHOW"_sym, {Value(3)});
    EXPECT_TRUE(shown);
}

TEST_F(DeclaredOnly, TheBackgroundDialogIsADisabledChildWhosePictureCanChange) {
    rt::Ref<BACKGROUNDWINDOW> w = rt::ref_cast<BACKGROUNDWINDOW>(rt::create("BACKGROUNDWINDOW"_sym, {GOMAINWINDOW}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->has_style(gui::WS_CHILD));
    EXPECT_TRUE(w->has_style(gui::WS_DISABLED));
    const Value picture = ui::control(*w, "ODCBACKGROUNDBITMAP"_sym);
    auto* bitmap = dynamic_cast<gui::FIXEDBITMAP*>(picture.object_value());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->control_id(), 100);
    EXPECT_EQ(bitmap->name_symbol(), "BACKGROUNDBITMAP"_sym);
    EXPECT_EQ(rt::access(picture, "OWNERALIGNMENT"_sym).as_long(), 9);
    const Value other = ui::make_picture("BMPTBEXIT"_sym);
    ASSERT_TRUE(other.is_object());
    w->SETBITMAP({other});
    EXPECT_EQ(bitmap->bitmap.object_value(), other.object_value());
    // Anything but a picture object changes nothing.
    w->SETBITMAP({Value("MRWLBMP2")});
    w->SETBITMAP({});
    EXPECT_EQ(bitmap->bitmap.object_value(), other.object_value());
    rt::send(*w, "DESTROY"_sym);
}
