/*
 * Keeps the saved formats as one array in an INI file. Each change reads the whole list with
 * all(), edits that copy and hands it to store(), which writes everything back, so no state is
 * held between calls.
 */
#include "ui/SavedFormats.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString FileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           "/name-formats.ini";
}

const char* const Group = "NameFormats";

auto Named(const QString& name)
{
    // Captures name by reference, so the predicate must not outlive the string. The comparison is
    // case-sensitive.
    return [&name](const SavedFormat& format) { return format.name == name; };
}

} // namespace

QList<SavedFormat> SavedFormats::all()
{
    QSettings settings(FileName(), QSettings::IniFormat);
    QList<SavedFormat> formats;
    const int count = settings.beginReadArray(Group);
    for (int at = 0; at < count; ++at) {
        settings.setArrayIndex(at);
        // An entry without a step reads as "1", and one without the restart flag as false.
        formats.push_back({settings.value("name").toString(), settings.value("format").toString(),
                           settings.value("step", "1").toString(),
                           settings.value("restartsEachDay", false).toBool()});
    }
    settings.endArray();
    return formats;
}

void SavedFormats::save(const SavedFormat& format)
{
    QList<SavedFormat> formats = all();
    const auto found = std::find_if(formats.begin(), formats.end(), Named(format.name));
    // A replaced format keeps its place in the list; a new one goes to the end.
    if (found != formats.end()) {
        *found = format;
    } else {
        formats.push_back(format);
    }
    store(formats);
}

bool SavedFormats::rename(const QString& from, const QString& to)
{
    QList<SavedFormat> formats = all();
    const auto found = std::find_if(formats.begin(), formats.end(), Named(from));
    // Renaming to the same name succeeds, since the search for a duplicate would otherwise find
    // the entry itself.
    if (found == formats.end() ||
        (from != to && std::any_of(formats.begin(), formats.end(), Named(to)))) {
        return false;
    }
    found->name = to;
    store(formats);
    return true;
}

void SavedFormats::remove(const QString& name)
{
    QList<SavedFormat> formats = all();
    formats.removeIf(Named(name));
    store(formats);
}

void SavedFormats::store(const QList<SavedFormat>& formats)
{
    QSettings settings(FileName(), QSettings::IniFormat);
    // Clears the old array first: going from three entries to two would otherwise leave the third
    // one's keys in the file.
    settings.remove(Group);
    settings.beginWriteArray(Group, static_cast<int>(formats.size()));
    for (int at = 0; at < formats.size(); ++at) {
        settings.setArrayIndex(at);
        settings.setValue("name", formats[at].name);
        settings.setValue("format", formats[at].format);
        settings.setValue("step", formats[at].step);
        settings.setValue("restartsEachDay", formats[at].restartsEachDay);
    }
    settings.endArray();
}
