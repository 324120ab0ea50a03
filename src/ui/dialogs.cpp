// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs; see dialogs.h.
#include "ui/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "ui/message_box.h"

namespace {

// Each dialog function looks up the hook of its own type through Current and, when one is set,
// lets it answer instead of running the dialog; ShowKeyTable alone builds its dialog first and
// hands that over. The hooks are process-wide state, and each setter swaps in a new one and
// returns the old, so a caller can put it back afterwards. The dialogs are locals run modally with
// exec(), and their child widgets are destroyed with them on return.
template <class Hook>
Hook& Current() {
  // One static exists per Hook type, empty until set, so the type alone picks the slot. Two hook
  // aliases with the same signature would be one type and share a slot; a new hook needs a
  // signature of its own.
  static Hook hook;
  return hook;
}

}  // namespace

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
  return std::exchange(Current<FileDialogHook>(), std::move(hook));
}

SaveQuestionHook SetSaveQuestionHook(SaveQuestionHook hook) {
  return std::exchange(Current<SaveQuestionHook>(), std::move(hook));
}

ExpressionsDialogHook SetExpressionsDialogHook(ExpressionsDialogHook hook) {
  return std::exchange(Current<ExpressionsDialogHook>(), std::move(hook));
}

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) {
  return std::exchange(Current<PrintDialogHook>(), std::move(hook));
}

KeyTableHook SetKeyTableHook(KeyTableHook hook) {
  return std::exchange(Current<KeyTableHook>(), std::move(hook));
}

QString ChooseFile(QWidget* parent, const FileDialogRequest& request) {
  if (const FileDialogHook& hook = Current<FileDialogHook>()) return hook(request);
  QFileDialog dialog(parent, request.caption, request.suggested);
  if (request.kind == FileDialogKind::OpenSession) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("Plotwise sessions (*.plotwise)"), QStringLiteral("All files (*)")});
  } else if (request.kind == FileDialogKind::SaveSession) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Plotwise sessions (*.plotwise)"));
    // Completes a name typed without an extension: "run" comes back as "run.plotwise".
    dialog.setDefaultSuffix(QStringLiteral("plotwise"));
  } else if (request.kind == FileDialogKind::SaveTable) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("CSV tables (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PNG pictures (*.png)"),
                           QStringLiteral("SVG drawings (*.svg)"),
                           QStringLiteral("PDF documents (*.pdf)")});
    // Matches the first filter, which is selected when the dialog opens; the signal below comes
    // only once the user picks a filter.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // A name typed without a suffix takes the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
      // For "SVG drawings (*.svg)" the part after "*." is "svg)", and dropping the last character
      // leaves "svg". This relies on each filter above ending in a single pattern and a bracket.
      dialog.setDefaultSuffix(f.section(QLatin1String("*."), 1).chopped(1));
    });
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

SaveChoice AskSaveChanges(QWidget* parent, const QString& text) {
  if (const SaveQuestionHook& hook = Current<SaveQuestionHook>()) return hook(text);
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProgramTitle), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  // Without this the box guesses the format, and a text that looks like markup would be rendered
  // instead of shown literally.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  const int answer = box.exec();
  if (answer == QMessageBox::Save) return SaveChoice::Save;
  if (answer == QMessageBox::Discard) return SaveChoice::Discard;
  // Everything but an explicit Save or Discard ends as Cancel, so closing the box never throws
  // changes away.
  return SaveChoice::Cancel;
}

bool ChoosePrinter(QWidget* parent, QPrinter& printer) {
  if (const PrintDialogHook& hook = Current<PrintDialogHook>()) return hook(printer);
  // The dialog works on the caller's printer, so after true that same object carries the user's
  // settings.
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void ShowKeyTable(QWidget* parent, const QString& title, const std::vector<KeyTableRow>& rows) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("KeyTableDialog"));
  dialog.setWindowTitle(title);
  // The row count is fixed here because setItem needs the cell to exist already.
  auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, &dialog);
  table->setObjectName(QStringLiteral("KeyTable"));
  table->setAccessibleName(title);
  table->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("What it does")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setWordWrap(true);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const KeyTableRow& row = rows[static_cast<std::size_t>(r)];
    auto* keys = new QTableWidgetItem(row.keys);
    auto* does = new QTableWidgetItem(row.does);
    keys->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    does->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The table takes ownership of both items, so they are not deleted here.
    table->setItem(r, 0, keys);
    table->setItem(r, 1, does);
  }
  // The keys as wide as the widest, the rest for the texts, wrapped to the rows' heights.
  table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  // Row heights follow the wrapped text, which depends on the width the second column gets from
  // stretching. The header does this even while hidden.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // Close has the reject role, so its click arrives as rejected, not accepted.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(table);
  layout->addWidget(buttons);
  dialog.resize(640, 420);
  // Tested only after the table is filled, so the hook can examine the finished widgets. The
  // dialog dies when this function returns, so the hook must not keep the reference.
  if (const KeyTableHook& hook = Current<KeyTableHook>()) {
    hook(dialog);
    return;
  }
  dialog.exec();
}

std::optional<QStringList> AskExpressions(QWidget* parent, const ExpressionsRequest& request) {
  if (const ExpressionsDialogHook& hook = Current<ExpressionsDialogHook>()) return hook(request);
  QDialog dialog(parent);
  dialog.setWindowTitle(request.caption);
  auto* form = new QFormLayout(&dialog);
  QList<QLineEdit*> fields;
  for (qsizetype i = 0; i < request.labels.size(); ++i) {
    // value(i) gives an empty text when there are fewer texts than labels, so the field starts
    // blank instead of the list being read past its end.
    auto* field = new QLineEdit(request.texts.value(i), &dialog);
    field->setObjectName(QStringLiteral("ExpressionField%1").arg(i));
    // The label names the field for screen readers, and its letter reaches it.
    auto* label = new QLabel(request.labels[i], &dialog);
    label->setBuddy(field);
    // Screen readers get the bare word: "&From:" becomes "From".
    field->setAccessibleName(
        QString(request.labels[i]).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    form->addRow(label, field);
    fields << field;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (!fields.isEmpty()) fields.first()->selectAll();
  // Cancel gives no list at all, which stays distinct from OK with blank fields: that gives a list
  // of empty texts.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QStringList texts;
  // The results keep the order of the labels, one text per field, neither trimmed nor parsed.
  for (const QLineEdit* field : fields) texts << field->text();
  return texts;
}
