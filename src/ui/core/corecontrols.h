// Controls of the application core: the comparison combo box of filter
// dialogs (TBCOMBOBOXCOMPARISON, with FILTERSTRING), the discount-type combo
// box (DISCTYPECOMBOBOX) and the list box whose items are ticked by a mark
// in front of their text (SELECTIONLISTBOX).
#pragma once

#include <string>

#include "platform/gui/listbox.h"
#include "ui/controls/combo.h"
#include "ui/core/corecontrols.names.h"

namespace ui {

class TBCOMBOBOXCOMPARISON : public TBCOMBOBOX {
    RT_CLASS(TBCOMBOBOXCOMPARISON)
    RT_METHOD(INIT)
    RT_ACCESS(VALUE_, NOT_, VALUEN)
    RT_METHOD(FILTERSTRING)
public:
    rt::Value INIT(rt::Args a) override;
    // The chosen operator, "!" read as a blank.
    std::string VALUE_();
    // " .NOT. " when the chosen operator holds "!".
    std::string NOT_();
    // The operator for numbers, dates and logicals: containment is equality.
    std::string VALUEN();
    // FILTERSTRING(value, field name, type letter, joiner, skip empty): one
    // term of a filter expression, or "".
    std::string FILTERSTRING(const rt::Value& value, const rt::Value& field, const rt::Value& type,
                             const rt::Value& joiner, const rt::Value& skip_empty);

private:
    std::string chosen();
};

class DISCTYPECOMBOBOX : public TBCOMBOBOX {
    RT_CLASS(DISCTYPECOMBOBOX)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class SELECTIONLISTBOX : public gui::LISTBOX {
    RT_CLASS(SELECTIONLISTBOX)
    RT_IVAR(INITIALSELECTED, LSENDSELECTITEM, LSENDDESELECTITEM, LSENDCHANGESELECTED, SELECTIONCHR)
    RT_METHOD(INIT, ADDITEM_, SELECTITEM, DESELECTITEM, SETITEM, ISSELECTEDCHR, CHANGESELECTED)
public:
    bool INITIALSELECTED = false;
    bool LSENDSELECTITEM = false;
    bool LSENDDESELECTITEM = false;
    bool LSENDCHANGESELECTED = false;
    std::string SELECTIONCHR = "\xBB";  // the mark, character 187

    rt::Value INIT(rt::Args a) override;
    rt::Value ADDITEM_(rt::Args a);
    rt::Value SELECTITEM(rt::Args a);
    rt::Value DESELECTITEM(rt::Args a);
    rt::Value SETITEM(rt::Args a);
    bool ISSELECTEDCHR(rt::Args a);
    rt::Value CHANGESELECTED(rt::Args a);
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    // Space ticks; it does not search the list for an item beginning with a blank.
    void default_char(uint32_t ch) override;
    rt::Value MOUSEBUTTONUP(gui::EVENT* e) override;
    rt::Value MOUSEBUTTONDOUBLECLICK(gui::EVENT* e) override;

private:
    void toggle();
    int item_no(const rt::Value& v) const;
};

// The program's bitmap classes (BMPSALESINVOICE ...), each on its named
// picture resource.
void register_bitmap_classes();

// Registers the controls, prompts and viewers of the application core.
void register_core_windows();

}  // namespace ui
