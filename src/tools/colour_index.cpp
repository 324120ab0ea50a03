// The colour index procedure of the window; still to come, it leaves the panel as it is.
#include "tools/colour_index.h"

#include "ui/main_window.h"

void GraphWindow::ShowColourIndex() {}
