// The Default action of the plot settings: the range, detail and axes the program starts with.
#include "ui/main_window.h"

void GraphWindow::PlotDefaultClick() {
  PlotSetFrame->hide();
  const char* const defaults[] = {"-9", "9", "-6", "6", "1"};
  for (int i = 0; i < 5; ++i) text[static_cast<std::size_t>(i)]->setText(defaults[i]);
  // Only the t range of the current kind goes back to its default.
  if (State.CurEqKind == 1) {
    text[6]->setText("-12");
    text[7]->setText("12");
  } else if (State.CurEqKind == 2) {
    text[8]->setText("0");
    text[9]->setText("12.5663706143592");
  }
  Axes->setChecked(true);
}
