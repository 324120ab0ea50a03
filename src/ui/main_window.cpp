#include "ui/main_window.h"
GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent) { setWindowTitle("Plotwise"); }
