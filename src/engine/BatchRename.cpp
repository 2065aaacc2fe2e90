#include "engine/BatchRename.h"

#include "engine/EngineHost.h"
#include "engine/Errors.h"
#include "engine/ExtensionFilter.h"
#include "engine/NamingRules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// With at least one digit place the counter is written as a whole number without a fraction,
// so the decimal separator never shows; any text does.
constexpr const char* kUnusedDecimalSeparator = ".";

constexpr const char* kTooFewDigitPlacesText = "Error: More files than digit places for new "
                                               "name. Increase digit places, or click the "
                                               "[Auto] button.";

// Refuses a run whose digit places cannot write the number of listed files; true when it may go
// on. Counts files, not numbers: the start value and the filter play no part.
bool DigitPlacesSuffice(EngineHost& host, std::size_t fileCount)
{
    const int needed = DigitsNeeded(static_cast<int>(fileCount));
    if (ParseInteger(host.DigitsText()) >= needed) {
        return true;
    }
    host.ShowWarning(kTooFewDigitPlacesText, "Error");
    host.FlashHighlight(EngineHost::Highlight::AutoHighLight);
    return false;
}

// The largest value goes on to the smallest; done in unsigned arithmetic, where wrapping is
// defined.
std::int32_t NextCounter(std::int32_t counter)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1U);
}

// Writes prefix + number + "." + extension into name, reusing its storage.
void ComposeName(std::string& name, const std::string& prefix, const std::string& number,
                 const std::string& extension)
{
    name.assign(prefix);
    name += number;
    name += '.';
    name += extension;
}

// Enables the settings controls again when the rename leaves, however it leaves.
class SettingsReenabler {
public:
    explicit SettingsReenabler(EngineHost& host) : host_(host) {}
    SettingsReenabler(const SettingsReenabler&) = delete;
    SettingsReenabler& operator=(const SettingsReenabler&) = delete;
    ~SettingsReenabler() { host_.SetSettingsEnabled(true); }

private:
    EngineHost& host_;
};

// The rename's work while the settings are disabled. False when refused for an empty prefix.
bool RenameEligibleFiles(EngineHost& host)
{
    const int digitPlaces = ParseInteger(host.DigitsText());
    const std::string prefix = host.PrefixText();
    if (prefix.empty()) {
        host.FlashHighlight(EngineHost::Highlight::FilenameHighlight);
        return false;
    }
    std::int32_t counter = ParseInteger(host.StartText());

    // Read only now: the event processing before this may have changed the list or the filter.
    const std::vector<std::string>& names = host.InputList();
    const ExtensionFilter& filter = host.Filter();
    bool anyEligible = false;
    std::string newName;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Formed for every entry, so that too many digit places fail even with no eligible file.
        const std::string number = NumberText(digitPlaces, counter, kUnusedDecimalSeparator);
        const std::string extension = ExtensionOf(names[i]);
        if (IsEligible(filter, extension)) {
            ComposeName(newName, prefix, number, extension);
            if (const int code = host.RenameOnDisk(names[i], newName); code != 0) {
                throw EInOutError(code);
            }
            counter = NextCounter(counter);
            anyEligible = true;
        }
        host.SetProgressPosition(static_cast<int>(i));
    }
    if (!anyEligible) {
        host.FlashHighlight(EngineHost::Highlight::ExtnsHighLight);
    }
    return true;
}

} // namespace

void RunPreview(EngineHost& host)
{
    const std::vector<std::string>& names = host.InputList();
    if (!DigitPlacesSuffice(host, names.size())) {
        return;
    }
    const int digitPlaces = ParseInteger(host.DigitsText());
    const std::string prefix = host.PrefixText();
    if (prefix.empty()) {
        host.FlashHighlight(EngineHost::Highlight::FilenameHighlight);
        return;
    }
    std::int32_t counter = ParseInteger(host.StartText());

    host.ClearOutputList();
    const ExtensionFilter& filter = host.Filter();
    bool anyEligible = false;
    std::string newName;
    for (const std::string& name : names) {
        const std::string number = NumberText(digitPlaces, counter, kUnusedDecimalSeparator);
        const std::string extension = ExtensionOf(name);
        if (IsEligible(filter, extension)) {
            ComposeName(newName, prefix, number, extension);
            host.AddOutputName(newName);
            counter = NextCounter(counter);
            anyEligible = true;
        }
    }
    if (!anyEligible) {
        host.FlashHighlight(EngineHost::Highlight::ExtnsHighLight);
    }
}

void RunRename(EngineHost& host)
{
    const std::size_t listedCount = host.InputList().size();
    if (listedCount == 0) {
        return;
    }
    if (!DigitPlacesSuffice(host, listedCount)) {
        return;
    }
    bool batchRan = false;
    {
        host.SetSettingsEnabled(false);
        const SettingsReenabler reenabler(host);
        host.ResetProgress(static_cast<int>(listedCount) - 1);
        host.ProcessPendingEvents();
        batchRan = RenameEligibleFiles(host);
    }
    // Only after a batch that ran to its end: after a failure the listing keeps the names it
    // showed.
    if (batchRan) {
        host.RefreshListing();
    }
}
