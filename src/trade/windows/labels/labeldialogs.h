// The bar-code labels' dialog the trade data asks for: the label device's
// "Bar Code Label SetUp" parameter window (labels::LabelSetup) and its event
// target BARLABELSETUP, which drives the dialog's controls for the device.
#pragma once

#include "platform/runtime/object.h"
#include "trade/labels/labeldevice.h"
#include "trade/windows/labels/labeldialogs.names.h"

// The set-up dialog's handlers, over the device it edits: POSTINIT once
// the controls exist (the bar font's edits disabled, their values the
// device's working copy TFONTNAME and TFONTSIZE), the "..." button PBFONT
// (the font dialog, preset with the working copy when a bar font is shown;
// a confirmed choice goes into the edits and the working copy) and OK,
// UPDATEPARAM: the dialog's values handed to the device, its refusal shown
// in an error box and the dialog kept open (FALSE).
class BARLABELSETUP : public rt::Object {
    RT_CLASS(BARLABELSETUP)
    RT_METHOD(POSTINIT, PBFONT, UPDATEPARAM)
public:
    rt::Ref<CBARLABELDEVICE> device{};

    rt::Value POSTINIT(const rt::Value& dialog);
    rt::Value PBFONT(const rt::Value& dialog);
    rt::Value UPDATEPARAM(const rt::Value& dialog);
};

namespace trade_windows {

// Installs it in the label device (trade_windows::register_classes does).
void install_label_dialogs();

}  // namespace trade_windows
