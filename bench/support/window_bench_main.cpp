// The main() of benchmarks that drive the program's windows: the offscreen
// platform, a QApplication, and message boxes that stop the benchmark
// instead of waiting for an answer.

#include "core/prompts.h"

#include "runtime/clock.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

class NoQuestions : public Prompts::MessageBoxPrompter {
public:
    int MsgBox(const QString& prompt, int, const QString&) override
    {
        qFatal("unexpected message: %s", qPrintable(prompt));
        return Prompts::vbOK;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // As the program starts.
    Runtime::SettleTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    NoQuestions noQuestions;
    Prompts::SetMessageBoxPrompter(&noQuestions);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
