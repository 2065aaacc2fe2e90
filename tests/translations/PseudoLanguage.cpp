/*
 * Turns English texts into accented, longer ones and serves them to Qt as a translator. PseudoText
 * scans its source once: pieces that KeptLength recognises are copied, letters gather in a word
 * that is lengthened when it ends, and other characters pass through. PseudoTranslator does this
 * for a whole catalogue when it is constructed, so that a translation is later just a lookup.
 */
#include "PseudoLanguage.h"

#include <algorithm>

#include "Catalogue.h"

namespace {

// One accented face for each ASCII letter, all in the Basic Multilingual Plane.
const QString Lower = QStringLiteral("áƀçðéƒĝĥíĵķļɱñöþǫŕšţüṽŵẋýž");
const QString Upper = QStringLiteral("ÅƁÇÐÉƑĜĤÍĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Takes ASCII letters only, which the caller checks with IsAsciiLetter: the offset from a or A is
// the index, so both tables must follow the alphabet without a gap.
QChar Accented(QChar c)
{
    return c >= u'a' ? Lower.at(c.unicode() - u'a') : Upper.at(c.unicode() - u'A');
}

// The length of what a piece of source text starting at i keeps verbatim: a tag, an entity, a
// doubled &, a placeholder; 0 where i starts none of them.
qsizetype KeptLength(const QString& text, qsizetype i)
{
    const QStringView rest = QStringView(text).mid(i);
    // A letter or slash must follow, so the < of "a < b" is ordinary text, as is a < that no >
    // closes.
    if (rest.startsWith(u'<') && rest.size() > 1 && (rest.at(1).isLetter() || rest.at(1) == u'/')) {
        const qsizetype end = rest.indexOf(u'>');
        return end < 0 ? 0 : end + 1;
    }
    if (rest.startsWith(u"&&")) {
        return 2;
    }
    if (rest.startsWith(u'&')) {
        const qsizetype end = rest.indexOf(u';');
        // For "&nbsp;" end is 5, the name is "nbsp" and 6 characters are kept. An accelerator's &
        // gives 0 and is left to PseudoText.
        const QStringView name = end > 1 && end <= 10 ? rest.mid(1, end - 1) : QStringView();
        const bool entity = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
            return c.isLetterOrNumber() || c == u'#';
        });
        return entity ? end + 1 : 0;
    }
    if (rest.startsWith(u'%')) {
        const qsizetype digit = rest.size() > 2 && rest.at(1) == u'L' ? 2 : 1;
        if (rest.size() > digit && (rest.at(digit).isDigit() || rest.at(digit) == u'n')) {
            return digit + 1;
        }
    }
    return 0;
}

bool IsTag(QStringView piece)
{
    return piece.startsWith(u'<');
}

} // namespace

QString PseudoText(const QString& english)
{
    if (english.isEmpty()) {
        return english;
    }
    QString result = QStringLiteral("[");
    qsizetype visible = 0;
    qsizetype shown = 1;
    QString word;
    const auto endWord = [&] {
        if (word.isEmpty()) {
            return;
        }
        // Two fifths rounded up: 6 letters gain 16 / 5 = 3, a single letter gains 1.
        const qsizetype extra = (word.size() * 2 + 4) / 5;
        result += word;
        for (qsizetype k = 0; k < extra; ++k) {
            result += word.at(k % word.size());
        }
        shown += word.size() + extra;
        word.clear();
    };
    for (qsizetype i = 0; i < english.size();) {
        const qsizetype kept = KeptLength(english, i);
        if (kept > 0) {
            endWord();
            const QStringView piece = QStringView(english).mid(i, kept);
            result += piece;
            // Counts what the reader sees: nothing for a tag, one character for && or an entity,
            // the full length for a placeholder.
            const qsizetype counted = IsTag(piece) ? 0 : piece.startsWith(u'&') ? 1 : kept;
            visible += counted;
            shown += counted;
            i += kept;
            continue;
        }
        const QChar c = english.at(i);
        ++visible;
        ++i;
        if (IsAsciiLetter(c)) {
            word += Accented(c);
            continue;
        }
        endWord();
        result += c;
        // An accelerator's & is no character of the text shown.
        if (c == u'&' && i < english.size() && !english.at(i).isSpace()) {
            --visible;
        } else {
            ++shown;
        }
    }
    endWord();
    // Seven fifths rounded up. "%1 / %2" has 7 visible characters, so 10 are wanted; with both
    // brackets there are 9, and one ~ is added.
    const qsizetype wanted = (visible * 7 + 4) / 5;
    if (shown + 1 < wanted) {
        result += QString(wanted - shown - 1, u'~');
    }
    return result + u']';
}

PseudoTranslator::PseudoTranslator(const QString& catalogue)
{
    for (const CatalogueMessage& message : ReadCatalogue(catalogue).messages) {
        // Left out, the entry gets a null string from translate, which Qt takes as no translation.
        if (message.context == u"QGuiApplication" && message.source == u"QT_LAYOUT_DIRECTION") {
            continue;
        }
        // The separators keep the three parts apart; translate must build its key in the same
        // order.
        texts_.insert(message.context + u'\x1f' + message.source + u'\x1f' + message.comment,
                      PseudoText(message.source));
    }
}

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int) const
{
    return texts_.value(QString::fromUtf8(context) + u'\x1f' + QString::fromUtf8(sourceText) +
                        u'\x1f' + QString::fromUtf8(disambiguation));
}
