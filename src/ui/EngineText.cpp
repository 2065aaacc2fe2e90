/*
 * Turns an engine text into a string for the windows or bytes for the console. Both functions
 * first get the translated pattern with its count filled in, then have FillPattern walk it once,
 * appending literal pieces and arguments in turn. Inserted arguments are not scanned again, and an
 * argument that is itself a text is rendered by a recursive call. An empty text gives an empty
 * result.
 */
#include "ui/EngineText.h"

#include "ui/PathText.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

namespace {

// An English pattern with its count filled in, as the catalogues fill a translated one.
QString WithCount(const char* pattern, int n)
{
    return QString::fromUtf8(pattern).replace(QStringLiteral("%n"), QString::number(n));
}

// The pattern in the user's language, with its count filled in.
QString TranslatedPattern(const UserText& text)
{
    const std::optional<std::size_t>& count = text.Count();
    // -1 tells translate() that there is no count, so it leaves %n alone. The cap keeps a huge
    // count from turning negative in the cast: 5,000,000,000 is shown as 2147483647.
    const int n = count ? static_cast<int>(std::min<std::size_t>(*count, INT_MAX)) : -1;
    if (text.Context() == nullptr) {
        return count ? WithCount(text.Pattern(), n) : QString::fromUtf8(text.Pattern());
    }
    const QString translated =
        QCoreApplication::translate(text.Context(), text.Pattern(), nullptr, n);
    // No catalogue has the pattern: the sources say a count in the plural, and the engine knows
    // its English singular.
    if (n == 1 && text.EnglishOne() != nullptr && translated == WithCount(text.Pattern(), n)) {
        // With the pattern "%n files" and a count of 1, an untranslated result reads "1 files",
        // which equals the filled-in source, so the singular replaces it.
        return WithCount(text.EnglishOne(), n);
    }
    return translated;
}

} // namespace

QString ShownText(const UserText& text)
{
    if (text.empty()) {
        return {};
    }
    const QString pattern = TranslatedPattern(text);
    // The view borrows pattern's buffer, so pattern must stay alive and unchanged until
    // FillPattern returns.
    const std::u16string_view view(reinterpret_cast<const char16_t*>(pattern.utf16()),
                                   static_cast<std::size_t>(pattern.size()));
    QString shown;
    FillPattern(
        view, text.Arguments().size(),
        [&shown](std::u16string_view piece) {
            shown += QStringView(piece.data(), static_cast<qsizetype>(piece.size()));
        },
        [&](std::size_t k) {
            const UserText::Argument& argument = text.Arguments()[k];
            switch (argument.kind) {
            case UserText::Argument::Kind::Name:
                shown += PathText(argument.bytes);
                break;
            case UserText::Argument::Kind::Plain:
                shown += QString::fromStdString(argument.bytes);
                break;
            case UserText::Argument::Kind::Text:
                shown += ShownText(*argument.text);
                break;
            }
        },
        [] {});
    return shown;
}

std::string ConsoleText(const UserText& text)
{
    if (text.empty()) {
        return {};
    }
    const std::string pattern = TranslatedPattern(text).toStdString();
    std::string said;
    FillPattern(
        std::string_view(pattern), text.Arguments().size(),
        [&said](std::string_view piece) { said += piece; },
        [&](std::size_t k) {
            const UserText::Argument& argument = text.Arguments()[k];
            // Names and plain arguments go in as raw bytes; passing them through QString would
            // replace invalid UTF-8.
            said += argument.kind == UserText::Argument::Kind::Text ? ConsoleText(*argument.text)
                                                                    : argument.bytes;
        },
        [] {});
    return said;
}
