// Button edits on a data window, driven through the robot: the button and
// F4 open, Enter does not; validation through the owner by the edit's name,
// once, again after Tab or Delete, never after Esc; the folder, file, font,
// amount and selection edits with the common dialogs answered.
#include "ui/controls/buttonedit.h"

#include <gtest/gtest.h>

#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace uitest;

namespace {

class TESTBTNWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTBTNWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    // The focus-change validation of an entry form.
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override {
        auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
        if (f && f->gotfocus) return rt::Value();
        ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
        return LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), rt::Value(this)});
    }
    rt::Value TBSLEVALID_FILE(rt::Args a) {
        checked.push_back(rt::string_or_text(a[0]));
        EXPECT_EQ(a[1].object_value(), ui::control(*this, "ODCFILE"_sym).object_value());
        EXPECT_TRUE(a[2].is_logical() && !a[2].logical_value());
        return rt::Value(accept);
    }
    rt::Value TBSELECTSERIES(rt::Args) {
        ++selections;
        rt::assign(ui::control(*this, "ODCSERIES"_sym), "VALUE"_sym, rt::Value("A,B"));
        return rt::Value();
    }
    std::vector<std::string> checked;
    bool accept = true;
    int selections = 0;

    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCFILE", &uic::TBFILEOPENDIALOGSLE, gui::ControlKind::Edit, "", {10, 10, 120, 12}, 0, "File"},
        {102, "ODCNEXT", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 26, 60, 12}, 0, "Next"},
        {103, "ODCFOLDER", &uic::TBFOLDERDIALOGSLE, gui::ControlKind::Edit, "", {10, 42, 120, 12}, 0, "Folder"},
        {104, "ODCFONT", &uic::TBFONTDIALOGSLE, gui::ControlKind::Edit, "", {10, 58, 120, 12}, 0, "Font"},
        {105, "ODCAMT", &uic::TBACAMOUNTSLE, gui::ControlKind::Edit, "", {10, 74, 80, 12}, 0, "Amount"},
        {106, "ODCSERIES", &uic::TBMULTISELECTIONSLE, gui::ControlKind::Edit, "", {10, 90, 80, 12}, 0, "Series"},
        {107, "ODCSAVE", &uic::TBFILESAVEDIALOGSLE, gui::ControlKind::Edit, "", {10, 106, 120, 12}, 0, "Save"},
    };
    static constexpr ui::WindowDecl kWindow{"TestBtnWin", {0, 0, 200, 130}, "Buttons", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& TESTBTNWIN::static_class() {
    using W = TESTBTNWIN;
    static const rt::Class& c = ui::window_class<W>("TESTBTNWIN", ui::TBDATAWINDOW::static_class(), kWindow)
                                    .method("TbSLEValid_FILE", &W::TBSLEVALID_FILE)
                                    .method("TbSelectSERIES", &W::TBSELECTSERIES)
                                    .build();
    return c;
}

class ButtonEdits : public UiFixture {
protected:
    ButtonEdits() { TESTBTNWIN::static_class(); }
    void SetUp() override {
        w = make<TESTBTNWIN>("TESTBTNWIN");
        rt::send(*w, "SHOW"_sym);
    }
    void TearDown() override {
        if (w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    rt::Value ctl(const char* member) { return ui::control(*w, rt::Symbol(member)); }
    ui::TBBUTTONSLE& edit(const char* member) { return *ui::as<ui::TBBUTTONSLE>(ctl(member)); }
    std::string text(const char* member) { return edit(member).text_value(); }
    rt::Ref<TESTBTNWIN> w;
};

}  // namespace

TEST_F(ButtonEdits, TheButtonAndF4OpenTheFocusComesBackAndEnterOpensNothing) {
    Dialog d = drive(*w);
    ui::TBBUTTONSLE& file = edit("ODCFILE");
    EXPECT_EQ(file.trailing_button, 1);
    EXPECT_EQ(file.trailing_caption, "...");
    // A click in the text beside the button opens nothing.
    d.focus("FILE");
    gui::Size s = file.client_size();
    int bw = gui::model().backend().frame_metrics().scroll;
    gui::model().mouse_input(file, gui::Model::Mouse::Down, 1, {s.width - bw - 1, s.height / 2});
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());

    robot.answer_open_file(std::string("C:\\DATA\\REPORT.PRN"));
    d.click_edit_button("FILE");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(text("ODCFILE"), "C:\\DATA\\REPORT.PRN");
    EXPECT_EQ(d.focus_name(), "FILE");
    // Opening moved the focus with validation suspended: nobody was asked.
    EXPECT_TRUE(w->checked.empty());

    // F4 opens; a cancelled dialog leaves the text.
    robot.answer_open_file(std::nullopt);
    d.key(gui::VK_F4);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(text("ODCFILE"), "C:\\DATA\\REPORT.PRN");

    EXPECT_TRUE(w->checked.empty());
    // Enter opens nothing (the robot fails on a dialog nobody expected).
    d.key(gui::VK_RETURN);
    robot.run_until_idle();
    EXPECT_EQ(text("ODCFILE"), "C:\\DATA\\REPORT.PRN");
}

TEST_F(ButtonEdits, TheOwnerValidatesOnceUntilTabOrDeleteAndNeverAfterEsc) {
    Dialog d = drive(*w);
    d.focus("FILE");
    d.type("A.TXT");
    w->accept = false;
    d.key(gui::VK_TAB);
    ASSERT_EQ(w->checked.size(), 1u);
    EXPECT_EQ(w->checked[0], "A.TXT");
    EXPECT_FALSE(w->LLASTCONTROLOK);  // refused
    // Left by the mouse after a refusal: not asked again.
    d.focus("FILE");
    d.focus("NEXT");
    EXPECT_EQ(w->checked.size(), 1u);
    // Tab asks again.
    d.focus("FILE");
    w->accept = true;
    d.key(gui::VK_TAB);
    EXPECT_EQ(w->checked.size(), 2u);
    EXPECT_EQ(d.focus_name(), "NEXT");
    // Esc released: the next focus change is not checked; Delete released:
    // it is.
    d.focus("FILE");
    d.key(gui::VK_ESCAPE);
    d.focus("NEXT");
    EXPECT_EQ(w->checked.size(), 2u);
    d.focus("FILE");
    d.key(gui::VK_DELETE);
    d.focus("NEXT");
    EXPECT_EQ(w->checked.size(), 3u);
    // An edit whose owner has no such method is accepted.
    EXPECT_TRUE(rt::is_true(rt::send(ctl("ODCFOLDER"), "SLEVALIDATION"_sym)));
}

TEST_F(ButtonEdits, FolderFileAndFontDialogsStartWhereTheEditIs) {
    Dialog d = drive(*w);
    // Folder: the dialog by its caption; the choice becomes the text.
    robot.answer_folder(std::string("C:\\COMPANY"), Match::any().caption("Select Folder"));
    d.click_edit_button("FOLDER");
    EXPECT_EQ(text("ODCFOLDER"), "C:\\COMPANY");
    // Cancelled: the text stays.
    robot.answer_folder(std::nullopt);
    d.click_edit_button("FOLDER");
    EXPECT_EQ(text("ODCFOLDER"), "C:\\COMPANY");

    // A file dialog takes the edit's caption.
    rt::assign(ctl("ODCSAVE"), "DIALOGCAPTION"_sym, rt::Value("Backup File Name"));
    robot.answer_save_file(std::string("C:\\B.ZIP"), Match::any().caption("Backup File Name"));
    d.click_edit_button("SAVE");
    EXPECT_EQ(text("ODCSAVE"), "C:\\B.ZIP");

    // Font: face and size in the text, the fields kept, the edit read-only.
    auto& font = dynamic_cast<ui::TBFONTDIALOGSLE&>(edit("ODCFONT"));
    EXPECT_TRUE(font.read_only());
    gui::FontSpec arial;
    arial.face = "Arial";
    arial.point_size = 10;
    robot.answer_font(arial);
    d.click_edit_button("FONT");
    EXPECT_EQ(text("ODCFONT"), "Arial,10");
    EXPECT_EQ(font.FONTSIZE, 10);
    EXPECT_EQ(rt::string_or_empty(font.FONTFACE), "Arial");
    // Cancelled: all stays.
    robot.answer_font(std::nullopt);
    d.click_edit_button("FONT");
    EXPECT_EQ(text("ODCFONT"), "Arial,10");
    EXPECT_EQ(font.FONTSIZE, 10);
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(ButtonEdits, TheAmountEditShowsTheSideOnItsButton) {
    Dialog d = drive(*w);
    rt::Value amt = ctl("ODCAMT");
    auto& e = edit("ODCAMT");
    EXPECT_EQ(e.trailing_caption, "Cr.");
    EXPECT_DOUBLE_EQ(rt::access(amt, "VALUE"_sym).number_value(), 0);
    rt::assign(amt, "VALUE"_sym, rt::Value::number(-250, 2));
    EXPECT_EQ(e.trailing_caption, "Dr.");
    EXPECT_EQ(rt::trim_view(e.text_value()), "250.00");
    EXPECT_DOUBLE_EQ(rt::access(amt, "VALUE"_sym).number_value(), -250);
    d.click_edit_button("AMT");
    EXPECT_EQ(e.trailing_caption, "Cr.");
    EXPECT_DOUBLE_EQ(rt::access(amt, "VALUE"_sym).number_value(), 250);
    EXPECT_EQ(rt::string_or_text(rt::access(amt, "CAPTIONDR"_sym)), "Dr.");
    // The selection edit hands its button to the owner's method.
    d.click_edit_button("SERIES");
    EXPECT_EQ(w->selections, 1);
    EXPECT_EQ(text("ODCSERIES"), "A,B");
    EXPECT_EQ(d.focus_name(), "SERIES");
}
