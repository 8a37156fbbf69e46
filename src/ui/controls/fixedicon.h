// TBFIXEDICON: the framework's static icon (the window layer's FIXEDICON),
// which takes its picture by SETICON(icon) as by the ICON assign.
#pragma once

#include "platform/gui/control.h"
#include "ui/controls/fixedicon.names.h"

namespace ui {

class TBFIXEDICON : public gui::FIXEDICON {
    RT_CLASS(TBFIXEDICON)
    RT_METHOD(SETICON)
public:
    rt::Value SETICON(rt::Args a);
};

}  // namespace ui
