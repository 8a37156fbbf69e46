// The bar-code labels' dialogs the trade data asks for: the label device's
// "Bar Code Label SetUp" parameter window (labels::LabelSetup) and the pick
// lists' multi-selection dialog SELECTIONWINDOW (labels::RowsChoice).
#pragma once

namespace trade_windows {

// Installs both in the label device and the pick lists
// (trade_windows::register_classes does).
void install_label_dialogs();

}  // namespace trade_windows
