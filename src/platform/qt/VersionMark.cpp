#include "platform/qt/VersionMark.h"

#include <QSettings>

namespace {

// The program's version number; the text is made from it afresh each time, so that it always
// carries the locale's current decimal separator.
constexpr long double ProgramVersion = 1.01L;
const char* const VersionValueName = "LastRunVersion";

} // namespace

std::string ProgramVersionText(const std::string& decimalSeparator)
{
    const auto hundredths = static_cast<long long>(ProgramVersion * 100 + 0.5L);
    std::string cents = std::to_string(hundredths % 100);
    if (cents.size() < 2) {
        cents.insert(0, 1, '0');
    }
    return std::to_string(hundredths / 100) + decimalSeparator + cents;
}

void WriteVersionMark(const std::string& versionText)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Varnholme Software",
                    "Numerant");
    store.setValue(VersionValueName, QString::fromStdString(versionText));
    store.sync();
    if (store.status() != QSettings::NoError) {
        //: The error box at start-up when the settings cannot be written; %1: the setting's name.
        throw ERegistryException(
            UserText(NUMERANT_TEXT("VersionMark", "Failed to set data for '%1'"))
                .Plain(VersionValueName));
    }
}
