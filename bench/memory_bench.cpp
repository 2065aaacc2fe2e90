// Peak memory of the main window over a million names on tmpfs: the listing, two refreshes, the
// extension button (a third refresh and the dialog's scan, answered "* (Everything)") and two
// previews. Run in a process of its own, started by this program, so that the peak (VmHWM) is
// this work's alone. The program starts as main() starts it. Prints the peak over the empty start,
// per name and per name beyond the bytes of the names themselves (the listed names and the
// previewed ones).
//
//   memory_bench [tmpfs directory]      (default /dev/shm)

#include "app/NumerantApplication.h"
#include "app/Startup.h"
#include "engine/ExtensionFilter.h"
#include "ui/About.h"
#include "ui/FolderBrowser.h"
#include "ui/Main.h"
#include "ui/NameListModel.h"
#include "ui/SelectExtn.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ChooseAllFiles.h"

namespace {

constexpr int kFiles = 1'000'000;

// Mixed shapes and cases, as a camera folder with some documents.
std::vector<std::string> MakeNames()
{
    static const char* const Shapes[] = {"IMG_%07d.JPG", "photo %d.jpg", "Report-%d.pdf",
                                         "data_%d.csv"};
    std::vector<std::string> names;
    names.reserve(kFiles);
    char name[64];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(name, sizeof name, Shapes[i % 4], int((long(i) * 7919) % kFiles));
        names.emplace_back(name);
    }
    return names;
}

// A field of /proc/self/status in kB.
long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::stol(line.substr(key.size()));
        }
    }
    return -1;
}

int Measure(int argc, char** argv, const std::string& directory)
{
    // The program's own start-up, as main() runs it.
    NumerantApplication application(argc, argv);
    const ProgramWindows windows = CreateProgramWindows();
    TForm1& form = *windows.Form1;
    TForm2& form2 = *windows.Form2;
    form.show();
    QApplication::processEvents();
    const long startKb = StatusKilobytes("VmRSS");

    FolderBrowser::setNextDirectory(QFile::decodeName(directory.c_str()));
    form.SpeedButton4Click();
    QApplication::processEvents();
    for (int refresh = 0; refresh < 2; ++refresh) {
        form.SpeedButton1Click();
        QApplication::processEvents();
    }
    ChooseAllFiles(form, form2);
    form.Edit1->setText("p");
    form.Edit3->setText("7");
    for (int preview = 0; preview < 2; ++preview) {
        form.SpeedButton3Click();
        QApplication::processEvents();
    }
    const long peakKb = StatusKilobytes("VmHWM");

    double inputBytes = 0;
    for (const auto& name : form.InputList()) {
        inputBytes += double(std::string_view(name).size());
    }
    double previewBytes = 0;
    const int previewed = form.ListBox2Items->rowCount();
    for (int row = 0; row < previewed; ++row) {
        previewBytes += double(form.ListBox2Items->index(row).data().toString().toUtf8().size());
    }
    const double names = double(form.InputList().size());
    const double peakBytes = double(peakKb - startKb) * 1024;
    std::printf("%.0f names listed (%.1f bytes each), %d previewed (%.1f bytes each)\n", names,
                inputBytes / names, previewed, previewBytes / previewed);
    std::printf("  empty start       %8.1f MB (VmRSS)\n", startKb / 1024.0);
    std::printf("  peak              %8.1f MB (VmHWM)\n", peakKb / 1024.0);
    std::printf("  peak - start      %8.1f MB   %6.1f bytes per name\n", peakBytes / 1048576,
                peakBytes / names);
    std::printf("  beyond the names  %8.1f MB   %6.1f bytes per name   (target: at most 64)\n",
                (peakBytes - inputBytes - previewBytes) / 1048576,
                (peakBytes - inputBytes - previewBytes) / names);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    try {
        if (argc == 3 && std::string(argv[1]) == "--measure") {
            return Measure(argc, argv, argv[2]);
        }
        const std::string base = argc > 1 ? argv[1] : "/dev/shm";
        PrintLoad();
        std::printf("Peak memory of a listing, two refreshes, the extension button and two "
                    "previews\n");
        std::fflush(stdout);
        BenchDirectory directory(base, "memory");
        directory.fill(MakeNames());
        const std::string self = "/proc/self/exe";
        std::vector<std::string> arguments = {self, "--measure", directory.path()};
        // Standard output is the parent's: the child prints the figures itself.
        std::vector<char*> argvChild;
        for (std::string& argument : arguments) {
            argvChild.push_back(argument.data());
        }
        argvChild.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argvChild.data(), environ) !=
            0) {
            FailWithErrno("posix_spawn");
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("the measuring process failed");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "memory_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
