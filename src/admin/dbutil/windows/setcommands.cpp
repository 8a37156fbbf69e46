#include "admin/dbutil/windows/setcommands.h"

#include "admin/dbutil/entry.h"
#include "admin/dbutil/operations.h"
#include "admin/dbutil/windows/dbuwindow.h"
#include "admin/dbutil/windows/dbuwindow.names.h"
#include "admin/dbutil/windows/names.control.h"
#include "admin/dbutil/windows/setcommands.names.h"
#include "core/filesystem.names.h"
#include "core/names.msg.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/values.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/combo.h"
#include "ui/controls/names.cls.h"
#include "ui/core/corecontrols.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace SETCOMMANDSWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTAGNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 6, 110, 12}, 0, "TAGNAME"},
    // Laid out beside the tag edit; for a relation it takes the edit's place.
    {101,
     "ODCRELATIONWITH",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {178, 6, 66, 60},
     0x0002 | 0x0100,
     "RELATIONWITH"},
    {102, "ODCEXPRESSION", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 24, 180, 12}, 0, "EXPRESSION"},
    {103, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {138, 62, 50, 14}, 0, "PBOK"},
    {104, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {194, 62, 50, 14}, 0, "PBCANCEL"},
    {105, "ODCTXTTAG_NAME", &guic::FIXEDTEXT, ControlKind::Text, "Tag Name", {6, 8, 56, 10}, 0, "TXTTAG_NAME"},
    {106, "ODCTXTEXPRESSION", &guic::FIXEDTEXT, ControlKind::Text, "Expression", {6, 26, 56, 10}, 0, "TXTEXPRESSION"},
    {107, "ODCTXTRELSTRING", &guic::FIXEDTEXT, ControlKind::Text, "Relations", {6, 42, 238, 16}, 0, "TXTRELSTRING"},
};
constexpr ui::WindowDecl kWindow{"SetCommandsWindow", {0, 0, 250, 82}, " ", {"MS Sans Serif", 8}, kControls};

}  // namespace SETCOMMANDSWINDOW_decl

namespace {

void show_control(rt::Object& w, const rt::Symbol& member, bool on) {
    Value c = ui::control(w, member);
    if (c.is_object()) rt::send(c, on ? gui::msg::SHOW() : gui::msg::HIDE());
}

void set_text(rt::Object& w, const rt::Symbol& member, const std::string& text) {
    Value c = ui::control(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::TEXTVALUE(), Value(text));
}

}  // namespace

Value SETCOMMANDSWINDOW::INIT(rt::Args a) {
    begin(SETCOMMANDSWINDOW_decl::kWindow, a);
    finish(SETCOMMANDSWINDOW_decl::kWindow, a);
    return Value();
}

Value SETCOMMANDSWINDOW::SHOW(rt::Args a) {
    OTREEITEM = a[1];
    CFLAG = a[2];
    const rt::Array entry = OTREEITEM.is_array() ? OTREEITEM.array_value() : rt::Array();
    const std::string alias = rt::alltrim(dbutil::entry_alias(entry));
    const std::string code = rt::string_or_empty(CFLAG);
    show_control(*this, names::SETCOMMANDSWINDOW::Ctl::ODCEXPRESSION(), true);
    show_control(*this, names::SETCOMMANDSWINDOW::Ctl::ODCTXTEXPRESSION(), true);
    if (code == "F") {
        set_caption("Set Filter Condition");
        set_text(*this, names::SETCOMMANDSWINDOW::Ctl::ODCTXTTAG_NAME(), "Set Filter for " + alias + " to...");
        set_text(*this, names::SETCOMMANDSWINDOW::Ctl::ODCEXPRESSION(), dbutil::entry_filter(entry));
        for (const rt::Symbol& m :
             {names::SETCOMMANDSWINDOW::Ctl::ODCTAGNAME(), names::SETCOMMANDSWINDOW::Ctl::ODCRELATIONWITH(),
              names::SETCOMMANDSWINDOW::Ctl::ODCTXTRELSTRING()})
            show_control(*this, m, false);
    } else if (code == "I") {
        set_caption("Index " + alias + " to...");
        set_text(*this, names::SETCOMMANDSWINDOW::Ctl::ODCTXTTAG_NAME(), "Tag Name");
        for (const rt::Symbol& m :
             {names::SETCOMMANDSWINDOW::Ctl::ODCRELATIONWITH(), names::SETCOMMANDSWINDOW::Ctl::ODCTXTRELSTRING()})
            show_control(*this, m, false);
    } else if (code == "R") {
        set_caption("Set Relation of " + alias + " to...");
        set_text(*this, names::SETCOMMANDSWINDOW::Ctl::ODCTXTTAG_NAME(), "With File");
        show_control(*this, names::SETCOMMANDSWINDOW::Ctl::ODCTAGNAME(), false);
        Value list = ui::control(*this, names::SETCOMMANDSWINDOW::Ctl::ODCRELATIONWITH());
        Value tag = ui::control(*this, names::SETCOMMANDSWINDOW::Ctl::ODCTAGNAME());
        if (list.is_object() && tag.is_object()) {
            const Value at = rt::access(tag, gui::msg::ORIGIN());
            const Value width = rt::access(rt::access(tag, gui::msg::SIZE()), names::gui::DIMENSION::Msg::WIDTH());
            const Value height = rt::access(rt::access(list, gui::msg::SIZE()), names::gui::DIMENSION::Msg::HEIGHT());
            rt::assign(list, gui::msg::SIZE(),
                       gui::make_dimension({static_cast<int>(width.as_int()), static_cast<int>(height.as_int())}));
            rt::assign(list, gui::msg::ORIGIN(), at);
        }
        Value owner = this->owner();
        if (list.is_object() && owner.is_object() &&
            rt::is_method(*owner.object_value(), names::DBUWINDOW::Msg::GETALLITEMS())) {
            const Value all = rt::send(owner, names::DBUWINDOW::Msg::GETALLITEMS(),
                                       {Value(names::TBFILESYSTEM::Msg::FILELIST()), OTREEITEM});
            const rt::Array rows = all.is_array() ? all.array_value() : rt::Array();
            for (const Value& row : rows.items()) {
                if (!row.is_array()) continue;
                others_.push_back(row.array_value().get(2).array_value());
                rt::send(list, names::ui::SELECTIONLISTBOX::Msg::ADDITEM(),
                         {row.array_value().get(1), Value(), Value(static_cast<int64_t>(others_.size()))});
            }
        }
        std::string lines = "Relations";
        const rt::Array rels = dbutil::entry_rows(entry, dbutil::kRelations);
        for (const Value& r : rels.items())
            if (r.is_array())
                lines += "\r\n" + rt::string_or_empty(r.array_value().get(2)) + "->" +
                         rt::string_or_empty(r.array_value().get(3));
        set_text(*this, names::SETCOMMANDSWINDOW::Ctl::ODCTXTRELSTRING(), lines);
    }
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

bool SETCOMMANDSWINDOW::PBOK() {
    rt::Array entry = OTREEITEM.is_array() ? OTREEITEM.array_value() : rt::Array();
    if (entry.empty()) return PBCANCEL();
    const std::string code = rt::string_or_empty(CFLAG);
    const std::string expression = ui::control_text(*this, names::SETCOMMANDSWINDOW::Ctl::ODCEXPRESSION());
    Value owner = this->owner();
    auto* dbu = owner.is_object() ? dynamic_cast<DBUWINDOW*>(owner.object_value()) : nullptr;
    if (code == "I") {
        dbutil::create_tag(entry, ui::control_text(*this, names::SETCOMMANDSWINDOW::Ctl::ODCTAGNAME()), expression);
        if (dbu) dbu->FILLLISTVIEW(Value(entry));
    } else if (code == "F") {
        dbutil::set_filter(entry, expression);
    } else if (code == "R") {
        Value list = ui::control(*this, names::SETCOMMANDSWINDOW::Ctl::ODCRELATIONWITH());
        const Value chosen = list.is_object() ? rt::access(list, gui::msg::VALUE()) : Value();
        rt::Array child;
        if (chosen.is_number() && chosen.as_int() >= 1 && static_cast<size_t>(chosen.as_int()) <= others_.size())
            child = others_[static_cast<size_t>(chosen.as_int() - 1)];
        switch (dbutil::check_relation(entry, child, rt::alltrim(expression))) {
            case dbutil::RelationCheck::Empty:
                util::ui().error_box(GOMAINWINDOW, "Empty Relation");
                return false;
            case dbutil::RelationCheck::Circular:
                if (dbu) dbu->select_entry(child);
                util::ui().error_box(GOMAINWINDOW, "Circular Relation");
                return false;
            case dbutil::RelationCheck::Ok:
                break;
        }
        dbutil::add_relation(entry, child, expression);
        if (dbu) dbu->select_entry(entry);
    }
    return PBCANCEL();
}

bool SETCOMMANDSWINDOW::PBCANCEL() {
    DESTROY({});
    return true;
}

const rt::Class& SETCOMMANDSWINDOW::static_class() {
    using W = SETCOMMANDSWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("SETCOMMANDSWINDOW", ui::TBDIALOGWINDOW::static_class(), SETCOMMANDSWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
