#include "admin/dbutil/windows/runwindow.h"

#include "admin/dbutil/windows/names.control.h"
#include "admin/dbutil/windows/runwindow.names.h"
#include "core/globalconst.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace guic = names::platform_gui::cls;

using rt::Value;

namespace RUNWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCRUNCOMMAND", &guic::SINGLELINEEDIT, ControlKind::Edit, "", {34, 6, 206, 12}, 0, "RUNCOMMAND"},
    {101, "ODCFIXEDTEXT1", &guic::FIXEDTEXT, ControlKind::Text, "Run", {6, 8, 26, 10}, 0, "FIXEDTEXT1"},
    {102, "OCCPBOK", &guic::PUSHBUTTON, ControlKind::PushButton, "OK", {134, 24, 50, 14}, 0, "PBOK"},
    {103, "OCCPBCANCEL", &guic::PUSHBUTTON, ControlKind::PushButton, "Cancel", {190, 24, 50, 14}, 0, "PBCANCEL"},
    {104,
     "ODCOUTPUT",
     &guic::MULTILINEEDIT,
     ControlKind::MultiLineEdit,
     "",
     {6, 44, 234, 110},
     gui::ES_MULTILINE | gui::ES_READONLY | gui::WS_VSCROLL | gui::WS_BORDER,
     "OUTPUT"},
};
constexpr ui::WindowDecl kWindow{"RunWindow", {0, 0, 246, 160}, "Run", {"MS Sans Serif", 8}, kControls};

}  // namespace RUNWINDOW_decl

Value RUNWINDOW::INIT(rt::Args a) {
    begin(RUNWINDOW_decl::kWindow, a);
    finish(RUNWINDOW_decl::kWindow, a);
    return Value();
}

bool RUNWINDOW::PBOK() {
    GLOBALCONSTCLASS* g = core::global_const();
    if (!g || !g->SUPERUSER()) {
        util::ui().error_box(Value(this), kSupervisorOnly);
        return true;
    }
    Value edit = ui::control(*this, names::RUNWINDOW::Ctl::ODCRUNCOMMAND());
    const std::string text = rt::string_or_empty(rt::access(edit, gui::msg::TEXTVALUE()));
    auto run = std::make_unique<dbutil::CommandRun>();
    if (!run->start(text)) {
        util::ui().error_box(Value(this), "The command could not be started: " + run->error());
        return true;
    }
    runs_.push_back(std::move(run));
    REGISTERTIMER({Value(1), Value(false)});
    return true;
}

void RUNWINDOW::collect() {
    Value out = ui::control(*this, names::RUNWINDOW::Ctl::ODCOUTPUT());
    std::string shown = rt::string_or_empty(rt::access(out, gui::msg::TEXTVALUE()));
    bool more = false;
    for (auto it = runs_.begin(); it != runs_.end();) {
        std::string got = (*it)->take_output();
        for (char c : got) {
            if (c == '\n') shown += "\r\n";
            else shown += c;
        }
        if ((*it)->finished()) {
            it = runs_.erase(it);
        } else {
            more = true;
            ++it;
        }
    }
    rt::assign(out, gui::msg::TEXTVALUE(), Value(shown));
    if (!more) REGISTERTIMER({Value(0)});
}

Value RUNWINDOW::TIMER(rt::Args) {
    collect();
    return Value();
}

bool RUNWINDOW::PBCANCEL() {
    REGISTERTIMER({Value(0)});
    DESTROY({});
    return true;
}

const rt::Class& RUNWINDOW::static_class() {
    using W = RUNWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("RUNWINDOW", ui::TBDATADIALOG::static_class(), RUNWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
