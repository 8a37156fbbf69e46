// BACKGROUNDWINDOW: a child dialog of the main-window module, disabled and
// without caption, holding one picture (BACKGROUNDBITMAP, the bitmap
// resource #1113, kept in proportion to its owner). SETBITMAP(bitmap) shows
// another bitmap; anything but an object is ignored. Nothing in the program
// opens it.
#pragma once

#include "app/background.names.h"
#include "ui/framework/dialogwin.h"

class BACKGROUNDWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(BACKGROUNDWINDOW)
    RT_METHOD(INIT, SETBITMAP)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SETBITMAP(rt::Args a);
};
