// The frame the retail-database windows share: the "Define Data Source"
// group (server, database, login, password, export folder) with Save, the
// settings file "VRQRETAIL.DBF" that all of them read and write, the ADO
// connection opened for an export and closed at its end, and Exit. The
// exports themselves are transfer/retailfiles.h: a window fills a run's
// entries from its fields and hands it its connection.
//
// Typed values never become part of SQL text: the connection string
// quotes each value, and the statements take their dates as parameters.
#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/symbol.h"
#include "transfer/retailfiles.h"
#include "transfer/windows/names.control.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/windecl.h"

namespace transfer {

// The "Define Data Source" group the VRQ retail windows open with
// (ids 100 to 111): server, database, login, password, export folder, Save.
inline constexpr ui::ControlDecl kRetailSourceControls[] = {
    {100,
     "ODCODBCFRAME",
     &names::ui_controls::cls::TBGROUPBOX,
     gui::ControlKind::GroupBox,
     "Define Data Source",
     {4, 2, 251, 88},
     0,
     "Define Data Source"},
    {101, "", nullptr, gui::ControlKind::Text, "Data Sever Name", {10, 15, 72, 10}},
    {102,
     "ODCODBCDATASOURCE",
     &names::ui_controls::cls::TBSINGLELINEEDIT,
     gui::ControlKind::Edit,
     "",
     {85, 14, 110, 12},
     0,
     "Data Sever Name"},
    {103, "", nullptr, gui::ControlKind::Text, "DataBase Name", {10, 29, 72, 10}},
    {104,
     "ODCODBCDATANAME",
     &names::ui_controls::cls::TBSINGLELINEEDIT,
     gui::ControlKind::Edit,
     "",
     {85, 28, 110, 12},
     0,
     "DataBase Name"},
    {105, "", nullptr, gui::ControlKind::Text, "User Name", {10, 43, 72, 10}},
    {106,
     "ODCMUSERNAME",
     &names::ui_controls::cls::TBSINGLELINEEDIT,
     gui::ControlKind::Edit,
     "",
     {85, 42, 110, 12},
     0,
     "User Name"},
    {107, "", nullptr, gui::ControlKind::Text, "Passward", {10, 57, 72, 10}},
    {108,
     "ODCMPASSWARD",
     &names::ui_controls::cls::TBSINGLELINEEDIT,
     gui::ControlKind::Edit,
     "",
     {85, 56, 110, 12},
     gui::ES_PASSWORD,
     "Passward"},
    {109, "", nullptr, gui::ControlKind::Text, "Export File Path", {10, 71, 72, 10}},
    {110,
     "ODCMPATH",
     &names::ui_controls::cls::TBFOLDERDIALOGSLE,
     gui::ControlKind::Edit,
     "",
     {85, 70, 110, 12},
     0,
     "Export File Path"},
    {111,
     "OCCPBSAVE",
     &names::ui_controls::cls::TBPUSHBUTTON,
     gui::ControlKind::PushButton,
     "Save",
     {200, 70, 48, 12},
     0,
     "Save"},
};

// The "Date Range" group of the purchase and MRP/PTR windows (ids 112 to
// 116), below the data source.
inline constexpr ui::ControlDecl kRetailDateRangeControls[] = {
    {112,
     "ODCMTRANSFEROPTION",
     &names::ui_controls::cls::TBGROUPBOX,
     gui::ControlKind::GroupBox,
     "Date Range",
     {4, 94, 251, 32},
     0,
     "Date Range"},
    {113, "", nullptr, gui::ControlKind::Text, "Date From", {10, 108, 40, 10}},
    {114,
     "ODCMDATEFROM",
     &names::ui_controls::cls::TBDATESLE,
     gui::ControlKind::Edit,
     "",
     {52, 107, 60, 12},
     0,
     "Date From"},
    {115, "", nullptr, gui::ControlKind::Text, "Date Upto", {130, 108, 40, 10}},
    {116,
     "ODCMDATEUPTO",
     &names::ui_controls::cls::TBDATESLE,
     gui::ControlKind::Edit,
     "",
     {172, 107, 60, 12},
     0,
     "Date Upto"},
};

// The first two rows of the "Select option" group of the purchase and
// MRP/PTR windows (ids 118 and 119): the export and the view of the
// transaction file.
inline constexpr ui::ControlDecl kRetailExportViewControls[] = {
    {118,
     "OCCVRQEXPORTPURCHASEFILES",
     &names::ui_controls::cls::TBRADIOBUTTON,
     gui::ControlKind::RadioButton,
     "Export Data To VRQ Files",
     {10, 141, 150, 10},
     0,
     "Export Data To VRQ Files"},
    {119,
     "OCCVIEWPURCHASETRANSFILE",
     &names::ui_controls::cls::TBRADIOBUTTON,
     gui::ControlKind::RadioButton,
     "View Transaction File",
     {10, 153, 150, 10},
     0,
     "View Transaction File"},
};

// The members the shared code of these windows reaches: the rows of the two
// groups above, the "Select option" group each window with options declares
// (ODCMOPTION), the export option it opens with and the view of the
// purchase and MRP/PTR windows' transaction file.
struct RetailCtl {
    static const rt::Symbol& ODCODBCFRAME() { return "ODCODBCFRAME"_sym; }
    static const rt::Symbol& ODCODBCDATASOURCE() { return "ODCODBCDATASOURCE"_sym; }
    static const rt::Symbol& ODCODBCDATANAME() { return "ODCODBCDATANAME"_sym; }
    static const rt::Symbol& ODCMUSERNAME() { return "ODCMUSERNAME"_sym; }
    static const rt::Symbol& ODCMPASSWARD() { return "ODCMPASSWARD"_sym; }
    static const rt::Symbol& ODCMPATH() { return "ODCMPATH"_sym; }
    static const rt::Symbol& ODCMDATEFROM() { return "ODCMDATEFROM"_sym; }
    static const rt::Symbol& ODCMDATEUPTO() { return "ODCMDATEUPTO"_sym; }
    static const rt::Symbol& ODCMOPTION() { return "ODCMOPTION"_sym; }
    static const rt::Symbol& OCCVRQEXPORTSALESFILES() { return "OCCVRQEXPORTSALESFILES"_sym; }
    static const rt::Symbol& OCCVRQEXPORTPURCHASEFILES() {
        return names::transfer_windows::control::OCCVRQEXPORTPURCHASEFILES();
    }
    static const rt::Symbol& OCCVIEWPURCHASETRANSFILE() {
        return names::transfer_windows::control::OCCVIEWPURCHASETRANSFILE();
    }
};

// A control's member as the rows of options name it: its constant's function.
using CtlName = rt::NameConstant;

// The rows of a window's declaration made of its groups, in their order.
template <std::size_t... N>
constexpr std::array<ui::ControlDecl, (N + ...)> join_controls(const ui::ControlDecl (&... parts)[N]) {
    std::array<ui::ControlDecl, (N + ...)> all{};
    std::size_t at = 0;
    (
        [&] {
            for (const ui::ControlDecl& c : parts) all[at++] = c;
        }(),
        ...);
    return all;
}

// A radio button of a retail window's "Select option" group: the value it
// gives the group, and for a viewing option the letter of the file shown
// and the viewer's caption (nullptr for the export and the transfer).
struct RetailOption {
    CtlName member;
    const char* value;
    const char* view_letter = nullptr;
    const char* view_caption = nullptr;
};

class RetailWindow : public ui::TBDATAWINDOW {
public:
    rt::Value OCONN;
    std::string MSTKCODE;
    // The OBRIX window's connection: the library's own open time limit,
    // and the system's account when no login name is typed.
    bool integrated_login = false;

    rt::Value POSTINIT(rt::Args a) override;
    // Shows the window centred on its owner.
    rt::Value SHOW(rt::Args a) override;
    bool PBSAVE();
    rt::Value PBEXIT();
    void OPENCONNECTION();
    void CLOSECONNECTION();

    // Puts the saved settings (or their defaults) into the edits.
    void restore_settings();
    // The text of an edit of the window.
    std::string edit_text(const rt::Symbol& member);
    // The export folder as typed.
    std::string folder() { return rt::alltrim(edit_text(RetailCtl::ODCMPATH())); }
    // Fills the two dates with the default period: the 26th of the month
    // before the working date's month to the 25th of its month.
    void default_period();
    // The connection as a run uses it: OPENCONNECTION, CLOSECONNECTION and
    // statements run on OCONN.
    RetailConnection connection();
    // The VRQ file viewer on the export folder, showing the file of the
    // letter under the caption.
    void view_file(const char* letter, const char* caption);
    // The transfer window on the export folder: the sales files, the
    // purchase files, or neither (the MRP/PTR file).
    void transfer_files(bool sales, bool purchases);

protected:
    // INIT of a window with a "Select option" group (ODCMOPTION): builds the
    // window on its declaration, sets the data source's frame, every option
    // and the members in `bold` in bold, and fills the group with the
    // options' buttons and values.
    void build_with_options(const ui::WindowDecl& decl, rt::Args a, std::span<const RetailOption> options,
                            std::span<const CtlName> bold = {});
    // SHOW of such a window: the first option ticked, then shown centred.
    rt::Value show_with_options(rt::Args a, std::span<const RetailOption> options);
    // OK of such a window: the option the group holds; "E" runs `run_export`
    // and answers what it answers, a viewing option opens the viewer on its
    // file, "F" the transfer window of the sales or purchase files.
    template <class Export>
    rt::Value choose_option(std::span<const RetailOption> options, Export run_export, bool sales, bool purchases) {
        const std::string option = chosen_option();
        if (option == "E") return run_export();
        for (const RetailOption& o : options)
            if (o.view_letter && option == o.value) view_file(o.view_letter, o.view_caption);
        if (option == "F") transfer_files(sales, purchases);
        return rt::Value();
    }

private:
    std::string chosen_option();
};

// The registration helper of the retail windows' classes.
template <class T>
void retail_members(rt::ClassDef<T>& def) {
    def.ivar("OCONN", static_cast<rt::Value T::*>(&T::OCONN))
        .ivar("MSTKCODE", static_cast<std::string T::*>(&T::MSTKCODE))
        .method("POSTINIT", static_cast<rt::Value (T::*)(rt::Args)>(&T::POSTINIT))
        .method("PBSAVE", static_cast<bool (T::*)()>(&T::PBSAVE))
        .method("PBEXIT", static_cast<rt::Value (T::*)()>(&T::PBEXIT))
        .method("OPENCONNECTION", static_cast<void (T::*)()>(&T::OPENCONNECTION))
        .method("CLOSECONNECTION", static_cast<void (T::*)()>(&T::CLOSECONNECTION));
}

}  // namespace transfer
