#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

// A made-up language for the fit of the windows: every text of the English catalogue 40 % longer,
// its letters accented and the whole in brackets ("Rename" -> "[Ŕéñáɱéŕé]"), so that a text cut
// off, a text left untranslated and a line too low for accents show.

// The pseudo-translation of an English text. Placeholders (%1, %L1, %n), rich text's tags and
// entities and the & accelerator are kept; every word grows by 40 % of its letters, rounded up,
// and the text, brackets included, is at least 40 % longer than the source (tags not counted).
QString PseudoText(const QString& english);

// Answers every entry of a catalogue (.ts: its source texts, never its translations) with its
// PseudoText, and nothing else. Qt's direction entry keeps left to right.
class PseudoTranslator : public QTranslator {
public:
    // Throws std::runtime_error where catalogue cannot be read.
    explicit PseudoTranslator(const QString& catalogue);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return texts_.isEmpty(); }

private:
    QHash<QString, QString> texts_;
};
