// GraphWindow: the session file and the picture tools, the program's keys that run them, and
// the close that asks about unsaved changes; see main_window.h.
#include <QCloseEvent>
#include <QShortcut>

#include "tools/curve_feature_tool.h"
#include "tools/picture_tool.h"
#include "tools/program_keys.h"
#include "tools/session_tool.h"
#include "ui/message_box.h"
#include "window/main_window.h"

void GraphWindow::CreateFileTools() {
  sessionTool_ = new SessionTool(this, {eq_, eqType_, fields_, plotSet_, zoom_, trace_, calc_},
                                 *kindChooser_, *routine_, this);
  // After the calculator takes the found x as Ans.
  connect(curveFeatures_, &CurveFeatureTool::Found, sessionTool_, &SessionTool::UpdateTitle);
  pictureTool_ = new PictureTool(this, *routine_, this);
  for (const ProgramKeyBinding& binding : kProgramKeys) {
    auto* shortcut = new QShortcut(QKeySequence(binding.combination), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, key = binding.key] {
      switch (key) {
        case ProgramKey::Open:
          sessionTool_->Open();
          break;
        case ProgramKey::Save:
          sessionTool_->Save();
          break;
        case ProgramKey::SaveAs:
          sessionTool_->SaveAs();
          break;
        case ProgramKey::Export:
          pictureTool_->Export();
          break;
        case ProgramKey::Copy:
          pictureTool_->CopyToClipboard();
          break;
        case ProgramKey::Print:
          pictureTool_->Print();
          break;
        case ProgramKey::Keys:
          ShowMessage(this, ProgramKeysText());
          break;
      }
    });
  }
}

bool GraphWindow::OpenSession(const QString& path) {
  return sessionTool_->OpenFile(path);
}

void GraphWindow::closeEvent(QCloseEvent* event) {
  if (sessionTool_->MayClose())
    event->accept();
  else
    event->ignore();
}
