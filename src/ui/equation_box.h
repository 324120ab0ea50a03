// SPDX-License-Identifier: GPL-3.0-or-later
// EquationBox: the multi-line text box of the equations (EqText). A plain text box whose pastes
// and drops go through the paste guard (paste_guard.h), so that pasting with nothing copied
// leaves the text as it is instead of crashing in Qt.
#pragma once

#include <QPlainTextEdit>

class EquationBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit EquationBox(QWidget* parent);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};
