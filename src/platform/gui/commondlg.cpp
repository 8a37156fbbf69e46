/*
 * Turns a dialog object into one request to the backend and keeps the reply for later reads. INIT
 * fills request, SHOW sends it through run() and stores answer and shown, and the accesses read
 * these afterwards. Reads of a chosen file, folder, font or colour look at the answer only after a
 * SHOW that ended in OK; before that, or after a cancel, they give an empty text or the preset.
 * HELPDISPLAY stands apart: it calls the backend directly and keeps no answer.
 */
#include "platform/gui/commondlg.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"

#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/gui/winconst.h"

namespace gui {

namespace {

// Runs a request with the model's rules: the owner's window is disabled
// while the dialog is up, and any pending exception surfaces here.
CommonDialogAnswer run(const CommonDialogRequest& r) {
    // A stored text shows no box and opens no dialog (rt::refuse_stored_window).
    if (rt::stored_window_refused()) [[unlikely]]
        rt::refuse_stored_window(rt::Symbol(), r.kind == DialogKind::MessageBox
                                                   ? "The message box \"" + r.text + "\""
                                                   : "The dialog " + r.class_name + " \"" + r.caption + "\"");
    Model& m = model();
    // An owner handle that does not lead to a WINDOW gives null here; the dialog then runs without
    // disabling anything.
    WINDOW* owner = dynamic_cast<WINDOW*>(m.find(r.owner));
    // Only an owner that is enabled now gets disabled and later enabled again. One that was
    // already disabled, for instance by a dialog further out, must still be disabled when this one
    // ends.
    bool disabled = owner && owner->alive() && owner->enabled();
    if (disabled) owner->set_enabled(false);
    // The owner is enabled again in a destructor, so it happens on a normal return and also when
    // the backend call or rethrow_pending() throws.
    struct Restore {
        // The reference keeps the window object in memory while the dialog runs. The window may
        // still be closed in that time, which is why the destructor asks alive() again.
        rt::Ref<WINDOW> w;
        bool on;
        ~Restore() {
            if (on && w && w->alive()) w->set_enabled(true);
        }
    } restore{rt::Ref<WINDOW>(owner), disabled};
    CommonDialogAnswer a = m.backend().run_common_dialog(r);
    // Comes after the answer has arrived: an exception thrown here leaves run() without a result,
    // so the caller's answer and shown keep their earlier state.
    m.rethrow_pending();
    return a;
}

// Gives the text after the last dot, without the dot: "a.txt" gives "txt" and "*.csv" gives "csv".
// No dot, or a dot at the very end, gives an empty text.
std::string extension_of(const std::string& name) {
    size_t slash = name.find_last_of("\\/");
    size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a folder name: in "C:\v1.2\data" the dot is left of
    // the last backslash, so the file has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return name.substr(dot + 1);
}

}  // namespace

// ---- base ----------------------------------------------------------------------------

void STANDARDDIALOG::set_owner(const rt::Value& owner) {
    // Anything but an Element, nil included, leaves handle 0, which means no owner.
    Element* e = owner.is_object() ? dynamic_cast<Element*>(owner.object_value()) : nullptr;
    request.owner = e ? e->handle() : 0;
    request.class_name = class_name().name();
}

// The arguments are not used. Each SHOW replaces the whole answer, and shown is set only after
// run() has returned, so a dialog that threw does not count as shown.
rt::Value STANDARDDIALOG::SHOW(rt::Args) {
    answer = run(request);
    shown = true;
    return rt::Value(answer.ok());
}

const rt::Class& STANDARDDIALOG::static_class() {
    using S = STANDARDDIALOG;
    // Built on the first call and kept for the life of the program; later calls give the same
    // class. RESULT reads answer.button whether or not SHOW has run.
    static const rt::Class& c =
        rt::ClassDef<S>("STANDARDDIALOG")
            .declared()
            .access("CAPTION", reg::Getter<S>([](S& s) { return rt::Value(s.request.caption); }))
            .assign("CAPTION", reg::Setter<S>([](S& s, const rt::Value& v) {
                s.request.caption = rt::string_or_text(v);
                return v;
            }))
            .access("RESULT", reg::Getter<S>([](S& s) { return rt::Value(s.answer.button); }))
            .build();
    return c;
}

// ---- files and folders ------------------------------------------------------------------

rt::Value OPENDIALOG::INIT(rt::Args a) {
    set_owner(a[0]);
    // The kind decides more than which dialog opens: file_name() completes a missing extension
    // only for SaveFile.
    request.kind = DialogKind::OpenFile;
    request.caption = "Open";
    request.file_name = rt::string_or_text(a[1]);
    return rt::Value();
}

// The inherited INIT must run first, because it sets the kind and caption of an open dialog, which
// the next two lines replace.
rt::Value SAVEASDIALOG::INIT(rt::Args a) {
    OPENDIALOG::INIT(a);
    request.kind = DialogKind::SaveFile;
    request.caption = "Save As";
    return rt::Value();
}

rt::Value OPENDIALOG::SETFILTER(rt::Args a) {
    // Each call replaces the whole filter list; a nil pattern therefore just empties it.
    request.filters.clear();
    auto add = [&](const rt::Value& p, const rt::Value& d) {
        request.filters.push_back({rt::string_or_text(p), rt::string_or_text(d)});
    };
    if (a[0].is_array()) {
        rt::Array pats = a[0].array_value();
        // The number of patterns drives the loop. Descriptions that are not an array are replaced
        // by an empty one, so no pattern is left out.
        rt::Array descs = a[1].is_array() ? a[1].array_value() : rt::Array();
        // The runtime's arrays count from 1, hence the start at 1 and the inclusive end.
        for (size_t i = 1; i <= pats.size(); ++i) add(pats.get(i), descs.get(i));
    } else if (!a[0].is_nil()) {
        add(a[0], a[1]);
    }
    // Without a number the index set earlier stays, even though the filters have been replaced.
    if (a[2].is_number()) request.filter_index = static_cast<int>(a[2].as_long("SETFILTER"));
    return rt::Value();
}

rt::Value OPENDIALOG::SHOW(rt::Args a) {
    STANDARDDIALOG::SHOW(a);
    return rt::Value(answer.ok());
}

// Works the name out anew at each read from the stored answer and the present request, so a
// DEFEXTENSION assigned after SHOW still counts.
std::string OPENDIALOG::file_name() const {
    if (!shown || !answer.ok()) return {};
    std::string name = answer.file_name;
    // Only a save name without an extension is completed: "report.txt" stays as it is whatever
    // filter was chosen.
    if (request.kind == DialogKind::SaveFile && !name.empty() && extension_of(name).empty()) {
        std::string ext = request.default_ext;
        // The answer's filter index counts from 1, the vector from 0. With index 2 and "*.csv" as
        // the second pattern, filters[1] gives "csv" and "report" becomes "report.csv". An index
        // outside the list leaves the default extension.
        int i = answer.filter_index;
        if (i >= 1 && i <= static_cast<int>(request.filters.size())) {
            std::string e = extension_of(request.filters[static_cast<size_t>(i - 1)].pattern);
            // A wildcard is no extension to save under: "*.*" gives "*", which is refused, so
            // default_ext is used, and if that is empty the name stays bare.
            if (!e.empty() && e.find('*') == std::string::npos && e.find(';') == std::string::npos) ext = e;
        }
        if (!ext.empty()) name += "." + ext;
    }
    return name;
}

rt::Value STANDARDFOLDERDIALOG::INIT(rt::Args a) {
    set_owner(a[0]);
    request.kind = DialogKind::Folder;
    request.caption = rt::string_or_text(a[1]);
    request.initial_dir = rt::string_or_text(a[2]);
    return rt::Value();
}

rt::Value STANDARDFONTDIALOG::INIT(rt::Args a) {
    set_owner(a[0]);
    request.kind = DialogKind::Font;
    request.caption = "Font";
    return rt::Value();
}

rt::Value STANDARDCOLORDIALOG::INIT(rt::Args a) {
    set_owner(a[0]);
    request.kind = DialogKind::Color;
    request.caption = "Color";
    // The colour given here is the preset, and COLOR answers it until a SHOW ends in OK.
    request.color = to_colorref(a[1]);
    return rt::Value();
}

// ---- message boxes ------------------------------------------------------------------------

rt::Value TEXTBOX::INIT(rt::Args a) {
    set_owner(a[0]);
    request.kind = DialogKind::MessageBox;
    request.caption = rt::string_or_text(a[1]);
    request.text = rt::string_or_text(a[2]);
    // Without a number the box gets the plain OK style. A number is taken whole, buttons and icon
    // bits together.
    request.box_style = a[3].is_number() ? static_cast<uint32_t>(a[3].as_int("TEXTBOX")) : MB_OK;
    return rt::Value();
}

// Unlike the other dialogs this answers the button's id rather than TRUE or FALSE, so a caller can
// tell Yes from No.
rt::Value TEXTBOX::SHOW(rt::Args) {
    answer = run(request);
    shown = true;
    return rt::Value(answer.button);
}

rt::Value ERRORBOX::INIT(rt::Args a) {
    // The caption is fixed, so the arguments shift by one: the caller's second argument is the
    // text and becomes the third of TEXTBOX::INIT.
    TEXTBOX::INIT({a[0], rt::Value("Error"), a[1], rt::Value(static_cast<int>(MB_OK | MB_ICONHAND))});
    return rt::Value();
}

rt::Value INFOBOX::INIT(rt::Args a) {
    TEXTBOX::INIT({a[0], a[1], a[2], rt::Value(static_cast<int>(MB_OK | MB_ICONASTERISK))});
    return rt::Value();
}

rt::Value WARNINGBOX::INIT(rt::Args a) {
    TEXTBOX::INIT({a[0], a[1], a[2], rt::Value(static_cast<int>(MB_OK | MB_ICONEXCLAMATION))});
    return rt::Value();
}

// ---- help -----------------------------------------------------------------------------------

rt::Value HELPDISPLAY::INIT(rt::Args a) {
    file = rt::string_or_text(a[0]);
    return rt::Value();
}

rt::Value HELPDISPLAY::SHOW(rt::Args a) {
    // The keyword is passed on as text, a number being turned into text first. The answer is TRUE
    // whatever the help display does, as show_help's outcome is not looked at.
    model().backend().show_help(file, rt::string_or_text(a[0]));
    return rt::Value(true);
}

// ---- registration -------------------------------------------------------------------------

const rt::Class& OPENDIALOG::static_class() {
    using O = OPENDIALOG;
    // Calling STANDARDDIALOG::static_class() inside the definition builds the base class first,
    // whichever of the two is asked for first.
    static const rt::Class& c =
        rt::ClassDef<O>("OPENDIALOG", STANDARDDIALOG::static_class())
            .creatable()
            .declared()
            .access("FILENAME", reg::Getter<O>([](O& o) { return rt::Value(o.file_name()); }))
            .access("FILTERINDEX", reg::Getter<O>([](O& o) { return rt::Value(o.answer.filter_index); }))
            .access("INITIALDIRECTORY", reg::Getter<O>([](O& o) { return rt::Value(o.request.initial_dir); }))
            .assign("INITIALDIRECTORY", reg::Setter<O>([](O& o, const rt::Value& v) {
                o.request.initial_dir = rt::string_or_text(v);
                return v;
            }))
            .assign("DEFEXTENSION", reg::Setter<O>([](O& o, const rt::Value& v) {
                o.request.default_ext = rt::string_or_text(v);
                return v;
            }))
            .build();
    return c;
}

const rt::Class& SAVEASDIALOG::static_class() {
    static const rt::Class& c = rt::ClassDef<SAVEASDIALOG>("SAVEASDIALOG", OPENDIALOG::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& STANDARDFOLDERDIALOG::static_class() {
    using F = STANDARDFOLDERDIALOG;
    static const rt::Class& c =
        rt::ClassDef<F>("STANDARDFOLDERDIALOG", STANDARDDIALOG::static_class())
            .creatable()
            .declared()
            .access("FOLDERNAME", reg::Getter<F>([](F& f) {
                // Asks both shown and ok(), so that an unshown or cancelled dialog reads as an
                // empty text.
                return rt::Value(f.shown && f.answer.ok() ? f.answer.file_name : std::string());
            }))
            .build();
    return c;
}

const rt::Class& STANDARDFONTDIALOG::static_class() {
    using F = STANDARDFONTDIALOG;
    static const rt::Class& c =
        rt::ClassDef<F>("STANDARDFONTDIALOG", STANDARDDIALOG::static_class())
            .creatable()
            .declared()
            .access("FONT", reg::Getter<F>([](F& f) {
                        // After OK this is the chosen font, otherwise the preset. FONTFACE,
                        // FONTSIZE and FONTFAMILY make the same choice, so the four accesses
                        // describe one font.
                        return make_font(f.shown && f.answer.ok() ? f.answer.font : f.request.font);
                    }))
            .access("FONTFACE", reg::Getter<F>([](F& f) {
                        return rt::Value((f.shown && f.answer.ok() ? f.answer.font : f.request.font).face);
                    }))
            .access("FONTSIZE", reg::Getter<F>([](F& f) {
                        return rt::Value((f.shown && f.answer.ok() ? f.answer.font : f.request.font).point_size);
                    }))
            .access("FONTFAMILY", reg::Getter<F>([](F& f) {
                        return rt::Value((f.shown && f.answer.ok() ? f.answer.font : f.request.font).family);
                    }))
            .assign("FONT", reg::Setter<F>([](F& f, const rt::Value& v) {
                        // Changes the preset only: after a SHOW that ended in OK, reading FONT
                        // still gives the user's choice until the dialog is shown again.
                        f.request.font = to_fontspec(v);
                        return v;
                    }))
            .build();
    return c;
}

const rt::Class& STANDARDCOLORDIALOG::static_class() {
    using C = STANDARDCOLORDIALOG;
    static const rt::Class& c =
        rt::ClassDef<C>("STANDARDCOLORDIALOG", STANDARDDIALOG::static_class())
            .creatable()
            .declared()
            .access("COLOR", reg::Getter<C>([](C& c) {
                return make_color(c.shown && c.answer.ok() ? c.answer.color : c.request.color);
            }))
            .build();
    return c;
}

const rt::Class& TEXTBOX::static_class() {
    static const rt::Class& c = rt::ClassDef<TEXTBOX>("TEXTBOX", STANDARDDIALOG::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ERRORBOX::static_class() {
    static const rt::Class& c = rt::ClassDef<ERRORBOX>("ERRORBOX", TEXTBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& INFOBOX::static_class() {
    static const rt::Class& c = rt::ClassDef<INFOBOX>("INFOBOX", TEXTBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& WARNINGBOX::static_class() {
    static const rt::Class& c = rt::ClassDef<WARNINGBOX>("WARNINGBOX", TEXTBOX::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& HELPDISPLAY::static_class() {
    static const rt::Class& c = rt::ClassDef<HELPDISPLAY>("HELPDISPLAY")
                                    .creatable()
                                    .declared()
                                    .ivar("FILENAME", &HELPDISPLAY::file)
                                    .build();
    return c;
}

}  // namespace gui
