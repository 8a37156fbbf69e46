// What the settings pages share: building a page on its layout inside its
// host, finding a setting row by name, and reading and writing the global
// settings object and the controls by name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/gui/dialog.h"
#include "platform/runtime/value.h"
#include "ui/fonts.h"
#include "ui/windecl.h"

namespace settings_pages {

// A page: the window layer's dialog window, built as a modeless child of
// its host dialog. SCSAVETAB writes its controls back and stores them.
class SETTINGSPAGE : public gui::DIALOGWINDOW {
public:
    // PREINIT(owner, extra), the creation on the layout inside the owner,
    // the declared controls.
    void begin(const ui::WindowDecl& w, rt::Args a);
    // The page's caption and name, then POSTINIT(owner, extra).
    void finish(const ui::WindowDecl& w, rt::Symbol name, std::string_view caption, rt::Args a);
    rt::Value ctl(rt::Symbol member) const;
};

// The row of a setting-row list whose name (element 1) equals `name`
// (compared after trimming the row's name when `trimmed`); nil when none.
rt::Value find_row(const rt::Array& rows, std::string_view name, bool trimmed = false);
// Element 4 of a row: the value text as the parameter table held it.
std::string row_text(const rt::Value& row);
double row_number(const rt::Value& row);
bool row_is_t(const rt::Value& row);

rt::Value setting(rt::Symbol name);
void set_setting(rt::Symbol name, const rt::Value& v);

// How a control shows the value of the setting it is bound to.
enum class Shown : uint8_t {
    AsDeclared,  // as the setting's kind: ticked, the text, the whole number, the date
    Minutes,     // a whole number of seconds, shown in whole minutes
};

// A control bound to a rezu setting row (settings/rezu.h) by the row's
// name: the setting and its kind come from the rezu catalogue.
//
//   constexpr RezuBinding kBindings[] = {
//       {&WIN::Ctl::ODCMOBRIXCODE, "OBRIXCODE"},                    // {control member, row}
//       {&WIN::Ctl::ODCMSTOCKTIMER, "STOCKTIMER", Shown::Minutes},  // seconds shown in minutes
//   };
struct RezuBinding {
    rt::NameConstant member;  // the window's control constant
    const char* row;
    Shown shown = Shown::AsDeclared;
};

// The rows' stored texts into the bound controls (a control whose row is
// missing from `rows` keeps its state) / the bound controls into their
// settings. A row the catalogue does not declare, or a member the window
// has no control in, is an argument error naming it.
void load_rezu_bindings(rt::Object& window, const rt::Array& rows, std::span<const RezuBinding> bindings);
void save_rezu_bindings(rt::Object& window, std::span<const RezuBinding> bindings);

rt::Value value_of(const rt::Value& control);
void set_value(const rt::Value& control, const rt::Value& v);
bool ticked(const rt::Value& control);
void enable(const rt::Value& control, bool on);
void hide(const rt::Value& control);
void set_font(const rt::Value& control, const rt::Value& font);
// Every control of the window (not those of windows inside it) keeps its
// place and size in proportion to the window when the window is scaled
// to the screen.
void keep_in_proportion(gui::WINDOW& w);
void set_limit(const rt::Value& control, int chars);
void set_picture(const rt::Value& control, std::string_view picture);
void set_help(const rt::Value& control, std::string_view topic);

using ui::bold_font;
rt::Value plain_font(const char* face, int points);

}  // namespace settings_pages
