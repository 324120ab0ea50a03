// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters panel on the real window: Ctrl+K and the plot menu's item open it where it
// covers the least of the plot, Esc closes it; Add declares a name the equations then read,
// refusing bad names; a value typed, a slider dragged or moved by its arrow keys replots at
// once without a parse and leaves the undo record alone; Remove of a name an equation reads
// says which equation and keeps it; From, To and step refuse a range without whole steps;
// Play sweeps by frames driven here by hand, bounces or loops, and any other key or click
// pauses it; the trace follows the moving curve; every control is named and reached by Tab.
#include "tools/parameter_panel.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tools/curve_feature_tool.h"
#include "tools/plot_menu.h"
#include "tools/session_tool.h"
#include "ui/window_fixture.h"

class ParameterPanelTest : public WindowTest {
  Q_OBJECT
 private slots:
  void CtrlKAndTheMenuItemOpenItAndEscClosesIt();
  void OpensWhereItCoversTheLeastOfThePlot();
  void AddRefusesNamesThatCannotBeDeclared_data();
  void AddRefusesNamesThatCannotBeDeclared();
  void ValueChangesReplotWithoutAParse();
  void SliderKeysStepThroughTheRange();
  void RemoveOfAUsedNameSaysWhichEquation();
  void RangeWithoutWholeStepsIsRefused_data();
  void RangeWithoutWholeStepsIsRefused();
  void PlayBouncesOrLoopsFrameByFrame();
  void AnyOtherCommandPausesPlay();
  void TraceFollowsTheMovingCurve();
  void FoundPointFollowsTheMovingCurve();
  void CalculatorAndNumberFieldsReadTheNames();
  void ControlsAreNamedAndReachedByTab();
  void SessionKeepsTheParameters();

 private:
  ParameterPanel& Tool() { return *Find<ParameterPanel>(Window(), "ParameterPanel"); }
  Panel* Frame() { return Find<Panel>(Window(), "ParamFrame"); }
  template <class T = TextField>
  T* Row(const char* name, int k) {
    return Find<T>(Window(), QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k));
  }
  void Declare(const QString& name) {
    Find<TextField>(Window(), "ParamNewName")->setText(name);
    QTest::mouseClick(Find<FaceButton>(Window(), "ParamAdd"), Qt::LeftButton);
  }
  void Commit(TextField* field, const QString& text) {
    field->setFocus();
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  // The plot routine's replots, counted from now on.
  int* CountPlots() {
    auto* count = new int(0);
    connect(&W().routine, &PlotRoutine::Plotted, &Window(), [count] { ++*count; });
    plotCounts_.emplace_back(count);
    return count;
  }
  // The canvas inside the plot rectangle. (A steep curve's pen reaches a pixel or two past it,
  // onto the frame, where a later plot does not clear: outside it the canvas keeps history.)
  QImage PlotPixels() {
    const ViewState& s = W().State;
    return W().routine.Canvas().Image().copy(
        QRect(QPoint(s.PlotLeft, s.PlotTop), QPoint(s.PlotRight, s.PlotBottom)));
  }
  std::vector<std::unique_ptr<int>> plotCounts_;
};

void ParameterPanelTest::CtrlKAndTheMenuItemOpenItAndEscClosesIt() {
  QVERIFY(!IsShown(Frame()));
  QTest::keyClick(W().EqText, Qt::Key_K, Qt::ControlModifier);
  QVERIFY(IsShown(Frame()));
  QCOMPARE(W().Roles.CancelButton(), Find<FaceButton>(Window(), "ParamClose"));
  QCOMPARE(QApplication::focusWidget(), Find<QWidget>(Window(), "ParamNewName"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(!IsShown(Frame()));

  // The item of the plot's menu, in its Panels group, with the key beside it.
  auto* action = Find<QAction>(Window(), "ParametersAction");
  auto& menu = *Find<PlotMenu>(Window(), "PlotMenuTool");
  QVERIFY(menu.Menu()->actions().contains(action));
  QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
  action->trigger();
  QVERIFY(IsShown(Frame()));
  // A press on the panel gives Esc back to it after another panel took it.
  W().Menu.RunItem(2);
  QCOMPARE(W().Roles.CancelButton(), W().ZoomCancel);
  QTest::mouseClick(Frame(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 60));
  QCOMPARE(W().Roles.CancelButton(), Find<FaceButton>(Window(), "ParamClose"));
}

void ParameterPanelTest::OpensWhereItCoversTheLeastOfThePlot() {
  // Curves in the upper half only (y from 1 to 6 of -6..6): the panel opens in the lower half.
  W().text[2]->setText("-6");
  PlotEquations("1+x^2/20\n2+x^2/20\n5+sin(x)");
  Tool().Open();
  const QRect plot(W().State.PlotLeft, W().State.PlotTop, W().State.PlotRight - W().State.PlotLeft,
                   W().State.PlotBottom - W().State.PlotTop);
  QVERIFY(Frame()->geometry().top() > plot.center().y());
  Tool().Close();
  // Curves in the lower half: it opens in the upper one.
  PlotEquations("-1-x^2/20\n-5+sin(x)");
  Tool().Open();
  QVERIFY(Frame()->geometry().bottom() < plot.center().y());
}

void ParameterPanelTest::AddRefusesNamesThatCannotBeDeclared_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("message");
  QTest::newRow("a digit") << "a1"
                           << "A parameter's name is letters only: 'a1'";
  QTest::newRow("empty") << ""
                         << "A parameter needs a name";
  QTest::newRow("a variable") << "x"
                              << "'x' is a name of the language already";
  QTest::newRow("a function") << "sin"
                              << "'sin' is a function";
  QTest::newRow("a duplicate") << "A"
                               << "'a' is declared already";
}

void ParameterPanelTest::AddRefusesNamesThatCannotBeDeclared() {
  QFETCH(QString, name);
  QFETCH(QString, message);
  Tool().Open();
  Declare("a");
  QCOMPARE(Tool().Settings().size(), 1u);
  Declare(name);
  QCOMPARE(Messages().size(), 1u);
  QCOMPARE(Messages()[0].text, message);
  QCOMPARE(Tool().Settings().size(), 1u);
  QCOMPARE(W().State.Named.Count(), 1);
  QVERIFY(!IsShown(Row<TextField>("ParamValue", 1)));
}

void ParameterPanelTest::ValueChangesReplotWithoutAParse() {
  Tool().Open();
  Declare("a");
  QCOMPARE(Row<TextLabel>("ParamName", 0)->text(), QString("a"));
  QCOMPARE(Row("ParamValue", 0)->text(), QString("1"));
  PlotEquations("2a*x");
  QCOMPARE(W().EqText->toPlainText(), QString("2*a*x\n"));
  const QImage before = PlotPixels();
  const RangeSnapshot undoBefore = W().Undo.Saved();
  int parses = 0;
  connect(&W().routine, &PlotRoutine::Parsed, &Window(), [&parses] { ++parses; });
  int* plots = CountPlots();

  Commit(Row("ParamValue", 0), "1/2");
  QCOMPARE(*plots, 1);
  QCOMPARE(W().State.Named.values[0], 0.5);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("0.5"));
  QCOMPARE(Row<QSlider>("ParamSlider", 0)->value(), 5);
  QVERIFY(PlotPixels() != before);

  // The slider: step 15 of 0..2 by 0.1.
  Row<QSlider>("ParamSlider", 0)->setValue(15);
  QCOMPARE(*plots, 2);
  QCOMPARE(W().State.Named.values[0], 1.5);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("1.5"));
  // Back to 1: the picture of the first plot again.
  Row<QSlider>("ParamSlider", 0)->setValue(10);
  QVERIFY(PlotPixels() == before);

  QCOMPARE(parses, 0);
  QVERIFY(W().Undo.Saved() == undoBefore);

  // A value that is no number changes nothing.
  Commit(Row("ParamValue", 0), "b+1");
  QCOMPARE(Messages().size(), 1u);
  QCOMPARE(Messages()[0].text, QString("a value: Meaningless quantity"));
  QCOMPARE(Row("ParamValue", 0)->text(), QString("1"));
  QCOMPARE(W().State.Named.values[0], 1.0);
  QCOMPARE(*plots, 3);
}

void ParameterPanelTest::SliderKeysStepThroughTheRange() {
  Tool().Open();
  Declare("k");
  PlotEquations("k*sin(x)");
  int* plots = CountPlots();
  QSlider* slider = Row<QSlider>("ParamSlider", 0);
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Right);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("1.1"));
  QTest::keyClick(slider, Qt::Key_End);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("2"));
  QTest::keyClick(slider, Qt::Key_Right);  // at To: nothing more
  QCOMPARE(Row("ParamValue", 0)->text(), QString("2"));
  QTest::keyClick(slider, Qt::Key_Home);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("0"));
  QCOMPARE(*plots, 3);
  QCOMPARE(W().State.Named.values[0], 0.0);
}

void ParameterPanelTest::RemoveOfAUsedNameSaysWhichEquation() {
  Tool().Open();
  Declare("a");
  Declare("b");
  PlotEquations("x^2\nb*x+a");
  QTest::mouseClick(Row<FaceButton>("ParamRemove", 0), Qt::LeftButton);
  QCOMPARE(Messages().size(), 1u);
  QCOMPARE(Messages()[0].text, QString("'a' is used by equation 2: b*x+a"));
  QCOMPARE(W().State.Named.Count(), 2);

  // A kind not shown reads it too.
  ChooseKind(2);
  PlotEquations("t\n1+a*t");
  ChooseKind(0);
  PlotEquations("x^2\nb*x");
  QTest::mouseClick(Row<FaceButton>("ParamRemove", 0), Qt::LeftButton);
  QCOMPARE(Messages().size(), 2u);
  QCOMPARE(Messages()[1].text, QString("'a' is used by polar equation 2: 1+a*t"));
  QCOMPARE(W().State.Named.Count(), 2);
  ChooseKind(2);
  PlotEquations("t");
  ChooseKind(0);
  PlotEquations("x^2\nb*x");
  Row<QRadioButton>("ParamPlayed", 1)->setChecked(true);  // b is the one Play sweeps
  QTest::mouseClick(Row<FaceButton>("ParamRemove", 0), Qt::LeftButton);
  QVERIFY(Row<QRadioButton>("ParamPlayed", 0)->isChecked());
  QCOMPARE(Messages().size(), 2u);
  QCOMPARE(W().State.Named.Count(), 1);
  QCOMPARE(W().State.Named.names[0], std::string("b"));
  QCOMPARE(Row<TextLabel>("ParamName", 0)->text(), QString("b"));
  QVERIFY(!IsShown(Row("ParamValue", 1)));
  // b kept its value in its new slot; the curve still reads it.
  Commit(Row("ParamValue", 0), "3");
  QCOMPARE(W().State.Named.values[0], 3.0);
}

void ParameterPanelTest::RangeWithoutWholeStepsIsRefused_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("From equal to To") << "ParamFrom"
                                    << "2"
                                    << "a: From and To are equal";
  QTest::newRow("step 0") << "ParamStep"
                          << "0"
                          << "a: The step is 0";
  QTest::newRow("step 0.3") << "ParamStep"
                            << "0.3"
                            << "a: The step does not divide From..To into equal steps";
  QTest::newRow("too many") << "ParamStep"
                            << "0.00001"
                            << "a: More than 10,000 values from From to To";
  QTest::newRow("no number") << "ParamTo"
                             << "q"
                             << "a To: Meaningless quantity";
}

void ParameterPanelTest::RangeWithoutWholeStepsIsRefused() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  Tool().Open();
  Declare("a");
  TextField* box = Row(field.toLatin1().constData(), 0);
  const ParameterSetting before = Tool().Settings()[0];
  Commit(box, text);
  QCOMPARE(Messages().size(), 1u);
  QCOMPARE(Messages()[0].text, message);
  // The range in force stays; the text stays to be mended.
  QVERIFY(Tool().Settings()[0] == before);
  QCOMPARE(box->text(), text);
  QCOMPARE(Row<QSlider>("ParamSlider", 0)->maximum(), 20);
  // The same texts once more (the focus leaving for the message): no second message.
  QTest::keyClick(box, Qt::Key_Return);
  QCOMPARE(Messages().size(), 1u);
  box->setText(QString::fromStdString(field == "ParamFrom" ? before.from
                                      : field == "ParamTo" ? before.to
                                                           : before.step));

  // A new range of two fields: the first alone has no whole steps, then both take.
  Commit(Row("ParamTo", 0), "2*pi");
  QCOMPARE(Messages().size(), 2u);
  QCOMPARE(Messages()[1].text, QString("a: The step does not divide From..To into equal steps"));
  Commit(Row("ParamStep", 0), "pi/10");
  QCOMPARE(Messages().size(), 2u);
  QCOMPARE(Row<QSlider>("ParamSlider", 0)->maximum(), 20);
  Commit(Row("ParamStep", 0), "pi/4");
  QCOMPARE(Row<QSlider>("ParamSlider", 0)->maximum(), 8);
  QCOMPARE(Tool().Settings()[0].step, std::string("pi/4"));
  QCOMPARE(Tool().Settings()[0].to, std::string("2*pi"));
}

void ParameterPanelTest::PlayBouncesOrLoopsFrameByFrame() {
  Tool().Open();
  Declare("a");
  PlotEquations("a*x");
  Commit(Row("ParamStep", 0), "0.5");  // 0, 0.5, ..., 2: four steps
  Commit(Row("ParamValue", 0), "1.5");
  auto* play = Find<FaceButton>(Window(), "ParamPlay");
  QTest::mouseClick(play, Qt::LeftButton);
  Find<QTimer>(Window(), "ParamFrameTimer")->stop();  // the frames come from here
  QVERIFY(Tool().Playing());
  QVERIFY(play->isChecked());
  QCOMPARE(play->text(), QString("Pause"));
  int* plots = CountPlots();

  // Speed 10 steps a second: 0.05 s is half a step, no new value and no replot.
  Tool().PlayFrame(0.05);
  QCOMPARE(*plots, 0);
  Tool().PlayFrame(0.05);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("2"));
  QCOMPARE(*plots, 1);
  Tool().PlayFrame(0.1);  // back from To
  QCOMPARE(Row("ParamValue", 0)->text(), QString("1.5"));
  // A late frame (a slow replot) moves further at once: one replot, not three.
  Tool().PlayFrame(0.3);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("0"));
  QCOMPARE(*plots, 3);
  Tool().PlayFrame(0.1);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("0.5"));

  // Loop: past To comes From.
  Find<QCheckBox>(Window(), "ParamLoop")->setChecked(true);
  Tool().PlayFrame(0.3);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("2"));
  Tool().PlayFrame(0.1);
  QCOMPARE(Row("ParamValue", 0)->text(), QString("0"));

  // Pause by the same button, by key: the state is exposed.
  play->setFocus();
  QTest::keyClick(play, Qt::Key_Space);
  QVERIFY(!Tool().Playing());
  QCOMPARE(play->text(), QString("Play"));
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(play);
  QVERIFY(a->state().checkable);
  QVERIFY(!a->state().checked);
  const int plotsPaused = *plots;
  Tool().PlayFrame(0.5);
  QCOMPARE(*plots, plotsPaused);
  QCOMPARE(W().State.EqChanged, false);
}

void ParameterPanelTest::AnyOtherCommandPausesPlay() {
  Tool().Open();
  Declare("a");
  PlotEquations("a*x");
  for (int how = 0; how < 2; ++how) {
    QTest::mouseClick(Find<FaceButton>(Window(), "ParamPlay"), Qt::LeftButton);
    Find<QTimer>(Window(), "ParamFrameTimer")->stop();
    QVERIFY(Tool().Playing());
    if (how == 0) {
      QTest::mouseClick(W().PlotButton, Qt::LeftButton);
    } else {
      QTest::keyClick(W().EqText, Qt::Key_G, Qt::ControlModifier);
    }
    QVERIFY2(!Tool().Playing(), how == 0 ? "a click" : "a key");
  }
}

void ParameterPanelTest::TraceFollowsTheMovingCurve() {
  Tool().Open();
  Declare("c");
  QVERIFY(W().TraceCheck->isChecked());  // tracing is on from the start
  PlotEquations("c");
  QVERIFY(IsShown(W().TraceHLine));
  const int before = W().TraceHLine->y();
  Commit(Row("ParamValue", 0), "2");
  // One unit up is 40 pixels at the default scale.
  QCOMPARE(W().TraceHLine->y(), before - 40);
}

// A zero found on the curve moves with it: searched again from where it was, the marker and
// the read-out at the new point; a value that takes the zero out of view takes the marker
// away. Ans stays the x of the search the user asked for.
void ParameterPanelTest::FoundPointFollowsTheMovingCurve() {
  Tool().Open();
  Declare("a");
  QVERIFY(W().TraceCheck->isChecked());
  QTest::mouseClick(W().TraceCheck, Qt::LeftButton);  // the read-out is the find's, not the trace's
  PlotEquations("x-a");
  auto& finder = *Find<CurveFeatureTool>(Window(), "CurveFeatureTool");
  auto* marker = Find<QWidget>(Window(), "FeatureMarker");
  finder.Find(CurveFeature::Zero, GraphPoint{0.5, 0});
  QCOMPARE(W().CursorPosition->text(), QString("Zero of equation 1: x = 1 y = 0"));
  const int left = marker->x();
  const double ans = W().State.Ans;
  Commit(Row("ParamValue", 0), "2");
  QCOMPARE(W().CursorPosition->text(), QString("Zero of equation 1: x = 2 y = 0"));
  QCOMPARE(marker->x(), left + 40);
  QVERIFY(IsShown(marker));
  QCOMPARE(W().State.Ans, ans);
  Commit(Row("ParamValue", 0), "20");
  QVERIFY(!IsShown(marker));
}

// The calculator and the number fields read the declared names as the equations do, and write
// them back as typed; a name not declared stays the error it always was.
void ParameterPanelTest::CalculatorAndNumberFieldsReadTheNames() {
  Tool().Open();
  Declare("a");
  Commit(Row("ParamValue", 0), "3");
  RunOption(W().CalcOption);
  W().CalcText->setText("2a + 1");
  QTest::mouseClick(W().CalcGoButton, Qt::LeftButton);
  QCOMPARE(W().CalcText->text(), QString("2*a+1"));
  QCOMPARE(W().CalcResText->text(), QString(" 7"));

  W().text[1]->setFocus();
  W().text[1]->setText("4a");
  W().text[0]->setFocus();
  QCOMPARE(W().text[1]->text(), QString("12"));

  W().CalcText->setText("2c");
  QTest::mouseClick(W().CalcGoButton, Qt::LeftButton);
  QCOMPARE(Messages().size(), 1u);
  QCOMPARE(Messages()[0].text, QString("Meaningless quantity"));
}

void ParameterPanelTest::ControlsAreNamedAndReachedByTab() {
  Tool().Open();
  Declare("amp");
  const char* const names[][2] = {
      {"ParamValue(0)", "amp value"},   {"ParamFrom(0)", "amp From"},
      {"ParamTo(0)", "amp To"},         {"ParamStep(0)", "amp step"},
      {"ParamSlider(0)", "amp slider"}, {"ParamRemove(0)", "Remove amp"},
      {"ParamPlayed(0)", "Play amp"},   {"ParamPlay", "Play"},
  };
  for (const auto& [object, name] : names) {
    QCOMPARE(Find<QWidget>(Window(), object)->accessibleName(), QString(name));
  }
  // Tab from the value field runs through the row and the panel's controls.
  Row("ParamValue", 0)->setFocus();
  const QStringList expected = {"ParamFrom(0)",   "ParamTo(0)",   "ParamStep(0)", "ParamSlider(0)",
                                "ParamRemove(0)", "ParamNewName", "ParamAdd",     "ParamPlay",
                                "ParamLoop",      "ParamSpeed",   "ParamClose"};
  for (const QString& next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
  }
}

// Opening a session puts its parameters into the panel before the fields and the PLOT, which
// then read them; the session written holds the panel's settings; a slider move marks the file
// changed, and moving back clears the mark.
void ParameterPanelTest::SessionKeepsTheParameters() {
  QFile example(QStringLiteral(PLOTWISE_SOURCE_DIR "/docs/examples/family.plotwise"));
  QVERIFY(example.open(QIODevice::ReadOnly));
  QTemporaryDir dir;
  const QString path = dir.filePath("family.plotwise");
  QString text = QString::fromUtf8(example.readAll());
  // A field that reads a parameter: refused (empty) only when the parameter is known.
  text.replace("text(4) = \"1\"", "text(4) = \"a-2\"");
  {
    QFile copy(path);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(text.toUtf8());
  }
  QVERIFY(Window().OpenSession(path));
  QCOMPARE(W().State.Named.Count(), 3);
  QCOMPARE(Row<TextLabel>("ParamName", 2)->text(), QString("k"));
  QCOMPARE(Row("ParamValue", 0)->text(), QString("1.5"));
  QCOMPARE(Row("ParamStep", 1)->text(), QString("0.05"));
  QCOMPARE(Row<QSlider>("ParamSlider", 2)->maximum(), 8);
  QCOMPARE(Row<QSlider>("ParamSlider", 2)->value(), 4);
  QCOMPARE(W().text[4]->text(), QString());  // a-2 is below 0 with a = 1.5
  QCOMPARE(W().State.EqCount, 3);            // the equations, which read a, b and k, parsed

  auto& session = *Find<SessionTool>(Window(), "SessionTool");
  const std::vector<ParameterSetting> expected = {
      {"a", 1.5, "0", "2", "0.1"}, {"b", 0.2, "0", "1", "0.05"}, {"k", 3, "1", "5", "0.5"}};
  QVERIFY(session.CurrentSession().parameters == expected);
  QVERIFY(!session.Modified());
  Row<QSlider>("ParamSlider", 2)->setValue(5);
  QVERIFY(session.Modified());
  QVERIFY(Window().windowTitle().contains('*'));
  QCOMPARE(session.CurrentSession().parameters[2].value, 3.5);
  Row<QSlider>("ParamSlider", 2)->setValue(4);
  QVERIFY(!session.Modified());

  // A file without parameters takes them away.
  text.replace(QRegularExpression("parameters = 3\n(parameter\\(.*\n)*"), "parameters = 0\n");
  QFile none(dir.filePath("none.plotwise"));
  QVERIFY(none.open(QIODevice::WriteOnly));
  none.write(text.toUtf8());
  none.close();
  QVERIFY(Window().OpenSession(none.fileName()));
  QCOMPARE(W().State.Named.Count(), 0);
  QVERIFY(!IsShown(Row("ParamValue", 0)));
  // Its equations still read a: the PLOT reports the unknown word, as it always has.
  QCOMPARE(Messages().size(), 1u);
  QCOMPARE(Messages()[0].text, QString("Meaningless quantity"));
}

QTEST_MAIN(ParameterPanelTest)
#include "parameter_panel_test.moc"
