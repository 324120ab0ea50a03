// SPDX-License-Identifier: GPL-3.0-or-later
// The table of values panel; see table_panel.h.
#include "tools/table_panel.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <map>

#include "common/number_text.h"
#include "plot/calculus_inputs.h"
#include "plot/value_table.h"
#include "ui/dialogs.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"
#include "ui/safe_file.h"

// The core's table as the view reads it.
class ValueTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetTable(ValueTable table) {
    // The reset brackets the swap because rows and headers may both change: attached views drop
    // their old indexes and selection and read the sizes again.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
  }
  const ValueTable& Table() const { return table_; }

  int rowCount(const QModelIndex& parent) const override {
    // A flat table has no rows below a cell, so a valid parent gives 0, as Qt's table models must.
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(table_.headers.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    return QString::fromStdString(Cell(index.row(), index.column()));
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        static_cast<std::size_t>(section) >= table_.headers.size())
      return {};
    return QString::fromStdString(table_.headers[static_cast<std::size_t>(section)]);
  }
  // Every index is checked, so a place outside the table, or past the end of a row shorter than
  // the headers, gives an empty text.
  std::string Cell(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= table_.rows.size()) return {};
    const std::vector<std::string>& cells = table_.rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= cells.size()) return {};
    return cells[static_cast<std::size_t>(column)];
  }

 private:
  // Empty until the first successful fill; Save takes the missing headers as the sign that there
  // is nothing to write.
  ValueTable table_;
};

// Builds the panel once and leaves it hidden until Open. The widgets and the model belong to the
// panel, and the panel to the window, so Qt's parents delete them.
TablePanel::TablePanel(QWidget* window, PlotRoutine& routine, QObject* parent)
    : QObject(parent), window_(window), routine_(routine) {
  setObjectName(QStringLiteral("TablePanelTool"));
  panel_ = new QDialog(window, Qt::Tool);
  panel_->setObjectName(QStringLiteral("TablePanel"));
  panel_->setWindowTitle(QStringLiteral("Table of values"));
  auto* layout = new QVBoxLayout(panel_);
  auto* fields = new QFormLayout;
  const auto field = [&](const char* name, const QString& label) {
    auto* edit = new QLineEdit(panel_);
    edit->setObjectName(QString::fromLatin1(name));
    auto* text = new QLabel(label, panel_);
    text->setBuddy(edit);
    // The name for screen readers is the label without its shortcut mark and colon: "Ste&p:" gives
    // "Step". It works on a copy because remove() changes the string in place.
    edit->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    fields->addRow(text, edit);
    // Enter in a field fills the table, and does not close the panel.
    connect(edit, &QLineEdit::returnPressed, this, [this] { Fill(); });
    return edit;
  };
  from_ = field("TableFrom", QStringLiteral("&From:"));
  to_ = field("TableTo", QStringLiteral("&To:"));
  step_ = field("TableStep", QStringLiteral("Ste&p:"));
  layout->addLayout(fields);
  model_ = new ValueTableModel(panel_);
  view_ = new QTableView(panel_);
  view_->setObjectName(QStringLiteral("TableView"));
  view_->setAccessibleName(QStringLiteral("Table of values"));
  view_->setModel(model_);
  view_->verticalHeader()->hide();
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* copy = new QAction(QStringLiteral("&Copy"), view_);
  copy->setObjectName(QStringLiteral("TableCopyAction"));
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  view_->addAction(copy);
  connect(copy, &QAction::triggered, this, &TablePanel::CopySelection);
  // The view's own Ctrl+C copies the current cell only: the key reaches the panel's copy even
  // where the action's shortcut does not (the panel not the active window).
  view_->installEventFilter(this);
  layout->addWidget(view_);
  auto* buttons = new QHBoxLayout;
  const auto button = [&](const char* name, const QString& text) {
    auto* b = new QPushButton(text, panel_);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so Enter in a field would also click one of them
    // besides filling the table.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  // The lambda drops the bool that clicked carries, so Fill runs with its default null budget.
  connect(button("TableFill", QStringLiteral("F&ill")), &QPushButton::clicked, this,
          [this] { Fill(); });
  connect(button("TableSave", QStringLiteral("&Save\u2026")), &QPushButton::clicked, this,
          &TablePanel::Save);
  connect(button("TableClose", QStringLiteral("&Close")), &QPushButton::clicked, panel_,
          &QDialog::hide);
  layout->addLayout(buttons);
  panel_->resize(520, 420);
  // Filled anew after the plot that follows a parse, on what is left of the plot's work: one
  // command, one bound.
  connect(&routine_, &PlotRoutine::Parsed, this, [this] { refillPending_ = panel_->isVisible(); });
  connect(&routine_, &PlotRoutine::Plotted, this, [this] {
    // The flag is set only by a parse made while the panel was visible, so a plot without a new
    // parse keeps the table. It is cleared before the second visibility check, so a panel closed
    // in between leaves no refill waiting.
    if (!refillPending_) return;
    refillPending_ = false;
    if (panel_->isVisible()) Fill(routine_.PlotRun());
  });
}

bool TablePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    CopySelection();
    // Consumes the key, or the view's own copy would run next and replace the clipboard with the
    // current cell.
    return true;
  }
  return false;
}

void TablePanel::Open() {
  // The range comes from the state and settings last plotted, not from the current ones, so the
  // fields match the curves on screen.
  const ViewState& state = routine_.PlottedState();
  const PlotSettings& settings = routine_.PlottedSettings();
  const int kind = state.CurEqKind;
  // Kind 0 takes the visible x range, kind 1 the parametric t range and any other kind the polar
  // one.
  const double low = kind == 0 ? state.XMin : kind == 1 ? settings.parTMin : settings.polTMin;
  const double high = kind == 0 ? state.XMax : kind == 1 ? settings.parTMax : settings.polTMax;
  from_->setText(QString::fromStdString(NumberText(low)));
  to_->setText(QString::fromStdString(NumberText(high)));
  step_->setText(QString::fromStdString(NumberText(TableStep(low, high))));
  panel_->show();
  panel_->raise();
  panel_->activateWindow();
  // Comes after show() and after the three texts are set, because Fill reads the fields back and
  // puts its messages over the panel.
  Fill();
  view_->setFocus();
}

bool TablePanel::Fill(RunBudget* budget) {
  const double ans = routine_.State().Ans;
  std::string message;
  // Each field is read only when the one before it gave a value. The first failure therefore ends
  // the chain with its message intact, and the one test of step below covers all three: if To
  // fails, Step is never read.
  std::optional<double> from = TypedValue("From", from_->text().toStdString(), ans, message);
  std::optional<double> to =
      from ? TypedValue("To", to_->text().toStdString(), ans, message) : std::nullopt;
  std::optional<double> step =
      to ? TypedValue("Step", step_->text().toStdString(), ans, message) : std::nullopt;
  if (!step) {
    ShowMessage(panel_, QString::fromStdString(message));
    return false;
  }
  const ViewState& state = routine_.State();
  // Uses the current tree and state, unlike Open, which reads the plotted ones. The model is
  // touched only after success, so a failure keeps the old table.
  TableOutcome outcome = MakeValueTable(routine_.Tree(), state.CurEqKind, state.EqCount, ans, *from,
                                        *to, *step, budget);
  if (!outcome.table) {
    ShowMessage(panel_, QString::fromStdString(outcome.message));
    return false;
  }
  model_->SetTable(std::move(*outcome.table));
  return true;
}

void TablePanel::CopySelection() {
  // The selected cells row by row, each row's in column order.
  std::map<int, std::map<int, std::string>> cells;
  // The selection comes in no promised order, so the nested maps sort it by row and then column.
  // Cells (2,1), (0,3) and (2,0) become two lines: (0,3), then (2,0) and (2,1). Unselected cells
  // between them are not padded.
  for (const QModelIndex& index : view_->selectionModel()->selectedIndexes())
    cells[index.row()][index.column()] = model_->Cell(index.row(), index.column());
  // Without a selection the clipboard keeps what it held.
  if (cells.empty()) return;
  std::vector<std::vector<std::string>> rows;
  for (const auto& [row, columns] : cells) {
    rows.emplace_back();
    for (const auto& [column, text] : columns) rows.back().push_back(text);
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(TabSeparated(rows)));
}

void TablePanel::Save() {
  if (model_->Table().headers.empty()) return;
  const QString path =
      ChooseFile(panel_, {FileDialogKind::SaveTable, QStringLiteral("Save the table"), QString()});
  if (path.isEmpty()) return;
  // Writes the table as last filled, whatever has been typed into the fields since. The returned
  // text is the error, empty when the file was written.
  const QString failed =
      WriteFileSafely(path, QByteArray::fromStdString(TableCsv(model_->Table())));
  if (!failed.isEmpty())
    ShowMessage(panel_, QStringLiteral("The table could not be saved to %1: %2").arg(path, failed));
}
