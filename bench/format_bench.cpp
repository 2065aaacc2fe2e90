// Name formats, one line per figure:
// - the preview of 1,000,000 names on tmpfs through the window's folder, once the index is read,
//   with the designed format {prefix}{n} and with {name}_{n} (which also looks for a name given
//   twice), best of 3 each;
// - {date}_{n} with the daily restart on 10,000 JPEG files (warm cache): the "Date taken" order's
//   own reading (dates taken, dates modified, the order), against that reading followed by the
//   dates on the local clock and the preview of their names.
// The designed format's figure is compared with preview_bench's "unchanged directory" of a build
// without formats, run beside it.
//
//   format_bench [tmpfs directory] [photo directory]      (defaults /dev/shm, /var/tmp)

#include "engine/BatchRename.h"
#include "platform/exiv2/DateTaken.h"
#include "platform/qt/ListedFolder.h"
#include "platform/qt/NumberingOrder.h"

#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Photos.h"

namespace {

constexpr int kRounds = 3;

// The folder's listing as the input list, in the given format; the names kept as the window's
// list keeps them.
class FormatHost : public WindowFreeHostBase {
public:
    FormatHost(ListedFolder& folder, std::string format)
        : folder_(folder), format_(std::move(format))
    {
    }

    std::string DigitsText() override { return "7"; }
    std::string FormatText() override { return format_; }
    bool RestartsEachDay() override { return true; }
    const NameList& InputList() override { return list ? *list : folder_.reader().entries(); }
    std::optional<LocalDate> DateOf(std::size_t index) override { return dates[index]; }
    void RefreshListing() override {}
    void ClearOutputList() override { output.clear(); }
    void AddOutputName(const std::string& name) override { output.push_back(name); }
    void MarkRefusedRow(std::size_t, const UserText& reason) override
    {
        throw std::runtime_error("the preview refused a name: " + reason.English());
    }

    std::optional<NameList> list;
    std::vector<std::optional<LocalDate>> dates;
    NameList::Builder output;

private:
    ListedFolder& folder_;
    std::string format_;
};

void MeasureMillion(const std::string& base)
{
    constexpr int count = 1'000'000;
    const ScratchFiles files(base, "format", NumberedNames("f%07d.jpg", 0, count));
    ListedFolder folder;
    folder.OpenDirectory(files.path());
    FormatHost designed(folder, "{prefix}{n}");
    FormatHost named(folder, "{name}_{n}");
    // The index is read once, on the first preview.
    RunPreview(designed, folder);
    const double designedSeconds = BestSeconds(kRounds, [&] { RunPreview(designed, folder); });
    const double namedSeconds = BestSeconds(kRounds, [&] { RunPreview(named, folder); });
    std::printf("preview of %d names, best of %d:\n", count, kRounds);
    std::printf("  {prefix}{n}  %8.1f ms   (target: at most 1.05x a build without formats)\n",
                designedSeconds * 1e3);
    std::printf("  {name}_{n}   %8.1f ms   (target: at most 300 ms)\n", namedSeconds * 1e3);
}

void MeasurePhotos(const std::string& base)
{
    const std::string directory = base + "/numerant-format-bench";
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    MakePhotos(directory);
    ListedFolder folder;
    folder.OpenDirectory(directory);
    DirectoryReader& reader = folder.reader();
    const OrderChoice taken{NumberingOrder::DateTaken, false};
    const auto readInOrder = [&] {
        return ListingInOrder(reader, taken,
                              DatesTakenReading(reader.handle(), reader.entries()).take());
    };
    readInOrder();
    const double reading = BestSeconds(kRounds, [&] { readInOrder(); });
    FormatHost host(folder, "{date}_{n}");
    // As a host that keeps the dates its order read: the order made from them here, so that
    // each name's date is at hand.
    const double named = BestSeconds(kRounds, [&] {
        const NameList& listing = reader.entries();
        const std::vector<std::optional<FileTime>> dates = DatesTakenOrModified(
            reader.handle(), listing, DatesTakenReading(reader.handle(), listing).take());
        std::vector<std::uint32_t> order = DateOrder(dates, false);
        host.dates.clear();
        for (const std::uint32_t at : order) {
            host.dates.push_back(dates[at] ? std::optional(LocalDateOf(*dates[at])) : std::nullopt);
        }
        host.list = listing.inOrder(std::move(order));
        RunPreview(host, folder);
    });
    std::printf("{date}_{n} on %d JPEG files, best of %d:\n", PhotoCount, kRounds);
    std::printf("  the \"Date taken\" order's reading   %8.1f ms\n", reading * 1e3);
    std::printf("  the same and the preview           %8.1f ms   %.2fx (target: at most 1.10x)\n",
                named * 1e3, named / reading);
    std::filesystem::remove_all(directory);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    try {
        PrintLoad();
        MeasureMillion(argc > 1 ? argv[1] : "/dev/shm");
        MeasurePhotos(argc > 2 ? argv[2] : "/var/tmp");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "format_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
