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
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string NumberedName(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "photo%06d.jpg", i);
    return name;
}

// A directory of empty files in /dev/shm, removed again at the end. The reader takes the
// process's current directory along; it is set back to where it was before the removal.
class ScratchFiles {
public:
    explicit ScratchFiles(int count) : count_(count)
    {
        if (::getcwd(start_, sizeof start_) == nullptr) {
            throw std::runtime_error("cannot tell the current directory");
        }
        char pattern[] = "/dev/shm/numerant-ui-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) {
            throw std::runtime_error("cannot create a directory in /dev/shm");
        }
        path_ = pattern;
        for (int i = 0; i < count_; ++i) {
            const std::string file = path_ + "/" + NumberedName(i);
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) {
                throw std::runtime_error("cannot create " + file);
            }
            ::close(fd);
        }
    }
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;
    ~ScratchFiles()
    {
        if (::chdir(start_) != 0) {
            std::perror("chdir");
        }
        for (int i = 0; i < count_; ++i) {
            ::unlink((path_ + "/" + NumberedName(i)).c_str());
        }
        ::rmdir(path_.c_str());
    }

    const std::string& path() const noexcept { return path_; }

private:
    int count_;
    std::string path_;
    char start_[4096];
};

void BM_RefreshListing(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const ScratchFiles files(count);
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
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        names.push_back(NumberedName(static_cast<int>(i % 1'000'000)));
    }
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
