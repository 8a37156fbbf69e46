#include "admin/corruption/windows/fieldhandler.h"

#include "admin/corruption/fieldcheck.h"
#include "admin/corruption/windows/fieldhandler.names.h"
#include "admin/corruption/windows/names.fn.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/status.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/dlgkit.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace WINPREVIEWWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCDETAILLIST",
     &uic::TBLISTBOX,
     ControlKind::ListBox,
     "",
     {1, 2, 482, 222},
     gui::WS_VSCROLL | gui::WS_HSCROLL},
    {101, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Close", {214, 225, 54, 12}, 0, "Close"},
};
constexpr ui::WindowDecl kWindow{"WinPreviewWindow", {0, 0, 483, 239}, "", {"MS Sans Serif", 8}, kControls};

}  // namespace WINPREVIEWWINDOW_decl

namespace CWINPREVIEWWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCDETAILLIST",
     &uic::TBLISTBOX,
     ControlKind::ListBox,
     "",
     {1, 2, 482, 222},
     gui::WS_VSCROLL | gui::WS_HSCROLL},
    {101, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Close", {214, 225, 54, 12}, 0, "Close"},
};
constexpr ui::WindowDecl kWindow{"CWinPreviewWindow", {0, 0, 484, 237}, "", {"MS Shell Dlg", 8}, kControls};

}  // namespace CWINPREVIEWWINDOW_decl

namespace {

void list_font(ui::TBDIALOGWINDOW& w) {
    rt::assign(ui::control(w, names::CWINPREVIEWWINDOW::Ctl::ODCDETAILLIST()), gui::msg::FONT(),
               ui::dlg::font("Courier New", 8, false));
}

}  // namespace

Value WINPREVIEWWINDOW::INIT(rt::Args a) {
    begin(WINPREVIEWWINDOW_decl::kWindow, a);
    list_font(*this);
    finish(WINPREVIEWWINDOW_decl::kWindow, a);
    return Value();
}

Value CWINPREVIEWWINDOW::INIT(rt::Args a) {
    begin(CWINPREVIEWWINDOW_decl::kWindow, a);
    list_font(*this);
    finish(CWINPREVIEWWINDOW_decl::kWindow, a);
    return Value();
}

void WINPREVIEWWINDOW::fill(const std::vector<std::string>& lines) {
    const Value list = ui::control(*this, names::WINPREVIEWWINDOW::Ctl::ODCDETAILLIST());
    long at = 1;
    for (const std::string& line : lines)
        rt::send(list, names::gui::LISTBOX::Msg::ADDITEM(), {Value(line), Value(at++)});
}

bool CORRUPTIONHANDLER::SHOW() {
    rt::Array list = rt::call_function(names::admin_corruption_windows::fn::FILELIST(), {}).array_value();
    TABLELIST = Value(list);
    rt::Array shown, rows;
    for (size_t i = 1; i <= list.size(); ++i) {
        const Value name = list.get(i).array_value().get(1);
        shown.add(Value(rt::Array{name}));
        rows.add(Value(rt::Array{name, Value(false)}));
    }
    FILEARRAY = Value(shown);
    FILERNGARRAY = Value(rows);
    if (util::ui().select_rows_at(Value(), shown, rows, "File List", gui::make_point({0, 0}), 20, 20))
        RUN();
    else
        FILEARRAY = Value(rt::Array());
    return true;
}

void CORRUPTIONHANDLER::RUN() {
    std::vector<std::string> tables;
    const rt::Array rows = FILERNGARRAY.is_array() ? FILERNGARRAY.array_value() : rt::Array();
    for (size_t i = 1; i <= rows.size(); ++i) {
        const rt::Array r = rows.get(i).array_value();
        if (rt::is_true(r.get(2))) tables.push_back(rt::alltrim(rt::string_or_empty(r.get(1))));
    }
    const corruption::FieldListing listing = corruption::field_check(tables);
    rt::Array files;
    for (const std::string& f : listing.corrupted_files) files.add(Value(f));
    CORRUPTEDFILEARR = Value(files);
    rt::Ref<rt::Object> w = rt::create(preview_class(), {Value()});
    OWINPREVIEWWINDOW = Value(w);
    if (auto* p = dynamic_cast<WINPREVIEWWINDOW*>(w.get())) {
        rt::assign(*p, gui::msg::CAPTION(), Value("Data Corruption"));
        p->fill(listing.lines);
        rt::send(*p, gui::msg::SHOW());
    }
    tables::send_status("Done ! ", 4);
}

const rt::Class& WINPREVIEWWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<WINPREVIEWWINDOW>("WINPREVIEWWINDOW", ui::TBDIALOGWINDOW::static_class(),
                                           WINPREVIEWWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& CWINPREVIEWWINDOW::static_class() {
    static const rt::Class& c =
        ui::window_class<CWINPREVIEWWINDOW>("CWINPREVIEWWINDOW", WINPREVIEWWINDOW::static_class(),
                                            CWINPREVIEWWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

const rt::Class& CORRUPTIONHANDLER::static_class() {
    using H = CORRUPTIONHANDLER;
    static const rt::Class& c = rt::ClassDef<H>("CORRUPTIONHANDLER")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CCORRUPTIONHANDLER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CCORRUPTIONHANDLER>("CCORRUPTIONHANDLER", CORRUPTIONHANDLER::static_class()).creatable().build();
    return c;
}
