// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs other than the message box: the file dialogs, the question whether to
// save changes, the print dialog and the table of keys. Every one goes through one function here,
// and a test (or the input storm) sets a hook that answers in the dialog's place, as it does for
// ShowMessage (message_box.h). An empty hook restores the real dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QPrinter;
class QWidget;

enum class FileDialogKind {
  OpenSession,    // an existing .plotwise file
  SaveSession,    // a .plotwise file to write
  ExportPicture,  // a .png, .svg or .pdf file to write
  SaveTable,      // a .csv file to write
};

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::OpenSession;
  QString caption;
  QString suggested;  // the path the dialog starts with
};

// The chosen path, or an empty text when the dialog was cancelled.
QString ChooseFile(QWidget* parent, const FileDialogRequest& request);
using FileDialogHook = std::function<QString(const FileDialogRequest& request)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);

enum class SaveChoice { Save, Discard, Cancel };

// Asks `text` with the buttons Save, Discard and Cancel; Esc or closing the box is Cancel.
SaveChoice AskSaveChanges(QWidget* parent, const QString& text);
using SaveQuestionHook = std::function<SaveChoice(const QString& text)>;
SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook);

// The platform's print dialog for `printer`: true when the user chose to print.
bool ChoosePrinter(QWidget* parent, QPrinter& printer);
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

struct KeyTableRow {
  QString keys;  // "Ctrl+Shift+S", "Shift+F10, Menu key"
  QString does;
};

// A dialog titled `title` with `rows` in a table of two columns, Key and What it does, one row a
// key, the longer texts wrapped, scrolled when they do not fit, and a Close button. The hook is
// given the dialog, built and not yet shown, instead of its being run.
void ShowKeyTable(QWidget* parent, const QString& title, const std::vector<KeyTableRow>& rows);
using KeyTableHook = std::function<void(QDialog& dialog)>;
KeyTableHook SetKeyTableHook(KeyTableHook hook);

// A small dialog of expression fields (From and To of "Area...", the x of "Value at..."):
// each field has its label, with the letter after "&" its key, and starts with its text.
struct ExpressionsRequest {
  QString caption;
  QStringList labels;  // "&From:", "&To:"
  QStringList texts;
};

// The texts as the user left them after OK, or nothing after Cancel.
std::optional<QStringList> AskExpressions(QWidget* parent, const ExpressionsRequest& request);
using ExpressionsDialogHook =
    std::function<std::optional<QStringList>(const ExpressionsRequest& request)>;
ExpressionsDialogHook SetExpressionsDialogHook(ExpressionsDialogHook hook);
