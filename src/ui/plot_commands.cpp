// The PLOT and AutoScale commands: the two ways the equations reach the picture.
#include "ui/main_window.h"

void GraphWindow::PlotCommand() {
  EqFrame->hide();
  DrawGraph();
}

void GraphWindow::AutoScaleCommand() {
  OptionsFrame->hide();
  EqFrame->hide();
  DrawGraph();
}
