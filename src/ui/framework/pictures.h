// The catalogue of key and toolbar pictures: one bitmap class per picture,
// created without arguments, each loading the bitmap resource named after
// the class ("BmpTbADD" finds BMPTBADD: resource names compare without
// case). Key pictures show a key ("F2", "CTRL" over "F9", "ALT" over "A");
// toolbar pictures stand for the standard commands; BMPTBCLOSEMARK is the
// close mark of a Cancel button shown without caption, BMPDISABLEMENU the
// red X of the menu-rights editor, ENTRYRIBBON a strip of eleven toolbar
// pictures. The resources are described in the program's resource store
// (size, colours, what they show); the toolkit draws them.
#pragma once

#include "platform/gui/values.h"

namespace ui {

// A picture class of the catalogue: a BITMAP whose class is the picture's.
class PICTUREBITMAP : public gui::BITMAP {
public:
    explicit PICTUREBITMAP(const rt::Class& cls) : cls_(&cls) {}
    const rt::Class& rt_class() const override { return *cls_; }

private:
    const rt::Class* cls_;
};

// A new picture of a catalogue class (NIL when there is no such class).
rt::Value make_picture(rt::Symbol cls);
// The program icon (icon resource 5001).
rt::Value program_icon();

// Registers every picture class and describes its resource.
void register_picture_classes();

}  // namespace ui
