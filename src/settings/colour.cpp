#include "settings/colour.h"

#include <vector>

#include "core/globalconst.h"
#include "core/globalconst.names.h"
#include "platform/dbf/files.h"
#include "platform/gui/palette.h"
#include "platform/gui/values.names.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "util/context.h"
#include "util/files.h"
#include "util/params.h"

namespace settings {

namespace {

// The settings in the order of the colour file, each with the default it
// takes when there is no colour file (the two control colours have none:
// they are fixed then).
struct FileColour {
    rt::Symbol setting;
    rt::Symbol fallback;
};
const FileColour kFileOrder[16] = {
    {names::GLOBALCONSTCLASS::Msg::APPBKGND(), names::GLOBALCONSTCLASS::Msg::DEFAPPBKGND()},
    {names::GLOBALCONSTCLASS::Msg::WINBKGND(), names::GLOBALCONSTCLASS::Msg::DEFWINBKGND()},
    {names::GLOBALCONSTCLASS::Msg::WINTEXT(), names::GLOBALCONSTCLASS::Msg::DEFWINTEXT()},
    {names::GLOBALCONSTCLASS::Msg::ACTIVEBKGND(), names::GLOBALCONSTCLASS::Msg::DEFACTIVEBKGND()},
    {names::GLOBALCONSTCLASS::Msg::ACTIVETEXT(), names::GLOBALCONSTCLASS::Msg::DEFACTIVETEXT()},
    {names::GLOBALCONSTCLASS::Msg::INACTIVEBKGND(), names::GLOBALCONSTCLASS::Msg::DEFINACTIVEBKGND()},
    {names::GLOBALCONSTCLASS::Msg::INACTIVETEXT(), names::GLOBALCONSTCLASS::Msg::DEFINACTIVETEXT()},
    {names::GLOBALCONSTCLASS::Msg::MENUBKGND(), names::GLOBALCONSTCLASS::Msg::DEFMENUBKGND()},
    {names::GLOBALCONSTCLASS::Msg::MENUTEXT(), names::GLOBALCONSTCLASS::Msg::DEFMENUTEXT()},
    {names::GLOBALCONSTCLASS::Msg::BUTTONTEXT(), names::GLOBALCONSTCLASS::Msg::DEFBUTTONTEXT()},
    {names::GLOBALCONSTCLASS::Msg::DISABLETEXT(), names::GLOBALCONSTCLASS::Msg::DEFDISABLETEXT()},
    {names::GLOBALCONSTCLASS::Msg::HLGHTBKGND(), names::GLOBALCONSTCLASS::Msg::DEFHLGHTBKGND()},
    {names::GLOBALCONSTCLASS::Msg::HLGHTTEXT(), names::GLOBALCONSTCLASS::Msg::DEFHLGHTTEXT()},
    {names::GLOBALCONSTCLASS::Msg::CURCTRLBKGND(), rt::Symbol()},
    {names::GLOBALCONSTCLASS::Msg::OTHCTRLBKGND(), rt::Symbol()},
    {names::GLOBALCONSTCLASS::Msg::DTLWINBKGND(), names::GLOBALCONSTCLASS::Msg::DEFDTLWINBKGND()},
};

// The settings behind positions 1 to 14 of the scheme (15 is white).
const rt::Symbol kScheme[14] = {
    names::GLOBALCONSTCLASS::Msg::APPBKGND(),     names::GLOBALCONSTCLASS::Msg::WINBKGND(),
    names::GLOBALCONSTCLASS::Msg::WINTEXT(),      names::GLOBALCONSTCLASS::Msg::ACTIVEBKGND(),
    names::GLOBALCONSTCLASS::Msg::ACTIVETEXT(),   names::GLOBALCONSTCLASS::Msg::INACTIVEBKGND(),
    names::GLOBALCONSTCLASS::Msg::INACTIVETEXT(), names::GLOBALCONSTCLASS::Msg::MENUBKGND(),
    names::GLOBALCONSTCLASS::Msg::MENUTEXT(),     names::GLOBALCONSTCLASS::Msg::BUTTONTEXT(),
    names::GLOBALCONSTCLASS::Msg::DISABLETEXT(),  names::GLOBALCONSTCLASS::Msg::HLGHTBKGND(),
    names::GLOBALCONSTCLASS::Msg::HLGHTTEXT(),    names::GLOBALCONSTCLASS::Msg::WINBKGND()};

constexpr std::array<int, 15> kIndexes = {12, 15, 8, 2, 9, 3, 19, 4, 7, 18, 17, 13, 14, 22, 24};

rt::Value get(rt::Symbol name) { return rt::access(GOGLOBALCONST, name); }
void set(rt::Symbol name, const rt::Value& v) { rt::assign(GOGLOBALCONST, name, v); }

int component(const rt::Value& colour, int i, const rt::Symbol& name) {
    rt::Value v;
    if (colour.is_object())
        v = rt::access(colour, name);
    else if (colour.is_array())
        v = colour.array_value().get(static_cast<size_t>(i));
    int n = v.is_number() ? static_cast<int>(v.as_int()) : 0;
    return n < 0 ? 0 : n > 255 ? 255 : n;
}

using gui::rgb;

// One call that hands the window layer all fifteen colours.
void hand_over(const std::array<int, 15>& indexes, const std::array<ColourRef, 15>& colours) {
    gui::set_sys_colors(std::vector<int>(indexes.begin(), indexes.end()),
                        std::vector<gui::ColorRef>(colours.begin(), colours.end()));
}

}  // namespace

ColourRef colour_ref(const rt::Value& colour) {
    return rgb(component(colour, 1, names::gui::COLOR::Msg::RED()),
               component(colour, 2, names::gui::COLOR::Msg::GREEN()),
               component(colour, 3, names::gui::COLOR::Msg::BLUE()));
}

std::string colour_text(const rt::Value& colour) {
    auto part = [](int n) { return rt::padl(std::to_string(n), 3, '0'); };
    return part(component(colour, 1, names::gui::COLOR::Msg::RED())) +
           part(component(colour, 2, names::gui::COLOR::Msg::GREEN())) +
           part(component(colour, 3, names::gui::COLOR::Msg::BLUE()));
}

rt::Value colour_of_text(std::string_view text) {
    std::string t = rt::padr(text, 9);
    auto part = [&](size_t from) {
        double n = rt::val(std::string_view(t).substr(from, 3)).number_value();
        return n < 0 ? 0 : n > 255 ? 255 : static_cast<int>(n);
    };
    return core::make_colour(part(0), part(3), part(6));
}

void ColourArrays::INITIALIZECOLORARRAYS(bool reload) {
    if (reload) RESCOLORCONST();
    INDEXARRAY = kIndexes;
    for (size_t i = 0; i < 14; ++i) COLORARRAY[i] = colour_ref(get(kScheme[i]));
    COLORARRAY[14] = rgb(255, 255, 255);
    if (!reload) {
        for (size_t i = 0; i < 15; ++i) ORIGINALCOLOR[i] = gui::sys_color(INDEXARRAY[i]);
        PCOLORARRAY = ORIGINALCOLOR;
    }
}

void ColourArrays::SETAPPCOLOR(bool force) {
    if (!force && PCOLORARRAY[0] == COLORARRAY[0]) return;
    PCOLORARRAY = COLORARRAY;
    hand_over(INDEXARRAY, COLORARRAY);
}

void ColourArrays::RESTORESYSTEMCOLOR() {
    if (PCOLORARRAY[0] == ORIGINALCOLOR[0]) return;
    PCOLORARRAY = ORIGINALCOLOR;
    hand_over(INDEXARRAY, ORIGINALCOLOR);
}

rt::Array colour_array_value(const std::array<ColourRef, 15>& a) {
    rt::Array out;
    for (ColourRef c : a) out.add(rt::Value(static_cast<int64_t>(c)));
    return out;
}

}  // namespace settings

using namespace settings;

void RESCOLORCONST(const rt::Value& file) {
    std::string name = DEFAULTDIR(file.is_string() ? file : rt::Value("WINCOLOR.DBF"));
    auto fixed_controls = [] {
        set(names::GLOBALCONSTCLASS::Msg::CURCTRLBKGND(), core::make_colour(214, 214, 214));
        set(names::GLOBALCONSTCLASS::Msg::OTHCTRLBKGND(), core::make_colour(230, 200, 160));
    };
    if (!dbf::file_exists(name)) {
        for (size_t i = 0; i < 13; ++i) set(kFileOrder[i].setting, get(kFileOrder[i].fallback));
        set(names::GLOBALCONSTCLASS::Msg::DTLWINBKGND(), get(names::GLOBALCONSTCLASS::Msg::DEFDTLWINBKGND()));
        fixed_controls();
        return;
    }
    std::vector<rt::Value> places(16);
    std::vector<rt::Value*> refs;
    for (rt::Value& v : places) refs.push_back(&v);
    RESTPARAMSREP(rt::Value(name), refs);
    auto text = [&](size_t i) { return places[i].is_string() ? places[i].string_value() : std::string_view(); };
    auto held = [&](size_t i) { return places[i].is_string(); };

    for (size_t i = 0; i < 13; ++i) set(kFileOrder[i].setting, colour_of_text(text(i)));
    if (!held(13) || !held(14)) {
        fixed_controls();
    } else {
        set(names::GLOBALCONSTCLASS::Msg::CURCTRLBKGND(), colour_of_text(text(13)));
        set(names::GLOBALCONSTCLASS::Msg::OTHCTRLBKGND(), colour_of_text(text(14)));
    }
    set(names::GLOBALCONSTCLASS::Msg::DTLWINBKGND(),
        held(15) ? colour_of_text(text(15)) : get(names::GLOBALCONSTCLASS::Msg::APPBKGND()));
}

void SAVECOLORCONST() {
    std::vector<rt::Value> texts;
    for (const FileColour& c : kFileOrder) texts.emplace_back(colour_text(get(c.setting)));
    SAVEPARAMSREP(rt::Value("WINCOLOR.DBF"), rt::Args(texts));
}
