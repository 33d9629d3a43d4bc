// The screen the program's windows open on: its pixels per inch and its free area. Nothing
// printed may depend on these except where a page layout records the dpi once.
#pragma once

#include <QRect>

namespace shell {

// Logical pixels per inch across the primary screen; 96 when there is no screen.
double screenDpi();
// The primary screen's area free of panels and docks; an invalid rectangle without a screen.
QRect screenArea();

} // namespace shell
