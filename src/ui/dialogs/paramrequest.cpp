/*
 * Translates the core's parameter kinds and editors into control classes, and hands the core four
 * functions for doing so and for making the two parameter windows. Control flows from the core
 * back into this code through those function pointers. In each of them nil means there is nothing
 * to offer.
 */
#include "ui/dialogs/paramrequest.h"

#include "core/paramrows.h"
#include "platform/runtime/object.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/lookups/arraysle.names.h"

using rt::Value;

namespace paramrequest_cpp {

Value kind_class(core::ParamKind k) {
    using core::ParamKind;
    switch (k) {
        case ParamKind::Default:
            // Nil leaves the choice to PARAMETERCONTROL::INIT, which takes a fixed text for a row
            // without a field name and a single-line edit for one with.
            return Value();
        case ParamKind::Edit:
            return Value(names::ui_controls::cls::TBSINGLELINEEDIT());
        case ParamKind::ComboBox:
            return Value(names::ui_controls::cls::TBCOMBOBOX());
        case ParamKind::CheckBox:
            return Value(names::ui_controls::cls::TBCHECKBOX());
        case ParamKind::RadioButton:
            return Value(names::ui_controls::cls::TBRADIOBUTTON());
        case ParamKind::RadioGroup:
            return Value(names::ui_controls::cls::TBRADIOBUTTONGROUP());
        case ParamKind::PushButton:
            return Value(names::ui_controls::cls::TBPUSHBUTTON());
        case ParamKind::GroupBox:
            return Value(names::ui_controls::cls::TBGROUPBOX());
        case ParamKind::Text:
            return Value(names::ui_controls::cls::TBFIXEDTEXT());
        case ParamKind::Browser:
            return Value(names::ui::TBTABLEBARRAYSLE::Msg::TBBROWSER());
    }
    // Reached only by a value outside the enumerators, which is treated like Default.
    return Value();
}

rt::Symbol editor_name(core::ParamEditor e) {
    using core::ParamEditor;
    switch (e) {
        case ParamEditor::Own:
            return rt::Symbol();
        case ParamEditor::Date:
            return names::ui_controls::cls::TBDATESLE();
        case ParamEditor::Folder:
            return names::ui_controls::cls::TBFOLDERDIALOGSLE();
        case ParamEditor::FileOpen:
            return names::ui_controls::cls::TBFILEOPENDIALOGSLE();
        case ParamEditor::Font:
            return names::ui_controls::cls::TBFONTDIALOGSLE();
    }
    return rt::Symbol();
}

// An editor the program does not carry leaves the kind's own control.
Value editor_class(core::ParamEditor e) {
    const rt::Symbol name = editor_name(e);
    // Own is ruled out first, because its symbol is empty and names no class. The nil result makes
    // INIT use the kind as the actual class.
    return e != core::ParamEditor::Own && rt::is_class(name) ? Value(name) : Value();
}

Value made(rt::Symbol cls, const Value& owner) {
    // A class that cannot be created gives nil here, so callers must test the result before using
    // the window.
    rt::Ref<rt::Object> o = rt::try_create(cls, {owner});
    return o ? Value(o) : Value();
}

Value dialog(const Value& owner) { return made(names::ui_dialogs::cls::PARAMETERWINDOW(), owner); }
Value data_window(const Value& owner) { return made(names::ui_dialogs::cls::PARAMETERDATAWINDOW(), owner); }

}  // namespace paramrequest_cpp

namespace ui {

void install_param_requests() {
    core::set_param_controls({.kind = &paramrequest_cpp::kind_class,
                              .editor = &paramrequest_cpp::editor_class,
                              .dialog = &paramrequest_cpp::dialog,
                              .data_window = &paramrequest_cpp::data_window});
}

}  // namespace ui
