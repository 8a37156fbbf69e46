/*
 * Builds the export window from a constant control table and turns what the user enters into a
 * call of csvexport::export_documents. INIT sets up the controls, SHOW fills the list and restores
 * the format, and PBOK does the work of one export. PBOK maps the selected letter to an EXPORT
 * method; those methods go through run, which leaves its result in outcome_ for export_message to
 * put into words. FMTOPT carries the format option between the stored parameters and the radio
 * group: SHOW loads it and PBOK saves it.
 */
#include "exchange/windows/exportcsv.h"

#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "exchange/windows/exportcsv.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace EXPORTCSV_decl {

using gui::ControlKind;

// A drop-down list takes no typed text, so the value PBOK reads comes from the entries SHOW filled
// in.
constexpr uint32_t kCombo = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// The second column is the name the code looks a control up by, so it must match the symbols in
// Ctl.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMTRNNAME", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {86, 8, 132, 120}, kCombo, ""},
    {101,
     "ODCINVSR",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {86, 27, 16, 12},
     gui::WS_BORDER | gui::ES_UPPERCASE,
     ""},
    {102, "ODCINVNOFROM", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {106, 27, 44, 12}, gui::WS_BORDER, ""},
    {103, "ODCINVNOUPTO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {174, 27, 44, 12}, gui::WS_BORDER, ""},
    {104, "ODCPATH", &uic::TBFOLDERDIALOGSLE, ControlKind::Edit, "", {86, 45, 132, 12}, gui::WS_BORDER, ""},
    {105,
     "ODCMFMTOPT",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Format Options",
     {8, 63, 210, 28},
     gui::WS_GROUP,
     "Format Options"},
    {106,
     "OCCMMRWLCSV",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "MRWL CSV",
     {20, 75, 70, 11},
     0,
     "MRWL CSV",
     "Format option"},
    {107,
     "OCCMCSV",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "CSV",
     {120, 75, 60, 11},
     0,
     "CSV",
     "Format option"},
    {108, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {110, 100, 50, 14}, 0, "&Ok", "ok"},
    {109, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {168, 100, 50, 14}, 0, "E&xit", "Cancel"},
    {110, "ODCFIXEDTEXT4", &uic::TBFIXEDTEXT, ControlKind::Text, "Transaction Name", {8, 10, 76, 10}},
    {111, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "Upto", {152, 29, 20, 10}},
    {112, "ODCFIXEDTEXT5", &uic::TBFIXEDTEXT, ControlKind::Text, "Transaction No.", {8, 29, 76, 10}},
    {113, "ODCFIXEDTEXT6", &uic::TBFIXEDTEXT, ControlKind::Text, "Export Path", {8, 47, 76, 10}},
};
// The widest rows end at 218 (86 + 132) and the buttons at 114 (100 + 14), which leaves a margin
// of 8 inside 226 by 122.
constexpr ui::WindowDecl kWindow{"ExportCSV", {0, 0, 226, 122}, "Export", {"MS Shell Dlg", 8}, kControls};

}  // namespace EXPORTCSV_decl

namespace exportcsv_cpp {

Value ec_control(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// Gives an empty Value when the lookup yields no object, so callers need no check of their own.
Value ec_value(rt::Object& w, const rt::Symbol& member) {
    const Value c = ec_control(w, member);
    return c.is_object() ? rt::access(c, gui::msg::VALUE()) : Value();
}

// Reads the text standing in the control instead of its VALUE; a control that is not found reads
// as an empty string.
std::string ec_text(rt::Object& w, const rt::Symbol& member) {
    const Value c = ec_control(w, member);
    return c.is_object() ? rt::string_or_empty(rt::access(c, gui::msg::TEXTVALUE())) : std::string();
}

// Prefers a numeric VALUE, whose fraction is cut off, and falls back to the text. Blank text gives
// 0, and atol stops at the first character that is no digit, so "12a" gives 12.
long ec_number(rt::Object& w, const rt::Symbol& member) {
    const Value v = ec_value(w, member);
    if (v.is_number()) return static_cast<long>(v.number_value());
    const std::string t = rt::alltrim(ec_text(w, member));
    return t.empty() ? 0 : std::atol(t.c_str());
}

}  // namespace exportcsv_cpp

namespace exchange_windows {

using namespace exportcsv_cpp;

// Each entry brings its own leading line break, so a heading can stand directly before the result
// and an empty list adds nothing. With 17 entries and a limit of 15, the last line reads "... and
// 2 more".
std::string list_lines(const std::vector<std::string>& list, size_t most) {
    std::string out;
    for (size_t i = 0; i < list.size() && i < most; ++i) out += "\r\n" + list[i];
    if (list.size() > most) out += "\r\n... and " + std::to_string(list.size() - most) + " more";
    return out;
}

ExportMessage export_message(const csvexport::ExportOutcome& o, const csvexport::ExportRequest& r) {
    ExportMessage m;
    // Has to come first: an outcome without documents or failures would otherwise fall through to
    // "Export Completed".
    if (o.documents() == 0) {
        m.text = "Nothing was exported: series " + rt::alltrim(r.series) + " has no document numbered from " +
                 std::to_string(r.first) + " to " + std::to_string(r.last) + ".";
        return m;
    }
    // Stays empty when no value was altered; otherwise it starts with a blank line, so both texts
    // below can append it as it is.
    std::string changed;
    if (!o.changed.empty())
        changed = "\r\n\r\nCommas or line ends inside these values were written as blanks:" + list_lines(o.changed);
    // One failed file is enough to make the whole message an error, even when others were written.
    // Two documents found and none written gives "0 of 2 documents were exported."
    if (!o.failed.empty()) {
        m.failed = true;
        m.text = "These files could not be written:" + list_lines(o.failed) + "\r\n\r\n" +
                 std::to_string(o.written.size()) + " of " + std::to_string(o.documents()) +
                 " documents were exported." + changed;
        return m;
    }
    m.text = "Export Completed" + changed;
    return m;
}

Value EXPORTCSV::INIT(rt::Args a) {
    using namespace EXPORTCSV_decl;
    // Must precede the ec_control calls below, which need the window's controls to be there.
    begin(kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    // Edits, the combo box and the group box are passed over and keep the font they have.
    for (const ui::ControlDecl& c : kControls)
        if (c.kind == ControlKind::RadioButton || c.kind == ControlKind::PushButton || c.kind == ControlKind::Text)
            rt::assign(ec_control(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    // ODCPATH gets no field spec here; request reads it through ec_text, not as a value.
    for (auto [member, spec] : {std::pair{&Ctl::ODCMTRNNAME(), &names::core::cls::CHARACTER1()},
                                std::pair{&Ctl::ODCINVSR(), &names::core::cls::CHARACTER1()},
                                std::pair{&Ctl::ODCINVNOFROM(), &names::core::cls::NUMERIC5()},
                                std::pair{&Ctl::ODCINVNOUPTO(), &names::core::cls::NUMERIC5()},
                                std::pair{&Ctl::ODCMFMTOPT(), &names::core::cls::CHARACTER1()}})
        rt::assign(ec_control(*this, *member), dbf::msg::FIELDSPEC(), DBFSERVER::spec(*spec));
    // Ties each button to the letter the group then reports as its VALUE: "S" for MRWL CSV, "C"
    // for CSV. The same letters go out in the request and are stored as FMTOPT.
    rt::send(ec_control(*this, Ctl::ODCMFMTOPT()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{ec_control(*this, Ctl::OCCMMRWLCSV()), Value("S")}),
                              Value(rt::Array{ec_control(*this, Ctl::OCCMCSV()), Value("C")})})});
    FMTOPT = "S";
    finish(kWindow, a);
    return Value();
}

// Rebuilds the list and selects "O" again on each call. The base class's SHOW runs last, when the
// controls already hold their values.
Value EXPORTCSV::SHOW(rt::Args a) {
    SHOWINCENTER({});
    rt::Array list;
    // Captions are padded to 23, one more than the longest fixed one, "Return For Replacement"
    // with 22 characters.
    auto entry = [&](const std::string& caption, const char* value) {
        list.add(Value(rt::Array{Value(rt::padr(caption, 23)), Value(value)}));
    };
    // The order here is the order in the list. Letters without a branch in PBOK (R, X, Y, Z and C)
    // can still be picked and lead to "Option is Not Available".
    for (auto [caption, value] :
         {std::pair{"Sales Invoice", "S"}, std::pair{"Sales Return", "R"}, std::pair{"WholeSale Invoice", "W"},
          std::pair{"WholeSale Challan", "X"}, std::pair{"WholeSale Return", "Y"}, std::pair{"Replacement Note", "Z"},
          std::pair{"Sales Return", "S"}, std::pair{"Purchase Invoice", "P"}, std::pair{"Purchase Challan", "C"},
          std::pair{"Purchase Return", "B"}, std::pair{"Purchase Order", "O"},
          std::pair{"Return For Replacement", "P"}})
        entry(caption, value);
    // A blank series setting leaves the entry out. The caption comes from a second setting, while
    // the value is the fixed letter PBOK tests, whatever the series setting holds.
    if (!rt::alltrim(rt::string_or_text(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::TROSR()))).empty())
        entry(rt::string_or_text(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::TROPRMPT())), "T");
    if (!rt::alltrim(rt::string_or_text(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::TROSREXP()))).empty())
        entry(rt::string_or_text(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::TROPRMPTEXP())), "E");
    const Value combo = ec_control(*this, Ctl::ODCMTRNNAME());
    rt::send(combo, gui::msg::FILLUSING(), {Value(list)});
    // Comes after the filling, since the value can only select an entry that is already in the
    // list.
    rt::assign(combo, gui::msg::VALUE(), Value("O"));
    // The user's saved option, else the company's file of that name.
    if (GOMAINWINDOW.is_object() && rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE())) {
        // This way hands over the window and the name of the member to restore, so FMTOPT must
        // stay declared with RT_IVAR under that name.
        Value names[] = {Value(names::exchange_windows::EXPORTCSV::Msg::FMTOPT())};
        RESTPARAMSOFCLASSUSER(Value(this), Value("WCSVFMTCONS.REP"), rt::Args(names, 1));
    } else {
        // This way works on a local Value, copied back only if it is still a string; otherwise
        // FMTOPT keeps what it had.
        Value option(FMTOPT);
        RESTPARAMSREP(Value("WCSVFMTCONS.REP"), {&option});
        if (option.is_string()) FMTOPT = rt::string_or_empty(option);
    }
    // A blank stored option falls back to "S", so that one of the two buttons is selected.
    const std::string option = rt::alltrim(FMTOPT);
    rt::assign(ec_control(*this, Ctl::ODCMFMTOPT()), gui::msg::VALUE(), Value(option.empty() ? "S" : option));
    return ui::TBDATAWINDOW::SHOW(a);
}

// Reads the controls afresh on each call. The folder is trimmed, so a path of blanks counts as
// empty in PBOK; the series is passed on as it stands.
csvexport::ExportRequest EXPORTCSV::request() {
    csvexport::ExportRequest r;
    r.series = rt::string_or_text(ec_value(*this, Ctl::ODCINVSR()));
    r.first = ec_number(*this, Ctl::ODCINVNOFROM());
    r.last = ec_number(*this, Ctl::ODCINVNOUPTO());
    r.folder = rt::alltrim(ec_text(*this, Ctl::ODCPATH()));
    r.format = rt::string_or_text(ec_value(*this, Ctl::ODCMFMTOPT()));
    return r;
}

// Returns true whatever the export did; success or failure is read from outcome_, which each run
// replaces.
bool EXPORTCSV::run(csvexport::Kind kind) {
    outcome_ = csvexport::export_documents(kind, request());
    return true;
}

// These methods differ only in the Kind they pass. PBOK takes their addresses, and RT_METHOD lists
// them by name.
bool EXPORTCSV::EXPORTPURCHASEORDER() { return run(csvexport::Kind::PurchaseOrder); }
bool EXPORTCSV::EXPORTPURCHASERETURN() { return run(csvexport::Kind::PurchaseReturn); }
bool EXPORTCSV::EXPORTTRANSFEROUT() { return run(csvexport::Kind::TransferOut); }
bool EXPORTCSV::EXPORTTRANSFEROUTEXPIRY() { return run(csvexport::Kind::TransferOutExpiry); }
bool EXPORTCSV::EXPORTWHOLESALEINVOICE() { return run(csvexport::Kind::WholesaleInvoice); }
bool EXPORTCSV::EXPORTRETAILINVOICE() { return run(csvexport::Kind::RetailInvoice); }
bool EXPORTCSV::EXPORTPURCHASEINVOICE() { return run(csvexport::Kind::PurchaseInvoice); }

// Returns false only when the folder is missing, and then neither exports nor saves the format.
// The extra reference keeps the object in existence until the method ends, even if the window is
// closed while a message box is up.
bool EXPORTCSV::PBOK() {
    rt::Ref<EXPORTCSV> keep(this);
    const std::string kind = rt::alltrim(rt::string_or_text(ec_value(*this, Ctl::ODCMTRNNAME())));
    // Stays null when no branch matches, which the code below takes as an option without a writer.
    bool (EXPORTCSV::*writer)() = nullptr;
    if (kind == "O")
        writer = &EXPORTCSV::EXPORTPURCHASEORDER;
    else if (kind == "B")
        writer = &EXPORTCSV::EXPORTPURCHASERETURN;
    else if (kind == "W")
        writer = &EXPORTCSV::EXPORTWHOLESALEINVOICE;
    else if (kind == "T")
        writer = &EXPORTCSV::EXPORTTRANSFEROUT;
    else if (kind == "E")
        writer = &EXPORTCSV::EXPORTTRANSFEROUTEXPIRY;
    else if (kind == "S")
        writer = &EXPORTCSV::EXPORTRETAILINVOICE;
    else if (kind == "P")
        writer = &EXPORTCSV::EXPORTPURCHASEINVOICE;
    // Taken before the writer runs; it serves the folder check and supplies the series and range
    // for the message.
    const csvexport::ExportRequest r = request();
    // Asked only when there is a writer: "X" with no folder is told that the option is not
    // available, not to enter a path.
    if (writer && r.folder.empty()) {
        // No folder: the files would go nowhere the user chose.
        util::ui().error_box(Value(this), "Enter Path");
        return false;
    }
    if (!writer) {
        util::ui().info_box(GOMAINWINDOW, "Information", "Option is Not Available");
    } else {
        (this->*writer)();
        const ExportMessage m = export_message(outcome_, r);
        if (m.failed)
            util::ui().error_box(GOMAINWINDOW, m.text);
        else
            util::ui().info_box(GOMAINWINDOW, "Information", m.text);
    }
    // Reached after a failed export and after an unavailable option too, so the chosen format is
    // kept in those cases as well.
    FMTOPT = rt::string_or_text(ec_value(*this, Ctl::ODCMFMTOPT()));
    Value saved[] = {Value(FMTOPT)};
    SAVEPARAMSREP(Value("WCSVFMTCONS.REP"), rt::Args(saved, 1));
    return true;
}

// The reference keeps the object valid while DESTROY runs, and the alive check makes a second call
// do nothing.
bool EXPORTCSV::PBEXIT() {
    rt::Ref<EXPORTCSV> keep(this);
    if (alive()) DESTROY({});
    return true;
}

Value EXPORTCSV::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // Esc with Alt or Ctrl held goes on to the base class, as does a null event.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        PBEXIT();
        // Returns at once, because the window has just been destroyed and the base class must not
        // handle the key on it.
        return Value();
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

const rt::Class& EXPORTCSV::static_class() {
    using W = EXPORTCSV;
    // Built on the first call and shared afterwards; asking for the parent's class here makes sure
    // that one exists first.
    static const rt::Class& c =
        ui::window_class<W>("EXPORTCSV", ui::TBDATAWINDOW::static_class(), EXPORTCSV_decl::kWindow).declared().build();
    return c;
}

}  // namespace exchange_windows
