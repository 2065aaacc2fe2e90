// The real main window, offscreen, as the engine's host over files in /dev/shm: a click on Preview
// at 100,000 and a million names, until it returns and until the output list is painted, against
// RunPreview with a window-free host on the same directory; the rename of 100,000 files through
// ReaClick, with and without its passes over the window's events, against RunRename with a
// window-free host on an identical directory in the same run (that host re-reads its listing too,
// so the difference is what the window adds); and a million progress positions on the shown bar,
// with the number of times the bar was painted. Every directory made here is removed again.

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
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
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

// The naming that the previews and the renames use: all files, prefix p, numbers from 0.
void SetNaming(BenchWindows& windows, int digits)
{
    windows.form.Edit1->setText("p");
    windows.form.Edit2->setText("0");
    windows.form.Edit3->setText(QString::number(digits));
}

// What a click on Preview costs the user, at count names: the time until the click returns,
// the processor time of it, the time until the output list's first page is painted, and until
// the list has laid out its last row (which it does a batch at a time after the paint); against
// RunPreview with a window-free host over the same directory, rounds taken in turn, the best
// of each. The new name of the file in the middle is a subdirectory's, so that the stopping row
// is found (and checked) as well as timed. The index of the directory is read before.
void MeasurePreview(BenchWindows& windows, int count, double windowTarget, double engineTarget)
{
    constexpr int kDigits = 7;
    ScratchFiles files("/dev/shm", "window-bench-preview", NumberedNames("f%07d.jpg", 0, count));
    const int held = count / 2;
    const std::string holder = NumberedNames("p%07d.jpg", held, 1).front();
    if (mkdir((files.path() + "/" + holder).c_str(), 0755) != 0) {
        FailWithErrno("mkdir " + holder);
    }
    TForm1& form = windows.form;
    windows.chooseDirectory(files.path());
    ChooseAllFiles(form, windows.form2);
    SetNaming(windows, kDigits);
    ListedFolder folder;
    folder.OpenDirectory(files.path());
    PreviewHost host(folder, kDigits);
    const auto stoppedAtHolder = [&] {
        const QModelIndex row = form.ListBox2Items->index(held);
        return form.ListBox2Items->rowCount() == count &&
               form.ListBox2Items->names().back() == NumberedNames("p%07d.jpg", count - 1, 1)[0] &&
               form.ListBox2Items->data(row, Qt::ForegroundRole).isValid();
    };
    // The first previews wait for the indices, read then.
    form.SpeedButton3->click();
    QApplication::processEvents();
    RunPreview(host, folder);

    QWidget& page = *form.ListBox2->viewport();
    double returned = 1e9;
    double processor = 1e9;
    double painted = 1e9;
    double everyRow = 1e9;
    double engine = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        PaintCounter counter;
        page.installEventFilter(&counter);
        const double processorBefore = ThreadProcessorSeconds();
        const auto start = std::chrono::steady_clock::now();
        form.SpeedButton3->click();
        const std::chrono::duration<double> clicked = std::chrono::steady_clock::now() - start;
        processor = std::min(processor, ThreadProcessorSeconds() - processorBefore);
        const auto deadline = start + std::chrono::seconds(10);
        while (counter.paints == 0 && std::chrono::steady_clock::now() < deadline) {
            QApplication::processEvents();
        }
        const std::chrono::duration<double> shown = std::chrono::steady_clock::now() - start;
        page.removeEventFilter(&counter);
        // The last row has a place once the layout of every row is done.
        const QModelIndex lastRow = form.ListBox2Items->index(count - 1);
        while (!form.ListBox2->visualRect(lastRow).isValid() &&
               std::chrono::steady_clock::now() < deadline) {
            QApplication::processEvents();
        }
        const std::chrono::duration<double> laidOut = std::chrono::steady_clock::now() - start;
        if (counter.paints == 0 || !form.ListBox2->visualRect(lastRow).isValid() ||
            !stoppedAtHolder()) {
            throw std::runtime_error("the window's preview did not show its names, stopping at " +
                                     holder);
        }
        returned = std::min(returned, clicked.count());
        painted = std::min(painted, shown.count());
        everyRow = std::min(everyRow, laidOut.count());
        engine = std::min(engine, BestSeconds(1, [&] { RunPreview(host, folder); }));
        if (host.stoppingRow != std::size_t(held)) {
            throw std::runtime_error("the window-free preview did not stop at " + holder);
        }
    }
    std::printf("Preview of %d names, best of %d\n", count, kRounds);
    std::printf("  RunPreview, window-free host %7.3f s   (target: at most %.3f s)\n", engine,
                engineTarget);
    std::printf("  click on Preview, returned   %7.3f s\n", returned);
    // On a loaded machine the time the command had the processor says more than the clock.
    std::printf("    of it on the processor     %7.3f s\n", processor);
    std::printf("  click until painted          %7.3f s   (target: at most %.3f s)\n", painted,
                windowTarget);
    std::printf("  painted / window-free        %7.2f x   (target under load: at most 1.30 x)\n",
                painted / engine);
    std::printf("  click until every row laid out %5.3f s\n", everyRow);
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
        MeasurePreview(windows, 100'000, 0.030, 0.040);
        MeasurePreview(windows, 1'000'000, 0.300, 0.150);
        SetNaming(windows, 6);
        MeasureRename(windows);
        MeasureProgress(windows);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
