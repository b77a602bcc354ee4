// Times building and showing the main window from its stored description against building
// the same window directly with Qt. The window system's own start is shared by both and left
// out, so the ratio covers exactly the work in which they differ.
#include "BareWindow.h"
#include "BenchmarkRatio.h"
#include "app/Unit1.h"
#include "application/Application.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace
{

void BM_FrameworkWindow(benchmark::State& state)
{
    for (auto _ : state)
    {
        TApplication application;
        application.CreateForm(Form1);
        Form1->Show();
        QApplication::processEvents();
    }
}

void BM_BareWindow(benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto window = MakeBareWindow();
        window->show();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_FrameworkWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWindow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return RunWithRatio(argc, argv, "BM_FrameworkWindow", "BM_BareWindow",
                        "building the window from its description takes %.2f times as long as "
                        "building it directly");
}
