#include "core/paramrows.h"

#include "names/core.h"
#include "platform/runtime/object.h"

namespace core {

namespace paramrows_cpp {

rt::Value kind_value(ParamKind k) {
    switch (k) {
        case ParamKind::Default:
            return rt::Value();
        case ParamKind::Edit:
            return rt::Value(names::core::window::TBSINGLELINEEDIT());
        case ParamKind::ComboBox:
            return rt::Value(names::core::window::TBCOMBOBOX());
        case ParamKind::CheckBox:
            return rt::Value(names::core::window::TBCHECKBOX());
        case ParamKind::RadioButton:
            return rt::Value(names::core::window::TBRADIOBUTTON());
        case ParamKind::RadioGroup:
            return rt::Value(names::core::window::TBRADIOBUTTONGROUP());
        case ParamKind::PushButton:
            return rt::Value(names::core::window::TBPUSHBUTTON());
        case ParamKind::GroupBox:
            return rt::Value(names::core::window::TBGROUPBOX());
        case ParamKind::Text:
            return rt::Value(names::core::window::TBFIXEDTEXT());
        case ParamKind::Browser:
            return rt::Value(names::core::window::TBBROWSER());
    }
    return rt::Value();
}

template <class T>
rt::Value number_or_nil(const std::optional<T>& n) {
    return n ? rt::Value(*n) : rt::Value();
}

}  // namespace paramrows_cpp

std::array<rt::Value, 14> param_args(const ParamRow& r) {
    return {paramrows_cpp::number_or_nil(r.row),
            rt::Value(r.col),
            r.caption,
            paramrows_cpp::number_or_nil(r.caption_width),
            r.field.value,
            rt::Value(r.field_width),
            r.value,
            r.spec,
            paramrows_cpp::kind_value(r.kind),
            r.extra,
            rt::Value(r.extra_lines),
            r.position > 0 ? rt::Value(r.position) : rt::Value(),
            r.actual.value,
            r.help};
}

void add_param_rows(const rt::Value& window, std::span<const ParamRow> rows) {
    for (const ParamRow& r : rows) {
        std::array<rt::Value, 14> a = param_args(r);
        rt::send(window, names::core::msg::ADDPARAM(), rt::Args(a.data(), a.size()));
    }
}

void add_date_range_rows(const rt::Value& window, const rt::Value& from, const rt::Value& upto) {
    auto row = [](int col, const char* text, const char* field, const rt::Value& value) {
        return ParamRow{.row = 1,
                        .col = col,
                        .caption = rt::Value(text),
                        .field = field,
                        .field_width = 10,
                        .value = value,
                        .spec = rt::Value(rt::create(names::core::upper::VALIDREPORTDATE())),
                        .kind = ParamKind::Edit,
                        .actual = "TBDATESLE",
                        .help = rt::Value("Date Range")};
    };
    add_param_rows(window, {row(2, "From :", "MDATEFROM", from), row(20, "UpTo :", "MDATEUPTO", upto)});
}

}  // namespace core
