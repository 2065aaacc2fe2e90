// The input list of the real main window, offscreen: RefreshListing of a directory of 100,000
// files on tmpfs (reading, sorting, the model reset and the list's layout and paint), and a
// million names handed to the list at once.

#include "ui/FolderBrowser.h"
#include "ui/Main.h"
#include "ui/NameListModel.h"

#include <QApplication>
#include <QFile>
#include <QListView>

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

void BM_RefreshListing(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const ScratchFiles files("/dev/shm", "ui-bench", NumberedNames("photo%06d.jpg", 0, count));
    TForm1 form;
    form.show();
    FolderBrowser::setNextDirectory(QFile::decodeName(files.path().c_str()));
    form.SpeedButton4Click();
    QApplication::processEvents();

    for (auto _ : state) {
        form.RefreshListing();
        QApplication::processEvents();
    }
    if (form.ListBox1Items->rowCount() != count) {
        state.SkipWithError("the listing is incomplete");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RefreshListing)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The list's own share: a million names in one reset, then laid out and painted at the end.
void BM_MillionNamesInTheList(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const NameList names(NumberedNames("photo%06d.jpg", 0, static_cast<int>(count)));
    TForm1 form;
    form.show();
    QApplication::processEvents();

    for (auto _ : state) {
        form.ListBox1Items->setNames(names);
        form.ListBox1->scrollToBottom();
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_MillionNamesInTheList)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
