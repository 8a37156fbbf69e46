#include "admin/corruption/windows/importfile.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "admin/corruption/windows/importfile.names.h"
#include "core/maintlock.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace IMPORTFILEWIN_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {318, 44, 55, 16}, 0, "Cancel"},
    {101, "OCCPBCOPY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "C&OPY", {318, 12, 55, 16}, 0, "ok"},
    {102, "ODCSPATH", &uic::TBFILEOPENDIALOGSLE, ControlKind::Edit, "", {8, 17, 300, 13}, gui::WS_BORDER, "SPATH"},
    {103,
     "ODCFIXEDTEXT6",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Copy File From Path ( File Name To Copy)",
     {8, 5, 300, 10}},
    {104, "ODCDPATH", &uic::TBFOLDERDIALOGSLE, ControlKind::Edit, "", {8, 49, 300, 13}, gui::WS_BORDER, "DPATH"},
    {105,
     "ODCFIXEDTEXT7",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Destination Path( File Where to Copy)",
     {8, 37, 300, 10}},
};
constexpr ui::WindowDecl kWindow{"ImportFileWin", {0, 0, 381, 69}, "Import File", {"MS Shell Dlg", 8}, kControls};

}  // namespace IMPORTFILEWIN_decl

namespace importfile_cpp {

// A name a file may carry in a folder: no folder part, no wildcard or
// device character, not "." or "..".
bool plain_file_name(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < 32 || std::string_view("<>:\"/\\|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return true;
}

bool same_folder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace importfile_cpp

namespace corruption_windows {

using namespace importfile_cpp;

bool import_file(const std::string& source_typed, const std::string& folder_typed) {
    const std::string source = rt::alltrim(source_typed);
    const size_t cut = source.find_last_of("\\/");
    if (cut == std::string::npos) return false;
    const std::string name = source.substr(cut + 1);
    if (!plain_file_name(name) || !os::is_file(source)) return false;
    std::string folder = rt::alltrim(folder_typed);
    if (folder.empty() || !os::is_dir(folder)) return false;
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';

    const std::string from = os::resolve(source), folder_path = os::resolve(folder);
    if (from.empty() || folder_path.empty()) return false;
    const std::string target = os::resolve(folder + name);
    if (target.empty()) return false;
    std::error_code ec;
    const bool replaces = std::filesystem::exists(target, ec);
    if (replaces && std::filesystem::equivalent(from, target, ec)) return false;

    // A file of the company folder is swapped only while no station has
    // documents open there.
    std::optional<core::MaintenanceLock> lock;
    const std::string company = rt::settings().default_dir;
    if (replaces && same_folder(folder_path, os::resolve(company))) {
        lock.emplace("Import File", company);
        if (!lock->held_or_said()) return false;
    }

    const std::string passing = folder + "~" + name + "." + std::to_string(::getpid());
    if (!os::copy_file(source, passing).ok()) {
        os::erase_file(passing);
        return false;
    }
    rt::fault_step("import file");
    const std::string passing_path = os::resolve(passing);
    if (std::rename(passing_path.c_str(), target.c_str()) != 0) {
        os::erase_file(passing);
        return false;
    }
    os::sync_folder(folder);
    return true;
}

Value IMPORTFILEWIN::INIT(rt::Args a) {
    begin(IMPORTFILEWIN_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& m : {names::corruption_windows::IMPORTFILEWIN::Ctl::OCCPBEXIT(),
                                names::corruption_windows::IMPORTFILEWIN::Ctl::OCCPBCOPY(),
                                names::corruption_windows::IMPORTFILEWIN::Ctl::ODCFIXEDTEXT6(),
                                names::corruption_windows::IMPORTFILEWIN::Ctl::ODCFIXEDTEXT7()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    finish(IMPORTFILEWIN_decl::kWindow, a);
    return Value();
}

Value IMPORTFILEWIN::SHOW(rt::Args a) {
    SHOWINCENTER({});
    std::string folder = rt::settings().default_dir;
    if (!folder.empty()) folder.pop_back();
    rt::assign(ui::control(*this, names::corruption_windows::IMPORTFILEWIN::Ctl::ODCDPATH()), gui::msg::TEXTVALUE(),
               Value(folder));
    rt::send(ui::control(*this, names::corruption_windows::IMPORTFILEWIN::Ctl::ODCSPATH()), gui::msg::SETFOCUS());
    return ui::TBDATAWINDOW::SHOW(a);
}

void IMPORTFILEWIN::PBCOPY() {
    rt::Ref<IMPORTFILEWIN> keep(this);
    if (import_file(ui::control_text(*this, names::corruption_windows::IMPORTFILEWIN::Ctl::ODCSPATH()),
                    ui::control_text(*this, names::corruption_windows::IMPORTFILEWIN::Ctl::ODCDPATH())))
        util::ui().info_box(Value(this), "Information", "File Copied");
    PBEXIT();
}

void IMPORTFILEWIN::PBEXIT() {
    rt::Ref<IMPORTFILEWIN> keep(this);
    if (alive()) DESTROY({});
}

Value IMPORTFILEWIN::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYUP(e);
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT) && alive())
        PBEXIT();
    return r;
}

const rt::Class& IMPORTFILEWIN::static_class() {
    using W = IMPORTFILEWIN;
    static const rt::Class& c =
        ui::window_class<W>("IMPORTFILEWIN", ui::TBDATAWINDOW::static_class(), IMPORTFILEWIN_decl::kWindow)
            .declared()
            .method("PBCOPY", std::function<Value(W&, rt::Args)>([](W& w, rt::Args) {
                        w.PBCOPY();
                        return Value();
                    }))
            .method("PBEXIT", std::function<Value(W&, rt::Args)>([](W& w, rt::Args) {
                        w.PBEXIT();
                        return Value();
                    }))
            .build();
    return c;
}

}  // namespace corruption_windows
