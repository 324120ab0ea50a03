// SPDX-License-Identifier: GPL-3.0-or-later
// EquationBox: the multi-line text box of the equations (EqText). A plain text box whose pastes
// and drops go through the paste guard (paste_guard.h), so that pasting with nothing copied
// leaves the text as it is instead of crashing in Qt.
//
// Its text is read with Text(), never with toPlainText(): the plain-text form turns a no-break
// space into a blank and a line separator (U+2028) into a line break, so the window would parse
// a text other than the one typed, and accept what the command line and a session refuse. A
// paragraph separator (U+2029) is what the text document makes of a line break, so the box
// holds a typed or pasted one as a stand-in character, and Text() gives it back; a text is
// written with SetText() for the same reason.
#pragma once

#include <QPlainTextEdit>

class EquationBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit EquationBox(QWidget* parent);

  // The text as typed, its lines joined by line feeds.
  QString Text() const;
  // Shows `text`, each of its characters as it stands; line feeds (alone or after a carriage
  // return) start new lines.
  void SetText(const QString& text);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};
