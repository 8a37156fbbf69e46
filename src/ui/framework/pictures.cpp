/*
 * Turns one constant table into picture classes and resource descriptions, so that a picture can
 * be created from its class name alone. register_picture_classes walks the table and, for each
 * row, describes the bitmap in the resource store and then defines a class over gui::BITMAP whose
 * factory builds a PICTUREBITMAP bound to that class. make_picture relies on this having run:
 * until then it answers NIL for a name that nothing else has registered. Each step first looks for
 * what is already there, so a second call adds nothing.
 */
#include "ui/framework/pictures.h"

#include <string>

#include "platform/gui/names.cls.h"
#include "platform/gui/resource.h"

namespace ui {

namespace {

// One row of the catalogue. cls serves both as the resource's name and as the class name, so the
// two cannot drift apart; what becomes the description kept in the store, which the tests search
// for texts such as "letter F".
struct PictureDecl {
    const char* cls;
    int width;
    int height;
    int bits;  // per pixel; 24 for true colour
    const char* what;
};

}  // namespace

// One picture class a row, in the order of registration: the key pictures
// (each function key alone and under SHIFT, CTRL and ALT, then CTRL over
// the letter F, ALT over the letters, OK), then the toolbar pictures.
namespace PICTUREBITMAP_decl {

// A new row here is enough to get both the class and the resource. Names must be unique: the
// second of two equal rows would find the resource and the class already present, and its size and
// text would be ignored. ENTRYRIBBON's width is its frame count times 16 (11 x 16 = 176), so a
// twelfth frame would need 192.
constexpr PictureDecl kClasses[] = {
    {"NF1", 16, 16, 4, "black F1 on light grey"},
    {"NSHIFTF1", 16, 16, 4, "SHIFT over F1, black on light grey"},
    {"NCTRLF1", 16, 16, 4, "CTRL over F1, black on light grey"},
    {"NALTF1", 16, 16, 4, "ALT over F1, black on light grey"},
    {"NF2", 16, 16, 4, "black F2 on light grey"},
    {"NSHIFTF2", 16, 16, 4, "SHIFT over F2, black on light grey"},
    {"NCTRLF2", 16, 16, 4, "CTRL over F2, black on light grey"},
    {"NALTF2", 16, 16, 4, "ALT over F2, black on light grey"},
    {"NF3", 16, 16, 4, "black F3 on light grey"},
    {"NSHIFTF3", 16, 16, 4, "SHIFT over F3, black on light grey"},
    {"NCTRLF3", 16, 16, 4, "CTRL over F3, black on light grey"},
    {"NALTF3", 16, 16, 4, "ALT over F3, black on light grey"},
    {"NF4", 16, 16, 4, "black F4 on light grey"},
    {"NSHIFTF4", 16, 16, 4, "SHIFT over F4, black on light grey"},
    {"NCTRLF4", 16, 16, 4, "CTRL over F4, black on light grey"},
    {"NALTF4", 16, 16, 4, "ALT over F4, black on light grey"},
    {"NF5", 16, 16, 4, "black F5 on light grey"},
    {"NSHIFTF5", 16, 16, 4, "SHIFT over F5, black on light grey"},
    {"NCTRLF5", 16, 16, 4, "CTRL over F5, black on light grey"},
    {"NALTF5", 16, 16, 4, "ALT over F5, black on light grey"},
    {"NF6", 16, 16, 4, "black F6 on light grey"},
    {"NSHIFTF6", 16, 16, 4, "SHIFT over F6, black on light grey"},
    {"NCTRLF6", 16, 16, 4, "CTRL over F6, black on light grey"},
    {"NALTF6", 16, 16, 4, "ALT over F6, black on light grey"},
    {"NF7", 16, 16, 4, "black F7 on light grey"},
    {"NSHIFTF7", 16, 16, 4, "SHIFT over F7, black on light grey"},
    {"NCTRLF7", 16, 16, 4, "CTRL over F7, black on light grey"},
    {"NALTF7", 16, 16, 4, "ALT over F7, black on light grey"},
    {"NF8", 16, 16, 4, "black F8 on light grey"},
    {"NSHIFTF8", 16, 16, 4, "SHIFT over F8, black on light grey"},
    {"NCTRLF8", 16, 16, 4, "CTRL over F8, black on light grey"},
    {"NALTF8", 16, 16, 4, "ALT over F8, black on light grey"},
    {"NF9", 16, 16, 4, "black F9 on light grey"},
    {"NSHIFTF9", 16, 16, 4, "SHIFT over F9, black on light grey"},
    {"NCTRLF9", 16, 16, 4, "CTRL over F9, black on light grey"},
    {"NALTF9", 16, 16, 4, "ALT over F9, black on light grey"},
    {"NF10", 16, 16, 4, "black F10 on light grey"},
    {"NSHIFTF10", 16, 16, 4, "SHIFT over F10, black on light grey"},
    {"NCTRLF10", 16, 16, 4, "CTRL over F10, black on light grey"},
    {"NALTF10", 16, 16, 4, "ALT over F10, black on light grey"},
    {"NF11", 16, 16, 4, "black F11 on light grey"},
    {"NSHIFTF11", 16, 16, 4, "SHIFT over F11, black on light grey"},
    {"NCTRLF11", 16, 16, 4, "CTRL over F11, black on light grey"},
    {"NALTF11", 16, 16, 4, "ALT over F11, black on light grey"},
    {"NF12", 16, 16, 4, "black F12 on light grey"},
    {"NSHIFTF12", 16, 16, 4, "SHIFT over F12, black on light grey"},
    {"NCTRLF12", 16, 16, 4, "CTRL over F12, black on light grey"},
    {"NALTF12", 16, 16, 4, "ALT over F12, black on light grey"},
    {"NCTRLF", 16, 16, 4, "CTRL over the letter F, black on light grey"},
    {"BMPALTA", 16, 16, 4, "ALT over the letter A, black on light grey"},
    {"BMPALTC", 16, 16, 4, "ALT over the letter C, black on light grey"},
    {"BMPALTM", 16, 16, 4, "ALT over the letter M, black on light grey"},
    {"BMPALTR", 16, 16, 4, "ALT over the letter R, black on light grey"},
    {"BMPALTV", 16, 16, 4, "ALT over the letter V, black on light grey"},
    {"BMPALTX", 16, 16, 4, "ALT over the letter X, black on light grey"},
    {"BMPOK", 16, 16, 4, "OK, black on light grey"},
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

}  // namespace PICTUREBITMAP_decl

// The test comes first so that an unknown name gives NIL and does not reach rt::create. It accepts
// whatever class is registered, not just the catalogue's, so the name of another class yields an
// object of that class.
rt::Value make_picture(rt::Symbol cls) {
    if (!rt::is_class(cls)) return rt::Value();
    return rt::Value(rt::create(cls));
}

// Creates a new ICON object on each call. The number must stay the one register_picture_classes
// describes below.
rt::Value program_icon() { return rt::Value(rt::create(::names::platform_gui::cls::ICON(), {rt::Value(5001)})); }

// The resource and the class are tested apart, because one can exist without the other; each
// missing half is then added on its own.
void register_picture_classes() {
    gui::ResourceStore& store = gui::resources();
    // The icon is identified by its number with an empty name, while the catalogue's pictures use
    // number 0 and a name.
    if (!store.picture(gui::ResourceId{5001, {}}))
        store.add(gui::PictureResource{gui::ResourceId{5001, {}}, true, {32, 32}, 8, "the program icon"});
    for (const PictureDecl& d : PICTUREBITMAP_decl::kClasses) {
        gui::ResourceId id{0, d.cls};
        if (!store.picture(id)) store.add(gui::PictureResource{id, false, {d.width, d.height}, d.bits, d.what});
        // A class already defined under this name stays as it is; its resource has been seen to
        // just above.
        if (rt::is_class(rt::Symbol(d.cls))) continue;
        // The object's class is the picture's; BITMAP's creation (INIT,
        // run by the creation) then names the resource after it.
        rt::ClassDef<PICTUREBITMAP> def(d.cls, gui::BITMAP::static_class());
        // The factory captures the name and looks the class up when an object is made, since the
        // class does not exist yet while its own factory is being set. The object keeps a pointer
        // to the class it is given, so the class must outlive it.
        rt::Symbol name(d.cls);
        def.factory([name](rt::Args) { return rt::Ref<rt::Object>(new PICTUREBITMAP(*rt::find_class(name))); });
        // Comes last, once the factory is in place.
        def.build();
    }
}

}  // namespace ui
