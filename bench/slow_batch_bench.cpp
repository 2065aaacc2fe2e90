// A long batch on slow media through the real main window, offscreen: 5,000 files in /dev/shm,
// every rename, link and unlink made 2 ms slower by the SlowMedia library, which this program
// preloads by running itself again. Prints the longest time the window went without a pass over
// its events during the rename and during its undo, and how many files a rename moved after Esc.
// Every directory made here is removed again.

#include "ui/Main.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "BenchSupport.h"
#include "BenchWindows.h"
#include "ChooseAllFiles.h"

namespace {

constexpr int kFiles = 5000;
using Clock = std::chrono::steady_clock;

const std::vector<std::string> kOldNames = NumberedNames("f%04d.jpg", 0, kFiles);
const std::vector<std::string> kNewNames = NumberedNames("p%04d.jpg", 0, kFiles);

// How many entries of directory begin with prefix.
int CountBeginningWith(const std::string& directory, char prefix)
{
    DIR* stream = opendir(directory.c_str());
    if (stream == nullptr) {
        FailWithErrno("opendir " + directory);
    }
    int count = 0;
    while (const dirent* entry = readdir(stream)) {
        count += entry->d_name[0] == prefix ? 1 : 0;
    }
    closedir(stream);
    return count;
}

// The times of the passes over the events while a batch runs: a timer of interval 0 is due at
// every pass. The longest gap counts from the start to the first pass and from the last to the
// end too.
class PassRecorder {
public:
    PassRecorder()
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { note(); });
    }

    void start()
    {
        passes_ = 0;
        longest_ = Clock::duration::zero();
        last_ = Clock::now();
        timer_.start();
    }
    void stop()
    {
        note();
        timer_.stop();
    }
    int passes() const { return passes_; }
    double longestMilliseconds() const
    {
        return std::chrono::duration<double, std::milli>(longest_).count();
    }

private:
    void note()
    {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        ++passes_;
    }

    QTimer timer_;
    int passes_ = 0;
    Clock::duration longest_{};
    Clock::time_point last_;
};

// Runs batch (a command of the window) with the passes recorded, and prints them.
void MeasurePasses(const char* what, PassRecorder& recorder, const std::function<void()>& batch)
{
    MessageBox::setNextAnswer(QMessageBox::Ok);
    const Clock::time_point start = Clock::now();
    recorder.start();
    batch();
    recorder.stop();
    const std::chrono::duration<double> took = Clock::now() - start;
    std::printf("  %-8s %7.2f s  %6.2f ms/file  %5d passes  longest gap %6.1f ms   (target: at "
                "most 100 ms)\n",
                what, took.count(), took.count() * 1e3 / kFiles, recorder.passes(),
                recorder.longestMilliseconds());
}

void Measure()
{
    BenchWindows windows;
    TForm1& form = windows.form;
    PassRecorder recorder;
    std::printf("Rename and undo of %d files, each move made %s us slower\n", kFiles,
                std::getenv("NUMERANT_SLOW_MOVE_US") ? std::getenv("NUMERANT_SLOW_MOVE_US")
                                                     : "2000");
    {
        const ScratchFiles files("/dev/shm", "slow-batch", kOldNames);
        windows.chooseDirectory(files.path());
        ChooseAllFiles(form, windows.form2);
        form.Edit1->setText("p");
        form.Edit2->setText("0");
        form.Edit3->setText("4");
        MeasurePasses("rename", recorder, [&] { form.ReaClick(); });
        ExpectRenamed(files.path(), kNewNames, "ReaClick");
        MeasurePasses("undo", recorder, [&] { form.UndoLastRenameExecute(); });
        ExpectRenamed(files.path(), kOldNames, "the undo");
    }

    // Esc half a second in: how many files moved after the window took it.
    const ScratchFiles files("/dev/shm", "slow-batch-esc", kOldNames);
    windows.chooseDirectory(files.path());
    int movedAtEsc = -1;
    QTimer::singleShot(500, &form, [&] {
        movedAtEsc = CountBeginningWith(files.path(), 'p');
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form.ListBox1, &esc);
    });
    MessageBox::setNextAnswer(QMessageBox::Ok);
    form.ReaClick();
    const int moved = CountBeginningWith(files.path(), 'p');
    if (movedAtEsc < 0 || moved == kFiles) {
        throw std::runtime_error("Esc did not stop the rename");
    }
    std::printf("  Esc after %d files: %d moved after it   (target: at most 1)\n", movedAtEsc,
                moved - movedAtEsc);
}

} // namespace

int main(int argc, char** argv)
{
    const char* preloaded = std::getenv("LD_PRELOAD");
    if (preloaded == nullptr ||
        std::string(preloaded).find(SLOW_MEDIA_LIBRARY) == std::string::npos) {
        setenv("LD_PRELOAD", SLOW_MEDIA_LIBRARY, 1);
        execv("/proc/self/exe", argv);
        FailWithErrno("execv");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    PrintLoad();
    try {
        const BenchDirectory stateHome("/dev/shm", "slow-batch-state");
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(stateHome.path()));
        Measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "slow_batch_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
