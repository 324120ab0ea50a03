// GraphWindow: creation of the window and its controls, the canvas beneath them, and the
// wiring of the controls' events to their handlers.
#include "ui/main_window.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "ui/design_look.h"
#include "ui/key_preview.h"
#include "ui/message_box.h"
#include "ui/window_icon.h"

GraphWindow::GraphWindow(QWidget* parent)
    : QWidget(parent), Surface(ClientWidth, ClientHeight, this) {
  setObjectName(QStringLiteral("GraphWindow"));
  setWindowTitle(QString::fromLatin1(kProgramTitle));
  setWindowIcon(DrawWindowIcon());
  // The layout is fixed: the window cannot be resized, so nothing needs to follow a size.
  setFixedSize(ClientWidth, ClientHeight);
  QPalette palette = ControlPalette(QColor(255, 0, 0), QColor(0, 0, 0));
  setPalette(palette);
  setFont(DefaultFont());
  // paintEvent covers the whole client area with the canvas.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Surface.Clear();

  BuildPlotArea();
  BuildTopRow();
  BuildBottomRow();
  BuildEqFrame();
  BuildOptionsFrame();
  BuildCalcFrame();
  BuildColrIndFrame();
  BuildEqTypeFrame();
  BuildPlotSetFrame();
  BuildZoomFrame();
  SetFocusOrder();
  ConnectHandlers();

  Roles.SetCancelButton(EqCancel);
  keyFilter_ = new KeyPreviewFilter(this);
  qApp->installEventFilter(keyFilter_);

  StartUp();
  // The first control of the focus order, so equations can be typed at once.
  EqText->setFocus(Qt::OtherFocusReason);
}

GraphWindow::~GraphWindow() {
  if (keyFilter_) qApp->removeEventFilter(keyFilter_);
}

void GraphWindow::ConnectHandlers() {
  connect(PlotDefault, &QPushButton::clicked, this, &GraphWindow::PlotDefaultClick);
  ConnectPlotCommands();
  ConnectEquationPanel();
  ConnectTraceHandlers();
  ConnectOptionsMenu();
  ConnectEquationKinds();
}

void GraphWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), Surface.Image(), event->rect());
}
