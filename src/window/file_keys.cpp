// SPDX-License-Identifier: GPL-3.0-or-later
// GraphWindow: the session file and the picture tools, the program's keys that run them, the
// plot menu's file items and its list of keys, and the close that asks about unsaved changes;
// see main_window.h.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QSessionManager>
#include <QShortcut>

#include "tools/curve_feature_tool.h"
#include "tools/parameter_panel.h"
#include "tools/picture_tool.h"
#include "tools/plot_menu.h"
#include "tools/program_keys.h"
#include "tools/session_tool.h"
#include "ui/dialogs.h"
#include "window/main_window.h"

void GraphWindow::CreateFileTools() {
  sessionTool_ =
      new SessionTool(this, {eq_, eqType_, fields_, plotSet_, zoom_, trace_, calc_, rel_},
                      *kindChooser_, *routine_, this);
  // After the calculator takes the found x as Ans.
  connect(curveFeatures_, &CurveFeatureTool::Found, sessionTool_, &SessionTool::UpdateTitle);
  // The parameters panel's settings are the session's; a file's are put back before its fields.
  sessionTool_->SetParameterSource([this] { return parameters_->Settings(); });
  connect(sessionTool_, &SessionTool::ParametersLoaded, parameters_, &ParameterPanel::Restore);
  connect(parameters_, &ParameterPanel::SettingsChanged, sessionTool_, &SessionTool::UpdateTitle);
  pictureTool_ = new PictureTool(this, *routine_, this);
  const auto run = [this](ProgramKey key) {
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
      case ProgramKey::Parameters:
        parameters_->Open();
        break;
      case ProgramKey::Keys:
        ShowKeyTable(this, ProgramKeysTitle(), ProgramKeyRows());
        break;
    }
  };
  for (const ProgramKeyBinding& binding : kProgramKeys) {
    auto* shortcut = new QShortcut(QKeySequence(binding.combination), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [run, key = binding.key] { run(key); });
  }
  // The plot menu's items run what their keys run; the keys are shown beside them and bound by
  // the window's shortcuts above, not by these items.
  const auto item = [this, run](PlotMenuGroup group, const char* name, const QString& text,
                                ProgramKey key) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(ProgramKeySequence(key));
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, [run, key] { run(key); });
    plotMenu_->AddAction(group, action);
  };
  const PlotMenuGroup file = PlotMenuGroup::File;
  item(file, "OpenSessionAction", QStringLiteral("&Open\u2026"), ProgramKey::Open);
  item(file, "SaveSessionAction", QStringLiteral("&Save"), ProgramKey::Save);
  item(file, "SaveSessionAsAction", QStringLiteral("Save &As\u2026"), ProgramKey::SaveAs);
  item(file, "ExportPictureAction", QStringLiteral("&Export picture\u2026"), ProgramKey::Export);
  item(file, "CopyPictureAction", QStringLiteral("Copy &picture"), ProgramKey::Copy);
  item(file, "PrintAction", QStringLiteral("P&rint\u2026"), ProgramKey::Print);
  item(PlotMenuGroup::Help, "KeysAction", QStringLiteral("&Keys\u2026"), ProgramKey::Keys);
  connect(qApp, &QGuiApplication::commitDataRequest, this, &GraphWindow::AskBeforeSessionEnds);
}

void GraphWindow::AskBeforeSessionEnds(QSessionManager& manager) {
  // The desktop's logout or shutdown quits the program without closing the window first.
  parameters_->CommitTyped();
  if (manager.allowsInteraction() && !sessionTool_->MayClose()) manager.cancel();
}

bool GraphWindow::OpenSession(const QString& path) {
  return sessionTool_->OpenFile(path);
}

void GraphWindow::closeEvent(QCloseEvent* event) {
  // A value typed and not yet committed would be committed by the focus leaving as the window
  // closes, after the question was answered and the session saved without it.
  parameters_->CommitTyped();
  if (sessionTool_->MayClose())
    event->accept();
  else
    event->ignore();
}
