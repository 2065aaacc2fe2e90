#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One entry of a Qt Linguist catalogue (.ts), as lupdate and the translators leave it.
struct CatalogueMessage {
    QString context;
    QString source;
    // The disambiguation that tells apart entries of the same source text in one context.
    QString comment;
    bool numerus = false;
    // The translation, or its plural forms in the language's order; empty while unfinished.
    QStringList translations;
    // "" for a finished entry, else "unfinished", "vanished" or "obsolete".
    QString type;
};

struct Catalogue {
    // The language attribute: "de", "pt_BR".
    QString language;
    std::vector<CatalogueMessage> messages;
};

// Reads the catalogue at path; throws std::runtime_error where it cannot be read or parsed.
Catalogue ReadCatalogue(const QString& path);

// What is wrong with message, one sentence each; empty for a sound entry. A sound entry is
// finished, every form is non-empty, and every form keeps the source's placeholders (%1 to %9
// and %n, as many of each) and has an & accelerator exactly where the source has one.
QStringList MessageFaults(const CatalogueMessage& message);
