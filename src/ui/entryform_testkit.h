// For the Qt tests of the entry form: a document table in a folder of its
// own, its browse list and its entry form, declared as the program's
// windows are. Included by one test file of a binary each (the classes are
// defined here, inline).
#pragma once

#include <core/names.cls.h>  // by the include path: beside this file, core/ is the window layer's

#include <string>

#include "core/context.h"
#include "core/register.h"
#include "core/tabledecl.h"
#include "core/testkit.h"
#include "platform/gui/control.h"
#include "platform/gui/window.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/form.h"
#include "ui/grid/browser.h"
#include "ui/register.h"
#include "ui/window/table.h"
#include "util/context.h"

namespace fsc = names::core::cls;

namespace formkit {

constexpr core::FieldDecl kFields[] = {
    {"DOCNO", &fsc::NUMERIC6, "Doc No"},
    {"DOCDT", &fsc::DATEFSYYYY, "Date"},
    {"PARTY", &fsc::CHARACTER20, "Party"},
    {"AMT", &fsc::NUMERIC8_2, "Amount"},
};
// The list and World::docs() select this tag by name to walk the documents by number, so a new
// name has to be changed there too.
constexpr core::TagDecl kTags[] = {{"QD_NO", "DOCNO"}};
constexpr core::IndexDecl kIndexes[] = {{"QDOC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

using gui::ControlKind;
// Labels have no member name and are found by id, while each edit is named ODC plus its field; the
// form test skips those three letters to find the control, so ODCPARTY gives PARTY. Rows are 15
// units apart, and a label ends level with its edit: 7 + 10 = 5 + 12 = 17.
constexpr ui::ControlDecl kControls[] = {
    {100, "", nullptr, ControlKind::Text, "Doc No:", {5, 7, 50, 10}},
    {101, "ODCDOCNO", &names::ui_controls::cls::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 5, 50, 12}, 0, "Doc No"},
    {102, "", nullptr, ControlKind::Text, "Date:", {5, 22, 50, 10}},
    {103, "ODCDOCDT", &names::ui_controls::cls::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 20, 60, 12}, 0, "Date"},
    {104, "", nullptr, ControlKind::Text, "Party:", {5, 37, 50, 10}},
    {105, "ODCPARTY", &names::ui_controls::cls::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 35, 120, 12}, 0, "Party"},
    {106, "", nullptr, ControlKind::Text, "Amount:", {5, 52, 50, 10}},
    {107, "ODCAMT", &names::ui_controls::cls::TBSINGLELINEEDIT, ControlKind::Edit, "", {60, 50, 60, 12}, 0, "Amount"},
};
constexpr ui::WindowDecl kWindow{"QDocForm", {0, 0, 200, 70}, "Document", {"MS Shell Dlg", 8}, kControls};

}  // namespace formkit

class QDOC : public DBFSERVER {
    RT_CLASS(QDOC)
};
inline const rt::Class& QDOC::static_class() {
    // The class is built on the first call and kept for the life of the program, so later calls
    // return the same object.
    static const rt::Class& c = core::table_class<QDOC>("QDOC", DBFSERVER::static_class(), formkit::kTable).build();
    return c;
}

class QDOCLIST : public ui::TBTABLE {
    RT_CLASS(QDOCLIST)
public:
    rt::Value POSTINIT(rt::Args a) override {
        rt::Value s(rt::create("QDOC"_sym));
        // The order is chosen before GOTOP, so the top is the lowest document number and not
        // merely the first record stored.
        rt::send(s, "SETORDER"_sym, {rt::Value("QD_NO")});
        rt::send(s, "GOTOP"_sym);
        // A column is an array of caption, field symbol and width, in that order.
        auto col = [](const char* caption, rt::Symbol field, int width) {
            return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
        };
        grid()->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(),
                           rt::Value(rt::Array{col("No", "DOCNO"_sym, 6), col("Date", "DOCDT"_sym, 10),
                                               col("Party", "PARTY"_sym, 20), col("Amount", "AMT"_sym, 10)})});
        // Names the class of the entry form: TBMODIFY on this list opens a QDOCFORM, which then
        // stands in TBWINDOW.
        TBWINDOWSYM = rt::Value("QDOCFORM"_sym);
        rt::assign(rt::Value(this), "CAPTION"_sym, rt::Value("Documents"));
        // The base runs last, when the grid already has its server and columns.
        return ui::TBTABLE::POSTINIT(a);
    }
};
inline const rt::Class& QDOCLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<QDOCLIST>("QDOCLIST", ui::TBTABLE::static_class()).creatable().build();
    return c;
}

class QDOCFORM : public ui::TBFORM {
    RT_CLASS(QDOCFORM)
public:
    rt::Value INIT(rt::Args a) override {
        begin(formkit::kWindow, a);
        // Gives each edit the same spec class that kFields gives its column, so a changed field
        // type has to be changed in both places. The controls are looked up by name, which works
        // only after begin.
        for (auto [m, spec] : {std::pair{"ODCDOCNO", "NUMERIC6"}, std::pair{"ODCDOCDT", "DATEFSYYYY"},
                               std::pair{"ODCPARTY", "CHARACTER20"}, std::pair{"ODCAMT", "NUMERIC8_2"}})
            rt::assign(ctl(m), "FIELDSPEC"_sym, rt::Value(rt::create(rt::Symbol(spec))));
        finish(formkit::kWindow, a);
        return rt::Value();
    }
    rt::Value ctl(const char* m) { return ui::control(*this, rt::Symbol(m)); }
    // Reads from whichever record the form's server stands on at that moment, so callers position
    // it first.
    rt::Value field(rt::Symbol f) { return rt::send(server_value(), "FIELDGET"_sym, {rt::Value(f)}); }
    // Fills the controls for a new document without touching the table's data. The number is one
    // more than that of the bottom record, which relies on the server being in number order: with
    // documents 1 and 2 it proposes 3, and with an empty table last stays 0 and it proposes 1.
    rt::Value TBINIT(rt::Args) override {
        rt::Value s = server_value();
        int64_t last = 0;
        rt::Value n = rt::send(s, "RECNO"_sym);
        rt::send(s, "GOBOTTOM"_sym);
        if (!ui::truthy(rt::access(s, "EOF"_sym))) last = field("DOCNO"_sym).as_long();
        // Goes back to the record the server stood on, so looking up the last number doesn't move
        // it.
        rt::send(s, "GOTO"_sym, {n});
        rt::assign(ctl("ODCDOCNO"), "VALUE"_sym, rt::Value(last + 1));
        rt::assign(ctl("ODCDOCDT"), "VALUE"_sym, rt::Value::date(rt::ymd_to_day(2024, 6, 1)));
        rt::assign(ctl("ODCPARTY"), "VALUE"_sym, rt::Value(""));
        rt::assign(ctl("ODCAMT"), "VALUE"_sym, rt::Value(0));
        return rt::Value();
    }
    // The number and the date come filled in: the party is the first to fill.
    rt::Value TBSETFOCUS(rt::Args) override {
        rt::send(ctl("ODCPARTY"), "SETFOCUS"_sym);
        return rt::Value(true);
    }
    rt::Value TBREAD(rt::Args) override {
        // Copies record to controls; TBUPDATE holds the same pairs for the way back, and a new
        // field belongs in both lists.
        for (auto [m, f] : {std::pair{"ODCDOCNO", "DOCNO"_sym}, std::pair{"ODCDOCDT", "DOCDT"_sym},
                            std::pair{"ODCPARTY", "PARTY"_sym}, std::pair{"ODCAMT", "AMT"_sym}})
            rt::assign(ctl(m), "VALUE"_sym, field(f));
        return rt::Value();
    }
    rt::Value TBUPDATE(rt::Args a) override {
        rt::Value s = server_value();
        // The values go into the current record before the base's TBUPDATE runs, so the base works
        // on a record that is already filled.
        for (auto [m, f] : {std::pair{"ODCDOCNO", "DOCNO"_sym}, std::pair{"ODCDOCDT", "DOCDT"_sym},
                            std::pair{"ODCPARTY", "PARTY"_sym}, std::pair{"ODCAMT", "AMT"_sym}})
            rt::send(s, "FIELDPUT"_sym, {rt::Value(f), rt::access(ctl(m), "VALUE"_sym)});
        return ui::TBFORM::TBUPDATE(a);
    }
};
inline const rt::Class& QDOCFORM::static_class() {
    static const rt::Class& c =
        ui::window_class<QDOCFORM>("QDOCFORM", ui::TBFORM::static_class(), formkit::kWindow).build();
    return c;
}

namespace formkit {

// A company folder with the document table holding two documents, and the
// settings the form reads.
struct World {
    // Members are destroyed in reverse order, so the settings scope ends before the folder goes.
    testkit::TempDir dir;
    rt::SettingsScope settings;

    // The order matters: libraries and classes are registered first because everything below is
    // created by name, and the default folder is set before the table is opened, so that its files
    // land in the temporary folder.
    World() {
        rt::register_library();
        core::register_classes();
        ui::register_classes();
        QDOC::static_class();
        QDOCLIST::static_class();
        QDOCFORM::static_class();
        rt::settings().default_dir = dir.win();
        GOGLOBALCONST = rt::Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, rt::Value(false));
        // The dates given to stored and to new documents in this kit both lie between STARTFY and
        // ENDFY; keep them so when changing either.
        rt::assign(GOGLOBALCONST, "STARTFY"_sym, rt::Value::date(rt::ymd_to_day(2024, 4, 1)));
        rt::assign(GOGLOBALCONST, "ENDFY"_sym, rt::Value::date(rt::ymd_to_day(2025, 3, 31)));
        rt::Value t(rt::create("QDOC"_sym, {rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                            rt::Value(), rt::Value(), rt::Value(2)}));
        const struct {
            int no;
            const char* party;
            double amt;
        } docs[] = {{1, "Apex Traders", 120.5}, {2, "Bharat Stores", 64}};
        for (const auto& d : docs) {
            // FIELDPUT writes to the current record, so each document needs its APPEND first.
            rt::send(t, "APPEND"_sym);
            rt::send(t, "FIELDPUT"_sym, {rt::Value("DOCNO"_sym), rt::Value(d.no)});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("DOCDT"_sym), rt::Value::date(rt::ymd_to_day(2024, 5, 10))});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("PARTY"_sym), rt::Value(d.party)});
            rt::send(t, "FIELDPUT"_sym, {rt::Value("AMT"_sym), rt::Value(d.amt)});
        }
        // Commits and closes the table, so the list and docs() open it afresh with both documents
        // in the file.
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    // The globals outlive this object, so they are emptied here. A destructor's body runs before
    // its members are destroyed, so whatever they release still finds the settings and the folder
    // in place.
    ~World() {
        GOGLOBALCONST = rt::Value();
        GOMAINWINDOW = rt::Value();
    }
    // The documents of the file as "number party", in number order, read by
    // a handle of their own.
    std::vector<std::string> docs() {
        std::vector<std::string> out;
        // Moving through a separate handle leaves the record position of an open list or form
        // alone.
        rt::Value t(rt::create("QDOC"_sym));
        rt::send(t, "SETORDER"_sym, {rt::Value("QD_NO")});
        // EOF is tested before each read, so an empty table gives an empty vector. The party is
        // trimmed of the field's padding, and the first sample document comes out as "1 Apex
        // Traders".
        for (rt::send(t, "GOTOP"_sym); !ui::truthy(rt::access(t, "EOF"_sym)); rt::send(t, "SKIP"_sym))
            out.push_back(std::to_string(rt::send(t, "FIELDGET"_sym, {rt::Value("DOCNO"_sym)}).as_long()) + " " +
                          rt::alltrim(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {rt::Value("PARTY"_sym)}))));
        rt::send(t, "CLOSE"_sym);
        return out;
    }
};

}  // namespace formkit
