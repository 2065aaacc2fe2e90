#pragma once

#include <QList>
#include <QString>

// A name format kept under a name of the user's: the format, the step and the daily restart.
struct SavedFormat {
    QString name;
    QString format;
    QString step;
    bool restartsEachDay = false;

    friend bool operator==(const SavedFormat&, const SavedFormat&) = default;
};

// The user's saved name formats, in the order they were saved, kept in an INI file of the user's
// configuration (QStandardPaths::AppConfigLocation), so that a test's mode of QStandardPaths
// keeps them apart on every system. Read afresh by each call: two windows share them.
class SavedFormats {
public:
    static QList<SavedFormat> all();
    // Adds format, or replaces the one of its name.
    static void save(const SavedFormat& format);
    // Gives the format named from the name to; false, and nothing changed, when another format
    // is named to already or none is named from.
    static bool rename(const QString& from, const QString& to);
    static void remove(const QString& name);

private:
    static void store(const QList<SavedFormat>& formats);
};
