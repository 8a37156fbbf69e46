#include "ui/dialogs/paramrequest.h"

#include "core/paramrows.h"
#include "platform/runtime/object.h"

using rt::Value;

namespace paramrequest_cpp {

Value kind_class(core::ParamKind k) {
    using core::ParamKind;
    switch (k) {
        case ParamKind::Default:
            return Value();
        case ParamKind::Edit:
            return Value("TBSINGLELINEEDIT"_sym);
        case ParamKind::ComboBox:
            return Value("TBCOMBOBOX"_sym);
        case ParamKind::CheckBox:
            return Value("TBCHECKBOX"_sym);
        case ParamKind::RadioButton:
            return Value("TBRADIOBUTTON"_sym);
        case ParamKind::RadioGroup:
            return Value("TBRADIOBUTTONGROUP"_sym);
        case ParamKind::PushButton:
            return Value("TBPUSHBUTTON"_sym);
        case ParamKind::GroupBox:
            return Value("TBGROUPBOX"_sym);
        case ParamKind::Text:
            return Value("TBFIXEDTEXT"_sym);
        case ParamKind::Browser:
            return Value("TBBROWSER"_sym);
    }
    return Value();
}

rt::Symbol editor_name(core::ParamEditor e) {
    using core::ParamEditor;
    switch (e) {
        case ParamEditor::Own:
            return rt::Symbol();
        case ParamEditor::Date:
            return "TBDATESLE"_sym;
        case ParamEditor::Folder:
            return "TBFOLDERDIALOGSLE"_sym;
        case ParamEditor::FileOpen:
            return "TBFILEOPENDIALOGSLE"_sym;
        case ParamEditor::Font:
            return "TBFONTDIALOGSLE"_sym;
    }
    return rt::Symbol();
}

// An editor the program does not carry leaves the kind's own control.
Value editor_class(core::ParamEditor e) {
    const rt::Symbol name = editor_name(e);
    return e != core::ParamEditor::Own && rt::is_class(name) ? Value(name) : Value();
}

}  // namespace paramrequest_cpp

namespace ui {

void install_param_requests() {
    core::set_param_controls({.kind = &paramrequest_cpp::kind_class, .editor = &paramrequest_cpp::editor_class});
}

}  // namespace ui
