// The bar-code labels' dialog the trade data asks for: the label device's
// "Bar Code Label SetUp" parameter window (labels::LabelSetup).
#pragma once

namespace trade_windows {

// Installs it in the label device (trade_windows::register_classes does).
void install_label_dialogs();

}  // namespace trade_windows
