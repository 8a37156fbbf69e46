// DefinitionForm<W>: what the designers' two definition forms, the query's
// (QUERYWIN) and the report's (REPORTWINDOW), hold and do alike: the fields
// gathered from the definition's files, the variables and the column block
// being edited, the two grids (the files it reads and its columns) with the
// detail form each keeps for the way back, the note table, and the code
// held in the program's registry while the form shows a definition.
//
// ColumnForm<F, M> below is what their column forms hold and do alike.
//
// W names its own controls and keys (W::definition(), a DefinitionControls)
// and supplies its note editor (INFOWINDOWSHOW) and SETSCOPE. It is no
// run-time class of its own: each W marks these members in its own body
// and registers them as its own, with definition_rows for the class rows
// both forms answer.
#pragma once

#include <cstdint>
#include <string>

#include "designer/lists.h"
#include "designer/windows/listkit.h"
#include "designer/windows/names.fn.h"
#include "designer/windows/query/formkit.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/runtime/functions.h"
#include "ui/classdef.h"
#include "ui/framework/form.h"

namespace designer {

// A definition form's own controls and keys.
struct DefinitionControls {
    listkit::DetailGrids grids;
    rt::Symbol code;              // the edit of the code held in the registry
    rt::Symbol first;             // the edit a new definition starts in
    rt::Symbol name;              // the edit a definition read starts in
    const char* registry_key;     // the registry's key of those codes
    const char* registry_access;  // the class's access that answers that key
};

template <class W>
class DefinitionForm : public ui::TBFORM {
public:
    rt::Array AFIELDS;
    rt::Array FIELDSDETAIL;
    std::string MVARIABLES;
    std::string COLUMNBLOCK;
    bool ISFILEBROWSER = true;
    rt::Value ODCFIELDWINDOW;
    rt::Value ODCFILEWINDOW;
    rt::Value NOTETBL;

    rt::Value TBFORMAT(rt::Args a) override {
        SETSCOPE({});
        return ui::TBFORM::TBFORMAT(a);
    }
    rt::Value TBSETFOCUS(rt::Args) override {
        queryforms::focus(*this, LAPPENDMODE ? W::definition().first : W::definition().name);
        return rt::Value(true);
    }
    rt::Value TBFORMLOAD(rt::Args) override {
        if (LAPPENDMODE) return rt::Value(true);
        return rt::Value(listkit::registry_add(*this, W::definition().registry_key, rt::Value(false),
                                               rt::Value(held_code()), queryforms::ctl(*this, W::definition().code)));
    }
    rt::Value TBFORMUNLOAD(rt::Args a) override {
        return listkit::registry_drop(*this, W::definition().registry_key, held_code(), a[0]);
    }
    rt::Value CONTROLFOCUSCHANGE(gui::EVENT* e) override {
        if (const char* grid = listkit::focused_grid(*this, W::definition().grids, e)) CHANGEBROWSER(rt::Value(grid));
        return ui::TBFORM::CONTROLFOCUSCHANGE(e);
    }
    rt::Value DESTROY(rt::Args a) override {
        if (NOTETBL.is_object()) rt::send(NOTETBL, dbf::msg::CLOSE());
        return ui::TBFORM::DESTROY(a);
    }
    rt::Value TBDETAILDESTROY_(rt::Args a) {
        listkit::drop_details({&ODCFILEWINDOW, &ODCFIELDWINDOW}, TBDETAILWINDOW);
        return ui::TBFORM::TBDETAILDESTROY(a);
    }
    int32_t DETAILCOUNT_() { return listkit::detail_rows(*this, W::definition().grids, ISFILEBROWSER); }
    bool CHANGEBROWSER(const rt::Value& which) {
        listkit::change_grid(*this, W::definition().grids, which, ISFILEBROWSER, ODCFILEWINDOW, ODCFIELDWINDOW);
        return true;
    }
    rt::Value PBVARIABLES() { return static_cast<W&>(*this).INFOWINDOWSHOW(rt::Value("V")); }

    // Adds the fields of a table class to AFIELDS / FIELDSDETAIL.
    void add_fields(const std::string& table) { listkit::add_fields(AFIELDS, FIELDSDETAIL, table); }
    // The name added to the variables unless they list it already.
    void add_variable(const rt::Value& name);

    // The rows both forms' classes answer beyond their marked members: the
    // detail count set from outside, the detail form shown on top and the
    // registry key.
    static rt::ClassDef<W>& definition_rows(rt::ClassDef<W>& d);

protected:
    // The code as its edit shows it (six characters).
    std::string held_code() { return rt::padr(rt::string_or_empty(queryforms::get(*this, W::definition().code)), 6); }
    // POSTINIT's first steps: the main window's menu, the form made the
    // master of its details with the files grid the one they work on.
    void open_details();
    // POSTINIT's last steps: the form's own, then the grids narrowed to the
    // definition shown.
    rt::Value open_form(rt::Args a) {
        rt::Value r = ui::TBFORM::POSTINIT(a);
        SETSCOPE({});
        return r;
    }
};

template <class W>
void DefinitionForm<W>::add_variable(const rt::Value& name) {
    const std::string n = rt::string_or_empty(name);
    for (const std::string& listed : var_list(MVARIABLES))
        if (listed == n) return;
    const std::string kept = rt::alltrim(MVARIABLES);
    MVARIABLES = kept.empty() ? n : kept + "," + n;
}

template <class W>
void DefinitionForm<W>::open_details() {
    if (rt::is_function(::names::designer_windows::fn::GETMAINMENU()))
        set_menu(rt::call_function(::names::designer_windows::fn::GETMAINMENU(), {}));
    ISDETAIL = true;
    TBDETAILBROWSER = queryforms::ctl(*this, W::definition().grids.files);
    TBDETAILWINDOWSYM = rt::Value(W::definition().grids.files_form);
    ISFILEBROWSER = true;
}

template <class W>
rt::ClassDef<W>& DefinitionForm<W>::definition_rows(rt::ClassDef<W>& d) {
    return d
        .assign("DETAILCOUNT", ui::Setter<W>([](W& w, const rt::Value& v) {
                    w.set_detail_count(v.is_number() ? static_cast<int32_t>(v.as_int()) : 0);
                    return v;
                }))
        .access("TBDETAILWINDOWATTOP", ui::Getter<W>([](W&) { return rt::Value(true); }))
        .access(W::definition().registry_access,
                ui::Getter<W>([](W&) { return rt::Value(W::definition().registry_key); }));
}

// ColumnForm<F, M>: the detail form F of a definition form M's columns
// grid (one column: a field of the definition's files or a script written
// in M's note editor) as both designers' hold it: the column's number when
// read, its master, the fields listed from the master's files, the
// controls shown for the column's kind, the field's caption, type, width
// and decimals taken when one is chosen, and the check of the row. F keeps
// its own rows and ENDISCONTROL (what its field type leaves to edit).
template <class F, class M>
class ColumnForm : public ui::TBFORM {
public:
    int32_t PSNO = 0;

    M* master() { return dynamic_cast<M*>(TBMASTERWINDOW.object_value()); }
    void fill_fields() {
        M* m = master();
        queryforms::fill_single(*this, F::Ctl::ODCFIELDNAME(), m ? m->AFIELDS : rt::Array());
    }
    bool ENABLEDISABLECONTROL() {
        queryforms::show_column_kind(self());
        return true;
    }
    rt::Value PBCODEBLOCK() { return master()->INFOWINDOWSHOW(rt::Value("C")); }
    rt::Value TBVALIDATERECORD(rt::Args) override { return queryforms::column_check(self()); }
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;

private:
    F& self() { return static_cast<F&>(*this); }
};

template <class F, class M>
rt::Value ColumnForm<F, M>::LISTBOXSELECT(gui::EVENT* e) {
    using queryforms::ctl;
    using queryforms::same;
    rt::Value r = ui::TBFORM::LISTBOXSELECT(e);
    auto* ce = dynamic_cast<gui::CONTROLEVENT*>(e);
    if (ce == nullptr) return r;
    if (same(ce->control, ctl(*this, F::Ctl::ODCTYPE()))) {
        ENABLEDISABLECONTROL();
    } else if (same(ce->control, ctl(*this, F::Ctl::ODCFIELDNAME()))) {
        const std::string chosen = rt::rtrim(rt::string_or_empty(queryforms::get(*this, F::Ctl::ODCFIELDNAME())));
        if (M* m = master())
            if (queryforms::take_field_detail(self(), m->FIELDSDETAIL, chosen)) self().ENDISCONTROL();
    } else if (same(ce->control, ctl(*this, F::Ctl::ODCFIELDTYPE()))) {
        self().ENDISCONTROL();
    }
    return r;
}

}  // namespace designer
