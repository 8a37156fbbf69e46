/*
 * Keeps the master rows of the format table: a form adds, changes, removes and recalls them, and a
 * lookup edit can add one for a format file. The form's controls come from constant declarations
 * and their lists are filled once the window is built; after that the controls are either blanked
 * for a new format or loaded from the current row. Saving checks the controls first and then
 * writes them to the row, with LAPPENDMODE deciding whether a new format number is needed. A new
 * number is taken and committed under a claim on the table, and the default lines are created
 * after that. Removal clears a flag and keeps the row.
 */
#include "formats/windows/formatdesc.h"

#include <optional>

#include "core/names.cls.h"
#include "formats/names.msg.h"
#include "formats/store/formatids.h"
#include "formats/windows/formatdesc.names.h"
#include "formats/windows/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "settings/names.cls.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace FORMATDESC_decl {

using gui::ControlKind;
// A drop-down list lets the user pick an entry but not type one.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
constexpr uint32_t kCaps = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kCentre = 0x0001;  // SS_CENTER

// The rectangles are x, y, width and height: captions sit at y 0 and inputs at y 10, and each
// column starts where the last one ends, as 1 + 105 = 106. A combo box's height includes its
// dropped list, which is why 46 and 42 exceed the window's 25.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMFMTSR", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {1, 10, 105, 46}, kList, "Series"},
    {101, "ODCMFMTTYPE", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {106, 10, 67, 42}, kList, "Type"},
    {102, "ODCMFMTDESC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {174, 10, 167, 12}, kCaps, "Description"},
    {103, "ODCSC_SERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Series", {1, 0, 105, 9}, kCentre, "Series"},
    {104, "ODCSC_TYPE", &uic::TBFIXEDTEXT, ControlKind::Text, "Type", {106, 0, 67, 9}, kCentre, "Type"},
    {105, "ODCSC_DESC", &uic::TBFIXEDTEXT, ControlKind::Text, "Description", {174, 0, 167, 9}, kCentre, "Description"},
};
constexpr ui::WindowDecl kWindow{"FormatDesc",        {0, 0, 345, 25}, "Format Discription Window",
                                 {"MS Shell Dlg", 8}, kControls,       &names::settings::cls::FORMAT};
// Differs from kWindow in its resource name alone. Both share kControls, so a change to a control
// reaches both layouts.
constexpr ui::WindowDecl kWindowAc{"FormatDescAc",      {0, 0, 345, 25}, "Format Discription Window",
                                   {"MS Shell Dlg", 8}, kControls,       &names::settings::cls::FORMAT};

// The description takes the field's spec; the two lists hold codes.
constexpr ui::FieldBinding kBindings[] = {
    {&names::FORMATDESC::Ctl::ODCMFMTSR, &names::FORMAT::Fld::FMTSR, ui::kNoSpec | ui::kOwnValue},
    {&names::FORMATDESC::Ctl::ODCMFMTTYPE, &names::FORMAT::Fld::FMTLINEINO, ui::kNoSpec | ui::kOwnValue},
    {&names::FORMATDESC::Ctl::ODCMFMTDESC, &names::FORMAT::Fld::FMTBLOCK, ui::kOwnValue},
};
// On a master row FMTBLOCK carries the description and FMTLINEINO the stationery kind. TBREAD and
// TBUPDATE move these values between row and controls themselves.
constexpr ui::FieldsDecl kFields{&names::settings::cls::FORMAT, kBindings};

constexpr int32_t kLargestId = 999;  // FMTID holds three digits

}  // namespace FORMATDESC_decl

namespace formatdesc_cpp {

// Pairs of shown text and stored code: picking "Pre-Printed" puts 1 into FMTLINEINO.
rt::Array stationery_kinds() {
    return rt::Array{Value(rt::Array{Value("Plain"), Value(0)}), Value(rt::Array{Value("Pre-Printed"), Value(1)})};
}

// Anything that is not a number, such as an empty value, counts as 0, the code for Plain.
int32_t whole(const Value& v) { return v.is_number() ? static_cast<int32_t>(v.as_long()) : 0; }

const char* const kNoClaim = "Could not lock Format Table to generate new Format ID\r\nPlease retry the operation";

}  // namespace formatdesc_cpp

Value FORMATDESC::ctl(const rt::Symbol& member) { return ui::control(*this, member); }
// Reads the control's VALUE, so a list gives its code and not the text it shows.
Value FORMATDESC::get(const rt::Symbol& member) { return rt::access(ctl(member), gui::msg::VALUE()); }
void FORMATDESC::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }

const ui::WindowDecl& FORMATDESC::layout() const { return FORMATDESC_decl::kWindow; }

const ui::WindowDecl& formats_windows::accounts_description_layout() { return FORMATDESC_decl::kWindowAc; }

Value FORMATDESC::INIT(rt::Args a) {
    // begin and finish both take layout(), so a derived form that overrides it has its own layout
    // used throughout. The caption font and the field specs are set between the two.
    begin(layout(), a);
    const Value label = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& m : {names::FORMATDESC::Ctl::ODCSC_SERIES(), names::FORMATDESC::Ctl::ODCSC_TYPE(),
                                names::FORMATDESC::Ctl::ODCSC_DESC()})
        rt::assign(ctl(m), gui::msg::FONT(), label);
    ui::give_field_specs(*this, FORMATDESC_decl::kFields);
    finish(layout(), a);
    return Value();
}

Value FORMATDESC::POSTINIT(rt::Args a) {
    const Value s = server_value();
    // Without a server, or with one that has no GETFMTSR, the series list is filled from an empty
    // array instead of the call failing.
    const Value types = s.is_object() && rt::is_method(*s.object_value(), names::formats::msg::GETFMTSR())
                            ? rt::send(s, names::formats::msg::GETFMTSR())
                            : Value(rt::Array());
    rt::send(ctl(names::FORMATDESC::Ctl::ODCMFMTSR()), gui::msg::FILLUSING(), {types});
    rt::send(ctl(names::FORMATDESC::Ctl::ODCMFMTTYPE()), gui::msg::FILLUSING(),
             {Value(formatdesc_cpp::stationery_kinds())});
    // The form has no date control: the data lock date does not bar it.
    LLOCKOVERRIDE = true;
    return ui::TBFORM::POSTINIT(a);
}

// Prepares the controls for a new format: blanks in the widths of the series (2) and the
// description (40), and Plain as the kind. The series is enabled explicitly because TBREAD
// disables it when an existing format is loaded.
Value FORMATDESC::TBINIT(rt::Args a) {
    put(names::FORMATDESC::Ctl::ODCMFMTSR(), Value(std::string(2, ' ')));
    put(names::FORMATDESC::Ctl::ODCMFMTDESC(), Value(std::string(40, ' ')));
    put(names::FORMATDESC::Ctl::ODCMFMTTYPE(), Value(0));
    rt::send(ctl(names::FORMATDESC::Ctl::ODCMFMTSR()), gui::msg::ENABLE());
    rt::send(ctl(names::FORMATDESC::Ctl::ODCMFMTSR()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBINIT(a);
}

Value FORMATDESC::TBREAD(rt::Args a) {
    const Value s = server_value();
    put(names::FORMATDESC::Ctl::ODCMFMTSR(), rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTSR())}));
    put(names::FORMATDESC::Ctl::ODCMFMTDESC(), rt::access(s, names::FORMAT::Msg::FMTDESC()));
    put(names::FORMATDESC::Ctl::ODCMFMTTYPE(),
        Value(formatdesc_cpp::whole(rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTLINEINO())}))));
    // A format keeps its document type.
    rt::send(ctl(names::FORMATDESC::Ctl::ODCMFMTSR()), gui::msg::DISABLE());
    // Focus goes to the description because the series has just been disabled.
    rt::send(ctl(names::FORMATDESC::Ctl::ODCMFMTDESC()), gui::msg::SETFOCUS());
    return ui::TBFORM::TBREAD(a);
}

// Answers empty text when the record may be saved, otherwise the reason for refusing it, with the
// focus moved to the control concerned.
Value FORMATDESC::TBVALIDATERECORD(rt::Args) {
    auto refuse = [this](const rt::Symbol& member, const char* message) {
        rt::send(ctl(member), gui::msg::SETFOCUS());
        return Value(message);
    };
    // The value is trimmed first, so the two blanks set by TBINIT count as no series chosen.
    if (rt::alltrim(rt::string_or_empty(get(names::FORMATDESC::Ctl::ODCMFMTSR()))).empty())
        return refuse(names::FORMATDESC::Ctl::ODCMFMTSR(), "Blank Format Series");
    if (rt::alltrim(rt::string_or_empty(get(names::FORMATDESC::Ctl::ODCMFMTDESC()))).empty())
        return refuse(names::FORMATDESC::Ctl::ODCMFMTDESC(), "Blank Format Description");
    // A fourth digit would not fit the table's format ids: the new format's
    // lines could not be told from another's.
    if (LAPPENDMODE) {
        // This is an early check that reserves nothing: 999 passes and 1000 is refused while the
        // user can still react. TBUPDATE works out the number again under the claim, since another
        // user may add a format in between.
        const int32_t next = formats::GEN_FMTID();
        if (next < 1 || next > FORMATDESC_decl::kLargestId)
            return refuse(names::FORMATDESC::Ctl::ODCMFMTDESC(),
                          "No Format ID left: the format table holds ids up to 999");
    }
    return Value("");
}

Value FORMATDESC::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    // The mode is kept in a local before the base class's TBUPDATE runs, so the steps after that
    // call do not depend on what it leaves in LAPPENDMODE.
    const bool adding = LAPPENDMODE;
    const std::string type = rt::string_or_empty(get(names::FORMATDESC::Ctl::ODCMFMTSR()));
    const std::string description = rt::string_or_empty(get(names::FORMATDESC::Ctl::ODCMFMTDESC()));
    int32_t id = 0;
    auto put_field = [&s](rt::Symbol field, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(field), v}); };
    // The new row was appended and locked by the form; its number is taken,
    // and the row committed with it, under the company's claim on format
    // numbers, which leaves the row's lock to the form.
    std::optional<settings::FormatIdClaim> claim;
    if (adding) {
        auto* table = dynamic_cast<DBFSERVER*>(s.is_object() ? s.object_value() : nullptr);
        // If the server is not a DBFSERVER the claim stays empty, and the next line raises the
        // same lock error as for a claim that could not be had. Either way no field has been
        // written yet.
        if (table) claim.emplace(*table);
        if (!claim || !claim->held()) throw rt::Error::make(rt::EG_LOCK, "", formatdesc_cpp::kNoClaim);
        id = formats::GEN_FMTID();
        // Repeats the limit tested in TBVALIDATERECORD, because the last free number may have gone
        // since then.
        if (id < 1 || id > FORMATDESC_decl::kLargestId)
            throw rt::Error::make(rt::EG_ARG, "TBUPDATE", "No Format ID left: the format table holds ids up to 999");
        put_field(names::FORMAT::Fld::FMTID(), Value(id));
    }
    put_field(names::FORMAT::Fld::FMTSR(), Value(type));
    put_field(names::FORMAT::Fld::FMTBLOCK(), Value(description));
    put_field(names::FORMAT::Fld::FMTLINENO(), Value(-1));
    put_field(names::FORMAT::Fld::FMTLINEINO(),
              Value(formatdesc_cpp::whole(get(names::FORMATDESC::Ctl::ODCMFMTTYPE()))));
    // Set on every save, so changing a removed format and saving it also recalls it.
    put_field(names::FORMAT::Fld::FMTACTIVE(), Value(true));
    if (claim) {
        // The commit must come before the claim is released: otherwise another user could work out
        // the next number without seeing this row and take the same one. Changing an existing
        // format makes no claim and skips this step.
        rt::send(s, dbf::msg::COMMIT());
        claim.reset();
    }
    ui::TBFORM::TBUPDATE(a);
    if (adding) {
        // The default lines are built from the number, series and description just saved. A "VS"
        // format gets none: its master row stays, and the user is told which report creates the
        // format. The "Completed" box follows in both cases.
        if (type != "VS") {
            rt::call_function(default_format_function(), {Value(id), Value(type), Value(description)});
        } else {
            util::ui().info_box(Value(this), "Default Format",
                                "Unable to Create Default Format\r\nUse 'Print VAT Summary' Report to Create Format");
        }
        util::ui().info_box(Value(this), "Information", "Completed");
    }
    return Value(true);
}

// Works as a switch on FMTACTIVE. An active format is marked removed without a question here; one
// already removed is recalled if the user agrees. Answering no leaves the flag as it was, yet the
// commit still runs and the answer is still TRUE.
Value FORMATDESC::TBDELETE(rt::Args) {
    const Value s = server_value();
    if (rt::is_true(rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTACTIVE())}))) {
        rt::send(s, dbf::msg::FIELDPUT(), {Value(names::FORMAT::Fld::FMTACTIVE()), Value(false)});
    } else if (util::ui().yes_no_box(Value(this), "Delete Format",
                                     "Format allready Deleted\r\nDo you want to Recall It")) {
        rt::send(s, dbf::msg::FIELDPUT(), {Value(names::FORMAT::Fld::FMTACTIVE()), Value(true)});
    }
    rt::send(s, dbf::msg::COMMIT());
    return Value(true);
}

const rt::Class& FORMATDESC::static_class() {
    // The local static builds the class once, on the first call, and later calls give back the
    // same one.
    static const rt::Class& c =
        ui::window_class<FORMATDESC>("FORMATDESC", ui::TBFORM::static_class(), FORMATDESC_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- EFORMATDESCSLE ---------------------------------------------------------------------

Value EFORMATDESCSLE::PREINIT(rt::Args a) {
    // The browser, field spec and index orders are set before the base class's PREINIT runs. The
    // 40-character spec matches the width to which APPENDRECORD pads the description.
    TBTABLESYM = Value(names::formats_windows::cls::FORMATDESCBROWSER());
    set_fieldspec(Value(rt::create(names::core::cls::CHARACTER40())));
    set_index_order(names::FORMAT::Tag::FMT_NM());
    TBINDEXORDFORRETURNVAL = names::FORMAT::Tag::FMT_MST();
    return ui::EMPTYTBTABLESLE::PREINIT(a);
}

bool EFORMATDESCSLE::APPENDRECORD(rt::Args a) {
    // TRUE comes back on every path, even when nothing was added, so the result does not tell a
    // caller whether there is a new row. The fifth argument does: it is stored after a successful
    // add and left untouched otherwise.
    auto* table = dynamic_cast<FORMAT*>(OSERVER.is_object() ? OSERVER.object_value() : nullptr);
    if (!table) return true;
    const std::string type = rt::string_or_empty(a[0]);
    const std::string description = rt::string_or_empty(a[1]);
    // A row for this document type and file already exists, so the method ends without a message
    // and without a duplicate.
    if (formats::has_format_file(*table, type, rt::string_or_empty(a[2]))) return true;
    const int32_t id = table->APPENDRECORD(a[0], a[1], a[2], a[3]);
    // An id of 0 means that the table could not add the row; the user is told and the edit keeps
    // its value.
    if (id == 0) {
        util::ui().error_box(owner(), "The format " + rt::alltrim(description) + " could not be added");
        return true;
    }
    rt::store(a, 4, Value(id));
    table->COMMITANDUNLOCK();
    // Shows the new format in the edit, padded to the field's width: a description of 10
    // characters gets 30 blanks after it.
    assign_value(Value(rt::padr(description, 40)));
    return true;
}

const rt::Class& EFORMATDESCSLE::static_class() {
    using E = EFORMATDESCSLE;
    static const rt::Class& c = rt::ClassDef<E>("EFORMATDESCSLE", ui::EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
