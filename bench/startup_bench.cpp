// Time from the start of the program to the first paint of its main window, started in an empty
// directory, in English and in German (its catalogue and Qt's loaded), and in one of a million
// files on tmpfs. Each start is a process of its own that runs what main() runs and reports the
// moment its main window is first painted; best of the runs.
//
//   startup_bench [tmpfs directory]      (default /dev/shm)

#include "app/NumerantApplication.h"
#include "app/Startup.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr int kRuns = 5;
// The two languages differ by a few milliseconds at most: more runs, taken in turn.
constexpr int kLanguageRuns = 15;

const std::vector<std::string> English = {"QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8",
                                          "LANGUAGE="};
const std::vector<std::string> German = {"QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8",
                                         "LANGUAGE=de"};

double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Writes the time of the main window's first paint to a file and ends the program.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::string report) : report_(std::move(report)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            std::ofstream(report_) << std::to_string(MonotonicSeconds()) << '\n';
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::string report_;
    bool seen_ = false;
};

// The program's start as main() runs it, in directory.
int Start(int argc, char** argv, const std::string& directory, const std::string& report)
{
    if (chdir(directory.c_str()) != 0) {
        FailWithErrno("chdir " + directory);
    }
    NumerantApplication application(argc, argv);
    const ProgramWindows windows = CreateProgramWindows();
    FirstPaint firstPaint(report);
    windows.Form1->installEventFilter(&firstPaint);
    windows.Form1->show();
    return application.exec();
}

// The time from spawning the program in directory to its first paint.
double TimeToFirstPaint(const std::string& directory, const std::string& report,
                        const std::vector<std::string>& environment)
{
    const double started = MonotonicSeconds();
    if (RunProgram({"/proc/self/exe", "--start", directory, report}, environment) != 0) {
        throw std::runtime_error("the program failed to start in " + directory);
    }
    double painted = 0;
    std::ifstream(report) >> painted;
    return painted - started;
}

double BestTimeToFirstPaint(const std::string& directory, const std::string& report)
{
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        best = std::min(best, TimeToFirstPaint(directory, report, English));
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc == 4 && std::string(argv[1]) == "--start") {
            return Start(argc, argv, argv[2], argv[3]);
        }
        const std::string base = argc > 1 ? argv[1] : "/dev/shm";
        PrintLoad();
        BenchDirectory empty(base, "startup-empty");
        BenchDirectory full(base, "startup-full");
        full.fill(NumberedNames("photo%07d.jpg", 0, 1'000'000));
        const std::string report =
            empty.path() + "/../" + empty.path().substr(empty.path().rfind('/') + 1) + ".time";
        double emptySeconds = 1e300;
        double germanSeconds = 1e300;
        for (int run = 0; run < kLanguageRuns; ++run) {
            emptySeconds = std::min(emptySeconds, TimeToFirstPaint(empty.path(), report, English));
            germanSeconds = std::min(germanSeconds, TimeToFirstPaint(empty.path(), report, German));
        }
        const double fullSeconds = BestTimeToFirstPaint(full.path(), report);
        std::remove(report.c_str());
        std::printf("Start to first paint of the main window, best of %d (empty directory: %d)\n",
                    kRuns, kLanguageRuns);
        std::printf("  empty directory          %8.3f s\n", emptySeconds);
        std::printf("  the same, in German      %8.3f s   %.2f x the English one (target: at "
                    "most 1.05 x)\n",
                    germanSeconds, germanSeconds / emptySeconds);
        std::printf("  1,000,000 files          %8.3f s   %.2f x the empty one (target: at "
                    "most 1.5 x)\n",
                    fullSeconds, fullSeconds / emptySeconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
