// The real main window, offscreen, as the engine's host over 100,000 files in /dev/shm: the
// preview through the window; the rename through ReaClick, with and without its passes over the
// window's events, against RunRename with a window-free host on an identical directory in the
// same run (that host re-reads its listing too, so the difference is what the window adds); and a
// million progress positions on the shown bar, with
// the number of times the bar was painted. Every directory made here is removed again.

#include "engine/BatchRename.h"
#include "engine/ExtensionFilter.h"
#include "platform/qt/ListedFolder.h"
#include "ui/About.h"
#include "ui/FolderBrowser.h"
#include "ui/Main.h"
#include "ui/NameListModel.h"
#include "ui/SelectExtn.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <time.h>
#include <vector>

#include "BenchSupport.h"
#include "BenchWindows.h"
#include "ChooseAllFiles.h"

namespace {

constexpr int kFiles = 100'000;
constexpr int kRounds = 3;
constexpr int kPositions = 1'000'000;

const std::vector<std::string> kOldNames = NumberedNames("f%06d.jpg", 0, kFiles);
const std::vector<std::string> kNewNames = NumberedNames("p%06d.jpg", 0, kFiles);

// The processor time this thread has had, in seconds.
double ThreadProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A directory of the old names, in /dev/shm.
ScratchFiles FilesWithOldNames()
{
    return ScratchFiles("/dev/shm", "window-bench", kOldNames);
}

// The engine's host without a window, doing the same work as the main window: its input list is
// a copy of the folder's listing, read again at the end.
class WindowFreeHost : public WindowFreeHostBase {
public:
    explicit WindowFreeHost(ListedFolder& folder)
        : folder_(folder), names_(folder.reader().entries())
    {
    }

    const NameList& InputList() override { return names_; }
    void RefreshListing() override
    {
        folder_.reader().ReadEntries();
        names_ = folder_.reader().entries();
    }

private:
    ListedFolder& folder_;
    NameList names_;
};

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Also sets up what the renames use: all files, prefix p, numbers from 0 in six places.
void MeasurePreview(BenchWindows& windows)
{
    const ScratchFiles files = FilesWithOldNames();
    windows.chooseDirectory(files.path());
    ChooseAllFiles(windows.form, windows.form2);
    windows.form.Edit1->setText("p");
    windows.form.Edit2->setText("0");
    windows.form.Edit3->setText("6");
    double command = 1e9;
    double commandProcessor = 1e9;
    double shown = 1e9;
    for (int run = 0; run < kRounds; ++run) {
        const double processorBefore = ThreadProcessorSeconds();
        command = std::min(command, BestSeconds(1, [&] { windows.form.SpeedButton3Click(); }));
        commandProcessor = std::min(commandProcessor, ThreadProcessorSeconds() - processorBefore);
        shown = std::min(shown, BestSeconds(1, [] { QApplication::processEvents(); }));
    }
    if (windows.form.ListBox2Items->rowCount() != kFiles ||
        windows.form.ListBox2Items->names().back() != kNewNames.back()) {
        throw std::runtime_error("the preview is incomplete");
    }
    std::printf("Preview of %d names, best of %d\n", kFiles, kRounds);
    std::printf("  SpeedButton3Click          %8.3f s   (target: under 0.1 s)\n", command);
    // On a loaded machine the time the command had the processor says more than the clock.
    std::printf("    of it on the processor   %8.3f s\n", commandProcessor);
    std::printf("  then painting the window   %8.3f s\n", shown);
    std::printf("  together                   %8.3f s   (target: under 0.5 s)\n", command + shown);
}

// The rename through ReaClick three ways, each on a directory of its own: as the window runs it,
// with the window's passes over its events during the batch (its clock read after every file);
// with a clock that never makes a pass due, as the batch ran before it had passes; and through a
// window-free host. The window's times include the pass over its events after the batch: the
// painting that a batch without passes leaves until then is done during one with them. Rotated,
// so that none always meets a warmer cache, and more rounds than the other figures: the passes'
// share is a few per cent.
void MeasureRename(BenchWindows& windows)
{
    constexpr int kRenameRounds = 6;
    double window = 1e9;
    double withoutPasses = 1e9;
    double engine = 1e9;
    TForm1& form = windows.form;
    for (int round = 0; round < kRenameRounds; ++round) {
        // Each directory is made just before its rename, so that none is always the first
        // made either.
        const auto timeWindow = [&] {
            const ScratchFiles files = FilesWithOldNames();
            windows.chooseDirectory(files.path());
            window = std::min(window, BestSeconds(1, [&] {
                                  form.ReaClick();
                                  QApplication::processEvents();
                              }));
            ExpectRenamed(files.path(), kNewNames, "ReaClick");
        };
        const auto timeWithoutPasses = [&] {
            const ScratchFiles files = FilesWithOldNames();
            windows.chooseDirectory(files.path());
            form.Running.BatchClock = [] { return std::chrono::steady_clock::time_point(); };
            withoutPasses = std::min(withoutPasses, BestSeconds(1, [&] {
                                         form.ReaClick();
                                         QApplication::processEvents();
                                     }));
            form.Running.BatchClock = std::chrono::steady_clock::now;
            ExpectRenamed(files.path(), kNewNames, "ReaClick without passes");
        };
        const auto timeEngine = [&] {
            const ScratchFiles files = FilesWithOldNames();
            ListedFolder folder;
            folder.OpenDirectory(files.path());
            WindowFreeHost host(folder);
            engine = std::min(engine, BestSeconds(1, [&] { RunRename(host, folder); }));
            ExpectRenamed(files.path(), kNewNames, "RunRename");
        };
        const std::function<void()> order[] = {timeWindow, timeWithoutPasses, timeEngine};
        for (int i = 0; i < 3; ++i) {
            order[(round + i) % 3]();
        }
        QApplication::processEvents();
    }
    std::printf("Rename of %d files, re-read listing included, best of %d\n", kFiles,
                kRenameRounds);
    std::printf("  RunRename, window-free host %7.3f s  %6.2f us/file\n", engine,
                engine * 1e6 / kFiles);
    std::printf("  ReaClick, main window       %7.3f s  %6.2f us/file\n", window,
                window * 1e6 / kFiles);
    std::printf("  ReaClick, no event passes   %7.3f s  %6.2f us/file\n", withoutPasses,
                withoutPasses * 1e6 / kFiles);
    std::printf("  passes / no passes          %7.3f x   (target: at most 1.02 x)\n",
                window / withoutPasses);
    std::printf("  window / window-free        %7.2f x   (target: at most 1.30 x)\n",
                window / engine);
}

// A million positions on the shown bar, once straight into QProgressBar::setValue and once
// through the host's SetProgressPosition: the time, how often the bar's value changed and how
// often it was painted.
void MeasureProgress(BenchWindows& windows)
{
    TForm1& form = windows.form;
    QProgressBar& bar = *form.ProgressBar1;
    const auto measure = [&](const char* what, const std::function<void(int)>& set) {
        form.ResetProgress(kPositions - 1);
        QApplication::processEvents();
        PaintCounter counter;
        bar.installEventFilter(&counter);
        int changes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&bar, &QProgressBar::valueChanged, [&] { ++changes; });
        const double seconds = BestSeconds(1, [&] {
            for (int position = 0; position < kPositions; ++position) {
                set(position);
            }
        });
        QObject::disconnect(counting);
        bar.removeEventFilter(&counter);
        if (bar.value() != kPositions - 1) {
            throw std::runtime_error(std::string(what) + " left the bar short of its end");
        }
        std::printf("  %-26s %8.3f s  %7.1f ns/call  %7d values  %4d paints\n", what, seconds,
                    seconds * 1e9 / kPositions, changes, counter.paints);
    };
    std::printf("%d positions on the shown %d-pixel bar\n", kPositions, bar.width());
    measure("QProgressBar::setValue", [&](int position) { bar.setValue(position); });
    measure("SetProgressPosition", [&](int position) { form.SetProgressPosition(position); });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    PrintLoad();
    try {
        // The batches' journals, of the window and of the window-free host alike, in /dev/shm.
        const BenchDirectory stateHome("/dev/shm", "window-bench-state");
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(stateHome.path()));
        BenchWindows windows;
        MeasurePreview(windows);
        MeasureRename(windows);
        MeasureProgress(windows);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
