// SPDX-License-Identifier: GPL-3.0-or-later
// GraphWindow: the session file and the picture tools, the program's keys that run them, the
// plot menu's picture items, and the close that asks about unsaved changes; see main_window.h.
#include <QAction>
#include <QCloseEvent>
#include <QShortcut>

#include "tools/curve_feature_tool.h"
#include "tools/picture_tool.h"
#include "tools/plot_menu.h"
#include "tools/program_keys.h"
#include "tools/session_tool.h"
#include "ui/message_box.h"
#include "window/main_window.h"

void GraphWindow::CreateFileTools() {
  sessionTool_ =
      new SessionTool(this, {eq_, eqType_, fields_, plotSet_, zoom_, trace_, calc_, rel_},
                      *kindChooser_, *routine_, this);
  // After the calculator takes the found x as Ans.
  connect(curveFeatures_, &CurveFeatureTool::Found, sessionTool_, &SessionTool::UpdateTitle);
  pictureTool_ = new PictureTool(this, *routine_, this);
  // The plot menu's picture items run what Ctrl+Shift+C and Ctrl+E run; the keys are shown
  // beside them and bound by the window's shortcuts below, not by these items.
  const auto pictureItem = [this](const char* name, const QString& text, QKeySequence key,
                                  void (PictureTool::*run)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, pictureTool_, run);
    plotMenu_->AddAction(PlotMenuGroup::File, action);
  };
  pictureItem("CopyPictureAction", QStringLiteral("Copy &picture"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &PictureTool::CopyToClipboard);
  pictureItem("ExportPictureAction", QStringLiteral("&Export picture\u2026"),
              QKeySequence(Qt::CTRL | Qt::Key_E), &PictureTool::Export);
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
