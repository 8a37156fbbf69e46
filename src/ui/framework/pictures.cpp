#include "ui/framework/pictures.h"

#include <deque>
#include <string>
#include <vector>

#include "names/platform_gui/cls.h"
#include "platform/gui/resource.h"

namespace ui {

namespace {

struct PictureDecl {
    const char* cls;
    int width;
    int height;
    int bits;  // per pixel; 24 for true colour
    std::string what;
};

std::vector<PictureDecl> catalogue() {
    std::vector<PictureDecl> out;
    // The class names outlive the list (registration keeps them).
    static std::deque<std::string> names;
    auto key = [&](std::string name, std::string what) {
        names.push_back(std::move(name));
        out.push_back({names.back().c_str(), 16, 16, 4, std::move(what)});
    };
    for (int i = 1; i <= 12; ++i) {
        std::string f = "F" + std::to_string(i);
        key("NF" + std::to_string(i), "black " + f + " on light grey");
        key("NSHIFTF" + std::to_string(i), "SHIFT over " + f + ", black on light grey");
        key("NCTRLF" + std::to_string(i), "CTRL over " + f + ", black on light grey");
        key("NALTF" + std::to_string(i), "ALT over " + f + ", black on light grey");
    }
    key("NCTRLF", "CTRL over the letter F, black on light grey");
    for (const char* l : {"A", "C", "M", "R", "V", "X"})
        key(std::string("BMPALT") + l, std::string("ALT over the letter ") + l + ", black on light grey");
    key("BMPOK", "OK, black on light grey");
    const PictureDecl tb[] = {
        {"BMPTBADD", 16, 16, 8, "a page with a blue letter A (Add)"},
        {"BMPTBMODIFY", 16, 16, 8, "an open folder with a letter M (Modify)"},
        {"BMPTBREMOVE", 16, 16, 8, "a waste bin with a letter R (Remove)"},
        {"BMPTBPRINT", 16, 16, 8, "a printer"},
        {"BMPTBEXIT", 16, 16, 8, "a door with an arrow pointing out"},
        {"BMPTBOK", 16, 16, 8, "a diskette (save)"},
        {"BMPTBCANCEL", 16, 16, 8, "scissors"},
        {"BMPTBDEL", 16, 16, 8, "a black X (Delete)"},
        {"BMPTBORDER", 16, 16, 8, "a wand with coloured sparks (Order)"},
        {"BMPTBSEARCH", 16, 16, 8, "binoculars"},
        {"BMPTBSELECT", 16, 16, 8, "a circled letter S (Select)"},
        {"BMPTBVIEW", 16, 16, 8, "an open eye (View)"},
        {"BMPTBCLOSEMARK", 13, 12, 24, "a white X on a magenta square (close)"},
        {"BMPTBGRAPH", 16, 16, 4, "a bar chart"},
        {"BMPTBEMAIL", 24, 22, 4, "an envelope on a raised grey button"},
        {"BMPDISABLEMENU", 17, 16, 24, "a red X on a pale ground"},
        {"ENTRYRIBBON", 176, 16, 8,
         "eleven frames of 16 x 16: Add, Modify, Remove, Print, Exit, Ok, Cancel, Delete, Order, Search, Select"},
    };
    for (const PictureDecl& d : tb) out.push_back(d);
    return out;
}

}  // namespace

rt::Value make_picture(rt::Symbol cls) {
    if (!rt::is_class(cls)) return rt::Value();
    return rt::Value(rt::create(cls));
}

rt::Value program_icon() { return rt::Value(rt::create(::names::platform_gui::cls::ICON(), {rt::Value(5001)})); }

void register_picture_classes() {
    gui::ResourceStore& store = gui::resources();
    if (!store.picture(gui::ResourceId{5001, {}}))
        store.add(gui::PictureResource{gui::ResourceId{5001, {}}, true, {32, 32}, 8, "the program icon"});
    for (const PictureDecl& d : catalogue()) {
        gui::ResourceId id{0, d.cls};
        if (!store.picture(id)) store.add(gui::PictureResource{id, false, {d.width, d.height}, d.bits, d.what});
        if (rt::is_class(rt::Symbol(d.cls))) continue;
        // The object's class is the picture's; BITMAP's creation (INIT,
        // run by the creation) then names the resource after it.
        rt::ClassDef<PICTUREBITMAP> def(d.cls, gui::BITMAP::static_class());
        rt::Symbol name(d.cls);
        def.factory([name](rt::Args) { return rt::Ref<rt::Object>(new PICTUREBITMAP(*rt::find_class(name))); });
        def.build();
    }
}

}  // namespace ui
