/*
 * Collects a document type, a series, a number range and a destination folder, and hands them to
 * one of the CSV writers. SHOW builds the rows and LISTBOXSELECT keeps the series and folder rows
 * in step with the chosen type and drive. PUSHOKBUTTON copies the controls into the fields and
 * checks them; run() then packs the fields into a request, calls the writer and keeps its result
 * in outcome_, which decides whether the window may close. SHOWDIRECT fills the same fields from
 * arguments and goes through the same run(), so both ways in share the fields and outcome_.
 */
#include "exchange/windows/exportinv.h"

#include <vector>

#include "core/context.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "exchange/windows/exportcsv.h"
#include "exchange/windows/exportinv.names.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace exportinv_cpp {

// Read from the system constants on every call, not cached. SHOW, LISTBOXSELECT and PUSHOKBUTTON
// all branch on it, and they must agree on whether the MSERIES row exists.
bool several_series() { return core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES()); }

// The series a document type starts with: its own letter for invoices and
// transfers in, "A" for orders.
std::string series_of_type(const std::string& type) { return type == "P" || type == "I" ? type : "A"; }

}  // namespace exportinv_cpp

namespace exchange_windows {

using namespace exportinv_cpp;

// Rows are found by the field symbol they were added with in SHOW. The result need not be an
// object: with a single series there is no MSERIES row, for example.
Value EXPORTINV::field_control(const rt::Symbol& field) { return control_named(Value(field)); }

// Changes what the control shows, not the C++ field of the same name; the two meet again only when
// PUSHOKBUTTON reads the controls. A field without a control is skipped silently.
void EXPORTINV::set_field(const rt::Symbol& field, const Value& v) {
    const Value c = field_control(field);
    if (c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
}

Value EXPORTINV::SHOW(rt::Args a) {
    // Holds a reference for the whole call, so the object outlives it even if the window is closed
    // and let go meanwhile.
    rt::Ref<EXPORTINV> keep(this);
    using core::ParamKind;
    const Value self(this);
    // Each pair is the text shown and the value it stands for: picking "Transfer In" makes the
    // control's VALUE "I".
    const Value types(rt::Array{Value(rt::Array{Value("Purchase Order"), Value("O")}),
                                Value(rt::Array{Value("Purchase Invoice"), Value("P")}),
                                Value(rt::Array{Value("Transfer In"), Value("I")})});
    core::add_param_rows(self, {{.row = 1,
                                 .col = 2,
                                 .caption = Value("Select Series :"),
                                 .caption_width = 10,
                                 .field = names::exchange_windows::EXPORTINV::Msg::INVSR(),
                                 .field_width = 20,
                                 .value = Value(INVSR),
                                 .spec = core::make_field_spec(names::core::cls::CHARACTER1()),
                                 .kind = ParamKind::ComboBox,
                                 .extra = types,
                                 .help = Value("Report Parameters, Invoice Series")}});
    // With several series the row holds three controls: the series, the first number and the last.
    // The first number has no caption of its own because "From:" stands before the series.
    if (several_series()) {
        core::add_param_rows(self, {{.row = 2.8,
                                     .col = 2,
                                     .caption = Value(" From:"),
                                     .caption_width = 10,
                                     .field = names::exchange_windows::EXPORTINV::Msg::MSERIES(),
                                     .field_width = 4,
                                     .value = Value(MSERIES),
                                     .spec = core::make_field_spec(names::core::cls::CHARACTER1()),
                                     .kind = ParamKind::Edit,
                                     .help = Value("Report Parameters, Range")},
                                    {.row = 2.8,
                                     .col = 18,
                                     .caption_width = 6,
                                     .field = names::exchange_windows::EXPORTINV::Msg::FIRST(),
                                     .field_width = 6,
                                     .value = Value(FIRST),
                                     .spec = core::make_field_spec(names::core::cls::NUMERIC6()),
                                     .kind = ParamKind::Edit,
                                     .help = Value("Report Parameters, Invoice Range")},
                                    {.row = 2.8,
                                     .col = 34,
                                     .caption = Value("Upto"),
                                     .caption_width = 9,
                                     .field = names::exchange_windows::EXPORTINV::Msg::LAST(),
                                     .field_width = 9,
                                     .value = Value(LAST),
                                     .spec = core::make_field_spec(names::core::cls::NUMERIC6()),
                                     .kind = ParamKind::Edit,
                                     .help = Value("Report Parameters, Invoice Range")}});
    } else {
        // Here no control exists for the series, so PUSHOKBUTTON derives it from the document type
        // instead of reading it.
        core::add_param_rows(self, {{.row = 2.8,
                                     .col = 3,
                                     .caption = Value("From :"),
                                     .caption_width = 4,
                                     .field = names::exchange_windows::EXPORTINV::Msg::FIRST(),
                                     .field_width = 6,
                                     .value = Value(FIRST),
                                     .spec = core::make_field_spec(names::core::cls::NUMERIC6()),  // six-digit numbers
                                     .kind = ParamKind::Edit,
                                     .help = Value("Report Parameters, Invoice Range")},
                                    {.row = 2.8,
                                     .col = 15,
                                     .caption = Value("UpTo :"),
                                     .caption_width = 4,
                                     .field = names::exchange_windows::EXPORTINV::Msg::LAST(),
                                     .field_width = 6,
                                     .value = Value(LAST),
                                     .spec = core::make_field_spec(names::core::cls::NUMERIC6()),  // six-digit numbers
                                     .kind = ParamKind::Edit,
                                     .help = Value("Report Parameters, Invoice Range")}});
    }
    // The drive row starts with an empty list, which FILLDRIVEL fills once the control exists. The
    // path row uses the folder-picking edit control only if that class is registered; otherwise
    // the name stays empty and the row's kind decides.
    core::add_param_rows(self, {{.row = 4,
                                 .col = 2,
                                 .caption = Value("Export To"),
                                 .caption_width = 10,
                                 .field = names::exchange_windows::EXPORTINV::Msg::DRIVEL(),
                                 .field_width = 10,
                                 .value = Value(DRIVEL),
                                 .spec = core::make_field_spec(names::core::cls::CHARACTER6()),
                                 .kind = ParamKind::ComboBox,
                                 .extra = Value(rt::Array())},
                                {.row = 5,
                                 .col = 2,
                                 .caption = Value("Specify Path"),
                                 .caption_width = 10,
                                 .field = names::exchange_windows::EXPORTINV::Msg::PATH(),
                                 .field_width = 20,
                                 .value = Value(PATH),
                                 .spec = core::make_field_spec(names::core::cls::CHARACTER40()),
                                 .kind = ParamKind::Edit,
                                 .extra = Value(false),
                                 .actual = rt::is_class(names::ui_controls::cls::TBFOLDERDIALOGSLE())
                                               ? core::ParamName(names::ui_controls::cls::TBFOLDERDIALOGSLE())
                                               : core::ParamName()},
                                {.row = 6,
                                 .col = 2,
                                 .caption = Value("Send E-Mail"),
                                 .caption_width = 15,
                                 .field = names::exchange_windows::EXPORTINV::Msg::LSENDMAIL(),
                                 .field_width = 1,
                                 .value = Value(LSENDMAIL),
                                 .spec = core::make_field_spec(names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::CheckBox,
                                 .help = Value("Report Parameters, Send Email")},
                                {.row = 7,
                                 .col = 2,
                                 .caption = Value("Export Batch No. "),
                                 .caption_width = 15,
                                 .field = names::exchange_windows::EXPORTINV::Msg::LEXPORTBATCH(),
                                 .field_width = 1,
                                 .value = Value(LEXPORTBATCH),
                                 .spec = core::make_field_spec(names::platform_dbf::cls::LOGICFS()),
                                 .kind = ParamKind::CheckBox,
                                 .help = Value("Report Parameters, Export Batch")}});
    // The order matters: all rows are added before DRAWPARAM, and the calls after it look controls
    // up by field, so they belong behind it and before the base class shows the window.
    DRAWPARAM({Value("Export Purchase "), Value(), Value()});
    // This also sets the drive and path rows, so the window opens with "A" and "A:" whatever
    // DRIVEL and PATH held, including DRIVEL's default "C".
    FILLDRIVEL();
    if (several_series()) set_field(names::exchange_windows::EXPORTINV::Msg::MSERIES(), Value(series_of_type(INVSR)));
    return ui::PARAMETERWINDOW::SHOW(a);
}

// Offers the machine's drives and "E-Mail", then puts the drive and path rows in their starting
// state. It answers true in every case.
bool EXPORTINV::FILLDRIVEL() {
    rt::Array choices;
    for (char l = 'A'; l <= 'Z'; ++l) {
        const os::DriveType t = os::drive_type(l);
        // Letters with no root and CD drives are not offered; the other types, fixed and removable
        // among them, are.
        if (t == os::DriveType::NoRoot || t == os::DriveType::CdRom) continue;
        choices.add(Value(rt::Array{Value(std::string(1, l)), Value(std::string(1, l))}));
    }
    // The only choice longer than one character, which is how LISTBOXSELECT keeps it away from the
    // drive type test.
    choices.add(Value(rt::Array{Value("E-Mail"), Value("E-Mail")}));
    const Value drive = field_control(names::exchange_windows::EXPORTINV::Msg::DRIVEL());
    if (drive.is_object()) rt::send(drive, gui::msg::FILLUSING(), {Value(choices)});
    // Sets the controls only; the DRIVEL and PATH fields keep their values until Ok.
    set_field(names::exchange_windows::EXPORTINV::Msg::DRIVEL(), Value("A"));
    set_field(names::exchange_windows::EXPORTINV::Msg::PATH(), Value("A:"));
    const Value path = field_control(names::exchange_windows::EXPORTINV::Msg::PATH());
    // Locked as for a removable drive in LISTBOXSELECT: the path is the bare drive until another
    // one is picked.
    if (path.is_object()) rt::send(path, gui::msg::DISABLE());
    return true;
}

// Runs when a list choice changes. A new drive rewrites the path and a new type rewrites the
// series, so text typed into those rows earlier is lost.
Value EXPORTINV::LISTBOXSELECT(gui::EVENT* e) {
    rt::Ref<EXPORTINV> keep(this);
    ui::PARAMETERWINDOW::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    // The base class has already handled the event and may have closed the window, so nothing may
    // touch the controls unless it is still alive. Events that are not control events end here
    // too.
    if (!ce || !alive()) return Value();
    const std::string name = ce->NAMESYM().is_null() ? std::string() : ce->NAMESYM().name();
    if (name == "DRIVEL") {
        const std::string d = rt::alltrim(rt::string_or_text(
            rt::access(field_control(names::exchange_windows::EXPORTINV::Msg::DRIVEL()), gui::msg::VALUE())));
        const Value path = field_control(names::exchange_windows::EXPORTINV::Msg::PATH());
        // Picking removable "A" gives "A:" and locks the path; picking fixed "O" gives
        // "O:\KNEXPORT" and opens it for typing. The size test comes first so that d[0] is read
        // only when there is exactly one character.
        if (d.size() == 1 && os::drive_type(d[0]) == os::DriveType::Removable) {
            set_field(names::exchange_windows::EXPORTINV::Msg::PATH(), Value(d + ":"));
            rt::send(path, gui::msg::DISABLE());
        } else if (d == "E-Mail") {
            // Changes only the text; whether the path can be edited stays as the previous choice
            // left it.
            set_field(names::exchange_windows::EXPORTINV::Msg::PATH(), Value("C:\\KNEXPORT"));
        } else {
            set_field(names::exchange_windows::EXPORTINV::Msg::PATH(), Value(d + ":\\KNEXPORT"));
            rt::send(path, gui::msg::ENABLE());
        }
    } else if (name == "INVSR" && several_series()) {
        const std::string t = rt::alltrim(rt::string_or_text(
            rt::access(field_control(names::exchange_windows::EXPORTINV::Msg::INVSR()), gui::msg::VALUE())));
        // "I" puts "I" in the series row and "P" puts "P", while "O" puts back "A". The clerk may
        // still type another series afterwards.
        set_field(names::exchange_windows::EXPORTINV::Msg::MSERIES(), Value(series_of_type(t)));
    }
    return Value();
}

// Answering false keeps the window open. Only the last line passes Ok on to the base class, after
// an export that found documents and failed on no file.
Value EXPORTINV::PUSHOKBUTTON(rt::Args a) {
    rt::Ref<EXPORTINV> keep(this);
    auto value = [&](const rt::Symbol& f) { return rt::access(field_control(f), gui::msg::VALUE()); };
    // Takes a number as it is and anything else as text. Text goes through atol, so blank or
    // non-numeric input becomes 0 and "12" becomes 12.
    auto whole = [&](const rt::Symbol& f) {
        const Value v = value(f);
        if (v.is_number()) return static_cast<int32_t>(v.number_value());
        return static_cast<int32_t>(std::atol(rt::alltrim(rt::string_or_text(v)).c_str()));
    };
    // These four fields are set before the checks, so a refused Ok still leaves them changed. That
    // does no harm to the next Ok, which reads the controls again.
    FIRST = whole(names::exchange_windows::EXPORTINV::Msg::FIRST());
    LAST = whole(names::exchange_windows::EXPORTINV::Msg::LAST());
    INVSR = rt::alltrim(rt::string_or_text(value(names::exchange_windows::EXPORTINV::Msg::INVSR())));
    MSERIES = several_series() ? rt::string_or_text(value(names::exchange_windows::EXPORTINV::Msg::MSERIES()))
                               : series_of_type(INVSR);
    // Equal numbers pass and export a single number, 12 to 12 for example; 13 to 12 is refused.
    if (FIRST > LAST) {
        util::ui().error_box(Value(), "Last  No Must be >= First  No");
        return Value(false);
    }
    // TEXTVALUE is read here, the text standing in the control, where the other rows use VALUE.
    const std::string path = rt::alltrim(rt::string_or_text(
        rt::access(field_control(names::exchange_windows::EXPORTINV::Msg::PATH()), gui::msg::TEXTVALUE())));
    if (path.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Enter Path");
        return Value(false);
    }
    // From here on the input is accepted; DRIVEL, PATH and the two switches are untouched by a
    // refused Ok.
    DRIVEL = rt::alltrim(rt::string_or_text(value(names::exchange_windows::EXPORTINV::Msg::DRIVEL())));
    PATH = path;
    LSENDMAIL = rt::is_true(value(names::exchange_windows::EXPORTINV::Msg::LSENDMAIL()));
    LEXPORTBATCH = rt::is_true(value(names::exchange_windows::EXPORTINV::Msg::LEXPORTBATCH()));
    // "P" and "I" share one writer, which can tell them apart by the type that run() puts into the
    // request.
    if (INVSR == "O")
        EXPORTPURCHASEORDER();
    else
        EXPORTPURCHASEINVOICE();

    // What the export did: files that could not be written keep the window
    // open with them named; so does a range without documents.
    const csvexport::PurchaseOutcome& o = outcome_;
    // Filled after the export on purpose: run() copies the series back from the writer, so the
    // message speaks of the series really used.
    csvexport::ExportRequest asked;
    asked.series = MSERIES;
    asked.first = FIRST;
    asked.last = LAST;
    const ExportMessage m = export_message(o, asked);
    // A range without documents is not an error, so it gets an information box, but the window
    // stays open as it does for a failure.
    if (m.failed || o.documents() == 0) {
        std::string text = m.text;
        // list_lines begins with a line break, so the first name stands on the line below the
        // colon.
        if (!o.not_mailed.empty()) text += "\r\n\r\nNo mail was queued for:" + list_lines(o.not_mailed);
        if (m.failed)
            util::ui().error_box(GOMAINWINDOW, text);
        else
            util::ui().info_box(GOMAINWINDOW, "Information", text);
        return Value(false);
    }
    // A finished export is silent unless the outcome lists something as changed; the window then
    // just closes.
    if (!o.changed.empty()) util::ui().info_box(GOMAINWINDOW, "Information", m.text);
    return ui::PARAMETERWINDOW::PUSHOKBUTTON(a);
}

// Takes the type, series, number and folder from arguments 0, 1, 2 and 4. None of the checks in
// PUSHOKBUTTON apply, and no box is shown from here.
bool EXPORTINV::SHOWDIRECT(rt::Args a) {
    std::string type = rt::alltrim(rt::string_or_text(a[0]));
    // "X" is an order under another letter; it is turned into "O" before INVSR is set because the
    // choice of writer below compares with "O".
    if (type == "X") type = "O";
    INVSR = type;
    MSERIES = rt::string_or_text(a[1]);
    // First and last are the same, so the range is one document. An argument that is not a number
    // gives 0.
    FIRST = LAST = a[2].is_number() ? static_cast<int32_t>(a[2].number_value()) : 0;
    PATH = rt::string_or_text(a[4]);
    LEXPORTBATCH = true;
    // Mail is switched off because the caller sends the file itself; otherwise the writer would be
    // asked to mail it as well.
    LSENDMAIL = false;
    if (type == "O")
        EXPORTPURCHASEORDER();
    else
        EXPORTPURCHASEINVOICE();
    // The caller attaches the file: it must be this run's.
    return outcome_.failed.empty() && !outcome_.written.empty();
}

// Answers whether the destination can be used: by a trial write on A or B, by making the folder on
// other drives.
bool EXPORTINV::CHECK_DRIVE() {
    // The search finds "A" and "B" in the text but not "C" or "E-Mail". The empty test is needed
    // because searching for an empty string succeeds at position 0.
    if (!DRIVEL.empty() && std::string("A/B").find(DRIVEL) != std::string::npos) {
        const std::string probe = DRIVEL + ":\\Control.bat";
        // Tries again until the probe file can be created, in which case it is removed at once, or
        // until the user cancels.
        for (;;) {
            os::File f;
            if (f.create(probe).ok()) {
                f.close();
                os::erase_file(probe);
                return true;
            }
            // 41 is the length of the second line, so the shorter first line is centred over it.
            const std::string text = rt::padc("There is no disk in Drive " + DRIVEL + ".", 41) + "\r\n" +
                                     "Insert Disk in drive, and then try again.";
            if (!util::ui().retry_cancel_box(GOMAINWINDOW, "ALERT", text)) return false;
        }
    }
    return MAKEDIR(Value(PATH)) == 0;
}

// The one place where a writer is called. It answers true even when files failed, so callers must
// look at outcome_ for the result.
bool EXPORTINV::run(csvexport::PurchaseOutcome (*writer)(csvexport::PurchaseRequest&)) {
    csvexport::PurchaseRequest r;
    r.type = INVSR;
    r.series = MSERIES;
    r.first = FIRST;
    r.last = LAST;
    r.folder = PATH;
    r.send_mail = LSENDMAIL;
    r.export_batch = LEXPORTBATCH;
    // Replaces the whole previous outcome, so last_outcome() speaks of the latest run only.
    outcome_ = writer(r);
    // The writer gets the request by reference and may change the folder and the series; copying
    // them back keeps the fields equal to what was used.
    PATH = r.folder;
    MSERIES = r.series;
    return true;
}

// The three exports differ only in the writer passed on. All take their input from the fields,
// which must be set before the call.
bool EXPORTINV::EXPORTPURCHASEORDER() { return run(&csvexport::export_purchase_orders); }
bool EXPORTINV::EXPORTPURCHASEINVOICE() { return run(&csvexport::export_purchase_invoices); }
bool EXPORTINV::EXPORTPURCHASECHALLAN() { return run(&csvexport::export_purchase_challans); }

// The class is built on the first call and shared afterwards. Being creatable, it can be made by
// its name through rt::create.
const rt::Class& EXPORTINV::static_class() {
    using W = EXPORTINV;
    static const rt::Class& c =
        rt::ClassDef<W>("EXPORTINV", ui::PARAMETERWINDOW::static_class()).creatable().declared().build();
    return c;
}

}  // namespace exchange_windows
