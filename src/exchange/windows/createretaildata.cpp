/*
 * Takes a folder from a small window and writes a retail data set into it. PBOK does the work in
 * one pass: it has the folder checked, runs the export steps in order while they gather their
 * problems in outcome_, reports the result and closes the window, complete or not. The declaration
 * table at the top gives the layout to both INIT and static_class, which also ties the button
 * methods to their names.
 */
#include "exchange/windows/createretaildata.h"

#include <functional>

#include "exchange/retail/dataset.h"
#include "exchange/retail/duplicates.h"
#include "exchange/retail/files.h"
#include "exchange/retail/lastpurchase.h"
#include "exchange/retail/retailtables.h"
#include "exchange/windows/createretaildata.names.h"
#include "exchange/windows/names.msg.h"
#include "exchange/windows/names.upper.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/status.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CREATERETAILDATA_decl {

using gui::ControlKind;

// INIT and PBOK find these controls by name, so a renamed one must change there too. The four
// numbers are left, top, width and height: Exit starts at 185 and is 53 wide, ending at 238 like
// the path field (8 + 230), which leaves a margin of 8 in the window's 246.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCPATH", &uic::TBFOLDERDIALOGSLE, ControlKind::Edit, "", {8, 19, 230, 13}, gui::WS_BORDER, ""},
    {101,
     "OCCPBBALANCEVALIDATION",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Balance Validation",
     {8, 42, 80, 16},
     0,
     "Balance Validation"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {128, 42, 53, 16}, 0, "Ok"},
    {103, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {185, 42, 53, 16}, 0, "Exit"},
    {104,
     "ODCFIXEDTEXT4",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Exported File Location",
     {8, 7, 230, 10},
     0,
     "Exported File Location"},
};
constexpr ui::WindowDecl kWindow{
    "CreateRetailData", {0, 0, 246, 66}, "Create Data For Larkspindle", {"MS Shell Dlg", 8}, kControls};

}  // namespace CREATERETAILDATA_decl

namespace exchange_windows {

namespace {

// The runtime's default folder for as long as it lives, the one before put
// back at its end.
struct DefaultFolder {
    // Initialized before the constructor's body runs, so it holds the old folder and not the new
    // one.
    std::string remembered = rt::settings().default_dir;
    explicit DefaultFolder(const std::string& folder) { rt::settings().default_dir = folder; }
    ~DefaultFolder() { rt::settings().default_dir = remembered; }
};

}  // namespace

Value CREATERETAILDATA::INIT(rt::Args a) {
    begin(CREATERETAILDATA_decl::kWindow, a);
    // The controls must exist before they can take a font, so this stands after begin. The path
    // field is left out and keeps its own font.
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol* m :
         {&Ctl::OCCPBBALANCEVALIDATION(), &Ctl::OCCPBOK(), &Ctl::OCCPBEXIT(), &Ctl::ODCFIXEDTEXT4()})
        rt::assign(ui::control(*this, *m), gui::msg::FONT(), bold);
    finish(CREATERETAILDATA_decl::kWindow, a);
    return Value();
}

Value CREATERETAILDATA::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value CREATERETAILDATA::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // Escape counts only by itself: with Alt or Ctrl held, or with no event, the key goes to the
    // base class. After PBEXIT the base is not called, since the window is gone.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        PBEXIT();
        return Value();
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

// True on each path, even when the export failed; the outcome is told by the boxes and by
// outcome_.
bool CREATERETAILDATA::PBOK() {
    namespace retail = exchange_retail;
    rt::Ref<CREATERETAILDATA> keep(this);
    const std::string typed =
        rt::alltrim(ui::control_text(*this, names::exchange_windows::CREATERETAILDATA::Ctl::ODCPATH()));
    // An empty path has to be refused here, because folder.back() below needs at least one
    // character. A refusal leaves the window open for another try.
    const std::string refused = retail::export_folder_problem(typed);
    if (!refused.empty()) {
        util::ui().error_box(Value(this), refused);
        return true;
    }
    std::string folder = typed;
    // D:\Out becomes D:\Out\, while D:/Out/ stays as it is.
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';

    outcome_ = {};
    bool removed = false;
    // A problem noted in outcome_ does not stop the steps after it; a thrown rt::Error skips the
    // rest.
    try {
        retail::write_system_constants(folder, outcome_);
        retail::convert_tables(folder, outcome_);
        retail::GETLASTPURCHASEDETAIL(folder, outcome_);
        retail::copy_other_files(folder, outcome_);
        // The index files and the removal of repeated codes work on the
        // export folder as the default folder; the company's comes back
        // whatever happens.
        DefaultFolder in_export(folder);
        const auto built =
            rt::try_send(GOMAINWINDOW, names::exchange_windows::msg::CREATENTX(), {Value(true), Value(false)});
        // No answer, an answer that is not a logical, and false all count as failure. The
        // duplicates are checked even then.
        if (!built || !built->is_logical() || !built->logical_value())
            outcome_.fail("The index files of the data set were not built");
        removed = retail::CHECKDUPLICATEDATA(folder, outcome_);
    } catch (const rt::Error& e) {
        outcome_.fail(e.text());
    }
    tables::send_status("", 4);
    // The default folder is the company's again by now, so the list is named with its full export
    // path.
    if (removed) NOTEPADDISPLAY(Value(retail::file_in(folder, "Duplicate.txt")));
    if (outcome_.ok()) {
        util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    } else {
        std::string text = "The data set in " + typed + " is not complete:";
        for (const std::string& p : outcome_.problems) text += "\r\n" + p;
        util::ui().warning_box(GOMAINWINDOW, "Information", text);
    }
    // The window may have gone while the steps or boxes ran; `keep` makes it possible to ask.
    if (alive()) DESTROY({});
    return true;
}

bool CREATERETAILDATA::PBEXIT() {
    rt::Ref<CREATERETAILDATA> keep(this);
    if (alive()) DESTROY({});
    return true;
}

bool CREATERETAILDATA::PBBALANCEVALIDATION() {
    // The class is looked up by name at run time; where it is not registered, the button does
    // nothing.
    if (!rt::is_class(names::exchange_windows::upper::BALANCEVALIDATION())) return true;
    const Value validation = Value(rt::create(names::exchange_windows::upper::BALANCEVALIDATION()));
    rt::send(validation, gui::msg::SHOW(), {GOMAINWINDOW});
    return true;
}

const rt::Class& CREATERETAILDATA::static_class() {
    using W = CREATERETAILDATA;
    // Wraps a bool method in the signature the runtime calls: the arguments are dropped and the
    // bool becomes a Value.
    auto button = [](bool (W::*m)()) {
        return std::function<Value(W&, rt::Args)>([m](W& w, rt::Args) { return Value((w.*m)()); });
    };
    static const rt::Class& c =
        ui::window_class<W>("CREATERETAILDATA", ui::TBDATAWINDOW::static_class(), CREATERETAILDATA_decl::kWindow)
            .declared()
            .method("PBOK", button(&W::PBOK))
            .method("PBEXIT", button(&W::PBEXIT))
            .method("PBBALANCEVALIDATION", button(&W::PBBALANCEVALIDATION))
            .build();
    return c;
}

}  // namespace exchange_windows
