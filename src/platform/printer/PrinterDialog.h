// The printer setup dialog for the program's current printer (a window; see Printer.h).
#pragma once

class QWidget;

namespace printer {

// The printer setup dialog for the current printer. True when the user confirmed it.
bool setupDialog(QWidget* parent = nullptr);

} // namespace printer
