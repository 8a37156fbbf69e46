// Drawing objects placed by their lower-left point, drawn on any canvas
// (a window's EXPOSE through DRAW, a printer page).
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/canvas.h"
#include "platform/gui/drawing.names.h"
#include "platform/runtime/object.h"

namespace gui {

class DRAWINGOBJECT : public rt::Object {
    RT_CLASS(DRAWINGOBJECT)
public:
    virtual void draw(Canvas& c) const = 0;
    Point origin;
};

// LINEOBJECT(point from, point to, pen).
class LINEOBJECT : public DRAWINGOBJECT {
    RT_CLASS(LINEOBJECT)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
    void draw(Canvas& c) const override;
    Point to;
    rt::Value pen;
};

// What a TEXTOBJECT of that point, text, font and colour draws on a canvas
// (a font that is not a FONT object leaves the canvas's own).
void draw_text(Canvas& c, Point origin, std::string_view text, const rt::Value& font, const rt::Value& color);

// TEXTOBJECT(point, text, font, colour).
class TEXTOBJECT : public DRAWINGOBJECT {
    RT_CLASS(TEXTOBJECT)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
    void draw(Canvas& c) const override;
    std::string text;
    rt::Value font;
    rt::Value color;
};

// RECTANGLEOBJECT(point, dimension, pen, brush); ELLIPSEOBJECT the same.
class RECTANGLEOBJECT : public DRAWINGOBJECT {
    RT_CLASS(RECTANGLEOBJECT)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
    void draw(Canvas& c) const override;
    Size size;
    rt::Value pen;
    rt::Value brush;
};

class ELLIPSEOBJECT : public RECTANGLEOBJECT {
    RT_CLASS(ELLIPSEOBJECT)
public:
    void draw(Canvas& c) const override;
};

// PIEOBJECT(point, dimension, arc start point, arc end point, pen, brush).
class PIEOBJECT : public RECTANGLEOBJECT {
    RT_CLASS(PIEOBJECT)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
    void draw(Canvas& c) const override;
    Point arc_start;
    Point arc_end;
};

// BITMAPOBJECT(point, dimension, bitmap).
class BITMAPOBJECT : public DRAWINGOBJECT {
    RT_CLASS(BITMAPOBJECT)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
    void draw(Canvas& c) const override;
    Size size;
    rt::Value bitmap;
};

// The media control as the printed page uses it: MULTIMEDIACONTAINER(device,
// id, point, dimension) with FILENAME set to a picture file; SHOW draws the
// picture over the rectangle on the printer's current page. On any other
// owner it draws nothing.
class MULTIMEDIACONTAINER : public rt::Object {
    RT_CLASS(MULTIMEDIACONTAINER)
    RT_METHOD(INIT, SHOW)
    RT_IVAR(FILENAME)
public:
    rt::Value INIT(rt::Args a);
    rt::Value SHOW(rt::Args a);
    rt::Value owner;
    int id = 0;
    Point origin;
    Size size;
    std::string FILENAME;
};

}  // namespace gui
