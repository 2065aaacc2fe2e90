/*
 * Builds texts as a pattern plus arguments and puts them together only when English() is called.
 * The named constructors choose the pattern, the chained calls append arguments in placeholder
 * order, so the first call fills %1. Nested texts are rendered recursively.
 */
#include "engine/UserText.h"

#include <utility>

UserText UserText::Verbatim(std::string text)
{
    // The text goes in as an argument, not as the pattern, so "50%1" comes out unchanged.
    UserText verbatim(TextPattern{nullptr, "%1"});
    verbatim.Plain(std::move(text));
    return verbatim;
}

UserText UserText::Counted(TextPattern many, const char* englishOne, std::size_t count)
{
    UserText counted(many);
    counted.englishOne_ = englishOne;
    counted.count_ = count;
    return counted;
}

UserText UserText::Joined(UserText first, const char* separator, UserText second)
{
    // The separator is not a pattern: a % in it stays as it is.
    UserText joined(TextPattern{nullptr, "%1%2%3"});
    joined.Text(std::move(first)).Plain(separator).Text(std::move(second));
    return joined;
}

UserText& UserText::Name(std::string bytes)
{
    arguments_.push_back({Argument::Kind::Name, std::move(bytes)});
    return *this;
}

UserText& UserText::Plain(std::string text)
{
    arguments_.push_back({Argument::Kind::Plain, std::move(text)});
    return *this;
}

UserText& UserText::Number(long long value)
{
    return Plain(std::to_string(value));
}

UserText& UserText::Text(UserText text)
{
    // The nested text is held as shared and const, so copies of the outer text share it.
    arguments_.push_back(
        {Argument::Kind::Text, {}, std::make_shared<const UserText>(std::move(text))});
    return *this;
}

std::string UserText::English() const
{
    if (pattern_ == nullptr) {
        return {};
    }
    // With "%n files" and "1 file", a count of 1 gives "1 file" and 3 gives "3 files".
    const char* pattern = count_ == 1 && englishOne_ != nullptr ? englishOne_ : pattern_;
    std::string english;
    FillPattern(
        std::string_view(pattern), arguments_.size(),
        [&english](std::string_view piece) { english += piece; },
        [this, &english](std::size_t k) {
            // FillPattern passes only k below arguments_.size(), so the index stays in range.
            const Argument& argument = arguments_[k];
            english +=
                argument.kind == Argument::Kind::Text ? argument.text->English() : argument.bytes;
        },
        [this, &english] { english += std::to_string(count_.value_or(0)); });
    return english;
}
