#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An English text of the engine as the catalogues know it: the context it is translated in and
// its pattern, with %1 ... %9 for its arguments and %n for its count. A context of nullptr marks
// a pattern that is not translated, such as the lines that join two texts. Both are literals:
// a text keeps the pointers, and the catalogues find the pattern by its bytes.
struct TextPattern {
    const char* context;
    const char* text;
};

// Marks a text for the catalogues: lupdate reads NUMERANT_TEXT as QT_TRANSLATE_NOOP and
// NUMERANT_TEXT_N, a text with a count, as QT_TRANSLATE_N_NOOP (translations/CMakeLists.txt).
// The engine has no Qt: a host translates the pattern when it shows the text.
#define NUMERANT_TEXT(context, text) (TextPattern{context, text})
#define NUMERANT_TEXT_N(context, text) (TextPattern{context, text})

// A text the engine gives its user: a pattern and what fills it. English() is the text as the
// sources say it; a host shows it in the user's language by translating the pattern first, then
// filling in the arguments in one pass, so that an argument is never read as a placeholder.
class UserText {
public:
    // What takes the place of one %1 ... %9.
    struct Argument {
        enum class Kind {
            // A file or directory name, bytes as the file system holds them.
            Name,
            // Text shown as it is: a number, a code, the system's own words (UTF-8).
            Plain,
            // Another text of the engine, translated in its turn.
            Text,
        };
        Kind kind;
        std::string bytes = {};
        std::shared_ptr<const UserText> text = {};
    };

    // No text at all.
    UserText() = default;
    // A text without arguments, or one that the calls below fill; implicit, so that a marked text
    // goes wherever a text is asked for.
    UserText(TextPattern pattern) : context_(pattern.context), pattern_(pattern.text) {}

    // Text that comes from elsewhere (the system, a peer, a caller's own words) and is shown as
    // it is.
    static UserText Verbatim(std::string text);
    // A text with a count: many is the pattern that lupdate knows, with %n; englishOne is its
    // English for a count of 1, which the English catalogue gives a host.
    static UserText Counted(TextPattern many, const char* englishOne, std::size_t count);
    // first and second one after the other, separated by separator (not translated).
    static UserText Joined(UserText first, const char* separator, UserText second);

    UserText& Name(std::string bytes);
    UserText& Plain(std::string text);
    UserText& Number(long long value);
    UserText& Text(UserText text);

    bool empty() const noexcept { return pattern_ == nullptr; }
    // The text in English, as the sources say it.
    std::string English() const;

    const char* Context() const noexcept { return context_; }
    const char* Pattern() const noexcept { return pattern_; }
    const std::optional<std::size_t>& Count() const noexcept { return count_; }
    // The English pattern for a count of 1 where it differs from Pattern(); nullptr otherwise.
    const char* EnglishOne() const noexcept { return englishOne_; }
    const std::vector<Argument>& Arguments() const noexcept { return arguments_; }

private:
    const char* context_ = nullptr;
    const char* pattern_ = nullptr;
    const char* englishOne_ = nullptr;
    std::optional<std::size_t> count_;
    std::vector<Argument> arguments_;
};

// The one pass that fills a pattern: piece(view) is given the pattern's text between the
// placeholders, argument(k) each %1 ... %9 (k from 0) and count() each %n; every other character,
// a lone % and a digit beyond the arguments too, stays as it is. Shared by English() and the
// hosts, whose patterns are translated.
template <typename Char, typename AppendPiece, typename AppendArgument, typename AppendCount>
void FillPattern(std::basic_string_view<Char> pattern, std::size_t arguments, AppendPiece piece,
                 AppendArgument argument, AppendCount count)
{
    std::size_t from = 0;
    for (std::size_t at = 0; at + 1 < pattern.size(); ++at) {
        if (pattern[at] != Char('%')) {
            continue;
        }
        const Char next = pattern[at + 1];
        const bool isCount = next == Char('n');
        const bool isArgument = next >= Char('1') && next <= Char('9') &&
                                static_cast<std::size_t>(next - Char('1')) < arguments;
        if (!isCount && !isArgument) {
            continue;
        }
        piece(pattern.substr(from, at - from));
        if (isCount) {
            count();
        } else {
            argument(static_cast<std::size_t>(next - Char('1')));
        }
        from = at + 2;
        ++at;
    }
    piece(pattern.substr(from));
}
