// SPDX-License-Identifier: GPL-3.0-or-later
// The worst inputs known, each as the one user action that meets it, through the window's own
// paths: a real GraphWindow on the offscreen platform, its buttons pressed and its plot menu
// opened with the mouse, the message box answered by a hook. Each figure is the time from the
// action to the window answering again (the event queue drained), one run per repetition.
// Every action should answer within 3 s on one core; the figures go to bench/README.md.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plot/view_state.h"
#include "ui/graph_box.h"
#include "ui/message_box.h"
#include "ui/text_field.h"
#include "ui/text_label.h"
#include "window/main_window.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "window_actions_bench";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process, as the window's widgets need it until then.
  static QApplication* app = nullptr;
  if (app == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The messages are counted, not shown: a modal box would wait for a click.
    SetMessageHook([](const QString&, MessageIcon) {});
  }
  return *app;
}

template <typename T>
T* Part(QWidget& window, const char* name) {
  T* found = window.findChild<T*>(QLatin1String(name));
  if (found == nullptr) qFatal("no %s", name);
  return found;
}

std::string Repeated(const std::string& term, int count, const char* joint = "+") {
  std::string text = term;
  for (int i = 1; i < count; ++i) text += joint + term;
  return text;
}

// The inputs. Each equation text is one line per equation.
std::string Lines(int count, const std::function<std::string(int)>& line) {
  std::string text;
  for (int k = 1; k <= count; ++k) text += line(k) + "\n";
  return text;
}
std::string HeavySummand(int k) {  // 47 terms of n and a constant: stopped by the pass bound
  return "sum(1,1000000000000," + Repeated("n", 47) + "+" + std::to_string(k) + ")";
}
std::string HeavyMillion(int k) {  // the same over a million passes: within the pass bound
  return "sum(1,1000000," + Repeated("n", 47) + "+" + std::to_string(k) + ")";
}
std::string Factorials(int k) {  // few nodes, each pass as dear as thousands
  return "sum(1,1000000," + Repeated("fac(170)/fac(170)", 2) + "+" + std::to_string(k) + ")";
}
std::string Subnormals(int) {
  return "sum(1,1000000," + Repeated("n*10^-320", 12) + ")";
}
std::string Sines(int) {
  return "sum(1,1000000," + Repeated("sin(n)", 16) + ")";
}

class Window {
 public:
  Window() {
    Application();
    window_ = std::make_unique<GraphWindow>();
    window_->show();
    (void)QTest::qWaitForWindowExposed(window_.get());
  }
  QWidget& W() { return *window_; }

  void ChooseKind(int kind) {
    QTest::mouseClick(Part<QWidget>(W(), "OptionsButton"), Qt::LeftButton);
    QTest::mouseClick(Part<QWidget>(W(), "EqTypeOption"), Qt::LeftButton);
    auto* radio = Part<QRadioButton>(W(), qPrintable(QStringLiteral("EqType(%1)").arg(kind)));
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
  }
  void Type(const std::string& equations) {
    QWidget* frame = Part<QWidget>(W(), "EqFrame");
    if (!frame->isVisible()) QTest::mouseClick(Part<QWidget>(W(), "EqButton"), Qt::LeftButton);
    Part<QPlainTextEdit>(W(), "EqText")->setPlainText(QString::fromStdString(equations));
  }
  void SetDetail(const char* detail) { Part<TextField>(W(), "text(4)")->setText(detail); }
  void Plot() { QTest::mouseClick(Part<QWidget>(W(), "PlotButton"), Qt::LeftButton); }
  void AutoScale() {
    QTest::mouseClick(Part<QWidget>(W(), "OptionsButton"), Qt::LeftButton);
    QTest::mouseClick(Part<QWidget>(W(), "AutoScaleOption"), Qt::LeftButton);
  }
  void Calculate(const std::string& line) {
    QTest::mouseClick(Part<QWidget>(W(), "OptionsButton"), Qt::LeftButton);
    QTest::mouseClick(Part<QWidget>(W(), "CalcOption"), Qt::LeftButton);
    Part<TextField>(W(), "CalcText")->setText(QString::fromStdString(line));
    QTest::mouseClick(Part<QWidget>(W(), "CalcGoButton"), Qt::LeftButton);
  }
  // Right click in the middle of the plot, then the menu's item `action`.
  void Find(const char* action) {
    GraphBox* graph = Part<GraphBox>(W(), "Graph");
    const QPointF at(362, 242);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, graph->mapToGlobal(at), Qt::RightButton,
                        type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(graph, &event);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) qFatal("no plot menu");
    QAction* item = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->objectName() == QLatin1String(action)) item = a;
      if (QMenu* sub = a->menu())
        for (QAction* b : sub->actions())
          if (b->objectName() == QLatin1String(action)) item = b;
    }
    if (item == nullptr) qFatal("no %s", action);
    item->trigger();
    menu->close();
  }
  void Drain() { QCoreApplication::processEvents(); }

 private:
  std::unique_ptr<GraphWindow> window_;
};

// Runs `prepare` untimed on a fresh window, then times `act` and the window's answer to it.
void Action(benchmark::State& run, const std::function<void(Window&)>& prepare,
            const std::function<void(Window&)>& act) {
  for (auto _ : run) {
    run.PauseTiming();
    Window window;
    prepare(window);
    window.Drain();
    run.ResumeTiming();
    act(window);
    window.Drain();
  }
}

void Nothing(Window&) {}

template <typename Input>
std::function<void(Window&)> Plotted(Input input, int count, int kind = 0) {
  return [=](Window& w) {
    if (kind != 0) w.ChooseKind(kind);
    w.Type(Lines(count, input));
    w.Plot();
  };
}

std::string Pairs(int count, std::string (*input)(int)) {
  return Lines(count, [&](int k) { return "t; " + input(k); });
}

void BM_PlotTwentyHeavySummands(benchmark::State& run) {
  Action(run, Nothing, Plotted(HeavySummand, 20));
}
void BM_FindZeroTwentyHeavySummands(benchmark::State& run) {
  Action(run, Plotted(HeavySummand, 20), [](Window& w) { w.Find("FindZeroAction"); });
}
void BM_FindCrossingTwentyHeavySummands(benchmark::State& run) {
  Action(run, Plotted(HeavySummand, 20), [](Window& w) { w.Find("FindCrossingAction"); });
}
void BM_PlotTwentyFactorialSums(benchmark::State& run) {
  Action(run, Nothing, Plotted(Factorials, 20));
}
void BM_FindZeroTwentyFactorialSums(benchmark::State& run) {
  Action(run, Plotted(Factorials, 20), [](Window& w) { w.Find("FindZeroAction"); });
}
void BM_FindCrossingTwentyFactorialSums(benchmark::State& run) {
  Action(run, Plotted(Factorials, 20), [](Window& w) { w.Find("FindCrossingAction"); });
}
void BM_FindZeroTwentyParametricFactorialSums(benchmark::State& run) {
  Action(
      run,
      [](Window& w) {
        w.ChooseKind(1);
        w.Type(Pairs(20, Factorials));
        w.Plot();
      },
      [](Window& w) { w.Find("FindZeroAction"); });
}
void BM_PlotHeavyMillion(benchmark::State& run) {
  Action(run, Nothing, Plotted(HeavyMillion, 1));
}
void BM_AutoScaleHeavyMillion(benchmark::State& run) {
  Action(
      run, [](Window& w) { w.Type(Lines(1, HeavyMillion)); }, [](Window& w) { w.AutoScale(); });
}
void BM_CalculatorHeavyMillion(benchmark::State& run) {
  Action(run, Nothing, [](Window& w) { w.Calculate(HeavyMillion(1)); });
}
void BM_CalculatorSubnormals(benchmark::State& run) {
  Action(run, Nothing, [](Window& w) { w.Calculate(Subnormals(1)); });
}
void BM_PlotSubnormals(benchmark::State& run) {
  Action(run, Nothing, Plotted(Subnormals, 1));
}
void BM_FindZeroSubnormals(benchmark::State& run) {
  Action(run, Plotted(Subnormals, 1), [](Window& w) { w.Find("FindZeroAction"); });
}
void BM_CalculatorSixteenSines(benchmark::State& run) {
  Action(run, Nothing, [](Window& w) { w.Calculate(Sines(1)); });
}
void BM_CalculatorFactorialQuotients700000(benchmark::State& run) {
  Action(run, Nothing,
         [](Window& w) { w.Calculate("sum(1,700000," + Repeated("fac(170)/fac(170)", 2) + ")"); });
}
// Twenty ordinary curves at a level of detail of 1000: 14.4 million samples, to be drawn whole.
void BM_PlotTwentyCurvesDetail1000(benchmark::State& run) {
  Action(
      run,
      [](Window& w) {
        w.Type(Lines(20, [](int k) { return "sin(x)+x/" + std::to_string(k); }));
        w.SetDetail("1000");
      },
      [](Window& w) { w.Plot(); });
}
// Past any useful level of detail: stopped by the work bound.
void BM_PlotTwentyCurvesDetail1e6(benchmark::State& run) {
  Action(
      run,
      [](Window& w) {
        w.Type(Lines(20, [](int k) { return "sin(x)+x/" + std::to_string(k); }));
        w.SetDetail("1000000");
      },
      [](Window& w) { w.Plot(); });
}

}  // namespace

#define WINDOW_ACTION(name) \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)
WINDOW_ACTION(BM_PlotTwentyHeavySummands);
WINDOW_ACTION(BM_FindZeroTwentyHeavySummands);
WINDOW_ACTION(BM_FindCrossingTwentyHeavySummands);
WINDOW_ACTION(BM_PlotTwentyFactorialSums);
WINDOW_ACTION(BM_FindZeroTwentyFactorialSums);
WINDOW_ACTION(BM_FindCrossingTwentyFactorialSums);
WINDOW_ACTION(BM_FindZeroTwentyParametricFactorialSums);
WINDOW_ACTION(BM_PlotHeavyMillion);
WINDOW_ACTION(BM_AutoScaleHeavyMillion);
WINDOW_ACTION(BM_CalculatorHeavyMillion);
WINDOW_ACTION(BM_CalculatorSubnormals);
WINDOW_ACTION(BM_PlotSubnormals);
WINDOW_ACTION(BM_FindZeroSubnormals);
WINDOW_ACTION(BM_CalculatorSixteenSines);
WINDOW_ACTION(BM_CalculatorFactorialQuotients700000);
WINDOW_ACTION(BM_PlotTwentyCurvesDetail1000);
WINDOW_ACTION(BM_PlotTwentyCurvesDetail1e6);
