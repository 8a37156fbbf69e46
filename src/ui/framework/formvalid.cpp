// The entry form's checks: the focus chain, the whole-record check before
// saving, the first-date rules against the lock date and the financial
// year, unique values and the document-number control.
#include <algorithm>

#include "core/globalconst.names.h"
#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/controls.h"
#include "ui/framework/form.h"
#include "ui/framework/form.names.h"
#include "ui/lookups/arraytable.names.h"
#include "util/context.h"
#include "util/seqno.h"

namespace ui {

namespace formvalid {

// A control's fault description (its STATUS hyperlabel), or "".
std::string fault_text(const rt::Value& status) {
    // A label gives its description, or its caption when the description is empty. A status that
    // is no label is shown as plain text.
    gui::LabelParts h = gui::label_parts(status);
    if (h.ok) return h.description.empty() ? h.caption : h.description;
    return rt::string_or_text(status);
}

// The name of a control in messages: its caption, or its label's.
std::string caption_of(const rt::Value& c) {
    // A caption of blanks counts as none, and the label is tried next. Without a label the blank
    // text is returned.
    std::string t = rt::string_or_text(get_if(c, gui::msg::CAPTION()));
    if (t.find_first_not_of(' ') != std::string::npos) return t;
    gui::Element* e = as<gui::Element>(c);
    gui::LabelParts h = gui::label_parts(e ? e->hyperlabel() : rt::Value());
    return h.ok ? h.caption : t;
}

}  // namespace formvalid

using namespace formvalid;

// ---- the focus chain -------------------------------------------------------------------

rt::Value TBFORM::EDITFOCUSCHANGE(gui::EVENT* e) {
    // Gaining the focus is ignored. Losing it validates the control that was left; an event of
    // another type counts as a loss with no control.
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    bool got = f && f->gotfocus;
    if (got) return rt::Value();
    TBDATAWINDOW::EDITFOCUSCHANGE(e);
    LASTCONTROLVALIDATION({f ? f->control : rt::Value(), rt::Value(false), self()});
    return rt::Value();
}

rt::Value TBFORM::CONTROLFOCUSCHANGE(gui::EVENT* e) {
    auto* f = dynamic_cast<gui::CONTROLFOCUSCHANGEEVENT*>(e);
    bool got = f && f->gotfocus;
    TBDATAWINDOW::CONTROLFOCUSCHANGE(e);
    // Opens the add form by itself when the user first enters the empty detail grid. Since got is
    // true only for a matching event, f can be used below without another test.
    if (!got || !ISDETAIL || edit_events_off() || !alive() || !enabled() || !APPENDDETAIL) return rt::Value();
    gui::Element* c = as<gui::Element>(f->control);
    gui::Element* grid = as<gui::Element>(TBDETAILBROWSER);
    // The event's control is matched to the grid by name, and nothing is opened while the add
    // command is inactive.
    if (!c || !grid || c->name_symbol() != grid->name_symbol() || !toolbar_active(names::ui::TBFORM::Msg::TBADD()))
        return rt::Value();
    // Cleared before TBADD, which moves the focus and could bring control back here. TBOK sets it
    // again for the next document.
    APPENDDETAIL = false;
    if (detail_count() == 0) TBADD({});
    return rt::Value();
}

// ---- whole-record checks -----------------------------------------------------------------

rt::Value TBFORM::TBVALID(rt::Args a) {
    // Checks from the cheapest to the widest: first date, document number, control faults, missing
    // lines, then TBVALIDATERECORD. The first argument tells whether lines are demanded.
    rt::Ref<TBFORM> keep(this);
    bool check_detail = truthy(a[0]);
    if (!truthy(FIRSTDATEVALIDATION({rt::Value(), OFIRSTDATECONTROL, rt::Value(false), rt::Value(true)})))
        return rt::Value(false);
    if (!truthy(CHECKGLOBALNOCTRL({}))) return rt::Value(false);
    bool invalid = false;
    std::string text;
    gui::CONTROL* at_fault = nullptr;
    // The first control with a status stops the search, so one message is shown although several
    // controls may be wrong.
    for (const rt::Value& c : all_controls()) {
        gui::CONTROL* ctl = as<gui::CONTROL>(c);
        if (ctl && !ctl->status.is_nil()) {
            STATUS = ctl->status;
            at_fault = ctl;
            invalid = true;
            break;
        }
    }
    if (!invalid && check_detail && ISDETAIL && !LISDETAILOPTIONAL && detail_count() == 0) {
        core::ui().info_box(self(), box_caption(), "No Detail Record Exist");
        return rt::Value(false);
    }
    // Message boxes and record checks shift the focus, so edit-change handling is stopped. Each
    // return below this point has to restore it.
    bool was_off = stop_edit_change();
    if (!invalid) {
        bool ran = guarded_check(*this, [&] {
            text = rt::string_or_text(TBVALIDATERECORD({rt::Value(check_detail)}));
            return true;
        });
        if (!ran) {
            restore_edit_change(was_off);
            return rt::Value(false);
        }
        // An empty text means the record is valid. Otherwise the text becomes the description of a
        // new label that keeps the form's name and caption, which is where fault_text finds it.
        if (!text.empty()) {
            invalid = true;
            rt::Value hl = hyperlabel();
            gui::LabelParts h = gui::label_parts(hl);
            rt::Value desc(text);
            rt::Value fresh(
                rt::create(::names::platform_dbf::cls::HYPERLABEL(),
                           {rt::Value(h.ok ? h.name : class_name()), rt::Value(h.ok ? h.caption : caption()), desc}));
            set_hyperlabel(fresh);
            STATUS = fresh;
        }
    }
    // This text refuses the record without a box; the result is still false.
    if (invalid && text != "INVALID_NOMESSAGE") {
        // A control's fault names the control, as its label shows it.
        std::string shown = fault_text(STATUS);
        if (at_fault) shown = named_fault(*at_fault, shown);
        core::ui().error_box(self(), shown);
    }
    restore_edit_change(was_off);
    return rt::Value(!invalid);
}

// Asks the same questions for KEYESCPRESSED without the boxes of TBVALID. The date check is called
// with messages on, but LESCPRESSED silences it during Esc.
rt::Value TBFORM::TBVALIDCHECK(rt::Args) {
    rt::Ref<TBFORM> keep(this);
    bool was_off = stop_edit_change();
    SETFOCUS({});
    bool ok = truthy(FIRSTDATEVALIDATION({rt::Value(), OFIRSTDATECONTROL, rt::Value(false), rt::Value(true)}));
    if (ok)
        for (const rt::Value& c : all_controls())
            if (gui::CONTROL* ctl = as<gui::CONTROL>(c); ctl && !ctl->status.is_nil()) {
                ok = false;
                break;
            }
    if (ok && ISDETAIL && !LISDETAILOPTIONAL && detail_count() == 0) ok = false;
    if (ok) {
        try {
            ok = rt::string_or_text(TBVALIDATERECORD({rt::Value(false)})).empty();
        } catch (rt::Error&) {
            ok = false;  // silent, as the whole check
        }
    }
    restore_edit_change(was_off);
    return rt::Value(ok);
}

rt::Value TBFORM::CREATESLETABLE(rt::Args a) {
    // The fourth argument is the edit to work with; when it is nil, the list's own selection edit
    // is taken.
    rt::Value edit = a[3].is_nil() ? get_if(TBMASTERBROWSER, names::ui::TBTABLEBARRAY::Ctl::ODCSELECTIONSLE()) : a[3];
    return rt::Value(
        rt::create(a[0].as_symbol("CREATESLETABLE"),
                   {owner(), rt::Value(), a[1], rt::Value(rt::Array{rt::Value(true), rt::Value(true), edit, a[2]})}));
}

// ---- first-date rules ----------------------------------------------------------------------

bool TBFORM::lock_rule_applies() {
    // Without a lock date there is no rule. A super user is free of it only while the user code is
    // blank; with a code filled in the rule applies to him too.
    if (DLOCKDATE.is_empty()) return false;
    std::string user = rt::string_or_empty(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()));
    return !LSUPERUSER || user.find_first_not_of(' ') != std::string::npos;
}

rt::Value TBFORM::FIRSTDATECONTROL(rt::Args a) {
    // With no control given, the first date edit among the first five single-line edits is taken.
    // Other kinds of control are not counted, and a date in the sixth edit is not found.
    rt::Value c = a[0];
    if (c.is_nil()) {
        int edits = 0;
        for (const rt::Value& v : ACONTROLSDATA) {
            if (!as<gui::SINGLELINEEDIT>(v)) continue;
            rt::Value spec = get_if(v, dbf::msg::FIELDSPEC());
            if (spec.is_object() && rt::string_or_empty(get_if(spec, names::FIELDSPEC::Msg::VALTYPE())) == "D") {
                c = v;
                break;
            }
            if (++edits >= 5) break;
        }
    }
    if (c.is_object()) {
        OFIRSTDATECONTROL = c;
        // The field description is replaced by a date one, keeping the old label so that messages
        // still name the field.
        rt::Value old = get_if(c, dbf::msg::FIELDSPEC());
        rt::assign(c, dbf::msg::FIELDSPEC(),
                   rt::Value(rt::create(::names::platform_dbf::cls::DATEFS(), {get_if(old, gui::msg::HYPERLABEL())})));
    }
    return rt::Value(true);
}

rt::Value TBFORM::FIRSTDATEINIT(rt::Args) {
    if (!OFIRSTDATECONTROL.is_object() || LDELETEMODE || LVIEWMODE) return rt::Value(true);
    rt::Value c = OFIRSTDATECONTROL;
    // Reset first, because the record shown before may have left the control read-only.
    rt::assign(c, gui::msg::READONLY(), rt::Value(false));
    if (lock_rule_applies()) {
        int32_t lock = rt::date_or_zero(DLOCKDATE);
        // A new entry is moved to the day after the lock date at the earliest. With the lock on
        // day 1000, a date of 990 becomes 1001 and 1005 stays. An existing entry is not moved;
        // dated on or before the lock day, it becomes read-only.
        if (LAPPENDMODE) {
            int32_t now = rt::date_or_zero(rt::access(c, gui::msg::VALUE()));
            rt::assign(c, gui::msg::VALUE(), rt::Value::date(std::max(lock + 1, now)));
            LEDITABLE = true;
        } else {
            LEDITABLE = rt::date_or_zero(rt::access(c, gui::msg::VALUE())) > lock;
            if (!LEDITABLE) rt::assign(c, gui::msg::READONLY(), rt::Value(true));
        }
    }
    return rt::Value(true);
}

rt::Value TBFORM::FIRSTDATEVALIDATION(rt::Args a) {
    rt::Value c = a[1];
    // A form without a first-date control passes. The date comes from the first argument, or from
    // the control when that is nil, and messages are shown unless the fourth argument is false.
    if (!c.is_object()) return rt::Value(true);
    bool message = a[3].is_nil() || truthy(a[3]);
    rt::Value date = a[0].is_nil() ? rt::access(c, gui::msg::VALUE()) : a[0];
    auto refuse = [&](const char* text) {
        if (message && !LESCPRESSED) core::ui().error_box(self(), text);
        return rt::Value(false);
    };
    int32_t day = rt::date_or_zero(date);
    if (day == 0) return refuse("Empty Date Not Allowed.");
    if (lock_rule_applies()) {
        // Set both ways, so a corrected date makes the form editable again. The lock day itself is
        // refused.
        LEDITABLE = day > rt::date_or_zero(DLOCKDATE);
        if (!LEDITABLE) return refuse("Invalid Date.  Date <= Data Lock Date.");
    }
    // A missing start or end leaves that side open. The first and last day of the year are both
    // accepted.
    int32_t start = rt::date_or_zero(DSTARTFY), end = rt::date_or_zero(DENDFY);
    if ((start && day < start) || (end && day > end)) return refuse("Invalid Date. Date out of financial year.");
    return rt::Value(true);
}

rt::Value TBFORM::FIRSTDATEDELCHECK(rt::Args) {
    // Uses the same strict comparison as the validation. Where the rule does not apply or there is
    // no date control, LLOCKOVERRIDE decides instead.
    if (lock_rule_applies() && OFIRSTDATECONTROL.is_object())
        LEDITABLE = rt::date_or_zero(rt::access(OFIRSTDATECONTROL, gui::msg::VALUE())) > rt::date_or_zero(DLOCKDATE);
    else
        LEDITABLE = LLOCKOVERRIDE;
    return rt::Value(LEDITABLE);
}

// ---- unique values and the number control ------------------------------------------------------

rt::Value TBFORM::GLOBALUNIQUECHECK(rt::Args a) {
    // True means the value may be used. A closed or missing server cannot be searched, so the
    // answer is false.
    rt::Value s = server_value();
    if (!s.is_object() || !truthy(get_if(s, dbf::msg::USED(), rt::Value(true)))) return rt::Value(false);
    bool message = truthy(a[2]);
    // In append mode a document number of 0 counts as not yet generated and is refused before the
    // search.
    if (LAPPENDMODE && OGLOBALNOCTRL.is_object()) {
        rt::Value n = rt::access(OGLOBALNOCTRL, gui::msg::VALUE());
        if (n.is_number() && n.number_value() == 0) {
            if (message)
                core::ui().info_box(self(), "Generate No", "Empty " + caption_of(OGLOBALNOCTRL) + " Not Allowed");
            return rt::Value(false);
        }
    }
    // Without an order in the fourth argument, the search uses the server's current one.
    rt::Value order = a[3];
    if (order.is_empty()) order = prop(s, dbf::msg::INDEXORD());
    return rt::Value(UNIQUECHECKNEW(a[0], a[1], s, order, rt::Value(message)));
}

rt::Value TBFORM::CHECKGLOBALNOCTRL(rt::Args) {
    // Applies only until the new row is appended. Afterwards the number belongs to a stored row,
    // and a search for it would meet the document's own.
    if (!LAPPENDMODE || !APPENDRECORD || !OGLOBALNOCTRL.is_object()) return rt::Value(true);
    rt::Value c = OGLOBALNOCTRL;
    rt::Value n = rt::access(c, gui::msg::VALUE());
    // The unique check is called without messages, because one box below covers both the zero and
    // the duplicate number.
    bool wrong = (n.is_number() && n.number_value() == 0) || !truthy(GLOBALUNIQUECHECK({n, c, rt::Value(false)}));
    if (!wrong) return rt::Value(true);
    core::ui().info_box(self(), "Generate No",
                        caption_of(c) + " Not Genereted Properly\r\nPlease change the no. to next no.");
    // The focus goes to the number so that the user can change it; false stops the validation that
    // called.
    rt::send(c, gui::msg::SETFOCUS());
    return rt::Value(false);
}

}  // namespace ui
