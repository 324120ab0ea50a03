// SPDX-License-Identifier: GPL-3.0-or-later
// The session file of the window; see session_tool.h.
#include "tools/session_tool.h"

#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

#include "plot/log_axis.h"
#include "plot/session_fields.h"
#include "tools/equation_kind_chooser.h"
#include "ui/dialogs.h"
#include "ui/message_box.h"
#include "ui/plot_routine.h"
#include "ui/session_io.h"

SessionTool::SessionTool(QWidget* window, const SessionControls& controls,
                         const EquationKindChooser& kinds, PlotRoutine& routine, QObject* parent)
    : QObject(parent), window_(window), c_(controls), kinds_(kinds), routine_(routine) {
  setObjectName(QStringLiteral("SessionTool"));
  saved_ = CurrentSession();
  // Every change the title's "*" follows; comparing with the file's session makes an edit
  // that is taken back clear the "*" again.
  const auto changed = [this] { UpdateTitle(); };
  connect(c_.eq.EqText, &QPlainTextEdit::textChanged, this, changed);
  for (TextField* field : c_.fields.text) connect(field, &QLineEdit::textChanged, this, changed);
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
           c_.plotSet.Axes, c_.zoom.XZoom, c_.zoom.YZoom, c_.zoom.ZoomIn, c_.trace.TraceCheck})
    connect(button, &QAbstractButton::toggled, this, changed);
  for (QRadioButton* kind : c_.eqType.EqType)
    connect(kind, &QAbstractButton::clicked, this, changed);
  // Ans changes with the calculator's Go! here, and with a point found (the window tells).
  connect(c_.calc.CalcGoButton, &QAbstractButton::clicked, this, changed);
  connect(&routine_, &PlotRoutine::GridAndNumbersChanged, this, changed);
  connect(&routine_, &PlotRoutine::LogAxesChanged, this, changed);
  connect(&routine_, &PlotRoutine::PaperLookChanged, this, changed);
  connect(c_.rel.RelText, &QPlainTextEdit::textChanged, this, changed);
}

Session SessionTool::CurrentSession() const {
  const ViewState& state = routine_.State();
  Session s;
  s.kind = state.CurEqKind;
  for (int k = 0; k < 3; ++k) {
    const QString text = k == state.CurEqKind ? c_.eq.EqText->Text() : kinds_.TextOfKind(k);
    s.equations[static_cast<std::size_t>(k)] = text.toStdString();
  }
  for (std::size_t i = 0; i < s.fields.size(); ++i)
    s.fields[i] = c_.fields.text[i]->text().toStdString();
  s.axes = c_.plotSet.Axes->isChecked();
  s.zoomIn = c_.zoom.ZoomIn->isChecked();
  s.zoomX = c_.zoom.XZoom->isChecked();
  s.zoomY = c_.zoom.YZoom->isChecked();
  s.ans = state.Ans;
  s.tracing = c_.trace.TraceCheck->isChecked();
  s.gridAndNumbers = routine_.GridAndNumbersShown();
  if (parameters_) s.parameters = parameters_();
  s.logAxes = routine_.LogAxesShown();
  s.paper = routine_.PaperLook();
  s.relations = c_.rel.RelText->toPlainText().toStdString();
  return s;
}

namespace {

bool SameSession(const Session& now, const Session& then) {
  // An Ans that is not a number equals nothing, itself included.
  if (now.ans != now.ans && then.ans != then.ans) {
    Session a = now, b = then;
    a.ans = b.ans = 0;
    return a == b;
  }
  return now == then;
}

}  // namespace

bool SessionTool::Modified() const {
  return !SameSession(CurrentSession(), saved_);
}

void SessionTool::SetParameterSource(std::function<std::vector<ParameterSetting>()> source) {
  parameters_ = std::move(source);
  // The window starts without parameters, as the session it starts with.
  saved_.parameters = parameters_();
}

void SessionTool::UpdateTitle() {
  const QString program = QString::fromLatin1(kProgramTitle);
  if (file_.isEmpty()) {
    window_->setWindowTitle(program);
    return;
  }
  const QString mark = Modified() ? QStringLiteral("*") : QString();
  window_->setWindowTitle(
      QStringLiteral("%1%2 \u2014 %3").arg(QFileInfo(file_).fileName(), mark, program));
}

bool SessionTool::MayReplace(bool* discarded) {
  if (!Modified()) return true;
  const QString text =
      file_.isEmpty()
          ? QStringLiteral("The equations and settings have never been saved. Save them first?")
          : QStringLiteral("%1 has changes that are not saved. Save them first?")
                .arg(QFileInfo(file_).fileName());
  switch (AskSaveChanges(window_, text)) {
    case SaveChoice::Save:
      return Save();
    case SaveChoice::Discard:
      if (discarded != nullptr) *discarded = true;
      return true;
    case SaveChoice::Cancel:
      return false;
  }
  return false;
}

bool SessionTool::MayClose() {
  // The desktop's session ending asks first and the window's close may follow: work discarded
  // once is not asked about again while it stays as it was.
  if (discarded_ && SameSession(CurrentSession(), *discarded_)) return true;
  bool discarded = false;
  const bool may = MayReplace(&discarded);
  if (discarded) discarded_ = CurrentSession();
  return may;
}

void SessionTool::Open() {
  if (!MayReplace()) return;
  const QString start = file_.isEmpty() ? QDir::currentPath() : QFileInfo(file_).absolutePath();
  const QString path =
      ChooseFile(window_, {FileDialogKind::OpenSession, QStringLiteral("Open a session"), start});
  if (path.isEmpty()) return;
  OpenFile(path);
}

bool SessionTool::OpenFile(const QString& path) {
  const SessionLoad load = LoadSessionFile(path);
  if (!load.session) {
    ShowMessage(window_, load.message, MessageIcon::Warning);
    return false;
  }
  Apply(*load.session);
  file_ = QFileInfo(path).absoluteFilePath();
  // The session as the window holds it after the PLOT, which has tidied the equations in place
  // (`2x` is `2*x` now): the same equations, so the file counts as unchanged.
  saved_ = CurrentSession();
  // The signals raised during Apply compared the window with the old baseline and file name, so
  // the title is written again once both are new.
  UpdateTitle();
  return true;
}

void SessionTool::Apply(const Session& s) {
  // Each kind's text typed into the box with that kind chosen, the file's kind last.
  std::vector<int> order;
  for (int k = 0; k < 3; ++k)
    if (k != s.kind) order.push_back(k);
  order.push_back(s.kind);
  for (const int k : order) {
    QRadioButton* button = c_.eqType.EqType[static_cast<std::size_t>(k)];
    if (routine_.State().CurEqKind != k) button->click();
    c_.eq.EqText->SetText(QString::fromStdString(s.equations[static_cast<std::size_t>(k)]));
  }
  emit ParametersLoaded(s.parameters);
  const NamedVariables named = SessionNamedVariables(s);
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    const std::string text =
        LoadedFieldText(static_cast<int>(i), s.fields[i], s.ans, s.kind, &named);
    c_.fields.text[i]->setText(QString::fromStdString(text));
  }
  c_.plotSet.Axes->setChecked(s.axes);
  (s.zoomIn ? c_.zoom.ZoomIn : c_.zoom.ZoomOut)->setChecked(true);
  c_.zoom.XZoom->setChecked(s.zoomX);
  c_.zoom.YZoom->setChecked(s.zoomY);
  routine_.State().Ans = s.ans;
  if (c_.trace.TraceCheck->isChecked() != s.tracing) c_.trace.TraceCheck->click();
  // Switched as the menu switches them; the PLOT below draws them.
  routine_.SetGridAndNumbers(s.gridAndNumbers);
  // A logarithmic axis needs its range above 0; one that a hand-edited file gives without it
  // opens linear, as the menu would not switch it on.
  const PlotSettings range = routine_.ReadPlotSettings();
  routine_.SetLogAxes({s.logAxes.x && IsLogRange(range.xMin, range.xMax),
                       s.logAxes.y && IsLogRange(range.yMin, range.yMax)});
  routine_.SetPaperLook(s.paper);
  c_.rel.RelText->setPlainText(QString::fromStdString(s.relations));
  routine_.RelationsChanged();
  routine_.State().EqChanged = true;
  routine_.PlotCommand();
}

bool SessionTool::Save() {
  if (file_.isEmpty()) return SaveAs();
  return SaveTo(file_);
}

bool SessionTool::SaveAs() {
  const QString start =
      file_.isEmpty() ? QDir::current().filePath(QStringLiteral("untitled.plotwise")) : file_;
  QString path =
      ChooseFile(window_, {FileDialogKind::SaveSession, QStringLiteral("Save the session"), start});
  if (path.isEmpty()) return false;
  // "curve" becomes "curve.plotwise", while "curve.txt" keeps its own suffix.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".plotwise");
  return SaveTo(path);
}

bool SessionTool::SaveTo(const QString& path) {
  // Taken once, so the baseline set below is exactly the session that was written.
  const Session session = CurrentSession();
  const QString error = SaveSessionFile(path, session);
  // On failure file_ and saved_ keep their old values, so the changes still count as unsaved.
  if (!error.isEmpty()) {
    ShowMessage(window_,
                QStringLiteral("Cannot save %1: %2.").arg(QDir::toNativeSeparators(path), error),
                MessageIcon::Warning);
    return false;
  }
  file_ = QFileInfo(path).absoluteFilePath();
  saved_ = session;
  UpdateTitle();
  return true;
}
