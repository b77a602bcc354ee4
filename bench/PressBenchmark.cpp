// Times one press of the compute button in the shown window, handler and the layout and
// painting it causes, on an empty memo against a memo of 10,000 lines and one holding a
// pasted single line of a megabyte of words.
#include "BenchmarkRatio.h"
#include "ControlWidgets.h"
#include "app/Unit1.h"
#include "application/Application.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <string>

namespace
{

enum class TMemoHolds
{
    Nothing,
    TenThousandLines,
    OneMegabyteLine,
};

void BM_Press(benchmark::State& state)
{
    TApplication application;
    application.CreateForm(Form1);
    Form1->Show();
    auto& editor = EditorOf(*Form1->Memo1);
    switch (static_cast<TMemoHolds>(state.range(0)))
    {
    case TMemoHolds::Nothing:
        break;
    case TMemoHolds::TenThousandLines:
        for (int i = 0; i < 10000; ++i)
        {
            Form1->Memo1->Lines().Add("381654729");
        }
        break;
    case TMemoHolds::OneMegabyteLine:
        // Words, as a pasted text has them: Qt wraps a line without any break opportunity
        // much more slowly still.
        editor.insertPlainText(QStringLiteral("Ziffernreigen und Worte ").repeated((1 << 20) / 24));
        break;
    }
    QApplication::processEvents();
    auto& button = PushButtonOf(*Form1->Button1);
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        button.click();
        editor.viewport()->repaint();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

BENCHMARK(BM_Press)
    ->Arg(static_cast<int>(TMemoHolds::Nothing))
    ->Arg(static_cast<int>(TMemoHolds::TenThousandLines))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The line before the new one is wrapped anew at each press, which takes long for a line of
// a megabyte: a few presses.
BENCHMARK(BM_Press)
    ->Arg(static_cast<int>(TMemoHolds::OneMegabyteLine))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    RunWithRatio(argc, argv, "BM_Press/1/iterations:50/repeats:5/manual_time_median",
                 "BM_Press/0/iterations:50/repeats:5/manual_time_median",
                 "a press with 10,000 lines in the memo costs %.2f times one on an empty memo");
    return 0;
}
