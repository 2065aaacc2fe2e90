// The extension button at a million listed names with 10, 1,000 and 1,000,000 distinct
// extensions, offscreen: the whole command (the directory read again, then the dialog scanned,
// shown and answered Cancel once on screen) against the re-read alone (RefreshListing). The
// names are files on tmpfs; best of the runs.
//
//   dialog_bench [tmpfs directory]      (default /dev/shm)

#include "ui/About.h"
#include "ui/FolderBrowser.h"
#include "ui/Main.h"
#include "ui/SelectExtn.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr int kNames = 1'000'000;
constexpr int kRuns = 3;

// kNames names over `distinct` extensions, the extensions in turn.
std::vector<std::string> NamesWithExtensions(int distinct)
{
    std::vector<std::string> names;
    names.reserve(kNames);
    char name[64];
    for (int i = 0; i < kNames; ++i) {
        std::snprintf(name, sizeof name, "file%07d.e%d", i, i % distinct);
        names.emplace_back(name);
    }
    return names;
}

void Measure(const std::string& base, int distinct)
{
    const ScratchFiles files(base, "dialog-bench", NamesWithExtensions(distinct));
    TForm2 form2;
    TAboutBox aboutBox;
    TForm1 form;
    form.setDialogs(&form2, &aboutBox);
    form.show();
    QApplication::processEvents();
    FolderBrowser::setNextDirectory(QFile::decodeName(files.path().c_str()));
    form.SpeedButton4Click();
    QApplication::processEvents();

    const double reread = BestSeconds(kRuns, [&] { form.RefreshListing(); });
    const double command = BestSeconds(kRuns, [&] {
        std::function<void()> cancel = [&] {
            if (!form2.windowHandle() || !form2.windowHandle()->isVisible()) {
                QTimer::singleShot(0, &form2, cancel);
                return;
            }
            form2.Button2->click();
        };
        QTimer::singleShot(0, &form2, cancel);
        form.SpeedButton5Click();
    });
    std::printf("  %9d distinct  button %7.3f s  re-read %7.3f s  beyond the re-read %7.3f s"
                "   (target: at most 1 s)\n",
                distinct, command, reread, command - reread);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const std::string base = argc > 1 ? argv[1] : "/dev/shm";
    try {
        PrintLoad();
        std::printf("Extension button at %d names, best of %d\n", kNames, kRuns);
        for (const int distinct : {10, 1'000, kNames}) {
            Measure(base, distinct);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dialog_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
